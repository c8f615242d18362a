/*
 * Edits the eight display flags on a copy of the filter, with one check box per flag in flag
 * order. ShowFlags draws the boxes from filter_, both on opening and after the "Все" and
 * "Очистить" buttons, which change filter_ first. accept reads the boxes back into filter_ as 1 or
 * 0. Clicking a single box changes only the box until OK, and Cancel drops every change because
 * only the copy was touched.
 */
#include "ui/settings/display_filter_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lorvane::ui {

DisplayFilterDialog::DisplayFilterDialog(const DisplayFilter& filter, QWidget* parent)
    : QDialog(parent), filter_(filter) {
    setObjectName(QStringLiteral("displayFilterDialog"));
    setWindowTitle(QStringLiteral("Параметры проверки"));

    // In the order of DisplayFilter::Flag.
    const QString texts[DisplayFilter::kFlagCount] = {
        QStringLiteral("Проверять вид документа"),
        QStringLiteral("Проверять принявший орган"),
        QStringLiteral("Проверять дату принятия"),
        QStringLiteral("Проверять номер документа"),
        QStringLiteral("Проверять несответствие со словарём правильных комбинаций"),
        QStringLiteral("Проверять наличие вида документа из реквизитов словаре"),
        QStringLiteral("Проверять наличие принявшего органа из реквизитов в словаре"),
        QStringLiteral("Проверять подозрительные номера документов"),
    };
    // names[i] pairs with texts[i] and boxes_[i]; the object names let each box be found by name.
    const char* names[DisplayFilter::kFlagCount] = {
        "showKindErrorsBox",        "showBodyErrorsBox",
        "showDateErrorsBox",        "showNumberErrorsBox",
        "showCombinationErrorsBox", "showUnknownKindErrorsBox",
        "showUnknownBodyErrorsBox", "showSuspiciousNumberErrorsBox",
    };

    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QCheckBox(texts[i], this);
        boxes_[i]->setObjectName(QLatin1String(names[i]));
        layout->addWidget(boxes_[i]);
    }
    // Runs only after every box exists, since ShowFlags touches each of them.
    ShowFlags();
    layout->addSpacing(8);

    auto make_button = [this](const QString& text, const char* name) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    QPushButton* all = make_button(QStringLiteral("Все"), "allButton");
    QPushButton* none = make_button(QStringLiteral("Очистить"), "clearButton");
    QPushButton* ok = make_button(QStringLiteral("OK"), "okButton");
    QPushButton* cancel = make_button(QStringLiteral("Отмена"), "cancelButton");
    ok->setDefault(true);

    auto* choice_row = new QHBoxLayout;
    choice_row->addWidget(all);
    choice_row->addWidget(none);
    choice_row->addStretch(1);
    layout->addLayout(choice_row);
    auto* close_row = new QHBoxLayout;
    close_row->addStretch(1);
    close_row->addWidget(ok);
    close_row->addWidget(cancel);
    layout->addLayout(close_row);

    // Unlike clicks on single boxes, these write filter_ at once; Cancel still discards the result
    // because filter_ is a copy.
    connect(all, &QPushButton::clicked, this, [this] { SetAll(1); });
    connect(none, &QPushButton::clicked, this, [this] { SetAll(0); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DisplayFilterDialog::SetAll(std::int32_t value) {
    // Sets all eight flags to the value, then redraws the boxes so they match.
    filter_.flags.fill(value);
    ShowFlags();
}

void DisplayFilterDialog::ShowFlags() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        // Any nonzero flag shows as ticked. A stored 2, for example, shows ticked and is saved
        // back as 1 on OK.
        boxes_[i]->setChecked(filter_.flags[i] != 0);
    }
}

void DisplayFilterDialog::accept() {
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        filter_.flags[i] = boxes_[i]->isChecked() ? 1 : 0;
    }
    QDialog::accept();
}

}  // namespace lorvane::ui
