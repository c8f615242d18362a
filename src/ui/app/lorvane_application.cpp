/*
 * Starts and ends the application in a fixed order. It sets up the framework's identity and the
 * Russian Qt translation, then the prompts and file choosers (the ones passed in, or its own),
 * then the UI state store and the workspace, whose start-up warnings appear before any window
 * exists, and last the main window. ExitInstance runs its work only once: it closes the window if
 * needed, reports the workspace's shutdown warnings and flushes the UI state file.
 */
#include "ui/app/lorvane_application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>

#include "app/check_workspace.h"
#include "base/version.h"
#include "ui/app/qt_user_prompts.h"
#include "ui/app/resources.h"
#include "ui/app/ui_state.h"
#include "ui/main/main_window.h"
#include "ui/open/file_choosers.h"
#include "ui/qt_text.h"
#include "ui/widgets/screen_fit.h"

namespace lorvane::ui {

LorvaneApplication::LorvaneApplication(Options options) : options_(std::move(options)) {}

// The window is destroyed before the document it refers to.
LorvaneApplication::~LorvaneApplication() {
    frame_.reset();
    doc_.reset();
}

void LorvaneApplication::InitInstance(const QStringList& arguments) {
    // The framework's own per-user settings; the application keeps nothing there.
    QCoreApplication::setOrganizationName(QStringLiteral("Lorvane"));
    QCoreApplication::setApplicationName(QStringLiteral("Lorvane"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kVersion));
    QApplication::setWindowIcon(AppIcon());
    // The program speaks Russian whatever the system locale: the standard dialogs and buttons
    // too, when Qt's translations are installed.
    if (!qt_translator_) {
        // The translator is created only once, so a repeated InitInstance does not install a
        // second one. When the load fails, Qt's own untranslated texts stay.
        qt_translator_ = std::make_unique<QTranslator>();
        if (qt_translator_->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"),
                                 QStringLiteral("_"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt_translator_.get());
        }
    }

    // Prompts and choosers passed in Options are used as given and are not owned. Otherwise real
    // ones are created and kept alive by the own_ members for the application's lifetime.
    UserPrompts* prompts = options_.prompts;
    if (!prompts) {
        own_prompts_ = std::make_unique<QtUserPrompts>();
        prompts = own_prompts_.get();
    }
    FileChoosers* choosers = options_.choosers;
    if (!choosers) {
        own_choosers_ = std::make_unique<DialogFileChoosers>();
        choosers = own_choosers_.get();
    }

    if (!screen_fit_) {
        screen_fit_.reset(InstallScreenFit(nullptr));
    }

    // The store points at the settings folder before any window exists, so windows read and write
    // lorvane-ui.ini beside lorvane.ini rather than the temporary fallback.
    SetUiStateDir(options_.settings_dir);
    doc_ =
        std::make_unique<CheckWorkspace>(*prompts, CheckWorkspace::Options{options_.settings_dir});
    // No window exists yet, so the application's own prompts still have no parent while these
    // start-up messages show.
    prompts->WarnEach(doc_->Startup());

    frame_ = std::make_unique<MainWindow>(*doc_, *choosers);
    if (own_prompts_) {
        // From here on, boxes from the application's own prompts sit over the main window. Prompts
        // passed in from outside are left as they were.
        own_prompts_->SetParent(frame_.get());
    }
    frame_->PlaceFromSettings();
    frame_->show();

    if (arguments.size() > 1 && !arguments[1].isEmpty()) {
        const std::string path = PathFromQt(arguments[1]);
        // A zero-delay timer runs the check once the event loop starts, after the window has been
        // shown. The path is captured by value because the arguments list does not outlive this
        // call.
        QTimer::singleShot(0, frame_.get(), [this, path] { frame_->CheckSingleFile(path); });
    }
}

void LorvaneApplication::ExitInstance() {
    // ended_ makes a second call do nothing. Without a document, InitInstance never ran, so there
    // is nothing to close or save.
    if (ended_ || !doc_) {
        return;
    }
    ended_ = true;
    if (frame_ && frame_->isVisible()) {
        frame_->close();
    }
    doc_->Prompts().WarnEach(doc_->Shutdown());
    UiState().sync();
}

}  // namespace lorvane::ui
