/*
 * Supplies the input/output error message of UncheckedNameList and the file dialog requests of the
 * unchecked kind (.ded) and body (.deo) lists. Each load request starts from the create request of
 * its list and replaces only the title, so the filter and default extension stay alike.
 */
#include "dict/unchecked_lists.h"

#include "text/cp1251_literal.h"

namespace lorvane {

std::string_view UncheckedNameList::IoErrorMessage() const {
    return "Ошибка операции ввода/вывода словаря исключений!"_cp;
}

// Always returns a request; LoadDialog dereferences it without a check.
std::optional<FileDialogRequest> UncheckedKindList::CreateDialog() const {
    FileDialogRequest request;
    request.title = "Создать словарь непроверяемых видов документов"_cp;
    // Description and pattern are separated by '|', and the list ends with "||".
    request.filter = "Словарь непроверяемых видов документов (*.ded)|*.ded||"_cp;
    request.default_extension = "ded";
    return request;
}

std::optional<FileDialogRequest> UncheckedKindList::LoadDialog() const {
    // Only the title differs from the create request.
    FileDialogRequest request = *CreateDialog();
    request.title = "Открыть словарь непроверяемых видов документов"_cp;
    return request;
}

std::optional<FileDialogRequest> UncheckedBodyList::CreateDialog() const {
    FileDialogRequest request;
    request.title = "Создать словарь непроверяемых принявших органов"_cp;
    request.filter = "Словарь непроверяемых принявших органов (*.deo)|*.deo||"_cp;
    request.default_extension = "deo";
    return request;
}

std::optional<FileDialogRequest> UncheckedBodyList::LoadDialog() const {
    // Reuses the .deo filter and extension.
    FileDialogRequest request = *CreateDialog();
    request.title = "Открыть словарь непроверяемых принявших органов"_cp;
    return request;
}

}  // namespace lorvane
