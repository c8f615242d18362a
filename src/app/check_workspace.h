#pragma once

// The single document: owns the thirteen dictionaries, the settings, the source reader, the
// file list of the current check and its results, and runs checks. File failures of the start
// and the end come back as FileErrors for the window or the tool to tell.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/file_error.h"
#include "base/user_prompts.h"
#include "check/check_progress.h"
#include "check/check_results.h"
#include "check/record_parser.h"
#include "check/source_reader.h"
#include "dict/bracket_phrase_dictionary.h"
#include "dict/case_form_dictionary.h"
#include "dict/correct_record_list.h"
#include "dict/date_format_dictionary.h"
#include "dict/default_body_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "dict/kind_combination_dictionary.h"
#include "dict/unchecked_lists.h"
#include "dict/word_lists.h"
#include "settings/settings_file.h"

namespace lorvane {

class ComparisonTables;
class RecognizerTables;

class CheckWorkspace {
public:
    struct Options {
        // Where lorvane.ini lives; the default dictionaries are looked for here too.
        std::string settings_dir;
        // Reads the settings and dictionaries but never writes a file (the command-line check).
        bool read_only = false;
    };

    CheckWorkspace(UserPrompts& prompts, Options options);
    CheckWorkspace(const CheckWorkspace&) = delete;
    CheckWorkspace& operator=(const CheckWorkspace&) = delete;

    // Reads lorvane.ini (or applies and writes the defaults), then opens every dictionary. The
    // failures, in the order they happened.
    std::vector<FileError> Startup();
    // Writes lorvane.ini and saves every dictionary; nothing in read-only mode.
    std::vector<FileError> Shutdown();

    // Each appends what went wrong to `errors`.
    bool ReadSettings(std::vector<FileError>& errors);
    void ApplyDefaultSettings();
    bool SaveSettings(std::vector<FileError>& errors);
    // A dictionary that cannot be opened is written empty in its place (not in read-only mode).
    std::vector<FileError> OpenDictionaries();
    std::vector<FileError> SaveDictionaries();
    const std::string& SettingsPath() const { return settings_path_; }

    // The check run.
    void SetSourceFormat(bool rla);
    bool IsRlaLayout() const { return rla_layout_; }
    void SetDosEncoding(bool dos);
    bool GetDosEncoding() const { return encoding_ == SourceEncoding::kDos; }
    // `detect_utf8`: a file that looks like UTF-8 is read as UTF-8, any other in `encoding`.
    void SetSourceEncoding(SourceEncoding encoding, bool detect_utf8 = false);
    SourceEncoding GetSourceEncoding() const { return encoding_; }
    bool GetDetectUtf8() const { return detect_utf8_; }
    // Replaces the file list; sizes of the files that can be opened add up to FileListSize.
    void SetFileList(std::vector<std::string> paths);
    const std::vector<std::string>& FileList() const { return file_list_; }
    std::int64_t FileListSize() const { return file_list_size_; }
    void RunCheck(CheckProgress& progress);
    // RunCheck for a list an open command has just made: the error list keeps no selected row.
    void RunCheckOfNewList(CheckProgress& progress);
    void CheckSingleFile(const std::string& path, CheckProgress& progress);
    // False when the run is to end. `list_index` is the file's place in FileList.
    bool CheckFile(const std::string& path, CheckProgress& progress, std::size_t list_index = 0);
    bool ParseRecord(const SourceRecord& record, AttributeSet& set) const;
    // How a file of the last run ended.
    enum class FileEnd {
        kRead,        // read to its end
        kFileEnded,   // the answer to an incomplete record ended the file
        kRunStopped,  // the answer to an incomplete record, or a cancel, ended the run
        kReadFailed,  // reading gave up part-way (read_error says why)
    };
    // Each file the last run read: how many of its records held all six attributes, how many
    // held at least one attribute header (a file with none holds no document: a header block
    // or a file of another kind), and where and why checking it ended.
    struct FileDocuments {
        std::string path;
        std::size_t list_index = 0;  // its place in FileList
        int documents = 0;
        int records_with_headers = 0;
        FileEnd end = FileEnd::kRead;
        // The record (from 1) where checking ended early, and whether records followed it.
        int ended_at = 0;
        bool rest_unchecked = false;
        int read_error = 0;
        // Not read: its bytes are not in the chosen encoding, which the user was told.
        bool wrong_encoding = false;
    };
    const std::vector<FileDocuments>& LastRunFiles() const { return last_run_files_; }
    // More threads than this are refused: each costs a recogniser's memory and a stack.
    static constexpr int kMaxJobs = 256;
    // How many threads recognise titles; 1 reads every record on the calling thread. The errors,
    // their order, the questions and the progress are the same for any number.
    void SetJobs(int jobs) { jobs_ = std::clamp(jobs, 1, kMaxJobs); }
    int Jobs() const { return jobs_; }
    static int DefaultJobs();
    // Brings the kind and body tables up to date with the dictionaries, rebuilding them only
    // when the kinds or bodies changed since the last file.
    void PrepareTables();

