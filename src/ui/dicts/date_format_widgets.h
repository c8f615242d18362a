#pragma once

// What windows 116 and 119 share: the group "Форматы слова год" (the year words allowed after a
// date, as the flags of the date-format and phrase records) and the drop-down of new formats.

#include <cstdint>
#include <functional>

#include <QGroupBox>

class QCheckBox;
class QComboBox;

namespace lorvane::ui {

class YearWordBoxes : public QGroupBox {
public:
    explicit YearWordBoxes(QWidget* parent);

    // Shows a record's flags: its words ticked, or "Не определен" alone for 0.
    void Show(std::int32_t flags);
    std::int32_t Flags() const { return flags_; }
    // Called with the new flags after every click of the user.
    void OnClicked(std::function<void(std::int32_t)> clicked) { clicked_ = std::move(clicked); }

private:
    void ClickWord();
    void ClickUndefined();
    void Notify();

    std::int32_t flags_ = 0;
    QCheckBox* words_[3] = {};
    QCheckBox* undefined_ = nullptr;
    std::function<void(std::int32_t)> clicked_;
};

// "&Новый формат даты:": an editable drop-down offering the formats date recognition is usually
// given; other formats of the letters D, M and Y can be typed.
QComboBox* MakeDateFormatCombo(QWidget* parent);

}  // namespace lorvane::ui
