#pragma once

#include <memory>
#include <string>

#include <QObject>
#include <QStringList>
#include <QTranslator>

namespace lorvane {
class CheckWorkspace;
class UserPrompts;
}  // namespace lorvane

namespace lorvane::ui {

class MainWindow;
class DialogFileChoosers;
class FileChoosers;
class QtUserPrompts;

// The application: the one document and the one main window, created and ended in order.
class LorvaneApplication {
public:
    struct Options {
        // Where lorvane.ini and the dictionaries live.
        std::string settings_dir;
        // Message boxes and dialogs; the real ones when not given.
        UserPrompts* prompts = nullptr;
        FileChoosers* choosers = nullptr;
    };

    explicit LorvaneApplication(Options options);
    ~LorvaneApplication();
    LorvaneApplication(const LorvaneApplication&) = delete;
    LorvaneApplication& operator=(const LorvaneApplication&) = delete;

    // Reads the settings and opens the dictionaries (their messages come before any window),
    // then creates the main window at its stored place and shows it. A file named in the
    // arguments is checked once the window is shown.
    void InitInstance(const QStringList& arguments);
    // After the main window has closed: writes lorvane.ini and saves every dictionary.
    void ExitInstance();

    CheckWorkspace& Doc() { return *doc_; }
    MainWindow* Window() { return frame_.get(); }

private:
    Options options_;
    std::unique_ptr<QTranslator> qt_translator_;
    std::unique_ptr<QObject> screen_fit_;
    std::unique_ptr<QtUserPrompts> own_prompts_;
    std::unique_ptr<DialogFileChoosers> own_choosers_;
    // The window refers to the document: it goes first.
    std::unique_ptr<CheckWorkspace> doc_;
    std::unique_ptr<MainWindow> frame_;
    bool ended_ = false;
};

}  // namespace lorvane::ui
