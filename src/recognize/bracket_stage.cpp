#include "recognize/bracket_stage.h"

#include <algorithm>

#include "dict/word_lists.h"
#include "recognize/body_stage.h"
#include "recognize/kind_stage.h"
#include "recognize/number_stage.h"
#include "recognize/quote_ranges.h"
#include "text/cp1251_literal.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

constexpr std::string_view kWith = "(ВМЕСТЕ С"_cp;
// A group whose first phrase is ОТ is read only when ОТ is its only phrase and stands at its
// start: after the leading space of the prepared group and at most one more byte.
constexpr std::string_view kOt = "ОТ"_cp;
constexpr std::size_t kLastOtStart = 2;

}  // namespace

IgnoredBrackets::IgnoredBrackets(const IgnoredBracketList& dictionary, DictionarySearch search) {
    for (const std::string& entry : dictionary.Records()) {
        patterns_.push_back('(' + entry + ' ');
    }
    if (search.Indexes(patterns_.size())) {
        index_.emplace(std::vector<std::string_view>(patterns_.begin(), patterns_.end()), 1);
    }
}

void IgnoredBrackets::Remove(std::string& title) {
    if (!index_) {
        for (const std::string& pattern : patterns_) {
            RemoveGroups(title, pattern, kept_);
        }
        return;
    }
    // Only the entries that occur need trying; a removal can make a later entry occur where it
    // joins two parts of the title, so what occurs is noted again after each one.
    std::size_t next = 0;
    for (bool changed = true; changed;) {
        changed = false;
        NoteOccurring(title, next);
        for (const std::uint32_t k : occurring_) {
            const std::size_t size = title.size();
            RemoveGroups(title, patterns_[k], kept_);
            next = k + 1;
            if (title.size() != size) {
                changed = true;
                break;
            }
        }
    }
}

void IgnoredBrackets::NoteOccurring(std::string_view title, std::size_t first) {
    occurring_.clear();
    for (std::size_t open = title.find('('); open != std::string_view::npos;
         open = title.find('(', open + 1)) {
        for (const std::uint32_t k : index_->PatternsAt(title, open + 1)) {
            if (k >= first && title.substr(open).starts_with(patterns_[k])) {
                occurring_.push_back(k);
            }
        }
    }
    std::sort(occurring_.begin(), occurring_.end());
    occurring_.erase(std::unique(occurring_.begin(), occurring_.end()), occurring_.end());
}

// Deleting each group in place and searching again from the start made a long title with many
// groups quadratic. The title is instead copied once: `kept` holds what is final, `rest` the part
// not yet read. No occurrence lies wholly in `kept` (it would have come first), but a deletion can
// make one that starts in the last bytes of `kept` and goes on into `rest`; only those bytes need
// looking at again.
void IgnoredBrackets::RemoveGroups(std::string& title, std::string_view pattern,
                                   std::string& kept) {
    std::size_t found = title.find(pattern);
    if (found == std::string::npos) {
        return;
    }
    std::string_view rest(title);
    kept.assign(rest.substr(0, found));
    rest.remove_prefix(found);
    // Where the last deletion joined two parts: an occurrence that starts in `kept` covers it.
    std::size_t join = kept.size();
    const auto occurs_at = [&](std::size_t start) {
        const std::string_view own = std::string_view(kept).substr(start);
        if (own.size() >= pattern.size()) {
            return own.starts_with(pattern);
        }
        return pattern.starts_with(own) && rest.starts_with(pattern.substr(own.size()));
    };
    while (true) {
        std::size_t open = kept.size();
        for (std::size_t start = join - std::min(join, pattern.size() - 1); start < kept.size();
             ++start) {
            if (occurs_at(start)) {
                open = start;
                break;
            }
        }
        if (open == kept.size() && !rest.starts_with(pattern)) {
            found = rest.find(pattern);
            if (found == std::string_view::npos) {
                break;
            }
            kept.append(rest.substr(0, found));
            rest.remove_prefix(found);
            open = kept.size();
        }
        const std::size_t close_in_kept = kept.find(')', open);
        if (close_in_kept != std::string::npos) {
            kept.erase(open, close_in_kept - open + 1);
        } else {
            const std::size_t close = rest.find(')');
            if (close == std::string_view::npos) {
                break;
            }
            kept.resize(open);
            rest.remove_prefix(close + 1);
        }
        join = open;
    }
    kept.append(rest);
    title.swap(kept);
}

