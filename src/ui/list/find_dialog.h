#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lorvane::ui {

// The modeless find dialog of a list: the text, whole word and the direction. Matching case is
// not offered: the search upper-cases both sides.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(const QString& text, bool whole_word, bool down, QWidget* parent);

signals:
    void findNext(const QString& text, bool whole_word, bool down);

private:
    QLineEdit* text_;
    QCheckBox* whole_word_;
    QRadioButton* up_;
    QRadioButton* down_;
    QPushButton* find_next_;
};

}  // namespace lorvane::ui
