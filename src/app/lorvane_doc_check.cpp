#include <algorithm>
#include <memory>

#include "app/lorvane_doc.h"
#include "base/file_io.h"
#include "check/compare_attributes.h"
#include "dict/dict_archive.h"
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

}  // namespace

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
    view->RememberSelection(keep_selection_);
    view->ResetSortIndicator();
    view->EnableSorting(false);
    results_.StartNewCheck();
    progress.SetTotalSize(file_list_size_);
    bytes_done_ = 0;
    for (const std::string& path : file_list_) {
        bool go_on = true;
        for (;;) {
            if (reader_.Open(path, prompts_) == SourceReader::OpenResult::kOpened) {
                break;
            }
            const Answer answer =
                prompts_.ShowMessage(FormatText("Ошибка открытия файла %s!"_cp, Utf8ToCp1251(path)),
                                     MessageIcon::kWarning, MessageButtons::kAbortRetryIgnore);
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

void CLorvaneDoc::PrepareTables() {
    kinds_.SortByNominativeWordCount();
    bodies_.SortByNominativeWordCount();
    DictArchive stored;
    kinds_.Serialize(stored);
    bodies_.Serialize(stored);
    if (recognizer_tables_ && comparison_tables_ && stored.Bytes() == prepared_dicts_) {
        return;
    }
    recognizer_tables_ = std::make_shared<const RecognizerTables>(kinds_, bodies_);
    comparison_tables_ = std::make_shared<const ComparisonTables>(
        unchecked_kinds_, unchecked_bodies_, kinds_, bodies_);
    prepared_dicts_ = stored.Bytes();
}

bool CLorvaneDoc::CheckFile(const std::string& path, CheckProgress& progress) {
    results_.AddCheckedFile(path);
    PrepareTables();
    TitleRecognizer recognizer(recognizer_tables_,
                               {kinds_, bodies_, phrases_, default_bodies_, combinations_,
                                accepting_words_, date_formats_, ignored_brackets_},
                               settings_.recognition);
    const ComparisonTables& tables = *comparison_tables_;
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
    const auto checked_file = std::make_shared<const CheckedFile>(
        CheckedFile{path, reader_.GetDosEncoding(), rla_layout_});
    std::int64_t ordinal = 0;

    bool go_on = true;
    for (bool first = true; first || more; first = false) {
        AttributeSet record_set;
        bool end_file = false;
        if (!ParseRecord(record, record_set)) {
            const Answer answer = prompts_.ShowMessage(
                "Документ не содержит всех нужных реквизитов! Продолжить проверку?"_cp,
                MessageIcon::kQuestion, MessageButtons::kYesNoCancel);
            if (answer == Answer::kCancel) {
                go_on = false;
                end_file = true;
            } else if (answer == Answer::kNo) {
                end_file = true;
            }
        } else {
            const std::vector<std::string> numbers = MultiWordNumbers(record_set.GetNumbers());
            AttributeSet title_set =
                recognizer.Recognize(TitleText(record_set.GetTitleLines()), numbers);
            record_set.RemoveDuplicates();
            title_set.RemoveDuplicates();
            results_.SetRecordLocation({checked_file, ordinal, reader_.RecordFirstLine()});
            CompareAttributes(tables, results_, record_set, title_set, record_set.GetNumberInBase(),
                              file_name, CurrentLocalDate());
        }
        if (end_file) {
            break;
        }
        more = reader_.ReadNextRecord(record, position);
        ++ordinal;
        progress.SetFilePos(position);
        progress.SetTotalPos(bytes_done_ + position);
        progress.ProcessEvents();
        if (progress.IsCancelled()) {
            break;
        }
    }
    reader_.Close();
    results_.SetRecordLocation({});
    bytes_done_ += file_size;
    return go_on;
}

}  // namespace lorvane
