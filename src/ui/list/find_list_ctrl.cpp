/*
 * Keeps the last search of a list and runs it over each row's upper-cased search text, starting
 * next to the selected row and stopping at the end without wrapping. Find stores the dialog's
 * entries and then calls FindNext, which can later repeat the search on its own.
 */
#include "ui/list/find_list_ctrl.h"

#include "base/user_prompts.h"
#include "text/cp1251_literal.h"
#include "text/normalize.h"
#include "ui/list/find_dialog.h"
#include "ui/list/sortable_rows.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

FindListCtrl::FindListCtrl(QWidget* parent) : TitleTipListCtrl(parent) {}

FindDialog* FindListCtrl::OpenDialog() const {
    return dialog_;
}

// dialog_ is a QPointer, so once the dialog deletes itself on close it reads null and a new one
// can be opened.
void FindListCtrl::OpenFindDialog() {
    if (dialog_) {
        return;
    }
    dialog_ = new FindDialog(find_text_, whole_word_, search_down_, this);
    connect(
        dialog_, &FindDialog::findNext, this,
        [this](const QString& text, bool whole_word, bool down) { Find(text, whole_word, down); });
    dialog_->show();
}

bool FindListCtrl::Find(const QString& text, bool whole_word, bool down) {
    find_text_ = text;
    prepared_text_ = FromQt(text);
    UpperCase1251(prepared_text_);
    whole_word_ = whole_word;
    search_down_ = down;
    if (whole_word_) {
        // Spaces around the text make it match only whole words of a search text that separates
        // and surrounds its words with spaces; e.g. "AB" becomes " AB ".
        prepared_text_ = ' ' + prepared_text_ + ' ';
    }
    emit findTextChanged();
    return FindNext();
}

bool FindListCtrl::FindNext() {
    SortableRows* rows = Rows();
    if (!rows || prepared_text_.empty()) {
        return false;
    }
    const int count = model()->rowCount();
    const int selected = SelectedRow();
    int row;
    int end;
    // Example: five rows with row 2 selected, searching up tries rows 1 and 0; with nothing
    // selected it starts at row 4.
    if (search_down_) {
        row = selected < 0 ? 0 : selected + 1;
        end = count;
    } else {
        row = selected < 0 ? count - 1 : selected - 1;
        end = -1;
    }
    const int step = search_down_ ? 1 : -1;
    for (; row != end; row += step) {
        if (rows->SearchText(row).find(prepared_text_) != std::string::npos) {
            SelectRow(row);
            return true;
        }
    }
    if (prompts_) {
        prompts_->ShowMessage("Поиск завершен."_cp, MessageIcon::kInformation, MessageButtons::kOk);
    }
    return false;
}

}  // namespace lorvane::ui
