/*
 * Ctrl+C and Ctrl+V in the attached line edits go through one application-wide list of eight text
 * slots, and the user picks a slot in a modal one-column table. The list's event filter catches
 * the two key sequences. Copy or ChooseToPaste then refreshes slot 0 from the system clipboard,
 * picks a starting row and runs the dialog through RunDialog, which returns the chosen slot or -1.
 * While it is open, the dialog reads the slots through the list and rereads slot 0 every second.
 * It stores its geometry back into the list however it closes, so the next window opens at the
 * same place. Copy mode refuses the detail slot; paste mode refuses empty slots, and slot 0 when
 * the clipboard holds no text.
 */
#include "ui/dicts/clipboard_list.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "text/normalize.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// The mode decides which rows Choose accepts: in kCopy every slot but the detail slot, in kPaste
// only slots that hold real text.
enum class Mode { kCopy, kPaste };

// Window 115: the eight slots in one column; Enter or a double click chooses, Esc cancels.
class ClipboardListDialog : public QDialog {
public:
    // The dialog keeps a reference to the list, so it reads slots and the saved geometry live and
    // writes the geometry back when it closes; initial_slot becomes the current row.
    ClipboardListDialog(ClipboardList& list, Mode mode, int initial_slot, QWidget* parent)
        : QDialog(parent), list_(list), mode_(mode) {
        setObjectName(QStringLiteral("clipboardListWindow"));
        setWindowTitle(QStringLiteral("Буфер обмена"));
        setSizeGripEnabled(true);

        // One row per slot, in slot order, so a row index is a slot number everywhere in this
        // dialog.
        table_ = new QTableWidget(ClipboardList::kSlotCount, 1, this);
        table_->setObjectName(QStringLiteral("slotList"));
        table_->horizontalHeader()->hide();
        table_->verticalHeader()->hide();
        UseCompactRows(table_);
        table_->horizontalHeader()->setStretchLastSection(true);
        table_->setShowGrid(true);
        table_->setSelectionBehavior(QAbstractItemView::SelectRows);
        table_->setSelectionMode(QAbstractItemView::SingleSelection);
        table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // With Tab navigation off, Tab leaves the table; rows are moved by the arrow keys,
        // including Left and Right through Step.
        table_->setTabKeyNavigation(false);
        // The table's background and text take the tooltip colours of the current palette.
        QPalette palette = table_->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
        palette.setColor(QPalette::Text, palette.color(QPalette::ToolTipText));
        table_->setPalette(palette);
        for (int slot = 0; slot < ClipboardList::kSlotCount; ++slot) {
            table_->setItem(slot, 0, new QTableWidgetItem(ToQt(list_.Slot(slot))));
        }
        table_->setCurrentCell(initial_slot, 0);
        // The dialog filters the table's own key presses, so Enter, Left and Right are handled
        // before the table's default key handling.
        table_->installEventFilter(this);
        connect(table_, &QTableWidget::cellDoubleClicked, this,
                [this](int row, int) { Choose(row); });

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(table_);

        // The system clipboard can change while the window is open.
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            list_.RefreshSystemSlot();
            // Only row 0 is rewritten on each tick; the texts of the other rows are set once in
            // the constructor.
            table_->item(ClipboardList::kSystemSlot, 0)
                ->setText(ToQt(list_.Slot(ClipboardList::kSystemSlot)));
        });
        // The timer fires every 1000 ms and is owned by the dialog, so it stops when the dialog is
        // destroyed.
        timer->start(1000);

        // An empty geometry means the window has not been closed yet in this run; restoreGeometry
        // can also reject the stored data. Either way the window falls back to 400 by 200 at (100,
        // 100).
        if (list_.WindowGeometry().isEmpty() || !restoreGeometry(list_.WindowGeometry())) {
            setGeometry(100, 100, 400, 200);
        }
    }

    int Chosen() const { return chosen_; }

    // done is the common exit for accept, reject and Esc, so the geometry is saved whichever way
    // the window closes.
    void done(int result) override {
        list_.SetWindowGeometry(saveGeometry());
        QDialog::done(result);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only key presses on the table are handled here; every other object and event falls
        // through to the base filter.
        if (watched != table_ || event->type() != QEvent::KeyPress) {
            return QDialog::eventFilter(watched, event);
        }
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter:
                // currentRow is -1 when there is no current cell; Choose then beeps.
                Choose(table_->currentRow());
                return true;
            case Qt::Key_Left:
                Step(-1);
                return true;
            case Qt::Key_Right:
                Step(1);
                return true;
            default:
                return QDialog::eventFilter(watched, event);
        }
    }

