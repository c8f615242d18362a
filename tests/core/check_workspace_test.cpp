/*
 * Checks how CheckWorkspace starts and stops: what settings file a first start writes, what it
 * does with a settings file that is damaged, padded or not a regular file, that a read-only
 * workspace writes nothing, and that changed settings come back after a restart. The expected
 * settings bytes are built here field by field with Int32 and String, so each test compares whole
 * files byte for byte. Startup returns dictionary and settings failures as a list instead of
 * showing them, and they become prompts only where a test passes them to WarnEach.
 */
#include "app/check_workspace.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

using testing::ReadBytes;
using testing::RecordingPrompts;
using testing::TempDir;
using testing::WriteBytes;

// Four bytes, lowest first: 550 (0x226) gives 0x26, 0x02, 0x00, 0x00; a negative value goes in as
// its two's-complement bit pattern through the unsigned cast.
std::string Int32(std::int32_t value) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// One length byte, then the text itself; a 17-byte path starts with the byte 17.
std::string String(std::string_view text) {
    return static_cast<char>(text.size()) + std::string(text);
}

// Kinds added after the first thirteen keep their paths after every older field.
std::string DefaultTailBytes(const std::string& dir) {
    std::string bytes;
    // Slots from kIniHeadSlotCount up to but not including kDictSlotCount, each a length-prefixed
    // full path in DefaultDictFileNames order.
    for (int slot = kIniHeadSlotCount; slot < kDictSlotCount; ++slot) {
        bytes += String(dir + DefaultDictFileNames()[slot]);
    }
    return bytes;
}

// The settings file as a first start writes it, for the folder `dir` (ending in "/").
std::string DefaultSettingsBytes(const std::string& dir) {
    // Layout in order: head dictionary paths, eight 32-bit numbers, the six attribute names,
    // thirteen 32-bit numbers, then the tail paths.
    const auto& names = DefaultDictFileNames();
    std::string bytes;
    for (int slot = 0; slot < kIniHeadSlotCount; ++slot) {
        bytes += String(dir + names[slot]);
    }
    for (int value : {550, 450, 590, 450, 100, 100, 200, 200}) {
        bytes += Int32(value);
    }
    for (std::string_view name : {"Номер в базе"_cp, "Вид документа"_cp, "Принявший орган"_cp,
                                  "Дата принятия"_cp, "Номер"_cp, "Название документа"_cp}) {
        bytes += String(name);
    }
    for (int value : {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0}) {
        bytes += Int32(value);
    }
    return bytes + DefaultTailBytes(dir);
}

TEST(CheckWorkspaceStartup, FirstStartWritesDefaultsAndCreatesEveryDictionary) {
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    RecordingPrompts prompts;
    CheckWorkspace doc(prompts, {folder, false});
    const std::vector<FileError> errors = doc.Startup();
    EXPECT_EQ(ReadBytes(folder + "lorvane.ini"), DefaultSettingsBytes(folder));
    // Every dictionary reported its missing file once, in the open order (the case forms
    // first), and was then created empty. The workspace itself showed nothing.
    EXPECT_TRUE(prompts.messages.empty());
    // One error per dictionary slot, so none was skipped and none reported twice.
    ASSERT_EQ(errors.size(), std::size_t{kDictSlotCount});
    EXPECT_EQ(errors.front().path, folder + "default.udc");
    EXPECT_EQ(errors.back().path, folder + "default.dib");
    for (const FileError& error : errors) {
        EXPECT_EQ(error.message, "Ошибка чтения словаря!"_cp) << error.path;
    }
    // Each dictionary created on the spot holds exactly four zero bytes.
    for (const std::string& name : DefaultDictFileNames()) {
        EXPECT_EQ(ReadBytes(folder + name), std::string(4, '\0')) << name;
    }
}

TEST(CheckWorkspaceStartup, ReadOnlyWritesNothing) {
    TempDir dir;
    RecordingPrompts prompts;
    CheckWorkspace doc(prompts, {dir.Path().string(), true});
    doc.Startup();
    doc.Shutdown();
    // In read-only mode neither Startup nor Shutdown leaves anything behind, not even the settings
    // or empty dictionaries a writable first start creates.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
}

