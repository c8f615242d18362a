#pragma once

// The header lines by which a source file names the six attribute fields of a document.

#include <array>
#include <string>

#include "text/cp1251_literal.h"

namespace lorvane {

// Position of an attribute among the names, and what a header line names; kAttrNone for a line
// that names no attribute.
enum AttributeIndex : int {
    kAttrNone = -1,
    kAttrNumberInBase = 0,
    kAttrKind = 1,
    kAttrBody = 2,
    kAttrDate = 3,
    kAttrNumber = 4,
    kAttrTitle = 5,
};

inline constexpr int kAttributeCount = 6;

struct AttributeNames {
    // Code page 1251, compared byte for byte with header lines: the user may set any text,
    // trailing blanks, empty texts and repeated names included.
    std::array<std::string, kAttributeCount> names{
        std::string("Номер в базе"_cp),
        std::string("Вид документа"_cp),
        std::string("Принявший орган"_cp),
        std::string("Дата принятия"_cp),
        std::string("Номер"_cp),
        std::string("Название документа"_cp),
    };

    const std::string& operator[](AttributeIndex index) const { return names[index]; }
    std::string& operator[](AttributeIndex index) { return names[index]; }

    friend bool operator==(const AttributeNames&, const AttributeNames&) = default;
};

}  // namespace lorvane
