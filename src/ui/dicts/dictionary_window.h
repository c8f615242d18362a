#pragma once

// What every dictionary editing window shares: the working copy's file and size, the list of its
// records, and the buttons that act on whole records (remove, clear, load, create, edit).

#include <functional>
#include <string>
#include <vector>

#include <QDialog>
#include <QString>

#include "base/user_prompts.h"
#include "dict/add_outcome.h"
#include "dict/dictionary.h"
#include "text/normalize.h"
#include "ui/dicts/dictionary_table_model.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QPushButton;
class QTableView;

namespace lorvane::ui {

class DictionaryWindow : public QDialog {
public:
    // True once any operation has changed the working copy.
    bool Changed() const { return changed_; }

protected:
    enum Control : unsigned {
        kPath = 1u << 0,
        kCount = 1u << 1,
        kMore = 1u << 2,  // "Дополнительно", a double click and, where asked, Enter
        kRemove = 1u << 3,
        kRemoveAll = 1u << 4,  // "Удалить всё", without a question
        kClear = 1u << 5,      // "Очистить", after "Очистить словарь?"
        kLoad = 1u << 6,
        kCreate = 1u << 7,
    };

    struct Layout {
        QString caption;  // empty: the dictionary kind's caption
        std::vector<ListColumn> columns;
        unsigned controls = 0;
        QString count_title = QStringLiteral("Количество слов:");
        QString remove_text = QStringLiteral("Удалить");
        QString load_text = QStringLiteral("Загрузить");
        bool enter_edits = false;  // Enter on the list opens the record window
        bool enter_closes = true;  // Enter elsewhere presses OK
        int initial_width = 0;     // 0: as wide as the columns ask
    };

    // `copy` is the working copy; it outlives the window.
    DictionaryWindow(Dictionary& copy, UserPrompts& prompts, QWidget* parent);

    // Builds the window; `inputs`, if any, goes under the list. Fills the list.
    void Build(const Layout& layout, QWidget* inputs = nullptr);
    // "Загрузить": replaces the working copy by another file, true when it did.
    void SetLoader(std::function<bool()> load) { load_other_ = std::move(load); }

    virtual int RowCount() const { return copy_.GetCount(); }
    virtual std::string CellText(int row, int column) const = 0;
    // Called for each selected row, the highest first.
    virtual void RemoveRow(int row) { copy_.RemoveAt(row); }
    // The record window of a row; true when the record was changed.
    virtual bool EditRow(int /*row*/) { return false; }
    // Runs before the list is filled again (the windows that keep their copy sorted sort here).
    virtual void SortForRefill() {}
    // Runs after the list has been filled again (drop-downs that list the records).
    virtual void AfterRefill() {}
    // Enables the window's own controls; the base enables "Удалить" and "Дополнительно".
    virtual void UpdateControls();

    // Empties the list and fills it again from the working copy, with the path and the count.
    virtual void Refill();
    void MarkChanged() { changed_ = true; }

    // Rows are positions in the working copy, whatever the find field hides.
    std::vector<int> SelectedRows() const;
    // Selects only `row`, makes it current and scrolls it into view (nothing when the find
    // field hides it).
    void SelectRow(int row);
    int CurrentRow() const;

    void Remove();
    void ClearAll();
    void LoadOther();
    void CreateNew();
    void EditCurrent();

    Dictionary& copy_;
    UserPrompts& prompts_;
    DictionaryTableModel* model_ = nullptr;
    QTableView* list_ = nullptr;
    // The find field narrows the list to the rows whose texts contain it (main names and
    // aliases alike); the working copy keeps every record.
    QLineEdit* find_ = nullptr;
    QLabel* found_ = nullptr;
    QSortFilterProxyModel* shown_ = nullptr;
    QLabel* path_ = nullptr;
    QLabel* count_ = nullptr;
    QPushButton* more_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyFind();

    bool changed_ = false;
    bool enter_edits_ = false;
    bool enter_closes_ = true;
    std::function<bool()> load_other_;
};

// Rows one line of text high, as a report list has them.
void UseCompactRows(QTableView* view);

// The width of a "#" column that shows a six-digit row number whole.
int NumberColumnWidth(const QTableView* view);

// A field's text as the add operations take it. Trimmed here because NormalizeText leaves texts
// of one or two bytes untrimmed: a field holding two spaces would otherwise add a blank entry.
std::string FieldText(const QString& text);

// True when the entry went in; a refusal is shown as a warning.
bool AddedOrWarned(const AddOutcome& outcome, UserPrompts& prompts);

// A push button with the text and object name, added to nothing yet.
QPushButton* MakeButton(const QString& text, const QString& name, QWidget* parent);

// Enter in `field` presses `button` instead of closing the window.
void RouteEnter(QWidget* field, QPushButton* button);

// A drop-down that lists many texts (tens of thousands of nominatives) without measuring them
// all; editable or a pure choice.
QComboBox* MakeListCombo(const QString& name, bool editable, QWidget* parent);
// Replaces the drop-down's items by `texts` (code page 1251), in their order; nothing chosen.
void FillCombo(QComboBox* combo, const std::vector<std::string>& texts);
// Empties the choice and the typed text of a drop-down.
void ResetCombo(QComboBox* combo);

// The nominatives of a case dictionary, sorted with SortTexts, for the windows' drop-downs.
template <class CaseDict>
std::vector<std::string> SortedNominatives(const CaseDict& dict) {
    std::vector<std::string> texts;
    texts.reserve(dict.Records().size());
    for (const auto& record : dict.Records()) {
        texts.push_back(record.cases.GetForm(1));
    }
    SortTexts(texts);
    return texts;
}

}  // namespace lorvane::ui
