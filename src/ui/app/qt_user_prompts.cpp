#include "ui/app/qt_user_prompts.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::kWarning:
            return QMessageBox::Warning;
        case MessageIcon::kError:
            return QMessageBox::Critical;
        case MessageIcon::kInformation:
            return QMessageBox::Information;
        case MessageIcon::kQuestion:
            return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons) {
    switch (buttons) {
        case MessageButtons::kOk:
            return QMessageBox::Ok;
        case MessageButtons::kYesNo:
            return QMessageBox::Yes | QMessageBox::No;
        case MessageButtons::kYesNoCancel:
            return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case MessageButtons::kAbortRetryIgnore:
            return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

Answer ToAnswer(int button) {
    switch (button) {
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
            return Answer::kOk;
    }
}

}  // namespace

Answer QtUserPrompts::ShowMessage(std::string_view text, MessageIcon icon, MessageButtons buttons) {
    QMessageBox box(BoxIcon(icon), QStringLiteral("Lorvane"), ToQt(text), BoxButtons(buttons),
                    parent_);
    box.setObjectName(QStringLiteral("lorvaneMessageBox"));
    // The first button is the default one, as the questions expect (Yes, Abort).
    if (buttons == MessageButtons::kYesNo || buttons == MessageButtons::kYesNoCancel) {
        box.setDefaultButton(QMessageBox::Yes);
    } else if (buttons == MessageButtons::kAbortRetryIgnore) {
        box.setDefaultButton(QMessageBox::Abort);
    }
    // Brought to the foreground even when it comes from a check running behind another window.
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
    return ToAnswer(box.exec());
}

QStringList QtUserPrompts::NameFilters(const std::string& filter) {
    const QStringList parts = ToQt(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        if (description.isEmpty()) {
            break;
        }
        filters << (description.contains(QLatin1Char('('))
                        ? description
                        : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return filters;
}

std::optional<std::string> QtUserPrompts::ChooseFileToOpen(const FileDialogRequest& request) {
    return ChooseFile(request, false);
}

std::optional<std::string> QtUserPrompts::ChooseFileToSave(const FileDialogRequest& request) {
    return ChooseFile(request, true);
}

std::optional<std::string> QtUserPrompts::ChooseFile(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(parent_, ToQt(request.title));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!request.default_extension.empty()) {
        dialog.setDefaultSuffix(ToQt(request.default_extension));
    }
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
    }
    if (!request.default_name.empty()) {
        dialog.selectFile(ToQt(request.default_name));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return PathFromQt(dialog.selectedFiles().first());
}

}  // namespace lorvane::ui
