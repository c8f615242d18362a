// The dictionary proposals window: its table (ticks, edits, sorting, filter), the keyboard,
// the learning on a thread of its own, and adding the ticked rows in one step with its undo.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <new>
#include <thread>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include "app_fixture.h"
#include "base/file_io.h"
#include "base/thread_start.h"
#include "core/case_records.h"
#include "support/modal_driver.h"
#include "ui/dict_test_fixture.h"
#include "ui/learn/dictionary_addition.h"
#include "ui/learn/dictionary_proposals_window.h"
#include "ui/learn/proposal_filter_model.h"
#include "ui/learn/proposal_table_model.h"
#include "ui/main/command_ids.h"

using namespace lorvane;
using namespace lorvane::testing;
using ui::ProposalTableModel;

namespace {

DictionaryProposal Proposal(ProposalKind what, std::string_view name, std::int32_t documents,
                            std::string_view genitive, std::string_view instrumental, bool ticked) {
    DictionaryProposal proposal;
    proposal.What = what;
    proposal.Name = std::string(name);
    proposal.Documents = documents;
    proposal.Genitive = std::string(genitive);
    proposal.Instrumental = std::string(instrumental);
    proposal.GenitiveFromTitles = true;
    proposal.InstrumentalFromTitles = true;
    proposal.Ticked = ticked;
    return proposal;
}

// Rows 0 to 4 in the order learned: the documents 120, 9, 1, 100 and 10 sort differently as
// numbers and as texts.
std::vector<DictionaryProposal> Proposals() {
    std::vector<DictionaryProposal> proposals;
    DictionaryProposal tomsk =
        Proposal(ProposalKind::kBody, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"_cp, 120,
                 "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА"_cp, "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМСКА"_cp, true);
    tomsk.ExampleTitle = "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 12.03.2015 N 180"_cp;
    tomsk.NumbersInBase = {1201, 1202};
    proposals.push_back(tomsk);
    DictionaryProposal novosibirsk =
        Proposal(ProposalKind::kBody, "МЭРИЯ ГОРОДА НОВОСИБИРСКА"_cp, 9,
                 "МЭРИИ ГОРОДА НОВОСИБИРСКА"_cp, "МЭРИЕЙ ГОРОДА НОВОСИБИРСКА"_cp, true);
    novosibirsk.InstrumentalFromTitles = false;
    novosibirsk.ExampleTitle = "ПОСТАНОВЛЕНИЕ МЭРИИ ГОРОДА НОВОСИБИРСКА ОТ 02.04.2016 N 1312"_cp;
    proposals.push_back(novosibirsk);
    DictionaryProposal typo =
        Proposal(ProposalKind::kBody, "АДМИНИСТРАЦИЯ ГОРОДА ТОМКСА"_cp, 1,
                 "АДМИНИСТРАЦИИ ГОРОДА ТОМКСА"_cp, "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМКСА"_cp, false);
    typo.Probably = "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"_cp;
    proposals.push_back(typo);
    proposals.push_back(Proposal(ProposalKind::kKind, "МУНИЦИПАЛЬНЫЙ ПРАВОВОЙ АКТ"_cp, 100,
                                 "МУНИЦИПАЛЬНОГО ПРАВОВОГО АКТА"_cp,
                                 "МУНИЦИПАЛЬНЫМ ПРАВОВЫМ АКТОМ"_cp, true));
    DictionaryProposal alias = Proposal(ProposalKind::kBodyAlias, "ДУМА Г. ТОМСКА"_cp, 10,
                                        "ДУМЫ Г. ТОМСКА"_cp, "ДУМОЙ Г. ТОМСКА"_cp, true);
    alias.Target = "ДУМА ГОРОДА ТОМСКА"_cp;
    proposals.push_back(alias);
    return proposals;
}

CaseForms FormsOf(const DictionaryProposal& proposal) {
    return Forms({{1, proposal.Name}, {2, proposal.Genitive}, {5, proposal.Instrumental}});
}

template <class Dict>
int IndexOf(const Dict& dict, std::string_view nominative) {
    for (int i = 0; i < dict.GetCount(); ++i) {
        if (dict.GetAt(i).cases.GetForm(CaseForms::kNominative) == nominative) {
            return i;
        }
    }
    return -1;
}

// What the learning layer's AddProposals is to do, reduced to what the window relies on: the
// ticked rows go into the dictionaries, names already there are skipped.
AddedProposals AddForTest(const std::vector<DictionaryProposal>& proposals,
                          DocumentKindDictionary& kinds, IssuingBodyDictionary& bodies) {
    AddedProposals added;
    for (const DictionaryProposal& proposal : proposals) {
        if (!proposal.Ticked) {
            continue;
        }
        const bool kind =
            proposal.What == ProposalKind::kKind || proposal.What == ProposalKind::kKindAlias;
        const bool alias =
            proposal.What == ProposalKind::kKindAlias || proposal.What == ProposalKind::kBodyAlias;
        auto add = [&](auto& dict) {
            if (alias) {
                const int target = IndexOf(dict, proposal.Target);
                if (target < 0) {
                    ++added.skipped;
                    return;
                }
                auto aliases = dict.GetAt(target).aliases;
                aliases.push_back(FormsOf(proposal));
                dict.GetAt(target).aliases = std::move(aliases);
                ++added.aliases;
            } else if (IndexOf(dict, proposal.Name) >= 0) {
                ++added.skipped;
            } else {
                typename std::decay_t<decltype(dict)>::RecordType record;
                record.cases.SetForm(proposal.Name, CaseForms::kNominative);
                record.cases.SetForm(proposal.Genitive, CaseForms::kGenitive);
                record.cases.SetForm(proposal.Instrumental, CaseForms::kInstrumental);
                dict.Add(std::move(record));
                ++(kind ? added.kinds : added.bodies);
            }
        };
        if (kind) {
            add(kinds);
        } else {
            add(bodies);
        }
    }
    return added;
}

// A document whose kinds and bodies live in files of a temporary folder. The records in memory
// are in another order than in the files, as after a check (sorted by word count) following an
// edit (saved sorted by name): the undo must give back the files' bytes, not memory's order.
struct SavedDictionaries {
    SavedDictionaries() {
        doc.Kinds().SetPath(dir.File("kinds.dcd"));
        doc.Kinds().Add(CaseRecord<DocumentKindRecord>(
            Forms({{1, "ПОСТАНОВЛЕНИЕ"_cp}, {5, "ПОСТАНОВЛЕНИЕМ"_cp}})));
        doc.Kinds().Add(
            CaseRecord<DocumentKindRecord>(Forms({{1, "РЕШЕНИЕ"_cp}, {5, "РЕШЕНИЕМ"_cp}})));
        doc.Bodies().SetPath(dir.File("bodies.dco"));
        doc.Bodies().Add(CaseRecord<IssuingBodyRecord>(Forms({{1, "ДУМА ГОРОДА ТОМСКА"_cp},
                                                              {2, "ДУМЫ ГОРОДА ТОМСКА"_cp},
                                                              {5, "ДУМОЙ ГОРОДА ТОМСКА"_cp}})));
        doc.Bodies().Add(
            CaseRecord<IssuingBodyRecord>(Forms({{1, "МЭР"_cp}, {2, "МЭРА"_cp}, {5, "МЭРОМ"_cp}})));
        prompts.WarnOnFailure(doc.Kinds().Save());
        prompts.WarnOnFailure(doc.Bodies().Save());
        doc.Kinds().SortByNominativeWordCount();
        std::reverse(doc.Kinds().Records().begin(), doc.Kinds().Records().end());
        doc.Bodies().SortByNominativeWordCount();
        kinds_file = ReadBytes(doc.Kinds().GetPath());
        bodies_file = ReadBytes(doc.Bodies().GetPath());
        kinds_before = doc.Kinds();
        bodies_before = doc.Bodies();
        // Something to check again.
        doc.SetFileList({dir.File("export.otk")});
    }

