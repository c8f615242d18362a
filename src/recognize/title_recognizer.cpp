#include "recognize/title_recognizer.h"

namespace lorvane {

TitleRecognizer::TitleRecognizer(const RecognizerDictionaries& dictionaries,
                                 const RecognitionOptions& options)
    : dictionaries_(dictionaries), options_(options) {}

// Recognition stages are not wired in yet: a title names nothing.
AttributeSet TitleRecognizer::Recognize(const std::string& /*title*/,
                                        const std::vector<std::string>& /*multi_word_numbers*/) {
    return AttributeSet{};
}

}  // namespace lorvane
