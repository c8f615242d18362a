/*
 * Builds the help window as a top-level window in which a text browser fills the whole area and
 * loads the index page from the built-in resources. The window closes with Escape or Ctrl+W,
 * because a plain widget has no dialog keys of its own.
 */
#include "ui/app/help_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/app/resources.h"

namespace lorvane::ui {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    // This runs before setSource, so that the qrc page is registered by the time the browser asks
    // for it.
    InitResources();
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Справка Lorvane"));
    setWindowIcon(AppIcon());
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    // A clicked link is not passed to the system's browser.
    browser_->setOpenExternalLinks(false);
    browser_->setSource(QUrl(QStringLiteral("qrc:/help/index.html")));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 560);
    // A plain window, not a dialog: the keys that close a reader's window are given here.
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        // The keys act only while this window is active, so Escape pressed in the main window
        // beside it does not close the help.
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
}

}  // namespace lorvane::ui
