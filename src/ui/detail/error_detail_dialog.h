#pragma once

// The error detail window: one error of the list in full, the record's attributes beside what
// the title names, and "&Верно" to mark errors as correct while stepping through the rows.

#include <functional>
#include <vector>

#include <QDialog>
#include <QList>

#include "ui/results/result_windows.h"

class QAction;
class QContextMenuEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace lorvane {
class CheckWorkspace;
struct ErrorEntry;
}  // namespace lorvane

namespace lorvane::ui {

class DocumentRecordView;
class ErrorRows;
class MiddleElidedLabel;

class ErrorDetailDialog : public QDialog {
    Q_OBJECT
public:
    // Asks a Yes/No question; true for Yes.
    using AskFunction = std::function<bool(QWidget* parent, const QString& question)>;

    static constexpr int kMinimumWidth = 590;
    static constexpr int kMinimumHeight = 450;

    // `clipboard_sink` is given here so that it receives the item of the first row shown too.
    ErrorDetailDialog(CheckWorkspace& doc, ErrorRows& rows, int start_row,
                      QList<QAction*> dictionary_actions, QWidget* parent = nullptr,
                      ClipboardSink clipboard_sink = {});

    void SetAskFunction(AskFunction ask) { ask_ = std::move(ask); }
    void SetClipboardSink(ClipboardSink sink) { clipboard_sink_ = std::move(sink); }

    int CurrentRow() const { return current_row_; }
    // Row indexes marked "&Верно", in marking order.
    const std::vector<int>& MarkedRows() const { return marked_rows_; }

    void done(int result) override;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void PlaceFromSettings();
    void ShowCurrentRow();
    void FillComparison(const ErrorEntry& error);
    void GoNext();
    void GoPrevious();
    void MarkCorrect();
    void FitColumns();
    ErrorEntry CurrentError() const;
    void OnAddToDictionary();

    CheckWorkspace& doc_;
    ErrorRows& rows_;
    QList<QAction*> dictionary_actions_;
    const int row_count_;
    int current_row_;
    std::vector<int> marked_rows_;
    AskFunction ask_;
    ClipboardSink clipboard_sink_;

    QLabel* error_number_ = nullptr;
    QLabel* number_in_base_ = nullptr;
    MiddleElidedLabel* file_name_ = nullptr;
    QLabel* reason_ = nullptr;
    QPlainTextEdit* title_ = nullptr;
    QTableWidget* comparison_ = nullptr;
    QPushButton* correct_button_ = nullptr;
    QPushButton* add_to_dictionary_ = nullptr;
    DocumentRecordView* record_view_ = nullptr;
};

// The question box of the window: "Lorvane", question icon, Yes and No.
bool AskYesNoQuestion(QWidget* parent, const QString& question);

}  // namespace lorvane::ui
