/*
 * Generates the synthetic input for the check benches. It builds dictionaries of document kinds
 * and issuing bodies, each in the nominative, genitive and instrumental. It also writes the other
 * dictionaries the check reads from the same folder, and a DOS-encoded export of records whose
 * titles name those kinds and bodies. MakeKinds and MakeBodies build the names first,
 * WriteDictionaries stores them through the dictionary classes, and Documents turns them into
 * record blocks. One std::mt19937 seeded from the sizes drives every choice in that order, so the
 * same seed and sizes give the same kinds, bodies and documents. Text is built in UTF-8, converted
 * to code page 1251 for the dictionaries and on to 866 for the export.
 */
#include "export_generator.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <set>
#include <string_view>
#include <vector>

#include "base/file_io.h"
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
#include "settings/settings_file.h"
#include "text/code_page.h"

namespace lorvane::bench {
namespace {

// Everything below is written in UTF-8 and converted to code page 1251 when stored.

struct Noun {
    // Nominative forms fill the record sections, genitive forms follow the kind in a title, and
    // instrumental forms follow phrases such as УТВ. ПОСТАНОВЛЕНИЕМ.
    std::string_view nominative, genitive, instrumental;
    // AdjectiveForms picks its endings from this letter; any letter other than f, n or p takes the
    // masculine endings.
    char gender;  // m, f, n or p (plural)
};

// MakeKinds adds these first and in this order, so the first eight are the kinds PickKind favours.
// The first 40 kinds, from which Next draws bracketed attachments, are these 38, then the federal
// law, then the first two-word kind.
constexpr std::array<Noun, 38> kKindNouns{{
    {"ПОСТАНОВЛЕНИЕ", "ПОСТАНОВЛЕНИЯ", "ПОСТАНОВЛЕНИЕМ", 'n'},
    {"ПРИКАЗ", "ПРИКАЗА", "ПРИКАЗОМ", 'm'},
    {"РАСПОРЯЖЕНИЕ", "РАСПОРЯЖЕНИЯ", "РАСПОРЯЖЕНИЕМ", 'n'},
    {"РЕШЕНИЕ", "РЕШЕНИЯ", "РЕШЕНИЕМ", 'n'},
    {"ПИСЬМО", "ПИСЬМА", "ПИСЬМОМ", 'n'},
    {"УКАЗ", "УКАЗА", "УКАЗОМ", 'm'},
    {"ЗАКОН", "ЗАКОНА", "ЗАКОНОМ", 'm'},
    {"ПОЛОЖЕНИЕ", "ПОЛОЖЕНИЯ", "ПОЛОЖЕНИЕМ", 'n'},
    {"ИНСТРУКЦИЯ", "ИНСТРУКЦИИ", "ИНСТРУКЦИЕЙ", 'f'},
    {"ПРАВИЛА", "ПРАВИЛ", "ПРАВИЛАМИ", 'p'},
    {"ПОРЯДОК", "ПОРЯДКА", "ПОРЯДКОМ", 'm'},
    {"РЕГЛАМЕНТ", "РЕГЛАМЕНТА", "РЕГЛАМЕНТОМ", 'm'},
    {"ПЕРЕЧЕНЬ", "ПЕРЕЧНЯ", "ПЕРЕЧНЕМ", 'm'},
    {"ПРОГРАММА", "ПРОГРАММЫ", "ПРОГРАММОЙ", 'f'},
    {"СОГЛАШЕНИЕ", "СОГЛАШЕНИЯ", "СОГЛАШЕНИЕМ", 'n'},
    {"ДОГОВОР", "ДОГОВОРА", "ДОГОВОРОМ", 'm'},
    {"РЕКОМЕНДАЦИИ", "РЕКОМЕНДАЦИЙ", "РЕКОМЕНДАЦИЯМИ", 'p'},
    {"УКАЗАНИЕ", "УКАЗАНИЯ", "УКАЗАНИЕМ", 'n'},
    {"РАЗЪЯСНЕНИЕ", "РАЗЪЯСНЕНИЯ", "РАЗЪЯСНЕНИЕМ", 'n'},
    {"ТРЕБОВАНИЯ", "ТРЕБОВАНИЙ", "ТРЕБОВАНИЯМИ", 'p'},
    {"МЕТОДИКА", "МЕТОДИКИ", "МЕТОДИКОЙ", 'f'},
    {"СТАНДАРТ", "СТАНДАРТА", "СТАНДАРТОМ", 'm'},
    {"УСТАВ", "УСТАВА", "УСТАВОМ", 'm'},
    {"КОДЕКС", "КОДЕКСА", "КОДЕКСОМ", 'm'},
    {"КОНЦЕПЦИЯ", "КОНЦЕПЦИИ", "КОНЦЕПЦИЕЙ", 'f'},
    {"СТРАТЕГИЯ", "СТРАТЕГИИ", "СТРАТЕГИЕЙ", 'f'},
    {"ПЛАН", "ПЛАНА", "ПЛАНОМ", 'm'},
    {"ПРОТОКОЛ", "ПРОТОКОЛА", "ПРОТОКОЛОМ", 'm'},
    {"ТЕЛЕГРАММА", "ТЕЛЕГРАММЫ", "ТЕЛЕГРАММОЙ", 'f'},
    {"ИНФОРМАЦИЯ", "ИНФОРМАЦИИ", "ИНФОРМАЦИЕЙ", 'f'},
    {"ОПРЕДЕЛЕНИЕ", "ОПРЕДЕЛЕНИЯ", "ОПРЕДЕЛЕНИЕМ", 'n'},
    {"ЗАКЛЮЧЕНИЕ", "ЗАКЛЮЧЕНИЯ", "ЗАКЛЮЧЕНИЕМ", 'n'},
    {"ФОРМА", "ФОРМЫ", "ФОРМОЙ", 'f'},
    {"КЛАССИФИКАТОР", "КЛАССИФИКАТОРА", "КЛАССИФИКАТОРОМ", 'm'},
    {"НОРМЫ", "НОРМ", "НОРМАМИ", 'p'},
    {"ТАРИФЫ", "ТАРИФОВ", "ТАРИФАМИ", 'p'},
    {"ОБЗОР", "ОБЗОРА", "ОБЗОРОМ", 'm'},
    {"СПРАВКА", "СПРАВКИ", "СПРАВКОЙ", 'f'},
}};

// Stems of adjectives with hard endings; a leading "!" marks a stressed ending (-ОЙ).
// clang-format off
constexpr std::array<std::string_view, 30> kAdjectiveStems{
    "ВРЕМЕНН", "ОСНОВН", "ФЕДЕРАЛЬН", "ЕДИН", "ОБЯЗАТЕЛЬН", "ПРИМЕРН", "СВОДН", "КОНСТИТУЦИОНН",
    "!ОТРАСЛЕВ", "!ТИПОВ", "ГОСУДАРСТВЕНН", "МУНИЦИПАЛЬН", "ИНДИВИДУАЛЬН", "СОВМЕСТН", "КОЛЛЕКТИВН",
    "!ЦЕЛЕВ", "!ПРАВОВ", "НОРМАТИВН", "ДОПОЛНИТЕЛЬН", "ПОСТОЯНН", "СПЕЦИАЛЬН", "АДМИНИСТРАТИВН",
    "ИНФОРМАЦИОНН", "КВАЛИФИКАЦИОНН", "ПЕРСПЕКТИВН", "ИНВЕСТИЦИОНН", "ПРОИЗВОДСТВЕНН", "ТАМОЖЕНН",
    "!НАЛОГОВ", "ОТЧЕТН",
};
// clang-format on

struct Forms {
    // Every generated kind, body and alias carries its phrase in these three cases.
    std::string nominative, genitive, instrumental;
};

// Declines a stem for the gender of its noun: ОСНОВН with 'f' gives ОСНОВНАЯ, ОСНОВНОЙ, ОСНОВНОЙ,
// and !ТИПОВ with 'm' gives ТИПОВОЙ, ТИПОВОГО, ТИПОВЫМ; the stem must not be empty since its first
// byte is read.
Forms AdjectiveForms(std::string_view stem, char gender) {
    const bool stressed = stem.front() == '!';
    const std::string base(stressed ? stem.substr(1) : stem);
    switch (gender) {
        case 'f':
            return {base + "АЯ", base + "ОЙ", base + "ОЙ"};
        case 'n':
            return {base + "ОЕ", base + "ОГО", base + "ЫМ"};
        case 'p':
            return {base + "ЫЕ", base + "ЫХ", base + "ЫМИ"};
        default:
            // Only the masculine nominative depends on the stress mark; the other masculine cases
            // and all other genders end alike either way.
            return {base + (stressed ? "ОЙ" : "ЫЙ"), base + "ОГО", base + "ЫМ"};
    }
}

// Joins case by case, so an adjective and its noun decline as one phrase: ФЕДЕРАЛЬНОГО ЗАКОНА in
// the genitive.
Forms Join(const Forms& a, const Forms& b) {
    return {a.nominative + ' ' + b.nominative, a.genitive + ' ' + b.genitive,
            a.instrumental + ' ' + b.instrumental};
}

// Copies the noun's views into owned strings so that Join can concatenate them.
Forms NounForms(const Noun& noun) {
    return {std::string(noun.nominative), std::string(noun.genitive),
            std::string(noun.instrumental)};
}

// First letters of the words: ФЕДЕРАЛЬНЫЙ ЗАКОН -> ФЗ (two bytes per Cyrillic letter in UTF-8).
std::string Abbreviation(const std::string& phrase) {
    std::string out;
    bool word_start = true;
    // Takes the first character of each word; a lead byte of the form 110xxxxx starts a two-byte
    // UTF-8 character, as every Cyrillic capital here does, so ФЕДЕРАЛЬНЫЙ ЗАКОН gives 4 bytes.
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        // Only spaces separate words: a hyphen or dot stays inside a word and starts no new
        // letter.
        if (phrase[i] == ' ') {
            word_start = true;
        } else if (word_start) {
            const bool two_bytes = (static_cast<unsigned char>(phrase[i]) & 0xE0) == 0xC0;
            out += phrase.substr(i, two_bytes ? 2 : 1);
            word_start = false;
        }
    }
    return out;
}

// A kind with the aliases its dictionary row lists; the abbreviations used as aliases are the same
// string in all three cases.
struct Kind {
    Forms forms;
    std::vector<Forms> aliases;
};

// Builds `count` distinct kinds, keyed by nominative. It adds the 38 nouns, then the federal law,
// then every stem with every noun, then random pairs of stems until the count is reached.
std::vector<Kind> MakeKinds(int count, std::mt19937& random) {
    std::vector<Kind> kinds;
    std::set<std::string> seen;
    const auto add = [&](Forms forms) {
        if (static_cast<int>(kinds.size()) < count && seen.insert(forms.nominative).second) {
            Kind kind{std::move(forms), {}};
            // Abbreviations of three words and more only: two letters too often spell a word
            // of the titles (ОТ, ПО).
            const std::string abbreviation = Abbreviation(kind.forms.nominative);
            // The alias draw happens only for accepted kinds whose abbreviation has three letters
            // or more (6 bytes), and 2 in 5 of those get it; ОБЯЗАТЕЛЬНЫЕ ПРАВИЛА abbreviates to 4
            // bytes and draws nothing.
            if (abbreviation.size() >= 6 && random() % 5 < 2) {
                kind.aliases.push_back({abbreviation, abbreviation, abbreviation});
            }
            kinds.push_back(std::move(kind));
        }
    };
    for (const Noun& noun : kKindNouns) {
        add(NounForms(noun));
    }
    add({"ФЕДЕРАЛЬНЫЙ ЗАКОН", "ФЕДЕРАЛЬНОГО ЗАКОНА", "ФЕДЕРАЛЬНЫМ ЗАКОНОМ"});
    // The ФЗ alias goes to whichever kind is last in the list; that is the law when count exceeds
    // 38.
    kinds.back().aliases.push_back({"ФЗ", "ФЗ", "ФЗ"});
    for (std::string_view stem : kAdjectiveStems) {
        for (const Noun& noun : kKindNouns) {
            // 30 stems by 38 nouns offer 1140 two-word kinds; ФЕДЕРАЛЬНЫЙ ЗАКОН comes up again
            // here (stem ФЕДЕРАЛЬН with ЗАКОН) and `seen` drops it.
            add(Join(AdjectiveForms(stem, noun.gender), NounForms(noun)));
        }
    }
    // Three-word kinds come only when count exceeds the kinds above. Equal stems are skipped and a
    // repeated pair is dropped by `seen`, so the loop keeps drawing until enough distinct kinds
    // exist.
    while (static_cast<int>(kinds.size()) < count) {
        const Noun& noun = kKindNouns[random() % kKindNouns.size()];
        const std::string_view first = kAdjectiveStems[random() % kAdjectiveStems.size()];
        const std::string_view second = kAdjectiveStems[random() % kAdjectiveStems.size()];
        if (first != second) {
            add(Join(Join(AdjectiveForms(first, noun.gender), AdjectiveForms(second, noun.gender)),
                     NounForms(noun)));
        }
    }
    return kinds;
}

// A head noun of a body name and how its tail is built: with a domain from kDomains, with a ПО
// phrase from kPoDomains, or with the region alone.
struct BodyHead {
    Forms forms;
    std::string_view alias;  // a second name of the head, nominative; empty when none
    // Genitive and instrumental of the alias, joined to the same tail as the full head.
    std::string_view alias_genitive, alias_instrumental;
    // Whether a domain comes between the head and the region, as in МИНИСТЕРСТВО ФИНАНСОВ РФ.
    bool takes_domain;
    bool domain_with_po;  // "КОМИТЕТ ПО ТАРИФАМ" rather than "МИНИСТЕРСТВО ФИНАНСОВ"
};

// Built once on first use; the alias views point into string literals, so they stay valid for the
// whole run.
const std::vector<BodyHead>& BodyHeads() {
    // clang-format off
    static const std::vector<BodyHead> heads = {
        {{"МИНИСТЕРСТВО", "МИНИСТЕРСТВА", "МИНИСТЕРСТВОМ"}, "МИН-ВО", "МИН-ВА", "МИН-ВОМ", true, false},
        {{"ДЕПАРТАМЕНТ", "ДЕПАРТАМЕНТА", "ДЕПАРТАМЕНТОМ"}, "ДЕП.", "ДЕП.", "ДЕП.", true, false},
        {{"УПРАВЛЕНИЕ", "УПРАВЛЕНИЯ", "УПРАВЛЕНИЕМ"}, "УПР.", "УПР.", "УПР.", true, false},
        {{"КОМИТЕТ", "КОМИТЕТА", "КОМИТЕТОМ"}, "", "", "", true, true},
        {{"СЛУЖБА", "СЛУЖБЫ", "СЛУЖБОЙ"}, "", "", "", true, true},
        {{"АГЕНТСТВО", "АГЕНТСТВА", "АГЕНТСТВОМ"}, "", "", "", true, true},
        {{"ИНСПЕКЦИЯ", "ИНСПЕКЦИИ", "ИНСПЕКЦИЕЙ"}, "", "", "", true, true},
        {{"ПРАВИТЕЛЬСТВО", "ПРАВИТЕЛЬСТВА", "ПРАВИТЕЛЬСТВОМ"}, "", "", "", false, false},
        {{"АДМИНИСТРАЦИЯ", "АДМИНИСТРАЦИИ", "АДМИНИСТРАЦИЕЙ"}, "МЭРИЯ", "МЭРИИ", "МЭРИЕЙ", false, false},
        {{"ГУБЕРНАТОР", "ГУБЕРНАТОРА", "ГУБЕРНАТОРОМ"},
         "ГЛАВА АДМИНИСТРАЦИИ", "ГЛАВЫ АДМИНИСТРАЦИИ", "ГЛАВОЙ АДМИНИСТРАЦИИ", false, false},
        {{"ЗАКОНОДАТЕЛЬНОЕ СОБРАНИЕ", "ЗАКОНОДАТЕЛЬНОГО СОБРАНИЯ", "ЗАКОНОДАТЕЛЬНЫМ СОБРАНИЕМ"},
         "", "", "", false, false},
        {{"ДУМА", "ДУМЫ", "ДУМОЙ"}, "", "", "", false, false},
        {{"ГЛАВА", "ГЛАВЫ", "ГЛАВОЙ"}, "", "", "", false, false},
    };
    // clang-format on
    return heads;
}

// clang-format off
constexpr std::array<std::string_view, 26> kDomains{
    "ФИНАНСОВ", "ЗДРАВООХРАНЕНИЯ", "ОБРАЗОВАНИЯ", "ЭКОНОМИКИ", "КУЛЬТУРЫ", "ТРАНСПОРТА", "ЮСТИЦИИ",
    "СЕЛЬСКОГО ХОЗЯЙСТВА", "ПРИРОДНЫХ РЕСУРСОВ", "ПРОМЫШЛЕННОСТИ", "ЭНЕРГЕТИКИ", "СТРОИТЕЛЬСТВА",
    "ТРУДА", "СПОРТА", "ИМУЩЕСТВЕННЫХ ОТНОШЕНИЙ", "ЦИФРОВОГО РАЗВИТИЯ", "ЖИЛИЩНОЙ ПОЛИТИКИ",
    "СОЦИАЛЬНОЙ ЗАЩИТЫ", "МОЛОДЕЖНОЙ ПОЛИТИКИ", "ТУРИЗМА", "ЛЕСНОГО ХОЗЯЙСТВА", "ВЕТЕРИНАРИИ",
    "ТОРГОВЛИ", "ИНВЕСТИЦИЙ", "ЗАНЯТОСТИ НАСЕЛЕНИЯ", "ГРАЖДАНСКОЙ ОБОРОНЫ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 14> kPoDomains{
    "ПО ТАРИФАМ", "ПО ОБРАЗОВАНИЮ", "ПО ФИНАНСАМ", "ПО ЗДРАВООХРАНЕНИЮ", "ПО КУЛЬТУРЕ",
    "ПО ТРАНСПОРТУ", "ПО СТРОИТЕЛЬСТВУ", "ПО ТРУДУ И ЗАНЯТОСТИ", "ПО ЭКОЛОГИИ", "ПО ДЕЛАМ МОЛОДЕЖИ",
    "ПО НАДЗОРУ", "ПО ЗАКУПКАМ", "ПО ЛИЦЕНЗИРОВАНИЮ", "ПО ЦЕНАМ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 46> kOblasts{
    "АМУРСКОЙ", "АРХАНГЕЛЬСКОЙ", "АСТРАХАНСКОЙ", "БЕЛГОРОДСКОЙ", "БРЯНСКОЙ", "ВЛАДИМИРСКОЙ",
    "ВОЛГОГРАДСКОЙ", "ВОЛОГОДСКОЙ", "ВОРОНЕЖСКОЙ", "ИВАНОВСКОЙ", "ИРКУТСКОЙ", "КАЛИНИНГРАДСКОЙ",
    "КАЛУЖСКОЙ", "КЕМЕРОВСКОЙ", "КИРОВСКОЙ", "КОСТРОМСКОЙ", "КУРГАНСКОЙ", "КУРСКОЙ",
    "ЛЕНИНГРАДСКОЙ", "ЛИПЕЦКОЙ", "МАГАДАНСКОЙ", "МОСКОВСКОЙ", "МУРМАНСКОЙ", "НИЖЕГОРОДСКОЙ",
    "НОВГОРОДСКОЙ", "НОВОСИБИРСКОЙ", "ОМСКОЙ", "ОРЕНБУРГСКОЙ", "ОРЛОВСКОЙ", "ПЕНЗЕНСКОЙ",
    "ПСКОВСКОЙ", "РОСТОВСКОЙ", "РЯЗАНСКОЙ", "САМАРСКОЙ", "САРАТОВСКОЙ", "САХАЛИНСКОЙ",
    "СВЕРДЛОВСКОЙ", "СМОЛЕНСКОЙ", "ТАМБОВСКОЙ", "ТВЕРСКОЙ", "ТОМСКОЙ", "ТУЛЬСКОЙ", "ТЮМЕНСКОЙ",
    "УЛЬЯНОВСКОЙ", "ЧЕЛЯБИНСКОЙ", "ЯРОСЛАВСКОЙ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 11> kOtherRegions{
    "АЛТАЙСКОГО КРАЯ", "КРАСНОДАРСКОГО КРАЯ", "КРАСНОЯРСКОГО КРАЯ", "ПЕРМСКОГО КРАЯ",
    "ПРИМОРСКОГО КРАЯ", "СТАВРОПОЛЬСКОГО КРАЯ", "ХАБАРОВСКОГО КРАЯ", "РЕСПУБЛИКИ ТАТАРСТАН",
    "РЕСПУБЛИКИ БАШКОРТОСТАН", "РЕСПУБЛИКИ КОМИ", "РЕСПУБЛИКИ КАРЕЛИЯ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 40> kCities{
    "МОСКВЫ", "САНКТ-ПЕТЕРБУРГА", "КАЗАНИ", "САМАРЫ", "ОМСКА", "ТОМСКА", "ПЕРМИ", "УФЫ", "ВОРОНЕЖА",
    "ВОЛГОГРАДА", "КРАСНОДАРА", "САРАТОВА", "ТЮМЕНИ", "ИЖЕВСКА", "БАРНАУЛА", "ИРКУТСКА",
    "ХАБАРОВСКА", "ЯРОСЛАВЛЯ", "ВЛАДИВОСТОКА", "МАХАЧКАЛЫ", "ТОЛЬЯТТИ", "ОРЕНБУРГА", "КЕМЕРОВО",
    "РЯЗАНИ", "АСТРАХАНИ", "ПЕНЗЫ", "ЛИПЕЦКА", "КИРОВА", "ЧЕБОКСАР", "ТУЛЫ", "КАЛИНИНГРАДА",
    "КУРСКА", "СТАВРОПОЛЯ", "СОЧИ", "ТВЕРИ", "МАГНИТОГОРСКА", "БРЯНСКА", "ИВАНОВО", "БЕЛГОРОДА",
    "СУРГУТА",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 30> kDistrictStems{
    "ЛЕНИН", "КИРОВ", "СОВЕТ", "ОКТЯБРЬ", "ЗАРЕЧН", "ПРИМОРСК", "ЦЕНТРАЛЬН", "ПЕРВОМАЙ", "ЗАВОДСК",
    "ПРОМЫШЛЕНН", "ЖЕЛЕЗНОДОРОЖН", "КАЛИНИН", "ФРУНЗЕН", "МОСКОВ", "НЕВСК", "ПРИВОЛЖСК", "СЕВЕРН",
    "ЮЖН", "ВОСТОЧН", "ЗАПАДН", "ЛЕСН", "ПОЛЕВ", "НАГОРН", "ПОДГОРН", "КРАСНОГВАРДЕЙ", "ДЗЕРЖИН",
    "СВЕРДЛОВ", "ПУШКИН", "ГОРЬКОВ", "ЧКАЛОВ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 30> kCompanies{
    "РОСАТОМ", "РОСТЕХ", "РЖД", "ГАЗПРОМ", "РОСНЕФТЬ", "ТРАНСНЕФТЬ", "РОСНАНО", "ВЭБ.РФ",
    "АЭРОФЛОТ", "РОСТЕЛЕКОМ", "ПОЧТА РОССИИ", "РОСМОРПОРТ", "РОСАВТОДОР", "АВТОДОР", "МОСГАЗ",
    "МОСЭНЕРГО", "ЛЕНЭНЕРГО", "ВОДОКАНАЛ", "ТЕПЛОСЕТЬ", "ГОРЭЛЕКТРОСЕТЬ", "ЛУЧ", "ВЕСНА",
    "СОДРУЖЕСТВО", "ПРОГРЕСС", "РАССВЕТ", "СЕВЕР", "ВОСТОК", "ЗАРЯ", "ОКЕАН", "ПАРУС",
};
// clang-format on

std::vector<std::string> Regions() {
    // Every region is in the genitive, so it is appended unchanged to each case of a head. There
    // are 128 in all: РФ, 46 oblasts, 11 other regions, 40 cities and 30 districts.
    std::vector<std::string> regions = {"РФ"};
    for (std::string_view oblast : kOblasts) {
        regions.push_back(std::string(oblast) + " ОБЛАСТИ");
    }
    for (std::string_view region : kOtherRegions) {
        regions.emplace_back(region);
    }
    for (std::string_view city : kCities) {
        // САМАРЫ becomes Г. САМАРЫ.
        regions.push_back("Г. " + std::string(city));
    }
    for (std::string_view stem : kDistrictStems) {
        // ЛЕНИН becomes ЛЕНИНСКОГО РАЙОНА.
        regions.push_back(std::string(stem) + "СКОГО РАЙОНА");
    }
    return regions;
}

// A body with up to two aliases: the head's second name, and the tail with ОБЛАСТИ shortened.
struct Body {
    Forms forms;
    std::vector<Forms> aliases;
};

// Appends an undeclined tail to each case: МИНИСТЕРСТВО with ФИНАНСОВ РФ gives МИНИСТЕРСТВА
// ФИНАНСОВ РФ in the genitive.
Forms WithTail(const Forms& head, const std::string& tail) {
    return {head.nominative + ' ' + tail, head.genitive + ' ' + tail,
            head.instrumental + ' ' + tail};
}

// Enumerates every head, domain and region and shuffles them. It then keeps count minus `quoted`
// of them and appends the quoted company names.
std::vector<Body> MakeBodies(int count, std::mt19937& random) {
    std::vector<Body> all;
    const std::vector<std::string> regions = Regions();
    for (const BodyHead& head : BodyHeads()) {
        // A head without a domain gets one empty domain, so the region loop still runs once per
        // region.
        std::vector<std::string> domains = {""};
        if (head.takes_domain) {
            domains.clear();
            if (head.domain_with_po) {
                domains.assign(kPoDomains.begin(), kPoDomains.end());
            } else {
                domains.assign(kDomains.begin(), kDomains.end());
            }
        }
        // 3 heads by 26 domains, 4 heads by 14 and 6 heads alone make 140 prefixes; by 128 regions
        // that is 17920 bodies before the cut.
        for (const std::string& domain : domains) {
            for (const std::string& region : regions) {
                const std::string tail = domain.empty() ? region : domain + ' ' + region;
                Body body{WithTail(head.forms, tail), {}};
                // The short-circuit draws only for heads that have an alias, and 1 in 3 of those
                // bodies get it.
                if (!head.alias.empty() && random() % 3 == 0) {
                    body.aliases.push_back(
                        WithTail({std::string(head.alias), std::string(head.alias_genitive),
                                  std::string(head.alias_instrumental)},
                                 tail));
                }
                // 1 in 4 oblast bodies also get the shortened tail, so ...АМУРСКОЙ ОБЛАСТИ becomes
                // ...АМУРСКОЙ ОБЛ., with the head still declined.
                if (region.ends_with(" ОБЛАСТИ") && random() % 4 == 0) {
                    const std::string short_tail =
                        tail.substr(0, tail.size() - std::string_view(" ОБЛАСТИ").size()) + " ОБЛ.";
                    body.aliases.push_back(WithTail(head.forms, short_tail));
                }
                all.push_back(std::move(body));
            }
        }
    }
    // Shuffling before the cut keeps a mix of heads and regions at any count below the total.
    std::shuffle(all.begin(), all.end(), random);
    // For count 5000, 5000/50 is 100, capped at 60, giving 4940 generated bodies plus 60 quoted
    // ones; count 1000 gives 980 plus 20.
    const int quoted = std::min<int>(60, count / 50);
    all.resize(static_cast<std::size_t>(std::max(0, count - quoted)));
    static constexpr std::array<std::string_view, 4> kForms{"ОАО", "ЗАО", "ГК", "ФГУП"};
    for (int i = 0; i < quoted; ++i) {
        // The legal form cycles through 4 entries and the company through 30, so i = 0 gives ОАО
        // "РОСАТОМ" and i = 1 gives ЗАО "РОСТЕХ".
        const std::string name =
            std::string(kForms[static_cast<std::size_t>(i) % kForms.size()]) + " \"" +
            std::string(kCompanies[static_cast<std::size_t>(i) % kCompanies.size()]) + '"';
        // A quoted name does not decline, so all three cases hold the same string.
        all.push_back({{name, name, name}, {}});
    }
    return all;
}

// clang-format off
constexpr std::array<std::string_view, 24> kTopics{
    "О ПОРЯДКЕ ПРЕДОСТАВЛЕНИЯ СУБСИДИЙ", "О ВНЕСЕНИИ ИЗМЕНЕНИЙ В ОТДЕЛЬНЫЕ АКТЫ",
    "ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О КОМИССИИ", "ОБ УТВЕРЖДЕНИИ ПРАВИЛ ВЕДЕНИЯ РЕЕСТРА",
    "О МЕРАХ ПО РЕАЛИЗАЦИИ ПРОГРАММЫ", "ОБ УТВЕРЖДЕНИИ ИНСТРУКЦИИ О ПОРЯДКЕ УЧЕТА",
    "О ТАРИФАХ НА ТЕПЛОВУЮ ЭНЕРГИЮ", "О ПРЕДОСТАВЛЕНИИ ИНФОРМАЦИИ",
    "ОБ ОРГАНИЗАЦИИ РАБОТЫ С ОБРАЩЕНИЯМИ", "О БЮДЖЕТЕ НА ОЧЕРЕДНОЙ ФИНАНСОВЫЙ ГОД",
    "О ПРИЗНАНИИ УТРАТИВШИМ СИЛУ", "ОБ УТВЕРЖДЕНИИ ФОРМЫ ОТЧЕТНОСТИ",
    "О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА МУНИЦИПАЛЬНОГО ИМУЩЕСТВА", "О СОЗДАНИИ РАБОЧЕЙ ГРУППЫ",
    "О ПРОВЕДЕНИИ КОНКУРСА", "ОБ ОПЛАТЕ ТРУДА РАБОТНИКОВ УЧРЕЖДЕНИЙ", "О ПРОТИВОДЕЙСТВИИ КОРРУПЦИИ",
    "О ЛИЦЕНЗИРОВАНИИ ОТДЕЛЬНЫХ ВИДОВ ДЕЯТЕЛЬНОСТИ", "ОБ УТВЕРЖДЕНИИ АДМИНИСТРАТИВНОГО РЕГЛАМЕНТА",
    "О ГОСУДАРСТВЕННОЙ ПОДДЕРЖКЕ", "О ЗАКУПКАХ ТОВАРОВ, РАБОТ, УСЛУГ", "О НАЛОГОВЫХ ЛЬГОТАХ",
    "О ПОРЯДКЕ ФОРМИРОВАНИЯ ГОСУДАРСТВЕННОГО ЗАДАНИЯ", "ОБ ОХРАНЕ ОКРУЖАЮЩЕЙ СРЕДЫ",
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 12> kMonths{
    "ЯНВАРЯ", "ФЕВРАЛЯ", "МАРТА", "АПРЕЛЯ", "МАЯ", "ИЮНЯ", "ИЮЛЯ", "АВГУСТА", "СЕНТЯБРЯ", "ОКТЯБРЯ",
    "НОЯБРЯ", "ДЕКАБРЯ",
};
// clang-format on

struct Date {
    // Days stop at 28, so every generated day exists in every month.
    int day, month, year;
};

// {5, 3, 2001} gives 05.03.2001, the DD.MM.YYYY format stored in the date dictionary.
std::string Numeric(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
    return text;
}

// Turns the kinds and bodies into record blocks of the export. It holds references to both lists
// and to the generator, which must outlive it. Every method draws from that one generator, so the
// order of draws inside Next fixes every later document.
class Documents {
public:
    Documents(const std::vector<Kind>& kinds, const std::vector<Body>& bodies, std::mt19937& random)
        : kinds_(kinds), bodies_(bodies), random_(random) {}

    // One document block in the plain layout, UTF-8, lines ending in CR LF.
    std::string Next(int number_in_base) {
        // The draws below run in a fixed order; reordering or adding one changes every document
        // generated after it.
        const Kind& kind = PickKind();
        const Body& body = bodies_[random_() % bodies_.size()];
        // Below(29) yields 0 to 28, so years run from 1995 to 2023.
        const Date date{1 + Below(28), 1 + Below(12), 1995 + Below(29)};
        const std::string number = Number();
        // The record sections start out agreeing with the title; the switch below may spoil one of
        // them.
        std::vector<std::string> record_kinds = {kind.forms.nominative};
        std::vector<std::string> record_bodies = {body.forms.nominative};
        std::vector<std::string> record_dates = {Numeric(date)};
        std::vector<std::string> record_numbers = {number};

        // The alias is drawn only when the body has one, and then 1 in 4 titles name the body by
        // its first alias.
        const Forms& body_name =
            !body.aliases.empty() && Below(4) == 0 ? body.aliases.front() : body.forms;
        std::string title = kind.forms.nominative + ' ' + body_name.genitive + " ОТ " +
                            (Below(5) == 0 ? Spelled(date) : Numeric(date)) + " N " + number;
        title += " \"" + std::string(kTopics[random_() % kTopics.size()]) + '"';
        // 1 in 20 titles name an approving body in the instrumental after a fixed kind.
        if (Below(20) == 0) {
            const Body& approving = bodies_[random_() % bodies_.size()];
            title += " УТВ. ПОСТАНОВЛЕНИЕМ " + approving.forms.instrumental;
        }
        // 1 in 4 titles attach two kinds drawn from the first 40, so kinds_ must hold at least 40.
        // In 7 of 10 such titles the record lists them as well; the rest leave the record short of
        // them.
        if (Below(4) == 0) {
            const Kind& first = kinds_[random_() % 40];
            const Kind& second = kinds_[random_() % 40];
            title += " (ВМЕСТЕ С \"" + first.forms.instrumental + " О ПОРЯДКЕ РАБОТЫ\", \"" +
                     second.forms.instrumental + " ВЕДЕНИЯ УЧЕТА\")";
            if (Below(10) < 7) {
                record_kinds.push_back(first.forms.nominative);
                record_kinds.push_back(second.forms.nominative);
            }
        }
        // 1 in 10 titles carry a bracketed approval with its own date and number, matching the
        // УТВ. entry of the phrase dictionary.
        if (Below(10) == 0) {
            const Body& approving = bodies_[random_() % bodies_.size()];
            title += " (УТВ. ПРИКАЗОМ " + approving.forms.instrumental + " ОТ " +
                     Numeric({1 + Below(28), 1 + Below(12), 1995 + Below(29)}) + " N " + Number() +
                     ')';
        }
        // 1 in 5 titles carry a bracketed edition date from 2000 to 2023, matching the РЕД. entry.
        if (Below(5) == 0) {
            title += " (РЕД. ОТ " + Numeric({1 + Below(28), 1 + Below(12), 2000 + Below(24)}) + ')';
        }
        // Some records disagree with their title.
        switch (Below(25)) {
            // Each of the four cases comes up 1 in 25 times, so about 4 in 25 records lose their
            // body, move the year back one, gain a second number or take ПРИКАЗ as their kind. The
            // last agrees anyway when the kind was already ПРИКАЗ.
            case 0:
                record_bodies.clear();
                break;
            case 1:
                record_dates = {Numeric({date.day, date.month, date.year - 1})};
                break;
            case 2:
                record_numbers.push_back(Number());
                break;
            case 3:
                record_kinds = {"ПРИКАЗ"};
                break;
            default:
                break;
        }

        // A line of seven dashes opens each record; each section name follows on its own line and
        // each of its values on the lines after, indented by one space.
        std::string block =
            "-------\r\nНомер в базе\r\n " + std::to_string(number_in_base) + "\r\n";
        Section(block, "Вид документа", record_kinds);
        Section(block, "Принявший орган", record_bodies);
        Section(block, "Дата принятия", record_dates);
        Section(block, "Номер", record_numbers);
        // The title goes last and may span several lines.
        Section(block, "Название документа", Wrapped(title));
        return block;
    }

private:
    // Reduces a 32-bit draw modulo bound; bound must be positive, and the result lies in 0 to
    // bound - 1.
    int Below(int bound) { return static_cast<int>(random_() % static_cast<unsigned>(bound)); }

    // Mostly the common kinds, as in a real database.
    const Kind& PickKind() {
        // 8 in 10 picks take one of the first eight kinds, the base nouns from ПОСТАНОВЛЕНИЕ to
        // ПОЛОЖЕНИЕ, so kinds_ must hold at least eight.
        return Below(10) < 8 ? kinds_[static_cast<std::size_t>(Below(8))]
                             : kinds_[random_() % kinds_.size()];
    }

    // Five shapes, each drawn 1 in 5 times, e.g. 123-ФЗ, 45-П, 12/345, 01-57/1234 and a bare 2001.
    std::string Number() {
        switch (Below(5)) {
            case 0:
                return std::to_string(1 + Below(999)) + "-ФЗ";
            case 1:
                return std::to_string(1 + Below(2000)) + "-П";
            case 2:
                return std::to_string(1 + Below(99)) + '/' + std::to_string(1 + Below(999));
            case 3:
                return "01-" + std::to_string(10 + Below(89)) + '/' + std::to_string(Below(9999));
            default:
                return std::to_string(1 + Below(3000));
        }
    }

    // {5, 3, 2001} gives 5 МАРТА 2001 Г., the D MMMM YYYY format with the Г. year word; month must
    // be 1 to 12.
    static std::string Spelled(const Date& date) {
        return std::to_string(date.day) + ' ' + std::string(kMonths[date.month - 1]) + ' ' +
               std::to_string(date.year) + " Г.";
    }

    // Title lines of at most about 70 characters, broken at spaces.
    static std::vector<std::string> Wrapped(const std::string& title) {
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < title.size()) {
            // Cuts at 120 bytes, then backs off to the last space at or before that byte, if one
            // lies after the line's start.
            std::size_t end = std::min(title.size(), start + 120);  // UTF-8: ~2 bytes a letter
            if (end < title.size()) {
                // For a 200-byte title whose last space at or before byte 120 is at byte 110, the
                // first line is bytes 0 to 109 and the next starts at byte 111.
                const std::size_t space = title.rfind(' ', end);
                if (space != std::string::npos && space > start) {
                    end = space;
                }
            }
            lines.push_back(title.substr(start, end - start));
            // A space at the cut is skipped so no line starts with one; a cut with no space to
            // back off to resumes at the very byte where it was made.
            start = end < title.size() && title[end] == ' ' ? end + 1 : end;
        }
        return lines;
    }

    // An empty value list leaves the section name alone with no value lines, as in a record whose
    // body was cleared.
    static void Section(std::string& block, std::string_view name,
                        const std::vector<std::string>& values) {
        block.append(name).append("\r\n");
        for (const std::string& value : values) {
            block.append(" ").append(value).append("\r\n");
        }
    }

public:
    // A document whose title names exactly its attributes: one kind, one body by its full
    // name, one date and one number, so that a check of many of them lists few errors.
    std::string NextAgreeing(int number_in_base) {
        const Kind& kind = PickKind();
        const Body& body = bodies_[random_() % bodies_.size()];
        const Date date{1 + Below(28), 1 + Below(12), 1995 + Below(29)};
        const std::string number = Number();
        // A topic that approves something names a further kind, which the record lacks.
        std::string_view topic;
        // Redraws until the topic does not start with ОБ УТВЕРЖДЕНИИ; kTopics holds other topics,
        // so the loop ends.
        do {
            topic = kTopics[random_() % kTopics.size()];
        } while (topic.starts_with("ОБ УТВЕРЖДЕНИИ"));
        // Unlike Next, this title has no alias, spelled date or bracket, so every field it names
        // appears in the record in the same form.
        const std::string title = kind.forms.nominative + ' ' + body.forms.genitive + " ОТ " +
                                  Numeric(date) + " N " + number + " \"" + std::string(topic) + '"';
        std::string block =
            "-------\r\nНомер в базе\r\n " + std::to_string(number_in_base) + "\r\n";
        Section(block, "Вид документа", {kind.forms.nominative});
        Section(block, "Принявший орган", {body.forms.nominative});
        Section(block, "Дата принятия", {Numeric(date)});
        Section(block, "Номер", {number});
        Section(block, "Название документа", Wrapped(title));
        return block;
    }

private:
    // References only: the lists and the generator belong to the caller.
    const std::vector<Kind>& kinds_;
    const std::vector<Body>& bodies_;
    std::mt19937& random_;
};

// Each form is stored in code page 1251, the encoding the dictionaries hold.
CaseForms CasesOf(const Forms& forms) {
    CaseForms cases;
    cases.SetForm(Utf8ToCp1251(forms.nominative), CaseForms::kNominative);
    cases.SetForm(Utf8ToCp1251(forms.genitive), CaseForms::kGenitive);
    cases.SetForm(Utf8ToCp1251(forms.instrumental), CaseForms::kInstrumental);
    return cases;
}

// Serves any record type with `cases` and `aliases` members; here these are the kind and body
// records.
template <class Record, class Source>
Record CaseRecordOf(const Source& source) {
    Record record;
    record.cases = CasesOf(source.forms);
    std::vector<CaseForms> aliases;
    for (const Forms& alias : source.aliases) {
        aliases.push_back(CasesOf(alias));
    }
    record.aliases = std::move(aliases);
    return record;
}

// The file name comes from the default names for the slot, so the folder is laid out as the check
// expects when it opens it.
template <class Dict>
void Store(Dict& dict, const std::string& directory, DictSlot slot) {
    dict.SetPath(directory + "/" + DefaultDictFileNames()[slot]);
    // A failed write shows as a missing dictionary when the bench opens the folder.
    dict.Save();
}

// Fills and stores each dictionary, counting a row for each main name and each alias, so a kind
// with the ФЗ alias adds 2 to kind_rows.
void WriteDictionaries(const std::string& directory, const std::vector<Kind>& kinds,
                       const std::vector<Body>& bodies, GeneratedData& data) {
    DocumentKindDictionary kind_dict;
    for (const Kind& kind : kinds) {
        kind_dict.Add(CaseRecordOf<DocumentKindRecord>(kind));
        data.kind_rows += 1 + static_cast<int>(kind.aliases.size());
    }
    IssuingBodyDictionary body_dict;
    for (const Body& body : bodies) {
        body_dict.Add(CaseRecordOf<IssuingBodyRecord>(body));
        data.body_rows += 1 + static_cast<int>(body.aliases.size());
    }
    DateFormatDictionary formats;
    // Three date formats: the numeric one Next writes, the spelled one with its year words, and
    // one with a two-digit year.
    formats.Add(DateFormatRecord{"DD.MM.YYYY"});
    formats.Add(DateFormatRecord{"D MMMM YYYY", kYearWordG | kYearWordGDot | kYearWordGoda});
    formats.Add(DateFormatRecord{"DD.MM.YY"});
    BracketPhraseDictionary phrases;
    // These are the bracket openers the titles use; only УТВ. takes a date, in DD.MM.YYYY.
    for (std::string_view phrase : {"ОТ", "УТВ.", "РЕД.", "В РЕД."}) {
        BracketPhrase record{Utf8ToCp1251(phrase), {}};
        if (phrase == "УТВ.") {
            record.date_formats = {"DD.MM.YYYY"};
        }
        phrases.Add(std::move(record));
    }
    KindCombinationDictionary combinations;
    {
        // ОБ УТВЕРЖДЕНИИ is paired with each base noun's genitive and nominative, e.g. ПОЛОЖЕНИЯ
        // with ПОЛОЖЕНИЕ, the forms a topic such as ОБ УТВЕРЖДЕНИИ ПОЛОЖЕНИЯ О КОМИССИИ uses.
        KindCombination record{Utf8ToCp1251("ОБ УТВЕРЖДЕНИИ"), {}};
        std::vector<CombPair> pairs;
        for (const Noun& noun : kKindNouns) {
            pairs.push_back({Utf8ToCp1251(noun.genitive), Utf8ToCp1251(noun.nominative)});
        }
        record.pairs = std::move(pairs);
        combinations.Add(std::move(record));
    }
    DefaultBodyDictionary default_bodies;
    // One rule per region, with the governor's genitive as the replaced body and the nominative as
    // the replacing one, tied to the kind ПОСТАНОВЛЕНИЕ.
    for (std::string_view region : {"МОСКОВСКОЙ ОБЛАСТИ", "Г. МОСКВЫ", "РФ"}) {
        DefaultBodyRule rule;
        rule.replaced_body = Utf8ToCp1251("ГУБЕРНАТОРА " + std::string(region));
        rule.replacing_body = Utf8ToCp1251("ГУБЕРНАТОР " + std::string(region));
        rule.doc_kind = Utf8ToCp1251("ПОСТАНОВЛЕНИЕ");
        rule.after_date = OleDate::FromDateTime(2000, 1, 1);
        rule.check_after = 1;
        default_bodies.Add(std::move(rule));
    }
    AcceptingWordList accepting;
    accepting.Add(Utf8ToCp1251("УТВ."));
    accepting.Add(Utf8ToCp1251("ПРИНЯТ"));
    IgnoredBracketList ignored;
    ignored.Add(Utf8ToCp1251("РЕД."));
    // The remaining lists stay empty but are still stored, so each slot written below gets a file
    // in the folder.
    CorrectRecordList correct;
    UncheckedKindList unchecked_kinds;
    UncheckedBodyList unchecked_bodies;
    CaseFormDictionary universal;
    HiddenErrorList hidden;

    Store(kind_dict, directory, kKindsSlot);
    Store(body_dict, directory, kBodiesSlot);
    Store(formats, directory, kDateFormatsSlot);
    Store(phrases, directory, kPhrasesSlot);
    Store(combinations, directory, kCombinationsSlot);
    Store(default_bodies, directory, kDefaultBodiesSlot);
    Store(accepting, directory, kAcceptingWordsSlot);
    Store(ignored, directory, kIgnoredBracketsSlot);
    Store(correct, directory, kCorrectRecordsSlot);
    Store(unchecked_kinds, directory, kUncheckedKindsSlot);
    Store(unchecked_bodies, directory, kUncheckedBodiesSlot);
    Store(universal, directory, kCaseFormsSlot);
    Store(hidden, directory, kHiddenErrorsSlot);
}

}  // namespace

// Builds the whole export in memory: `sizes.documents` records from Next, numbered in base from
// 100000, so some disagree with their titles.
GeneratedData GenerateCheckInput(const std::string& directory, const GeneratorSizes& sizes) {
    std::mt19937 random(sizes.seed);
    const std::vector<Kind> kinds = MakeKinds(sizes.kinds, random);
    const std::vector<Body> bodies = MakeBodies(sizes.bodies, random);
    GeneratedData data;
    WriteDictionaries(directory, kinds, bodies, data);

    Documents documents(kinds, bodies, random);
    std::string text;
    for (int i = 0; i < sizes.documents; ++i) {
        text += documents.Next(100000 + i);
    }
    // A closing dash line ends the last record, since each block only opens its own.
    text += "-------\r\n";
    // Converts UTF-8 to 1251, then 1251 to 866, the DOS encoding the bench reads the export in.
    const std::string dos = Cp1251ToCp866(Utf8ToCp1251(text));
    data.export_path = directory + "/export.txt";
    data.export_bytes = static_cast<std::int64_t>(dos.size());
    WriteFileAtomically(data.export_path, dos);
    return data;
}

// Writes NextAgreeing records until the file holds at least `bytes`, then the closing line. The
// generator is seeded as in GenerateCheckInput, so the same sizes give the same kinds and bodies
// and hence the same dictionaries.
GeneratedData GenerateLargeExport(const std::string& directory, const GeneratorSizes& sizes,
                                  std::int64_t bytes) {
    std::mt19937 random(sizes.seed);
    const std::vector<Kind> kinds = MakeKinds(sizes.kinds, random);
    const std::vector<Body> bodies = MakeBodies(sizes.bodies, random);
    GeneratedData data;
    WriteDictionaries(directory, kinds, bodies, data);

    // Written a slice at a time: the file may be larger than the memory of the machine.
    data.export_path = directory + "/export.txt";
    // The export goes to a .part file and is renamed into place only after it closed without
    // error.
    const std::string temporary = data.export_path + ".part";
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    // On a failed open the dictionaries are already written, and an existing export.txt is left as
    // it was.
    if (!out) {
        std::perror(temporary.c_str());
        return data;
    }
    Documents documents(kinds, bodies, random);
    int number = 100000;
    // The size is checked only between slices, so the file can run past `bytes` by up to one
    // slice.
    while (data.export_bytes < bytes) {
        std::string text;
        // Each slice gathers at least 1 MiB of UTF-8 before conversion; Cyrillic letters take two
        // bytes there and one in code page 866, so a slice is smaller on disk.
        while (text.size() < (std::size_t{1} << 20)) {
            text += documents.NextAgreeing(number++);
        }
        const std::string dos = Cp1251ToCp866(Utf8ToCp1251(text));
        if (std::fwrite(dos.data(), 1, dos.size(), out) != dos.size()) {
            std::perror(temporary.c_str());
            std::fclose(out);
            return data;
        }
        data.export_bytes += static_cast<std::int64_t>(dos.size());
    }
    const bool written = std::fputs("-------\r\n", out) >= 0;
    // Seven dashes plus CR LF make 9 bytes, counted whether or not fputs succeeded.
    data.export_bytes += 9;
    if (std::fclose(out) != 0 || !written ||
        std::rename(temporary.c_str(), data.export_path.c_str()) != 0) {
        std::perror(data.export_path.c_str());
    }
    // Numbers ran from 100000, so the difference is the number of records written.
    data.documents = number - 100000;
    return data;
}

}  // namespace lorvane::bench
