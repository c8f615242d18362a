#include <QApplication>

#include "settings/settings_location.h"
#include "ui/app/lorvane_application.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lorvane::ui::LorvaneApplication lorvane(
        {lorvane::AppSettingsDir(lorvane::ExecutableDir()), nullptr, nullptr});
    lorvane.InitInstance(QApplication::arguments());
    const int code = QApplication::exec();
    lorvane.ExitInstance();
    return code;
}
