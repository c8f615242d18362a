// Saves: through symbolic links, never leaving a temporary file, cleaning up after a crashed
// save without touching a live one; and failures that name the file and the reason.

#include "base/file_io.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "check/report.h"
#include "check/report_export.h"
#include "dict/unchecked_lists.h"
#include "frontend/dictionary_files.h"
#include "settings/settings_file.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/cp1251_literal.h"

namespace lorvane {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

// What the windows and the tools do with a failed save: show its text.
bool Shown(const FileResult& failure, UserPrompts& prompts) {
    // FileResult tests true only when there is a failure, so the warning appears only then, and
    // the function returns true on success.
    if (failure) {
        prompts.Warn(failure->Text());
    }
    return !failure;
}

// Sorted, so comparisons do not depend on the order in which the directory lists its entries.
std::vector<std::string> Names(const TempDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// The chain runs link-to-link.txt to link.txt to target.txt. The save must follow both links and
// change only target.txt, leave both links as links, and leave no temporary file in the folder.
TEST(WriteFileAtomically, WritesThroughLinksAndLeavesNoTemporaryFile) {
    TempDir dir;
    WriteBytes(dir.File("target.txt"), "old");
    fs::create_symlink("target.txt", dir.File("link.txt"));
    fs::create_symlink(dir.File("link.txt"), dir.File("link-to-link.txt"));
    ASSERT_EQ(WriteFileAtomically(dir.File("link-to-link.txt"), "new"), WriteResult::kOk);
    EXPECT_TRUE(fs::is_symlink(dir.File("link.txt")));
    EXPECT_TRUE(fs::is_symlink(dir.File("link-to-link.txt")));
    EXPECT_EQ(ReadBytes(dir.File("target.txt")), "new");
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"link-to-link.txt", "link.txt", "target.txt"}));

    // A link to a file not there yet creates the file and keeps the link.
    fs::create_symlink("later.txt", dir.File("dangling.txt"));
    ASSERT_EQ(WriteFileAtomically(dir.File("dangling.txt"), "x"), WriteResult::kOk);
    EXPECT_TRUE(fs::is_symlink(dir.File("dangling.txt")));
    EXPECT_EQ(ReadBytes(dir.File("later.txt")), "x");
}

// Only the stale ".tmp-Ab12Cd" beside d.dcd should disappear. A suffix of another shape, a
// temporary belonging to another file, and one held under a lock must all stay.
TEST(WriteFileAtomically, RemovesTemporariesOfDeadSavesOnly) {
    TempDir dir;
    const std::string path = dir.File("d.dcd");
    WriteBytes(path, "old");
    WriteBytes(path + ".tmp-Ab12Cd", "left by a save that was killed");
    WriteBytes(path + ".tmp-short", "not of our naming");
    WriteBytes(dir.File("other.dcd.tmp-Ab12Cd"), "another file's");
    // A save in progress holds a lock on its temporary file.
    WriteBytes(path + ".tmp-Live00", "being written");
    // The file is opened and exclusively locked with flock, as a save in progress would hold it.
    const int live = ::open((path + ".tmp-Live00").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);

    // The lock is released only after the save, so it is held during the whole cleanup.
    ASSERT_EQ(WriteFileAtomically(path, "new"), WriteResult::kOk);
    ::close(live);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(Names(dir), (std::vector<std::string>{"d.dcd", "d.dcd.tmp-Live00", "d.dcd.tmp-short",
                                                    "other.dcd.tmp-Ab12Cd"}));
}

