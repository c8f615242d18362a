// Checks a generated export of realistic size through CLorvaneDoc, as lorvane-check does, and
// prints documents per second, megabytes per second and the peak memory of the check.
//
//   lorvane_check_bench [--documents N] [--dir DIR]
//
// The input is generated into DIR (a fresh temporary folder by default, removed afterwards);
// the check then runs in a fresh process so that its peak memory is its own.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "app/lorvane_doc.h"
#include "base/user_prompts.h"
#include "check/check_progress.h"
#include "export_generator.h"

namespace {

using namespace lorvane;

class SilentPrompts : public UserPrompts {
public:
    Answer ShowMessage(std::string_view, MessageIcon, MessageButtons) override {
        return Answer::kYes;
    }
    std::optional<std::string> ChooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseFileToSave(const FileDialogRequest&) override { return {}; }
};

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kilobytes on Linux
}

// The measured part: start-up (settings and dictionaries) and the check of one file.
int RunCheck(const std::string& directory, int documents) {
    SilentPrompts prompts;
    CLorvaneDoc::Options options;
    options.settings_dir = directory;
    options.read_only = true;
    CLorvaneDoc doc(prompts, options);

    const auto start = std::chrono::steady_clock::now();
    doc.Startup();
    const auto loaded = std::chrono::steady_clock::now();
    doc.SetSourceFormat(false);
    doc.SetDosEncoding(true);
    doc.SetFileList({directory + "/export.txt"});
    CheckProgress progress;
    doc.RunCheck(progress);
    const auto checked = std::chrono::steady_clock::now();

    const double check_seconds = Seconds(checked - loaded);
    const double megabytes = static_cast<double>(doc.FileListSize()) / (1024.0 * 1024.0);
    std::printf("dictionaries loaded in  %.3f s (%d kinds, %d bodies)\n", Seconds(loaded - start),
                doc.Kinds().GetCount(), doc.Bodies().GetCount());
    std::printf("documents checked       %d in %.3f s\n", documents, check_seconds);
    std::printf("documents per second    %.0f\n", documents / check_seconds);
    std::printf("megabytes per second    %.3f (%.2f MB export)\n", megabytes / check_seconds,
                megabytes);
    std::printf("errors listed           %zu\n", doc.Results().ShownErrors().size());
    std::printf("peak memory             %.1f MB\n", PeakKilobytes() / 1024.0);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int documents = 20000;
    std::string directory;
    bool check_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" && i + 1 < argc) {
            documents = std::atoi(argv[++i]);
        } else if (arg == "--dir" && i + 1 < argc) {
            directory = argv[++i];
        } else if (arg == "--check-only" && i + 1 < argc) {
            directory = argv[++i];
            check_only = true;
        } else {
            std::fprintf(stderr, "usage: %s [--documents N] [--dir DIR]\n", argv[0]);
            return 2;
        }
    }
    if (check_only) {
        return RunCheck(directory, documents);
    }

    const bool temporary = directory.empty();
    if (temporary) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lorvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            return 1;
        }
        directory = pattern;
    }
    std::filesystem::create_directories(directory);
    bench::GeneratorSizes sizes;
    sizes.documents = documents;
    const bench::GeneratedData data = bench::GenerateCheckInput(directory, sizes);
    std::printf("generated               %d documents, %lld bytes; %d kind rows, %d body rows\n",
                documents, static_cast<long long>(data.export_bytes), data.kind_rows,
                data.body_rows);
    std::fflush(stdout);

    int status = 1;
    const pid_t child = fork();
    if (child == 0) {
        const std::string count = std::to_string(documents);
        execl("/proc/self/exe", argv[0], "--documents", count.c_str(), "--check-only",
              directory.c_str(), static_cast<char*>(nullptr));
        std::perror("exec");
        _exit(1);
    }
    if (child > 0) {
        int wait_status = 0;
        waitpid(child, &wait_status, 0);
        status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 1;
    }
    if (temporary) {
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    return status;
}
