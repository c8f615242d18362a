#include "dict/word_lists.h"

#include <cstdint>

#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

FileDialogRequest Dialog(std::string_view title, std::string_view filter,
                         std::string_view extension) {
    FileDialogRequest request;
    request.title = title;
    request.filter = filter;
    request.default_extension = extension;
    return request;
}

constexpr std::string_view kAcceptFilter = "Словарь \"принимающих\" слов (*.daw)|*.daw||"_cp;
constexpr std::string_view kBracketFilter = "Словарь игнорируемых скобок (*.dib)|*.dib||"_cp;
constexpr std::string_view kHiddenFilter = "Словарь неотображаемых ошибок (*.dns)|*.dns||"_cp;

}  // namespace

std::optional<std::string> AcceptingWordList::BuildTextReport() {
    return ListReport("\t\tСловарь \"принимающих\" слов\n\n"_cp);
}

std::optional<TextReportSpec> AcceptingWordList::TextReport() const {
    return TextReportSpec{"Словарь принимающих слов"_cp, "Ошибка сохранения файла"_cp};
}

std::optional<FileDialogRequest> AcceptingWordList::CreateDialog() const {
    return Dialog("Создать словарь \"принимающих\" слов"_cp, kAcceptFilter, "daw");
}

std::optional<FileDialogRequest> AcceptingWordList::LoadDialog() const {
    return Dialog("Открыть словарь \"принимающих\" слов"_cp, kAcceptFilter, "daw");
}

std::string_view AcceptingWordList::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря \"принимающих\" слов!"_cp;
}

void IgnoredBracketList::Serialize(DictionaryArchive& archive) {
    if (!archive.IsLoading()) {
        TextListDictionary::Serialize(archive);
        return;
    }
    records_.clear();
    // 64 bits so that counting down from a negative count never wraps; the archive runs out of
    // bytes long before.
    for (std::int64_t remaining = archive.ReadInt32(); remaining != 0; --remaining) {
        std::string entry = archive.ReadString();
        records_.push_back(std::move(entry));
    }
}

std::optional<FileDialogRequest> IgnoredBracketList::CreateDialog() const {
    return Dialog("Создать словарь"_cp, kBracketFilter, "dib");
}

std::optional<FileDialogRequest> IgnoredBracketList::LoadDialog() const {
    return Dialog("Открыть словарь"_cp, kBracketFilter, "dib");
}

std::string_view IgnoredBracketList::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря игнорируемых скобок!"_cp;
}

std::optional<std::string> HiddenErrorList::BuildTextReport() {
    return ListReport("\t\tСловарь неотображаемых ошибок\n\n"_cp);
}

std::optional<TextReportSpec> HiddenErrorList::TextReport() const {
    return TextReportSpec{"Словарь неотображаемых ошибок"_cp, "Ошибка сохранения файла"_cp};
}

std::optional<FileDialogRequest> HiddenErrorList::CreateDialog() const {
    return Dialog("Создать словарь неотображаемых ошибок"_cp, kHiddenFilter, "dns");
}

std::optional<FileDialogRequest> HiddenErrorList::LoadDialog() const {
    return Dialog("Открыть словарь неотображаемых ошибок"_cp, kHiddenFilter, "dns");
}

std::string_view HiddenErrorList::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря неотображаемых ошибок!"_cp;
}

}  // namespace lorvane
