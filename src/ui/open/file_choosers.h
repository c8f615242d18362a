#pragma once

// The questions of the open and report commands that need more than a path: the encoding, the
// file type chosen (it decides the source layout and the report's code page) and several
// files. The windows answer them with the dialogs; tests answer them directly.

#include <optional>
#include <string>
#include <vector>

#include "check/report_export.h"
#include "text/source_encoding.h"

class QWidget;

namespace lorvane::ui {

// Positions of the source file types, counted from 1 as the open dialogs list them.
enum SourceFilterIndex { kAllFilesFilter = 1, kRlaFilter = 2, kOtkFilter = 3, kTxtFilter = 4 };

struct SourceFilesChoice {
    // As the dialog returns them; UTF-8.
    std::vector<std::string> paths;
    int filter_index = kAllFilesFilter;
    SourceEncoding encoding = SourceEncoding::kDos;
};

struct SourceFolderChoice {
    std::string folder;
    int filter_index = kAllFilesFilter;
    SourceEncoding encoding = SourceEncoding::kDos;
};

struct ReportFileChoice {
    std::string path;
    bool dos = false;
    // Besides the two text types, the dialog offers CSV and JSON for other tools.
    ReportFormat format = ReportFormat::kText;
};

class FileChoosers {
public:
    virtual ~FileChoosers() = default;

    virtual std::optional<SourceFilesChoice> ChooseSourceFiles(QWidget* parent) = 0;
    virtual std::optional<SourceFolderChoice> ChooseSourceFolder(QWidget* parent) = 0;
    virtual std::optional<ReportFileChoice> ChooseReportFile(QWidget* parent) = 0;
};

// The real dialogs: ExportOpenDialog, ExportFolderDialog and the report's save dialog.
class DialogFileChoosers : public FileChoosers {
public:
    std::optional<SourceFilesChoice> ChooseSourceFiles(QWidget* parent) override;
    std::optional<SourceFolderChoice> ChooseSourceFolder(QWidget* parent) override;
    std::optional<ReportFileChoice> ChooseReportFile(QWidget* parent) override;
};

}  // namespace lorvane::ui
