/*
 * Keeps the one QSettings object for window state in a function-local static. SetUiStateDir points
 * it at the settings folder; before that, the first UiState call creates a fallback file in the
 * temporary folder.
 */
#include "ui/app/ui_state.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

std::unique_ptr<QSettings>& Store() {
    static std::unique_ptr<QSettings> store;
    return store;
}

QString UiStateFileIn(const QString& dir) {
    return QDir(dir).filePath(QStringLiteral("lorvane-ui.ini"));
}

}  // namespace

void SetUiStateDir(const std::string& settings_dir) {
    auto& store = Store();
    if (store) {
        // The old store is flushed first, so changes made before the switch reach the old file and
        // do not follow to the new one.
        store->sync();
    }
    store = std::make_unique<QSettings>(UiStateFileIn(PathToQt(settings_dir)),
                                        QSettings::IniFormat);
}

QSettings& UiState() {
    auto& store = Store();
    if (!store) {
        // The process id keeps separate runs apart: process 4242 writes lorvane-ui-4242.ini in the
        // temporary folder.
        const QString name = QStringLiteral("lorvane-ui-%1.ini")
                                 .arg(QCoreApplication::applicationPid());
        store = std::make_unique<QSettings>(QDir(QDir::tempPath()).filePath(name),
                                            QSettings::IniFormat);
    }
    return *store;
}

}  // namespace lorvane::ui
