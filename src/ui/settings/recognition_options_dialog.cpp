/*
 * Edits four recognition switches on a copy of the options. OptionFields returns pointers to the
 * four int32 fields in box order, so the constructor and accept loop over the same pairing: box i
 * shows field i, and on OK writes it back as 1 or 0. Cancel leaves the copy unchanged.
 */
#include "ui/settings/recognition_options_dialog.h"

#include <cstdint>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lorvane::ui {
namespace {

// The order of the fields must match texts and names in the constructor, or a box would show and
// write the wrong switch. The pointers point into the argument, and both callers pass the dialog's
// own options_.
std::array<std::int32_t*, 4> OptionFields(RecognitionOptions& options) {
    return {&options.SearchQuotedAttributes, &options.RequireOtBeforeDate,
            &options.SkipKindsAfterAcceptingWords, &options.IgnoreQuotesInCombinations};
}

}  // namespace

RecognitionOptionsDialog::RecognitionOptionsDialog(const RecognitionOptions& options,
                                                   QWidget* parent)
    : QDialog(parent), options_(options) {
    setObjectName(QStringLiteral("recognitionOptionsDialog"));
    setWindowTitle(QStringLiteral("Параметры проверки"));

    const QString texts[] = {
        QStringLiteral("Поиск реквизитов в кавычках"),
        QStringLiteral("Необходим предлог \"от\" перед датой"),
        QStringLiteral("Не извлекать виды документов после \"принимающих\" слов"),
        QStringLiteral("Игнорировать кавычки в тексте документа при поиске комбинаций видов "
                       "документов"),
    };
    const char* names[] = {"searchQuotedAttributesBox", "requireOtBeforeDateBox",
                           "skipKindsAfterAcceptingWordsBox", "ignoreQuotesInCombinationsBox"};

    auto* layout = new QVBoxLayout(this);
    const auto fields = OptionFields(options_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i] = new QCheckBox(texts[i], this);
        boxes_[i]->setObjectName(QLatin1String(names[i]));
        // Any nonzero value shows as ticked.
        boxes_[i]->setChecked(*fields[i] != 0);
        layout->addWidget(boxes_[i]);
    }
    layout->addSpacing(8);

    auto* cancel = new QPushButton(QStringLiteral("Отмена"), this);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(ok);
    layout->addLayout(buttons);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RecognitionOptionsDialog::accept() {
    // Writing through the pointers changes options_, so Options() gives the box states after OK; a
    // stored value other than 0 or 1 comes back as 1.
    const auto fields = OptionFields(options_);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        *fields[i] = boxes_[i]->isChecked() ? 1 : 0;
    }
    QDialog::accept();
}

}  // namespace lorvane::ui
