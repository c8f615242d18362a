/*
 * Holds the code page 1251 labels of the statistics rows: one per error kind, followed by the
 * total and checked-files labels. The array is sized by kErrorKindCount, so a label beyond that
 * count does not compile.
 */
#pragma once

#include <array>
#include <string_view>

#include "base/error_kind.h"
#include "text/cp1251_literal.h"

namespace lorvane {

// The statistics rows: one per error kind, then the total and the checked files.
inline constexpr std::array<std::string_view, kErrorKindCount> kErrorKindCountLabels = {
    "Недостающих видов документов"_cp,
    "Лишних видов документов"_cp,
    "Недостающих принявших органов"_cp,
    "Лишних принявших органов"_cp,
    "Недостающих дат"_cp,
    "Лишних дат"_cp,
    "Недостающих номеров документов"_cp,
    "Лишних номеров документов"_cp,
    "Нехватающих видов документов из словаря комбинаций"_cp,
    "Видов документов, отсутсвующих в словаре"_cp,
    "Принявших органов, отсутсвующих в словаре"_cp,
    "Подозрительных номеров документов"_cp,
};
// The two rows that follow the per-kind rows, as the comment above the array orders them.
inline constexpr std::string_view kTotalErrorsLabel = "Общее количество ошибок"_cp;
inline constexpr std::string_view kCheckedFilesLabel = "Проверенные файлы"_cp;

}  // namespace lorvane
