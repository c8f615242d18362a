#include <algorithm>
#include <memory>
#include <thread>

#include "app/check_workspace.h"
#include "app/ordered_pipeline.h"
#include "base/file_io.h"
#include "base/local_date.h"
#include "base/run_concurrently.h"
#include "check/compare_attributes.h"
#include "check/file_display_names.h"
#include "dict/dictionary_archive.h"
#include "recognize/title_recognizer.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"
#include "text/format.h"
#include "text/normalize.h"

namespace lorvane {
namespace {

// The record's numbers that hold a space, fewest words first, equal counts in record order.
std::vector<std::string> MultiWordNumbers(const std::vector<std::string>& numbers) {
    std::vector<std::string> result;
    for (const std::string& number : numbers) {
        if (number.find(' ') != std::string::npos) {
            result.push_back(number);
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const std::string& a, const std::string& b) {
        return CountWords(a) < CountWords(b);
    });
    return result;
}

// A space before every title line: the title text starts with a space.
std::string TitleText(const std::vector<std::string>& lines) {
    std::string title;
    for (const std::string& line : lines) {
        title += ' ';
        title += line;
    }
    return title;
}

// A file that could not be read (or not to its end) is told as soon as the reader gives up.
void ShowReadFailure(SourceReader& reader, UserPrompts& prompts) {
    if (const FileResult failure = reader.TakeFailure()) {
        prompts.Warn(failure->Text());
    }
}

}  // namespace

std::string IncompleteRecordQuestion(const std::string& path, int ordinal,
                                     std::int32_t number_in_base) {
    std::string text;
    text += "Документ не содержит всех нужных реквизитов! Продолжить проверку?\nФайл: "_cp;
    text += path;
    text += FormatText(", документ %d"_cp, ordinal);
    if (number_in_base != 0) {
        text += FormatText(" (номер в базе %d)"_cp, number_in_base);
    }
    return text;
}

std::string WrongEncodingMessage(const std::string& path, SourceEncoding chosen,
                                 SourceEncoding looks_like) {
    return FormatText(
        "Файл %s не проверен: он не в кодировке %s, по его байтам это %s. Откройте его в кодировке %s."_cp,
        path, SourceEncodingName(chosen), SourceEncodingName(looks_like),
        SourceEncodingName(looks_like));
}

std::string UnconvertedTextMessage(const std::string& path, int ordinal,
                                   std::int32_t number_in_base,
                                   const SourceReader::RecordProblem& problem) {
    std::string text;
    if (problem.problem.kind == Utf8Problem::Kind::kUnmappable) {
        text += FormatText("Символа U+%04X нет в кодовой странице 1251: он проверен как \"?\"."_cp,
                           static_cast<unsigned>(problem.problem.value));
    } else {
        text +=
            FormatText("Байты с 0x%02X не составляют символа UTF-8: они проверены как \"?\"."_cp,
                       static_cast<unsigned>(problem.problem.value));
    }
    text += "\nФайл: "_cp;
    text += path;
    text += FormatText(", документ %d"_cp, ordinal);
    if (number_in_base != 0) {
        text += FormatText(" (номер в базе %d)"_cp, number_in_base);
    }
    text += FormatText(", строка %lld"_cp, static_cast<long long>(problem.line));
    return text;
}

void CheckWorkspace::SetSourceFormat(bool rla) {
    rla_layout_ = rla;
    source_format_ = SourceFormat::ForLayout(rla);
    reader_.SetSeparator(rla);
}

void CheckWorkspace::SetDosEncoding(bool dos) {
    SetSourceEncoding(dos ? SourceEncoding::kDos : SourceEncoding::kWindows);
}

void CheckWorkspace::SetSourceEncoding(SourceEncoding encoding, bool detect_utf8) {
    encoding_ = encoding;
    detect_utf8_ = detect_utf8;
    reader_.SetEncoding(encoding);
    reader_.SetDetectUtf8(detect_utf8);
}

void CheckWorkspace::SetFileList(std::vector<std::string> paths) {
    file_list_ = std::move(paths);
    file_list_size_ = 0;
    for (const std::string& path : file_list_) {
        file_list_size_ += std::max<std::int64_t>(FileSize(path), 0);
    }
}

bool CheckWorkspace::ParseRecord(const SourceRecord& record, AttributeSet& set) const {
    return lorvane::ParseRecord(record, source_format_, settings_.attribute_names, set);
}

void CheckWorkspace::CheckSingleFile(const std::string& path, CheckProgress& progress) {
    SetFileList({path});
    reader_.SetEncoding(encoding_);
    reader_.SetDetectUtf8(detect_utf8_);
    keep_selection_ = false;
    RunCheck(progress);
    keep_selection_ = true;
}

void CheckWorkspace::RunCheckOfNewList(CheckProgress& progress) {
    keep_selection_ = false;
    try {
        RunCheck(progress);
    } catch (...) {
        keep_selection_ = true;
        throw;
    }
    keep_selection_ = true;
}

void CheckWorkspace::RunCheck(CheckProgress& progress) {
    CheckResultsListener* view = results_.Listener();
    view->RememberSelection(keep_selection_);
    view->ResetSortIndicator();
    view->EnableSorting(false);
    try {
        CheckFiles(progress);
    } catch (...) {
        // The errors found so far stay listed and can be sorted; repeats are not counted.
        view->EnableSorting(true);
        throw;
    }
    view->EnableSorting(true);
    results_.CountRepeats();
}

void CheckWorkspace::CheckFiles(CheckProgress& progress) {
    results_.StartNewCheck();
    last_run_files_.clear();
    shown_names_ = DistinctFileNames(file_list_);
    progress.SetTotalSize(file_list_size_);
    bytes_done_ = 0;
    for (std::size_t index = 0; index < file_list_.size(); ++index) {
        const std::string& path = file_list_[index];
        bool go_on = true;
        for (;;) {
            const SourceReader::OpenResult opened = reader_.Open(path);
            ShowReadFailure(reader_, prompts_);
            if (opened == SourceReader::OpenResult::kOpened) {
                break;
            }
            // One message for the file rather than one question per document read wrongly.
            if (opened == SourceReader::OpenResult::kWrongEncoding) {
                prompts_.Warn(WrongEncodingMessage(Utf8ToCp1251(path), reader_.GetEncoding(),
                                                   reader_.LooksLike()));
                FileDocuments unread;
                unread.path = path;
                unread.list_index = index;
                unread.wrong_encoding = true;
                last_run_files_.push_back(std::move(unread));
                break;
            }
            const std::string message =
                FormatText("Ошибка открытия файла %s!"_cp, Utf8ToCp1251(path)) + "\n" +
                FileErrorReason(reader_.LastError());
            const Answer answer = prompts_.ShowMessage(message, MessageIcon::kWarning,
                                                       MessageButtons::kAbortRetryIgnore);
            if (answer == Answer::kRetry) {
                continue;
            }
            go_on = answer != Answer::kAbort;
            break;
        }
        if (!go_on) {
            break;
        }
        const bool opened = reader_.IsOpen();
        if (opened && !CheckFile(path, progress, index)) {
            break;
        }
        if (progress.IsCancelled()) {
            break;
        }
    }
}

void CheckWorkspace::PrepareTables() {
    // The tables were built from the kinds and bodies as they stood right after their sort; the
    // same bytes now mean the same records in sorted order, which a further sort leaves as they
    // are (a record moves only when a later one is strictly smaller), so both the sort and the
    // build can be skipped.
    if (recognizer_tables_ && comparison_tables_) {
        DictionaryArchive compared(prepared_dicts_);
        Kinds().Serialize(compared);
        Bodies().Serialize(compared);
        if (compared.Matches()) {
            return;
        }
    }
    RunConcurrently(jobs_, {[this] { Bodies().SortByNominativeWordCount(); },
                            [this] { Kinds().SortByNominativeWordCount(); }});
    // Everything below only reads the sorted dictionaries. Nothing is kept unless all of it was
    // built, so that a failure (out of memory) cannot leave tables that look current. The
    // comparison tables and the bytes of the sorted dictionaries are made while the recogniser's
    // tables wait for the bodies' forms: run as a task of their own, they took a processor from
    // those forms, on which everything after them waits.
    std::shared_ptr<const ComparisonTables> comparison_tables;
    DictionaryArchive sorted;
    auto recognizer_tables = std::make_shared<const RecognizerTables>(
        Kinds(), Bodies(), FormMatcherKind::kWordIndex, jobs_, [&] {
            comparison_tables = std::make_shared<const ComparisonTables>(
                UncheckedKinds(), UncheckedBodies(), Kinds(), Bodies());
            Kinds().Serialize(sorted);
            Bodies().Serialize(sorted);
        });
    recognizer_tables_ = std::move(recognizer_tables);
    comparison_tables_ = std::move(comparison_tables);
    prepared_dicts_ = sorted.TakeBytes();
}

int CheckWorkspace::DefaultJobs() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

namespace {

// One record between reading and listing its errors. Records are read on the calling thread, and
// their errors listed and questions asked there in file order, so that questions, errors and
// progress come as from a plain loop; parsing, recognising the title and comparing are shared
// out among the calling thread and the helper threads.
struct PendingRecord {
    // The record's lines, copied out of the reader, whose buffer moves on.
    std::string text;
    SourceRecord lines;
    bool complete = false;
    bool holds_headers = false;
    AttributeSet record_set;
    AttributeSet title_set;
    std::vector<FoundError> found;
    std::int64_t ordinal = 0;
    std::int64_t first_line = 0;
    SourceReader::RecordProblem problem;
    std::int64_t position_after = 0;  // the read position once the record is done with
    bool more_follow = false;         // whether records follow it in the file
    std::uint64_t record_hash = 0;    // RecordHash of its lines, for errors to keep
};

// Enough records read ahead to keep every thread busy while the calling thread lists errors or
// waits for an answer; few enough to cost little memory.
constexpr std::size_t kRecordsInFlight = 512;

void CopyRecord(const SourceRecord& record, PendingRecord& item) {
    std::size_t bytes = 0;
    for (const std::string_view line : record) {
        bytes += line.size();
    }
    item.text.clear();
    item.text.reserve(bytes);
    for (const std::string_view line : record) {
        item.text += line;
    }
    item.lines.clear();
    std::size_t at = 0;
    for (const std::string_view line : record) {
        item.lines.push_back(std::string_view(item.text).substr(at, line.size()));
        at += line.size();
    }
}

}  // namespace

bool CheckWorkspace::CheckFile(const std::string& path, CheckProgress& progress,
                               std::size_t list_index) {
    try {
        return CheckRecords(path, progress, list_index);
    } catch (...) {
        // Whatever ended the file (no memory, threads that would not start), it is let go and
        // no error added later is taken for one of its records.
        reader_.Close();
        results_.SetRecordLocation({});
        throw;
    }
}

bool CheckWorkspace::CheckRecords(const std::string& path, CheckProgress& progress,
                                  std::size_t list_index) {
    // The name the errors carry tells this file from another of the same name in the list.
    const std::string file_name =
        Utf8ToCp1251(list_index < shown_names_.size() && file_list_[list_index] == path
                         ? shown_names_[list_index]
                         : FileNameOf(path));
    results_.AddCheckedFile(path, file_name);
    last_run_files_.push_back({});
    last_run_files_.back().path = path;
    last_run_files_.back().list_index = list_index;
    PrepareTables();
    std::vector<std::unique_ptr<TitleRecognizer>> recognizers;
    for (int job = 0; job < jobs_; ++job) {
        recognizers.push_back(std::make_unique<TitleRecognizer>(
            recognizer_tables_,
            RecognizerDictionaries{Kinds(), Bodies(), Phrases(), DefaultBodies(), Combinations(),
                                   AcceptingWords(), DateFormats(), IgnoredBrackets()},
            settings_.recognition));
    }
    const ComparisonTables& tables = *comparison_tables_;
    if (!reader_.IsOpen() || reader_.GetPath() != path) {
        reader_.Open(path);
        ShowReadFailure(reader_, prompts_);
    }
    SourceRecord record;
    std::int64_t position = 0;
    bool more = reader_.ReadNextRecord(record, position);
    ShowReadFailure(reader_, prompts_);
    const std::int64_t file_size = reader_.GetSize();
    progress.SetFileSize(file_size);
    progress.SetFileName(path);
    progress.SetFilePos(position);
    const auto checked_file =
        std::make_shared<const CheckedFile>(CheckedFile{path, reader_.FileEncoding(), rla_layout_});
    std::int64_t ordinal = 0;
    bool first = true;
    const auto produce = [&](PendingRecord& item) {
        if (!first && !more) {
            return false;
        }
        first = false;
        CopyRecord(record, item);
        item.ordinal = ordinal++;
        item.first_line = reader_.RecordFirstLine();
        item.problem = reader_.GetRecordProblem();
        more = reader_.ReadNextRecord(record, position);
        ShowReadFailure(reader_, prompts_);
        item.position_after = position;
        item.more_follow = more;
        return true;
    };
    // A record that lacks attributes asks its question in turn, after the errors of the records
    // before it; what the threads did past an answer that ends the file is dropped.
    bool go_on = true;
    FileDocuments& file = last_run_files_.back();
    const auto end_early = [&](FileEnd end, const PendingRecord& item) {
        file.end = end;
        file.ended_at = static_cast<int>(item.ordinal) + 1;
        file.rest_unchecked = item.more_follow;
    };
    const auto consume = [&](PendingRecord& item) {
        file.records_with_headers += item.holds_headers ? 1 : 0;
        if (item.problem.problem) {
            prompts_.Warn(UnconvertedTextMessage(Utf8ToCp1251(path),
                                                 static_cast<int>(item.ordinal) + 1,
                                                 item.record_set.GetNumberInBase(), item.problem));
        }
        if (!item.complete) {
            const Answer answer = prompts_.ShowMessage(
                IncompleteRecordQuestion(Utf8ToCp1251(path), static_cast<int>(item.ordinal) + 1,
                                         item.record_set.GetNumberInBase()),
                MessageIcon::kQuestion, MessageButtons::kYesNoCancel);
            if (answer == Answer::kCancel) {
                end_early(FileEnd::kRunStopped, item);
                go_on = false;
                return false;
            }
            if (answer == Answer::kNo) {
                end_early(FileEnd::kFileEnded, item);
                return false;
            }
        } else {
            ++file.documents;
            results_.SetRecordLocation(
                {checked_file, item.ordinal, item.first_line, item.record_hash});
            AddFoundErrors(results_, item.found, item.record_set.GetNumberInBase(), file_name);
        }
        progress.SetFilePos(item.position_after);
        progress.SetTotalPos(bytes_done_ + item.position_after);
        progress.ProcessEvents();
        if (progress.IsCancelled()) {
            end_early(FileEnd::kRunStopped, item);
            return false;
        }
        return true;
    };
    const auto check = [&](PendingRecord& item, int thread) {
        // What the slot held before is released here, on whichever thread checks the record.
        item.record_set = AttributeSet();
        item.title_set = AttributeSet();
        item.found.clear();
        item.complete = ParseRecord(item.lines, item.record_set);
        item.record_hash = 0;
        item.holds_headers = item.complete || HoldsAttributeHeader(item.lines, source_format_,
                                                                   settings_.attribute_names);
        if (!item.complete) {
            return;
        }
        TitleRecognizer& recognizer = *recognizers[static_cast<std::size_t>(thread)];
        item.title_set = recognizer.Recognize(TitleText(item.record_set.GetTitleLines()),
                                              MultiWordNumbers(item.record_set.GetNumbers()));
        item.record_set.RemoveDuplicates();
        item.title_set.RemoveDuplicates();
        CompareAttributes(tables, item.found, item.record_set, item.title_set, CurrentLocalDate());
        // Only errors keep the record's location, so only a record with errors needs its hash:
        // hashing every record cost a twentieth of the check.
        if (!item.found.empty()) {
            item.record_hash = RecordHash(item.lines);
        }
    };
    OrderedPipeline<PendingRecord> pipeline(static_cast<int>(recognizers.size()),
                                            jobs_ > 1 ? kRecordsInFlight : 1, check);
    pipeline.Run(produce, consume);
    if (reader_.ReadError() != 0) {
        file.end = FileEnd::kReadFailed;
        file.read_error = reader_.ReadError();
    }
    reader_.Close();
    results_.SetRecordLocation({});
    bytes_done_ += file_size;
    return go_on;
}

}  // namespace lorvane
