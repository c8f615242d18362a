#pragma once

#include <vector>

// The windows that show and edit what a check produced and how it runs: the error detail window,
// the statistics sheet and the three settings windows. The main window reaches them only
// through these functions.

#include <functional>

#include <QList>
#include <QString>

class QAction;
class QWidget;

namespace lorvane {
class CheckWorkspace;
class CheckResults;
struct AttributeNames;
struct DisplayFilter;
struct RecognitionOptions;
}  // namespace lorvane

namespace lorvane::ui {

class ErrorRows;

// Receives texts for the document's clipboard list. Slot 1 gets the item of the error the detail
// window shows; slot 0 gets a text the user copied with Ctrl+C, for the list to place as it
// places copies from the dictionary windows.
using ClipboardSink = std::function<void(int slot, const QString& text)>;
inline constexpr int kClipboardCopySlot = 0;
inline constexpr int kClipboardErrorItemSlot = 1;

// Used by every detail window opened afterwards; an empty sink lets Ctrl+C copy to the system
// clipboard.
void SetDetailClipboardSink(ClipboardSink sink);

// The modal detail window on `start_row` of `rows`. On OK each row marked "&Верно" (in marking
// order) adds the error it shows to the correct records; returns whether OK was pressed.
// `dictionary_actions` are the twelve dictionary commands in main-menu order (kinds, bodies,
// default bodies, correct records, combinations, unchecked kinds, unchecked bodies, phrases,
// non-displayed errors, accepting words, date formats, ignored brackets); missing ones are
// shown disabled in the context menu.
// `added`, when given, receives the positions in AllErrors of the errors made correct records.
bool ShowErrorDetail(CheckWorkspace& doc, ErrorRows& rows, int start_row,
                     const QList<QAction*>& dictionary_actions, QWidget* parent,
                     std::vector<int>* added = nullptr);

// The modal statistics sheet comparing the last check with the one before. `propose`, when
// given, opens the dictionary proposals from a button of the sheet and returns true when the
// user chose to check the files again (the sheet then closes).
void ShowStatistics(const CheckResults& results, QWidget* parent,
                    std::function<bool(QWidget* sheet)> propose = {});

// Modal windows on a copy of the value; on OK the value takes what the window shows and true is
// returned. EditDisplayFilter changes only the eight flags, never the side; refilling the error
// list afterwards is the caller's job.
bool EditRecognitionOptions(RecognitionOptions& options, QWidget* parent);
bool EditDisplayFilter(DisplayFilter& filter, QWidget* parent);
bool EditAttributeNames(AttributeNames& names, QWidget* parent);

}  // namespace lorvane::ui
