// lorvane-check: checks export files from the command line and prints the error report.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <new>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <utility>
#include <vector>

#include "app/check_workspace.h"
#include "base/file_io.h"
#include "base/version.h"
#include "check/report.h"
#include "check/statistics_labels.h"
#include "check_inputs.h"
#include "console_prompts.h"
#include "report_format.h"
#include "settings/settings_location.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace {

using namespace lorvane;
using cli::ExceptionReason;
using cli::ExpandPaths;
using cli::FilesWithoutDocuments;
using cli::InputFiles;
using cli::ReportHowFilesEnded;
using cli::StartDocument;
namespace fs = std::filesystem;

// Help text printed by --help and after every usage error. Its exit statuses 0, 1 and 2 describe
// what Run returns.
constexpr const char* kUsage =
    R"(Usage: lorvane-check [OPTIONS] PATH...

Checks legal database export files: recognises the document kinds, issuing bodies,
dates and numbers in each document's title, compares them with the document's
attributes and prints one report line per mismatch. A PATH that is a folder stands
for every regular file directly in it, in byte order of the names.

Options:
  --config-dir DIR             read DIR/lorvane.ini and the dictionaries it names (without
                               the file: the default settings and DIR/default.dcd and so on);
                               nothing is ever written there
  --layout plain|rla           layout of the files (default plain)
  --encoding dos|win|utf8|auto|auto-win
                               encoding of the files: code page 866 or 1251, or UTF-8
                               (default dos); auto reads a file as UTF-8 when it starts
                               with a byte order mark or its first 64 KB are valid UTF-8
                               holding Cyrillic letters, else in code page 866 (auto-win:
                               1251). UTF-8 is checked in code page 1251: a character
                               that 1251 lacks, or bytes that are not UTF-8, are checked
                               as "?" and named once per document. A file whose bytes are
                               not in the encoding chosen is named and not checked
  --report FILE                write the report to FILE (default standard output)
  --format text|csv|json       report format (default text); csv and json are UTF-8, one
                               row or object per error with its kind as an identifier
                               (missing_kind, extra_body, ...); csv is separated by ";"
  --report-encoding win|dos|utf8
                               encoding of the report (default utf8 on standard output,
                               win for a file)
  --incomplete skip|end-file|stop
                               what to do with a document that lacks an attribute: skip it,
                               end its file, or stop the check (default skip)
  --side all|extra|missing     list all errors, only the extra or only the missing side
                               (default: as stored in the settings)
  --stats                      print the error counts and the checked files to standard error
  --jobs N                     recognise titles on N threads, 1 to 256 (default: the number
                               of cores); the report is the same for any N
  --help                       show this help
  --version                    show the version

While standard error is a terminal, a progress line there shows the files, the share done,
the documents per second and the time left; redirected, it shows nothing.

Exit status: 0 when no error is listed, 1 when errors are listed, 2 on a failure:
bad usage; a settings file or dictionary that cannot be read (nothing is checked);
a report file that is one of the files read (nothing is checked or written); a file
that cannot be opened or whose reading fails part-way (the documents before the
failure are checked), a file not in the encoding chosen, a file none of whose blocks
holds an attribute header ("no documents"), a folder that cannot be read or holds no
file (the check goes on with the other files); a report that cannot be written; any
other failure, such as running out of memory (the message names it). Messages and the
questions about incomplete documents, with the file and document they concern, go to
standard error.

Files and parts of files left unchecked because --incomplete end-file or stop ended
them are named on standard error with the document where checking ended; that is
the answer chosen, not a failure, and leaves the exit status as the listed errors
make it. A report file that is a symbolic link is written through to its target.
)";

// Holds the parsed command line before anything is read. An unset optional means the workspace's
// or the format's default applies.
struct CheckOptions {
    std::optional<std::string> config_dir;
    bool rla = false;
    SourceEncoding encoding = SourceEncoding::kDos;
    // Set together with encoding from the pair ParseEncoding returns for the auto choices.
    bool detect_utf8 = false;
    std::optional<std::string> report_file;
    std::optional<ReportEncoding> report_encoding;
    ReportFormat format = ReportFormat::kText;
    // The unattended answer to an incomplete document: kYes skips it, kNo ends its file and
    // kCancel stops the check, as the --incomplete words map them.
    Answer incomplete_answer = Answer::kYes;
    // Display filter side: 0 is all, 1 extra, 2 missing. Unset keeps the side stored in the
    // settings.
    std::optional<std::int32_t> side;
    bool stats = false;
    // Unset leaves the workspace's own thread count.
    std::optional<int> jobs;
    std::vector<std::string> paths;
};

// A choice among named values; nothing when the word is not one of them.
template <class T>
std::optional<T> Choose(const std::string& word, const std::map<std::string, T>& choices) {
    // Keys match exactly: over the report encodings, "dos" gives ReportEncoding::kDos, but "DOS"
    // gives nothing.
    const auto it = choices.find(word);
    return it == choices.end() ? std::nullopt : std::optional<T>(it->second);
}

