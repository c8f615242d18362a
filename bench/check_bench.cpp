// Checks a generated export of realistic size through CheckWorkspace, as lorvane-check does, and
// prints, for the same input: the floor of reading and splitting the file into records, a naive
// check (every form searched in every title) on a sample, our check with one job and with one
// job per core, each in documents and megabytes per second with the ratios between them, the
// peak memory and bytes per error, and a folder of small files to show what each file costs.
//
//   lorvane_check_bench [--documents N] [--dir DIR] [--jobs N] [--runs N] [--no-folder]
//   lorvane_check_bench --dir DIR --large-export MEGABYTES
//   lorvane_check_bench --split FILE [--buffer BYTES]
//   lorvane_check_bench --dir DIR --long-title MEGABYTES
//
// The input is generated into DIR (a fresh temporary folder by default, removed afterwards);
// each check then runs in a fresh process so that its peak memory is its own. Every figure is
// the median of --runs runs (5 by default).
// --large-export only writes DIR/export.txt of that size, of documents whose titles agree with
// their attributes, and the dictionaries beside it, for `lorvane-check --config-dir DIR`.
// --split only reads and splits FILE (a DOS export), as the floor does, and prints its rate;
// --buffer sets the reader's buffer size for it.
// --long-title writes DIR/long-title.txt: one document whose title is the titles of
// DIR/export.txt (from an earlier run with --dir) one after the other, up to that size.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifdef LORVANE_WITH_JEMALLOC
#include <jemalloc/jemalloc.h>
#endif

#include "app/check_workspace.h"
#include "base/user_prompts.h"
#include "bench_support.h"
#include "check/check_progress.h"
#include "check/source_reader.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "export_generator.h"
#include "recognize/title_recognizer.h"
#include "text/code_page.h"
#include "text/cp1251_literal.h"

namespace {

using namespace lorvane;
namespace fs = std::filesystem;

using bench::Seconds;
using bench::SilentPrompts;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

// What a child process found, handed to the parent in a file of the input folder.
struct Figures {
    double seconds = 0;
    double documents = 0;
    double errors = 0;
    double peak_mb = 0;
    double bytes_per_error = 0;
    double table_seconds = 0;  // of `seconds`: building the kind and body tables
    // A hash of every error listed (file, number in base, message, in order): checks with any
    // number of jobs must list the same.
    std::uint64_t errors_digest = 0;
};

void Store(const std::string& file, const Figures& f) {
    std::ofstream out(file);
    out << f.seconds << ' ' << f.documents << ' ' << f.errors << ' ' << f.peak_mb << ' '
        << f.bytes_per_error << ' ' << f.table_seconds << ' ' << f.errors_digest << '\n';
}

std::uint64_t ErrorsDigest(const CheckResults& results) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    const auto add = [&](std::string_view bytes) {
        for (const char c : bytes) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        }
        hash = (hash ^ 0xFFu) * 0x100000001B3u;
    };
    for (const ErrorEntry& error : results.AllErrors()) {
        add(error.FileName);
        add(std::to_string(error.NumberInBase));
        add(error.Message);
    }
    return hash;
}

