// What learning the dictionaries from a check adds to the check: a generated export whose bodies
// the dictionaries know only in part (every other body of the generated dictionary is dropped, so
// its documents name a body the check does not know), checked through CheckWorkspace as
// lorvane-check does, then the learning pass over the check's errors. Prints the median of
// --runs runs of each, the documents and errors, and what was proposed.
//
//   lorvane_learn_bench [--documents N] [--dir DIR] [--runs N] [--prepare-only]
//
// The input is generated into DIR (a fresh temporary folder by default, removed afterwards).
// --prepare-only writes DIR/export.txt and the dictionaries and stops: the same folder then
// serves `lorvane-check --config-dir DIR DIR/export.txt` against
// `lorvane-dict learn --config-dir DIR DIR/export.txt`, to time both as whole processes.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/check_workspace.h"
#include "base/user_prompts.h"
#include "bench_support.h"
#include "check/check_progress.h"
#include "dict/issuing_body_dictionary.h"
#include "export_generator.h"
#include "learn/dictionary_proposals.h"

namespace {

using namespace lorvane;
namespace fs = std::filesystem;

using bench::Seconds;
using bench::SilentPrompts;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Drops every other body of the generated dictionary (and its aliases with it).
void ForgetHalfTheBodies(const std::string& directory) {
    IssuingBodyDictionary bodies;
    bodies.SetPath((fs::path(directory) / "default.dco").string());
    bodies.Load();
    std::vector<IssuingBodyRecord>& records = bodies.Records();
    std::vector<IssuingBodyRecord> kept;
    for (std::size_t i = 0; i < records.size(); i += 2) {
        kept.push_back(std::move(records[i]));
    }
    records = std::move(kept);
    bodies.Save();
}

}  // namespace

int main(int argc, char** argv) {
    int documents = 100000;
    int runs = 5;
    std::string directory;
    bool prepare_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--documents" && i + 1 < argc) {
            documents = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--dir" && i + 1 < argc) {
            directory = argv[++i];
        } else if (arg == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--prepare-only") {
            prepare_only = true;
        } else {
            std::fprintf(stderr,
                         "usage: lorvane_learn_bench [--documents N] [--dir DIR] [--runs N] "
                         "[--prepare-only]\n");
            return 2;
        }
    }
    const bool temporary = directory.empty();
    if (temporary) {
        directory =
            (fs::temp_directory_path() / ("lorvane-learn-bench-" + std::to_string(getpid())))
                .string();
    }
    fs::create_directories(directory);
    bench::GeneratorSizes sizes;
    sizes.documents = documents;
    const bench::GeneratedData data = bench::GenerateCheckInput(directory, sizes);
    ForgetHalfTheBodies(directory);
    if (prepare_only) {
        std::printf("%s: %.1f MB\n", data.export_path.c_str(),
                    static_cast<double>(data.export_bytes) / 1e6);
        return 0;
    }

    std::vector<double> check_seconds;
    std::vector<double> learn_seconds;
    std::size_t errors = 0;
    std::int64_t checked_documents = 0;
    std::size_t proposals = 0;
    std::size_t marked = 0;
    for (int run = 0; run < runs; ++run) {
        SilentPrompts prompts;
        CheckWorkspace::Options options;
        options.settings_dir = directory;
        options.read_only = true;
        CheckWorkspace doc(prompts, options);
        doc.Startup();
        doc.SetSourceFormat(false);
        doc.SetDosEncoding(true);
        doc.SetFileList({data.export_path});
        CheckProgress progress;
        const auto start = std::chrono::steady_clock::now();
        doc.RunCheck(progress);
        const auto checked = std::chrono::steady_clock::now();
        const std::vector<DictionaryProposal> learnt =
            LearnProposals(doc.Results().AllErrors(), {doc.Kinds(), doc.Bodies(), doc.Universal()});
        const auto end = std::chrono::steady_clock::now();
        check_seconds.push_back(Seconds(checked - start));
        learn_seconds.push_back(Seconds(end - checked));
        errors = doc.Results().AllErrors().size();
        checked_documents = 0;
        for (const CheckWorkspace::FileDocuments& file : doc.LastRunFiles()) {
            checked_documents += file.documents;
        }
        proposals = learnt.size();
        marked = static_cast<std::size_t>(
            std::count_if(learnt.begin(), learnt.end(),
                          [](const DictionaryProposal& p) { return !p.Probably.empty(); }));
    }
    std::printf("documents %lld, errors %zu, proposals %zu (%zu marked \"probably\")\n",
                static_cast<long long>(checked_documents), errors, proposals, marked);
    std::printf("check %.3f s, learning pass %.3f s (medians of %d runs)\n", Median(check_seconds),
                Median(learn_seconds), runs);
    if (temporary) {
        std::error_code ignored;
        fs::remove_all(directory, ignored);
    }
    return 0;
}
