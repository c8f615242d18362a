#pragma once

// Window state that lorvane.ini has no field for (column widths, dialog sizes, the last
// folder, recently opened exports...). It lives in "lorvane-ui.ini" beside lorvane.ini, so a
// portable copy carries it along and lorvane.ini keeps its fixed binary layout.

#include <memory>
#include <string>

#include <QSettings>

namespace lorvane::ui {

// Points the store at SETTINGS_DIR (the folder of lorvane.ini); called by the application
// at start-up and by window tests with their private folder. Writes pending changes of the
// previous store first.
void SetUiStateDir(const std::string& settings_dir);

// The store. Before SetUiStateDir it is a file in the system's temporary folder, so a window
// created on its own (in a test) never touches a user's settings.
QSettings& UiState();

}  // namespace lorvane::ui
