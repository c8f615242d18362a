#pragma once

#include <QWidget>

class QTextBrowser;

namespace lorvane::ui {

// The user guide, shown beside the main window.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser_; }

private:
    QTextBrowser* browser_;
};

}  // namespace lorvane::ui