TEST(WriteFileAtomically, FailuresKeepTheOldFileAndSayWhy) {
    TempDir dir;
    // The out-parameter receives the errno of the step that failed.
    int error = 0;
    EXPECT_EQ(WriteFileAtomically(dir.File("no/such/folder/f"), "x", &error),
              WriteResult::kCannotCreate);
    EXPECT_EQ(error, ENOENT);
    fs::create_directory(dir.File("folder"));
    // A directory as target fails with EISDIR, and the directory must still be there afterwards.
    EXPECT_NE(WriteFileAtomically(dir.File("folder"), "x", &error), WriteResult::kOk);
    EXPECT_EQ(error, EISDIR);
    EXPECT_TRUE(fs::is_directory(dir.File("folder")));
    if (::geteuid() != 0) {  // root may write anything
        WriteBytes(dir.File("read-only"), "old");
        // With owner-read permission only, the save refuses with EACCES and the old bytes stay.
        fs::permissions(dir.File("read-only"), fs::perms::owner_read);
        EXPECT_EQ(WriteFileAtomically(dir.File("read-only"), "new", &error),
                  WriteResult::kCannotCreate);
        EXPECT_EQ(error, EACCES);
        EXPECT_EQ(ReadBytes(dir.File("read-only")), "old");
    }
    // FileFailureDetail joins the path, ": " and the reason text for the errno. The expected text
    // is built from two literals so that the path part is compared byte for byte.
    EXPECT_EQ(FileFailureDetail("/x/файл.dcd", ENOENT),
              std::string("/x/"_cp) + std::string("файл.dcd: файл или папка не найдены"_cp));
}

// Each failing save or load shows the described message, then the file and the reason.
TEST(FailureMessages, NameTheFileAndTheReason) {
    TempDir dir;
    // The folder "missing" does not exist, so every load or save under it fails with ENOENT.
    const std::string missing = dir.File("missing/x");
    fs::create_directory(dir.File("folder.ded"));
    // The reason text for ENOENT, appended after each path below.
    const std::string not_found = std::string(": файл или папка не найдены"_cp);
    struct Case {
        std::string name;
        std::function<void(UserPrompts&)> action;
        std::string expected;
    };
    // Each expected text is a heading, a newline, the path, ": " and the reason.
    const Case cases[] = {
        {"dictionary load",
         [&](UserPrompts& p) {
             UncheckedKindList dict;
             dict.SetPath(missing + ".ded");
             LoadOrWarn(dict, p);
         },
         std::string("Ошибка чтения словаря!\n"_cp) + missing + ".ded" + not_found},
        {"dictionary load of a folder",
         [&](UserPrompts& p) {
             UncheckedKindList dict;
             dict.SetPath(dir.File("folder.ded"));
             LoadOrWarn(dict, p);
         },
         std::string("Ошибка чтения словаря!\n"_cp) + dir.File("folder.ded") +
             std::string(": это папка, а не файл"_cp)},
        {"damaged dictionary",
         [&](UserPrompts& p) {
             // These few bytes must be rejected as a damaged dictionary, so the reason is
             // kDamagedFileReason rather than an errno text.
             WriteBytes(dir.File("cut.ded"), std::string("\x02\x00\x00\x00\x01", 5));
             UncheckedKindList dict;
             dict.SetPath(dir.File("cut.ded"));
             LoadOrWarn(dict, p);
         },
         std::string(UncheckedKindList().Kind().io_error) + "\n" + dir.File("cut.ded") + ": " +
             std::string(kDamagedFileReason)},
        {"dictionary save",
         [&](UserPrompts& p) {
             UncheckedKindList dict;
             dict.SetPath(missing + ".ded");
             p.WarnOnFailure(dict.Save());
         },
         std::string(UncheckedKindList().Kind().save_error) + "\n" + missing + ".ded" + not_found},
        {"report",
         [&](UserPrompts& p) { Shown(WriteReportFile(missing, {}, ReportEncoding::kWindows), p); },
         std::string("Ошибка записи файла-отчёта!\n"_cp) + missing + not_found},
        {"settings save",
         [&](UserPrompts& p) { Shown(WriteSettingsFile(missing, Settings::Defaults("")), p); },
         std::string("Ошибка сохранения файла настроек!\n"_cp) + missing + not_found},
    };
    // Each case gets fresh prompts and must show exactly one message.
    for (const Case& c : cases) {
        testing::RecordingPrompts prompts;
        c.action(prompts);
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{c.expected}) << c.name;
    }
}

