#pragma once

#include <QIcon>

namespace lorvane::ui {

// Registers the icons and the help text built into the window library; a static library's
// resources are not registered unless something asks for them.
void InitResources();

QIcon AppIcon();
// A toolbar icon by its file name without extension.
QIcon ToolIcon(const char* name);

}  // namespace lorvane::ui