// The run with the median time; the other figures of a run belong with its time.
Figures Median(std::vector<Figures> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Figures& a, const Figures& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

Figures Load(const std::string& file) {
    Figures f;
    std::ifstream in(file);
    in >> f.seconds >> f.documents >> f.errors >> f.peak_mb >> f.bytes_per_error >>
        f.table_seconds >> f.errors_digest;
    return f;
}

// The bytes the program has asked the allocator for and not given back.
double HeapInUse() {
#ifdef LORVANE_WITH_JEMALLOC
    // jemalloc's figures are a snapshot taken when the epoch is advanced.
    std::uint64_t epoch = 1;
    std::size_t size = sizeof epoch;
    mallctl("epoch", &epoch, &size, &epoch, size);
    std::size_t allocated = 0;
    size = sizeof allocated;
    mallctl("stats.allocated", &allocated, &size, nullptr, 0);
    return static_cast<double>(allocated);
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
}

// The settings and dictionaries of the generated input, never written back.
CheckWorkspace::Options BenchOptions(const std::string& directory) {
    CheckWorkspace::Options options;
    options.settings_dir = directory;
    options.read_only = true;
    return options;
}

// The measured part: the check of the given files after start-up (settings and dictionaries).
// Rates count the documents the check itself says it checked.
Figures RunCheck(const std::string& directory, const std::vector<std::string>& files, int jobs) {
    SilentPrompts prompts;
    CheckWorkspace doc(prompts, BenchOptions(directory));
    doc.Startup();
    doc.SetJobs(jobs);
    doc.SetSourceFormat(false);
    doc.SetDosEncoding(true);
    doc.SetFileList(files);
    // The tables are built before the count starts, and the heap rather than the resident size
    // is counted, so that neither they nor the export read into memory pass for errors.
    CheckProgress progress;
    const auto start = std::chrono::steady_clock::now();
    doc.PrepareTables();
    const auto tables_built = std::chrono::steady_clock::now();
    const double before = HeapInUse();
    doc.RunCheck(progress);
    const auto end = std::chrono::steady_clock::now();
    Figures f;
    f.seconds = Seconds(end - start);
    f.table_seconds = Seconds(tables_built - start);
    for (const CheckWorkspace::FileDocuments& file : doc.LastRunFiles()) {
        f.documents += file.documents;
    }
    f.errors = static_cast<double>(doc.Results().TotalCount());
    f.errors_digest = ErrorsDigest(doc.Results());
    f.peak_mb = PeakKilobytes() / 1024.0;
    f.bytes_per_error = f.errors > 0 ? (HeapInUse() - before) / f.errors : 0.0;
    return f;
}

// Reading the export and splitting it into records: what no check can go below.
Figures ReadAndSplit(const std::string& path,
                     std::size_t buffer_size = SourceReader::kDefaultBufferSize) {
    SourceReader reader(buffer_size);
    reader.SetDosEncoding(true);
    const auto start = std::chrono::steady_clock::now();
    reader.Open(path);
    SourceRecord record;
    std::int64_t position = 0;
    int records = 0;
    while (reader.ReadNextRecord(record, position)) {
        ++records;
    }
    Figures f;
    f.seconds = Seconds(std::chrono::steady_clock::now() - start);
    f.documents = records + 1;
    return f;
}

// Every nominative, genitive and instrumental of every kind and body row searched with find in
// each of the first `sample` titles (the title lines of each document, as the check joins them):
// the check without any index.
Figures NaiveScan(const std::string& directory, const std::string& path, int sample) {
    SilentPrompts prompts;
    CheckWorkspace doc(prompts, BenchOptions(directory));
    doc.Startup();
    const RecognizerTables tables(doc.Kinds(), doc.Bodies(), FormMatcherKind::kScan);
    std::vector<std::string_view> patterns;
    for (const FormTable* table : {&tables.KindForms(), &tables.BodyForms()}) {
        for (std::size_t row = 0; row < table->Size(); ++row) {
            for (std::size_t p = 0; p < kFormPatternCount; ++p) {
                const std::string_view pattern = table->Pattern(row, static_cast<FormPattern>(p));
                if (!pattern.empty()) {
                    patterns.push_back(pattern);
                }
            }
        }
    }
    SourceReader reader;
    reader.SetDosEncoding(true);
    reader.Open(path);
    std::vector<std::string> titles;
    SourceRecord record;
    std::int64_t position = 0;
    doc.SetSourceFormat(false);
    bool more = true;
    while (static_cast<int>(titles.size()) < sample && more) {
        more = reader.ReadNextRecord(record, position);
        AttributeSet set;
        if (!doc.ParseRecord(record, set)) {
            continue;
        }
        std::string title;
        for (const std::string& line : set.GetTitleLines()) {
            title += ' ';
            title += line;
        }
        titles.push_back(std::move(title));
    }
    std::size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& title : titles) {
        for (const std::string_view pattern : patterns) {
            found += std::string_view(title).find(pattern) != std::string_view::npos;
        }
        // Keeps the searches between the two clock readings: they have no other effect.
        asm volatile("" : "+r"(found) : : "memory");
    }
    Figures f;
    f.seconds = Seconds(std::chrono::steady_clock::now() - start);
    f.documents = static_cast<double>(titles.size());
    f.errors = static_cast<double>(found);
    return f;
}

