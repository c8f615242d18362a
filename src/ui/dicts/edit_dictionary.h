#pragma once

// How the main window opens the dictionary windows.

#include "settings/settings_file.h"

class QWidget;

namespace lorvane {
class CheckWorkspace;
}

namespace lorvane::ui {

// Opens the editing window of a dictionary on a working copy, modal over `parent`. The
// dictionary takes the copy back with CopyFrom and is saved when the window is left with OK
// after a change; the default issuing bodies on every OK; the ignored brackets whenever the
// window closes after a change, without saving (they are saved at exit). A failed save is
// reported and the copy stays in the dictionary, so the exit saves it again. A kind without a
// window of its own opens RecordTableWindow, which takes its rows back after OK with a change.
void EditDictionary(CheckWorkspace& doc, DictSlot slot, QWidget* parent);

// The commands that save a dictionary's contents as a text report; nothing for a dictionary
// without one.
void ExportDictionaryText(CheckWorkspace& doc, DictSlot slot, QWidget* parent);

}  // namespace lorvane::ui
