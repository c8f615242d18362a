// Learning the dictionaries from a check: the forms read from the titles, the misspellings that
// are not learnt, the aliases of known bodies, and adding what was proposed.

#include "learn/dictionary_proposals.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/check_workspace.h"
#include "base/error_kind.h"
#include "dict/bracket_phrase_dictionary.h"
#include "learn/name_words.h"
#include "learn/title_alignment.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using enum ErrorKind;

using testing::RecordingPrompts;
using testing::TempDir;

// Converts UTF-8 literals into the CP1251 bytes the code under test works on. Results are turned
// back with Cp1251ToUtf8, so they can be compared with UTF-8 literals.
std::string Cp(std::string_view utf8) {
    return Utf8ToCp1251(utf8);
}

TEST(TitleAlignment, ReadsTheFormAndItsCase) {
    // One alignment case. When form is empty, form_case and nominative are not checked.
    struct Case {
        const char* name;
        const char* title;
        const char* form;  // empty: not found
        FormCase form_case;
        const char* nominative;
    };
    const Case cases[] = {
        {"АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА",
         "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 01.02.2010 N 5",
         "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"},
        {"АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ Г. ТОМСКА ОТ 01.02.2010",
         "АДМИНИСТРАЦИИ Г. ТОМСКА", FormCase::kGenitive, "АДМИНИСТРАЦИЯ Г. ТОМСКА"},
        {"МЭР ГОРОДА ОРЛА", "ПОЛОЖЕНИЕ (УТВ. МЭРОМ ГОРОДА ОРЛА 01.02.2010)", "МЭРОМ ГОРОДА ОРЛА",
         FormCase::kInstrumental, "МЭР ГОРОДА ОРЛА"},
        {"МЭРИЯ ГОРОДА НОВОСИБИРСКА", "ПОРЯДОК, УТВЕРЖДЕННЫЙ МЭРИЕЙ ГОРОДА НОВОСИБИРСКА",
         "МЭРИЕЙ ГОРОДА НОВОСИБИРСКА", FormCase::kInstrumental, "МЭРИЯ ГОРОДА НОВОСИБИРСКА"},
        // ГОРОДСКОЙ fits both cases: the word before decides.
        {"КУРСКАЯ ГОРОДСКАЯ ДУМА", "РЕШЕНИЕ КУРСКОЙ ГОРОДСКОЙ ДУМЫ ОТ 01.02.2010",
         "КУРСКОЙ ГОРОДСКОЙ ДУМЫ", FormCase::kGenitive, "КУРСКАЯ ГОРОДСКАЯ ДУМА"},
        {"ГОРОДСКАЯ ДУМА", "ПОРЯДОК (УТВ. ГОРОДСКОЙ ДУМОЙ)", "ГОРОДСКОЙ ДУМОЙ",
         FormCase::kInstrumental, "ГОРОДСКАЯ ДУМА"},
        {"ПРАВИТЕЛЬСТВО РФ", "ПОСТАНОВЛЕНИЕ ПРАВИТЕЛЬСТВА РОССИЙСКОЙ ФЕДЕРАЦИИ ОТ 01.02.2010",
         "ПРАВИТЕЛЬСТВА РОССИЙСКОЙ ФЕДЕРАЦИИ", FormCase::kGenitive,
         "ПРАВИТЕЛЬСТВО РОССИЙСКОЙ ФЕДЕРАЦИИ"},
        {"АДМИНИСТРАЦИЯ ГОРОДА КОМСОМОЛЬСКА-НА-АМУРЕ",
         "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА КОМСОМОЛЬСКА-НА-АМУРЕ ОТ 01.02.2010",
         "АДМИНИСТРАЦИИ ГОРОДА КОМСОМОЛЬСКА-НА-АМУРЕ", FormCase::kGenitive,
         "АДМИНИСТРАЦИЯ ГОРОДА КОМСОМОЛЬСКА-НА-АМУРЕ"},
        // A misspelt name is read with the title's spelling.
        {"АДМИНИСТРАЦИЯ ГОРОДА ТОСМКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА",
         "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"},
        {"АДМИНИСТАЦИЯ ГОРОДА ТОМСКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА",
         "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА", FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА"},
        // After the head, words keep their form: a changed ending there is a slip, as are a
        // misspelt ГОРОДА the title abbreviates and a dash too many.
        {"АДМИНИСТРАЦИЯ ГОРОДА КОСТРОИЫ", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА КОСТРОМЫ",
         "АДМИНИСТРАЦИИ ГОРОДА КОСТРОМЫ", FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА КОСТРОМЫ"},
        {"АДМИНИСТРАЦИЯ ГОРОЖА УФЫ", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ Г. УФЫ", "АДМИНИСТРАЦИИ Г. УФЫ",
         FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА УФЫ"},
        {"ДУМА ГОРОДА ЮЖНО--САХАЛИНСКА", "РЕШЕНИЕ ДУМЫ ГОРОДА ЮЖНО-САХАЛИНСКА",
         "ДУМЫ ГОРОДА ЮЖНО-САХАЛИНСКА", FormCase::kGenitive, "ДУМА ГОРОДА ЮЖНО-САХАЛИНСКА"},
        // A title that writes another city a letter apart: the name is read as misspelt.
        {"ДУМА ГОРОДА ОМСКА", "РЕШЕНИЕ ДУМЫ ГОРОДА ТОМСКА", "ДУМЫ ГОРОДА ТОМСКА",
         FormCase::kGenitive, "ДУМА ГОРОДА ТОМСКА"},
        // A letter more is not an ending; nor is another body of the same city the name.
        {"АДМИНИСТРАЦИЯ ГОРОДА ОРЕЛА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ОРЛА",
         "АДМИНИСТРАЦИИ ГОРОДА ОРЛА", FormCase::kGenitive, "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА"},
        // Adjectives' endings share their first vowel; a slip in a short head is no ending.
        {"ОМСКИЙ ГОРОДСКОЙ СОВЕТ", "РЕШЕНИЕ ОМСКОГО ГОРОДСКОГО СОВЕТА ОТ 01.02.2010",
         "ОМСКОГО ГОРОДСКОГО СОВЕТА", FormCase::kGenitive, "ОМСКИЙ ГОРОДСКОЙ СОВЕТ"},
        {"ТВЕРСКАЯ ГОРОДСКАЯ ДУУМА", "РЕШЕНИЕ ТВЕРСКОЙ ГОРОДСКОЙ ДУМЫ ОТ 01.02.2010",
         "ТВЕРСКОЙ ГОРОДСКОЙ ДУМЫ", FormCase::kGenitive, "ТВЕРСКАЯ ГОРОДСКАЯ ДУМА"},
        {"ДУМА ГОРОДА ТОМСКА", "РЕШЕНИЕ ГЛАВЫ ГОРОДА ТОМСКА", "", FormCase::kGenitive, ""},
        {"СОВЕТ ДЕПУТАТОВ", "РЕШЕНИЕ СОВЕТСКОГО РАЙОНА", "", FormCase::kGenitive, ""},
    };
    for (const Case& c : cases) {
        // The name is split into words and the title is given as a one-item list. Only the first
        // place returned is checked.
        const std::vector<TitleForm> places =
            AlignNameWithTitle(SplitNameWords(Cp(c.name)), TitleWords({Cp(c.title)}), true);
        // A case without a form requires that no place at all be found, not just a different one.
        if (std::string_view(c.form).empty()) {
            EXPECT_TRUE(places.empty()) << c.name << " / " << c.title;
            continue;
        }
        ASSERT_FALSE(places.empty()) << c.name << " / " << c.title;
        // Compared in UTF-8 after conversion back, so the table can be written in readable
        // literals.
        EXPECT_EQ(Cp1251ToUtf8(places[0].form), c.form) << c.name;
        EXPECT_EQ(places[0].form_case, c.form_case) << c.name;
        EXPECT_EQ(Cp1251ToUtf8(places[0].nominative), c.nominative) << c.name;
    }
}

TEST(SpellingKey, WritesAlikeWhatNeverMakesAnotherName) {
    // Pairs that must give one key. They differ by Г. against ГОРОДА, by РФ against РОССИИ or
    // РОССИЙСКОЙ ФЕДЕРАЦИИ, by guillemets against straight quotes, by Ё against Е, by a missing
    // space, by a hyphen against a space, or by letter case.
    const std::pair<const char*, const char*> same[] = {
        {"ДУМА Г. ТОМСКА", "ДУМА ГОРОДА ТОМСКА"},
        {"МИНФИН РФ", "МИНФИН РОССИИ"},
        {"МИНФИН РОССИЙСКОЙ ФЕДЕРАЦИИ", "МИНФИН РФ"},
        {"СОВЕТ «ЗЕЛЁНОГО» ОКРУГА", "СОВЕТ \"ЗЕЛЕНОГО\" ОКРУГА"},
        {"ГОРОДСКАЯ ДУМА", "ГОРОДСКАЯДУМА"},
        {"ДУМА ГОРОДА ЮЖНО-САХАЛИНСКА", "ДУМА ГОРОДА ЮЖНО САХАЛИНСКА"},
        {"дума города томска", "ДУМА ГОРОДА ТОМСКА"},
    };
    for (const auto& [a, b] : same) {
        EXPECT_EQ(SpellingKey(Cp(a)), SpellingKey(Cp(b))) << a << " / " << b;
    }
    // ОМСКА and ТОМСКА differ by one letter, yet they must keep different keys.
    EXPECT_NE(SpellingKey(Cp("ДУМА ГОРОДА ОМСКА")), SpellingKey(Cp("ДУМА ГОРОДА ТОМСКА")));
    // With a limit of 2: swapping the adjacent С and М counts as one edit. Dropping Т and А from
    // ТОМСКА gives ОМСК in two. КУРСКА needs three substitutions, one more than the limit, and 3
    // is expected.
    EXPECT_EQ(EditDistance(Cp("ТОМСКА"), Cp("ТОСМКА"), 2), 1);
    EXPECT_EQ(EditDistance(Cp("ТОМСКА"), Cp("ОМСК"), 2), 2);
    EXPECT_EQ(EditDistance(Cp("ТОМСКА"), Cp("КУРСКА"), 2), 3);
}

// A document of the plain layout whose kind and date the title states.
std::string Document(int number, std::string_view body, std::string_view title,
                     std::string_view kind = "ПОСТАНОВЛЕНИЕ") {
    // A record opens with the dashed line. Each field title is followed on the next line by its
    // value, indented by one space, with CRLF endings. The number serves as both the database
    // number and the document number, and the date is always 01.02.2010, as in the titles.
    std::string text = "-------\r\nНомер в базе\r\n " + std::to_string(number) +
                       "\r\nВид документа\r\n " + std::string(kind) + "\r\nПринявший орган\r\n " +
                       std::string(body) + "\r\nДата принятия\r\n 01.02.2010\r\nНомер\r\n " +
                       std::to_string(number) + "\r\nНазвание документа\r\n " + std::string(title) +
                       "\r\n";
    // The whole record is converted at once, so the file holds CP1251 bytes.
    return Cp(text);
}

class LearningTest : public ::testing::Test {
protected:
    // doc_ gets prompts_ and the temporary folder's path. Both must already exist, which their
    // declaration order ensures.
    LearningTest() : doc_(prompts_, {dir_.Path().string(), true}) {
        // Messages raised during startup are cleared, so each test sees only those of its own
        // checks.
        doc_.Startup();
        prompts_.messages.clear();
        // The files Check writes are CP1251, as Document makes them.
        doc_.SetDosEncoding(false);
        // Adds УТВ. as a bracket phrase, since the bracketed titles in these tests open with it.
        doc_.Phrases().Add(BracketPhrase{Cp("УТВ."), {}});
        // The three known kinds, each with a nominative only.
        for (const char* kind : {"ПОСТАНОВЛЕНИЕ", "РЕШЕНИЕ", "ПОЛОЖЕНИЕ"}) {
            AddRecord(doc_.Kinds(), kind, "", "");
        }
        // The known bodies. ДУМА Г. ТОМСКА and ДУМА ГОРОДА ОМСКА are measured against the first.
        // The bare АДМИНИСТРАЦИЯ is what document 3 of the alias test is missing. The Orel record
        // is the target of the alias and of the quoted name.
        AddRecord(doc_.Bodies(), "ДУМА ГОРОДА ТОМСКА", "ДУМЫ ГОРОДА ТОМСКА", "ДУМОЙ ГОРОДА ТОМСКА");
        AddRecord(doc_.Bodies(), "АДМИНИСТРАЦИЯ", "АДМИНИСТРАЦИИ", "АДМИНИСТРАЦИЕЙ");
        AddRecord(doc_.Bodies(), "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА", "АДМИНИСТРАЦИИ ГОРОДА ОРЛА",
                  "АДМИНИСТРАЦИЕЙ ГОРОДА ОРЛА");
    }

    // Works for any dictionary whose RecordType has cases.SetForm. An empty genitive or
    // instrumental is stored as an empty form.
    template <class Dictionary>
    static void AddRecord(Dictionary& dictionary, const char* name, const char* genitive,
                          const char* instrumental) {
        typename Dictionary::RecordType record;
        record.cases.SetForm(Cp(name), CaseForms::kNominative);
        record.cases.SetForm(Cp(genitive), CaseForms::kGenitive);
        record.cases.SetForm(Cp(instrumental), CaseForms::kInstrumental);
        dictionary.Add(std::move(record));
    }

    // Each call overwrites export.txt, makes it the only input file, and runs a full check.
    void Check(const std::string& contents) {
        const std::string path = dir_.File("export.txt");
        testing::WriteBytes(path, contents);
        doc_.SetFileList({path});
        doc_.RunCheck(progress_);
    }

    // Learns from every error of the last check, using the kinds, the bodies and the universal
    // dictionary.
    std::vector<DictionaryProposal> Learn() {
        return LearnProposals(doc_.Results().AllErrors(),
                              {doc_.Kinds(), doc_.Bodies(), doc_.Universal()});
    }

    // The body errors left, as "number message".
    std::vector<std::string> BodyErrors() const {
        std::vector<std::string> errors;
        for (const ErrorEntry& entry : doc_.Results().AllErrors()) {
            // Only the three body error kinds are counted; errors about kinds and others are left
            // out.
            if (entry.Kind == MissingBody || entry.Kind == ExtraBody || entry.Kind == UnknownBody) {
                errors.push_back(std::to_string(entry.NumberInBase) + " " +
                                 Cp1251ToUtf8(entry.Message));
            }
        }
        return errors;
    }

    // Returns the first proposal whose CP1251 name matches exactly, or nullptr. The pointer is
    // only valid while the vector is alive and unchanged.
    static const DictionaryProposal* Find(const std::vector<DictionaryProposal>& proposals,
                                          const char* name) {
        const std::string wanted = Cp(name);
        for (const DictionaryProposal& proposal : proposals) {
            if (proposal.Name == wanted) {
                return &proposal;
            }
        }
        return nullptr;
    }

    // Declared before doc_ so that they are built first; the constructor of doc_ uses both.
    TempDir dir_;
    RecordingPrompts prompts_;
    CheckWorkspace doc_;
    CheckProgress progress_;
};

TEST_F(LearningTest, ProposesTheFormsTheTitlesUseAndAddsThemInOneStep) {
    // Documents 1 to 3 are the Tomsk administration, which is not in the dictionary; document 2
    // writes its title in mixed case with Г. Documents 4 and 5 are the city head, whose titles
    // show its instrumental and its genitive.
    Check(
        Document(1, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА",
                 "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 01.02.2010 N 1") +
        Document(2, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА",
                 "Постановление Администрации г. Томска от 01.02.2010 N 2") +
        Document(3, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА",
                 "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ТОМСКА ОТ 01.02.2010 N 3") +
        Document(4, "ГЛАВА ГОРОДА ТОМСКА",
                 "ПОЛОЖЕНИЕ О ПОРЯДКЕ (УТВ. ГЛАВОЙ ГОРОДА ТОМСКА 01.02.2010 N 4)", "ПОЛОЖЕНИЕ") +
        Document(5, "ГЛАВА ГОРОДА ТОМСКА", "ПОСТАНОВЛЕНИЕ ГЛАВЫ ГОРОДА ТОМСКА ОТ 01.02.2010 N 5"));
    const std::vector<DictionaryProposal> proposals = Learn();

    const DictionaryProposal* administration = Find(proposals, "АДМИНИСТРАЦИЯ ГОРОДА ТОМСКА");
    ASSERT_NE(administration, nullptr);
    EXPECT_EQ(administration->What, ProposalKind::kBody);
    // Document 2 counts too, although its title abbreviates the name.
    EXPECT_EQ(administration->Documents, 3);
    EXPECT_EQ(administration->NumbersInBase, (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(Cp1251ToUtf8(administration->Genitive), "АДМИНИСТРАЦИИ ГОРОДА ТОМСКА");
    // The titles show this body only in the genitive, so the instrumental is not marked as read
    // from them.
    EXPECT_TRUE(administration->GenitiveFromTitles);
    EXPECT_FALSE(administration->InstrumentalFromTitles);
    EXPECT_TRUE(administration->Ticked);
    // No near name exists, so nothing is put forward as the probable spelling.
    EXPECT_EQ(administration->Probably, "");

    // Read from document 2's title "Администрации г. Томска" and proposed upper case in the
    // nominative, as an alias of the full name.
    const DictionaryProposal* abbreviated = Find(proposals, "АДМИНИСТРАЦИЯ Г. ТОМСКА");
    ASSERT_NE(abbreviated, nullptr);
    EXPECT_EQ(abbreviated->What, ProposalKind::kBodyAlias);
    EXPECT_EQ(abbreviated->Target, administration->Name);
    EXPECT_EQ(Cp1251ToUtf8(abbreviated->Genitive), "АДМИНИСТРАЦИИ Г. ТОМСКА");
    EXPECT_TRUE(abbreviated->Ticked);

    // Both forms come from titles: the instrumental from document 4 and the genitive from document
    // 5.
    const DictionaryProposal* head = Find(proposals, "ГЛАВА ГОРОДА ТОМСКА");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(Cp1251ToUtf8(head->Genitive), "ГЛАВЫ ГОРОДА ТОМСКА");
    EXPECT_EQ(Cp1251ToUtf8(head->Instrumental), "ГЛАВОЙ ГОРОДА ТОМСКА");
    EXPECT_TRUE(head->InstrumentalFromTitles);
    // Three documents against two for the head.
    EXPECT_EQ(proposals.front().Name, administration->Name);  // most documents first

    const AddedProposals added = AddProposals(proposals, doc_.Kinds(), doc_.Bodies());
    EXPECT_EQ(added.bodies, 2);
    EXPECT_EQ(added.aliases, 2);  // Г. ТОМСКА of both
    // Adding again finds every name there already.
    const AddedProposals again = AddProposals(proposals, doc_.Kinds(), doc_.Bodies());
    EXPECT_EQ(again.bodies + again.aliases, 0);
    EXPECT_EQ(again.skipped, 4);

    // Rechecking after the addition must leave no body error, so what was added covers every body
    // field and title here.
    doc_.RunCheck(progress_);
    EXPECT_EQ(BodyErrors(), std::vector<std::string>{});
}

TEST_F(LearningTest, MisspellingsAreMarkedAndLeftUnticked) {
    std::string text;
    int number = 0;
    // Appends times documents that share body and title, numbered on from the last, starting at 1.
    const auto add = [&](const char* body, const char* title, int times) {
        for (int i = 0; i < times; ++i) {
            text += Document(++number, body, title);
        }
    };
    add("АДМИНИСТРАЦИЯ ГОРОДА КУРСКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА КУРСКА", 3);
    // One letter from a more frequent learnt name, its title showing that name.
    add("АДМИНИСТРАЦИЯ ГОРОДА КУСРКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА КУРСКА", 1);
    // Only its titles show the other spelling.
    add("МЭРИЯ ГОРОДА НОВОСИБРСКА", "ПОСТАНОВЛЕНИЕ МЭРИИ ГОРОДА НОВОСИБИРСКА", 2);
    // A known body written otherwise.
    add("ДУМА Г. ТОМСКА", "РЕШЕНИЕ ДУМЫ ГОРОДА ТОМСКА", 2);
    // The quotes are around part of a known name; the check after the table expects that name as
    // the probable one.
    add("АДМИНИСТРАЦИЯ \"ГОРОДА ОРЛА\"", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ГОРОДА ОРЛА", 2);
    // A letter from a known body, but its titles write it so: another city.
    add("ДУМА ГОРОДА ОМСКА", "РЕШЕНИЕ ДУМЫ ГОРОДА ОМСКА", 2);
    // Seen once: ticked only as its title shows it.
    add("МЭРИЯ ГОРОДА ТВЕРИ", "ПОСТАНОВЛЕНИЕ МЭРИИ ГОРОДА ТВЕРИ", 1);
    // A title that names no body at all: the body is proposed but left unticked.
    add("СОВЕТ ДЕПУТАТОВ ГОРОДА ПСКОВА", "О ПОРЯДКЕ", 1);
    Check(text);
    const std::vector<DictionaryProposal> proposals = Learn();

    struct Expected {
        const char* name;
        const char* probably;
        bool ticked;
    };
    // КУСРКА is one letter from a name seen three times, and its title shows that name.
    // НОВОСИБРСКА is contradicted only by its titles. ДУМА Г. ТОМСКА has the same spelling key as
    // a known body. ОМСКА is confirmed by its own titles, so it is ticked with no probable name.
    const Expected expected[] = {
        {"АДМИНИСТРАЦИЯ ГОРОДА КУРСКА", "", true},
        {"АДМИНИСТРАЦИЯ ГОРОДА КУСРКА", "АДМИНИСТРАЦИЯ ГОРОДА КУРСКА", false},
        {"МЭРИЯ ГОРОДА НОВОСИБРСКА", "МЭРИЯ ГОРОДА НОВОСИБИРСКА", false},
        {"ДУМА Г. ТОМСКА", "ДУМА ГОРОДА ТОМСКА", false},
        {"ДУМА ГОРОДА ОМСКА", "", true},
        {"МЭРИЯ ГОРОДА ТВЕРИ", "", true},
        {"СОВЕТ ДЕПУТАТОВ ГОРОДА ПСКОВА", "", false},
    };
    // Every listed name must be proposed, whether ticked or not.
    for (const Expected& e : expected) {
        const DictionaryProposal* proposal = Find(proposals, e.name);
        ASSERT_NE(proposal, nullptr) << e.name;
        EXPECT_EQ(Cp1251ToUtf8(proposal->Probably), e.probably) << e.name;
        EXPECT_EQ(proposal->Ticked, e.ticked) << e.name;
    }
    const DictionaryProposal* quoted = Find(proposals, "АДМИНИСТРАЦИЯ \"ГОРОДА ОРЛА\"");
    ASSERT_NE(quoted, nullptr);
    EXPECT_EQ(Cp1251ToUtf8(quoted->Probably), "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА");
}

TEST_F(LearningTest, TitlesThatKeepWritingAKnownBodyOtherwiseGiveAnAlias) {
    // Two documents whose titles abbreviate the known Orel body. Document 3's title names a known
    // body other than its field, but only once.
    Check(Document(1, "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА",
                   "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ Г. ОРЛА ОТ 01.02.2010") +
          Document(2, "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА",
                   "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ Г. ОРЛА ОТ 01.02.2010") +
          // Once is not enough: it may be a slip of the field.
          Document(3, "ДУМА ГОРОДА ТОМСКА", "ПОСТАНОВЛЕНИЕ АДМИНИСТРАЦИИ ОТ 01.02.2010"));
    const std::vector<DictionaryProposal> proposals = Learn();
    // Document 3 yields nothing, so the alias is the only proposal.
    ASSERT_EQ(proposals.size(), 1u);
    EXPECT_EQ(proposals[0].What, ProposalKind::kBodyAlias);
    EXPECT_EQ(Cp1251ToUtf8(proposals[0].Name), "АДМИНИСТРАЦИЯ Г. ОРЛА");
    EXPECT_EQ(Cp1251ToUtf8(proposals[0].Target), "АДМИНИСТРАЦИЯ ГОРОДА ОРЛА");
    EXPECT_EQ(Cp1251ToUtf8(proposals[0].Genitive), "АДМИНИСТРАЦИИ Г. ОРЛА");
    // No title shows this instrumental. It equals the known record's instrumental with Г. in place
    // of ГОРОДА.
    EXPECT_EQ(Cp1251ToUtf8(proposals[0].Instrumental), "АДМИНИСТРАЦИЕЙ Г. ОРЛА");
    EXPECT_EQ(proposals[0].Documents, 2);

    // After the alias is added, documents 1 and 2 pass. Document 3 still reports its field's body
    // as extra and the title's body as missing.
    AddProposals(proposals, doc_.Kinds(), doc_.Bodies());
    doc_.RunCheck(progress_);
    EXPECT_EQ(BodyErrors(),
              (std::vector<std::string>{"3 Лишний принявший орган: ДУМА ГОРОДА ТОМСКА",
                                        "3 Недостающий принявший орган: АДМИНИСТРАЦИЯ"}));
}

TEST_F(LearningTest, UnknownKindsGetTheInstrumentalTheirTitlesShow) {
    // ПРАВИЛА and РЕГЛАМЕНТ are unknown kinds. Document 3's title shows РЕГЛАМЕНТОМ, the
    // instrumental of its kind.
    Check(Document(1, "ДУМА ГОРОДА ТОМСКА",
                   "ПРАВИЛА БЛАГОУСТРОЙСТВА (УТВ. РЕШЕНИЕМ ДУМЫ ГОРОДА ТОМСКА ОТ 01.02.2010 N 1)",
                   "ПРАВИЛА") +
          Document(2, "ДУМА ГОРОДА ТОМСКА", "РЕГЛАМЕНТ ДУМЫ ГОРОДА ТОМСКА", "РЕГЛАМЕНТ") +
          Document(3, "ДУМА ГОРОДА ТОМСКА",
                   "О ВНЕСЕНИИ ИЗМЕНЕНИЙ В РЕШЕНИЕ, УТВЕРЖДЕННОЕ РЕГЛАМЕНТОМ ДУМЫ ГОРОДА ТОМСКА",
                   "РЕГЛАМЕНТ"));
    const std::vector<DictionaryProposal> proposals = Learn();
    const DictionaryProposal* rules = Find(proposals, "ПРАВИЛА");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->What, ProposalKind::kKind);
    EXPECT_TRUE(rules->Ticked);  // its title shows it
    const DictionaryProposal* regulations = Find(proposals, "РЕГЛАМЕНТ");
    ASSERT_NE(regulations, nullptr);
    // Documents 2 and 3 have this kind.
    EXPECT_EQ(regulations->Documents, 2);
    EXPECT_EQ(Cp1251ToUtf8(regulations->Instrumental), "РЕГЛАМЕНТОМ");
    EXPECT_TRUE(regulations->InstrumentalFromTitles);
}

}  // namespace
}  // namespace lorvane
