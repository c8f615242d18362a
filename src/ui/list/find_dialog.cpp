/*
 * Builds a find dialog preset with the last text, the whole-word flag and the direction, and turns
 * a click on its default button into findNext carrying the current entries. The dialog deletes
 * itself when closed, whether by Cancel or by the window frame, and searches nothing itself.
 */
#include "ui/list/find_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace lorvane::ui {

FindDialog::FindDialog(const QString& text, bool whole_word, bool down, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("findDialog"));
    setWindowTitle(QStringLiteral("Найти"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("&Что:"), this);
    text_ = new QLineEdit(text, this);
    text_->setObjectName(QStringLiteral("findText"));
    label->setBuddy(text_);
    whole_word_ = new QCheckBox(QStringLiteral("Только слово &целиком"), this);
    whole_word_->setObjectName(QStringLiteral("wholeWord"));
    whole_word_->setChecked(whole_word);

    auto* direction = new QGroupBox(QStringLiteral("Направление"), this);
    up_ = new QRadioButton(QStringLiteral("&Вверх"), direction);
    up_->setObjectName(QStringLiteral("searchUp"));
    down_ = new QRadioButton(QStringLiteral("В&низ"), direction);
    down_->setObjectName(QStringLiteral("searchDown"));
    (down ? down_ : up_)->setChecked(true);
    auto* direction_layout = new QHBoxLayout(direction);
    direction_layout->addWidget(up_);
    direction_layout->addWidget(down_);

    find_next_ = new QPushButton(QStringLiteral("&Найти далее"), this);
    find_next_->setObjectName(QStringLiteral("findNextButton"));
    // As the default button it takes the Enter key; it stays disabled while the text is empty,
    // both here and in the textChanged handler below.
    find_next_->setDefault(true);
    find_next_->setEnabled(!text.isEmpty());
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));

    // Row 0 holds the label, the text over columns 1-2 and the find button; row 1 the check box
    // over columns 0-1, the direction box over rows 1-2 in column 2, and Cancel; column 1 takes
    // the spare width.
    auto* layout = new QGridLayout(this);
    layout->addWidget(label, 0, 0);
    layout->addWidget(text_, 0, 1, 1, 2);
    layout->addWidget(find_next_, 0, 3);
    layout->addWidget(whole_word_, 1, 0, 1, 2);
    layout->addWidget(direction, 1, 2, 2, 1);
    layout->addWidget(cancel, 1, 3);
    layout->setColumnStretch(1, 1);

    connect(text_, &QLineEdit::textChanged, this,
            [this](const QString& typed) { find_next_->setEnabled(!typed.isEmpty()); });
    connect(find_next_, &QPushButton::clicked, this,
            [this] { emit findNext(text_->text(), whole_word_->isChecked(), down_->isChecked()); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
}

}  // namespace lorvane::ui
