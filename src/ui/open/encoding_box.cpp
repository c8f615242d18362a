/*
 * Builds a group of three radio buttons for DOS, Windows and UTF-8, and reports the chosen one
 * through Encoding and the EncodingChanged signal.
 */
#include "ui/open/encoding_box.h"

#include <QBoxLayout>
#include <QRadioButton>

namespace lorvane::ui {

EncodingBox::EncodingBox(bool dos, Qt::Orientation orientation, QWidget* parent)
    : QGroupBox(QStringLiteral("Кодировка"), parent) {
    dos_ = new QRadioButton(QStringLiteral("DOS"), this);
    dos_->setObjectName(QStringLiteral("dosRadio"));
    windows_ = new QRadioButton(QStringLiteral("Windows"), this);
    windows_->setObjectName(QStringLiteral("windowsRadio"));
    utf8_ = new QRadioButton(QStringLiteral("UTF-8"), this);
    utf8_->setObjectName(QStringLiteral("utf8Radio"));
    (dos ? dos_ : windows_)->setChecked(true);
    auto* layout = new QBoxLayout(
        orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    for (QRadioButton* button : {dos_, windows_, utf8_}) {
        layout->addWidget(button);
        // Each change of the choice toggles two buttons; one signal for the one turned on.
        connect(button, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                emit EncodingChanged();
            }
        });
    }
    if (orientation == Qt::Vertical) {
        layout->addStretch();
    }
}

SourceEncoding EncodingBox::Encoding() const {
    // Checks UTF-8 first, then Windows; DOS is the answer whenever neither of those is checked.
    return utf8_->isChecked()      ? SourceEncoding::kUtf8
           : windows_->isChecked() ? SourceEncoding::kWindows
                                   : SourceEncoding::kDos;
}

}  // namespace lorvane::ui
