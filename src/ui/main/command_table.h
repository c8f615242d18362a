#pragma once

#include <span>

#include <QKeySequence>
#include <QString>

namespace lorvane::ui {

struct CommandText {
    int id;
    // With "&" before the mnemonic and a tab before the key shown; empty for a command that
    // has no menu item.
    QString menu_text;
    // The status-bar help text, then after a line feed the tooltip, when there is one.
    QString prompt;
};

struct Accelerator {
    QKeySequence key;
    int id;
};

std::span<const CommandText> CommandTexts();
// In lookup order: when two entries share a key, the first one wins.
std::span<const Accelerator> AcceleratorTable();
// Our own keys beside the table's: common ones (F5, Ctrl+Q, Ctrl+Z) on keys the table leaves
// free; a key the table binds is never taken.
std::span<const Accelerator> ExtraAccelerators();

// The dictionary windows and the dictionary exports, in menu order (the case-form dictionary,
// which has a group of its own, is not among them).
std::span<const int> DictionaryCommands();
std::span<const int> DictionaryExportCommands();

}  // namespace lorvane::ui
