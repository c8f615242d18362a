/*
 * Turns an error from a check into an edit of the kinds or bodies dictionary. FixForKind maps the
 * error kind to a new record, an alias or nothing, and AddToDictionary picks the dictionary and
 * runs the matching template, which works the same on both dictionary types. A new record takes
 * its nominative from the error's item, gets proposed instrumental and genitive forms, and is
 * edited in the record window. An alias needs its text and a target record chosen first, and then
 * its forms. Both paths save the dictionary and warn if the save fails.
 */
#include "ui/detail/add_to_dictionary.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/check_workspace.h"
#include "check/error_entry.h"
#include "frontend/dictionary_files.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/dicts/case_record_dialog.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Only these three kinds go to the bodies dictionary; every other kind, kinds errors included,
// goes to the kinds dictionary.
bool IsBodyError(ErrorKind kind) {
    using enum ErrorKind;
    return kind == MissingBody || kind == ExtraBody || kind == UnknownBody;
}

// A linear scan with an exact string compare on the nominative form. It returns the index of the
// first match, or -1 when nothing matches.
template <class Dict>
int FindNominative(const Dict& dict, const std::string& nominative) {
    for (int i = 0; i < dict.GetCount(); ++i) {
        if (dict.GetAt(i).cases.GetForm(CaseForms::kNominative) == nominative) {
            return i;
        }
    }
    return -1;
}

// The record the alias most likely belongs to: the extra one itself, or for a missing name the
// first name of the attributes that the title did not name (the same thing said otherwise).
std::string ProposedTarget(const ErrorEntry& error, bool bodies) {
    if (error.Kind == ErrorKind::ExtraKind || error.Kind == ErrorKind::ExtraBody) {
        return error.Item;
    }
    // With no record attributes there is nothing to propose. The empty name then matches no combo
    // item, so the dialog opens with no record chosen.
    if (!error.RecordAttributes) {
        return {};
    }
    const AttributeSet title = error.TitleAttributes.ToSet();
    const AttributeSet record_set = error.RecordAttributes.ToSet();
    const std::vector<std::string>& named = bodies ? title.GetBodies() : title.GetKinds();
    const std::vector<std::string>& record =
        bodies ? record_set.GetBodies() : record_set.GetKinds();
    // For example, record kinds "decree" and "order" with only "order" named in the title propose
    // "decree".
    for (const std::string& name : record) {
        if (std::find(named.begin(), named.end(), name) == named.end()) {
            return name;
        }
    }
    // When the title named every record name, the first one is proposed anyway.
    return record.empty() ? std::string() : record.front();
}

