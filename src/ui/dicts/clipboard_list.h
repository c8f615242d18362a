#pragma once

// The clipboard list: eight text slots that the text fields of the dictionary windows copy to and
// paste from with Ctrl+C and Ctrl+V. Slot 0 stands for the system clipboard, slot 1 holds the
// item of the error the detail window showed last, slots 2 to 7 hold texts the user copied.
//
// There is one list for the whole application (TheClipboardList()); it lives as long as the
// program, as the document does. The position and size of its window are kept in memory only:
// the settings file has no field for them.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <QByteArray>
#include <QObject>
#include <QString>

class QComboBox;
class QLineEdit;
class QWidget;

namespace lorvane::ui {

class ClipboardList : public QObject {
public:
    static constexpr int kSlotCount = 8;
    static constexpr int kSystemSlot = 0;
    static constexpr int kDetailSlot = 1;
    static constexpr int kFirstUserSlot = 2;

    // The slot's text, code page 1251, after NormalizeWhitespace.
    const std::string& Slot(int slot) const;
    // Stores `cp1251` after NormalizeWhitespace. The detail window calls this with kDetailSlot and
    // the item of the error it shows.
    void SetSlot(int slot, std::string_view cp1251);

    // Sends Ctrl+C and Ctrl+V of the field through the list and suppresses its context menu.
    void Attach(QLineEdit* edit);
    // Every single-line field and editable drop-down under `root` (date fields excepted).
    void AttachAll(QWidget* root);

    // Copy mode for a text taken from a field (the selection of an edit field, the whole text of
    // an editable drop-down, the selection of the detail window's title box): nothing when the
    // text is blank; otherwise window 115 lets the user choose where it goes.
    void Copy(const QString& text, QWidget* parent);
    // Paste mode: the text of the slot the user chose, or nothing.
    std::optional<QString> ChooseToPaste(QWidget* parent);

    // Slot 0 from the system clipboard; a placeholder when the clipboard holds no text.
    void RefreshSystemSlot();
    // False while slot 0 shows the placeholder rather than clipboard text.
    bool SystemSlotHasText() const { return system_has_text_; }

    // Where window 115 was last closed (empty before the first time).
    const QByteArray& WindowGeometry() const { return geometry_; }
    void SetWindowGeometry(const QByteArray& geometry) { geometry_ = geometry; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::array<std::string, kSlotCount> slots_;
    bool system_has_text_ = false;
    QByteArray geometry_;
};

ClipboardList& TheClipboardList();

}  // namespace lorvane::ui
