// Every top-level window opens inside the screen's available area with its buttons in view,
// with fresh settings and with sizes kept from a larger screen. CTest runs this on the screens
// of a small laptop (1024×768), an ordinary one (1280×900) and a 1920×1080 one at scale 2,
// which leaves 960×540 logical pixels; run alone, it uses the platform's screen.

#include <functional>

#include <QAbstractScrollArea>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

#include "app_fixture.h"
#include "support/modal_driver.h"
#include "support/modal_windows.h"
#include "ui/app/help_window.h"
#include "ui/main/command_ids.h"
#include "ui/main/command_table.h"
#include "ui/progress/check_progress_dialog.h"
#include "ui/results/error_filter_proxy.h"
#include "ui/results/error_list_view.h"

using namespace lorvane;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::OnNextModal;
using lorvane::testing::RecordingPrompts;
using lorvane::testing::TempDir;

namespace {

const std::string kSample = LORVANE_SOURCE_DIR "/examples/sample.otk";

QString Describe(const QRect& r) {
    return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool InsideScrolledArea(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget->parentWidget(); w != nullptr && w != window;
         w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w) != nullptr) {
            return true;
        }
    }
    return false;
}

// A widget the user needs is wholly inside the window and not cut by its parents.
void AddIfCut(QStringList& problems, const QWidget* widget, const QWidget* window) {
    if (!widget->isVisibleTo(window) || InsideScrolledArea(widget, window)) {
        return;
    }
    const QRect in_window(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QRect shown = widget->visibleRegion().boundingRect();
    if (!window->rect().contains(in_window) || shown.size() != widget->size()) {
        problems << QStringLiteral("%1 \"%2\" cut: %3 shown of %4")
                        .arg(widget->objectName(), widget->property("text").toString(),
                             Describe(shown), Describe(in_window));
    }
}

// What is wrong with the window's place on the screen and its buttons; empty when nothing.
QString Problems(QWidget* window) {
    // The window is fitted when shown and once more when its frame is known.
    QTest::qWait(300);
    QStringList problems;
    const QRect area = window->screen()->availableGeometry();
    if (!area.contains(window->frameGeometry())) {
        problems << QStringLiteral("frame %1 outside %2")
                        .arg(Describe(window->frameGeometry()), Describe(area));
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        AddIfCut(problems, button, window);
    }
    return problems.isEmpty()
               ? QString()
               : QStringLiteral("%1 (%2): %3")
                     .arg(window->objectName(), window->windowTitle(), problems.join("; "));
}

}  // namespace

class WindowFitTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<TempDir> dir_;
    std::unique_ptr<AppUnderTest> app_;
    QStringList problems_;

    void Check(QWidget* window) {
        const QString problem = Problems(window);
        if (!problem.isEmpty()) {
            problems_ << problem;
        }
    }

    // Triggers `command` and checks the modal window it opens, and with `inner` the window a
    // button of that one opens in turn.
    void CheckCommand(int command, const char* inner_button = nullptr) {
        MainWindow* frame = app_->Frame();
        bool opened = false;
        OnNextModal(
            [&](QWidget* window) {
                opened = true;
                Check(window);
                if (inner_button == nullptr) {
                    return;
                }
                auto* list = window->findChild<QTableView*>(QStringLiteral("list"));
                if (list == nullptr || list->model()->rowCount() == 0) {
                    problems_ << QStringLiteral("%1: no record to open").arg(window->objectName());
                    return;
                }
                testing::ClickRow(list, 0);
                auto* button = window->findChild<QPushButton*>(QLatin1String(inner_button));
                if (button == nullptr || !button->isEnabled()) {
                    problems_ << QStringLiteral("%1: no enabled %2")
                                     .arg(window->objectName(), QLatin1String(inner_button));
                    return;
                }
                bool inner_opened = false;
                OnNextModal(
                    [&](QWidget* inner) {
                        inner_opened = true;
                        Check(inner);
                    },
                    window);
                button->click();
                if (!inner_opened) {
                    problems_ << QStringLiteral("%1: %2 opened nothing")
                                     .arg(window->objectName(), QLatin1String(inner_button));
                }
            },
            frame);
        frame->Action(command)->trigger();
        if (!opened) {
            problems_ << QStringLiteral("command %1 opened no window").arg(command);
        }
    }

private slots:
    void init() {
        dir_ = std::make_unique<TempDir>();
        testing::PrepareSettingsDir(dir_->Path().string());
        problems_.clear();
    }
    void cleanup() {
        app_.reset();
        dir_.reset();
    }

    void everyWindowOpensInsideTheScreen_data() {
        QTest::addColumn<bool>("stored_from_larger_screen");
        QTest::newRow("fresh settings") << false;
        QTest::newRow("sizes kept from a 2560×1440 screen") << true;
    }
    void everyWindowOpensInsideTheScreen() {
        QFETCH(bool, stored_from_larger_screen);
        if (stored_from_larger_screen) {
            RecordingPrompts prompts;
            CheckWorkspace doc(prompts, {dir_->Path().string()});
            doc.Startup();
            doc.GetSettings().main_window = {2400, 1400, 150, 40};
            doc.GetSettings().detail_window = {2000, 1300, 300, 100};
            doc.Shutdown();
        }
        app_ = std::make_unique<AppUnderTest>(dir_->Path().string());
        MainWindow* frame = app_->Start();
        QVERIFY(QTest::qWaitForWindowExposed(frame));
        Check(frame);
        // The count panes and the quick filter are in view from the first start.
        for (const char* name : {"totalPane", "shownPane", "repeatPane"}) {
            AddIfCut(problems_, frame->findChild<QLabel*>(QLatin1String(name)), frame);
        }
        for (const char* name : {"kindFilterButton", "quickFilterText"}) {
            auto* widget = frame->findChild<QWidget*>(QLatin1String(name));
            QVERIFY(widget != nullptr);
            AddIfCut(problems_, widget, frame);
        }

        // The progress window, as a check opens it.
        {
            CheckProgressDialog progress(frame);
            progress.show();
            QVERIFY(QTest::qWaitForWindowExposed(&progress));
            Check(&progress);
        }

        app_->OpenFiles({kSample});
        QVERIFY(frame->View()->Model()->rowCount() > 0);

        // The detail window on the first error.
        bool detail = false;
        OnNextModal(
            [&](QWidget* window) {
                detail = true;
                Check(window);
            },
            frame);
        frame->View()->OpenDetail(0);
        QVERIFY(detail);

        CheckCommand(ID_STATISTICS);
        CheckCommand(ID_DISPLAY_FILTER);
        CheckCommand(ID_RECOGNITION_OPTIONS);
        CheckCommand(ID_ATTRIBUTE_NAMES);
        CheckCommand(ID_APP_ABOUT);
        for (int command : DictionaryCommands()) {
            CheckCommand(command);
        }
        CheckCommand(ID_DICT_UNIVERSAL);
        CheckCommand(ID_DICT_PROPOSALS);
        // The record windows of the dictionaries that have one.
        CheckCommand(ID_DICT_KINDS, "moreButton");
        CheckCommand(ID_DICT_BODIES, "moreButton");
        CheckCommand(ID_DICT_DEFAULT_BODIES, "moreButton");
        CheckCommand(ID_DICT_PHRASES, "moreButton");

        frame->Action(ID_HELP)->trigger();
        auto* help = frame->findChild<HelpWindow*>();
        QVERIFY(help != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        Check(help);

        QVERIFY2(problems_.isEmpty(), qPrintable(problems_.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
