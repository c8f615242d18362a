/*
 * Holds helpers the command-line tools share around a check run. They parse the layout and
 * encoding words and expand folder arguments into the files they hold. They answer prompts when no
 * user is present and run the check with a progress line on stderr. Afterwards they tell which
 * files held no documents and how each file's reading ended.
 */
#include "check_inputs.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <new>

#include "base/file_io.h"
#include "terminal_progress.h"
#include "text/code_page.h"

namespace lorvane::cli {

namespace fs = std::filesystem;

// Unknown words give nullopt, so a caller can tell a bad word from "plain".
std::optional<bool> ParseLayout(std::string_view word) {
    if (word == "plain") {
        return false;
    }
    if (word == "rla") {
        return true;
    }
    return std::nullopt;
}

// The second member is true only for the two auto words, each paired with its own encoding.
std::optional<std::pair<SourceEncoding, bool>> ParseEncoding(std::string_view word) {
    static const std::map<std::string_view, std::pair<SourceEncoding, bool>> kChoices = {
        {"dos", {SourceEncoding::kDos, false}},
        {"win", {SourceEncoding::kWindows, false}},
        {"utf8", {SourceEncoding::kUtf8, false}},
        {"auto", {SourceEncoding::kDos, true}},
        {"auto-win", {SourceEncoding::kWindows, true}}};
    const auto it = kChoices.find(word);
    return it == kChoices.end() ? std::nullopt : std::optional(it->second);
}

// A path that is not a folder, including one that does not exist, goes through as a file. A folder
// contributes only the regular files directly in it, sorted so that the order does not depend on
// the listing. An empty folder is noted, and the loop carries on.
InputFiles ExpandPaths(const std::vector<std::string>& paths) {
    InputFiles input;
    for (const std::string& path : paths) {
        std::error_code error;
        if (!fs::is_directory(path, error)) {
            input.files.push_back(path);
            continue;
        }
        std::vector<std::string> entries;
        fs::directory_iterator entry(path, error);
        // The non-throwing increment stops the listing at its first error.
        for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
            std::error_code type_error;
            // An entry whose type cannot be read is skipped.
            if (entry->is_regular_file(type_error)) {
                entries.push_back(entry->path().string());
            }
        }
        if (error) {
            // A folder listed only in part is not checked in part.
            input.folder_failures.push_back(path + ": cannot be read: " + error.message());
            continue;
        }
        if (entries.empty()) {
            input.folder_failures.push_back(path + ": no files");
        }
        std::sort(entries.begin(), entries.end());
        input.files.insert(input.files.end(), entries.begin(), entries.end());
    }
    return input;
}

// Returns true only when the startup warnings added no message, judged by the prompt count before
// and after.
bool StartDocument(CheckWorkspace& doc, const ConsolePrompts& prompts) {
    const int before = prompts.MessageCount();
    doc.Prompts().WarnEach(doc.Startup());
    return prompts.MessageCount() == before;
}

std::function<Answer(MessageButtons)> UnattendedAnswers(Answer incomplete_answer,
                                                        bool& read_failed) {
    // The caller's read_failed is captured by reference and must outlive the returned function.
    // Abort-retry-ignore is answered Ignore and marks read_failed, yes-no-cancel gets
    // incomplete_answer, yes-no gets No, and OK gets OK.
    return [incomplete_answer, &read_failed](MessageButtons buttons) {
        switch (buttons) {
            case MessageButtons::kAbortRetryIgnore:
                read_failed = true;
                return Answer::kIgnore;
            case MessageButtons::kYesNoCancel:
                return incomplete_answer;
            case MessageButtons::kYesNo:
                return Answer::kNo;
            case MessageButtons::kOk:
                break;
        }
        return Answer::kOk;
    };
}

std::string ExceptionReason(const std::exception_ptr& exception) {
    // Rethrows to sort the exception. bad_alloc comes first because it is itself a std::exception
    // and would otherwise give its what() text.
    try {
        std::rethrow_exception(exception);
    } catch (const std::bad_alloc&) {
        return "out of memory";
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an unexpected failure";
    }
}

std::vector<std::string> FilesWithoutDocuments(const CheckWorkspace& doc, bool wrong_encoding) {
    std::vector<std::string> files;
    for (const CheckWorkspace::FileDocuments& file : doc.LastRunFiles()) {
        // Files that failed reading or stopped early are left out: they were not read whole, so
        // having no documents proves nothing.
        const bool without_documents = !file.wrong_encoding && file.records_with_headers == 0 &&
                                       file.end != CheckWorkspace::FileEnd::kReadFailed &&
                                       !file.rest_unchecked;
        if (wrong_encoding ? file.wrong_encoding : without_documents) {
            files.push_back(file.path);
        }
    }
    return files;
}

// Writes one line per file whose reading did not end normally; returns true when any read failed.
bool ReportHowFilesEnded(const CheckWorkspace& doc, std::string_view tool, std::ostream& err) {
    bool read_failed = false;
    for (const CheckWorkspace::FileDocuments& file : doc.LastRunFiles()) {
        using FileEnd = CheckWorkspace::FileEnd;
        if (file.end == FileEnd::kReadFailed) {
            err << tool << ": " << file.path << ": reading failed part-way ("
                << Cp1251ToUtf8(FileErrorReason(file.read_error))
                << "); only the documents before the failure were checked\n";
            read_failed = true;
            continue;
        }
        if (file.end == FileEnd::kRead) {
            continue;
        }
        const bool stop = file.end == FileEnd::kRunStopped;
        if (file.rest_unchecked) {
            err << tool << ": " << file.path << ": checking ended at document " << file.ended_at
                << " (--incomplete " << (stop ? "stop" : "end-file")
                << "); the rest of the file was not checked\n";
        }
        if (stop) {
            const std::vector<std::string>& list = doc.FileList();
            // After a stop, every file after this one in the list was never opened, so each is
            // named.
            for (std::size_t i = file.list_index + 1; i < list.size(); ++i) {
                err << tool << ": " << list[i]
                    << ": not checked (--incomplete stop ended the check at document "
                    << file.ended_at << " of " << file.path << ")\n";
            }
        }
    }
    return read_failed;
}

// Returns nullopt on success, or the reason the check threw, prefixed with the path of the last
// file the run reached.
std::optional<std::string> RunCheckWithProgress(CheckWorkspace& doc, ConsolePrompts& prompts) {
    const std::unique_ptr<CheckProgress> progress =
        MakeStderrProgress(static_cast<int>(doc.FileList().size()));
    TerminalProgress* progress_line = AsTerminalProgress(progress.get());
    if (progress_line) {
        // The progress line is cleared before each message, so a prompt does not print over it.
        prompts.SetBeforeMessage([progress_line] { progress_line->Clear(); });
    }
    try {
        doc.RunCheck(*progress);
    } catch (...) {
        if (progress_line) {
            progress_line->Clear();
        }
        // The hook captures progress_line, which dies with `progress` on return, so it is removed
        // on both paths.
        prompts.SetBeforeMessage({});
        const std::string where =
            doc.LastRunFiles().empty() ? std::string() : doc.LastRunFiles().back().path + ": ";
        return where + ExceptionReason(std::current_exception());
    }
    if (progress_line) {
        progress_line->Finish();
        prompts.SetBeforeMessage({});
    }
    return std::nullopt;
}

}  // namespace lorvane::cli
