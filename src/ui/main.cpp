#include <QApplication>

#include "settings/settings_location.h"
#include "ui/app/lorvane_app.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    lorvane::ui::CLorvaneApp lorvane(
        {lorvane::AppSettingsDir(lorvane::ExecutableDir()), nullptr, nullptr});
    lorvane.InitInstance(QApplication::arguments());
    const int code = QApplication::exec();
    lorvane.ExitInstance();
    return code;
}