// Asks for the alias text and the record it belongs to.
class AliasTargetDialog : public QDialog {
public:
    // Asks for the alias text and its target record. OK is enabled only while the alias is not
    // blank and the combo text exactly matches one of the records.
    AliasTargetDialog(bool bodies, const QString& alias, std::vector<std::string> nominatives,
                      const std::string& proposed, QWidget* parent)
        : QDialog(parent) {
        setObjectName(QStringLiteral("addAliasWindow"));
        setWindowTitle(bodies ? QStringLiteral("Псевдоним принявшего органа")
                              : QStringLiteral("Псевдоним вида документа"));
        alias_ = new QLineEdit(alias, this);
        alias_->setObjectName(QStringLiteral("aliasEdit"));
        records_ = new QComboBox(this);
        records_->setObjectName(QStringLiteral("recordCombo"));
        // Thousands of bodies: typing a few letters of any word finds the record.
        records_->setEditable(true);
        records_->setInsertPolicy(QComboBox::NoInsert);
        // Completion matches any part of a name, not just its start.
        records_->completer()->setFilterMode(Qt::MatchContains);
        records_->completer()->setCompletionMode(QCompleter::PopupCompletion);
        // The list is sorted for reading; FindNominative later maps the chosen text back to its
        // index in the dictionary.
        SortTexts(nominatives);
        for (const std::string& nominative : nominatives) {
            records_->addItem(ToQt(nominative));
        }
        // A proposal that is not in the list gives index -1, which leaves the combo empty and OK
        // disabled.
        records_->setCurrentIndex(records_->findText(ToQt(proposed), Qt::MatchExactly));

        auto* grid = new QGridLayout;
        grid->addWidget(new QLabel(QStringLiteral("Псевдоним:"), this), 0, 0);
        grid->addWidget(alias_, 0, 1);
        grid->addWidget(new QLabel(bodies ? QStringLiteral("Принявший орган:")
                                          : QStringLiteral("Вид документа:"),
                                   this),
                        1, 0);
        grid->addWidget(records_, 1, 1);

        ok_ = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
        auto* cancel = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
        ok_->setDefault(true);
        connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        connect(alias_, &QLineEdit::textChanged, this, [this] { UpdateOk(); });
        connect(records_, &QComboBox::currentTextChanged, this, [this] { UpdateOk(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok_);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        resize(560, sizeHint().height());
        TheClipboardList().AttachAll(this);
        // This runs once here, so the initial state of OK matches the initial texts before any
        // edit.
        UpdateOk();
        alias_->setFocus();
    }

    std::string Alias() const { return FieldText(alias_->text()); }
    std::string Target() const { return FieldText(records_->currentText()); }

private:
    // Typed text that only partly matches a record keeps OK disabled, so Target always names an
    // existing record when the dialog is accepted.
    void UpdateOk() {
        ok_->setEnabled(!alias_->text().trimmed().isEmpty() &&
                        records_->findText(records_->currentText(), Qt::MatchExactly) >= 0);
    }

    QLineEdit* alias_ = nullptr;
    QComboBox* records_ = nullptr;
    QPushButton* ok_ = nullptr;
};

template <class Dict>
bool AddNewRecord(CheckWorkspace& doc, Dict& dict, bool bodies, const std::string& item,
                  QWidget* parent) {
    // A blank or empty item returns false without opening any window.
    const std::string nominative = NormalizedCopy(item);
    if (nominative.empty()) {
        return false;
    }
    UserPrompts& prompts = doc.Prompts();
    // A duplicate nominative is rejected with a warning, so a dictionary never gets two records
    // with the same name from this command.
    if (FindNominative(dict, nominative) >= 0) {
        // Added from another error of this check already; "Открыть заново" shows the effect.
        prompts.Warn(
            FormatText(FromQt(bodies ? QStringLiteral("Принявший орган %s уже есть в словаре!")
                                     : QStringLiteral("Вид документа %s уже есть в словаре!")),
                       nominative));
        return false;
    }
    typename Dict::RecordType record;
    record.cases.SetForm(nominative, CaseForms::kNominative);
    // The universal dictionary proposes the other case forms from the nominative; the user can
    // correct them in the window.
    NameForms proposed = ProposedForms(doc.Universal(), nominative);
    record.cases.SetForm(std::move(proposed.instrumental), CaseForms::kInstrumental);
    // A kind's record window has no genitive field; the record keeps the proposal all the same.
    record.cases.SetForm(std::move(proposed.genitive), CaseForms::kGenitive);
    CaseRecordDialog dialog(record, bodies, doc.Universal(), prompts, parent);
    // The caption "Отмена" belongs to the body record window opened from the dictionary; here
    // the window adds a record, as window 107 adds an alias.
    dialog.setWindowTitle(bodies ? QStringLiteral("Внести в словарь принявших органов")
                                 : QStringLiteral("Внести в словарь видов документов"));
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The edited fields reach the record only after acceptance, so a cancelled window leaves the
    // dictionary untouched.
    dialog.ApplyTo(record);
    dict.Add(std::move(record));
    SaveOrWarn(dict, prompts);
    // This returns true even when the save failed, because the record is already in the dictionary
    // in memory.
    return true;
}

template <class Dict>
bool AddAliasToRecord(CheckWorkspace& doc, Dict& dict, bool bodies, const ErrorEntry& error,
                      const QString& title_selection, QWidget* parent) {
    // simplified() trims the selection and collapses its inner runs of whitespace to single
    // spaces.
    QString alias = title_selection.simplified();
    if (alias.isEmpty() &&
        (error.Kind == ErrorKind::MissingKind || error.Kind == ErrorKind::MissingBody)) {
        // With nothing selected, a missing kind or body proposes the error's own item as the
        // alias. For an extra kind or body, the alias field starts empty.
        alias = ToQt(error.Item);
    }
    // The names are gathered in dictionary order; the dialog sorts its own copy.
    std::vector<std::string> nominatives;
    nominatives.reserve(static_cast<std::size_t>(dict.GetCount()));
    for (int i = 0; i < dict.GetCount(); ++i) {
        nominatives.push_back(dict.GetAt(i).cases.GetForm(CaseForms::kNominative));
    }
    AliasTargetDialog choice(bodies, alias, std::move(nominatives), ProposedTarget(error, bodies),
                             parent);
    if (choice.exec() != QDialog::Accepted) {
        return false;
    }
    // The chosen record is looked up again by its text; -1 ends the command without a change.
    const int index = FindNominative(dict, choice.Target());
    if (index < 0) {
        return false;
    }
    // The aliases are edited on a copy and written back only when AskAndAddAlias succeeds, so a
    // cancelled alias window leaves the record as it was.
    std::vector<CaseForms> aliases = dict.GetAt(index).aliases;
    if (!AskAndAddAlias(aliases, bodies, choice.Alias(), doc.Universal(), doc.Prompts(), parent)) {
        return false;
    }
    dict.GetAt(index).aliases = std::move(aliases);
    SaveOrWarn(dict, doc.Prompts());
    return true;
}

}  // namespace

// Unknown names get a new record. Missing and extra names get an alias. Every other kind, the
// default branch, has no fix, which disables the command in the detail window.
DictionaryFix FixForKind(ErrorKind error_kind) {
    using enum ErrorKind;
    switch (error_kind) {
        case UnknownKind:
        case UnknownBody:
            return DictionaryFix::kNewRecord;
        case MissingKind:
        case ExtraKind:
        case MissingBody:
        case ExtraBody:
            return DictionaryFix::kAlias;
        default:
            return DictionaryFix::kNone;
    }
}

bool AddToDictionary(CheckWorkspace& doc, const ErrorEntry& error, const QString& title_selection,
                     QWidget* parent) {
    const bool bodies = IsBodyError(error.Kind);
    // Each branch instantiates the template for the dictionary's own type, with the bodies flag
    // that picks the window texts.
    switch (FixForKind(error.Kind)) {
        case DictionaryFix::kNewRecord:
            return bodies ? AddNewRecord(doc, doc.Bodies(), true, error.Item, parent)
                          : AddNewRecord(doc, doc.Kinds(), false, error.Item, parent);
        case DictionaryFix::kAlias:
            return bodies
                       ? AddAliasToRecord(doc, doc.Bodies(), true, error, title_selection, parent)
                       : AddAliasToRecord(doc, doc.Kinds(), false, error, title_selection, parent);
        case DictionaryFix::kNone:
            break;
    }
    // kNone, and any kind without a fix, returns false without opening a window.
    return false;
}

}  // namespace lorvane::ui
