/*
 * Runs a check over a list of source files and records each file's findings in `results_`.
 * `RunCheck` opens each listed file, asking Retry, Abort or Ignore when opening fails, and hands
 * each opened file to `CheckFile`. `CheckFile` builds a fresh `TitleRecognizer` and walks the
 * file's records. For each record, the attributes recognized from its title are compared with the
 * attributes parsed from the record itself. `SetFileList` must come before `RunCheck`, since
 * `file_list_size_` sets the total progress, and `bytes_done_` carries each finished file's size
 * into the next file's total position.
 */
#include <algorithm>
#include <memory>

#include "app/lorvane_doc.h"
#include "base/file_io.h"
#include "check/compare_attributes.h"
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
        // Numbers without a space are dropped: from {"5", "12 а"} only "12 а" is passed to the
        // recognizer.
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
        // Lines {"A", "B"} give " A B".
        title += ' ';
        title += line;
    }
    return title;
}

}  // namespace

std::string IncompleteRecordQuestion(const std::string& path, int ordinal,
                                     std::int32_t number_in_base) {
    std::string text(
        "Документ не содержит всех нужных реквизитов! Продолжить проверку?\nФайл: "_cp);
    text += path;
    text += FormatText(", документ %d"_cp, ordinal);
    // The number in base is added only when it is non-zero.
    if (number_in_base != 0) {
        text += FormatText(" (номер в базе %d)"_cp, number_in_base);
    }
    return text;
}

// Keeps the layout flag, the parsing format and the reader's separator in step; `ParseRecord`
// reads `source_format_`.
void CLorvaneDoc::SetSourceFormat(bool rla) {
    rla_layout_ = rla;
    source_format_ = SourceFormat::ForLayout(rla);
    reader_.SetSeparator(rla);
}

void CLorvaneDoc::SetDosEncoding(bool dos) {
    dos_encoding_ = dos;
    reader_.SetDosEncoding(dos);
}

void CLorvaneDoc::SetFileList(std::vector<std::string> paths) {
    file_list_ = std::move(paths);
    file_list_size_ = 0;
    for (const std::string& path : file_list_) {
        // `FileSize` returns -1 for a missing or non-regular file, so that file adds 0 here: sizes
        // 100, missing and 50 give 150.
        file_list_size_ += std::max<std::int64_t>(FileSize(path), 0);
    }
}

bool CLorvaneDoc::ParseRecord(const SourceRecord& record, AttributeSet& set) const {
    return lorvane::ParseRecord(record, source_format_, settings_.attribute_names, set);
}

void CLorvaneDoc::CheckSingleFile(const std::string& path, CheckProgress& progress) {
    SetFileList({path});
    reader_.SetDosEncoding(dos_encoding_);
    keep_selection_ = false;
    RunCheck(progress);
    keep_selection_ = true;
}

void CLorvaneDoc::RunCheckOfNewList(CheckProgress& progress) {
    keep_selection_ = false;
    // `keep_selection_` returns to true even when `RunCheck` throws, and the exception is passed
    // on.
    try {
        RunCheck(progress);
    } catch (...) {
        keep_selection_ = true;
        throw;
    }
    keep_selection_ = true;
}

