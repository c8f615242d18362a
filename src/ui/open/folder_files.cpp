/*
 * Lists the files of a source folder that match the chosen file type, mapping the type index to a
 * wildcard and prefixing each name with the folder path.
 */
#include "ui/open/folder_files.h"

#include <QDir>
#include <QFileInfo>

#include "ui/open/file_choosers.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

std::optional<std::vector<std::string>> ListSourceFolder(const std::string& folder,
                                                         int filter_index) {
    QString pattern;
    switch (filter_index) {
        case kRlaFilter:
            pattern = QStringLiteral("*.rla");
            break;
        case kOtkFilter:
            pattern = QStringLiteral("*.otk");
            break;
        case kTxtFilter:
            pattern = QStringLiteral("*.txt");
            break;
        // kAllFilesFilter and any index outside 2 to 4 take every entry.
        default:
            pattern = QStringLiteral("*");
            break;
    }
    const QDir dir(PathToQt(folder));
    const QFileInfoList entries = dir.entryInfoList(
        {pattern}, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    if (entries.isEmpty()) {
        return std::nullopt;
    }
    std::string prefix = folder;
    // Adds the separator once: "in" and "a.rla" give "in/a.rla", a folder of "in/" is not doubled,
    // and an empty folder gives the bare name.
    if (!prefix.empty() && prefix.back() != '/') {
        prefix += '/';
    }
    std::vector<std::string> files;
    for (const QFileInfo& entry : entries) {
        if (!entry.isDir()) {
            files.push_back(prefix + PathFromQt(entry.fileName()));
        }
    }
    return files;
}

}  // namespace lorvane::ui
