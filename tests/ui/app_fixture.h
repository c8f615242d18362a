/*
 * Starts the application the way window tests need it and feeds it canned input.
 * PrepareSettingsDir fills a folder with dictionaries. AppUnderTest then builds the application on
 * that folder with the prompts recorder and FakeChoosers it owns, so message boxes are recorded
 * and file, folder and report dialogs are answered from queues filled beforehand. MakeExport and
 * NumberedDocs build export bytes for a test to open. Doc, Frame and OpenFiles use state that only
 * Start sets.
 */
#pragma once

// The application as the window tests start it: a private settings folder with (empty or
// shipped) dictionaries, recorded message boxes, file choices answered from queues, and export
// files written in code page 866.

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QTest>

#include "app/check_workspace.h"
#include "settings/settings_file.h"
#include "support/recording_prompts.h"
#include "support/temp_dir.h"
#include "text/code_page.h"
#include "ui/app/lorvane_application.h"
#include "ui/main/main_window.h"
#include "ui/open/file_choosers.h"

namespace lorvane::testing {

class FakeChoosers : public ui::FileChoosers {
public:
    // Each request is counted before it is answered, so a test can see that a dialog was asked for
    // even when an empty queue answered std::nullopt.
    std::optional<ui::SourceFilesChoice> ChooseSourceFiles(QWidget*) override {
        ++files_asked;
        return Next(files);
    }
    std::optional<ui::SourceFolderChoice> ChooseSourceFolder(QWidget*) override {
        ++folders_asked;
        return Next(folders);
    }
    std::optional<ui::ReportFileChoice> ChooseReportFile(QWidget*) override {
        ++reports_asked;
        return Next(reports);
    }

    std::deque<ui::SourceFilesChoice> files;
    std::deque<ui::SourceFolderChoice> folders;
    std::deque<ui::ReportFileChoice> reports;
    int files_asked = 0;
    int folders_asked = 0;
    int reports_asked = 0;

private:
    // front() is undefined on an empty std::deque, hence the check first; the answer is moved out
    // and then popped.
    template <class T>
    static std::optional<T> Next(std::deque<T>& queue) {
        if (queue.empty()) {
            return std::nullopt;
        }
        T next = std::move(queue.front());
        queue.pop_front();
        return next;
    }
};

// One document of an export; texts in UTF-8.
struct ExportDoc {
    int number_in_base = 1;
    std::vector<std::string> kinds{"ПОСТАНОВЛЕНИЕ"};
    std::vector<std::string> bodies{"ПРАВИТЕЛЬСТВО РФ"};
    std::vector<std::string> dates{"14.02.2002"};
    std::vector<std::string> numbers{"98"};
    std::vector<std::string> title{"О ПОРЯДКЕ ВЕДЕНИЯ РЕЕСТРА"};
};

// A plain-layout export in code page 866 with CR LF line ends.
inline std::string MakeExport(const std::vector<ExportDoc>& docs) {
    // Built as UTF-8, then converted through code page 1251 to 866. Each value line gets one
    // leading space, so number_in_base 7 gives "Номер в базе" then " 7".
    std::string text;
    auto line = [&](const std::string& utf8) { text += utf8 + "\r\n"; };
    auto section = [&](const char* name, const std::vector<std::string>& values) {
        line(name);
        for (const std::string& value : values) {
            line(" " + value);
        }
    };
    // Each document closes with its own separator, so N documents give N+1 separator lines.
    line("-------");
    for (const ExportDoc& doc : docs) {
        line("Номер в базе");
        line(" " + std::to_string(doc.number_in_base));
        section("Вид документа", doc.kinds);
        section("Принявший орган", doc.bodies);
        section("Дата принятия", doc.dates);
        section("Номер", doc.numbers);
        section("Название документа", doc.title);
        line("-------");
    }
    return Cp1251ToCp866(Utf8ToCp1251(text));
}

// count 3 with first_number 5 gives bases 5, 6, 7 and numbers "100", "101", "102"; the other
// fields keep their defaults.
inline std::vector<ExportDoc> NumberedDocs(int count, int first_number = 1) {
    std::vector<ExportDoc> docs;
    for (int i = 0; i < count; ++i) {
        ExportDoc doc;
        doc.number_in_base = first_number + i;
        doc.numbers = {std::to_string(100 + i)};
        docs.push_back(doc);
    }
    return docs;
}

// Copies the shipped dictionaries into `dir` and makes empty ones for the rest, so that the
// application starts without "Ошибка чтения словаря!".
inline void PrepareSettingsDir(const std::string& dir) {
    namespace fs = std::filesystem;
    for (const std::string& name : DefaultDictFileNames()) {
        const fs::path shipped = fs::path(LORVANE_BIN_DIR) / name;
        std::error_code ignored;
        if (fs::exists(shipped)) {
            fs::copy_file(shipped, fs::path(dir) / name, fs::copy_options::overwrite_existing,
                          ignored);
        }
    }
    // A workspace started and shut down on `dir` writes the dictionaries that were not copied; its
    // messages go to a local recorder and are discarded.
    RecordingPrompts prompts;
    CheckWorkspace doc(prompts, {dir});
    doc.Startup();
    doc.Shutdown();
}

class AppUnderTest {
public:
    explicit AppUnderTest(const std::string& settings_dir) : settings_dir_(settings_dir) {}
    ~AppUnderTest() { Stop(); }

    // The application keeps pointers to prompts and choosers; app_ is declared after them and so
    // is destroyed before them.
    ui::MainWindow* Start(const QStringList& arguments = {QStringLiteral("lorvane")}) {
        app_ = std::make_unique<ui::LorvaneApplication>(
            ui::LorvaneApplication::Options{settings_dir_, &prompts, &choosers});
        app_->InitInstance(arguments);
        frame_ = app_->Window();
        frame_->SetCheckDispatchInterval(0);
        return frame_;
    }

    // Returns at once when nothing runs, so the destructor's call after an explicit Stop does
    // nothing.
    void Stop() {
        if (!app_) {
            return;
        }
        frame_->close();
        app_->ExitInstance();
        app_.reset();
        frame_ = nullptr;
    }

    CheckWorkspace& Doc() { return app_->Doc(); }
    ui::MainWindow* Frame() { return frame_; }

    // Checks `paths` as "Открыть.." would after the dialog.
    void OpenFiles(std::vector<std::string> paths, int filter_index = ui::kOtkFilter,
                   bool dos = true) {
        OpenFiles(std::move(paths), filter_index,
                  dos ? SourceEncoding::kDos : SourceEncoding::kWindows);
    }
    void OpenFiles(std::vector<std::string> paths, int filter_index, SourceEncoding encoding) {
        // Queues one answer and runs the window's open command, which takes it from
        // ChooseSourceFiles instead of showing a dialog.
        choosers.files.push_back({std::move(paths), filter_index, encoding});
        frame_->OpenFiles();
    }

    RecordingPrompts prompts;
    FakeChoosers choosers;

private:
    std::string settings_dir_;
    std::unique_ptr<ui::LorvaneApplication> app_;
    ui::MainWindow* frame_ = nullptr;
};

}  // namespace lorvane::testing
