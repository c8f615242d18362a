/*
 * Tests adding names from check results to the dictionaries. Each case writes an export with an
 * unknown kind, body or title word, checks it through a CheckWorkspace and looks up the resulting
 * error. It then calls ui::AddToDictionary, whose window runs its own exec() loop while
 * OnNextModal fills or closes it. Outcomes are read from the window's fields, from the dictionary
 * reloaded from its file, from the recorded prompts and from a second check.
 */
#include "ui/detail/add_to_dictionary.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/check_workspace.h"
#include "app_fixture.h"
#include "frontend/dictionary_files.h"
#include "support/modal_driver.h"
#include "support/modal_windows.h"
#include "ui/qt_text.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using lorvane::testing::ExportDoc;
using lorvane::testing::OnNextModal;

namespace {

// A document started on the shipped dictionaries that has checked one export.
struct CheckedExport {
    // The settings folder is prepared and the export written before Startup and SetFileList, and
    // Check runs last, so Find already has results when the constructor returns.
    explicit CheckedExport(const std::vector<ExportDoc>& docs) {
        testing::PrepareSettingsDir(dir.Path().string());
        export_path = (dir.Path() / "export.otk").string();
        std::ofstream(export_path, std::ios::binary) << testing::MakeExport(docs);
        doc.Startup();
        doc.SetSourceFormat(false);
        doc.SetDosEncoding(true);
        doc.SetFileList({export_path});
        Check();
    }

    // Reruns the check on the same file list; tests call it again after a dictionary change to see
    // whether the error went away.
    void Check() {
        CheckProgress progress;
        doc.RunCheck(progress);
    }

    // The first error of that kind about `item` (UTF-8), or none.
    std::optional<ErrorEntry> Find(ErrorKind kind, const QString& item) const {
        for (const ErrorEntry& error : doc.Results().AllErrors()) {
            // A null item matches every error of the kind, while an empty but non-null QString
            // matches only an empty item.
            if (error.Kind == kind && (item.isNull() || ui::ToQt(error.Item) == item)) {
                return error;
            }
        }
        return std::nullopt;
    }

    // Members are built top to bottom, so dir and prompts exist before doc's initializer uses
    // them, and doc is destroyed before the folder is removed.
    testing::TempDir dir;
    testing::RecordingPrompts prompts;
    CheckWorkspace doc{prompts, CheckWorkspace::Options{dir.Path().string(), false}};
    std::string export_path;
};

// Stops the test binary with the name if the window has no such line edit.
QString Field(QWidget* window, const char* name) {
    return testing::Find<QLineEdit>(window, name)->text();
}

template <class Dict>
bool HasNominative(const Dict& dict, const QString& nominative) {
    for (int i = 0; i < dict.GetCount(); ++i) {
        if (ui::ToQt(dict.GetAt(i).cases.GetForm(CaseForms::kNominative)) == nominative) {
            return true;
        }
    }
    return false;
}

template <class Dict>
QString GenitiveOf(const Dict& dict, const QString& nominative) {
    // Returns a null QString when no record has that nominative, so the QCOMPARE fails with a
    // visible value instead of crashing.
    for (int i = 0; i < dict.GetCount(); ++i) {
        const CaseForms& forms = dict.GetAt(i).cases;
        if (ui::ToQt(forms.GetForm(CaseForms::kNominative)) == nominative) {
            return ui::ToQt(forms.GetForm(CaseForms::kGenitive));
        }
    }
    return QString();
}

template <class Dict>
Dict Reloaded(const Dict& dict) {
    testing::RecordingPrompts prompts;
    Dict loaded;
    loaded.SetPath(dict.GetPath());
    LoadOrWarn(loaded, prompts);
    return loaded;
}

}  // namespace

class AddToDictionaryTest : public QObject {
    Q_OBJECT
private slots:
    // Both rows run the same test, once for an unknown document kind and once for an unknown body.
    void unknownNameBecomesARecord_data() {
        QTest::addColumn<bool>("bodies");
        QTest::newRow("kind") << false;
        QTest::newRow("body") << true;
    }

