#pragma once

// Building blocks for the dictionary tests: file bytes by hand, a dictionary's stored bytes, and
// the checks every dictionary has to pass (a truncated file, the text-row round trip).

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

#include "dict/dictionary_archive.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace lorvane::testing {

inline std::string I32(std::int32_t value) {
    DictionaryArchive archive;
    archive.WriteInt32(value);
    return archive.Bytes();
}

inline std::string Str(std::string_view text) {
    DictionaryArchive archive;
    archive.WriteString(text);
    return archive.Bytes();
}

template <class Dict>
std::string Stored(Dict dict) {
    DictionaryArchive archive;
    dict.Serialize(archive);
    return archive.Bytes();
}

// Loads the bytes through a real file, as the program does.
template <class Dict>
bool LoadFromBytes(Dict& dict, std::string_view bytes, RecordingPrompts& prompts,
                   const TempDir& dir) {
    const std::string path = dir.File("dictionary");
    WriteBytes(path, bytes);
    dict.SetPath(path);
    return LoadOrWarn(dict, prompts);
}

// The text report as the file holds it.
template <class Dict>
std::string ExportedReport(Dict& dict, RecordingPrompts& prompts, const TempDir& dir) {
    const std::string path = dir.File("report.txt");
    prompts.files.push_back(path);
    ExportText(dict, prompts);
    return ReadBytes(path);
}

// `full` holds three records; its file cut by one byte ends inside the third record.
template <class Dict>
void ExpectTruncatedFileKeepsCompleteRecords(const Dict& full, std::string_view io_message) {
    ASSERT_EQ(full.GetCount(), 3);
    const std::string bytes = Stored(full);
    TempDir dir;
    RecordingPrompts prompts;
    Dict loaded;
    EXPECT_TRUE(
        LoadFromBytes(loaded, std::string_view(bytes).substr(0, bytes.size() - 1), prompts, dir));
    ASSERT_EQ(loaded.GetCount(), 2);
    EXPECT_EQ(loaded.GetAt(0), full.GetAt(0));
    EXPECT_EQ(loaded.GetAt(1), full.GetAt(1));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.Heads()[0], io_message);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::kWarning);
}

// Rows read back into a fresh dictionary store exactly the original bytes.
template <class Dict>
void ExpectTextRowsRoundTrip(const Dict& original) {
    Dict copy;
    copy.FromTextRows(original.ToTextRows());
    EXPECT_EQ(Stored(copy), Stored(original));
}

}  // namespace lorvane::testing
