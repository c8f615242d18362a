#pragma once

#include <QDialog>

namespace lorvane::ui {

// "О программе": the application icon, its name and version, and "OK".
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

}  // namespace lorvane::ui
