#include "recognize/bracket_stage.h"

#include <algorithm>

#include "dict/word_list_dict.h"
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

IgnoredBrackets::IgnoredBrackets(const CIgnoreBracketDict& dictionary) {
    for (const std::string& entry : dictionary.Records()) {
        patterns_.push_back('(' + entry + ' ');
    }
}

void IgnoredBrackets::Remove(std::string& title) const {
    std::string kept;
    for (const std::string& pattern : patterns_) {
        RemoveGroups(title, pattern, kept);
    }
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

std::vector<std::string> SplitWithPart(std::string_view group,
                                       const std::vector<std::string>& quoted_body_forms) {
    QuoteRanges ranges;
    ranges.Build(group, quoted_body_forms);
    enum class State { kOutside, kInQuotes, kInAngles };
    State state = State::kOutside;
    std::size_t start = 0;
    std::vector<std::string> parts;
    const std::size_t size = group.size();
    for (std::size_t i = 0; i < size; ++i) {
        const char c = group[i];
        const bool inner = i > 0 && i + 1 < size;
        const bool quote = c == '"' && inner && !ranges.Contains(i);
        switch (state) {
            case State::kOutside:
                if (quote && group[i - 1] == ' ' && group[i + 1] != ' ') {
                    parts.emplace_back(group.substr(start, i - start));
                    state = State::kInQuotes;
                } else if (c == '<') {
                    parts.emplace_back(group.substr(start, i - start));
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
        parts.emplace_back(group.substr(start));
    }
    return parts;
}

BracketStage::BracketStage(const CDictFrase& phrases,
                           const std::vector<std::string>& quoted_body_forms, KindStage& kinds,
                           BodyStage& bodies, NumberStage& numbers, const DateStage& dates,
                           BracketStageOptions options)
    : quoted_body_forms_(quoted_body_forms),
      kinds_(kinds),
      bodies_(bodies),
      numbers_(numbers),
      dates_(dates),
      options_(options) {
    CDictFrase sorted;
    sorted.CopyFrom(phrases);
    sorted.SortByWordCount();
    for (const CFraseRec& record : sorted.Records()) {
        Phrase phrase;
        phrase.pattern = ' ' + record.GetPhrase() + ' ';
        phrase.is_ot = record.GetPhrase() == kOt;
        for (const std::string& format : record.GetDateFormats()) {
            phrase.formats.push_back(DateFormat::From(format, record.GetYearFlags()));
        }
        phrases_.push_back(std::move(phrase));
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

void BracketStage::ReadPhraseGroup(std::string& group, AttributeSet& set) {
    noted_.clear();
    for (std::size_t k = 0; k < phrases_.size(); ++k) {
        const std::size_t at = group.find(phrases_[k].pattern);
        if (at != std::string::npos) {
            noted_.push_back({k, at});
        }
    }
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

void BracketStage::FindQuotedParts(std::string& group, AttributeSet& set) {
    for (std::size_t open = group.find(" \""); open != std::string::npos;
         open = group.find(" \"")) {
        // Reading stops at the quote that closes the name, nested quoted names included, and
        // never reads the group's last byte.
        const std::size_t last = group.size() - 1;
        std::size_t at = open + 2;
        for (int depth = 1; depth > 0 && at < last;) {
            if (group[at] == ' ' && group[at + 1] == '"') {
                ++depth;
                at += 2;
            } else {
                depth -= group[at] == '"' ? 1 : 0;
                ++at;
            }
        }
        const std::size_t end = std::min(at, last);
        part_.assign(group, open + 1, end - open);
        group.erase(open, end - open + 1);
        group.insert(open, 1, ' ');
        PrepareForMatching(part_);
        kinds_.FindKinds(part_, set, KindCase::kQuotedInstrumental);
    }
    for (std::size_t open = group.find('<'); open != std::string::npos; open = group.find('<')) {
        if (open + 1 == group.size()) {
            break;
        }
        const std::size_t close = group.find('>', open + 1);
        const std::size_t end = close == std::string::npos ? group.size() : close;
        part_.assign(group, open, end - open);
        group.erase(open, close == std::string::npos ? std::string::npos : end - open + 1);
        PrepareForMatching(part_);
        kinds_.FindKinds(part_, set, KindCase::kInstrumental);
    }
}

void BracketStage::FindWithParts(const std::string& group, AttributeSet& set) {
    std::vector<std::string> parts = SplitWithPart(group, quoted_body_forms_);
    if (parts.empty()) {
        return;
    }
    std::string& first = parts.front();
    PrepareForMatching(first);
    kinds_.FindKinds(first, set, KindCase::kNominative);
    kinds_.FindKinds(first, set, KindCase::kInstrumental);
    bodies_.FindBodies(first, set, BodyCase::kGenitive);
    bodies_.FindBodies(first, set, BodyCase::kInstrumental);
    dates_.FindDates(first, set, true);
    numbers_.FindNumbers(first, set);
    if (parts.size() == 1) {
        return;
    }
    std::string& last = parts.back();
    PrepareForMatching(last);
    kinds_.FindKinds(last, set, KindCase::kInstrumental);
    bodies_.FindBodies(last, set, BodyCase::kGenitive);
    bodies_.FindBodies(last, set, BodyCase::kInstrumental);
    dates_.FindDates(last, set, true);
    numbers_.FindNumbers(last, set);
    for (std::size_t k = 1; k + 1 < parts.size(); ++k) {
        dates_.FindDates(parts[k], set, true);
        numbers_.FindNumbers(parts[k], set);
    }
    part_ = group;
    kinds_.FindKinds(part_, set, KindCase::kQuotedInstrumental);
}

}  // namespace lorvane