void CutTrailingGroups(std::string& title, std::vector<std::string>& groups) {
    if (title.size() < 4) {
        return;
    }
    std::size_t last = title.size() - 1;
    while (last < title.size() && title[last] == ')') {
        while (!title.empty() && title.back() == ' ') {
            title.pop_back();
        }
        std::ptrdiff_t open = static_cast<std::ptrdiff_t>(last) - 1;
        for (int depth = 1; open >= 0; --open) {
            const char c = title[static_cast<std::size_t>(open)];
            depth += c == ')' ? 1 : c == '(' ? -1 : 0;
            if (depth == 0) {
                break;
            }
        }
        if (open < 0) {
            return;
        }
        const auto start = static_cast<std::size_t>(open);
        groups.push_back(title.substr(start));
        title.erase(start);
        if (start == 0) {
            return;
        }
        last = start - 1;
        while (last > 0 && title[last] == ' ') {
            --last;
        }
    }
}

void SplitWithPart(std::string_view group, const QuoteRanges& ranges,
                   std::vector<std::string_view>& parts) {
    enum class State { kOutside, kInQuotes, kInAngles };
    State state = State::kOutside;
    std::size_t start = 0;
    parts.clear();
    const std::size_t size = group.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = group[i];
        const bool inner = i > 0 && i + 1 < size;
        const bool quote = c == '"' && inner && !ranges.Contains(i);
        switch (state) {
            case State::kOutside:
                if (quote && group[i - 1] == ' ' && group[i + 1] != ' ') {
                    parts.push_back(group.substr(start, i - start));
                    state = State::kInQuotes;
                } else if (c == '<') {
                    parts.push_back(group.substr(start, i - start));
                    state = State::kInAngles;
                }
                break;
            case State::kInQuotes:
                if (quote && group[i - 1] != ' ') {
                    state = State::kOutside;
                    start = i + 1;
                }
                break;
            case State::kInAngles:
                if (c == '>') {
                    state = State::kOutside;
                    start = i + 1;
                }
                break;
        }
    }
    if (state == State::kOutside || start != size) {
        parts.push_back(group.substr(start));
    }
}

std::vector<std::string> SplitWithPart(std::string_view group,
                                       const std::vector<std::string>& quoted_body_forms) {
    QuoteRanges ranges;
    ranges.Build(group, quoted_body_forms);
    std::vector<std::string_view> views;
    SplitWithPart(group, ranges, views);
    return std::vector<std::string>(views.begin(), views.end());
}

BracketStage::BracketStage(const BracketPhraseDictionary& phrases,
                           const std::vector<std::string>& quoted_body_forms,
                           const QuotedFormIndex* quoted_index, KindStage& kinds, BodyStage& bodies,
                           NumberStage& numbers, const DateStage& dates,
                           BracketStageOptions options)
    : quoted_body_forms_(quoted_body_forms),
      quoted_index_(quoted_index),
      kinds_(kinds),
      bodies_(bodies),
      numbers_(numbers),
      dates_(dates),
      options_(options) {
    BracketPhraseDictionary sorted;
    sorted = phrases;
    sorted.SortByWordCount();
    for (const BracketPhrase& record : sorted.Records()) {
        Phrase phrase;
        phrase.pattern = ' ' + record.phrase + ' ';
        phrase.is_ot = record.phrase == kOt;
        for (const std::string& format : record.date_formats) {
            phrase.formats.push_back(DateFormat::From(format, record.year_flags));
        }
        phrases_.push_back(std::move(phrase));
    }
    if (options.phrase_search.Indexes(phrases_.size())) {
        std::vector<std::string_view> patterns;
        for (const Phrase& phrase : phrases_) {
            patterns.push_back(phrase.pattern);
        }
        phrase_index_.emplace(patterns, 1);
        phrase_seen_.assign(phrases_.size(), 0);
    }
}

