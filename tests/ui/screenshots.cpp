// Takes the README's screenshots: starts the program as the window tests do, checks the sample
// exports given by their paths relative to the working folder (so that the pictures show
// "examples/sample.otk", not a folder of the machine they were taken on), and saves each window
// as the user sees it. scripts/screenshots.sh runs it under a virtual X server at scale 1 and 2.
//
//   lorvane_screenshots OUTPUT_FOLDER

#include <cstdio>
#include <functional>

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include "app_fixture.h"
#include "base/error_kind.h"
#include "support/modal_windows.h"
#include "ui/learn/dictionary_proposals_window.h"
#include "ui/main/command_ids.h"
#include "ui/results/error_list_model.h"
#include "ui/results/error_list_view.h"
#include "ui/results/quick_filter_bar.h"

using namespace lorvane;
using enum lorvane::ErrorKind;
using namespace lorvane::ui;
using lorvane::testing::AppUnderTest;
using lorvane::testing::OnNextModal;

namespace {

QString g_output;
int g_failures = 0;

// The window with the popups open over it painted where they stand on the screen.
QPixmap Grab(QWidget* window, const QList<QWidget*>& popups = {}) {
    QPixmap picture = window->grab();
    QPainter painter(&picture);
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    for (QWidget* popup : popups) {
        painter.drawPixmap(popup->mapToGlobal(QPoint(0, 0)) - origin, popup->grab());
    }
    return picture;
}

void Save(const QPixmap& picture, const char* name) {
    const QString path = QDir(g_output).filePath(QLatin1String(name) + QStringLiteral(".png"));
    if (picture.isNull() || !picture.save(path)) {
        std::fprintf(stderr, "could not save %s\n", qPrintable(path));
        ++g_failures;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
}

void Settle(int ms = 300) {
    QTest::qWait(ms);
}

int RowOfKind(MainWindow* frame, const CheckWorkspace& doc, ErrorKind kind) {
    ErrorListView* view = frame->View();
    const ErrorList& errors = doc.Results().AllErrors();
    for (int row = 0; row < view->RowCount(); ++row) {
        const int index = view->ErrorIndexAt(row);
        if (index >= 0 && errors[static_cast<std::size_t>(index)].Kind == kind) {
            return row;
        }
    }
    return -1;
}

// Runs `inside` on the modal window the view's detail opens on `row`.
void WithDetail(MainWindow* frame, int row, const std::function<void(QWidget*)>& inside) {
    OnNextModal(
        [&](QWidget* window) {
            Settle();
            inside(window);
        },
        frame);
    frame->View()->OpenDetail(row);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication qt(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: lorvane_screenshots OUTPUT_FOLDER\n");
        return 2;
    }
    g_output = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_output);

    testing::TempDir dir;
    testing::PrepareSettingsDir(dir.Path().string());
    AppUnderTest app(dir.Path().string());
    MainWindow* frame = app.Start();
    if (!QTest::qWaitForWindowExposed(frame)) {
        std::fprintf(stderr, "the main window did not appear\n");
        return 1;
    }
    // A window of a size people use, inside the screen whatever its scale.
    const QRect area = frame->screen()->availableGeometry();
    frame->resize(QSize(900, 600).boundedTo(area.size() - QSize(40, 60)));
    frame->move(area.topLeft() + QPoint(20, 20));

    // Two checks, so that the statistics compare something, then the rows of the first file.
    app.OpenFiles({"examples/sample.rla"}, kRlaFilter, true);
    app.OpenFiles({"examples/sample.otk"}, kOtkFilter, true);
    Settle();
    Save(Grab(frame), "main_window");

    // The detail window on its "Документ" page, and the record window it proposes for the
    // body the dictionary does not know.
    const int unknown_body = RowOfKind(frame, app.Doc(), UnknownBody);
    WithDetail(frame, unknown_body >= 0 ? unknown_body : 0, [&](QWidget* detail) {
        auto* pages = detail->findChild<QTabWidget*>(QStringLiteral("detailPages"));
        pages->setCurrentIndex(1);
        Settle();
        Save(Grab(detail), "detail_document");
        pages->setCurrentIndex(0);
        auto* add = detail->findChild<QPushButton*>(QStringLiteral("addToDictionaryButton"));
        OnNextModal(
            [&](QWidget* record) {
                Settle();
                Save(Grab(record), "add_to_dictionary");
                record->close();
            },
            detail);
        add->click();
        detail->close();
    });

    // A row marked "Верно", and the recent exports over the list.
    // A row below the menus, and the selection away from it, so that its grey shows.
    WithDetail(frame, 6, [&](QWidget* detail) {
        detail->findChild<QPushButton*>(QStringLiteral("correctButton"))->click();
        detail->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
    });
    frame->View()->SelectRow(frame->View()->RowCount() - 1);
    Settle();
    QMenu* file_menu = frame->RecentMenu()->parentWidget() != nullptr
                           ? qobject_cast<QMenu*>(frame->RecentMenu()->parentWidget())
                           : nullptr;
    if (file_menu != nullptr) {
        file_menu->popup(frame->menuBar()->mapToGlobal(
            frame->menuBar()->actionGeometry(file_menu->menuAction()).bottomLeft()));
        Settle();
        file_menu->setActiveAction(frame->RecentMenu()->menuAction());
        frame->RecentMenu()->popup(file_menu->mapToGlobal(
            file_menu->actionGeometry(frame->RecentMenu()->menuAction()).topRight()));
        Settle();
        Save(Grab(frame, {file_menu, frame->RecentMenu()}), "recent_and_marks");
        frame->RecentMenu()->close();
        file_menu->close();
    } else {
        Save(Grab(frame), "recent_and_marks");
    }

    // The quick filter: two kinds unticked, a text typed, the kinds dropped down.
    QuickFilterBar* filter = frame->QuickFilters();
    auto* kinds = filter->findChild<QToolButton*>(QStringLiteral("kindFilterButton"));
    auto* text = filter->findChild<QLineEdit*>(QStringLiteral("quickFilterText"));
    text->setText(QStringLiteral("ФЗ"));
    Settle();
    QMenu* menu = kinds->menu();
    const QList<QAction*> items = menu->actions();
    for (QAction* item : items) {
        if (item->isCheckable() && item->text().startsWith(QStringLiteral("Лишних дат"))) {
            item->setChecked(false);
        }
    }
    menu->popup(kinds->mapToGlobal(QPoint(0, kinds->height())));
    Settle();
    Save(Grab(frame, {menu}), "quick_filter");
    menu->close();
    text->clear();
    Settle();

    // The statistics sheet with its chart.
    OnNextModal(
        [&](QWidget* sheet) {
            Settle();
            Save(Grab(sheet), "statistics_chart");
        },
        frame);
    frame->Action(ID_STATISTICS)->trigger();

    // The dictionary proposals of the last check, once they are worked out.
    OnNextModal(
        [&](QWidget* window) {
            auto* proposals = static_cast<DictionaryProposalsWindow*>(window);
            if (!QTest::qWaitFor([proposals] { return !proposals->Learning(); }, 30000)) {
                std::fprintf(stderr, "the proposals were not worked out\n");
                ++g_failures;
            }
            Settle();
            Save(Grab(window), "dictionary_proposals");
        },
        frame);
    frame->Action(ID_DICT_PROPOSALS)->trigger();

    app.Stop();
    return g_failures == 0 ? 0 : 1;
}