// A disk that fills up or fails at any step of a save, with an unnamed or a named temporary file:
// every kind of save says so with the file and the reason, the old file keeps every byte, and no
// temporary file is left beside it.
TEST(WriteFileAtomically, FailureAtEveryStepLosesNothing) {
    // Each saver pairs a save with the file name it writes and the heading its failure must show;
    // the save returns true only on success.
    struct Saver {
        std::string name;
        std::string file;
        std::string message;
        std::function<bool(const std::string&, UserPrompts&)> save;
    };
    const Saver savers[] = {
        {"dictionary", "d.ded", std::string(UncheckedKindList().Kind().save_error),
         [](const std::string& path, UserPrompts& p) {
             UncheckedKindList dict;
             dict.SetPath(path);
             return p.WarnOnFailure(dict.Save());
         }},
        {"settings", "lorvane.ini", std::string("Ошибка сохранения файла настроек!"_cp),
         [](const std::string& path, UserPrompts& p) {
             return Shown(WriteSettingsFile(path, Settings::Defaults("")), p);
         }},
        {"report", "r.txt", std::string("Ошибка записи файла-отчёта!"_cp),
         [](const std::string& path, UserPrompts& p) {
             return Shown(WriteReportFile(path, std::vector<ReportRow>{{"1", "a.otk", "x"}},
                                          ReportEncoding::kWindows),
                          p);
         }},
        {"csv export", "r.csv", std::string("Ошибка записи файла-отчёта!"_cp),
         [](const std::string& path, UserPrompts& p) {
             return Shown(WriteExportFile(path, {ExportRow{}}, ReportFormat::kCsv), p);
         }},
        {"json export", "r.json", std::string("Ошибка записи файла-отчёта!"_cp),
         [](const std::string& path, UserPrompts& p) {
             return Shown(WriteExportFile(path, {ExportRow{}}, ReportFormat::kJson), p);
         }},
    };
    // The old contents hold CR LF, a NUL and 0xFF, 12 + 2 + 1 + 1 = 16 bytes. The explicit length
    // keeps the NUL, so the test can check that every byte survives.
    const std::string old_bytes("old contents\r\n\x00\xFF", 16);
    for (const bool named : {false, true}) {
        for (const WriteStep step :
             {WriteStep::kWrite, WriteStep::kSync, WriteStep::kLink, WriteStep::kRename}) {
            if (named && step == WriteStep::kLink) {
                continue;  // a named temporary file is never linked
            }
            for (const int error : {ENOSPC, EIO}) {
                for (const Saver& saver : savers) {
                    SCOPED_TRACE(saver.name + (named ? " named" : " unnamed") + " step " +
                                 std::to_string(static_cast<int>(step)) + " errno " +
                                 std::to_string(error));
                    // A fresh folder for each combination, so a file left by one run cannot hide
                    // or cause a failure in the next.
                    TempDir dir;
                    const std::string path = dir.File(saver.file);
                    WriteBytes(path, old_bytes);
                    testing::RecordingPrompts prompts;
                    // This arms a failure with the given errno at one step, for either way of
                    // naming the temporary file. It is disarmed straight after the save so that
                    // later saves write normally.
                    InjectWriteFailureForTesting(step, error, named);
                    const bool saved = saver.save(path, prompts);
                    InjectWriteFailureForTesting(std::nullopt);
                    EXPECT_FALSE(saved);
                    EXPECT_EQ(ReadBytes(path), old_bytes);
                    // Only the original file may remain, with no temporary beside it.
                    EXPECT_EQ(Names(dir), std::vector<std::string>{saver.file});
                    // The message is the saver's heading, a newline, then FileFailureDetail for
                    // the same path and errno.
                    EXPECT_EQ(prompts.Texts(),
                              std::vector<std::string>{saver.message + "\n" +
                                                       FileFailureDetail(path, error)});
                }
            }
        }
    }
    // Without a failure both ways write the new contents.
    for (const bool named : {false, true}) {
        TempDir dir;
        WriteBytes(dir.File("f"), old_bytes);
        // A null step with the named flag chooses the way the temporary is named without injecting
        // any failure.
        InjectWriteFailureForTesting(std::nullopt, 0, named);
        EXPECT_EQ(WriteFileAtomically(dir.File("f"), "new"), WriteResult::kOk);
        InjectWriteFailureForTesting(std::nullopt);
        EXPECT_EQ(ReadBytes(dir.File("f")), "new");
        EXPECT_EQ(Names(dir), std::vector<std::string>{"f"});
    }
}

}  // namespace
}  // namespace lorvane