TEST(CheckWorkspaceStartup, DamagedSettingsFallBackToDefaults) {
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    const std::string defaults = DefaultSettingsBytes(folder);
    // Cut right after the attribute names: the options fail first, then the whole file.
    const std::size_t options_at = defaults.size() - DefaultTailBytes(folder).size() - 13 * 4;
    std::string damaged = defaults.substr(0, options_at);
    // The replacement is also eleven bytes, so every length prefix stays right; the later check
    // that the kinds path is still default.dcd shows nothing from the damaged file was kept.
    damaged.replace(damaged.find("default.dcd"), 11, "changed.dcd");
    WriteBytes(folder + "lorvane.ini", damaged);
    {
        RecordingPrompts prompts;
        CheckWorkspace doc(prompts, {folder, false});
        // Told as the window and the tools tell them.
        prompts.WarnEach(doc.Startup());
        ASSERT_GE(prompts.messages.size(), 2u);
        EXPECT_EQ(prompts.messages[0].text, "Ошибка операции ввода/вывода параметров проверки!"_cp);
        EXPECT_EQ(prompts.Heads()[1], "Ошибка чтения файла настроек!"_cp);
        EXPECT_EQ(doc.Kinds().GetPath(), folder + "default.dcd");
        EXPECT_EQ(ReadBytes(folder + "lorvane.ini"), defaults);
    }
    // Extra bytes after the last field change nothing.
    WriteBytes(folder + "lorvane.ini", defaults + "garbage");
    RecordingPrompts prompts;
    CheckWorkspace doc(prompts, {folder, false});
    // Startup reports nothing, and afterwards the file equals the defaults again, so the trailing
    // bytes are neither taken as a field nor kept.
    EXPECT_TRUE(doc.Startup().empty());
    EXPECT_TRUE(doc.Shutdown().empty());
    EXPECT_EQ(ReadBytes(folder + "lorvane.ini"), defaults);
}

// Something under the settings' name that is not a readable file is reported and left alone; only
// a missing file is a first start.
TEST(CheckWorkspaceStartup, SettingsThatAreNoFileAreReportedAndLeftAlone) {
    namespace fs = std::filesystem;
    const auto folder_in_place = [](const std::string& path) { fs::create_directory(path); };
    // A link to a name that does not exist, so opening fails while the settings name itself is
    // taken.
    const auto dangling_link = [](const std::string& path) {
        fs::create_symlink(path + ".gone", path);
    };
    for (const auto& make :
         std::vector<std::function<void(const std::string&)>>{folder_in_place, dangling_link}) {
        TempDir dir;
        const std::string folder = dir.Path().string() + "/";
        make(folder + "lorvane.ini");
        for (const bool read_only : {true, false}) {
            RecordingPrompts prompts;
            CheckWorkspace doc(prompts, {folder, read_only});
            const std::vector<FileError> errors = doc.Startup();
            ASSERT_FALSE(errors.empty());
            EXPECT_EQ(errors[0].message, "Ошибка чтения файла настроек!"_cp);
            EXPECT_EQ(errors[0].path, folder + "lorvane.ini");
            EXPECT_TRUE(prompts.messages.empty());
            EXPECT_EQ(doc.Kinds().GetPath(), folder + "default.dcd");
        }
        // Neither replaced nor written through.
        EXPECT_TRUE(fs::is_directory(folder + "lorvane.ini") ||
                    fs::is_symlink(folder + "lorvane.ini"));
        // The link's target was never created, so nothing was written through the dangling link.
        EXPECT_FALSE(fs::exists(folder + "lorvane.ini.gone"));
    }
}

TEST(CheckWorkspaceStartup, SettingsSurviveARestart) {
    TempDir dir;
    const std::string folder = dir.Path().string() + "/";
    {
        RecordingPrompts prompts;
        CheckWorkspace doc(prompts, {folder, false});
        doc.Startup();
        // One value of each stored sort is changed: a recognition option, the window rectangle,
        // the display filter and a dictionary path; Shutdown writes them all.
        doc.GetSettings().recognition.SearchQuotedAttributes = 1;
        doc.GetSettings().main_window = {800, 600, 10, 20};
        DisplayFilter filter;
        filter.flags[DisplayFilter::ShowDateErrors] = 0;
        filter.side = 2;
        doc.Results().SetDisplayFilter(filter);
        doc.Kinds().SetPath(folder + "other.dcd");
        doc.Shutdown();
    }
    RecordingPrompts prompts;
    CheckWorkspace doc(prompts, {folder, false});
    doc.Startup();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(doc.GetSettings().recognition.SearchQuotedAttributes, 1);
    EXPECT_EQ(doc.GetSettings().main_window, (WindowRect{800, 600, 10, 20}));
    EXPECT_EQ(doc.Results().GetDisplayFilter().side, 2);
    EXPECT_EQ(doc.Results().GetDisplayFilter().flags[DisplayFilter::ShowDateErrors], 0);
    EXPECT_EQ(doc.Kinds().GetPath(), folder + "other.dcd");
}

}  // namespace
}  // namespace lorvane
