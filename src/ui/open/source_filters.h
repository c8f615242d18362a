#pragma once

#include <QString>
#include <QStringList>

namespace lorvane::ui {

// The file types both open commands offer, in order; the first is preselected.
QStringList SourceNameFilters();
// The position (from 1) of a file type among SourceNameFilters, or 1 when it is not there.
int SourceFilterIndex(const QString& name_filter);

}  // namespace lorvane::ui