    CheckResults& Results() { return results_; }
    const CheckResults& Results() const { return results_; }
    void SetListener(CheckResultsListener* listener);
    UserPrompts& Prompts() { return prompts_; }

    Settings& GetSettings() { return settings_; }
    const Settings& GetSettings() const { return settings_; }

    Dictionary& DictAt(DictSlot slot) { return *dictionaries_.at(slot); }
    DocumentKindDictionary& Kinds() { return At<DocumentKindDictionary>(kKindsSlot); }
    IssuingBodyDictionary& Bodies() { return At<IssuingBodyDictionary>(kBodiesSlot); }
    CorrectRecordList& CorrectRecords() { return At<CorrectRecordList>(kCorrectRecordsSlot); }
    KindCombinationDictionary& Combinations() {
        return At<KindCombinationDictionary>(kCombinationsSlot);
    }
    UncheckedKindList& UncheckedKinds() { return At<UncheckedKindList>(kUncheckedKindsSlot); }
    UncheckedBodyList& UncheckedBodies() { return At<UncheckedBodyList>(kUncheckedBodiesSlot); }
    BracketPhraseDictionary& Phrases() { return At<BracketPhraseDictionary>(kPhrasesSlot); }
    CaseFormDictionary& Universal() { return At<CaseFormDictionary>(kCaseFormsSlot); }
    DefaultBodyDictionary& DefaultBodies() { return At<DefaultBodyDictionary>(kDefaultBodiesSlot); }
    HiddenErrorList& HiddenErrors() { return At<HiddenErrorList>(kHiddenErrorsSlot); }
    AcceptingWordList& AcceptingWords() { return At<AcceptingWordList>(kAcceptingWordsSlot); }
    DateFormatDictionary& DateFormats() { return At<DateFormatDictionary>(kDateFormatsSlot); }
    IgnoredBracketList& IgnoredBrackets() { return At<IgnoredBracketList>(kIgnoredBracketsSlot); }

private:
    // Each slot holds what its kind's `make` made, so the cast cannot fail.
    template <class Dict>
    Dict& At(DictSlot slot) {
        return static_cast<Dict&>(*dictionaries_.at(slot));
    }

    void CheckFiles(CheckProgress& progress);
    bool CheckRecords(const std::string& path, CheckProgress& progress, std::size_t list_index);

    UserPrompts& prompts_;
    Options options_;
    std::string settings_path_;
    Settings settings_;

    // By slot, each made by its kind's description.
    std::array<std::unique_ptr<Dictionary>, kDictSlotCount> dictionaries_;

    // The kind and body tables of the last checked file, kept while the kinds and bodies are
    // byte for byte what they were then: building them costs more than checking a small file.
    int jobs_ = DefaultJobs();
    std::string prepared_dicts_;
    std::shared_ptr<const RecognizerTables> recognizer_tables_;
    std::shared_ptr<const ComparisonTables> comparison_tables_;

    SourceReader reader_;
    SourceFormat source_format_;
    bool rla_layout_ = false;
    SourceEncoding encoding_ = SourceEncoding::kDos;
    bool detect_utf8_ = false;
    std::vector<std::string> file_list_;
    std::int64_t file_list_size_ = 0;
    std::int64_t bytes_done_ = 0;
    bool keep_selection_ = true;
    std::vector<FileDocuments> last_run_files_;
    // The names the files of the list are shown under in the current run (UTF-8).
    std::vector<std::string> shown_names_;
    CheckResults results_;
};

// The question about a record that lacks an attribute, with the file's path (code page 1251) and
// the record it is about: its place in the file from 1, and its number in base when it has one.
std::string IncompleteRecordQuestion(const std::string& path, int ordinal,
                                     std::int32_t number_in_base);
// The message about a file whose first bytes are in `looks_like` rather than in `chosen`.
std::string WrongEncodingMessage(const std::string& path, SourceEncoding chosen,
                                 SourceEncoding looks_like);
// The message about a record of a UTF-8 file with a character that code page 1251 lacks or with
// malformed bytes, checked as "?".
std::string UnconvertedTextMessage(const std::string& path, int ordinal,
                                   std::int32_t number_in_base,
                                   const SourceReader::RecordProblem& problem);

// The part of a path after its last separator.
std::string FileNameOf(const std::string& path);

}  // namespace lorvane
