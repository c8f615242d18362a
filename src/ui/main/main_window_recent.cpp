// The main window's recent exports, drops of files and folders, and the title naming what was
// checked.

#include <algorithm>

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "app/check_workspace.h"
#include "text/code_page.h"
#include "text/format.h"
#include "ui/main/main_window.h"
#include "ui/main/recent_exports.h"
#include "ui/open/file_choosers.h"
#include "ui/open/folder_files.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Title text for what was checked: a folder gives its full native path; files give the first
// file's name plus " и ещё N" for the rest, e.g. files a, b, c give "a и ещё 2". paths must not be
// empty, because front() is read.
QString CheckedName(const RecentExport& entry) {
    if (entry.folder) {
        return QDir::toNativeSeparators(PathToQt(entry.paths.front()));
    }
    QString name = PathToQt(FileNameOf(entry.paths.front()));
    if (entry.paths.size() > 1) {
        name += QStringLiteral(" и ещё %1").arg(entry.paths.size() - 1);
    }
    return name;
}

// The question box of the open dialogs' code page choice, for a drop.
std::optional<SourceEncoding> AskCodePage(QWidget* parent) {
    // The box has three code page buttons and a cancel button, with DOS as the default. Escape or
    // the cancel button matches none of the three, so nullopt is returned.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Lorvane"),
                    QStringLiteral("Кодировка проверяемых файлов:"), QMessageBox::NoButton, parent);
    QPushButton* dos = box.addButton(QStringLiteral("DOS (866)"), QMessageBox::AcceptRole);
    QPushButton* windows = box.addButton(QStringLiteral("Windows (1251)"), QMessageBox::AcceptRole);
    QPushButton* utf8 = box.addButton(QStringLiteral("UTF-8"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(dos);
    box.exec();
    if (box.clickedButton() == dos) {
        return SourceEncoding::kDos;
    }
    if (box.clickedButton() == windows) {
        return SourceEncoding::kWindows;
    }
    if (box.clickedButton() == utf8) {
        return SourceEncoding::kUtf8;
    }
    return std::nullopt;
}

// The case of the extension is ignored: "DATA.RLA" counts.
bool IsRla(const QString& path) {
    return path.endsWith(QStringLiteral(".rla"), Qt::CaseInsensitive);
}

// The files of a drop that can be checked: local files, or one local folder.
QStringList LocalPaths(const QMimeData* data) {
    // Only local-file URLs are kept, and they may mix files and folders; OpenDropped decides what
    // to do with them. Returns empty for null data or data without URLs.
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            paths.push_back(url.toLocalFile());
        }
    }
    return paths;
}

}  // namespace

// Stores the entry first in the recent list, rebuilds the menu so the new order shows, and names
// the check in the title.
void MainWindow::RememberOpened(const RecentExport& opened) {
    RememberRecentExport(opened);
    RebuildRecentMenu();
    setWindowTitle(QStringLiteral("Lorvane 1.0 - %1").arg(CheckedName(opened)));
}

void MainWindow::RebuildRecentMenu() {
    // clear() deletes the old items, which the menu owns. Each new item captures a copy of its
    // entry, so a later rewrite of the stored list does not change what it opens.
    recent_menu_->clear();
    const std::vector<RecentExport> recent = LoadRecentExports();
    for (std::size_t i = 0; i < recent.size(); ++i) {
        QAction* item = recent_menu_->addAction(RecentExportLabel(recent[i], static_cast<int>(i)));
        // Object names are 1-based like the labels: entry 0 becomes "recentExport1" and "&1".
        item->setObjectName(QStringLiteral("recentExport%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, entry = recent[i]] { OpenRecent(entry); });
    }
    recent_menu_->setEnabled(!recent.empty());
}

// Shared by the recent menu and drops. It does nothing while a check runs or when the entry has no
// path. It sets the format, file list and code page in the document, records the entry, and then
// runs the check.
void MainWindow::OpenRecent(const RecentExport& entry) {
    if (checking_ || entry.paths.empty()) {
        return;
    }
    // The "*.rla" layout is chosen only when the entry's filter is the rla filter.
    doc_.SetSourceFormat(entry.filter_index == kRlaFilter);
    if (entry.folder) {
        std::optional<std::vector<std::string>> files =
            ListSourceFolder(entry.paths.front(), entry.filter_index);
        // A folder with no files to check only gets a warning and a return, before RememberOpened,
        // so it is not moved to the top of the recent list.
        if (!files) {
            doc_.Prompts().Warn(
                FormatText(FromQt(QStringLiteral("В папке %s нет файлов для проверки!")),
                           Utf8ToCp1251(entry.paths.front())));
            return;
        }
        doc_.SetFileList(std::move(*files));
    } else {
        // As after the open dialog: the list holds the files in reverse order.
        doc_.SetFileList(std::vector<std::string>(entry.paths.rbegin(), entry.paths.rend()));
    }
    // The code page is set after the file list and before the check starts.
    doc_.SetSourceEncoding(entry.encoding);
    RememberOpened(entry);
    RunWithProgress([this](CheckProgress& progress) { doc_.RunCheckOfNewList(progress); });
}

// One folder becomes a folder entry. Otherwise only regular files are kept, so folders dropped
// together with other paths are left out silently; a drop with no regular file opens nothing.
void MainWindow::OpenDropped(const QStringList& paths) {
    if (checking_ || paths.isEmpty()) {
        return;
    }
    RecentExport entry;
    if (paths.size() == 1 && QFileInfo(paths.front()).isDir()) {
        entry.folder = true;
        entry.paths = {QDir::cleanPath(paths.front()).toStdString()};
        const QStringList files = QDir(paths.front()).entryList(QDir::Files);
        // An empty folder gets the all-files filter. A folder gets the rla filter only when it has
        // files and every file ends in ".rla".
        entry.filter_index = !files.isEmpty() && std::all_of(files.begin(), files.end(), IsRla)
                                 ? kRlaFilter
                                 : kAllFilesFilter;
    } else {
        QStringList files;
        for (const QString& path : paths) {
            if (QFileInfo(path).isFile()) {
                files.push_back(path);
            }
        }
        if (files.isEmpty()) {
            return;
        }
        for (const QString& file : files) {
            entry.paths.push_back(file.toStdString());
        }
        // E.g. a drop of "a.rla" and "b.txt" gets the all-files filter; "a.rla" alone gets the rla
        // filter.
        entry.filter_index =
            std::all_of(files.begin(), files.end(), IsRla) ? kRlaFilter : kAllFilesFilter;
    }
    // When set, ask_code_page_ replaces the message box. A cancelled choice opens nothing and
    // records nothing.
    const std::optional<SourceEncoding> encoding =
        ask_code_page_ ? ask_code_page_(this) : AskCodePage(this);
    if (!encoding) {
        return;
    }
    entry.encoding = *encoding;
    OpenRecent(entry);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // The drag is refused while a check runs or when it carries no local path, so the cursor shows
    // no drop.
    if (!checking_ && !LocalPaths(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void MainWindow::dropEvent(QDropEvent* event) {
    // checking_ is not tested here; OpenDropped tests it when the queued call runs.
    const QStringList paths = LocalPaths(event->mimeData());
    if (paths.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The check runs after the drop has finished, so the dragging program is not held up.
    QMetaObject::invokeMethod(
        this, [this, paths] { OpenDropped(paths); }, Qt::QueuedConnection);
}

}  // namespace lorvane::ui
