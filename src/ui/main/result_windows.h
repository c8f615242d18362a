#pragma once

// The windows that the main window's commands open but that live in their own features: the
// error detail window, the statistics sheet and the three settings windows. The commands reach
// them only through these functions.

#include <QList>

class QAction;
class QWidget;

namespace lorvane {
class CLorvaneDoc;
class CheckResults;
struct AttributeNames;
struct DisplayFilter;
struct RecognitionOptions;
}  // namespace lorvane

namespace lorvane::ui {

class ErrorRows;

// Modal, on the error of `start_row`; on OK the errors marked there become correct records.
// True when the window was closed with OK.
bool ShowErrorDetail(CLorvaneDoc& doc, ErrorRows& rows, int start_row,
                     const QList<QAction*>& dictionary_actions, QWidget* parent);

void ShowStatistics(const CheckResults& results, QWidget* parent);

// Each modal on the value; true on OK, the value then holds what was confirmed.
bool EditRecognitionOptions(RecognitionOptions& options, QWidget* parent);
bool EditDisplayFilter(DisplayFilter& filter, QWidget* parent);
bool EditAttributeNames(AttributeNames& names, QWidget* parent);

}  // namespace lorvane::ui
