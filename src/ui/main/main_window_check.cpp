// Running checks from the main window: the open commands, the progress window around a run,
// and the refills of the list by the side and display filters.

#include <exception>

#include <QApplication>

#include "app/check_workspace.h"
#include "text/cp1251_literal.h"
#include "ui/main/main_window.h"
#include "ui/main/recent_exports.h"
#include "ui/main/status_panes.h"
#include "ui/open/file_choosers.h"
#include "ui/open/folder_files.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/results/error_list_view.h"
#include "ui/results/result_windows.h"

namespace lorvane::ui {

void MainWindow::OpenFiles() {
    const std::optional<SourceFilesChoice> choice = choosers_.ChooseSourceFiles(this);
    if (!choice) {
        return;
    }
    // Each chosen path goes to the front of the list: the list holds them in reverse order.
    std::vector<std::string> list(choice->paths.rbegin(), choice->paths.rend());
    doc_.SetFileList(std::move(list));
    doc_.SetSourceEncoding(choice->encoding);
    // The flag is true only when the RLA filter was chosen in the dialog; any other filter gives
    // false.
    doc_.SetSourceFormat(choice->filter_index == kRlaFilter);
    RememberOpened({choice->paths, false, choice->filter_index, choice->encoding});
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheckOfNewList(progress); });
}

void MainWindow::OpenFolder() {
    std::optional<SourceFolderChoice> choice;
    // Asks again until a folder is chosen: an empty folder string brings a warning and another
    // dialog, and cancelling the dialog ends the command with nothing changed.
    for (;;) {
        choice = choosers_.ChooseSourceFolder(this);
        if (!choice) {
            return;
        }
        if (!choice->folder.empty()) {
            break;
        }
        doc_.Prompts().Warn("Вы должны выбрать каталог а не файл!"_cp);
    }
    doc_.SetSourceFormat(choice->filter_index == kRlaFilter);
    std::optional<std::vector<std::string>> files =
        ListSourceFolder(choice->folder, choice->filter_index);
    // When the folder gives no file list, no check starts and the previous file list stays.
    if (!files) {
        return;
    }
    doc_.SetFileList(std::move(*files));
    doc_.SetSourceEncoding(choice->encoding);
    RememberOpened({{choice->folder}, true, choice->filter_index, choice->encoding});
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheckOfNewList(progress); });
}

void MainWindow::Reopen() {
    if (doc_.FileList().empty()) {
        return;
    }
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheck(progress); });
}

void MainWindow::CheckSingleFile(const std::string& path) {
    // The entry takes the layout and code page already set in the workspace, as no dialog supplies
    // them here.
    RememberOpened({{path},
                    false,
                    doc_.IsRlaLayout() ? kRlaFilter : kAllFilesFilter,
                    doc_.GetSourceEncoding()});
    RunWithProgress(
        [this, path](CheckProgress& progress) { doc_.CheckSingleFile(path, progress); });
}

void MainWindow::RunWithProgress(const std::function<void(CheckProgress&)>& run) {
    // A running check lets events through at the dispatch interval, so a second request can arrive
    // while it runs; such a request is ignored here.
    if (checking_) {
        return;
    }
    checking_ = true;
    view_->SetDetailAllowed(false);
    UpdateCommandUI();
    auto* progress = new CheckProgressDialog(this, dispatch_interval_ms_);
    // progress_ is a QPointer, so the relay's sortingEnabled handler can hide the window while it
    // exists and sees null after the delete below.
    progress_ = progress;
    progress->show();
    try {
        run(*progress);
    } catch (const std::bad_alloc&) {
        view_->EnableSorting(true);
        doc_.Prompts().Warn("Недостаточно памяти: проверка прервана."_cp);
    } catch (const std::exception&) {
        view_->EnableSorting(true);
        doc_.Prompts().Warn("Проверка прервана из-за внутренней ошибки."_cp);
    }
    delete progress;
    // Flushes the list and the count panes once the run, finished or interrupted, has ended.
    view_->FlushRows();
    status_->FlushCountPanes();
    checking_ = false;
    view_->SetDetailAllowed(true);
    UpdateCommandUI();
    if (close_after_check_) {
        // The flag is cleared first, so a later run does not close the window again.
        close_after_check_ = false;
        close();
    }
}

// ---- Refills by the filters.

void MainWindow::SetSideFilter(int side) {
    if (checking_) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The refill would leave the list scrolled to where the old rows were.
    const int selected = view_->SelectedErrorIndex();
    doc_.Results().SetSideFilter(side);
    view_->ShowErrorOrTop(selected);
    QApplication::restoreOverrideCursor();
    UpdateCommandUI();
}

void MainWindow::ApplyDisplayFilter(const DisplayFilter& filter) {
    const int selected = view_->SelectedErrorIndex();
    doc_.Results().SetDisplayFilter(filter);
    // The sort indicator is reset before RefreshShown refills the rows; then the error that was
    // selected before the change is shown again, or the top of the list.
    view_->ResetSortIndicator();
    doc_.Results().RefreshShown();
    view_->ShowErrorOrTop(selected);
    UpdateCommandUI();
}

}  // namespace lorvane::ui
