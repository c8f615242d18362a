/*
 * Entry points that open each modal window and, on OK, copy the window's result back into the
 * caller's value; on cancel the value is untouched and false is returned. ShowErrorDetail also
 * turns the rows marked in the detail window into correct records. The clipboard sink lives in a
 * function-local static, so a sink set once is handed to every detail window opened afterwards.
 */
#include "ui/results/result_windows.h"

#include <QAction>
#include <QWidget>

#include "app/check_workspace.h"
#include "ui/detail/error_detail_dialog.h"
#include "ui/results/error_rows.h"
#include "ui/settings/attribute_names_dialog.h"
#include "ui/settings/display_filter_dialog.h"
#include "ui/settings/recognition_options_dialog.h"
#include "ui/stats/statistics_sheet.h"

namespace lorvane::ui {
namespace {

ClipboardSink& DetailClipboardSink() {
    // Constructed on first use and empty until SetDetailClipboardSink assigns a sink.
    static ClipboardSink sink;
    return sink;
}

}  // namespace

void SetDetailClipboardSink(ClipboardSink sink) {
    DetailClipboardSink() = std::move(sink);
}

bool ShowErrorDetail(CheckWorkspace& doc, ErrorRows& rows, int start_row,
                     const QList<QAction*>& dictionary_actions, QWidget* parent,
                     std::vector<int>* added) {
    // A row outside the list opens no window and reports not accepted, for example start_row 0 on
    // an empty list.
    if (start_row < 0 || start_row >= rows.RowCount()) {
        return false;
    }
    ErrorDetailDialog dialog(doc, rows, start_row, dictionary_actions, parent,
                             DetailClipboardSink());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Rows are mapped to errors only now, through the list as it is sorted at this moment,
    // which is how it was sorted when the rows were marked: the window is modal.
    const ErrorList& errors = doc.Results().AllErrors();
    for (int row : dialog.MarkedRows()) {
        const int index = rows.ErrorIndexAt(row);
        // A row that maps to no error is skipped: it adds no correct record and is not reported in
        // `added`.
        if (index < 0 || index >= static_cast<int>(errors.size())) {
            continue;
        }
        const ErrorEntry error = errors[static_cast<std::size_t>(index)];
        doc.CorrectRecords().AddRecord(error.NumberInBase, error.Kind, error.Item, error.ErrorDate);
        if (added != nullptr) {
            added->push_back(index);
        }
    }
    // True after OK even when no row was marked.
    return true;
}

void ShowStatistics(const CheckResults& results, QWidget* parent,
                    std::function<bool(QWidget* sheet)> propose) {
    StatisticsSheet sheet(results, parent, std::move(propose));
    sheet.exec();
}

bool EditRecognitionOptions(RecognitionOptions& options, QWidget* parent) {
    RecognitionOptionsDialog dialog(options, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    options = dialog.Options();
    return true;
}

bool EditDisplayFilter(DisplayFilter& filter, QWidget* parent) {
    DisplayFilterDialog dialog(filter, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    filter.flags = dialog.Filter().flags;
    return true;
}

bool EditAttributeNames(AttributeNames& names, QWidget* parent) {
    AttributeNamesDialog dialog(names, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    names = dialog.Names();
    return true;
}

}  // namespace lorvane::ui
