#pragma once

// "Добавить в словарь..." of the error detail window: mends the kinds or bodies dictionary
// straight from an error, so that the next check no longer reports it.

#include <cstdint>

#include <QString>

#include "base/error_kind.h"

class QWidget;

namespace lorvane {
class CheckWorkspace;
struct ErrorEntry;
}  // namespace lorvane

namespace lorvane::ui {

enum class DictionaryFix {
    kNone,
    // An unknown kind or body: a new record named as in the attributes.
    kNewRecord,
    // A missing or extra kind or body: the title names it otherwise, so the title's words
    // become an alias of a record.
    kAlias,
};

DictionaryFix FixForKind(ErrorKind error_kind);

// Runs the command for `error`: the record window (102 or 103) on a new record with proposed
// forms, or the choice of a record and the forms of the alias (window 107). `title_selection`,
// the text selected in the title box, is proposed as the alias. The dictionary is saved like
// after its editing window; a failed save is reported and the change stays in memory, so the
// exit saves it again. True when the dictionary changed.
bool AddToDictionary(CheckWorkspace& doc, const ErrorEntry& error, const QString& title_selection,
                     QWidget* parent);

}  // namespace lorvane::ui
