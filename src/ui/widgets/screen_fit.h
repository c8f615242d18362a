#pragma once

// Keeps windows within the screen they open on. Stored sizes and positions come from another
// session, perhaps on a larger screen or at a smaller scale factor, and the fixed sizes of the
// dictionary windows are larger than a small laptop screen at 200 %: a window must never open
// with its buttons out of reach.

#include <QRect>

class QObject;
class QWidget;

namespace lorvane::ui {

// `wanted` shrunk to fit `area` where it is larger, then moved the least distance that puts it
// wholly inside; a rectangle that fits is returned as it is.
QRect FitRectInto(const QRect& wanted, const QRect& area);

// Fits the window's outer rectangle into the available area (without panels and docks) of the
// screen it is mostly on, lowering its minimum size where that is larger than the screen.
void FitWindowToScreen(QWidget* window);

// Fits every top-level window of the application each time it is shown; installed once by the
// application object. Returns the filter (owned by `owner`).
QObject* InstallScreenFit(QObject* owner);

}  // namespace lorvane::ui
