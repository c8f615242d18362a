#pragma once

// The exports and folders checked last, for the "Файл" menu: each with the file type and code
// page it was opened with, so that choosing it checks exactly as before. Kept in UiState(),
// never in lorvane.ini.

#include <string>
#include <vector>

#include <QString>

#include "text/source_encoding.h"

namespace lorvane::ui {

struct RecentExport {
    // The files as the open dialog returned them (UTF-8), or one folder.
    std::vector<std::string> paths;
    bool folder = false;
    int filter_index = 1;
    SourceEncoding encoding = SourceEncoding::kDos;

    friend bool operator==(const RecentExport&, const RecentExport&) = default;
};

inline constexpr int kRecentExportCount = 8;

// Newest first.
std::vector<RecentExport> LoadRecentExports();
// Puts `opened` first, drops an equal older entry and anything past the eighth, and stores the
// list at once, so that a crash later in the check keeps it.
void RememberRecentExport(const RecentExport& opened);
// The menu text: the file or folder name, "и ещё N" for several files, the file type and the
// code page.
QString RecentExportLabel(const RecentExport& entry, int position);

}  // namespace lorvane::ui
