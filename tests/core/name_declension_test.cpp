// The declension of kind and body names: the record windows propose these forms, the learning
// of dictionaries falls back on them and the default dictionaries are generated with them.
// Recognition finds a body only by its genitive and instrumental, so a wrong form makes every
// title of that body a false alarm; the cases are names whose shape the rules must get right.

#include "dict/name_declension.h"

#include <gtest/gtest.h>

#include "dict/case_form_dictionary.h"
#include "text/code_page.h"

namespace lorvane {
namespace {

std::string Cp(const char* utf8) {
    return Utf8ToCp1251(utf8);
}

std::string Utf8(const std::string& cp1251) {
    return Cp1251ToUtf8(cp1251);
}

// How the head word was declined.
enum class Head { kKnown, kGuessed, kUndeclined };

Head HeadOf(const DeclinedName& name) {
    return !name.declined ? Head::kUndeclined : name.head_known ? Head::kKnown : Head::kGuessed;
}

CaseForms Word(const char* nominative, const char* genitive, const char* instrumental) {
    CaseForms forms;
    forms.SetForm(Cp(nominative), CaseForms::kNominative);
    forms.SetForm(Cp(genitive), CaseForms::kGenitive);
    forms.SetForm(Cp(instrumental), CaseForms::kInstrumental);
    return forms;
}

struct GenitiveAndInstrumental {
    const char* nominative;
    const char* genitive;
    const char* instrumental;
    Head head;
};

TEST(NameDeclension, GenitiveAndInstrumental) {
    const GenitiveAndInstrumental cases[] = {
        // names of kinds and bodies as the record windows propose them
        {"ТЕСТОВЫЙ ВИД", "ТЕСТОВОГО ВИДА", "ТЕСТОВЫМ ВИДОМ", Head::kGuessed},
        {"ГОСУДАРСТВЕННАЯ ДУМА", "ГОСУДАРСТВЕННОЙ ДУМЫ", "ГОСУДАРСТВЕННОЙ ДУМОЙ", Head::kKnown},
        {"ФЕДЕРАЛЬНОЕ СОБРАНИЕ", "ФЕДЕРАЛЬНОГО СОБРАНИЯ", "ФЕДЕРАЛЬНЫМ СОБРАНИЕМ", Head::kKnown},
        {"ДРУГОЙ ОРГАН", "ДРУГОГО ОРГАНА", "ДРУГИМ ОРГАНОМ", Head::kKnown},
        {"РУССКИЙ СОВЕТ", "РУССКОГО СОВЕТА", "РУССКИМ СОВЕТОМ", Head::kKnown},
        {"ЗАКОН РОССИЙСКОЙ ФЕДЕРАЦИИ", "ЗАКОНА РОССИЙСКОЙ ФЕДЕРАЦИИ",
         "ЗАКОНОМ РОССИЙСКОЙ ФЕДЕРАЦИИ", Head::kGuessed},
        {"МЭРИЯ ГОРОДА НОВОСИБИРСКА", "МЭРИИ ГОРОДА НОВОСИБИРСКА", "МЭРИЕЙ ГОРОДА НОВОСИБИРСКА",
         Head::kKnown},
        // an adjective after its noun agrees with it; a genitive after that stays
        {"ЗАКОН ТЕСТОВЫЙ", "ЗАКОНА ТЕСТОВОГО", "ЗАКОНОМ ТЕСТОВЫМ", Head::kGuessed},
        {"КОДЕКС ГРАЖДАНСКИЙ РОССИЙСКОЙ ФЕДЕРАЦИИ", "КОДЕКСА ГРАЖДАНСКОГО РОССИЙСКОЙ ФЕДЕРАЦИИ",
         "КОДЕКСОМ ГРАЖДАНСКИМ РОССИЙСКОЙ ФЕДЕРАЦИИ", Head::kGuessed},
        // a genitive plural in -ИЙ is no adjective, nor is a quoted proper name
        {"ДЕПАРТАМЕНТ ИНВЕСТИЦИЙ", "ДЕПАРТАМЕНТА ИНВЕСТИЦИЙ", "ДЕПАРТАМЕНТОМ ИНВЕСТИЦИЙ",
         Head::kKnown},
        {"ГЛАВНОЕ УПРАВЛЕНИЕ \"РЕГИОНАЛЬНАЯ ЭНЕРГЕТИЧЕСКАЯ КОМИССИЯ\" РЯЗАНСКОЙ ОБЛАСТИ",
         "ГЛАВНОГО УПРАВЛЕНИЯ \"РЕГИОНАЛЬНАЯ ЭНЕРГЕТИЧЕСКАЯ КОМИССИЯ\" РЯЗАНСКОЙ ОБЛАСТИ",
         "ГЛАВНЫМ УПРАВЛЕНИЕМ \"РЕГИОНАЛЬНАЯ ЭНЕРГЕТИЧЕСКАЯ КОМИССИЯ\" РЯЗАНСКОЙ ОБЛАСТИ",
         Head::kKnown},
        // single kinds by their endings
        {"ЗАДАЧА", "ЗАДАЧИ", "ЗАДАЧЕЙ", Head::kGuessed},
        {"ИНСТРУКЦИЯ", "ИНСТРУКЦИИ", "ИНСТРУКЦИЕЙ", Head::kGuessed},
        {"ПОСТАНОВЛЕНИЕ", "ПОСТАНОВЛЕНИЯ", "ПОСТАНОВЛЕНИЕМ", Head::kGuessed},
        // abbreviations keep their form
        {"ЦБ РФ", "ЦБ РФ", "ЦБ РФ", Head::kKnown},
        {"ФНС РОССИИ", "ФНС РОССИИ", "ФНС РОССИИ", Head::kKnown},
        {"Я", "Я", "Я", Head::kKnown},
        // a word the universal dictionary was taught
        {"ОБЩАЯ ТЕТРАДЬ", "ОБЩЕЙ ТЕТРАДИ", "ОБЩЕЙ ТЕТРАДЬЮ", Head::kKnown},
        // a soft sign does not tell the gender: no forms rather than wrong ones
        {"ОСОБЫЙ СЛОВАРЬ", "ОСОБЫЙ СЛОВАРЬ", "ОСОБЫЙ СЛОВАРЬ", Head::kUndeclined},

        // head word with agreeing adjectives
        {"ГЛАВНОЕ УПРАВЛЕНИЕ ВЕТЕРИНАРИИ КЕМЕРОВСКОЙ ОБЛАСТИ",
         "ГЛАВНОГО УПРАВЛЕНИЯ ВЕТЕРИНАРИИ КЕМЕРОВСКОЙ ОБЛАСТИ",
         "ГЛАВНЫМ УПРАВЛЕНИЕМ ВЕТЕРИНАРИИ КЕМЕРОВСКОЙ ОБЛАСТИ", Head::kKnown},
        {"ТЮМЕНСКАЯ ОБЛАСТНАЯ ДУМА", "ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЫ", "ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМОЙ",
         Head::kKnown},
        {"ТЕРРИТОРИАЛЬНЫЙ ОТРАСЛЕВОЙ ИСПОЛНИТЕЛЬНЫЙ ОРГАН ГОСУДАРСТВЕННОЙ ВЛАСТИ",
         "ТЕРРИТОРИАЛЬНОГО ОТРАСЛЕВОГО ИСПОЛНИТЕЛЬНОГО ОРГАНА ГОСУДАРСТВЕННОЙ ВЛАСТИ",
         "ТЕРРИТОРИАЛЬНЫМ ОТРАСЛЕВЫМ ИСПОЛНИТЕЛЬНЫМ ОРГАНОМ ГОСУДАРСТВЕННОЙ ВЛАСТИ", Head::kKnown},
        // a hushing stem: -ЕЙ, not -ОЙ; an adjective the table lists
        {"ОБЩАЯ ПАЛАТА", "ОБЩЕЙ ПАЛАТЫ", "ОБЩЕЙ ПАЛАТОЙ", Head::kKnown},
        {"ТРЕТИЙ АПЕЛЛЯЦИОННЫЙ СУД ОБЩЕЙ ЮРИСДИКЦИИ",
         "ТРЕТЬЕГО АПЕЛЛЯЦИОННОГО СУДА ОБЩЕЙ ЮРИСДИКЦИИ",
         "ТРЕТЬИМ АПЕЛЛЯЦИОННЫМ СУДОМ ОБЩЕЙ ЮРИСДИКЦИИ", Head::kKnown},
        // a hyphenated head
        {"ГОСУДАРСТВЕННЫЙ СОВЕТ-ХАСЭ РЕСПУБЛИКИ АДЫГЕЯ",
         "ГОСУДАРСТВЕННОГО СОВЕТА-ХАСЭ РЕСПУБЛИКИ АДЫГЕЯ",
         "ГОСУДАРСТВЕННЫМ СОВЕТОМ-ХАСЭ РЕСПУБЛИКИ АДЫГЕЯ", Head::kKnown},
        // a second title after a dash or a comma declines; the subject's name does not
        {"ГЛАВА РЕСПУБЛИКИ ХАКАСИЯ - ПРЕДСЕДАТЕЛЬ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ ХАКАСИЯ",
         "ГЛАВЫ РЕСПУБЛИКИ ХАКАСИЯ - ПРЕДСЕДАТЕЛЯ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ ХАКАСИЯ",
         "ГЛАВОЙ РЕСПУБЛИКИ ХАКАСИЯ - ПРЕДСЕДАТЕЛЕМ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ ХАКАСИЯ",
         Head::kKnown},
        {"ГЛАВА РЕСПУБЛИКИ АЛТАЙ, ПРЕДСЕДАТЕЛЬ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ АЛТАЙ",
         "ГЛАВЫ РЕСПУБЛИКИ АЛТАЙ, ПРЕДСЕДАТЕЛЯ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ АЛТАЙ",
         "ГЛАВОЙ РЕСПУБЛИКИ АЛТАЙ, ПРЕДСЕДАТЕЛЕМ ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ АЛТАЙ", Head::kKnown},
        {"ПРАВИТЕЛЬСТВО КЕМЕРОВСКОЙ ОБЛАСТИ - КУЗБАССА",
         "ПРАВИТЕЛЬСТВА КЕМЕРОВСКОЙ ОБЛАСТИ - КУЗБАССА",
         "ПРАВИТЕЛЬСТВОМ КЕМЕРОВСКОЙ ОБЛАСТИ - КУЗБАССА", Head::kKnown},
        // appositions in brackets decline, a subject's bracketed name stays
        {"НАРОДНЫЙ ХУРАЛ (ПАРЛАМЕНТ) РЕСПУБЛИКИ КАЛМЫКИЯ",
         "НАРОДНОГО ХУРАЛА (ПАРЛАМЕНТА) РЕСПУБЛИКИ КАЛМЫКИЯ",
         "НАРОДНЫМ ХУРАЛОМ (ПАРЛАМЕНТОМ) РЕСПУБЛИКИ КАЛМЫКИЯ", Head::kKnown},
        {"ПРАВИТЕЛЬСТВО РЕСПУБЛИКИ САХА (ЯКУТИЯ)", "ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ САХА (ЯКУТИЯ)",
         "ПРАВИТЕЛЬСТВОМ РЕСПУБЛИКИ САХА (ЯКУТИЯ)", Head::kKnown},
        {"КОМИТЕТ ПО КОНТРОЛЮ (НАДЗОРУ) РЕСПУБЛИКИ АЛТАЙ",
         "КОМИТЕТА ПО КОНТРОЛЮ (НАДЗОРУ) РЕСПУБЛИКИ АЛТАЙ",
         "КОМИТЕТОМ ПО КОНТРОЛЮ (НАДЗОРУ) РЕСПУБЛИКИ АЛТАЙ", Head::kKnown},
        // a word that stays before the group
        {"ВРЕМЕННО ИСПОЛНЯЮЩИЙ ОБЯЗАННОСТИ ГЛАВЫ РЕСПУБЛИКИ ТЫВА",
         "ВРЕМЕННО ИСПОЛНЯЮЩЕГО ОБЯЗАННОСТИ ГЛАВЫ РЕСПУБЛИКИ ТЫВА",
         "ВРЕМЕННО ИСПОЛНЯЮЩИМ ОБЯЗАННОСТИ ГЛАВЫ РЕСПУБЛИКИ ТЫВА", Head::kKnown},
        // an enumeration after the head keeps its case
        {"МИНИСТЕРСТВО ТРУДА, СОЦИАЛЬНОГО РАЗВИТИЯ И ЗАНЯТОСТИ НАСЕЛЕНИЯ РЕСПУБЛИКИ АЛТАЙ",
         "МИНИСТЕРСТВА ТРУДА, СОЦИАЛЬНОГО РАЗВИТИЯ И ЗАНЯТОСТИ НАСЕЛЕНИЯ РЕСПУБЛИКИ АЛТАЙ",
         "МИНИСТЕРСТВОМ ТРУДА, СОЦИАЛЬНОГО РАЗВИТИЯ И ЗАНЯТОСТИ НАСЕЛЕНИЯ РЕСПУБЛИКИ АЛТАЙ",
         Head::kKnown},

        // municipal bodies and their officials
        {"АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА", "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА",
         "АДМИНИСТРАЦИЕЙ ГОРОДА ТОМСКА", Head::kKnown},
        {"ДУМА ГОРОДА ТОМСКА", "ДУМЫ ГОРОДА ТОМСКА", "ДУМОЙ ГОРОДА ТОМСКА", Head::kKnown},
        {"ГЛАВА ГОРОДСКОГО ОКРУГА ГОРОД ВОРОНЕЖ", "ГЛАВЫ ГОРОДСКОГО ОКРУГА ГОРОД ВОРОНЕЖ",
         "ГЛАВОЙ ГОРОДСКОГО ОКРУГА ГОРОД ВОРОНЕЖ", Head::kKnown},
        {"СОВЕТ ДЕПУТАТОВ ГОРОДА НОВОСИБИРСКА", "СОВЕТА ДЕПУТАТОВ ГОРОДА НОВОСИБИРСКА",
         "СОВЕТОМ ДЕПУТАТОВ ГОРОДА НОВОСИБИРСКА", Head::kKnown},
        {"ГОРОДСКАЯ ДУМА КРАСНОДАРА", "ГОРОДСКОЙ ДУМЫ КРАСНОДАРА", "ГОРОДСКОЙ ДУМОЙ КРАСНОДАРА",
         Head::kKnown},
        {"ЗАКОНОДАТЕЛЬНОЕ СОБРАНИЕ ИРКУТСКОЙ ОБЛАСТИ",
         "ЗАКОНОДАТЕЛЬНОГО СОБРАНИЯ ИРКУТСКОЙ ОБЛАСТИ",
         "ЗАКОНОДАТЕЛЬНЫМ СОБРАНИЕМ ИРКУТСКОЙ ОБЛАСТИ", Head::kKnown},
        {"МЭР ГОРОДА МОСКВЫ", "МЭРА ГОРОДА МОСКВЫ", "МЭРОМ ГОРОДА МОСКВЫ", Head::kKnown},
        {"ГОРОДСКОЙ ГОЛОВА ГОРОДА КАЛУГИ", "ГОРОДСКОГО ГОЛОВЫ ГОРОДА КАЛУГИ",
         "ГОРОДСКИМ ГОЛОВОЙ ГОРОДА КАЛУГИ", Head::kKnown},
        {"КОНТРОЛЬНО-СЧЕТНАЯ ПАЛАТА ГОРОДА ТОМСКА", "КОНТРОЛЬНО-СЧЕТНОЙ ПАЛАТЫ ГОРОДА ТОМСКА",
         "КОНТРОЛЬНО-СЧЕТНОЙ ПАЛАТОЙ ГОРОДА ТОМСКА", Head::kKnown},
        {"ДЕПАРТАМЕНТ ФИНАНСОВ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА",
         "ДЕПАРТАМЕНТА ФИНАНСОВ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА",
         "ДЕПАРТАМЕНТОМ ФИНАНСОВ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", Head::kKnown},
        {"ГЛАВА ГОРОДА ТОМСКА - ПРЕДСЕДАТЕЛЬ ДУМЫ ГОРОДА ТОМСКА",
         "ГЛАВЫ ГОРОДА ТОМСКА - ПРЕДСЕДАТЕЛЯ ДУМЫ ГОРОДА ТОМСКА",
         "ГЛАВОЙ ГОРОДА ТОМСКА - ПРЕДСЕДАТЕЛЕМ ДУМЫ ГОРОДА ТОМСКА", Head::kKnown},
        {"СЕЛЬСОВЕТ ЧЕКМАГУШЕВСКОГО РАЙОНА", "СЕЛЬСОВЕТА ЧЕКМАГУШЕВСКОГО РАЙОНА",
         "СЕЛЬСОВЕТОМ ЧЕКМАГУШЕВСКОГО РАЙОНА", Head::kKnown},
        {"УПРАВА РАЙОНА АРБАТ ГОРОДА МОСКВЫ", "УПРАВЫ РАЙОНА АРБАТ ГОРОДА МОСКВЫ",
         "УПРАВОЙ РАЙОНА АРБАТ ГОРОДА МОСКВЫ", Head::kKnown},
        // a territory heads a name; in apposition to the genitive before it, it stays
        {"МУНИЦИПАЛЬНОЕ ОБРАЗОВАНИЕ ГОРОД ТОМСК", "МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ ГОРОД ТОМСК",
         "МУНИЦИПАЛЬНЫМ ОБРАЗОВАНИЕМ ГОРОД ТОМСК", Head::kKnown},
        {"ПОСЕЛОК ГОРОДСКОГО ТИПА", "ПОСЕЛКА ГОРОДСКОГО ТИПА", "ПОСЕЛКОМ ГОРОДСКОГО ТИПА",
         Head::kKnown},
        {"СОВЕТ МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ (СЕЛЬСКОЕ ПОСЕЛЕНИЕ)",
         "СОВЕТА МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ (СЕЛЬСКОЕ ПОСЕЛЕНИЕ)",
         "СОВЕТОМ МУНИЦИПАЛЬНОГО ОБРАЗОВАНИЯ (СЕЛЬСКОЕ ПОСЕЛЕНИЕ)", Head::kKnown},
    };
    CaseFormDictionary words;
    words.Add(Word("ТЕТРАДЬ", "ТЕТРАДИ", "ТЕТРАДЬЮ"));
    const NameDecliner decliner(words);
    for (const GenitiveAndInstrumental& c : cases) {
        const DeclinedName name = decliner.Decline(Cp(c.nominative));
        EXPECT_EQ(Utf8(name.genitive), c.genitive) << c.nominative;
        EXPECT_EQ(Utf8(name.instrumental), c.instrumental) << c.nominative;
        EXPECT_EQ(HeadOf(name), c.head) << c.nominative;
    }
}

struct OtherCases {
    const char* nominative;
    const char* dative;
    const char* accusative;
    const char* prepositional;
};

// A person's masculine accusative is the genitive, for the adjectives too.
TEST(NameDeclension, DativeAccusativeAndPrepositional) {
    const OtherCases cases[] = {
        {"ГЛАВНОЕ УПРАВЛЕНИЕ ВЕТЕРИНАРИИ", "ГЛАВНОМУ УПРАВЛЕНИЮ ВЕТЕРИНАРИИ",
         "ГЛАВНОЕ УПРАВЛЕНИЕ ВЕТЕРИНАРИИ", "ГЛАВНОМ УПРАВЛЕНИИ ВЕТЕРИНАРИИ"},
        {"ТЮМЕНСКАЯ ОБЛАСТНАЯ ДУМА", "ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЕ", "ТЮМЕНСКУЮ ОБЛАСТНУЮ ДУМУ",
         "ТЮМЕНСКОЙ ОБЛАСТНОЙ ДУМЕ"},
        {"ВЕРХОВНЫЙ СУД", "ВЕРХОВНОМУ СУДУ", "ВЕРХОВНЫЙ СУД", "ВЕРХОВНОМ СУДЕ"},
        {"ВЕРХОВНЫЙ ГЛАВНОКОМАНДУЮЩИЙ ВООРУЖЕННЫМИ СИЛАМИ",
         "ВЕРХОВНОМУ ГЛАВНОКОМАНДУЮЩЕМУ ВООРУЖЕННЫМИ СИЛАМИ",
         "ВЕРХОВНОГО ГЛАВНОКОМАНДУЮЩЕГО ВООРУЖЕННЫМИ СИЛАМИ",
         "ВЕРХОВНОМ ГЛАВНОКОМАНДУЮЩЕМ ВООРУЖЕННЫМИ СИЛАМИ"},
        {"ПЕРВЫЙ ЗАМЕСТИТЕЛЬ ГУБЕРНАТОРА", "ПЕРВОМУ ЗАМЕСТИТЕЛЮ ГУБЕРНАТОРА",
         "ПЕРВОГО ЗАМЕСТИТЕЛЯ ГУБЕРНАТОРА", "ПЕРВОМ ЗАМЕСТИТЕЛЕ ГУБЕРНАТОРА"},
        {"ГОСУДАРСТВЕННАЯ ЖИЛИЩНАЯ ИНСПЕКЦИЯ", "ГОСУДАРСТВЕННОЙ ЖИЛИЩНОЙ ИНСПЕКЦИИ",
         "ГОСУДАРСТВЕННУЮ ЖИЛИЩНУЮ ИНСПЕКЦИЮ", "ГОСУДАРСТВЕННОЙ ЖИЛИЩНОЙ ИНСПЕКЦИИ"},
        {"ВЫСШИЙ АРБИТРАЖНЫЙ СУД", "ВЫСШЕМУ АРБИТРАЖНОМУ СУДУ", "ВЫСШИЙ АРБИТРАЖНЫЙ СУД",
         "ВЫСШЕМ АРБИТРАЖНОМ СУДЕ"},
        {"МЭРИЯ ГОРОДА НОВОСИБИРСКА", "МЭРИИ ГОРОДА НОВОСИБИРСКА", "МЭРИЮ ГОРОДА НОВОСИБИРСКА",
         "МЭРИИ ГОРОДА НОВОСИБИРСКА"},
        {"ПЕРВЫЙ ЗАМЕСТИТЕЛЬ МЭРА", "ПЕРВОМУ ЗАМЕСТИТЕЛЮ МЭРА", "ПЕРВОГО ЗАМЕСТИТЕЛЯ МЭРА",
         "ПЕРВОМ ЗАМЕСТИТЕЛЕ МЭРА"},
        // by the endings
        {"ПОЛОЖЕНИЕ", "ПОЛОЖЕНИЮ", "ПОЛОЖЕНИЕ", "ПОЛОЖЕНИИ"},
        {"ЗАКОН ТЕСТОВЫЙ", "ЗАКОНУ ТЕСТОВОМУ", "ЗАКОН ТЕСТОВЫЙ", "ЗАКОНЕ ТЕСТОВОМ"},
        {"ИНСТРУКЦИЯ", "ИНСТРУКЦИИ", "ИНСТРУКЦИЮ", "ИНСТРУКЦИИ"},
        {"ЗАДАЧА", "ЗАДАЧЕ", "ЗАДАЧУ", "ЗАДАЧЕ"},
    };
    const CaseFormDictionary no_words;
    for (const OtherCases& c : cases) {
        const DeclinedName name = DeclineName(no_words, Cp(c.nominative));
        EXPECT_EQ(Utf8(name.dative), c.dative) << c.nominative;
        EXPECT_EQ(Utf8(name.accusative), c.accusative) << c.nominative;
        EXPECT_EQ(Utf8(name.prepositional), c.prepositional) << c.nominative;
    }
}

// The universal dictionary's forms win in a name's first group only: the default one holds
// ЯКУТИЯ (from РЕСПУБЛИКА САХА (ЯКУТИЯ)), which must not turn the subject's bracketed name into
// an apposition that declines. Of two records of a word, the first counts, as in FindForm.
TEST(NameDeclension, TaughtWordsCountInTheFirstGroupOnly) {
    CaseFormDictionary words;
    words.Add(Word("ЯКУТИЯ", "ЯКУТИИ", "ЯКУТИЕЙ"));
    words.Add(Word("ПАЛАТА", "ПАЛАТЫ", "ПАЛАТОЮ"));
    words.Add(Word("ПАЛАТА", "ПАЛАТЫ", "ПАЛАТОЙ"));
    const NameDecliner decliner(words);
    EXPECT_EQ(Utf8(decliner.Decline(Cp("ПРАВИТЕЛЬСТВО РЕСПУБЛИКИ САХА (ЯКУТИЯ)")).genitive),
              "ПРАВИТЕЛЬСТВА РЕСПУБЛИКИ САХА (ЯКУТИЯ)");
    EXPECT_EQ(Utf8(decliner.Decline(Cp("ЯКУТИЯ")).instrumental), "ЯКУТИЕЙ");
    EXPECT_EQ(Utf8(decliner.Decline(Cp("СЧЕТНАЯ ПАЛАТА")).instrumental), "СЧЕТНОЙ ПАЛАТОЮ");
    // its empty forms leave the table's
    EXPECT_EQ(Utf8(decliner.Decline(Cp("СЧЕТНАЯ ПАЛАТА")).dative), "СЧЕТНОЙ ПАЛАТЕ");
}

TEST(NameDeclension, EmptyNameIsNotDeclined) {
    const DeclinedName name = DeclineName(CaseFormDictionary(), "");
    EXPECT_FALSE(name.declined);
    EXPECT_EQ(name.genitive, "");
}

}  // namespace
}  // namespace lorvane
