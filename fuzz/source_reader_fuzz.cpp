// Any bytes as an export file, read record by record through a buffer of a few bytes and through
// one that holds the whole file: both must hand out the same records, results, positions and
// line numbers. The first byte picks the layout (bit 0: .rla), the encoding (bits 1 and 2, see
// fuzz_support.h) and the small buffer's size (the other bits, plus one: 1 to 32 bytes).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "check/source_reader.h"
#include "fuzz_support.h"

using namespace lorvane;

namespace {

struct Files {
    fuzz::MemoryFile file;
};

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    static Files files;
    const std::string& path = files.file.Fill(data + 1, size - 1);
    SourceReader small(static_cast<std::size_t>(data[0] >> 3) + 1);
    SourceReader whole(size);
    const fuzz::EncodingChoice encoding = fuzz::ChooseEncoding(data[0]);
    SourceReader::OpenResult opened[2];
    int index = 0;
    for (SourceReader* reader : {&small, &whole}) {
        reader->SetSeparator((data[0] & 1) != 0);
        reader->SetEncoding(encoding.encoding);
        reader->SetDetectUtf8(encoding.detect_utf8);
        opened[index++] = reader->Open(path);
    }
    // Whether the bytes fit the encoding does not depend on the buffer.
    Require(opened[0] == opened[1]);
    Require(small.LooksLike() == whole.LooksLike());
    if (opened[0] == SourceReader::OpenResult::kWrongEncoding) {
        Require(!small.IsOpen());
        return 0;
    }
    Require(opened[0] == SourceReader::OpenResult::kOpened);
    Require(small.FileEncoding() == whole.FileEncoding());
    SourceRecord small_record;
    SourceRecord whole_record;
    // One call per byte and one more is the most any file needs; the calls after the end must
    // keep saying so.
    int calls_after_end = 0;
    for (std::size_t call = 0; calls_after_end < 2; ++call) {
        Require(call <= size + 2);
        std::int64_t small_position = -1;
        std::int64_t whole_position = -1;
        const bool small_more = small.ReadNextRecord(small_record, small_position);
        const bool whole_more = whole.ReadNextRecord(whole_record, whole_position);
        Require(small_more == whole_more);
        Require(small_record == whole_record);
        Require(small_position == whole_position);
        Require(small.RecordFirstLine() == whole.RecordFirstLine());
        Require(small.GetRecordProblem().line == whole.GetRecordProblem().line);
        Require(small.GetRecordProblem().problem.value == whole.GetRecordProblem().problem.value);
        calls_after_end += whole_more ? 0 : 1;
    }
    Require(small.GetPosition() == small.GetSize());
    Require(!small.TakeFailure() && !whole.TakeFailure());
    return 0;
}