void CLorvaneDoc::RunCheck(CheckProgress& progress) {
    CheckResultsListener* view = results_.Listener();
    // Sorting stays off while results are added and is turned back on only after every file is
    // done, just before repeats are counted.
    view->RememberSelection(keep_selection_);
    view->ResetSortIndicator();
    view->EnableSorting(false);
    results_.StartNewCheck();
    last_run_files_.clear();
    progress.SetTotalSize(file_list_size_);
    bytes_done_ = 0;
    for (const std::string& path : file_list_) {
        bool go_on = true;
        // Retry opens again; Abort stops the whole run; Ignore leaves `go_on` true with the reader
        // closed, so the file is skipped at the `IsOpen` test below.
        for (;;) {
            if (reader_.Open(path, prompts_) == SourceReader::OpenResult::kOpened) {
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
        // `CheckFile` returns false only when the user chose Cancel on an incomplete record, which
        // ends the whole run.
        if (opened && !CheckFile(path, progress)) {
            break;
        }
        if (progress.IsCancelled()) {
            break;
        }
    }
    view->EnableSorting(true);
    results_.CountRepeats();
}

std::unique_ptr<TitleRecognizer> CLorvaneDoc::MakeRecognizer() {
    // Both dictionaries are re-sorted before every file's recognizer is built.
    kinds_.SortByNominativeWordCount();
    bodies_.SortByNominativeWordCount();
    return std::make_unique<TitleRecognizer>(
        RecognizerDictionaries{kinds_, bodies_, phrases_, default_bodies_, combinations_,
                               accepting_words_, date_formats_, ignored_brackets_},
        settings_.recognition);
}

bool CLorvaneDoc::CheckFile(const std::string& path, CheckProgress& progress) {
    const std::unique_ptr<TitleRecognizer> recognizer = MakeRecognizer();
    return CheckFileWith(*recognizer, path, progress);
}

bool CLorvaneDoc::CheckFileWith(TitleRecognizer& recognizer, const std::string& path,
                                CheckProgress& progress) {
    results_.AddCheckedFile(path);
    // The document count starts at 0 and grows by one for each record that parses.
    last_run_files_.push_back({path, 0});
    const ComparisonTables tables(unchecked_kinds_, unchecked_bodies_, kinds_, bodies_);
    // Opens the file here when the caller did not leave the reader open on this path.
    if (!reader_.IsOpen() || reader_.GetPath() != path) {
        reader_.Open(path, prompts_);
    }
    SourceRecord record;
    std::int64_t position = 0;
    bool more = reader_.ReadNextRecord(record, position);
    const std::int64_t file_size = reader_.GetSize();
    progress.SetFileSize(file_size);
    progress.SetFileName(path);
    progress.SetFilePos(position);
    const std::string file_name = Utf8ToCp1251(FileNameOf(path));

    bool go_on = true;
    int ordinal = 0;
    // The first record read is always handled, even when `ReadNextRecord` reported no more; each
    // later record is handled only while `more` is true.
    for (bool first = true; first || more; first = false) {
        ++ordinal;
        AttributeSet record_set;
        bool end_file = false;
        // Yes goes on to the next record; No ends this file but not the run; Cancel ends both.
        if (!ParseRecord(record, record_set)) {
            const Answer answer = prompts_.ShowMessage(
                IncompleteRecordQuestion(Utf8ToCp1251(path), ordinal, record_set.GetNumberInBase()),
                MessageIcon::kQuestion, MessageButtons::kYesNoCancel);
            if (answer == Answer::kCancel) {
                go_on = false;
                end_file = true;
            } else if (answer == Answer::kNo) {
                end_file = true;
            }
        } else {
            ++last_run_files_.back().documents;
            const std::vector<std::string> numbers = MultiWordNumbers(record_set.GetNumbers());
            AttributeSet title_set =
                recognizer.Recognize(TitleText(record_set.GetTitleLines()), numbers);
            // Duplicates are removed from both sets before they are compared.
            record_set.RemoveDuplicates();
            title_set.RemoveDuplicates();
            CompareAttributes(tables, results_, record_set, title_set, record_set.GetNumberInBase(),
                              file_name, CurrentLocalDate());
        }
        if (end_file) {
            break;
        }
        more = reader_.ReadNextRecord(record, position);
        progress.SetFilePos(position);
        // Overall position is the finished files' bytes plus the position in this file: 150 done
        // and 30 read give 180.
        progress.SetTotalPos(bytes_done_ + position);
        progress.ProcessEvents();
        if (progress.IsCancelled()) {
            break;
        }
    }
    // The reader is closed and `bytes_done_` advances even when the user cancelled mid-file.
    reader_.Close();
    bytes_done_ += file_size;
    return go_on;
}

}  // namespace lorvane
