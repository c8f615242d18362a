#include "ui/main/result_windows.h"

// Stand-ins until the windows themselves are in: each answers as a cancelled window would.

namespace lorvane::ui {

bool ShowErrorDetail(CLorvaneDoc& /*doc*/, ErrorRows& /*rows*/, int /*start_row*/,
                     const QList<QAction*>& /*dictionary_actions*/, QWidget* /*parent*/) {
    return false;
}

void ShowStatistics(const CheckResults& /*results*/, QWidget* /*parent*/) {}

bool EditRecognitionOptions(RecognitionOptions& /*options*/, QWidget* /*parent*/) {
    return false;
}

bool EditDisplayFilter(DisplayFilter& /*filter*/, QWidget* /*parent*/) {
    return false;
}

bool EditAttributeNames(AttributeNames& /*names*/, QWidget* /*parent*/) {
    return false;
}

}  // namespace lorvane::ui
