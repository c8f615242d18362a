/*
 * Runs the three dialogs behind FileChoosers and turns their answers into plain choice structs
 * with UTF-8 paths. The two source dialogs share RestoreDialog and KeepDialog, which reload and
 * store a size for each dialog and one last folder common to both. The report dialog remembers the
 * last type written under its own key. ReportChoiceFor settles the format and code page from the
 * typed extension and the chosen type.
 */
#include "ui/open/file_choosers.h"

#include <QFileDialog>
#include <QFileInfo>

#include "ui/app/ui_state.h"
#include "ui/open/export_folder_dialog.h"
#include "ui/open/export_open_dialog.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Both source dialogs open in the folder last used by either: exports are usually checked
// from one place, day after day.
const QString kLastFolderKey = QStringLiteral("openDialogs/lastFolder");

void RestoreDialog(QFileDialog& dialog, const QString& size_key) {
    // An absent entry gives an invalid size, and the dialog keeps the size it set for itself.
    const QSize size = UiState().value(size_key).toSize();
    if (size.isValid()) {
        dialog.resize(size);
    }
    const QString folder = UiState().value(kLastFolderKey).toString();
    // A remembered folder that no longer exists is ignored, and the dialog opens where it
    // otherwise would.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        dialog.setDirectory(folder);
    }
}

void KeepDialog(const QFileDialog& dialog, const QString& size_key, const QString& folder) {
    UiState().setValue(size_key, dialog.size());
    UiState().setValue(kLastFolderKey, folder);
}

// The report type last written, so that a user who saves CSV does not pick it again each time.
const QString kReportTypeKey = QStringLiteral("reportDialog/type");

QString SuffixOf(int type_index) {
    // Any index other than the CSV and JSON types gives "txt": the DOS and Windows text types, and
    // -1 for an unknown filter.
    return type_index == kCsvReportType    ? QStringLiteral("csv")
           : type_index == kJsonReportType ? QStringLiteral("json")
                                           : QStringLiteral("txt");
}

}  // namespace

ReportFileChoice ReportChoiceFor(const std::string& path, int type_index) {
    const QString suffix = QFileInfo(PathToQt(path)).suffix().toLower();
    // Worked cases: "r.CSV" with the DOS type gives CSV; "r.txt" with the JSON type gives Windows
    // text; "r.txt" with the DOS type stays DOS; "r.log" keeps the chosen type, and with -1 it
    // ends as Windows text.
    int type = type_index;
    if (suffix == QLatin1String("csv")) {
        type = kCsvReportType;
    } else if (suffix == QLatin1String("json")) {
        type = kJsonReportType;
    } else if (suffix == QLatin1String("txt") && type != kDosReportType) {
        type = kWindowsReportType;
    }
    return ReportFileChoice{path, type == kDosReportType,
                            type == kCsvReportType    ? ReportFormat::kCsv
                            : type == kJsonReportType ? ReportFormat::kJson
                                                      : ReportFormat::kText};
}

std::optional<SourceFilesChoice> DialogFileChoosers::ChooseSourceFiles(QWidget* parent) {
    // Every time DOS and the preview start on, whatever was chosen before.
    ExportOpenDialog dialog(true, true, parent);
    const QString size_key = QStringLiteral("openDialog/size");
    RestoreDialog(dialog, size_key);
    const int result = dialog.exec();
    // Size and folder are kept even on Cancel, so browsing without opening still moves the next
    // start folder.
    KeepDialog(dialog, size_key, dialog.directory().absolutePath());
    if (result != QDialog::Accepted) {
        return std::nullopt;
    }
    SourceFilesChoice choice;
    for (const QString& path : dialog.selectedFiles()) {
        choice.paths.push_back(PathFromQt(path));
    }
    choice.filter_index = dialog.SelectedFilterIndex();
    choice.encoding = dialog.Encoding();
    return choice;
}

std::optional<SourceFolderChoice> DialogFileChoosers::ChooseSourceFolder(QWidget* parent) {
    ExportFolderDialog dialog(true, parent);
    dialog.setWindowTitle(QStringLiteral("Открыть все"));
    const QString size_key = QStringLiteral("folderDialog/size");
    RestoreDialog(dialog, size_key);
    const int result = dialog.exec();
    // After OK the taken folder is stored, which may be a typed one the list never showed; on
    // Cancel the folder the list shows is stored.
    KeepDialog(dialog, size_key,
               result == QDialog::Accepted && !dialog.Folder().isEmpty()
                   ? dialog.Folder()
                   : dialog.directory().absolutePath());
    if (result != QDialog::Accepted) {
        return std::nullopt;
    }
    return SourceFolderChoice{PathFromQt(dialog.Folder()), dialog.SelectedFilterIndex(),
                              dialog.Encoding()};
}

std::optional<ReportFileChoice> DialogFileChoosers::ChooseReportFile(QWidget* parent) {
    const QString dos_type = QStringLiteral("Текстовые файлы DOS (*.txt)");
    const QString windows_type = QStringLiteral("Текстовые файлы Win (*.txt)");
    const QString csv_type = QStringLiteral("Таблица CSV, UTF-8 (*.csv)");
    const QString json_type = QStringLiteral("Данные JSON, UTF-8 (*.json)");
    QFileDialog dialog(parent, QStringLiteral("Сохранить отчёт"));
    dialog.setObjectName(QStringLiteral("reportSaveDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList types = {dos_type, windows_type, csv_type, json_type};
    dialog.setNameFilters(types);
    // The Windows text type the first time, then the type last written.
    const int last = UiState().value(kReportTypeKey, int(kWindowsReportType)).toInt();
    // A stored index outside 0 to 3 falls back to the Windows text type.
    const int first_type = last >= 0 && last < types.size() ? last : int(kWindowsReportType);
    dialog.selectNameFilter(types[first_type]);
    // A name typed without an extension gets the one of the chosen type.
    dialog.setDefaultSuffix(SuffixOf(first_type));
    // The lambda captures the local dialog and type list by reference, which holds because exec
    // below runs to completion inside this function.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& type) {
        dialog.setDefaultSuffix(SuffixOf(static_cast<int>(types.indexOf(type))));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const ReportFileChoice choice =
        ReportChoiceFor(PathFromQt(dialog.selectedFiles().first()),
                        static_cast<int>(types.indexOf(dialog.selectedNameFilter())));
    // The type stored is derived from the result, not from the filter: saving "r.csv" with the
    // Windows type chosen makes CSV the first type next time.
    const int written = choice.format == ReportFormat::kCsv    ? kCsvReportType
                        : choice.format == ReportFormat::kJson ? kJsonReportType
                        : choice.dos                           ? kDosReportType
                                                               : kWindowsReportType;
    UiState().setValue(kReportTypeKey, written);
    return choice;
}

}  // namespace lorvane::ui
