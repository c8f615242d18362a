// The paths of dictionary kinds added after the first thirteen, kept at the end of lorvane.ini:
// files written before those kinds existed must still read, with the defaults for them.

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "dict/dictionary_archive.h"
#include "settings/settings_file.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

// The bytes of an archive that wrote `fields` int32 fields and then the tail paths.
std::string FileWithTail(int fields, const std::vector<std::string>& paths) {
    DictionaryArchive out;
    for (int i = 0; i < fields; ++i) {
        out.WriteInt32(i);
    }
    WriteTailPaths(out, paths);
    return out.Bytes();
}

// Reads the int32 fields, then the tail into `paths`.
void ReadTail(const std::string& bytes, int fields, std::vector<std::string>& paths) {
    std::istringstream in(bytes);
    DictionaryArchive archive(in, static_cast<std::int64_t>(bytes.size()));
    for (int i = 0; i < fields; ++i) {
        EXPECT_EQ(archive.ReadInt32(), i);
    }
    ReadTailPaths(archive, paths);
}

TEST(SettingsTailPaths, ReadBackWhatTheFileHoldsAndKeepTheDefaultsForTheRest) {
    // Paths are UTF-8 in memory and code page 1251 in the file.
    const std::vector<std::string> written = {"/home/u/Словари/new.dnk", "/tmp/second.dsk"};
    struct Case {
        const char* name;
        std::vector<std::string> in_file;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"both", written, written},
        {"written before the second kind", {written[0]}, {written[0], "default.dsk"}},
        {"written before either", {}, {"default.dnk", "default.dsk"}},
    };
    for (const Case& c : cases) {
        const std::string bytes = FileWithTail(3, c.in_file);
        std::vector<std::string> paths = {"default.dnk", "default.dsk"};
        ReadTail(bytes, 3, paths);
        EXPECT_EQ(paths, c.expected) << c.name;
    }
    const std::string bytes = FileWithTail(0, written);
    EXPECT_EQ(bytes.substr(0, 24), "\x17/home/u/\xD1\xEB\xEE\xE2\xE0\xF0\xE8/new.dnk");
}

TEST(SettingsTailPaths, APathCutShortIsADamagedFile) {
    std::string bytes = FileWithTail(2, {"/tmp/a.dnk"});
    bytes.pop_back();
    std::vector<std::string> paths = {"default.dnk"};
    EXPECT_THROW(ReadTail(bytes, 2, paths), ArchiveError);
}

}  // namespace
}  // namespace lorvane