// Thrown only by ParseArguments. Run prints its message, then the usage text, and returns 2.
struct UsageError {
    std::string message;
};

// Reads argv left to right. A repeated option keeps its last value, and paths accumulate in order.
// --help and --version only set flags, so the arguments after them are still parsed and a bad one
// still makes a usage error.
CheckOptions ParseArguments(int argc, char** argv, bool& help, bool& version) {
    CheckOptions options;
    // Takes the next argument as the option's value and moves i past it. An option in last
    // position has no value and is a usage error. A value that starts with "-" is taken as it
    // stands.
    auto value = [&](int& i, const std::string& option) -> std::string {
        if (i + 1 >= argc) {
            throw UsageError{option + " needs a value"};
        }
        return argv[++i];
    };
    // Used by options whose values come from a fixed word map. The map's value type decides the
    // type returned.
    auto choose = [&](int& i, const std::string& option, const auto& choices) {
        const std::string word = value(i, option);
        auto chosen = Choose(word, choices);
        if (!chosen) {
            throw UsageError{"unknown value for " + option + ": " + word};
        }
        return *chosen;
    };
    bool only_paths = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // After "--", and for any word not starting with "-", including "-" itself and an empty
        // argument, the word is a path.
        if (only_paths || arg.empty() || arg[0] != '-' || arg == "-") {
            options.paths.push_back(arg);
        } else if (arg == "--") {
            only_paths = true;
        } else if (arg == "--help" || arg == "-h") {
            help = true;
        } else if (arg == "--version") {
            version = true;
        } else if (arg == "--config-dir") {
            options.config_dir = value(i, arg);
        } else if (arg == "--layout") {
            const std::string word = value(i, arg);
            const std::optional<bool> rla = cli::ParseLayout(word);
            if (!rla) {
                throw UsageError{"unknown value for " + arg + ": " + word};
            }
            options.rla = *rla;
        } else if (arg == "--encoding") {
            const std::string word = value(i, arg);
            const auto encoding = cli::ParseEncoding(word);
            if (!encoding) {
                throw UsageError{"unknown value for " + arg + ": " + word};
            }
            // The pair from ParseEncoding is split into the source encoding and the UTF-8
            // detection flag.
            std::tie(options.encoding, options.detect_utf8) = *encoding;
        } else if (arg == "--report") {
            options.report_file = value(i, arg);
        } else if (arg == "--report-encoding") {
            options.report_encoding = choose(i, arg, std::map<std::string, ReportEncoding>{
                {"win", ReportEncoding::kWindows},
                {"dos", ReportEncoding::kDos},
                {"utf8", ReportEncoding::kUtf8}});
        } else if (arg == "--format") {
            const std::string word = value(i, arg);
            const std::optional<ReportFormat> format = cli::ParseReportFormat(word);
            if (!format) {
                throw UsageError{"unknown value for " + arg + ": " + word};
            }
            options.format = *format;
        } else if (arg == "--incomplete") {
            options.incomplete_answer = choose(i, arg, std::map<std::string, Answer>{
                {"skip", Answer::kYes}, {"end-file", Answer::kNo}, {"stop", Answer::kCancel}});
        } else if (arg == "--side") {
            options.side = choose(i, arg, std::map<std::string, std::int32_t>{
                {"all", 0}, {"extra", 1}, {"missing", 2}});
        } else if (arg == "--stats") {
            options.stats = true;
        } else if (arg == "--jobs") {
            const std::string word = value(i, arg);
            std::size_t used = 0;
            int jobs = 0;
            // stoi accepts leading spaces and a sign and stops at the first non-digit. So used
            // must equal the word's length, which refuses "4x". Words that are not numbers, or are
            // out of int range, throw and are refused through used = 0. "0" and anything above
            // kMaxJobs fail the range test.
            try {
                jobs = std::stoi(word, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != word.size() || jobs < 1 || jobs > CheckWorkspace::kMaxJobs) {
                throw UsageError{"--jobs needs a whole number from 1 to " +
                                 std::to_string(CheckWorkspace::kMaxJobs) + ": " + word};
            }
            options.jobs = jobs;
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    return options;
}

bool SameFile(const struct stat& a, const std::string& path) {
    struct stat b {};
    // Two paths are the same file when device and inode match, so hard links and symbolic links
    // are caught. A path that cannot be stat'ed never matches.
    return ::stat(path.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file the report would overwrite when that is one the run reads: an input, the settings
// or a dictionary, under any name or link. Nothing when the report is a new or another file.
std::optional<std::string> ReportClash(const std::string& report,
                                       const std::vector<std::string>& files, CheckWorkspace& doc) {
    struct stat target {};
    // A report path that does not exist yet cannot be one the run reads, so it cannot clash.
    if (::stat(report.c_str(), &target) != 0) {
        return std::nullopt;
    }
    // The candidates are the inputs, then the settings file, then the path of every dictionary
    // slot. The first match in that order is the one named.
    std::vector<std::string> read = files;
    read.push_back(doc.SettingsPath());
    for (int slot = 0; slot < kDictSlotCount; ++slot) {
        read.push_back(doc.DictAt(static_cast<DictSlot>(slot)).GetPath());
    }
    for (const std::string& path : read) {
        if (SameFile(target, path)) {
            return path;
        }
    }
    return std::nullopt;
}

void PrintStatistics(const CheckStatistics& statistics,
                     const std::vector<std::string>& no_documents, std::ostream& out) {
    // Writes one line per error kind, the total, the checked files, and then the count and names
    // of the files passed in. The labels are code page 1251 and are converted to UTF-8 for the
    // stream.
    for (int kind = 0; kind < kErrorKindCount; ++kind) {
        out << Cp1251ToUtf8(kErrorKindCountLabels[kind]) << ": " << statistics.Counts[kind] << '\n';
    }
    out << Cp1251ToUtf8(kTotalErrorsLabel) << ": " << statistics.Total() << '\n';
    out << Cp1251ToUtf8(kCheckedFilesLabel) << ':' << '\n';
    for (const std::string& file : statistics.CheckedFiles) {
        out << "  " << file << '\n';
    }
    out << Cp1251ToUtf8("Файлов без документов"_cp) << ": " << no_documents.size() << '\n';
    for (const std::string& file : no_documents) {
        out << "  " << file << '\n';
    }
}

int Failure(const std::string& message) {
    // Prefixes the program name, writes to standard error and returns 2, so callers can return its
    // result as the exit status.
    std::cerr << "lorvane-check: " << message << '\n';
    return 2;
}

// Works in a fixed order. It parses the options, answers --help and --version, checks option
// combinations, loads settings and guards the report file. Then it runs the check, names files
// that ended badly, writes the report, prints statistics and works out the exit status. The
// settings and report-file refusals all return before the check starts, so nothing is checked or
// written in those cases.
int Run(int argc, char** argv) {
    bool help = false;
    bool version = false;
    CheckOptions options;
    try {
        options = ParseArguments(argc, argv, help, version);
    } catch (const UsageError& error) {
        std::cerr << "lorvane-check: " << error.message << "\n\n" << kUsage;
        return 2;
    }
    // --help wins over --version, and both are answered before paths are required, so
    // "lorvane-check --help" alone exits 0.
    if (help) {
        std::cout << kUsage;
        return 0;
    }
    if (version) {
        std::cout << "lorvane-check " << kVersion << '\n';
        return 0;
    }
    // --report-encoding is refused with csv or json, because those formats are always written as
    // UTF-8.
    if (options.format != ReportFormat::kText && options.report_encoding) {
        std::cerr << "lorvane-check: --report-encoding applies to the text format only\n\n"
                  << kUsage;
        return 2;
    }
    if (options.paths.empty()) {
        std::cerr << "lorvane-check: no file to check\n\n" << kUsage;
        return 2;
    }

    bool failed = false;
    // The prompts answer questions about incomplete documents on their own with the --incomplete
    // answer, and are handed `failed` as well.
    cli::ConsolePrompts prompts(std::cerr,
                                cli::UnattendedAnswers(options.incomplete_answer, failed));

    // A missing --config-dir is refused before the workspace is built, so no other settings folder
    // is used in its place.
    if (options.config_dir && !fs::is_directory(*options.config_dir)) {
        return Failure(*options.config_dir + ": no such folder; nothing was checked");
    }
    CheckWorkspace::Options doc_options;
    doc_options.read_only = true;
    // Without --config-dir, the settings folder is derived from the executable's folder.
    doc_options.settings_dir =
        options.config_dir ? *options.config_dir : ReadOnlySettingsDir(ExecutableDir());
    CheckWorkspace doc(prompts, doc_options);
    // Settings and dictionaries are loaded before inputs are expanded. If they cannot be read,
    // nothing else is done.
    if (!StartDocument(doc, prompts)) {
        return Failure("the settings in " + doc_options.settings_dir +
                       " or a dictionary they name cannot be read; nothing was checked");
    }
    // Folders are expanded into their files here. Folders that fail are kept aside and named
    // later, without stopping the run.
    const InputFiles input = ExpandPaths(options.paths);
    if (options.report_file) {
        // The clash test comes before the write test, so a report naming a file the run reads is
        // refused before any write is attempted on it.
        if (const auto clash = ReportClash(*options.report_file, input.files, doc)) {
            return Failure("the report " + *options.report_file + " would overwrite " + *clash +
                           ", which the check reads; nothing was checked");
        }
    }
    // A report that cannot be written is found before the check, not after it.
    if (options.report_file) {
        int error = 0;
        // CanWriteFile fills in the reason, which the warning includes before the failure line.
        // Both go to standard error.
        if (!CanWriteFile(*options.report_file, &error)) {
            prompts.Warn(
                WithFileFailure("Ошибка записи файла-отчёта!"_cp, *options.report_file, error));
            return Failure("the report " + *options.report_file +
                           " cannot be written; nothing was checked");
        }
    }
    // Each folder that failed is named and fails the run, but the check goes on with the other
    // files.
    for (const std::string& folder : input.folder_failures) {
        std::cerr << "lorvane-check: " << folder << '\n';
        failed = true;
    }
    if (options.side) {
        // Only the side of the stored display filter is replaced. Its other fields keep their
        // stored values.
        DisplayFilter filter = doc.Results().GetDisplayFilter();
        filter.side = *options.side;
        doc.Results().SetDisplayFilter(filter);
    }
    if (options.jobs) {
        doc.SetJobs(*options.jobs);
    }
    // Layout, encoding and file list are handed to the workspace only now, just before the check
    // runs.
    doc.SetSourceFormat(options.rla);
    doc.SetSourceEncoding(options.encoding, options.detect_utf8);
    doc.SetFileList(input.files);
    // The file in hand is named; the report of a check cut short is not written.
    if (const auto stopped = cli::RunCheckWithProgress(doc, prompts)) {
        return Failure(*stopped + "; the check stopped and no report was written");
    }
    // The value ReportHowFilesEnded returns is folded into failed.
    failed |= ReportHowFilesEnded(doc, "lorvane-check", std::cerr);
    // With false, FilesWithoutDocuments gives files with no documents, each named and failing.
    // With true it gives the other unchecked files, which also fail the run. Both lists are merged
    // for the statistics, with the no-document files first.
    const std::vector<std::string> no_documents = FilesWithoutDocuments(doc, false);
    for (const std::string& file : no_documents) {
        std::cerr << "lorvane-check: " << file << ": no documents\n";
        failed = true;
    }
    std::vector<std::string> unchecked = FilesWithoutDocuments(doc, true);
    failed |= !unchecked.empty();
    unchecked.insert(unchecked.begin(), no_documents.begin(), no_documents.end());

    const CheckResults& results = doc.Results();
    // Each line is made from its error as the report is built: a large check lists too many
    // errors to hold them all a second time as rows.
    const std::vector<int>& shown = results.ShownErrors();
    // i counts listed errors from 0, and shown[i] is that error's index in AllErrors.
    const auto row_of = [&](std::size_t i) {
        return ReportRow::FromEntry(results.AllErrors()[static_cast<std::size_t>(shown[i])]);
    };
    if (options.format != ReportFormat::kText) {
        // csv and json build all their rows at once through ListedExportRows, unlike the text
        // report, which takes its rows one at a time through row_of.
        const std::vector<ExportRow> export_rows = cli::ListedExportRows(results);
        if (options.report_file) {
            if (const FileResult error =
                    WriteExportFile(*options.report_file, export_rows, options.format)) {
                prompts.Warn(error->Text());
                failed = true;
            }
        } else {
            const std::string report = BuildExport(export_rows, options.format);
            std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
            std::cout.flush();
        }
    } else if (options.report_file) {
        // A report file defaults to the Windows encoding, while standard output defaults to UTF-8.
        const ReportEncoding encoding = options.report_encoding.value_or(ReportEncoding::kWindows);
        if (const FileResult error = WriteReportFile(*options.report_file,
                                                     BuildReport(shown.size(), row_of, encoding))) {
            prompts.Warn(error->Text());
            failed = true;
        }
    } else {
        const std::string report = BuildReport(
            shown.size(), row_of, options.report_encoding.value_or(ReportEncoding::kUtf8));
        std::cout.write(report.data(), static_cast<std::streamsize>(report.size()));
        std::cout.flush();
    }
    if (options.stats) {
        PrintStatistics(results.CurrentStatistics(), unchecked, std::cerr);
    }
    // A failed write to standard output, seen in the stream's state, also gives 2. Otherwise 1
    // means errors were listed and 0 means none.
    if (failed || !std::cout) {
        return 2;
    }
    return shown.empty() ? 0 : 1;
}

}  // namespace

// Whatever escapes the check (no memory, a failing file system, a thread that cannot be started)
// ends it with its reason and the failure status rather than an abort.
int main(int argc, char** argv) {
    try {
        // Run returns its own expected failures as statuses. Any exception that escapes it is
        // turned into text by ExceptionReason.
        return Run(argc, argv);
    } catch (...) {
        return Failure(ExceptionReason(std::current_exception()) + "; the check stopped");
    }
}
