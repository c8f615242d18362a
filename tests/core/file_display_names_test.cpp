// The names checked files are shown under: the file name, with as many folders as tell files of
// the same name apart.

#include "check/file_display_names.h"

#include <gtest/gtest.h>

namespace lorvane {
namespace {

TEST(DistinctFileNames, FoldersOnlyWhereNamesClash) {
    struct Case {
        std::vector<std::string> paths;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        {{}, {}},
        {{"/x/a.otk", "/y/b.otk", "c.txt"}, {"a.otk", "b.otk", "c.txt"}},
        {{"/in/a/export.otk", "/in/b/export.otk", "/in/b/other.otk"},
         {"a/export.otk", "b/export.otk", "other.otk"}},
        // The same path twice is one file.
        {{"/in/a/export.otk", "/in/a/export.otk"}, {"export.otk", "export.otk"}},
        // As many folders as it takes; a relative path and a bare name run out of them.
        {{"/2024/jan/x/e.otk", "/2025/jan/x/e.otk", "/t/e.otk"},
         {"2024/jan/x/e.otk", "2025/jan/x/e.otk", "t/e.otk"}},
        {{"e.otk", "sub/e.otk"}, {"e.otk", "sub/e.otk"}},
        {{"C:\\in\\a\\e.otk", "C:\\in\\b\\e.otk"}, {"a/e.otk", "b/e.otk"}},
        {{"/in/a//e.otk", "/in/b/e.otk"}, {"a//e.otk", "b/e.otk"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DistinctFileNames(c.paths), c.names) << ::testing::PrintToString(c.paths);
    }
}

}  // namespace
}  // namespace lorvane