void BracketStage::ProcessTrailingGroups(const std::vector<std::string>& groups,
                                         AttributeSet& set) {
    for (const std::string& group : groups) {
        group_ = group;
        if (options_.search_quoted_attributes) {
            FindQuotedParts(group_, set);
        }
        if (group_.starts_with(kWith)) {
            FindWithParts(group_, set);
            continue;
        }
        PrepareForMatching(group_);
        ReadPhraseGroup(group_, set);
    }
}

// Each phrase that occurs in the group with its first occurrence, in phrase order: the order the
// selection sort by position starts from, which decides between phrases at the same position.
void BracketStage::NotePhrases(std::string_view group) {
    noted_.clear();
    if (!phrase_index_) {
        for (std::size_t k = 0; k < phrases_.size(); ++k) {
            const std::size_t at = group.find(phrases_[k].pattern);
            if (at != std::string::npos) {
                noted_.push_back({k, at});
            }
        }
        return;
    }
    if (++generation_ == 0) {
        std::fill(phrase_seen_.begin(), phrase_seen_.end(), 0);
        generation_ = 1;
    }
    // Every pattern starts with a space: the spaces are visited in order, so the first match of
    // a phrase is its first occurrence.
    for (std::size_t space = group.find(' '); space != std::string_view::npos;
         space = group.find(' ', space + 1)) {
        for (const std::uint32_t k : phrase_index_->PatternsAt(group, space + 1)) {
            if (phrase_seen_[k] != generation_ &&
                group.substr(space).starts_with(phrases_[k].pattern)) {
                phrase_seen_[k] = generation_;
                noted_.push_back({k, space});
            }
        }
    }
    std::sort(noted_.begin(), noted_.end(),
              [](const Noted& a, const Noted& b) { return a.phrase < b.phrase; });
}

void BracketStage::ReadPhraseGroup(std::string& group, AttributeSet& set) {
    NotePhrases(group);
    if (noted_.empty()) {
        return;
    }
    SelectionSort(noted_, [](const Noted& a, const Noted& b) { return a.position < b.position; });
    if (phrases_[noted_.front().phrase].is_ot &&
        (noted_.size() != 1 || noted_.front().position > kLastOtStart)) {
        return;
    }
    for (std::size_t k = 0; k < noted_.size(); ++k) {
        const std::size_t start = noted_[k].position;
        const std::size_t end = k + 1 < noted_.size() ? noted_[k + 1].position : group.size();
        part_.assign(group, start, end - start);
        kinds_.FindKinds(part_, set, KindCase::kInstrumental);
        kinds_.FindKinds(part_, set, KindCase::kNominative);
        bodies_.FindBodies(part_, set, BodyCase::kInstrumental);
        bodies_.FindBodies(part_, set, BodyCase::kGenitive);
        numbers_.FindNumbers(part_, set);
        const Phrase& phrase = phrases_[noted_[k].phrase];
        if (phrase.formats.empty()) {
            dates_.FindDates(part_, set, false);
        } else {
            for (const DateFormat& format : phrase.formats) {
                ParseDate(part_, format, set);
            }
        }
    }
}

