#include "dict/record_dictionary.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "dict_test_util.h"

namespace lorvane {
namespace {

// A record no dictionary of the program has: what a new kind brings is its struct and format.
struct Measurement {
    std::string name;
    std::int32_t value = 0;

    friend bool operator==(const Measurement&, const Measurement&) = default;
};

}  // namespace

template <>
struct RecordFormat<Measurement> {
    static void Serialize(DictionaryArchive& archive, Measurement& record) {
        archive.Serialize(record.name);
        archive.Serialize(record.value);
    }
    static TextRow ToRow(const Measurement& record) {
        return {record.name, IntField(record.value)};
    }
    static Measurement FromRow(const TextRow& row, std::size_t row_index) {
        return {FieldAt(row, 0), ParseIntField(FieldAt(row, 1), row_index)};
    }
};

namespace {

using testing::I32;
using testing::RecordingPrompts;
using testing::Str;
using testing::TempDir;

using MeasurementDictionary = RecordDictionary<Measurement>;

const std::vector<TextRow> kRows = {{"A", "1"}, {"", "-2"}, {"C", "2147483647"}};
const std::vector<Measurement> kRecords = {{"A", 1}, {"", -2}, {"C", 2147483647}};

TEST(RecordDictionary, IsACompleteDictionaryForAnyRecordWithAFormat) {
    TempDir dir;
    RecordingPrompts prompts;
    MeasurementDictionary dict(kDateFormatsSlot);
    dict.FromTextRows(kRows);
    EXPECT_EQ(dict.Records(), kRecords);
    dict.SetPath(dir.File("m.ddt"));
    ASSERT_TRUE(prompts.WarnOnFailure(dict.Save()));
    EXPECT_EQ(testing::ReadBytes(dict.GetPath()),
              I32(3) + Str("A") + I32(1) + Str("") + I32(-2) + Str("C") + I32(2147483647));

    // Through the base, as the workspace and lorvane-dict use every dictionary.
    std::unique_ptr<Dictionary> loaded = std::make_unique<MeasurementDictionary>(kDateFormatsSlot);
    loaded->SetPath(dict.GetPath());
    ASSERT_TRUE(loaded->Load().opened);
    EXPECT_EQ(loaded->GetCount(), 3);
    EXPECT_EQ(loaded->ToTextRows(), kRows);
    EXPECT_EQ(static_cast<MeasurementDictionary&>(*loaded).Records(), kRecords);
}

TEST(RecordDictionary, KeepsOnlyCompleteRecordsAndAllOrNothingRows) {
    TempDir dir;
    RecordingPrompts prompts;
    MeasurementDictionary full(kDateFormatsSlot);
    full.FromTextRows(kRows);
    const std::string bytes = testing::Stored(full);
    // Cut inside the third record's value: the two records before it are kept.
    MeasurementDictionary cut(kDateFormatsSlot);
    EXPECT_TRUE(testing::LoadFromBytes(cut, std::string_view(bytes).substr(0, bytes.size() - 1),
                                       prompts, dir));
    EXPECT_EQ(cut.Records(), (std::vector<Measurement>{kRecords[0], kRecords[1]}));
    EXPECT_EQ(prompts.messages.size(), 1u);

    // A malformed row names its index and leaves every record as it was.
    try {
        full.FromTextRows({{"X", "5"}, {"Y", "five"}, {"Z", "6"}});
        ADD_FAILURE() << "accepted a malformed row";
    } catch (const TextFormError& error) {
        EXPECT_EQ(error.Row(), 1u);
    }
    EXPECT_EQ(full.Records(), kRecords);
}

}  // namespace
}  // namespace lorvane
