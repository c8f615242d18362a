// The descriptions of the dictionary kinds: everything that reads them relies on one kind per
// slot, distinct files and commands, and orders that name every kind once.

#include <gtest/gtest.h>
#include <set>
#include <string>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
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

}  // namespace
}  // namespace lorvane