private:
    void Step(int delta) {
        // Clamped to 0..7, so a step past either end stays put; for example, row 7 plus 1 gives 8,
        // which is clamped back to 7.
        const int row = std::clamp(table_->currentRow() + delta, 0, ClipboardList::kSlotCount - 1);
        table_->setCurrentCell(row, 0);
    }

    void Choose(int slot) {
        // A refused row beeps and leaves the window open, so the user can choose another.
        if (slot < 0 || !Choosable(slot)) {
            QApplication::beep();
            return;
        }
        chosen_ = slot;
        accept();
    }

    bool Choosable(int slot) const {
        if (mode_ == Mode::kCopy) {
            // Slot 1 belongs to the detail window.
            return slot != ClipboardList::kDetailSlot;
        }
        // In paste mode slot 0 counts only when the clipboard really holds text, because otherwise
        // its row holds the non-empty placeholder.
        if (slot == ClipboardList::kSystemSlot) {
            return list_.SystemSlotHasText();
        }
        // Any other slot, the detail slot included, can be pasted from as long as it is not empty.
        return !list_.Slot(slot).empty();
    }

    ClipboardList& list_;
    Mode mode_;
    QTableWidget* table_ = nullptr;
    // Stays -1 until Choose accepts a row.
    int chosen_ = -1;
};

// The dialog lives on the stack for one exec; a cancelled window gives -1, and so does one closed
// with Esc.
int RunDialog(ClipboardList& list, Mode mode, int initial_slot, QWidget* parent) {
    ClipboardListDialog dialog(list, mode, initial_slot, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : -1;
}

// Applies the same whitespace normalisation as SetSlot, so Copy can tell whether the text would be
// stored as empty.
QString NormalizedForList(const QString& text) {
    std::string bytes = FromQt(text);
    return ToQt(NormalizeWhitespace(bytes));
}

}  // namespace

// A function-local static: it is built on the first call and lives until the program exits.
ClipboardList& TheClipboardList() {
    static ClipboardList list;
    return list;
}

const std::string& ClipboardList::Slot(int slot) const {
    // at throws std::out_of_range for a slot outside 0..7.
    return slots_.at(static_cast<std::size_t>(slot));
}

void ClipboardList::SetSlot(int slot, std::string_view cp1251) {
    std::string text(cp1251);
    // at throws std::out_of_range for a slot outside 0..7; the text is copied into a std::string
    // before it is normalised.
    slots_.at(static_cast<std::size_t>(slot)) = NormalizeWhitespace(text);
}

void ClipboardList::RefreshSystemSlot() {
    const QString text = QGuiApplication::clipboard()->text();
    // system_has_text_ drives Choosable in paste mode and the row ChooseToPaste starts on.
    system_has_text_ = !text.isEmpty();
    if (system_has_text_) {
        SetSlot(kSystemSlot, FromQt(text));
    } else {
        // The placeholder is written straight into the slot, without going through SetSlot.
        slots_[kSystemSlot] = FromQt(QStringLiteral("<Буфер обмена Windows>"));
    }
}