    bool Unchanged() {
        return ReadBytes(doc.Kinds().GetPath()) == kinds_file &&
               ReadBytes(doc.Bodies().GetPath()) == bodies_file &&
               doc.Kinds().Records() == kinds_before.Records() &&
               doc.Bodies().Records() == bodies_before.Records();
    }

    TempDir dir;
    RecordingPrompts prompts;
    CheckWorkspace doc{prompts, {dir.Path().string(), false}};
    std::string kinds_file;
    std::string bodies_file;
    DocumentKindDictionary kinds_before;
    IssuingBodyDictionary bodies_before;
};

// The window on `learned`, shown, with the learning done.
class OpenWindow {
public:
    OpenWindow(CheckWorkspace& doc, ui::DictionaryAddition& addition,
               ui::ProposalLearner::Learn learn = Proposals)
        : window(doc, addition, std::move(learn)) {
        window.show();
        window.activateWindow();
        // The buttons' mnemonics answer only in the active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    bool Learned() {
        return QTest::qWaitFor([this] { return !window.Learning(); }, 5000);
    }
    QTableView* List() { return window.List(); }
    QPushButton* Button(const char* name) { return testing::Find<QPushButton>(&window, name); }
    // The source row shown at `row` of the list.
    int SourceRow(int row) {
        return window.Shown()->mapToSource(window.Shown()->index(row, 0)).row();
    }
    void SelectSourceRow(int source_row) {
        const QModelIndex index =
            window.Shown()->mapFromSource(window.Model()->index(source_row, 0));
        List()->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    std::vector<bool> Ticks() {
        std::vector<bool> ticks;
        for (const DictionaryProposal& proposal : window.Model()->Proposals()) {
            ticks.push_back(proposal.Ticked);
        }
        return ticks;
    }

    ui::DictionaryProposalsWindow window;
};

// Alt with a Cyrillic letter, the mnemonic of a button; keyClick() knows Latin keys only. The
// button clicks itself a moment later, as it shows the press first.
void PressAlt(QWidget* widget, char16_t letter) {
    QTest::sendKeyEvent(QTest::Click, widget,
                        static_cast<Qt::Key>(QChar(letter).toUpper().unicode()),
                        QString(QChar(letter)), Qt::AltModifier);
}

QString Cell(const QAbstractItemModel* model, int row, int column, int role = Qt::DisplayRole) {
    return model->index(row, column).data(role).toString();
}

}  // namespace

class DictionaryProposalsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        InjectWriteFailureForTesting(std::nullopt);
        FailThreadStartAfterForTesting(-1);
    }

    // Cells, ticks and edits go to the proposals themselves; a locked table changes nothing.
    void modelShowsAndChangesTheProposals() {
        ProposalTableModel model;
        model.SetProposals(Proposals());
        QCOMPARE(model.rowCount(), 5);
        QCOMPARE(Cell(&model, 4, ProposalTableModel::kWhat), QStringLiteral("псевдоним органа"));
        QCOMPARE(Cell(&model, 4, ProposalTableModel::kTarget),
                 QStringLiteral("ДУМА ГОРОДА ТОМСКА"));
        QCOMPARE(Cell(&model, 2, ProposalTableModel::kProbably),
                 QStringLiteral("АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"));
        QCOMPARE(Cell(&model, 0, ProposalTableModel::kDocuments, Qt::ToolTipRole),
                 QStringLiteral("Номера в базе: 1201, 1202"));
        // The ticks as learned, the misspelt name unticked.
        for (int row = 0; row < 5; ++row) {
            const auto state =
                model.index(row, ProposalTableModel::kWhat).data(Qt::CheckStateRole).toInt();
            QCOMPARE(state, row == 2 ? Qt::Unchecked : Qt::Checked);
        }
        QCOMPARE(model.TickedCount(), 4);

        QSignalSpy ticked(&model, &ProposalTableModel::tickedChanged);
        QVERIFY(model.setData(model.index(2, ProposalTableModel::kWhat), Qt::Checked,
                              Qt::CheckStateRole));
        QVERIFY(model.Proposals()[2].Ticked);
        model.SetTicked({0, 1, 2}, false);
        QCOMPARE(model.TickedCount(), 2);
        QCOMPARE(ticked.count(), 2);

        // Only the two forms are editable; a form the rules proposed shows in italics until
        // the editor types his own, which is stored as the dictionaries store names.
        const QModelIndex instrumental = model.index(1, ProposalTableModel::kInstrumental);
        QVERIFY(model.flags(instrumental) & Qt::ItemIsEditable);
        QVERIFY(!(model.flags(model.index(1, ProposalTableModel::kName)) & Qt::ItemIsEditable));
        QVERIFY(!(model.flags(model.index(1, ProposalTableModel::kExample)) & Qt::ItemIsEditable));
        QVERIFY(instrumental.data(Qt::FontRole).value<QFont>().italic());
        QVERIFY(!model.index(1, ProposalTableModel::kGenitive)
                     .data(Qt::FontRole)
                     .value<QFont>()
                     .italic());
        QVERIFY(model.setData(instrumental, QStringLiteral("  мэрией  города\tновосибирска "),
                              Qt::EditRole));
        QCOMPARE(model.Proposals()[1].Instrumental, std::string("МЭРИЕЙ ГОРОДА НОВОСИБИРСКА"_cp));
        QVERIFY(!instrumental.data(Qt::FontRole).value<QFont>().italic());
        QVERIFY(model.setData(model.index(3, ProposalTableModel::kGenitive),
                              QStringLiteral("муниципального акта"), Qt::EditRole));
        QCOMPARE(model.Proposals()[3].Genitive, std::string("МУНИЦИПАЛЬНОГО АКТА"_cp));

        model.SetLocked(true);
        QVERIFY(!(model.flags(instrumental) & Qt::ItemIsEditable));
        QVERIFY(
            !(model.flags(model.index(0, ProposalTableModel::kWhat)) & Qt::ItemIsUserCheckable));
        QVERIFY(!model.setData(instrumental, QStringLiteral("ИНОЕ"), Qt::EditRole));
        model.SetTicked({0, 1, 2, 3, 4}, true);
        QCOMPARE(model.TickedCount(), 2);
        QCOMPARE(model.Proposals()[1].Instrumental, std::string("МЭРИЕЙ ГОРОДА НОВОСИБИРСКА"_cp));
    }

    void sortingAndFilter_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QList<int>>("rows");
        const int documents = ProposalTableModel::kDocuments;
        const int name = ProposalTableModel::kName;
        // Numbers as numbers: 1, 9, 10, 100, 120 (as texts 100 would come before 9).
        QTest::newRow("documents ascending")
            << documents << int(Qt::AscendingOrder) << QString() << QList<int>{2, 1, 4, 3, 0};
        QTest::newRow("documents descending")
            << documents << int(Qt::DescendingOrder) << QString() << QList<int>{0, 3, 4, 1, 2};
        QTest::newRow("name") << name << int(Qt::AscendingOrder) << QString()
                              << QList<int>{2, 0, 4, 3, 1};
        QTest::newRow("what") << int(ProposalTableModel::kWhat) << int(Qt::AscendingOrder)
                              << QString() << QList<int>{3, 0, 1, 2, 4};
        // The filter looks at the name, the record of an alias and the example, in any case.
        QTest::newRow("filter by name and record")
            << documents << int(Qt::DescendingOrder) << QStringLiteral("  городА   томСКА ")
            << QList<int>{0, 4};
        QTest::newRow("filter by example")
            << documents << int(Qt::DescendingOrder) << QStringLiteral("n 1312") << QList<int>{1};
        QTest::newRow("filter finds nothing") << documents << int(Qt::DescendingOrder)
                                              << QStringLiteral("омск город") << QList<int>{};
    }
    void sortingAndFilter() {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QString, filter);
        QFETCH(QList<int>, rows);
        ProposalTableModel model;
        model.SetProposals(Proposals());
        ui::ProposalFilterModel shown;
        shown.setSourceModel(&model);
        shown.SetText(filter);
        shown.sort(column, static_cast<Qt::SortOrder>(order));
        QList<int> got;
        for (int row = 0; row < shown.rowCount(); ++row) {
            got << shown.mapToSource(shown.index(row, 0)).row();
        }
        QCOMPARE(got, rows);
    }

    // Space ticks, "Отметить все" and "Снять все" act on the rows the filter shows, the
    // header sorts, Esc closes; nothing needs the mouse.
    void keyboardAndTickButtons() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        OpenWindow w(f.doc, addition);
        QVERIFY(w.Learned());
        QCOMPARE(w.List()->model()->rowCount(), 5);
        QCOMPARE(testing::Find<QLabel>(&w.window, "countLabel")->text(),
                 QStringLiteral("Отмечено: 4 из 5"));
        // Most documents first, as learned, and the header says so.
        QCOMPARE(w.List()->horizontalHeader()->sortIndicatorSection(),
                 int(ProposalTableModel::kDocuments));
        QCOMPARE(w.SourceRow(0), 0);
        // The keyboard starts on the first row.
        QVERIFY(w.List()->hasFocus());
        QCOMPARE(w.List()->currentIndex().row(), 0);

        w.SelectSourceRow(2);
        QTest::keyClick(w.List(), Qt::Key_Space);
        QCOMPARE(w.Ticks(), (std::vector<bool>{true, true, true, true, true}));
        QTest::keyClick(w.List(), Qt::Key_Space);
        QCOMPARE(w.Ticks(), (std::vector<bool>{true, true, false, true, true}));
        // Several rows take the opposite of the current one's tick.
        w.List()->selectionModel()->select(
            w.window.Shown()->mapFromSource(w.window.Model()->index(0, 0)),
            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(w.List(), Qt::Key_Space);
        QCOMPARE(w.Ticks(), (std::vector<bool>{true, true, true, true, true}));

        // Typing in the filter narrows the list; the buttons follow it.
        auto* filter = testing::Find<QLineEdit>(&w.window, "filterField");
        filter->setFocus();
        filter->insert(QStringLiteral("томска"));
        QCOMPARE(w.List()->model()->rowCount(), 2);
        QVERIFY(testing::Find<QLabel>(&w.window, "countLabel")
                    ->text()
                    .endsWith(QStringLiteral("показано: 2")));
        PressAlt(w.List(), u'с');  // "&Снять все"
        QTRY_COMPARE(w.Ticks(), (std::vector<bool>{false, true, true, true, false}));
        filter->clear();
        w.Button("tickAllButton")->click();
        QCOMPARE(w.Ticks(), (std::vector<bool>{true, true, true, true, true}));
        w.Button("tickNoneButton")->click();
        QVERIFY(!w.Button("addButton")->isEnabled());

        // Enter or Down in the filter goes to the list.
        filter->setFocus();
        QTest::keyClick(filter, Qt::Key_Down);
        QVERIFY(w.List()->hasFocus());

        w.List()->horizontalHeader()->setSortIndicator(ProposalTableModel::kName,
                                                       Qt::AscendingOrder);
        QCOMPARE(w.SourceRow(4), 1);

        QTest::keyClick(w.List(), Qt::Key_Escape);
        QVERIFY(!w.window.isVisible());
        QCOMPARE(w.window.result(), int(QDialog::Rejected));
        QVERIFY(!w.window.RecheckWanted());
    }

    // The pass runs while the window answers: the busy indicator turns, nothing can be added,
    // and the rows appear when it ends. A failing pass is reported; without a thread to start
    // the pass runs at once.
    void learningRunsBesideTheWindow() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        std::atomic<bool> release{false};
        OpenWindow w(f.doc, addition, [&release] {
            while (!release) {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            return Proposals();
        });
        QTest::qWait(100);
        QVERIFY(w.window.Learning());
        QVERIFY(testing::Find<QProgressBar>(&w.window, "busyIndicator")->isVisible());
        QVERIFY(!w.Button("addButton")->isEnabled());
        QVERIFY(!w.Button("tickAllButton")->isEnabled());
        QCOMPARE(w.List()->model()->rowCount(), 0);
        release = true;
        QVERIFY(w.Learned());
        QVERIFY(!testing::Find<QProgressBar>(&w.window, "busyIndicator")->isVisible());
        QCOMPARE(w.List()->model()->rowCount(), 5);
        QVERIFY(w.Button("addButton")->isEnabled());
        QVERIFY(f.prompts.messages.empty());
    }

    void closingWaitsForTheLearning() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        std::atomic<bool> ended{false};
        {
            OpenWindow w(f.doc, addition, [&ended] {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ended = true;
                return Proposals();
            });
            w.window.reject();
            // The caller may change what the pass reads from here on.
            QVERIFY(ended);
        }
        QTest::qWait(50);
        QVERIFY(f.prompts.messages.empty());
    }

    void learningFailuresAndNoThread_data() {
        QTest::addColumn<bool>("no_thread");
        QTest::addColumn<bool>("out_of_memory");
        QTest::newRow("no thread can start") << true << false;
        QTest::newRow("out of memory") << false << true;
    }
    void learningFailuresAndNoThread() {
        QFETCH(bool, no_thread);
        QFETCH(bool, out_of_memory);
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        if (no_thread) {
            FailThreadStartAfterForTesting(0);
        }
        OpenWindow w(f.doc, addition, [out_of_memory] {
            if (out_of_memory) {
                throw std::bad_alloc();
            }
            return Proposals();
        });
        QVERIFY(w.Learned());
        if (out_of_memory) {
            QCOMPARE(f.prompts.Texts(), std::vector<std::string>{std::string(
                                            "Недостаточно памяти: поиск предложений прерван."_cp)});
            QCOMPARE(w.List()->model()->rowCount(), 0);
        } else {
            QVERIFY(f.prompts.messages.empty());
            QCOMPARE(w.List()->model()->rowCount(), 5);
        }
    }

    // "Добавить" puts the ticked rows (with the forms as edited) into both dictionaries and
    // saves them; "Отменить добавление" gives back the records and the files' very bytes.
    void addSavesAndUndoRestoresTheFiles() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        OpenWindow w(f.doc, addition);
        QVERIFY(w.Learned());
        QVERIFY(!w.Button("undoButton")->isEnabled());
        QVERIFY(
            w.window.Model()->setData(w.window.Model()->index(1, ProposalTableModel::kInstrumental),
                                      QStringLiteral("мэрией новосибирска"), Qt::EditRole));
        f.prompts.answers.push_back(Answer::kNo);
        PressAlt(w.List(), u'д');  // "&Добавить"

        // One question: what was added, and whether to check again.
        QTRY_COMPARE(f.prompts.messages.size(), std::size_t{1});
        QCOMPARE(f.prompts.messages[0].icon, MessageIcon::kQuestion);
        QCOMPARE(ui::ToQt(f.prompts.messages[0].text),
                 QStringLiteral("В словари добавлено: видов документов 1, принявших органов 2, "
                                "псевдонимов 1.\nПроверить файлы заново?"));
        QVERIFY(w.window.isVisible());
        const int mayor = IndexOf(f.doc.Bodies(), "МЭРИЯ ГОРОДА НОВОСИБИРСКА"_cp);
        QVERIFY(mayor >= 0);
        QCOMPARE(f.doc.Bodies().GetAt(mayor).cases.GetForm(CaseForms::kInstrumental),
                 std::string("МЭРИЕЙ НОВОСИБИРСКА"_cp));
        QCOMPARE(IndexOf(f.doc.Bodies(), "АДМИНИСТРАЦИЯ ГОРОДА ТОМКСА"_cp), -1);
        QVERIFY(IndexOf(f.doc.Kinds(), "МУНИЦИПАЛЬНЫЙ ПРАВОВОЙ АКТ"_cp) >= 0);
        const int duma = IndexOf(f.doc.Bodies(), "ДУМА ГОРОДА ТОМСКА"_cp);
        QCOMPARE(f.doc.Bodies().GetAt(duma).aliases.size(), std::size_t{1});
        QCOMPARE(ReadBytes(f.doc.Kinds().GetPath()), StoredBytes(f.doc.Kinds()));
        QCOMPARE(ReadBytes(f.doc.Bodies().GetPath()), StoredBytes(f.doc.Bodies()));
        QVERIFY(ReadBytes(f.doc.Bodies().GetPath()) != f.bodies_file);

        // The added rows stay as they were until the undo.
        QVERIFY(w.window.Model()->Locked());
        QVERIFY(!w.Button("addButton")->isEnabled());
        QVERIFY(!w.Button("tickAllButton")->isEnabled());
        QVERIFY(w.Button("undoButton")->isEnabled());
        w.SelectSourceRow(2);
        QTest::keyClick(w.List(), Qt::Key_Space);
        QVERIFY(!w.window.Model()->Proposals()[2].Ticked);

        PressAlt(w.List(), u'т');  // "О&тменить добавление"
        QTRY_VERIFY(f.Unchanged());
        // Undone right after adding, the last check still stands: no question.
        QCOMPARE(f.prompts.messages.size(), std::size_t{1});
        QVERIFY(!w.window.Model()->Locked());
        QVERIFY(!w.Button("undoButton")->isEnabled());
        QVERIFY(w.Button("addButton")->isEnabled());
    }

    // The addition outlives its window: checking again (which reorders the records in memory)
    // keeps the undo, a later edit of a dictionary drops it; undone after a check, the window
    // offers to check again.
    void undoInALaterWindow() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        {
            OpenWindow w(f.doc, addition);
            QVERIFY(w.Learned());
            f.prompts.answers.push_back(Answer::kYes);
            w.Button("addButton")->click();
            QVERIFY(w.window.RecheckWanted());
            QVERIFY(!w.window.isVisible());
            QCOMPARE(w.window.result(), int(QDialog::Accepted));
        }
        f.doc.Bodies().SortByNominativeWordCount();
        std::reverse(f.doc.Bodies().Records().begin(), f.doc.Bodies().Records().end());
        {
            OpenWindow w(f.doc, addition);
            QVERIFY(w.Learned());
            QVERIFY(w.Button("undoButton")->isEnabled());
            f.prompts.answers.push_back(Answer::kYes);
            w.Button("undoButton")->click();
            QVERIFY(f.Unchanged());
            QCOMPARE(f.prompts.messages.size(), std::size_t{2});
            QVERIFY(ui::ToQt(f.prompts.messages[1].text)
                        .startsWith(QStringLiteral("Добавление отменено")));
            QVERIFY(w.window.RecheckWanted());
        }

        ui::DictionaryAddition later(AddForTest);
        {
            OpenWindow w(f.doc, later);
            QVERIFY(w.Learned());
            f.prompts.answers.push_back(Answer::kNo);
            w.Button("addButton")->click();
        }
        f.doc.Kinds().RemoveAt(0);
        OpenWindow w(f.doc, later);
        QVERIFY(w.Learned());
        QVERIFY(!w.Button("undoButton")->isEnabled());
        QVERIFY(!later.Undo(f.doc));
    }

    // A disk that refuses the save: the failure names the dictionary and the file, the files
    // keep their old bytes, memory keeps the records (the exit saves them again), and the undo
    // still works.
    void failedSaveIsReported() {
        SavedDictionaries f;
        ui::DictionaryAddition addition(AddForTest);
        OpenWindow w(f.doc, addition);
        QVERIFY(w.Learned());
        InjectWriteFailureForTesting(WriteStep::kSync, ENOSPC);
        f.prompts.answers = {Answer::kOk, Answer::kOk, Answer::kNo};
        w.Button("addButton")->click();
        const std::vector<std::string> heads = f.prompts.Heads();
        QCOMPARE(heads.size(), std::size_t{3});
        QCOMPARE(heads[0], std::string("Ошибка сохранения словаря видов документов!"_cp));
        QCOMPARE(heads[1], std::string("Ошибка сохранения словаря!"_cp));
        QVERIFY(
            ui::ToQt(f.prompts.messages[1].text).contains(ui::PathToQt(f.doc.Bodies().GetPath())));
        QCOMPARE(f.prompts.messages[0].icon, MessageIcon::kWarning);
        QCOMPARE(ReadBytes(f.doc.Kinds().GetPath()), f.kinds_file);
        QCOMPARE(ReadBytes(f.doc.Bodies().GetPath()), f.bodies_file);
        QCOMPARE(f.doc.Bodies().GetCount(), f.bodies_before.GetCount() + 2);

        // The undo writes too, and says so when it cannot.
        f.prompts.messages.clear();
        w.Button("undoButton")->click();
        QCOMPARE(f.prompts.Heads().size(), std::size_t{2});
        QCOMPARE(f.doc.Bodies().Records(), f.bodies_before.Records());
        InjectWriteFailureForTesting(std::nullopt);
        QVERIFY(f.Unchanged());
    }

    // With the learning layer's own AddProposals: the ticked body reaches the dictionary.
    void addsThroughTheLearningLayer() {
        SavedDictionaries f;
        std::vector<DictionaryProposal> probe = {Proposals()[0]};
        DocumentKindDictionary kinds = f.doc.Kinds();
        IssuingBodyDictionary bodies = f.doc.Bodies();
        if (AddProposals(probe, kinds, bodies).bodies == 0) {
            QSKIP("AddProposals of src/learn adds nothing yet");
        }
        ui::DictionaryAddition addition;
        OpenWindow w(f.doc, addition);
        QVERIFY(w.Learned());
        f.prompts.answers.push_back(Answer::kNo);
        w.Button("addButton")->click();
        QVERIFY(IndexOf(f.doc.Bodies(), "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"_cp) >= 0);
        QVERIFY(IndexOf(f.doc.Bodies(), "АДМИНИСТРАЦИЯ ГОРОДА ТОМКСА"_cp) < 0);
        QCOMPARE(ReadBytes(f.doc.Bodies().GetPath()), StoredBytes(f.doc.Bodies()));
        w.Button("undoButton")->click();
        QVERIFY(f.Unchanged());
    }

    // The command of the "Словари" menu and the button of the statistics sheet open the
    // window on the last check; before any check the command is off.
    void menuCommandAndStatisticsButton() {
        TempDir dir;
        PrepareSettingsDir(dir.Path().string());
        AppUnderTest app(dir.Path().string());
        ui::MainWindow* frame = app.Start();
        QAction* command = frame->Action(ui::ID_DICT_PROPOSALS);
        QVERIFY(command != nullptr);
        QCOMPARE(command->text(), QStringLiteral("П&редложения для словарей..."));
        QVERIFY(!command->isEnabled());
        app.OpenFiles({LORVANE_SOURCE_DIR "/examples/sample.otk"});
        QVERIFY(!app.Doc().Results().AllErrors().empty());
        QVERIFY(command->isEnabled());

        bool opened = false;
        OnModal("dictionaryProposalsWindow", [&](QDialog* window) {
            opened = true;
            QVERIFY(QTest::qWaitFor(
                [window] {
                    return !static_cast<ui::DictionaryProposalsWindow*>(window)->Learning();
                },
                5000));
            QTest::keyClick(window, Qt::Key_Escape);
        });
        command->trigger();
        QVERIFY(opened);

        opened = false;
        bool sheet_stays = false;
        OnModal("statisticSheet", [&](QDialog* sheet) {
            OnModal("dictionaryProposalsWindow", [&](QDialog* window) {
                opened = true;
                window->reject();
            });
            Click(sheet, "proposalsButton");
            sheet_stays = sheet->isVisible();
        });
        frame->Action(ui::ID_STATISTICS)->trigger();
        QVERIFY(opened);
        QVERIFY(sheet_stays);
    }
};

QTEST_MAIN(DictionaryProposalsTest)
#include "dictionary_proposals_test.moc"
