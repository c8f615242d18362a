/*
 * Edits an inflected-name record, meaning its own case forms and its list of aliases, in one of
 * two modes chosen by `bodies`. One mode has a genitive form and column, and the other has none.
 * CaseRecordDialog works on its own copy of the aliases in aliases_. It redraws the table from
 * that copy through FillAliases after every change and writes back to a record only when ApplyTo
 * is called. New aliases pass through AskAndAddAlias. Without bodies, that function hands the work
 * to AddAlias on a temporary DocumentKindRecord. With bodies, it normalizes the text, rejects
 * duplicates and asks for the forms in NameFormsDialog, seeded by ProposedForms. Warnings go
 * through UserPrompts.
 */
#include "ui/dicts/case_record_dialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "dict/document_kind_dictionary.h"
#include "dict/name_declension.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/dicts/clipboard_list.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Every nominative field below is created with read_only set, so only the genitive and
// instrumental forms can be typed.
QLineEdit* MakeEdit(const QString& name, const std::string& text, bool read_only, QWidget* parent) {
    auto* edit = new QLineEdit(ToQt(text), parent);
    edit->setObjectName(name);
    edit->setReadOnly(read_only);
    return edit;
}

// Window 107.
class NameFormsDialog : public QDialog {
public:
    // Rows are placed top to bottom, and row advances after each edit. The genitive row therefore
    // appears only when a genitive is given, and the instrumental row follows directly after
    // whatever came before.
    NameFormsDialog(const QString& caption, const std::string& nominative,
                    const std::optional<std::string>& genitive, const std::string& instrumental,
                    QWidget* parent)
        : QDialog(parent) {
        setObjectName(QStringLiteral("formsWindow"));
        setWindowTitle(caption);
        auto* grid = new QGridLayout;
        int row = 0;
        grid->addWidget(new QLabel(QStringLiteral("Именительный падеж"), this), row, 0);
        grid->addWidget(MakeEdit(QStringLiteral("nominativeEdit"), nominative, true, this), row++,
                        1);
        // With std::nullopt there is no genitive row and genitive_ stays null, so Forms returns an
        // empty genitive.
        if (genitive) {
            genitive_ = MakeEdit(QStringLiteral("genitiveEdit"), *genitive, false, this);
            grid->addWidget(new QLabel(QStringLiteral("Родительный падеж"), this), row, 0);
            grid->addWidget(genitive_, row++, 1);
        }
        instrumental_ = MakeEdit(QStringLiteral("instrumentalEdit"), instrumental, false, this);
        grid->addWidget(new QLabel(QStringLiteral("Творительный падеж"), this), row, 0);
        grid->addWidget(instrumental_, row++, 1);

        auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
        auto* cancel = MakeButton(QStringLiteral("Отмена"), QStringLiteral("cancelButton"), this);
        ok->setDefault(true);
        connect(ok, &QPushButton::clicked, this, &QDialog::accept);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        // A name without its instrumental form could never be recognised after a kind or body.
        auto update = [this, ok] { ok->setEnabled(!instrumental_->text().trimmed().isEmpty()); };
        connect(instrumental_, &QLineEdit::textChanged, this, update);
        // Running the check once at start disables OK when the seeded instrumental is empty, as
        // happens when ProposedForms could not decline the name.
        update();

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        layout->addLayout(buttons);
        // The window is 520 pixels wide, with its height taken from the layout's own hint.
        resize(520, sizeHint().height());
        TheClipboardList().AttachAll(this);
        instrumental_->setFocus();
    }

    // Both forms are returned as typed, converted by FieldText; any normalization is left to the
    // caller.
    NameForms Forms() const {
        return {genitive_ != nullptr ? FieldText(genitive_->text()) : std::string(),
                FieldText(instrumental_->text())};
    }

private:
    QLineEdit* genitive_ = nullptr;
    QLineEdit* instrumental_ = nullptr;
};

