#pragma once

// Window 118: the combinations of document kinds, one phrase row followed by a row per pair.

#include <string>
#include <utility>
#include <vector>

#include "dict/document_kind_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "ui/dicts/dictionary_window.h"

class QComboBox;
class QLineEdit;

namespace lorvane::ui {

class KindCombinationWindow : public DictionaryWindow {
public:
    // The extracted kinds are chosen among the nominatives of `kinds`.
    KindCombinationWindow(KindCombinationDictionary& copy, const DocumentKindDictionary& kinds,
                          UserPrompts& prompts, QWidget* parent);

protected:
    int RowCount() const override { return static_cast<int>(rows_.size()); }
    std::string CellText(int row, int column) const override;
    void RemoveRow(int row) override;
    void SortForRefill() override;
    void AfterRefill() override;

private:
    void Add();

    KindCombinationDictionary& dict_;
    // Per list row: the record, and the pair or -1 for the record's phrase row.
    std::vector<std::pair<int, int>> rows_;
    QComboBox* phrase_ = nullptr;
    QLineEdit* kind_in_text_ = nullptr;
    QComboBox* extracted_ = nullptr;
};

}  // namespace lorvane::ui
