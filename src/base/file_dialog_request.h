#pragma once

// What an open or save dialog is asked to show. The dictionaries describe their dialogs with it;
// the windows and the tools show them through UserPrompts.

#include <string>

namespace lorvane {

struct FileDialogRequest {
    std::string title;              // empty: the dialog's standard title
    std::string filter;             // "Description (*.ext)|*.ext||"
    std::string default_extension;  // without the dot
    std::string default_name;       // proposed file name of a save dialog
};

}  // namespace lorvane