void ClipboardList::Copy(const QString& text, QWidget* parent) {
    // A text that normalises to nothing, such as "   ", opens no window at all.
    if (NormalizedForList(text).isEmpty()) {
        return;
    }
    // Refreshed first so that row 0 shows the current clipboard when the window opens.
    RefreshSystemSlot();
    // Slot 1 cannot take a copy, so the first free slot is looked for among the user's.
    int initial = kFirstUserSlot;
    // For example, if slots 2 and 3 hold text and 4 is empty, the window opens on row 4; when
    // slots 2 to 7 all hold text, it opens on row 2.
    for (int slot = kFirstUserSlot; slot < kSlotCount; ++slot) {
        if (slots_[static_cast<std::size_t>(slot)].empty()) {
            initial = slot;
            break;
        }
    }
    // Choose never accepts slot 1 in copy mode, so only 0, 2 to 7 or -1 come back here; -1 changes
    // nothing.
    const int chosen = RunDialog(*this, Mode::kCopy, initial, parent);
    if (chosen == kSystemSlot) {
        // The system clipboard gets the text exactly as the field holds it.
        QGuiApplication::clipboard()->setText(text);
        // Reread so that slot 0 shows the new clipboard text in its normalised form.
        RefreshSystemSlot();
    } else if (chosen >= kFirstUserSlot) {
        // User slots store the normalised form of the text.
        SetSlot(chosen, FromQt(text));
    }
}

std::optional<QString> ClipboardList::ChooseToPaste(QWidget* parent) {
    RefreshSystemSlot();
    int initial = 0;
    // The search includes slot 0 only when the clipboard holds text. For example, with an empty
    // clipboard, slots 1 and 2 empty and slot 3 filled, the window opens on row 3; if no slot
    // holds text, it opens on row 0.
    for (int slot = system_has_text_ ? 0 : 1; slot < kSlotCount; ++slot) {
        if (!slots_[static_cast<std::size_t>(slot)].empty()) {
            initial = slot;
            break;
        }
    }
    const int chosen = RunDialog(*this, Mode::kPaste, initial, parent);
    if (chosen < 0) {
        return std::nullopt;
    }
    // The result is the slot's normalised text, even for slot 0, not the clipboard's raw text.
    return ToQt(slots_[static_cast<std::size_t>(chosen)]);
}

void ClipboardList::Attach(QLineEdit* edit) {
    // The field's own context menu is turned off, so its copy and paste entries cannot bypass the
    // list.
    edit->setContextMenuPolicy(Qt::PreventContextMenu);
    edit->installEventFilter(this);
}

void ClipboardList::AttachAll(QWidget* root) {
    const QList<QLineEdit*> edits = root->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        // Line edits inside spin boxes are skipped; a QDateEdit is a spin box, so date fields are
        // left alone.
        if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) != nullptr) {
            continue;
        }
        Attach(edit);
    }
}

bool ClipboardList::eventFilter(QObject* watched, QEvent* event) {
    // Other objects and other event types pass through untouched.
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit == nullptr ||
        (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)) {
        return QObject::eventFilter(watched, event);
    }
    auto* key = static_cast<QKeyEvent*>(event);
    // matches compares against the platform's standard key sequences for copy and paste, for
    // example Ctrl+C and Ctrl+V.
    const bool copy = key->matches(QKeySequence::Copy);
    const bool paste = key->matches(QKeySequence::Paste);
    if (!copy && !paste) {
        return QObject::eventFilter(watched, event);
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // Keeps window shortcuts from taking the keys before the field sees them.
        event->accept();
        // The ShortcutOverride event is consumed here; the KeyPress that follows reaches this
        // filter and is handled below.
        return true;
    }
    // A line edit whose parent is a QComboBox is the edit part of an editable drop-down.
    auto* combo = qobject_cast<QComboBox*>(edit->parentWidget());
    if (copy) {
        // A drop-down copies its whole text, a plain field only its selection; an empty selection
        // ends at Copy's blank check.
        Copy(combo != nullptr ? edit->text() : edit->selectedText(), edit->window());
    } else if (!edit->isReadOnly()) {
        if (const std::optional<QString> text = ChooseToPaste(edit->window())) {
            if (combo != nullptr) {
                combo->setEditText(*text);
            } else {
                edit->setText(*text);
            }
        }
    }
    // Returning true consumes the key, so the field's own copy or paste never runs.
    return true;
}

}  // namespace lorvane::ui
