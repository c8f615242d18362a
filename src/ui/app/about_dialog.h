#pragma once

#include <QDialog>

namespace lorvane::ui {

// "О программе": the application icon, its name and version, and "OK".
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace lorvane::ui
