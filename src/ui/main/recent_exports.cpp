/*
 * Keeps the recent list as a QSettings array in UiState() under one group, with the keys paths,
 * folder, filter and encoding for each entry. LoadRecentExports reads back at most
 * kRecentExportCount usable entries. RememberRecentExport loads the list, reorders it and rewrites
 * the whole array, and RecentExportLabel turns one entry into its menu text. The paths are stored
 * as Qt strings and read back into std::string.
 */
#include "ui/main/recent_exports.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include "ui/app/ui_state.h"
#include "ui/open/source_filters.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// Load and write both use this group name; renaming it would leave the stored list unread.
const QString kGroup = QStringLiteral("recentExports");

}  // namespace

std::vector<RecentExport> LoadRecentExports() {
    QSettings& store = UiState();
    std::vector<RecentExport> list;
    const int count = store.beginReadArray(kGroup);
    // The limit counts kept entries, not records read, so a record skipped for having no path lets
    // a later record take its place.
    for (int i = 0; i < count && static_cast<int>(list.size()) < kRecentExportCount; ++i) {
        store.setArrayIndex(i);
        RecentExport entry;
        for (const QString& path : store.value(QStringLiteral("paths")).toStringList()) {
            entry.paths.push_back(path.toStdString());
        }
        entry.folder = store.value(QStringLiteral("folder"), false).toBool();
        // A missing filter reads as 1, the struct's own default.
        entry.filter_index = store.value(QStringLiteral("filter"), 1).toInt();
        // Lists written before UTF-8 was offered hold only "dos".
        const int encoding = store.value(QStringLiteral("encoding"), -1).toInt();
        // An encoding from 0 up to kUtf8 is taken as it is. A missing or out-of-range value falls
        // back to the "dos" flag, which defaults to true and so to DOS.
        if (encoding >= 0 && encoding <= static_cast<int>(SourceEncoding::kUtf8)) {
            entry.encoding = static_cast<SourceEncoding>(encoding);
        } else {
            entry.encoding = store.value(QStringLiteral("dos"), true).toBool()
                                 ? SourceEncoding::kDos
                                 : SourceEncoding::kWindows;
        }
        // A hand-edited file may hold anything; an entry without a path cannot be opened.
        if (!entry.paths.empty() && !entry.paths.front().empty()) {
            list.push_back(std::move(entry));
        }
    }
    store.endArray();
    return list;
}

void RememberRecentExport(const RecentExport& opened) {
    std::vector<RecentExport> list = LoadRecentExports();
    // Equality is the defaulted operator==, so only an entry with the same paths in the same
    // order, folder flag, filter and code page is dropped. The same files opened with another code
    // page stay as a separate entry.
    list.erase(std::remove(list.begin(), list.end(), opened), list.end());
    list.insert(list.begin(), opened);
    if (static_cast<int>(list.size()) > kRecentExportCount) {
        list.resize(kRecentExportCount);
    }
    QSettings& store = UiState();
    // The old group is removed before writing, so array indexes left over from a longer earlier
    // list cannot survive.
    store.remove(kGroup);
    store.beginWriteArray(kGroup, static_cast<int>(list.size()));
    for (std::size_t i = 0; i < list.size(); ++i) {
        store.setArrayIndex(static_cast<int>(i));
        QStringList paths;
        for (const std::string& path : list[i].paths) {
            paths.push_back(PathToQt(path));
        }
        store.setValue(QStringLiteral("paths"), paths);
        store.setValue(QStringLiteral("folder"), list[i].folder);
        store.setValue(QStringLiteral("filter"), list[i].filter_index);
        store.setValue(QStringLiteral("encoding"), static_cast<int>(list[i].encoding));
    }
    store.endArray();
    // sync() writes to disk at once instead of at some later time.
    store.sync();
}

QString RecentExportLabel(const RecentExport& entry, int position) {
    const QString first = QDir::toNativeSeparators(PathToQt(entry.paths.front()));
    QString name = entry.folder ? first + QDir::separator() : first;
    if (!entry.folder && entry.paths.size() > 1) {
        name += QStringLiteral(" и ещё %1").arg(entry.paths.size() - 1);
    }
    // "&1" to "&8": the keys of the menu items; "&" in a path must not become one.
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The file type decides the layout a check reads ("*.rla" or plain): said beside the code
    // page, as the open dialog's file type list says it.
    const QStringList filters = SourceNameFilters();
    // filter_index is 1-based; a value outside 1 to the number of filters falls back to the first
    // filter.
    const int filter = entry.filter_index >= 1 && entry.filter_index <= filters.size()
                           ? entry.filter_index - 1
                           : 0;
    QString type = filters.value(filter);
    // Only the text inside the last parentheses is kept, e.g. "Files (*.rla)" gives "*.rla". A
    // filter without parentheses is used whole.
    const qsizetype open = type.lastIndexOf(QLatin1Char('('));
    const qsizetype close = type.lastIndexOf(QLatin1Char(')'));
    if (open >= 0 && close > open) {
        type = type.mid(open + 1, close - open - 1);
    }
    return QStringLiteral("&%1 %2 (%3, %4)")
        .arg(position + 1)
        .arg(name, type,
             entry.encoding == SourceEncoding::kUtf8  ? QStringLiteral("UTF-8")
             : entry.encoding == SourceEncoding::kDos ? QStringLiteral("DOS")
                                                      : QStringLiteral("Windows"));
}

}  // namespace lorvane::ui
