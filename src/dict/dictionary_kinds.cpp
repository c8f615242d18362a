/*
 * Describes each of the thirteen dictionary kinds in one table. Each entry holds the file
 * extension, file type, column description and titles for the text form and editing window, open
 * and save ranks, error messages, dialog titles, report name, menu commands and a factory that
 * builds the dictionary. Dictionary and the windows read their text from here through KindOf,
 * which finds an entry by slot whatever its place in the table. Fields an entry leaves out keep
 * their defaults: an empty create title or a false loadable makes CreateDialog and LoadDialog
 * return nothing. FieldTitle gives a title for any field number, and DictionaryKindForFile gives
 * the kind for a file name.
 */
#include "dict/dictionary_kinds.h"

#include <algorithm>
#include <array>

#include "dict/bracket_phrase_dictionary.h"
#include "dict/case_form_dictionary.h"
#include "dict/correct_record_list.h"
#include "dict/date_format_dictionary.h"
#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/record_dictionary.h"
#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"

namespace lorvane {
namespace {

// Each entry's make points at one instantiation, which builds a fresh dictionary of that class
// with its default constructor.
template <class Dict>
std::unique_ptr<Dictionary> Make() {
    return std::make_unique<Dict>();
}

// A kind whose dictionary needs no class of its own: the plain record list.
template <class Record, DictSlot kSlot>
std::unique_ptr<Dictionary> MakeRecordDictionary() {
    return std::make_unique<RecordDictionary<Record>>(kSlot);
}

// This column description is shared by the document-kind and issuing-body entries; each alias adds
// another six case forms after the first six.
constexpr std::string_view kCaseColumns =
    "nominative, genitive, dative, accusative, instrumental, prepositional; "
    "then the same six forms for each alias";
// Several entries share this report-write message; the issuing-body entry has its own text, ending
// in "!".
constexpr std::string_view kSaveFailed = "Ошибка сохранения файла"_cp;

// The column titles of the generic editing window, one per text-form field.
constexpr std::array<std::string_view, 12> kInflectedTitles = {
    "Именительный падеж"_cp,      "Родительный падеж"_cp,       "Дательный падеж"_cp,
    "Винительный падеж"_cp,       "Творительный падеж"_cp,      "Предложный падеж"_cp,
    "Псевдоним, именительный"_cp, "Псевдоним, родительный"_cp,  "Псевдоним, дательный"_cp,
    "Псевдоним, винительный"_cp,  "Псевдоним, творительный"_cp, "Псевдоним, предложный"_cp,
};
// A view over the first six titles of kInflectedTitles, without the alias columns, for the
// case-form kind, whose rows hold six forms only.
constexpr std::span<const std::string_view> kCaseTitles{kInflectedTitles.data(), 6};
// The default-body entry sets repeated_titles to 2, so every field after the tenth takes "Между:
// от" and "Между: до" in turn, one pair per further date range.
constexpr std::array<std::string_view, 10> kDefaultBodyTitles = {
    "Заменяемый орган в родительном падеже"_cp,
    "Заменяющий орган"_cp,
    "Вид документа"_cp,
    "До даты"_cp,
    "После даты"_cp,
    "Заменяем до"_cp,
    "Заменяем после"_cp,
    "Заменяем между"_cp,
    "Между: от"_cp,
    "Между: до"_cp,
};
// These are four fixed fields; the correct-records entry sets no repeated_titles.
constexpr std::array<std::string_view, 4> kCorrectRecordTitles = {
    "Номер в базе"_cp, "Вид ошибки"_cp, "Ошибка"_cp, "Дата ошибки"_cp};
// With repeated_titles 2, fields after the third alternate between the last two titles: field 3 is
// "Вид документа в тексте" and field 4 is "Извлекаемый вид документа".
constexpr std::array<std::string_view, 3> kCombinationTitles = {
    "Фраза"_cp, "Вид документа в тексте"_cp, "Извлекаемый вид документа"_cp};
// These lists have one field, so any extra field repeats the single title.
constexpr std::array<std::string_view, 1> kUncheckedKindTitles = {"Виды документов"_cp};
constexpr std::array<std::string_view, 1> kUncheckedBodyTitles = {"Принявшие органы"_cp};
// With a repeated_titles of 0 or 1, every field past the third repeats "Формат даты", matching the
// "then each date format" of the phrase entry's columns.
constexpr std::array<std::string_view, 3> kPhraseTitles = {"Фраза"_cp, "Форматы года"_cp,
                                                           "Формат даты"_cp};
constexpr std::array<std::string_view, 1> kHiddenErrorTitles = {"Неотображаемые ошибки"_cp};
constexpr std::array<std::string_view, 1> kAcceptingWordTitles = {"\"принимающие\" слова"_cp};
// The date format comes first, then the year-word flags, as the date-format entry's columns text
// says.
constexpr std::array<std::string_view, 2> kDateFormatTitles = {"Формат даты"_cp, "Форматы года"_cp};
constexpr std::array<std::string_view, 1> kIgnoredBracketTitles = {"Фраза"_cp};

// The menu commands' numbers are the ones every earlier version used; the accelerator table of
// the main window refers to the same numbers.
const std::array<DictionaryKind, kDictSlotCount> kKinds = {{
    {
        .slot = kKindsSlot,
        .extension = "dcd",
        .file_type = "Словарь видов документов"_cp,
        .columns = kCaseColumns,
        .field_titles = kInflectedTitles,
        .repeated_titles = 6,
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
        .field_titles = kInflectedTitles,
        .repeated_titles = 6,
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
        .field_titles = kDefaultBodyTitles,
        .repeated_titles = 2,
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
        .field_titles = kCorrectRecordTitles,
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
        .field_titles = kCombinationTitles,
        .repeated_titles = 2,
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
        .field_titles = kUncheckedKindTitles,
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
        .field_titles = kUncheckedBodyTitles,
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
        .field_titles = kPhraseTitles,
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
        .field_titles = kHiddenErrorTitles,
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
        .field_titles = kAcceptingWordTitles,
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
        .field_titles = kDateFormatTitles,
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
        .field_titles = kIgnoredBracketTitles,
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
        .field_titles = kCaseTitles,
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

// Returns the table in its declared order; KindOf is the lookup by slot.
std::span<const DictionaryKind> DictionaryKinds() {
    return kKinds;
}

const DictionaryKind& KindOf(DictSlot slot) {
    // Built once, on the first call, as a function-local static that maps each slot to its entry,
    // so the table may list the kinds in any order.
    static const std::array<const DictionaryKind*, kDictSlotCount> by_slot = [] {
        // Slots that no entry names stay null.
        std::array<const DictionaryKind*, kDictSlotCount> index{};
        for (const DictionaryKind& kind : kKinds) {
            // Each entry fills the place of its own slot.
            index[kind.slot] = &kind;
        }
        return index;
    }();
    // at() throws std::out_of_range for a slot number at or past kDictSlotCount.
    return *by_slot.at(static_cast<std::size_t>(slot));
}

std::string_view FieldTitle(const DictionaryKind& kind, std::size_t field) {
    const std::span<const std::string_view> titles = kind.field_titles;
    // A kind without titles gives an empty title for every field.
    if (titles.empty()) {
        return {};
    }
    // A field within the list takes its own title: field 0 of the default-body kind is "Заменяемый
    // орган в родительном падеже".
    if (field < titles.size()) {
        return titles[field];
    }
    // This is the number of trailing titles that repeat, held between 1 and the list size: 0
    // counts as 1, and a value above the list size repeats the whole list.
    const std::size_t group = std::clamp<std::size_t>(kind.repeated_titles, 1, titles.size());
    // Fields past the list cycle through its last group of titles. For the document kinds, with 12
    // titles in a group of 6, field 12 gives titles[6], the alias nominative, and field 19 gives
    // titles[6 + 7 % 6], that is titles[7].
    return titles[titles.size() - group + (field - titles.size()) % group];
}

const DictionaryKind* DictionaryKindForFile(std::string_view file_name) {
    // The last dot splits off the extension, so "base.v2.DCD" yields "DCD".
    const std::size_t dot = file_name.rfind('.');
    // A name without a dot is taken whole, so "dcd" alone also matches.
    const std::string_view extension =
        dot == std::string_view::npos ? file_name : file_name.substr(dot + 1);
    for (const DictionaryKind& kind : kKinds) {
        // Lengths must match first; every table extension has three letters, so an empty
        // extension, from a name ending in a dot, matches nothing.
        if (kind.extension.size() == extension.size()) {
            bool same = true;
            for (std::size_t i = 0; i < extension.size(); ++i) {
                const char c = extension[i];
                // Only ASCII A–Z are lowered before the compare, since the table's extensions are
                // lowercase; other bytes compare as they are.
                same = same && (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == kind.extension[i];
            }
            if (same) {
                // The first match in table order wins.
                return &kind;
            }
        }
    }
    // No kind uses this extension.
    return nullptr;
}

}  // namespace lorvane
