#pragma once

// Conversions between the core's code page 1251 texts and Qt's strings, for the windows only.

#include <QString>

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace lorvane::ui {

inline QString ToQt(std::string_view cp1251) {
    const std::u16string utf16 = Cp1251ToUtf16(cp1251);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

inline std::string FromQt(const QString& text) {
    return Utf16ToCp1251(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                             static_cast<std::size_t>(text.size())));
}

// File-system paths are UTF-8 in the core.
inline QString PathToQt(const std::string& path) { return QString::fromUtf8(path); }
inline std::string PathFromQt(const QString& path) { return path.toUtf8().toStdString(); }

}  // namespace lorvane::ui
