/*
 * Builds the year-word checkbox group and the drop-down of preset date formats. The group has
 * three word boxes, each mapped to one flag bit, and an "undefined" box that stands for flags 0.
 * Show loads a stored value into the boxes without calling back. User clicks recompute flags_ and
 * report it through the callback set with OnClicked.
 */
#include "ui/dicts/date_format_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QVBoxLayout>

#include "dict/date_format_dictionary.h"

namespace lorvane::ui {
namespace {

// words_[i] maps to kWordFlags[i]; this order must match the texts and names arrays in the
// constructor.
constexpr std::int32_t kWordFlags[3] = {kYearWordG, kYearWordGDot, kYearWordGoda};

}  // namespace

YearWordBoxes::YearWordBoxes(QWidget* parent)
    : QGroupBox(QStringLiteral("Форматы слова год"), parent) {
    const QString texts[3] = {QStringLiteral("Г (&без точки)"), QStringLiteral("Г. (&с точкой)"),
                              QStringLiteral("ГОДА (&полное)")};
    const QString names[3] = {QStringLiteral("yearG"), QStringLiteral("yearGDot"),
                              QStringLiteral("yearGoda")};
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        words_[i] = new QCheckBox(texts[i], this);
        words_[i]->setObjectName(names[i]);
        connect(words_[i], &QCheckBox::clicked, this, [this] { ClickWord(); });
        layout->addWidget(words_[i]);
    }
    undefined_ = new QCheckBox(QStringLiteral("Н&е определен"), this);
    undefined_->setObjectName(QStringLiteral("yearUndefined"));
    connect(undefined_, &QCheckBox::clicked, this, [this] { ClickUndefined(); });
    layout->addWidget(undefined_);
    // The group starts in the undefined state: word boxes cleared and disabled, "undefined"
    // ticked.
    Show(0);
}

void YearWordBoxes::Show(std::int32_t flags) {
    flags_ = flags;
    for (int i = 0; i < 3; ++i) {
        // For flags 0 every word box is cleared and disabled. For example, kYearWordG |
        // kYearWordGoda ticks the first and third boxes and leaves the second clear.
        words_[i]->setChecked(flags != 0 && (flags & kWordFlags[i]) != 0);
        words_[i]->setEnabled(flags != 0);
    }
    undefined_->setChecked(flags == 0);
}

void YearWordBoxes::ClickWord() {
    // The flags are rebuilt from all three boxes rather than toggled bit by bit.
    flags_ = 0;
    for (int i = 0; i < 3; ++i) {
        if (words_[i]->isChecked()) {
            flags_ |= kWordFlags[i];
        }
    }
    // Clearing the last ticked word leaves flags_ at 0 but does not tick the undefined box again.
    if (flags_ != 0) {
        undefined_->setChecked(false);
    }
    Notify();
}

void YearWordBoxes::ClickUndefined() {
    // Unticking "undefined" only re-enables the word boxes; flags_ stays 0 until a word is ticked.
    const bool undefined = undefined_->isChecked();
    for (QCheckBox* word : words_) {
        if (undefined) {
            word->setChecked(false);
        }
        word->setEnabled(!undefined);
    }
    if (undefined) {
        flags_ = 0;
    }
    Notify();
}

void YearWordBoxes::Notify() {
    // With no callback set, a click only updates flags_.
    if (clicked_) {
        clicked_(flags_);
    }
}

QComboBox* MakeDateFormatCombo(QWidget* parent) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("newFormatCombo"));
    combo->setEditable(true);
    // NoInsert keeps typed formats out of the preset list.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(
        {QStringLiteral("DD.MM.YY"), QStringLiteral("DD.MM.YYYY"), QStringLiteral("DD MMMM YYYY")});
    // Index -1 leaves the edit empty instead of showing the first preset.
    combo->setCurrentIndex(-1);
    return combo;
}

}  // namespace lorvane::ui
