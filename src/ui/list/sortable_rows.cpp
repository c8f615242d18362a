#include "ui/list/sortable_rows.h"

#include "text/normalize.h"

namespace lorvane::ui {

std::string SortableRows::SearchText(int row) const {
    std::string text = " ";
    for (int column = 1; column < ColumnCount(); ++column) {
        text += CellText(row, column);
        text += ' ';
    }
    // A reason that ends in a quoted word loses its quotes, so that a whole-word search finds
    // the word: the quote before the final space, then the first one left.
    if (text.size() > 2 && text[text.size() - 2] == '"') {
        text.erase(text.size() - 2, 1);
        if (const std::size_t quote = text.find('"'); quote != std::string::npos) {
            text.erase(quote, 1);
        }
    }
    UpperCase1251(text);
    return text;
}

}  // namespace lorvane::ui
