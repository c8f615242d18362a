#pragma once

// The case forms of every document kind and issuing body, prepared once per checked file: one row
// per name (a record's main name and each of its aliases), fewest words first, with the patterns
// the kind and body stages look for in a framed text (the text with one space added on each side).

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane {

class DocumentKindDictionary;
class IssuingBodyDictionary;

struct FormEntry {
    std::string key;  // the record's main nominative as stored: what recognition reports
    std::string nominative;
    std::string genitive;
    std::string instrumental;
};

enum class FormPattern {
    kNominative,          // a space and the nominative
    kGenitive,            // a space and the genitive
    kInstrumental,        // a space and the instrumental
    kQuotedInstrumental,  // a space, a double quote and the instrumental
};
inline constexpr std::size_t kFormPatternCount = 4;
// Which patterns of a table a stage searches for, one bit per FormPattern.
using FormPatternSet = std::bitset<kFormPatternCount>;
inline constexpr FormPatternSet kAllFormPatterns{(1ULL << kFormPatternCount) - 1};
constexpr unsigned long long PatternBit(FormPattern pattern) {
    return 1ULL << static_cast<unsigned>(pattern);
}

class FormTable {
public:
    FormTable() = default;
    // Rows in their final order, forms already normalised. Only the patterns in `patterns` are
    // built; the others stay empty and so never match.
    explicit FormTable(std::vector<FormEntry> rows, FormPatternSet patterns = kAllFormPatterns);

    std::size_t Size() const { return rows_.size(); }
    const FormEntry& Row(std::size_t row) const { return rows_[row]; }
    const std::vector<FormEntry>& Rows() const { return rows_; }

    // Empty when the form is empty or only spaces (such a form would "occur" in every text that
    // holds a space, so its row never matches) or when the table was built without `pattern`.
    std::string_view Pattern(std::size_t row, FormPattern pattern) const {
        const Span& span = spans_[row * kFormPatternCount + static_cast<std::size_t>(pattern)];
        return std::string_view(arena_).substr(span.offset, span.length);
    }
    // Every pattern lies in one block that starts here, so a part of a pattern can be kept as an
    // offset from it, half the size of a pointer.
    const char* PatternBlock() const { return arena_.data(); }
    int PatternWords(std::size_t row, FormPattern pattern) const {
        return spans_[row * kFormPatternCount + static_cast<std::size_t>(pattern)].words;
    }
    // Rows whose pattern holds "*", in table order. Masking writes "*", so these may come to match
    // a text only after an earlier row has been masked in it.
    const std::vector<std::size_t>& MaskSensitiveRows(FormPattern pattern) const {
        return mask_sensitive_[static_cast<std::size_t>(pattern)];
    }

private:
    struct Span {
        std::uint32_t offset = 0;
        std::uint32_t length = 0;
        int words = 0;
    };

    std::vector<FormEntry> rows_;
    std::string arena_;
    std::vector<Span> spans_;
    std::vector<std::size_t> mask_sensitive_[kFormPatternCount];
};

// One row per record and per alias, in dictionary order, then ordered by the word count of each
// row's stored nominative (a nominative under 2 bytes counts none) with the exchanges of a
// selection sort; nominative, genitive and instrumental are normalised after the sort.
FormTable BuildKindForms(const DocumentKindDictionary& kinds);
// The patterns the body stage searches, the only ones a body table builds: an empty title
// already prepares tens of thousands of body rows, and each pattern more is paid at every start.
inline constexpr FormPatternSet kBodyFormPatterns{PatternBit(FormPattern::kGenitive) |
                                                 PatternBit(FormPattern::kInstrumental)};

// As BuildKindForms, with the patterns of kBodyFormPatterns only. `quoted_forms` receives, in dictionary order, the nominative, genitive and
// instrumental (as stored) of every main name and alias whose nominative holds a double quote.
FormTable BuildBodyForms(const IssuingBodyDictionary& bodies,
                         std::vector<std::string>& quoted_forms);

// Empty, or nothing but spaces.
bool IsBlankForm(std::string_view form);

}  // namespace lorvane
