#include "dict/dictionary_kinds.h"

#include <array>

#include "dict/bracket_phrase_dictionary.h"
#include "dict/case_form_dictionary.h"
#include "dict/correct_record_list.h"
#include "dict/date_format_dictionary.h"
#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"

namespace lorvane {
namespace {

template <class Dict>
std::unique_ptr<Dictionary> Make() {
    return std::make_unique<Dict>();
}

constexpr std::string_view kCaseColumns =
    "nominative, genitive, dative, accusative, instrumental, prepositional; "
    "then the same six forms for each alias";
constexpr std::string_view kSaveFailed = "Ошибка сохранения файла"_cp;

// The menu commands' numbers are the ones every earlier version used; the accelerator table of
// the main window refers to the same numbers.
const std::array<DictionaryKind, kDictSlotCount> kKinds = {{
    {
        .slot = kKindsSlot,
        .extension = "dcd",
        .file_type = "Словарь видов документов"_cp,
        .columns = kCaseColumns,
        .open_rank = 1,
        .save_rank = 0,
        .io_error = "Ошибка операции ввода/вывода словаря видов документов!"_cp,
        .save_error = "Ошибка сохранения словаря видов документов!"_cp,
        .create_title = "Создать словарь видов документов"_cp,
        .open_title = "Открыть словарь видов документов"_cp,
        .report_name = "Отчёт"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь видов документов"_cp,
        .edit = {32772, "Словарь видов &документов...\tCtrl+Д"_cp,
                 "Открыть словарь видов документов для редактирования"_cp},
        .text_export = {32796, "словарь видов &документов..."_cp,
                        "Сохранить содержимое словаря видов документов в виде текстового файла"_cp},
        .make = &Make<DocumentKindDictionary>,
    },
    {
        .slot = kBodiesSlot,
        .extension = "dco",
        .file_type = "Словарь принявших органов"_cp,
        .columns = kCaseColumns,
        .open_rank = 2,
        .save_rank = 1,
        .io_error = "Ошибка операции ввода/вывода словаря принявших органов!"_cp,
        .create_title = "Создать словарь принявших органов"_cp,
        .open_title = "Открыть словарь принявших органов"_cp,
        .report_name = "Отчёт"_cp,
        .report_write_failure = "Ошибка сохранения файла!"_cp,
        .caption = "Словарь принявших органов"_cp,
        .edit = {32773, "Словарь принявших &органов...\tCtrl+О"_cp,
                 "Открыть словарь принявших органов для редактирования"_cp},
        .text_export = {32797, "словарь принявших &органов..."_cp,
                        "Сохранить содержимое словаря принявших органовв виде текстового файла"_cp},
        .make = &Make<IssuingBodyDictionary>,
    },
    {
        .slot = kDefaultBodiesSlot,
        .extension = "ddo",
        .columns = "replaced body (genitive), replacing body, document kind, before date, after "
                   "date, check before, check after, check between; then start and end of each "
                   "date range",
        .open_rank = 6,
        .save_rank = 2,
        .io_error = "Ошибка операции ввода/вывода словаря принявших органов по умолчанию!"_cp,
        .loadable = false,
        .caption = "Принявшие органы по умолчанию"_cp,
        .edit = {32793, "Словарь принявших органов по &умолчанию...\tCtrl+У"_cp,
                 "Открыть словарь принявших органов по умолчанию для редактирования"_cp},
        .text_export = {32798, "словарь принявших органов по &умолчанию..."_cp,
                        "Сохранить содержимое словаря принявших органов по умолчанию в виде "
                        "текстового файла"_cp},
        .make = &Make<DefaultBodyDictionary>,
    },
    {
        .slot = kCorrectRecordsSlot,
        .extension = "dcn",
        .file_type = "Словарь правильных номеров записей"_cp,
        .columns = "number in base, error kind, item, error date",
        .open_rank = 8,
        .save_rank = 7,
        .io_error = "Ошибка операции ввода/вывода словаря правильных записей!"_cp,
        .create_title = "Создать словарь правильных номеров записей"_cp,
        .open_title = "Открыть словарь правильных номеров записей"_cp,
        .report_name = "Словарь правильных записей"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь правильных записей"_cp,
        .edit = {32774, "Словарь &правильных записей...\tCtrl+П"_cp,
                 "Открыть словарь правильных записей для редактирования"_cp},
        .text_export = {32799, "словарь &правильных записей..."_cp,
                        "Сохранить содержимое словаря правильных записей в виде текстового "
                        "файла"_cp},
        .make = &Make<CorrectRecordList>,
    },
    {
        .slot = kCombinationsSlot,
        .extension = "dcc",
        .file_type = "Словарь комбинаций видов документов"_cp,
        .columns = "phrase; then kind in text and extracted kind of each pair",
        .open_rank = 7,
        .save_rank = 8,
        .io_error = "Ошибка операции ввода/вывода словаря комбинаций видов документов!"_cp,
        .create_title = "Создать словарь комбинаций видов документов"_cp,
        .open_title = "Открыть словарь комбинаций видов документов"_cp,
        .report_name = "Комбинации видов документов"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь комбинаций видов документов"_cp,
        .edit = {32776, "Словарь &комбинаций видов документов...\tCtrl+К"_cp,
                 "Открыть словарь комбинация видов документов для редактирования"_cp},
        .text_export = {32800, "словарь &комбинаций видов документов..."_cp,
                        "Сохранить содержимое словаря комбинаций видов документов в виде "
                        "текстового файла"_cp},
        .make = &Make<KindCombinationDictionary>,
    },
    {
        .slot = kUncheckedKindsSlot,
        .extension = "ded",
        .file_type = "Словарь непроверяемых видов документов"_cp,
        .columns = "unchecked document kind",
        .open_rank = 3,
        .save_rank = 3,
        .io_error = "Ошибка операции ввода/вывода словаря исключений!"_cp,
        .create_title = "Создать словарь непроверяемых видов документов"_cp,
        .open_title = "Открыть словарь непроверяемых видов документов"_cp,
        .caption = "Словарь непроверяемых видов документов"_cp,
        .edit = {32780, "Словарь &непроверяемых видов документов...\tCtrl+Н"_cp,
                 "Открыть словарь непроверяемых видов документов для редактирования"_cp},
        .text_export = {32801, "словарь &непроверяемых видов документов..."_cp,
                        "Сохранить содержимое словаря непроверяемых видов документов в виде "
                        "текстового файла"_cp},
        .make = &Make<UncheckedKindList>,
    },
    {
        .slot = kUncheckedBodiesSlot,
        .extension = "deo",
        .file_type = "Словарь непроверяемых принявших органов"_cp,
        .columns = "unchecked issuing body",
        .open_rank = 4,
        .save_rank = 4,
        .io_error = "Ошибка операции ввода/вывода словаря исключений!"_cp,
        .create_title = "Создать словарь непроверяемых принявших органов"_cp,
        .open_title = "Открыть словарь непроверяемых принявших органов"_cp,
        .caption = "Словарь непроверяемых принявших органов"_cp,
        .edit = {32781, "Словарь н&епроверяемых принявших органов...\tCtrl+Е"_cp,
                 "Открыть словарь непроверяемых принявших органов для редактирования"_cp},
        .text_export = {32805, "словарь н&епроверяемых принявших органов..."_cp, {}},
        .make = &Make<UncheckedBodyList>,
    },
    {
        .slot = kPhrasesSlot,
        .extension = "dfr",
        .file_type = "Словарь фраз"_cp,
        .columns = "phrase, year-word flags (1 Г, 2 Г., 4 ГОДА); then each date format",
        .open_rank = 5,
        .save_rank = 6,
        .io_error = "Ошибка операции ввода/вывода словаря фраз для проверки в скобках!"_cp,
        .load_failure = "Ошибка чтения словаря фраз!"_cp,
        .create_title = "Создать словарь фраз"_cp,
        .open_title = "Открыть словарь"_cp,
        .report_name = "Словарь"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь фраз для проверки в скобках"_cp,
        .edit = {32788, "Словарь &фраз для проверки в скобках...\tCtrl+Ф"_cp,
                 "Открыть словарь фраз для проверки в скобках для редактирования"_cp},
        .text_export = {32803, "словарь &фраз для поиска в скобках..."_cp,
                        "Сохранить содержимое словаря фраз для поиска в скобках в виде "
                        "текстового файла"_cp},
        .make = &Make<BracketPhraseDictionary>,
    },
    {
        .slot = kHiddenErrorsSlot,
        .extension = "dns",
        .file_type = "Словарь неотображаемых ошибок"_cp,
        .columns = "non-displayed error item",
        .open_rank = 9,
        .save_rank = 9,
        .io_error = "Ошибка операции ввода/вывода словаря неотображаемых ошибок!"_cp,
        .create_title = "Создать словарь неотображаемых ошибок"_cp,
        .open_title = "Открыть словарь неотображаемых ошибок"_cp,
        .report_name = "Словарь неотображаемых ошибок"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь неотображаемых ошибок"_cp,
        .edit = {32794, "Словарь нео&тображаемых ошибок...\tCtrl+Т"_cp,
                 "Открыть словарь неотображаемых ошибок для редактирования"_cp},
        .text_export = {32804, "словарь нео&тображаемых ошибок..."_cp,
                        "Сохранить содержимое словаря неотображаемых ошибок в виде текстового "
                        "файла"_cp},
        .make = &Make<HiddenErrorList>,
    },
    {
        .slot = kAcceptingWordsSlot,
        .extension = "daw",
        .file_type = "Словарь \"принимающих\" слов"_cp,
        .columns = "accepting word",
        .open_rank = 10,
        .save_rank = 10,
        .io_error = "Ошибка операции ввода/вывода словаря \"принимающих\" слов!"_cp,
        .create_title = "Создать словарь \"принимающих\" слов"_cp,
        .open_title = "Открыть словарь \"принимающих\" слов"_cp,
        .report_name = "Словарь принимающих слов"_cp,
        .report_write_failure = kSaveFailed,
        .caption = "Словарь \"принимающих\" слов"_cp,
        .edit = {32810, "Словарь \"принимающих\" &слов...\tCtrl+Л"_cp,
                 "Открыть словарь \"принимающих\" слов"_cp},
        .text_export = {32811, "cловарь \"принимающих\" &слов"_cp,
                        "Сохранить содержимое словаря  принимающих\" слов в виде текстового "
                        "файла"_cp},
        .make = &Make<AcceptingWordList>,
    },
    {
        .slot = kDateFormatsSlot,
        .extension = "ddt",
        .file_type = "Словарь форматов дат"_cp,
        .columns = "date format, year-word flags (1 Г, 2 Г., 4 ГОДА)",
        .open_rank = 11,
        .save_rank = 11,
        .io_error = "Ошибка операции ввода/вывода словаря форматов дат!"_cp,
        .caption = "Словарь форматов дат"_cp,
        .edit = {32812, "Словарь ф&орматов дат...\tCtrl+О"_cp, "Открыть словарь форматов дат"_cp},
        .make = &Make<DateFormatDictionary>,
    },
    {
        .slot = kIgnoredBracketsSlot,
        .extension = "dib",
        .file_type = "Словарь игнорируемых скобок"_cp,
        .columns = "ignored bracket phrase",
        .open_rank = 12,
        .save_rank = 12,
        .io_error = "Ошибка операции ввода/вывода словаря игнорируемых скобок!"_cp,
        .create_title = "Создать словарь"_cp,
        .open_title = "Открыть словарь"_cp,
        .caption = "Словарь игнорируемых скобок"_cp,
        .edit = {32814, "Словарь игнорируемых скобок...\tCtrl+И"_cp,
                 "Открыть словарь игнорируемых скобок"_cp},
        .make = &Make<IgnoredBracketList>,
    },
    {
        .slot = kCaseFormsSlot,
        .extension = "udc",
        .file_type = "Универсальный словарь"_cp,
        .columns = "nominative, genitive, dative, accusative, instrumental, prepositional",
        .open_rank = 0,
        .save_rank = 5,
        .io_error = "Ошибка операции ввода/вывода универсального словаря!"_cp,
        .create_title = "Создать универсальный словарь"_cp,
        .open_title = "Открыть универсальный словарь"_cp,
        .caption = "Универсальный словарь"_cp,
        .edit = {32830, "&Универсальный словарь..."_cp,
                 "Открыть универсальный словарь падежных форм для редактирования"_cp},
        .own_menu_group = true,
        .make = &Make<CaseFormDictionary>,
    },
}};

}  // namespace

std::span<const DictionaryKind> DictionaryKinds() {
    return kKinds;
}

const DictionaryKind& KindOf(DictSlot slot) {
    static const std::array<const DictionaryKind*, kDictSlotCount> by_slot = [] {
        std::array<const DictionaryKind*, kDictSlotCount> index{};
        for (const DictionaryKind& kind : kKinds) {
            index[kind.slot] = &kind;
        }
        return index;
    }();
    return *by_slot.at(static_cast<std::size_t>(slot));
}

const DictionaryKind* DictionaryKindForFile(std::string_view file_name) {
    const std::size_t dot = file_name.rfind('.');
    const std::string_view extension =
        dot == std::string_view::npos ? file_name : file_name.substr(dot + 1);
    for (const DictionaryKind& kind : kKinds) {
        if (kind.extension.size() == extension.size()) {
            bool same = true;
            for (std::size_t i = 0; i < extension.size(); ++i) {
                const char c = extension[i];
                same = same && (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == kind.extension[i];
            }
            if (same) {
                return &kind;
            }
        }
    }
    return nullptr;
}

}  // namespace lorvane
