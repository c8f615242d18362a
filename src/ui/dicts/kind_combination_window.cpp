/*
 * Edits the document-kind combinations. Each record holds a phrase and pairs of a kind as written
 * in text and the kind to extract. The list shows them flattened, a phrase row followed by one row
 * per pair, through the rows_ index that SortForRefill rebuilds after sorting by phrase. CellText
 * and RemoveRow read that index to tell phrase rows from pair rows. Add reads the phrase, the kind
 * in text and an extracted kind chosen among the given kinds' nominatives, and after a successful
 * add it refreshes the list and resets the inputs.
 */
#include "ui/dicts/kind_combination_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "frontend/dictionary_files.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

KindCombinationWindow::KindCombinationWindow(KindCombinationDictionary& copy,
                                             const DocumentKindDictionary& kinds,
                                             UserPrompts& prompts, QWidget* parent)
    : DictionaryWindow(copy, prompts, parent), dict_(copy) {
    auto* inputs = new QGroupBox(QStringLiteral("Новая комбинация"), this);
    phrase_ = MakeListCombo(QStringLiteral("phraseCombo"), true, inputs);
    kind_in_text_ = new QLineEdit(inputs);
    kind_in_text_->setObjectName(QStringLiteral("kindInTextEdit"));
    extracted_ = MakeListCombo(QStringLiteral("extractedKindCombo"), false, inputs);
    // Extracted kinds are offered from the kinds dictionary, sorted by nominative, once when the
    // window is built.
    FillCombo(extracted_, SortedNominatives(kinds));
    auto* add = MakeButton(QStringLiteral("&Внести"), QStringLiteral("addButton"), inputs);
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    RouteEnter(phrase_, add);
    RouteEnter(kind_in_text_, add);

    // The & marks a mnemonic, and setBuddy makes that mnemonic move focus to the paired field.
    auto* phrase_label = new QLabel(QStringLiteral("&Фраза"), inputs);
    phrase_label->setBuddy(phrase_);
    auto* kind_label = new QLabel(QStringLiteral("Вид документа в &тексте"), inputs);
    kind_label->setBuddy(kind_in_text_);
    auto* extracted_label = new QLabel(QStringLiteral("&Извлекаемый вид документа"), inputs);
    extracted_label->setBuddy(extracted_);
    // Labels go in column 0 and fields in column 1, with the add button beside the last field;
    // column 1 takes the extra width.
    auto* grid = new QGridLayout(inputs);
    grid->addWidget(phrase_label, 0, 0);
    grid->addWidget(phrase_, 0, 1);
    grid->addWidget(kind_label, 1, 0);
    grid->addWidget(kind_in_text_, 1, 1);
    grid->addWidget(extracted_label, 2, 0);
    grid->addWidget(extracted_, 2, 1);
    grid->addWidget(add, 2, 2);
    grid->setColumnStretch(1, 1);

    Layout layout;
    // The given widths of 330 and 0 are replaced by the Stretch mode set after Build, which
    // divides the width between the columns.
    layout.columns = {{QStringLiteral("Вид документа в тексте"), 330},
                      {QStringLiteral("Извлекаемый вид документа"), 0}};
    layout.controls = kPath | kRemove | kClear | kLoad | kCreate;
    layout.remove_text = QStringLiteral("&Удалить");
    layout.initial_width = 840;
    SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
    Build(layout, inputs);
    // The two columns share the list's width.
    list_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Phrase rows, marked by pair -1, are highlighted. Rows outside rows_ are not, so the lookup
    // never leaves the vector.
    model_->SetHighlighted([this](int row) {
        return row >= 0 && row < RowCount() && rows_[static_cast<std::size_t>(row)].second < 0;
    });
}

void KindCombinationWindow::SortForRefill() {
    dict_.SortByPhrase();
    rows_.clear();
    // Rows are built after the sort, so record indices follow the sorted order. For example,
    // records A with two pairs and B with none give (0,-1), (0,0), (0,1), (1,-1).
    for (int record = 0; record < dict_.GetCount(); ++record) {
        rows_.emplace_back(record, -1);
        for (int pair = 0; pair < static_cast<int>(dict_.GetAt(record).pairs.size()); ++pair) {
            rows_.emplace_back(record, pair);
        }
    }
}

// Refills the phrase combo from the records in their current order, so a phrase just added is
// offered next time.
void KindCombinationWindow::AfterRefill() {
    std::vector<std::string> phrases;
    phrases.reserve(static_cast<std::size_t>(dict_.GetCount()));
    for (const KindCombination& record : dict_.Records()) {
        phrases.push_back(record.phrase);
    }
    FillCombo(phrase_, phrases);
}

std::string KindCombinationWindow::CellText(int row, int column) const {
    const auto [record, pair] = rows_[static_cast<std::size_t>(row)];
    const KindCombination& combination = dict_.GetAt(record);
    // A phrase row shows the phrase in the first column and leaves the second empty.
    if (pair < 0) {
        return column == 0 ? combination.phrase : std::string();
    }
    const CombPair& shown = combination.pairs.at(static_cast<std::size_t>(pair));
    return column == 0 ? shown.kind_in_text : shown.extracted_kind;
}

void KindCombinationWindow::RemoveRow(int row) {
    const auto [record, pair] = rows_[static_cast<std::size_t>(row)];
    // Removing a phrase row removes the whole record with its pairs; a pair row removes only that
    // pair.
    if (pair < 0) {
        dict_.RemoveAt(record);
    } else {
        RemovePair(dict_.GetAt(record), pair);
    }
}

void KindCombinationWindow::Add() {
    // currentIndex is -1 when no kind is chosen, and then an empty extracted kind is passed on.
    const std::string extracted =
        extracted_->currentIndex() >= 0 ? FromQt(extracted_->currentText()) : std::string();
    // AddedOrWarned reports a rejected combination, and on failure the inputs keep their text for
    // correction.
    if (!AddedOrWarned(dict_.AddCombination(FieldText(phrase_->currentText()),
                                            FieldText(kind_in_text_->text()), extracted),
                       prompts_)) {
        return;
    }
    // Inputs are reset only after a successful add and after the refill that puts a new phrase
    // into the combo.
    MarkChanged();
    Refill();
    kind_in_text_->clear();
    ResetCombo(phrase_);
    ResetCombo(extracted_);
}

}  // namespace lorvane::ui
