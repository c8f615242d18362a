#include "check/number_rules.h"

#include <gtest/gtest.h>

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

TEST(IsSuspiciousNumber, HyphenAndThreeOrZeroAtTheEnd) {
    struct Case {
        std::string number;
        bool suspicious;
        std::string message;
    };
    const Case cases[] = {
        {"45-3", true, std::string("Подозрительный номер: 45-3 - цифра 3 в конце номера"_cp)},
        {"120-0", true, std::string("Подозрительный номер: 120-0 - цифра 0 в конце номера"_cp)},
        {"5-3", false, ""},   // only three bytes
        {"5-30", false, ""},  // last but one is not a hyphen
        {"45-4", false, ""},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        std::string message = "untouched";
        EXPECT_EQ(IsSuspiciousNumber(c.number, message), c.suspicious) << c.number;
        EXPECT_EQ(message, c.suspicious ? c.message : "untouched") << c.number;
    }
}

TEST(NumberCoveredByTitle, OnlySlashesMayRemain) {
    struct Case {
        std::string number;
        std::vector<std::string> title;
        bool covered;
    };
    const Case cases[] = {
        {"123/45", {"123", "45"}, true},
        {"12", {"123"}, false},
        {"1-2", {"1", "2"}, false},
        {"/", {}, true},
        {"", {"7"}, true},
        // The longest title number is removed first: 12 inside 123 must not be taken first.
        {"123/12", {"12", "123"}, true},
        // Each title number removes one occurrence only.
        {"5/5", {"5"}, false},
        {"1234", {"12", "23", "34"}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberCoveredByTitle(c.number, c.title), c.covered) << c.number;
    }
}

TEST(JointNumberParts, EachPartIsOneRecordNumber) {
    struct Case {
        std::string number;
        std::vector<std::string> record;
        std::vector<std::size_t> parts;
    };
    const Case cases[] = {
        {"24-Р/398-Р", {"24-Р", "398-Р"}, {0, 1}},
        {"398-Р/24-Р", {"24-Р", "398-Р"}, {0, 1}},
        {"1/2/3", {"3", "9", "2", "1"}, {0, 2, 3}},
        // A number of one body that holds a slash is not a joint number.
        {"01-40/21-ОД", {"01-40/21-ОД"}, {}},
        {"24-Р/398-Р", {"24-Р"}, {}},
        {"5/5", {"5"}, {}},
        {"5/5", {"5", "5"}, {0, 1}},
        {"12/", {"12"}, {}},
        {"12", {"12"}, {}},
        // Numbers of one body may hold a slash themselves.
        {"285/01-05/12", {"12", "285/01-05"}, {0, 1}},
        {std::string("1503/ЕД-7-11/529@"_cp), {"1503", std::string("ЕД-7-11/529@"_cp)}, {0, 1}},
        {"1/12", {"1/1", "1", "12"}, {1, 2}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(JointNumberParts(c.number, c.record), c.parts) << c.number;
    }
}

}  // namespace
}  // namespace lorvane
