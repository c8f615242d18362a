/*
 * Builds the toolbar's quick filter: a tool button whose drop-down holds one checkable action per
 * error kind plus an action that ticks them all, and a text box. Each tick change, and each pause
 * in typing, ends in filterChanged; the owner then reads the current state through Filter(), which
 * packs the ticked kinds into a bit mask and trims the text. The kind button's caption is
 * recomputed after every tick change. The counts beside the kinds come from outside through
 * SetKindCounts, and kindsAboutToShow forwards the menu's aboutToShow so that the owner can
 * refresh them just before the menu opens.
 */
#include "ui/results/quick_filter_bar.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolButton>

#include "check/statistics_labels.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

namespace {

// A click on a kind ticks it and leaves the menu open, so that several kinds can be chosen in
// one go.
class StayOpenMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    // Triggering a checkable, enabled action and returning before QMenu's own handler is what
    // keeps the menu open. Any other release, on a separator, a disabled item, the non-checkable
    // "all kinds" item or empty space, takes QMenu's usual path, which closes the menu.
    void mouseReleaseEvent(QMouseEvent* event) override {
        QAction* action = actionAt(event->position().toPoint());
        if (action && action->isCheckable() && action->isEnabled()) {
            action->trigger();
            return;
        }
        QMenu::mouseReleaseEvent(event);
    }
};

// Long enough to let a word be typed, short enough to feel live.
constexpr int kTypingPauseMs = 150;

}  // namespace

QuickFilterBar::QuickFilterBar(QWidget* parent)
    : QWidget(parent),
      kinds_button_(new QToolButton(this)),
      kinds_menu_(new StayOpenMenu(kinds_button_)),
      text_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("quickFilterBar"));
    kinds_button_->setObjectName(QStringLiteral("kindFilterButton"));
    kinds_button_->setPopupMode(QToolButton::InstantPopup);
    kinds_button_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    kinds_button_->setToolTip(QStringLiteral("Показывать только ошибки выбранных видов"));
    kinds_button_->setMenu(kinds_menu_);
    kinds_menu_->setObjectName(QStringLiteral("kindFilterMenu"));

    all_kinds_ = kinds_menu_->addAction(QStringLiteral("Все виды ошибок"));
    all_kinds_->setObjectName(QStringLiteral("allKinds"));
    // The all-kinds action is not checkable, so a click on it closes the menu. Each kind's toggled
    // signal is blocked while it is ticked, so its own handler does not emit filterChanged once
    // per kind. The single emit at the end covers them all: with three kinds unticked, one refill
    // happens instead of three.
    connect(all_kinds_, &QAction::triggered, this, [this] {
        for (QAction* action : kind_actions_) {
            const QSignalBlocker one_refill_for_all(action);
            action->setChecked(true);
        }
        UpdateKindsButton();
        emit filterChanged();
    });
    kinds_menu_->addSeparator();
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        QAction* action = kinds_menu_->addAction(ToQt(kErrorKindCountLabels[kind]));
        action->setCheckable(true);
        // The action is ticked before its toggled handler is connected, so building the menu emits
        // nothing.
        action->setChecked(true);
        connect(action, &QAction::toggled, this, [this] {
            UpdateKindsButton();
            emit filterChanged();
        });
        // The array position equals the kind number, which Filter and SetKindCounts rely on when
        // they index by kind.
        kind_actions_[static_cast<std::size_t>(kind)] = action;
    }
    connect(kinds_menu_, &QMenu::aboutToShow, this, &QuickFilterBar::kindsAboutToShow);

    text_->setObjectName(QStringLiteral("quickFilterText"));
    text_->setPlaceholderText(QStringLiteral("Номер, файл или причина"));
    text_->setToolTip(
        QStringLiteral("Показывать только строки, где номер записи, файл или "
                       "причина содержат этот текст"));
    text_->setClearButtonEnabled(true);
    // As wide as its hint: the toolbar's buttons after it stay where the user knows them.
    text_->setFixedWidth(text_->fontMetrics().horizontalAdvance(text_->placeholderText()) + 48);
    text_timer_.setSingleShot(true);
    text_timer_.setInterval(kTypingPauseMs);
    // Every keystroke restarts the single-shot timer, so filterChanged fires once, 150 ms after
    // the last change, rather than once per character.
    connect(text_, &QLineEdit::textChanged, this, [this] { text_timer_.start(); });
    connect(&text_timer_, &QTimer::timeout, this, &QuickFilterBar::filterChanged);
    // Enter applies at once, without waiting for the pause.
    connect(text_, &QLineEdit::returnPressed, this, [this] {
        // Only a change still waiting is applied. If the timer has already fired, Enter emits
        // nothing, so the list is not refilled twice with the same filter.
        if (text_timer_.isActive()) {
            text_timer_.stop();
            emit filterChanged();
        }
    });

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(kinds_button_);
    layout->addWidget(text_);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    UpdateKindsButton();
}

// Starts from an empty mask rather than kAllKinds and sets bit k for each ticked kind. Unticking
// only kind 2 gives kAllKinds with bit 2 cleared, which makes IsActive true. Because the text is
// trimmed, a text of only blanks leaves the text part inactive.
QuickFilter QuickFilterBar::Filter() const {
    QuickFilter filter;
    filter.kinds = 0;
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        if (kind_actions_[static_cast<std::size_t>(kind)]->isChecked()) {
            filter.kinds |= 1u << kind;
        }
    }
    filter.text = FromQt(text_->text().trimmed());
    return filter;
}

// Only the labels are rewritten, as "label: count". The ticks stay as they are and no signal is
// emitted.
void QuickFilterBar::SetKindCounts(const std::array<int, kErrorKindCount>& counts) {
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        kind_actions_[static_cast<std::size_t>(kind)]->setText(
            QStringLiteral("%1: %2")
                .arg(ToQt(kErrorKindCountLabels[kind]))
                .arg(counts[static_cast<std::size_t>(kind)]));
    }
}

void QuickFilterBar::UpdateKindsButton() {
    int chosen = 0;
    for (QAction* action : kind_actions_) {
        chosen += action->isChecked() ? 1 : 0;
    }
    // Room for the longest caption and the menu arrow, so that the button keeps its width.
    kinds_button_->setMinimumWidth(
        kinds_button_->fontMetrics().horizontalAdvance(QStringLiteral("Виды ошибок: 12 из 12")) +
        28);
    // Shows "все" only when every kind is ticked. For example, 9 of the 12 kinds ticked reads
    // "Виды ошибок: 9 из 12".
    kinds_button_->setText(
        chosen == kErrorKindCount
            ? QStringLiteral("Виды ошибок: все")
            : QStringLiteral("Виды ошибок: %1 из %2").arg(chosen).arg(kErrorKindCount));
}

}  // namespace lorvane::ui
