/*
 * Collects document numbers written after "N ". The known multi-word numbers come first and are
 * cut out of a working copy of the text; then every remaining sign is read, its number running to
 * the next space. Reset must supply the list first. A number that is found is dropped from the
 * list, so later calls no longer look for it until the next Reset.
 */
#include "recognize/number_stage.h"

namespace lorvane {
namespace {

constexpr std::string_view kSign = "N ";

}  // namespace

void NumberStage::Reset(const std::vector<std::string>& multi_word_numbers) {
    multi_word_numbers_ = multi_word_numbers;
}

void NumberStage::FindNumbers(std::string_view text, AttributeSet& set) {
    text_.assign(text);

    // Most words first, so that a longer number is taken before one it contains.
    for (std::size_t k = multi_word_numbers_.size(); k-- > 0;) {
        sign_.assign(kSign);
        sign_ += multi_word_numbers_[k];
        const std::size_t first = text_.find(sign_);
        if (first == std::string::npos) {
            continue;
        }
        set.AddNumber(multi_word_numbers_[k]);
        // Erasing index k leaves the smaller indices, which are still to visit, unchanged.
        multi_word_numbers_.erase(multi_word_numbers_.begin() + static_cast<std::ptrdiff_t>(k));
        text_.erase(first, sign_.size());
        const std::size_t second = text_.find(sign_);
        if (second != std::string::npos) {
            text_.erase(second, sign_.size());
            if (first < text_.size()) {
                text_.erase(first, 1);
            }
        }
    }

    for (std::size_t at = text_.find(kSign); at != std::string::npos; at = text_.find(kSign, at)) {
        // Steps past the "N" and then over spaces; a sign followed only by spaces yields an empty
        // number. The next search resumes from here, so the same sign is not read twice.
        ++at;
        while (at < text_.size() && text_[at] == ' ') {
            ++at;
        }
        std::size_t end = text_.find(' ', at);
        if (end == std::string::npos) {
            end = text_.size();
        }
        set.AddNumber(std::string_view(text_).substr(at, end - at));
    }
}

}  // namespace lorvane