// One record: the first record's attribute lines, then the title lines of every record, again
// and again, until the title holds `bytes`.
std::int64_t WriteLongTitle(const std::string& export_path, const std::string& out_path,
                            std::int64_t bytes) {
    SourceReader reader;
    reader.SetDosEncoding(true);
    reader.Open(export_path);
    const std::string_view title_header = "Название документа"_cp;
    std::string head;
    std::vector<std::string> titles;
    SourceRecord record;
    std::int64_t position = 0;
    while (reader.ReadNextRecord(record, position)) {
        bool in_title = false;
        for (const std::string_view line : record) {
            if (in_title) {
                titles.emplace_back(line);
            } else if (titles.empty()) {
                head.append(line).append("\n");
            }
            in_title = in_title || line == title_header;
        }
    }
    std::string text = "-------\n" + head;
    std::int64_t title_bytes = 0;
    for (std::size_t i = 0; !titles.empty() && title_bytes < bytes; i = (i + 1) % titles.size()) {
        text.append(titles[i]).append("\n");
        title_bytes += static_cast<std::int64_t>(titles[i].size()) + 1;
    }
    text += "-------\n";
    std::ofstream(out_path, std::ios::binary) << Cp1251ToCp866(text);
    return title_bytes;
}

// Splits the export into files of `per_file` records each, in a folder of its own.
std::vector<std::string> SplitIntoFolder(const std::string& path, const std::string& folder,
                                         int files, int per_file) {
    fs::create_directories(folder);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> names;
    std::size_t at = 0;
    for (int file = 0; file < files; ++file) {
        std::size_t end = at;
        for (int i = 0; i < per_file && end != std::string::npos; ++i) {
            end = text.find("-------", end + 1);
        }
        const std::string chunk =
            text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        char name[32];
        std::snprintf(name, sizeof name, "/part%03d.txt", file);
        std::ofstream(folder + name, std::ios::binary) << chunk;
        names.push_back(folder + name);
        if (end == std::string::npos) {
            break;
        }
        at = end;
    }
    return names;
}

// Runs this program again with `arguments`.
pid_t StartChild(const char* self, const std::vector<std::string>& arguments) {
    const pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv{const_cast<char*>(self)};
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        std::perror("exec");
        _exit(1);
    }
    return child;
}

int WaitChild(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int RunChild(const char* self, const std::vector<std::string>& arguments) {
    return WaitChild(StartChild(self, arguments));
}

void PrintRate(const char* name, const Figures& f, double megabytes) {
    std::printf("%-26s %9.0f documents/s %8.2f MB/s", name, f.documents / f.seconds,
                megabytes * (f.documents / f.seconds));
}

}  // namespace

