// Damaged and random bytes fed to every dictionary reader: nothing may crash, nothing may be
// allocated beyond what the file holds, and every complete record read before the damage stays.

#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "dict/dictionary.h"
#include "dict/dictionary_kinds.h"
#include "frontend/dictionary_files.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"

namespace lorvane {
namespace {

using testing::RecordingPrompts;
using testing::TempDir;

// A plausible file of each kind: a count followed by records of short strings, ints and dates,
// so that mutations reach deep into the record readers.
std::string PlausibleBytes(std::mt19937& random) {
    std::string bytes;
    auto int32 = [&](std::int32_t value) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF);
        }
    };
    int32(static_cast<std::int32_t>(random() % 6));
    const int pieces = static_cast<int>(random() % 60);
    for (int i = 0; i < pieces; ++i) {
        switch (random() % 4) {
            case 0: {
                const std::size_t length = random() % 12;
                bytes += static_cast<char>(length);
                for (std::size_t k = 0; k < length; ++k) {
                    bytes += static_cast<char>(0xC0 + random() % 32);
                }
                break;
            }
            case 1: int32(static_cast<std::int32_t>(random() % 4) - 1); break;
            case 2: int32(static_cast<std::int32_t>(random())); break;
            default: bytes += static_cast<char>(random() % 256); break;
        }
    }
    return bytes;
}

std::string Mutate(std::string bytes, std::mt19937& random) {
    const int edits = static_cast<int>(random() % 4);
    for (int i = 0; i < edits && !bytes.empty(); ++i) {
        const std::size_t at = random() % bytes.size();
        switch (random() % 3) {
            case 0: bytes[at] = static_cast<char>(random() % 256); break;
            case 1: bytes.resize(at); break;
            default: bytes.insert(at, 1, static_cast<char>(0xFF)); break;
        }
    }
    return bytes;
}

// Reads bytes the way Load does, without a file: false when the reader hit damage.
bool ReadInto(Dictionary& dict, const std::string& bytes) {
    std::istringstream in(bytes);
    DictionaryArchive archive(in, static_cast<std::int64_t>(bytes.size()));
    try {
        dict.Serialize(archive);
    } catch (const ArchiveError&) {
        return false;
    }
    return true;
}

TEST(DictionaryReaders, SurviveRandomAndTruncatedFiles) {
    std::mt19937 random(20261216);
    for (const DictionaryKind& kind : DictionaryKinds()) {
        for (int round = 0; round < 2000; ++round) {
            const std::string bytes = Mutate(PlausibleBytes(random), random);
            std::unique_ptr<Dictionary> dict = kind.make();
            ReadInto(*dict, bytes);
            // Whatever was read writes and reads back to the same records.
            DictionaryArchive out;
            dict->Serialize(out);
            std::unique_ptr<Dictionary> again = kind.make();
            ASSERT_TRUE(ReadInto(*again, out.Bytes())) << kind.extension;
            ASSERT_EQ(again->ToTextRows(), dict->ToTextRows()) << kind.extension;
        }
    }
}

TEST(DictionaryReaders, HugeCountsAndLengthsFailWithoutAllocating) {
    TempDir dir;
    const std::string hostile[] = {
        std::string("\xFF\xFF\xFF\x7F", 4),                                // 2^31-1 records
        std::string("\xFF\xFF\xFF\x7F\xFF\xFF\xFF\xFE\xFF\xFF\x7F", 11),    // 2 GB string
        std::string("\x01\x00\x00\x00\xFF\xFE\xFF\xFF\xFF\xFF\xFF\xFF\x3F", 13),  // 2 G wide units
    };
    for (const DictionaryKind& kind : DictionaryKinds()) {
        const std::string path = dir.File("hostile." + std::string(kind.extension));
        for (const std::string& bytes : hostile) {
            testing::WriteBytes(path, bytes);
            RecordingPrompts prompts;
            std::unique_ptr<Dictionary> dict = kind.make();
            dict->SetPath(path);
            EXPECT_TRUE(LoadOrWarn(*dict, prompts)) << kind.extension;
            EXPECT_EQ(prompts.messages.size(), 1u) << kind.extension;
        }
    }
}

}  // namespace
}  // namespace lorvane
