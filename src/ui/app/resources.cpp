/*
 * Registers the built-in resources once, and returns icons loaded from the ":/icons" folder of
 * those resources by file name.
 */
#include "ui/app/resources.h"

#include <QString>

// Outside any namespace, as the resource initialiser requires.
static void InitLorvaneResources() {
    Q_INIT_RESOURCE(lorvane);
}

namespace lorvane::ui {

void InitResources() {
    // A function-local static is initialised only once, even across threads, so any number of
    // calls register the resources a single time.
    static const bool done = [] {
        InitLorvaneResources();
        return true;
    }();
    (void)done;
}

QIcon AppIcon() {
    InitResources();
    return QIcon(QStringLiteral(":/icons/lorvane.svg"));
}

QIcon ToolIcon(const char* name) {
    InitResources();
    // For example, "open" loads ":/icons/open.svg".
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(name)));
}

}  // namespace lorvane::ui