// Converts a Qt literal into the std::string that UserPrompts and FormatText take.
std::string Message(const QString& text) {
    return FromQt(text);
}

}  // namespace

// Returns std::nullopt when the dialog is cancelled or closed; otherwise it returns the forms from
// the edits at the moment OK was pressed.
std::optional<NameForms> AskNameForms(const QString& caption, const std::string& nominative,
                                      const std::optional<std::string>& genitive,
                                      const std::string& instrumental, QWidget* parent) {
    NameFormsDialog dialog(caption, nominative, genitive, instrumental, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.Forms();
}

// When DeclineName fails, both forms come back empty, so the forms dialog opens blank and OK stays
// disabled until an instrumental is typed.
NameForms ProposedForms(const CaseFormDictionary& universal, const std::string& nominative) {
    const DeclinedName forms = DeclineName(universal, nominative);
    if (!forms.declined) {
        return {};  // the user types the forms rather than correct the nominative's words
    }
    return {forms.genitive, forms.instrumental};
}

// aliases_ is a working copy, so cancelling the dialog leaves the record untouched; only ApplyTo
// writes the changes into a record.
CaseRecordDialog::CaseRecordDialog(const InflectedNameRecord& record, bool bodies,
                                   const CaseFormDictionary& universal, UserPrompts& prompts,
                                   QWidget* parent)
    : QDialog(parent),
      bodies_(bodies),
      universal_(universal),
      prompts_(prompts),
      aliases_(record.aliases) {
    setObjectName(QStringLiteral("recordWindow"));
    // The issuing-body record window carries the caption "Отмена" (sic), as it always has.
    setWindowTitle(bodies ? QStringLiteral("Отмена") : QStringLiteral("Дополнительно"));
    setSizeGripEnabled(true);
    const CaseForms& main = record.cases;

    auto* fields = new QGridLayout;
    int row = 0;
    fields->addWidget(new QLabel(QStringLiteral("Иминительный падеж:"), this), row, 0);
    fields->addWidget(MakeEdit(QStringLiteral("nominativeEdit"),
                               main.GetForm(CaseForms::kNominative), true, this),
                      row++, 1);
    // genitive_ exists only in bodies mode, and ApplyTo reads it only in that mode.
    if (bodies_) {
        genitive_ = MakeEdit(QStringLiteral("genitiveEdit"), main.GetForm(CaseForms::kGenitive),
                             false, this);
        fields->addWidget(new QLabel(QStringLiteral("Родительный падеж:"), this), row, 0);
        fields->addWidget(genitive_, row++, 1);
    }
    instrumental_ = MakeEdit(QStringLiteral("instrumentalEdit"),
                             main.GetForm(CaseForms::kInstrumental), false, this);
    fields->addWidget(new QLabel(QStringLiteral("Творительный падеж:"), this), row, 0);
    fields->addWidget(instrumental_, row++, 1);

    // The headers follow the column order that FillAliases writes: nominative, then genitive in
    // bodies mode only, then instrumental.
    QStringList headers{QStringLiteral("Именительный падеж")};
    if (bodies_) {
        headers << QStringLiteral("Родительный падеж");
    }
    headers << QStringLiteral("Творительный падеж");
    alias_list_ = new QTableWidget(0, static_cast<int>(headers.size()), this);
    alias_list_->setObjectName(QStringLiteral("aliasList"));
    alias_list_->setHorizontalHeaderLabels(headers);
    alias_list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    alias_list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    alias_list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    alias_list_->setTabKeyNavigation(false);
    alias_list_->setShowGrid(false);
    alias_list_->verticalHeader()->hide();
    UseCompactRows(alias_list_);
    alias_list_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (int column = 0; column < alias_list_->columnCount(); ++column) {
        // Each column is 300 pixels wide, which the initial window width below is sized to match.
        alias_list_->horizontalHeader()->resizeSection(column, 300);
    }
    connect(alias_list_, &QTableWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });

    remove_ = MakeButton(QStringLiteral("Удалить"), QStringLiteral("removeButton"), this);
    auto* remove_all =
        MakeButton(QStringLiteral("Удалить всё"), QStringLiteral("removeAllButton"), this);
    connect(remove_, &QPushButton::clicked, this, [this] { RemoveSelected(); });
    // Clearing the working copy and refilling the table also clears the selection, which disables
    // Remove.
    connect(remove_all, &QPushButton::clicked, this, [this] {
        aliases_.clear();
        FillAliases();
    });

    auto* new_alias_box = new QGroupBox(QStringLiteral("Новый псевдоним"), this);
    new_alias_ = new QLineEdit(new_alias_box);
    new_alias_->setObjectName(QStringLiteral("newAliasEdit"));
    auto* add = MakeButton(QStringLiteral("Добавить"), QStringLiteral("addButton"), new_alias_box);
    connect(add, &QPushButton::clicked, this, [this] { AddAlias(); });
    RouteEnter(new_alias_, add);
    auto* new_alias_layout = new QHBoxLayout(new_alias_box);
    new_alias_layout->addWidget(new_alias_, 1);
    new_alias_layout->addWidget(add);

    auto* ok = MakeButton(QStringLiteral("OK"), QStringLiteral("okButton"), this);
    auto* cancel = MakeButton(bodies_ ? QStringLiteral("Отменить") : QStringLiteral("Отмена"),
                              QStringLiteral("cancelButton"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* side = new QVBoxLayout;
    side->addWidget(remove_);
    side->addWidget(remove_all);
    side->addStretch(1);
    side->addWidget(ok);
    side->addWidget(cancel);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(alias_list_, 1);
    left->addWidget(new_alias_box);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(side);

    // For example, bodies mode has 3 columns, giving 1050 pixels; the other mode has 2 columns,
    // giving 750 pixels.
    resize(300 * alias_list_->columnCount() + 150, 420);
    FillAliases();
    TheClipboardList().AttachAll(this);
}

void CaseRecordDialog::FillAliases() {
    // Setting the row count drops surplus rows when the list has shrunk, and setItem then replaces
    // the item in every remaining cell.
    alias_list_->setRowCount(static_cast<int>(aliases_.size()));
    for (std::size_t i = 0; i < aliases_.size(); ++i) {
        int column = 0;
        const int row = static_cast<int>(i);
        alias_list_->setItem(
            row, column++, new QTableWidgetItem(ToQt(aliases_[i].GetForm(CaseForms::kNominative))));
        if (bodies_) {
            alias_list_->setItem(
                row, column++,
                new QTableWidgetItem(ToQt(aliases_[i].GetForm(CaseForms::kGenitive))));
        }
        alias_list_->setItem(
            row, column, new QTableWidgetItem(ToQt(aliases_[i].GetForm(CaseForms::kInstrumental))));
    }
    // Clearing the selection after each refresh keeps old row indexes from being removed against a
    // list that has changed, and UpdateButtons then disables Remove.
    alias_list_->clearSelection();
    UpdateButtons();
}

void CaseRecordDialog::UpdateButtons() {
    // With whole-row selection, selectedRows lists every selected row, so Remove is enabled
    // whenever at least one alias is picked.
    remove_->setEnabled(!alias_list_->selectionModel()->selectedRows().isEmpty());
}

void CaseRecordDialog::RemoveSelected() {
    std::vector<int> rows;
    for (const QModelIndex& index : alias_list_->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    // Erasing from the highest index down keeps the remaining indexes valid. For example, if rows
    // 1 and 3 are selected, row 3 is erased first and row 1 still points at the same alias.
    std::sort(rows.rbegin(), rows.rend());
    for (int row : rows) {
        aliases_.erase(aliases_.begin() + row);
    }
    FillAliases();
}

void CaseRecordDialog::AddAlias() {
    // The field is cleared and the table redrawn only when an alias was actually added. After a
    // warning or a cancel, the typed text stays so it can be corrected.
    if (AskAndAddAlias(aliases_, bodies_, FieldText(new_alias_->text()), universal_, prompts_,
                       this)) {
        new_alias_->clear();
        FillAliases();
    }
}

// Returns true only when an alias has been appended to aliases; every refusal is reported through
// prompts, except a cancelled forms dialog.
bool AskAndAddAlias(std::vector<CaseForms>& aliases, bool bodies, const std::string& text,
                    const CaseFormDictionary& universal, UserPrompts& prompts, QWidget* parent) {
    // Without bodies, the aliases are copied into a temporary record so AddAlias can decide the
    // outcome, and they are copied back only on kAdded.
    if (!bodies) {
        DocumentKindRecord record;
        record.aliases = aliases;
        // The callback opens the forms dialog without a genitive row and passes back only the
        // instrumental, or std::nullopt when the user cancels.
        const auto ask = [parent](const std::string& nominative, const std::string& suggestion) {
            std::optional<NameForms> forms =
                AskNameForms(QStringLiteral("Внести в словарь видов документов"), nominative,
                             std::nullopt, suggestion, parent);
            return forms ? std::optional<std::string>(forms->instrumental) : std::nullopt;
        };
        switch (AddAlias(record, text, universal, ask)) {
            case AddAliasResult::kAdded:
                aliases = record.aliases;
                return true;
            case AddAliasResult::kEmpty:
                prompts.Warn(Message(QStringLiteral("Вы должны ввести непустую фразу!")));
                return false;
            case AddAliasResult::kAlreadyAlias:
                prompts.Warn(FormatText(Message(QStringLiteral("Псевдоним %s уже введён!")),
                                        NormalizedCopy(text)));
                return false;
            case AddAliasResult::kCancelled:
                return false;
        }
        // Reached only if AddAlias returns a value outside the four cases handled above.
        return false;
    }
    // The normalized text is both compared and stored, so two spellings that normalize to the same
    // text count as one alias.
    const std::string nominative = NormalizedCopy(text);
    if (nominative.empty()) {
        prompts.Warn(Message(QStringLiteral("Вы должны ввести непустую фразу!")));
        return false;
    }
    // Duplicates are detected by the nominative alone, compared exactly after normalization.
    for (const CaseForms& alias : aliases) {
        if (alias.GetForm(CaseForms::kNominative) == nominative) {
            prompts.Warn(
                FormatText(Message(QStringLiteral("Псевдоним %s уже введён!")), nominative));
            return false;
        }
    }
    const NameForms proposed = ProposedForms(universal, nominative);
    const std::optional<NameForms> forms =
        AskNameForms(QStringLiteral("Внести в словарь принявших органов"), nominative,
                     proposed.genitive, proposed.instrumental, parent);
    if (!forms) {
        return false;
    }
    CaseForms alias;
    alias.SetForm(nominative, CaseForms::kNominative);
    // The typed forms are normalized the same way as the nominative before they are stored.
    alias.SetForm(NormalizedCopy(forms->genitive), CaseForms::kGenitive);
    alias.SetForm(NormalizedCopy(forms->instrumental), CaseForms::kInstrumental);
    aliases.push_back(std::move(alias));
    return true;
}

// Each AliasRow is built from nominative, instrumental and genitive in that order, which differs
// from the order of the table columns.
void CaseRecordDialog::ApplyTo(InflectedNameRecord& record) const {
    std::vector<AliasRow> rows;
    rows.reserve(aliases_.size());
    for (const CaseForms& alias : aliases_) {
        rows.push_back({alias.GetForm(CaseForms::kNominative),
                        alias.GetForm(CaseForms::kInstrumental),
                        alias.GetForm(CaseForms::kGenitive)});
    }
    std::optional<std::string> genitive;
    // Outside bodies mode the genitive stays std::nullopt, since genitive_ was never created
    // there.
    if (bodies_) {
        genitive = FieldText(genitive_->text());
    }
    ApplyRecordEdit(record, FieldText(instrumental_->text()), std::move(genitive), rows);
}

}  // namespace lorvane::ui
