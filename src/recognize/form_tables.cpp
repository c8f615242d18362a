/*
 * Turns the kind and body dictionaries into FormTables. Every main name and alias becomes a row
 * keyed by the main nominative, and the rows are ordered by word count and then normalised. The
 * table lays each wanted pattern into one shared string, which spans address by offset and length,
 * together with each pattern's word count. For each pattern it also lists the rows whose text
 * holds "*", so that the search can add them back.
 */
#include "recognize/form_tables.h"

#include <algorithm>
#include <utility>

#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "text/normalize.h"
#include "text/rank_selection_sort.h"

namespace lorvane {
namespace {

FormEntry EntryOf(const std::string& key, const CaseForms& cases) {
    return {key, cases.GetForm(CaseForms::kNominative), cases.GetForm(CaseForms::kGenitive),
            cases.GetForm(CaseForms::kInstrumental)};
}

// Only names whose stored nominative holds a double quote are collected, with all three of their
// forms together.
void AddQuotedForms(const CaseForms& cases, std::vector<std::string>& quoted_forms) {
    if (cases.GetForm(CaseForms::kNominative).find('"') == std::string::npos) {
        return;
    }
    quoted_forms.push_back(cases.GetForm(CaseForms::kNominative));
    quoted_forms.push_back(cases.GetForm(CaseForms::kGenitive));
    quoted_forms.push_back(cases.GetForm(CaseForms::kInstrumental));
}

template <class Dict>
std::vector<FormEntry> RowsOf(const Dict& dict, std::vector<std::string>* quoted_forms) {
    std::vector<FormEntry> rows;
    rows.reserve(dict.Records().size());
    for (const auto& record : dict.Records()) {
        const std::string& key = record.cases.GetForm(CaseForms::kNominative);
        rows.push_back(EntryOf(key, record.cases));
        if (quoted_forms) {
            AddQuotedForms(record.cases, *quoted_forms);
        }
        for (const CaseForms& alias : record.aliases) {
            rows.push_back(EntryOf(key, alias));
            if (quoted_forms) {
                AddQuotedForms(alias, *quoted_forms);
            }
        }
    }
    return rows;
}

FormTable Prepare(std::vector<FormEntry> rows, FormPatternSet patterns) {
    std::vector<int> words;
    words.reserve(rows.size());
    for (const FormEntry& row : rows) {
        words.push_back(row.nominative.size() < 2 ? 0 : CountWords(row.nominative));
    }
    SelectionSortByRank(rows, words);
    for (FormEntry& row : rows) {
        // Normalisation comes after the sort, so it cannot change the row order.
        NormalizeText(row.nominative);
        NormalizeText(row.genitive);
        NormalizeText(row.instrumental);
    }
    return FormTable(std::move(rows), patterns);
}

}  // namespace

bool IsBlankForm(std::string_view form) {
    // An empty form also counts as blank, since all_of holds on an empty range.
    return std::all_of(form.begin(), form.end(), [](char c) { return c == ' '; });
}

FormTable::FormTable(std::vector<FormEntry> rows, FormPatternSet patterns)
    : rows_(std::move(rows)) {
    // The first pass only sizes the arena. Each built pattern needs its form plus at most two
    // bytes (the leading space, and the quote of the quoted pattern), so one reserve covers the
    // whole block.
    std::size_t bytes = 0;
    for (const FormEntry& entry : rows_) {
        // The quoted pattern is built from the instrumental, so that form appears twice.
        const std::string* forms[kFormPatternCount] = {&entry.nominative, &entry.genitive,
                                                       &entry.instrumental, &entry.instrumental};
        for (std::size_t pattern = 0; pattern < kFormPatternCount; ++pattern) {
            if (patterns.test(pattern)) {
                bytes += forms[pattern]->size() + 2;
            }
        }
    }
    arena_.reserve(bytes);
    spans_.reserve(rows_.size() * kFormPatternCount);
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        const FormEntry& entry = rows_[row];
        const std::string* forms[kFormPatternCount] = {&entry.nominative, &entry.genitive,
                                                       &entry.instrumental, &entry.instrumental};
        for (std::size_t pattern = 0; pattern < kFormPatternCount; ++pattern) {
            const std::string& form = *forms[pattern];
            // A pattern that is left out or blank keeps the zero span, which Pattern turns into an
            // empty view.
            Span span;
            if (patterns.test(pattern) && !IsBlankForm(form)) {
                span.offset = static_cast<std::uint32_t>(arena_.size());
                arena_ += ' ';
                if (pattern == static_cast<std::size_t>(FormPattern::kQuotedInstrumental)) {
                    // For the instrumental LAW, the plain pattern is a space and LAW, and the
                    // quoted one is a space, a double quote and LAW.
                    arena_ += '"';
                }
                arena_ += form;
                span.length = static_cast<std::uint32_t>(arena_.size() - span.offset);
                const std::string_view text = std::string_view(arena_).substr(span.offset);
                span.words = CountWords(text);
                if (text.find('*') != std::string_view::npos) {
                    // Rows are visited in order, so each list stays in table order, as set_union
                    // in the search requires.
                    mask_sensitive_[pattern].push_back(row);
                }
            }
            spans_.push_back(span);
        }
    }
}

FormTable BuildKindForms(const DocumentKindDictionary& kinds) {
    return Prepare(RowsOf(kinds, nullptr), kAllFormPatterns);
}

FormTable BuildBodyForms(const IssuingBodyDictionary& bodies,
                         std::vector<std::string>& quoted_forms) {
    quoted_forms.clear();
    return Prepare(RowsOf(bodies, &quoted_forms), kBodyFormPatterns);
}

}  // namespace lorvane
