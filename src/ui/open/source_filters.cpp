/*
 * Keeps the list of source file types and maps a chosen type back to its position, counted from 1.
 */
#include "ui/open/source_filters.h"

namespace lorvane::ui {

QStringList SourceNameFilters() {
    return {
        QStringLiteral("Все файлы (*.*)"),
        QStringLiteral("Файлы \"Консультант плюс\" (*.rla)"),
        QStringLiteral("Файлы \"Консультант плюс\" (*.otk)"),
        QStringLiteral("Текстовые файлы (*.txt)"),
    };
}

int SourceFilterIndex(const QString& name_filter) {
    const int position = static_cast<int>(SourceNameFilters().indexOf(name_filter));
    // indexOf gives -1 for a missing entry, which is folded here into position 1.
    return position < 0 ? 1 : position + 1;
}

}  // namespace lorvane::ui
