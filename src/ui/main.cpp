/*
 * Starts the program. It prints the usage or the version when that is the only argument. Otherwise
 * it creates the Qt application and the Lorvane application object, runs the event loop between
 * InitInstance and ExitInstance, and returns the loop's exit code.
 */
#include <cstring>
#include <iostream>

#include <QApplication>

#include "base/version.h"
#include "settings/settings_location.h"
#include "ui/app/lorvane_application.h"

namespace {

constexpr const char* kUsage =
    R"(Usage: lorvane [FILE]

Opens the Lorvane window, which checks legal database export files: it recognises
the document kinds, issuing bodies, dates and numbers in each document's title,
compares them with the document's attributes and lists every mismatch. FILE, when
given, is checked as soon as the window is shown (plain layout, code page 866). The "Файл" menu opens further exports, one or several files or a whole
folder, in code page 866, code page 1251 or UTF-8.

Options:
  --help       show this help
  --version    show the version
Qt's own options (-platform, -style, ...) are also taken.
)";

}  // namespace

int main(int argc, char** argv) {
    // Answered before Qt starts: a terminal without a display can still ask.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::cout << kUsage;
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::cout << "lorvane " << lorvane::kVersion << '\n';
        return 0;
    }
    QApplication application(argc, argv);
    lorvane::ui::LorvaneApplication lorvane(
        {lorvane::AppSettingsDir(lorvane::ExecutableDir()), nullptr, nullptr});
    // QApplication::arguments() holds what is left after Qt has taken its own options.
    lorvane.InitInstance(QApplication::arguments());
    const int code = QApplication::exec();
    lorvane.ExitInstance();
    return code;
}
