/*
 * Implements UserPrompts with Qt: messages become modal QMessageBoxes and file requests become
 * QFileDialogs. Each one is parented to the topmost modal window, or else to the stored parent.
 * QtFileFilter turns the pipe-separated filter strings used by the requests into Qt's name filter
 * syntax.
 */
#include "ui/app/qt_user_prompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

#include "ui/qt_text.h"

namespace lorvane::ui {

// For example, "Text (*.txt)|*.txt;*.log|All|*.*||" splits into "Text (*.txt)", "*.txt;*.log",
// "All", "*.*", "", "". The first label already ends in parentheses and is kept as is; the second
// becomes "All (*.*)"; the empty pair stops the loop. The result is "Text (*.txt);;All (*.*)".
QString QtFileFilter(std::string_view cp1251_filter) {
    const QStringList parts = ToQt(cp1251_filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are read in label/pattern pairs; a trailing label without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString label = parts[i].trimmed();
        const QString pattern = parts[i + 1].trimmed();
        // Only a pair empty on both sides, such as the one the closing "||" produces, ends the
        // list. A pair with just one empty side is still added.
        if (label.isEmpty() && pattern.isEmpty()) {
            break;
        }
        QString patterns = pattern;
        // Qt separates patterns inside the parentheses with spaces, so "*.txt;*.log" becomes
        // "*.txt *.log".
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses at the end of the label.
        if (label.endsWith(QLatin1Char(')')) && label.contains(QLatin1Char('('))) {
            // When the label already names its patterns, the pattern part of the pair is not used.
            filters << label;
        } else {
            filters << QStringLiteral("%1 (%2)").arg(label, patterns);
        }
    }
    return filters.join(QStringLiteral(";;"));
}

QWidget* QtUserPrompts::Parent() const {
    // A modal window opened after SetParent, such as a dictionary window, takes precedence over
    // the stored parent.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    return parent_;
}

Answer QtUserPrompts::ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) {
    // The box lives on the stack; exec below blocks until it closes, and the box is destroyed on
    // return.
    QMessageBox box(Parent());
    box.setObjectName(QStringLiteral("lorvaneMessage"));
    box.setWindowTitle(QStringLiteral("Lorvane"));
    box.setText(ToQt(text));
    switch (icon) {
        case MessageIcon::kWarning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::kError:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::kInformation:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::kQuestion:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case MessageButtons::kOk:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MessageButtons::kYesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MessageButtons::kYesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
        case MessageButtons::kAbortRetryIgnore:
            box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
            break;
    }
    // The first button is the default one, as the questions expect (Yes, Abort).
    if (buttons == MessageButtons::kYesNo || buttons == MessageButtons::kYesNoCancel) {
        box.setDefaultButton(QMessageBox::Yes);
    } else if (buttons == MessageButtons::kAbortRetryIgnore) {
        box.setDefaultButton(QMessageBox::Abort);
    }
    // Messages can come while the application is in the background (a long check, start-up).
    box.show();
    box.raise();
    box.activateWindow();
    // Ok is not listed here. It reaches the fallback below, which returns kOk for the Ok-only box.
    switch (box.exec()) {
        case QMessageBox::Yes:
            return Answer::kYes;
        case QMessageBox::No:
            return Answer::kNo;
        case QMessageBox::Cancel:
            return Answer::kCancel;
        case QMessageBox::Abort:
            return Answer::kAbort;
        case QMessageBox::Retry:
            return Answer::kRetry;
        case QMessageBox::Ignore:
            return Answer::kIgnore;
        default:
            break;
    }
    // Esc or the close box: the answer that changes least.
    switch (buttons) {
        case MessageButtons::kOk:
            return Answer::kOk;
        case MessageButtons::kYesNo:
            return Answer::kNo;
        case MessageButtons::kYesNoCancel:
            return Answer::kCancel;
        case MessageButtons::kAbortRetryIgnore:
            return Answer::kAbort;
    }
    // The switch above returns for each of the four button sets; this return covers any other
    // value.
    return Answer::kCancel;
}

namespace {

// Open mode accepts only an existing file, while save mode accepts any name. An empty title,
// extension or default name leaves Qt's default in place. The result is the first selected file,
// converted with PathFromQt, or nullopt when the dialog is cancelled or nothing was selected.
std::optional<std::string> RunFileDialog(QWidget* parent, const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("lorvaneFileDialog"));
    if (!request.title.empty()) {
        dialog.setWindowTitle(ToQt(request.title));
    }
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFileFilter(request.filter));
    if (!request.default_extension.empty()) {
        // The suffix is given without a dot. Qt appends it when the user types a name that has no
        // extension.
        dialog.setDefaultSuffix(ToQt(request.default_extension));
    }
    if (!request.default_name.empty()) {
        dialog.selectFile(ToQt(request.default_name));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PathFromQt(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<std::string> QtUserPrompts::ChooseFileToOpen(const FileDialogRequest& request) {
    return RunFileDialog(Parent(), request, QFileDialog::AcceptOpen);
}

std::optional<std::string> QtUserPrompts::ChooseFileToSave(const FileDialogRequest& request) {
    // QFileDialog asks before an existing file is overwritten unless told otherwise.
    return RunFileDialog(Parent(), request, QFileDialog::AcceptSave);
}

}  // namespace lorvane::ui
