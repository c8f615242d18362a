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

// The types of the report's save dialog, in the order it lists them.
enum ReportTypeIndex { kDosReportType = 0, kWindowsReportType, kCsvReportType, kJsonReportType };

// What a report saved under `path` with the type `type_index` chosen is written as: an extension
// .csv, .json or .txt (in any case) decides the format, so that the name typed and the contents
// agree; for any other name the type chosen decides. A .txt name is written in the DOS code page
// only when the DOS type was chosen.
ReportFileChoice ReportChoiceFor(const std::string& path, int type_index);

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
