/*
 * Edits the six attribute names on a copy. The constructor fills one line edit per name in index
 * order, and accept writes every edit back into the copy before closing, so Names() reflects the
 * edits only after OK. Cancel leaves the copy as it was opened.
 */
#include "ui/settings/attribute_names_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/qt_text.h"

namespace lorvane::ui {

AttributeNamesDialog::AttributeNamesDialog(const AttributeNames& names, QWidget* parent)
    : QDialog(parent), names_(names) {
    setObjectName(QStringLiteral("attributeNamesDialog"));
    setWindowTitle(QStringLiteral("Названия реквизитов"));

    // By AttributeIndex.
    const QString labels[kAttributeCount] = {
        QStringLiteral("Номер в базе"),    QStringLiteral("Вид документа"),
        QStringLiteral("Принявший орган"), QStringLiteral("Дата принятия "),
        QStringLiteral("Номер"),           QStringLiteral("Название документа"),
    };

    auto* form = new QFormLayout;
    for (int i = 0; i < kAttributeCount; ++i) {
        auto* edit = new QLineEdit(ToQt(names_.names[static_cast<std::size_t>(i)]), this);
        edit->setObjectName(QStringLiteral("nameEdit%1").arg(i));
        edit->setMinimumWidth(240);
        auto* label = new QLabel(labels[i], this);
        label->setBuddy(edit);
        form->addRow(label, edit);
        // edits_[i] pairs with names_.names[i], the pairing that accept relies on.
        edits_[static_cast<std::size_t>(i)] = edit;
    }

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AttributeNamesDialog::accept() {
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        // Every name is overwritten, untouched ones included, so an edit cleared to nothing
        // becomes an empty name.
        names_.names[i] = FromQt(edits_[i]->text());
    }
    QDialog::accept();
}

}  // namespace lorvane::ui
