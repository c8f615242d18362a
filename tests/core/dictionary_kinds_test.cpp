// The descriptions of the dictionary kinds: everything that reads them relies on one kind per
// slot, distinct files and commands, and orders that name every kind once.

#include "dict/dictionary_kinds.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "dict/dictionary.h"
#include "settings/settings_file.h"

namespace lorvane {
namespace {

TEST(DictionaryKinds, EachSlotIsDescribedOnceAndMakesItsOwnKind) {
    std::set<int> slots;
    std::set<std::string> extensions;
    std::set<int> open_ranks;
    std::set<int> save_ranks;
    std::set<int> commands;
    for (const DictionaryKind& kind : DictionaryKinds()) {
        EXPECT_TRUE(slots.insert(kind.slot).second) << kind.extension;
        EXPECT_TRUE(extensions.insert(std::string(kind.extension)).second) << kind.extension;
        EXPECT_TRUE(open_ranks.insert(kind.open_rank).second) << kind.extension;
        EXPECT_TRUE(save_ranks.insert(kind.save_rank).second) << kind.extension;
        for (const DictionaryMenuEntry* entry : {&kind.edit, &kind.text_export}) {
            if (entry->command != 0) {
                EXPECT_TRUE(commands.insert(entry->command).second) << entry->command;
                EXPECT_FALSE(entry->text.empty()) << entry->command;
            }
        }
        EXPECT_NE(kind.edit.command, 0) << kind.extension;
        EXPECT_FALSE(kind.caption.empty()) << kind.extension;
        EXPECT_FALSE(kind.io_error.empty()) << kind.extension;
        // The generic editing window heads its columns with these.
        EXPECT_FALSE(kind.field_titles.empty()) << kind.extension;
        EXPECT_GE(kind.repeated_titles, 1u) << kind.extension;
        EXPECT_LE(kind.repeated_titles, kind.field_titles.size()) << kind.extension;
        // A report needs both its proposed name and its failure message.
        EXPECT_EQ(kind.report_name.empty(), kind.report_write_failure.empty()) << kind.extension;
        // The dictionary a kind makes answers with that same kind: the messages, dialogs and
        // the slot the workspace files it under come from there.
        const std::unique_ptr<Dictionary> made = kind.make();
        EXPECT_EQ(&made->Kind(), &kind) << kind.extension;
        EXPECT_EQ(&KindOf(kind.slot), &kind) << kind.extension;
        EXPECT_EQ(DictionaryKindForFile("x." + std::string(kind.extension)), &kind);
        EXPECT_EQ(DefaultDictFileNames()[kind.slot], "default." + std::string(kind.extension));
    }
    EXPECT_EQ(slots.size(), std::size_t{kDictSlotCount});
    EXPECT_EQ(*open_ranks.rbegin(), kDictSlotCount - 1);
    EXPECT_EQ(*save_ranks.rbegin(), kDictSlotCount - 1);
}

TEST(DictionaryKinds, DialogsFollowTheDescription) {
    struct Case {
        DictSlot slot;
        bool create;
        bool load;
        std::string load_title;
    };
    const Case cases[] = {
        {kKindsSlot, true, true, std::string("Открыть словарь видов документов"_cp)},
        {kPhrasesSlot, true, true, std::string("Открыть словарь"_cp)},
        // The date formats open with the dialog's standard title and create nothing; the
        // default bodies have neither.
        {kDateFormatsSlot, false, true, ""},
        {kDefaultBodiesSlot, false, false, ""},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Dictionary> dict = KindOf(c.slot).make();
        EXPECT_EQ(dict->CreateDialog().has_value(), c.create) << c.slot;
        ASSERT_EQ(dict->LoadDialog().has_value(), c.load) << c.slot;
        if (c.load) {
            EXPECT_EQ(dict->LoadDialog()->title, c.load_title);
        }
    }
    const std::optional<FileDialogRequest> dates = KindOf(kDateFormatsSlot).make()->LoadDialog();
    EXPECT_EQ(dates->filter, std::string("Словарь форматов дат (*.ddt)|*.ddt||"_cp));
    EXPECT_EQ(dates->default_extension, "ddt");
}

// Rows run on past the titles with aliases, date ranges or date formats: the titles of the
// repeating group come round again in turn.
TEST(DictionaryKinds, FieldTitlesRepeatTheirLastGroup) {
    struct Case {
        DictSlot slot;
        std::size_t field;
        std::string title;
    };
    const Case cases[] = {
        {kKindsSlot, 0, std::string("Именительный падеж"_cp)},
        {kKindsSlot, 6, std::string("Псевдоним, именительный"_cp)},
        {kKindsSlot, 17, std::string("Псевдоним, предложный"_cp)},
        {kKindsSlot, 18, std::string("Псевдоним, именительный"_cp)},
        {kBodiesSlot, 13, std::string("Псевдоним, родительный"_cp)},
        {kDefaultBodiesSlot, 7, std::string("Заменяем между"_cp)},
        {kDefaultBodiesSlot, 10, std::string("Между: от"_cp)},
        {kDefaultBodiesSlot, 13, std::string("Между: до"_cp)},
        {kCombinationsSlot, 3, std::string("Вид документа в тексте"_cp)},
        {kCombinationsSlot, 4, std::string("Извлекаемый вид документа"_cp)},
        {kPhrasesSlot, 1, std::string("Форматы года"_cp)},
        {kPhrasesSlot, 5, std::string("Формат даты"_cp)},
        {kDateFormatsSlot, 2, std::string("Форматы года"_cp)},
        {kCorrectRecordsSlot, 3, std::string("Дата ошибки"_cp)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldTitle(KindOf(c.slot), c.field), c.title) << c.slot << " " << c.field;
    }
    EXPECT_EQ(FieldTitle(DictionaryKind{}, 0), "");
}

}  // namespace
}  // namespace lorvane