int main(int argc, char** argv) {
    int documents = 20000;
    int jobs = lorvane::CheckWorkspace::DefaultJobs();
    int runs = 5;
    std::string directory;
    std::string child_mode;
    std::string copy;  // which of the separate checks run at once a child is
    bool folder = true;
    long large_megabytes = 0;
    long long_title_megabytes = 0;
    std::string split_path;
    std::size_t buffer_size = SourceReader::kDefaultBufferSize;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" && i + 1 < argc) {
            documents = std::atoi(argv[++i]);
        } else if (arg == "--dir" && i + 1 < argc) {
            directory = argv[++i];
        } else if (arg == "--jobs" && i + 1 < argc) {
            jobs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--large-export" && i + 1 < argc) {
            large_megabytes = std::atol(argv[++i]);
        } else if (arg == "--long-title" && i + 1 < argc) {
            long_title_megabytes = std::atol(argv[++i]);
        } else if (arg == "--split" && i + 1 < argc) {
            split_path = argv[++i];
        } else if (arg == "--buffer" && i + 1 < argc) {
            buffer_size = static_cast<std::size_t>(std::max(1L, std::atol(argv[++i])));
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--no-folder") {
            folder = false;
        } else if (arg == "--child" && i + 1 < argc) {
            child_mode = argv[++i];
        } else if (arg == "--copy" && i + 1 < argc) {
            copy = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: %s [--documents N] [--dir DIR] [--jobs N] [--runs N] "
                         "[--no-folder]\n"
                         "       %s --dir DIR --large-export MEGABYTES\n"
                         "       %s --split FILE [--buffer BYTES]\n"
                         "       %s --dir DIR --long-title MEGABYTES\n",
                         argv[0], argv[0], argv[0], argv[0]);
            return 2;
        }
    }
    if (!split_path.empty()) {
        const Figures f = ReadAndSplit(split_path, buffer_size);
        std::printf("read and split %.0f documents in %.3f s: %.0f documents/s, %.1f MB/s\n",
                    f.documents, f.seconds, f.documents / f.seconds,
                    static_cast<double>(fs::file_size(split_path)) / (1024.0 * 1024.0) / f.seconds);
        return 0;
    }
    if (long_title_megabytes > 0) {
        const std::string out = directory + "/long-title.txt";
        const std::int64_t written = WriteLongTitle(directory + "/export.txt", out,
                                                    std::int64_t{long_title_megabytes} << 20);
        std::printf("%s: one document with a title of %lld bytes\n", out.c_str(),
                    static_cast<long long>(written));
        return written > 0 ? 0 : 1;
    }
    if (large_megabytes > 0) {
        if (directory.empty()) {
            std::fprintf(stderr, "--large-export needs --dir\n");
            return 2;
        }
        fs::create_directories(directory);
        const bench::GeneratedData data = bench::GenerateLargeExport(
            directory, bench::GeneratorSizes{}, std::int64_t{large_megabytes} << 20);
        std::printf("%s: %d documents, %lld bytes\n", data.export_path.c_str(), data.documents,
                    static_cast<long long>(data.export_bytes));
        return 0;
    }
    const std::string export_path = directory + "/export.txt";
    const std::string folder_path = directory + "/folder";
    constexpr int kFolderFiles = 200;
    constexpr int kFolderDocuments = 100;
    if (child_mode == "check") {
        Store(directory + "/result-jobs" + std::to_string(jobs),
              RunCheck(directory, {export_path}, jobs));
        return 0;
    }
    if (child_mode == "copy") {
        Store(directory + "/result-copy" + copy, RunCheck(directory, {export_path}, 1));
        return 0;
    }
    if (child_mode == "folder") {
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(folder_path)) {
            files.push_back(entry.path().string());
        }
        std::sort(files.begin(), files.end());
        Store(directory + "/result-folder", RunCheck(directory, files, jobs));
        return 0;
    }

    const bool temporary = directory.empty();
    if (temporary) {
        std::string pattern = (fs::temp_directory_path() / "lorvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        directory = pattern;
    }
    fs::create_directories(directory);
    bench::GeneratorSizes sizes;
    sizes.documents = documents;
    const bench::GeneratedData data = bench::GenerateCheckInput(directory, sizes);
    std::printf("generated %d documents, %lld bytes; %d kind rows, %d body rows\n", documents,
                static_cast<long long>(data.export_bytes), data.kind_rows, data.body_rows);
    std::fflush(stdout);
    const double megabytes_per_document =
        static_cast<double>(data.export_bytes) / (1024.0 * 1024.0) / documents;
    const std::string export_file = directory + "/export.txt";
    const std::string folder_dir = directory + "/folder";

    std::vector<Figures> floors;
    std::vector<Figures> naives;
    std::vector<Figures> ones;
    std::vector<Figures> alls;
    std::vector<double> separate_scaling;
    const std::string count = std::to_string(documents);
    for (int run = 0; run < runs; ++run) {
        floors.push_back(ReadAndSplit(export_file));
        naives.push_back(NaiveScan(directory, export_file, 200));
        // One job and all jobs in turn, so that a slower spell of the machine hits both. A check
        // that is not counted goes first: on virtual machines memory left unused for a few
        // seconds (the naive scan) is handed back to the host, and the first process to touch it
        // again pays for that, which would count against whichever check came first.
        RunChild(argv[0],
                 {"--dir", directory, "--documents", count, "--jobs", "1", "--child", "check"});
        RunChild(argv[0],
                 {"--dir", directory, "--documents", count, "--jobs", "1", "--child", "check"});
        ones.push_back(Load(directory + "/result-jobs1"));
        RunChild(argv[0], {"--dir", directory, "--documents", count, "--jobs",
                           std::to_string(jobs), "--child", "check"});
        alls.push_back(Load(directory + "/result-jobs" + std::to_string(jobs)));
        // The figures mean nothing unless every check did the same work and found the same.
        if (alls.back().errors_digest != ones.back().errors_digest ||
            alls.back().documents != ones.back().documents || ones.back().documents == 0) {
            std::fprintf(stderr,
                         "1 job and %d jobs differ: %.0f and %.0f documents, %.0f and %.0f errors "
                         "(digests %llx and %llx)\n",
                         jobs, ones.back().documents, alls.back().documents, ones.back().errors,
                         alls.back().errors,
                         static_cast<unsigned long long>(ones.back().errors_digest),
                         static_cast<unsigned long long>(alls.back().errors_digest));
            return 1;
        }
        // What the machine gives that many threads at this moment: as many one-job checks in
        // separate processes at once, sharing nothing. Virtual processors may share a physical
        // core or a cache with each other or with other machines, and that changes while a
        // benchmark runs.
        std::vector<pid_t> copies;
        for (int copy_index = 0; copy_index < jobs; ++copy_index) {
            copies.push_back(StartChild(argv[0], {"--dir", directory, "--documents", count,
                                                  "--copy", std::to_string(copy_index),
                                                  "--child", "copy"}));
        }
        double copies_rate = 0;
        for (int copy_index = 0; copy_index < jobs; ++copy_index) {
            WaitChild(copies[static_cast<std::size_t>(copy_index)]);
            const Figures f = Load(directory + "/result-copy" + std::to_string(copy_index));
            copies_rate += f.documents / f.seconds;
        }
        separate_scaling.push_back(copies_rate / (ones.back().documents / ones.back().seconds));
    }
    const Figures floor = Median(floors);
    const Figures naive = Median(naives);
    const Figures one = Median(ones);
    const Figures all = Median(alls);
    std::printf("medians of %d runs\n", runs);

    PrintRate("read and split (floor)", floor, megabytes_per_document);
    std::printf("\n");
    PrintRate("naive scan (200 titles)", naive, megabytes_per_document);
    std::printf("\n");
    PrintRate("check, 1 job", one, megabytes_per_document);
    std::printf("  peak %.1f MB, %.0f bytes/error, tables %.0f ms\n", one.peak_mb,
                one.bytes_per_error, 1000 * one.table_seconds);
    char name[40];
    std::snprintf(name, sizeof name, "check, %d jobs", jobs);
    PrintRate(name, all, megabytes_per_document);
    std::printf("  peak %.1f MB, %.0f bytes/error, tables %.0f ms\n", all.peak_mb,
                all.bytes_per_error, 1000 * all.table_seconds);
    const double one_rate = one.documents / one.seconds;
    const double all_rate = all.documents / all.seconds;
    std::printf("documents checked          %.0f\n", all.documents);
    std::printf("errors listed              %.0f (the same with 1 and %d jobs)\n", all.errors,
                jobs);
    std::printf("1 job / naive scan         %.0fx\n", one_rate / (naive.documents / naive.seconds));
    std::printf("%d jobs / 1 job             %.2fx\n", jobs, all_rate / one_rate);
    std::printf("floor / %d jobs             %.1fx\n", jobs,
                (floor.documents / floor.seconds) / all_rate);
    std::sort(separate_scaling.begin(), separate_scaling.end());
    std::printf("%d separate 1-job checks    %.2fx the rate of one, all at once (what the machine "
                "gives %d threads)\n",
                jobs, separate_scaling[separate_scaling.size() / 2], jobs);

    if (folder && documents >= kFolderFiles * kFolderDocuments) {
        SplitIntoFolder(export_file, folder_dir, kFolderFiles, kFolderDocuments);
        std::vector<Figures> folder_runs;
        for (int run = 0; run < runs; ++run) {
            RunChild(argv[0],
                     {"--dir", directory, "--jobs", std::to_string(jobs), "--child", "folder"});
            folder_runs.push_back(Load(directory + "/result-folder"));
        }
        const Figures f = Median(folder_runs);
        std::printf("folder of %d files of %d   %.3f s, %.1f ms a file, %.0f documents/s\n",
                    kFolderFiles, kFolderDocuments, f.seconds, 1000.0 * f.seconds / kFolderFiles,
                    f.documents / f.seconds);
        fs::remove_all(folder_dir);
    }
    if (temporary) {
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
    return 0;
}
