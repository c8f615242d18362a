/*
 * Builds, for one title, the byte ranges covered by the issuing bodies' quoted forms, so that
 * their quotes are not taken for the quotes around the document's name. QuotedFormIndex files each
 * form under a key: a shape (how many bytes it keeps before and after its first quote) followed by
 * those bytes. The indexed Build walks the quotes of the text, makes a key for every shape that
 * fits at each quote, and compares in full only the forms filed under it. Forms without a quote
 * are searched whole, and Contains then asks whether a position lies in any range.
 */
#include "recognize/quote_ranges.h"

#include <algorithm>
#include <cstring>

#include "recognize/form_tables.h"

namespace lorvane {
namespace {

// Bytes on each side of the quote that make a key: enough to tell most forms apart.
constexpr std::size_t kKeySide = 2;

// The two lengths lead the key, so keys of different shapes never meet even when their bytes
// agree. Example: form `A"B` has its quote at 1, shape {1,1}, key bytes 1, 1, 'A', '"', 'B'.
void AppendKey(std::string& key, std::size_t before, std::size_t after, std::string_view bytes) {
    key.assign(1, static_cast<char>(before));
    key += static_cast<char>(after);
    key.append(bytes);
}

}  // namespace

QuotedFormIndex::QuotedFormIndex(const std::vector<std::string>& forms)
    : forms_(forms), first_quote_(forms.size(), std::string::npos) {
    std::string key;
    for (std::size_t f = 0; f < forms.size(); ++f) {
        const std::string& form = forms[f];
        // Blank forms go neither into a key nor into without_quote_, so the indexed build never
        // reports them, as the plain build does not.
        if (IsBlankForm(form)) {
            continue;
        }
        const std::size_t quote = form.find('"');
        if (quote == std::string::npos) {
            without_quote_.push_back(static_cast<std::uint32_t>(f));
            continue;
        }
        first_quote_[f] = quote;
        // Each side is clamped to what the form holds: form `"XYZ` has its quote at 0 and gets
        // shape {0,2}. Before and after each run 0 to 2, so there are at most nine shapes.
        const Shape shape{std::min(quote, kKeySide), std::min(form.size() - quote - 1, kKeySide)};
        // Shapes are kept distinct so that Build tries each one once per quote of the text.
        if (std::none_of(shapes_.begin(), shapes_.end(), [&](const Shape& s) {
                return s.before == shape.before && s.after == shape.after;
            })) {
            shapes_.push_back(shape);
        }
        AppendKey(
            key, shape.before, shape.after,
            std::string_view(form).substr(quote - shape.before, shape.before + 1 + shape.after));
        by_key_[key].push_back(static_cast<std::uint32_t>(f));
    }
}

void QuoteRanges::Build(std::string_view text, const std::vector<std::string>& quoted_body_forms) {
    ranges_.clear();
    for (const std::string& form : quoted_body_forms) {
        if (IsBlankForm(form)) {
            continue;
        }
        const std::size_t start = text.find(form);
        if (start != std::string_view::npos) {
            ranges_.emplace_back(start, start + form.size());
        }
    }
}

void QuoteRanges::Build(std::string_view text, const QuotedFormIndex& index) {
    ranges_.clear();
    found_.clear();
    // Bumping the generation makes every older mark in seen_ stale without clearing the vector; it
    // is refilled only for an index of another size or when the counter wraps to 0.
    if (seen_.size() != index.forms_.size() || ++generation_ == 0) {
        seen_.assign(index.forms_.size(), 0);
        generation_ = 1;
    }
    // Quotes are visited in text order, so the first match of a form is its first occurrence.
    for (const char* at = static_cast<const char*>(std::memchr(text.data(), '"', text.size()));
         at != nullptr;
         at = static_cast<const char*>(std::memchr(
             at + 1, '"', static_cast<std::size_t>(text.data() + text.size() - (at + 1))))) {
        const auto quote = static_cast<std::size_t>(at - text.data());
        for (const QuotedFormIndex::Shape& shape : index.shapes_) {
            // The shape must fit inside the text: a quote at 0 cannot serve a shape with one byte
            // before it, and a quote on the last byte cannot serve a shape with one byte after it.
            if (quote < shape.before || quote + shape.after >= text.size()) {
                continue;
            }
            AppendKey(key_, shape.before, shape.after,
                      text.substr(quote - shape.before, shape.before + 1 + shape.after));
            const auto it = index.by_key_.find(key_);
            if (it == index.by_key_.end()) {
                continue;
            }
            for (const std::uint32_t f : it->second) {
                const std::size_t offset = index.first_quote_[f];
                // A form whose first quote lies at `offset` would start before the text when the
                // quote is nearer the start than that. A form already marked in this generation
                // keeps its earlier, first occurrence.
                if (seen_[f] == generation_ || quote < offset) {
                    continue;
                }
                const std::string_view form = index.forms_[f];
                // The key only narrows the candidates, so the whole form is compared from its own
                // start.
                if (text.substr(quote - offset).starts_with(form)) {
                    seen_[f] = generation_;
                    found_.emplace_back(f, quote - offset);
                }
            }
        }
    }
    // A form without a quote cannot be reached through the text's quotes.
    for (const std::uint32_t f : index.without_quote_) {
        const std::size_t start = text.find(index.forms_[f]);
        if (start != std::string_view::npos) {
            found_.emplace_back(f, start);
        }
    }
    // Sorting by form number gives the ranges in form order, each form at most once, as the plain
    // build gives them.
    std::sort(found_.begin(), found_.end());
    for (const auto& [f, start] : found_) {
        ranges_.emplace_back(start, start + index.forms_[f].size());
    }
}

bool QuoteRanges::Contains(std::size_t position) const {
    for (const auto& [start, end] : ranges_) {
        // Both ends are included, so the byte just after a form also counts as covered.
        if (start <= position && position <= end) {
            return true;
        }
    }
    return false;
}

}  // namespace lorvane