    // The record window opens on the name of the attributes with the proposed forms; after OK
    // the dictionary file holds it and the next check no longer reports the name.
    void unknownNameBecomesARecord() {
        QFETCH(bool, bodies);
        ExportDoc document;
        const QString name =
            bodies ? QStringLiteral("ГЛАВНОЕ УПРАВЛЕНИЕ ЛЕСА") : QStringLiteral("ТЕСТОВЫЙ ВИД");
        (bodies ? document.bodies : document.kinds) = {name.toStdString()};
        CheckedExport checked({document});
        const ErrorKind kind = bodies ? UnknownBody : UnknownKind;
        const std::optional<ErrorEntry> error = checked.Find(kind, name);
        QVERIFY(error);
        QCOMPARE(ui::FixForKind(error->Kind), ui::DictionaryFix::kNewRecord);

        QString nominative;
        QString instrumental;
        QString title;
        bool has_genitive = false;
        // Registered before AddToDictionary because its window blocks in exec() until this
        // callback clicks OK; the captured values are read only after the call returns.
        OnNextModal([&](QWidget* window) {
            title = window->windowTitle();
            nominative = Field(window, "nominativeEdit");
            instrumental = Field(window, "instrumentalEdit");
            // findChild is used instead of Find because a missing genitive field is expected for
            // kinds, and Find would stop the binary.
            has_genitive = window->findChild<QLineEdit*>(QStringLiteral("genitiveEdit")) != nullptr;
            QTest::mouseClick(testing::Find<QPushButton>(window, "okButton"), Qt::LeftButton);
        });
        QVERIFY(ui::AddToDictionary(checked.doc, *error, QString(), nullptr));
        QCOMPARE(nominative, name);
        QVERIFY(!instrumental.isEmpty());
        QVERIFY(instrumental != name);
        QCOMPARE(has_genitive, bodies);
        // Not "Отмена", the caption of the body record window opened from the dictionary.
        QCOMPARE(title, bodies ? QStringLiteral("Внести в словарь принявших органов")
                               : QStringLiteral("Внести в словарь видов документов"));
        // No message means the save succeeded without a warning.
        QVERIFY(checked.prompts.messages.empty());

        // Both forms are proposed, a kind's genitive too, though its window shows none.
        if (bodies) {
            QVERIFY(HasNominative(Reloaded(checked.doc.Bodies()), name));
            QCOMPARE(GenitiveOf(Reloaded(checked.doc.Bodies()), name),
                     QStringLiteral("ГЛАВНОГО УПРАВЛЕНИЯ ЛЕСА"));
        } else {
            QVERIFY(HasNominative(Reloaded(checked.doc.Kinds()), name));
            QCOMPARE(GenitiveOf(Reloaded(checked.doc.Kinds()), name),
                     QStringLiteral("ТЕСТОВОГО ВИДА"));
        }
        checked.Check();
        QVERIFY(!checked.Find(kind, name));
    }

    // The title names the kind in words the dictionary does not know: they become an alias of
    // the kind of the attributes, and the extra-kind error is gone after the next check.
    void titleWordsBecomeAnAlias() {
        ExportDoc document;
        document.title = {"ПОСТАНОВЛЯШКА О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА"};
        CheckedExport checked({document});
        const std::optional<ErrorEntry> error =
            checked.Find(ExtraKind, QStringLiteral("ПОСТАНОВЛЕНИЕ"));
        QVERIFY(error);
        QCOMPARE(ui::FixForKind(error->Kind), ui::DictionaryFix::kAlias);

        QString proposed_alias;
        QString proposed_record;
        OnNextModal([&](QWidget* window) {
            proposed_alias = Field(window, "aliasEdit");
            proposed_record = testing::Find<QComboBox>(window, "recordCombo")->currentText();
            // Clicking OK here opens a second modal window for the forms. It is registered before
            // the click because that click starts its exec(), and passing window as outer keeps
            // the poll from firing on this still-active window.
            OnNextModal(
                [](QWidget* forms) {
                    QTest::mouseClick(testing::Find<QPushButton>(forms, "okButton"),
                                      Qt::LeftButton);
                },
                window);
            QTest::mouseClick(testing::Find<QPushButton>(window, "okButton"), Qt::LeftButton);
        });
        QVERIFY(
            ui::AddToDictionary(checked.doc, *error, QStringLiteral("постановляшка "), nullptr));
        QCOMPARE(proposed_alias, QStringLiteral("постановляшка"));
        QCOMPARE(proposed_record, QStringLiteral("ПОСТАНОВЛЕНИЕ"));
        QVERIFY(checked.prompts.messages.empty());

        checked.Check();
        QVERIFY(!checked.Find(ExtraKind, QStringLiteral("ПОСТАНОВЛЕНИЕ")));
    }

    // A dictionary that cannot be written: the failure is reported with the dictionary's own
    // message and the new record stays in memory, so the exit tries again; cancelling changes
    // nothing.
    void failedSaveIsReportedAndCancelChangesNothing() {
        ExportDoc document;
        document.kinds = {"ТЕСТОВЫЙ ВИД"};
        CheckedExport checked({document});
        const std::optional<ErrorEntry> error =
            checked.Find(UnknownKind, QStringLiteral("ТЕСТОВЫЙ ВИД"));
        QVERIFY(error);
        const int before = checked.doc.Kinds().GetCount();

        // Closing the window without OK is the cancel case: the call returns false and the kinds
        // dictionary keeps its count.
        OnNextModal([](QWidget* window) { window->close(); });
        QVERIFY(!ui::AddToDictionary(checked.doc, *error, QString(), nullptr));
        QCOMPARE(checked.doc.Kinds().GetCount(), before);

        // Points the kinds dictionary at a file inside a folder that does not exist, so writing it
        // fails. The record is still added in memory (count before + 1) and the call still returns
        // true.
        checked.doc.Kinds().SetPath((checked.dir.Path() / "missing" / "kinds.dcd").string());
        OnNextModal([](QWidget* window) {
            QTest::mouseClick(testing::Find<QPushButton>(window, "okButton"), Qt::LeftButton);
        });
        QVERIFY(ui::AddToDictionary(checked.doc, *error, QString(), nullptr));
        QCOMPARE(checked.doc.Kinds().GetCount(), before + 1);
        // The described message, then the file and the reason.
        const std::vector<std::string> texts = checked.prompts.Texts();
        // Only one message is shown for the failed save.
        QCOMPARE(texts.size(), std::size_t{1});
        const QString text = ui::ToQt(texts[0]);
        // The message begins with the description, a line end and the dictionary's path, with the
        // reason following.
        QVERIFY2(text.startsWith(QStringLiteral("Ошибка сохранения словаря видов документов!\n") +
                                 ui::PathToQt(checked.doc.Kinds().GetPath())),
                 qPrintable(text));
    }
};

QTEST_MAIN(AddToDictionaryTest)
#include "add_to_dictionary_test.moc"