// Each quoted name is replaced by one space and each angle-bracket part taken out, the group then
// searched again from where the part was. Doing that in place made a group with many parts
// quadratic; instead the group is copied once per kind of part: `kept_` holds what is final,
// `rest` what is not read yet, and the group as the rule sees it is the two joined.
void BracketStage::FindQuotedParts(std::string& group, AttributeSet& set) {
    if (const std::size_t first = group.find(" \""); first != std::string::npos) {
        std::string_view rest(group);
        kept_.assign(rest.substr(0, first));
        rest.remove_prefix(first);
        while (true) {
            // The name opens at `open`: either with the first two bytes of `rest`, or with the
            // space that replaced the name before it and a quote that followed that name.
            std::size_t open = kept_.size();
            if (!rest.starts_with(" \"")) {
                if (!kept_.empty() && kept_.back() == ' ' && rest.starts_with('"')) {
                    --open;
                } else {
                    const std::size_t found = rest.find(" \"");
                    if (found == std::string_view::npos) {
                        break;
                    }
                    kept_.append(rest.substr(0, found));
                    rest.remove_prefix(found);
                    open = kept_.size();
                }
            }
            // Positions from here on are those of the joined group; all past `open` lie in `rest`.
            const std::size_t offset = kept_.size();
            const std::size_t last = offset + rest.size() - 1;
            const auto at_byte = [&](std::size_t at) { return rest[at - offset]; };
            // Reading stops at the quote that closes the name, nested quoted names included, and
            // never reads the group's last byte.
            std::size_t at = open + 2;
            for (int depth = 1; depth > 0 && at < last;) {
                if (at_byte(at) == ' ' && at_byte(at + 1) == '"') {
                    ++depth;
                    at += 2;
                } else {
                    depth -= at_byte(at) == '"' ? 1 : 0;
                    ++at;
                }
            }
            const std::size_t end = std::min(at, last);
            part_.assign(rest.substr(open + 1 - offset, end - open));
            kept_.resize(open);
            kept_ += ' ';
            rest.remove_prefix(end + 1 - offset);
            PrepareForMatching(part_);
            kinds_.FindKinds(part_, set, KindCase::kQuotedInstrumental);
        }
        kept_.append(rest);
        group.swap(kept_);
    }
    if (const std::size_t first = group.find('<'); first != std::string::npos) {
        std::string_view rest(group);
        kept_.clear();
        for (std::size_t open = first; open != std::string_view::npos; open = rest.find('<')) {
            if (open + 1 == rest.size()) {
                break;
            }
            const std::size_t close = rest.find('>', open + 1);
            const std::size_t end = close == std::string_view::npos ? rest.size() : close;
            part_.assign(rest.substr(open, end - open));
            kept_.append(rest.substr(0, open));
            rest.remove_prefix(close == std::string_view::npos ? rest.size() : end + 1);
            PrepareForMatching(part_);
            kinds_.FindKinds(part_, set, KindCase::kInstrumental);
        }
        kept_.append(rest);
        group.swap(kept_);
    }
}

void BracketStage::FindWithParts(const std::string& group, AttributeSet& set) {
    if (quoted_index_) {
        ranges_.Build(group, *quoted_index_);
    } else {
        ranges_.Build(group, quoted_body_forms_);
    }
    SplitWithPart(group, ranges_, parts_);
    if (parts_.empty()) {
        return;
    }
    part_.assign(parts_.front());
    PrepareForMatching(part_);
    kinds_.FindKinds(part_, set, KindCase::kNominative);
    kinds_.FindKinds(part_, set, KindCase::kInstrumental);
    bodies_.FindBodies(part_, set, BodyCase::kGenitive);
    bodies_.FindBodies(part_, set, BodyCase::kInstrumental);
    dates_.FindDates(part_, set, true);
    numbers_.FindNumbers(part_, set);
    if (parts_.size() == 1) {
        return;
    }
    part_.assign(parts_.back());
    PrepareForMatching(part_);
    kinds_.FindKinds(part_, set, KindCase::kInstrumental);
    bodies_.FindBodies(part_, set, BodyCase::kGenitive);
    bodies_.FindBodies(part_, set, BodyCase::kInstrumental);
    dates_.FindDates(part_, set, true);
    numbers_.FindNumbers(part_, set);
    for (std::size_t k = 1; k + 1 < parts_.size(); ++k) {
        dates_.FindDates(parts_[k], set, true);
        numbers_.FindNumbers(parts_[k], set);
    }
    part_ = group;
    kinds_.FindKinds(part_, set, KindCase::kQuotedInstrumental);
}

}  // namespace lorvane
