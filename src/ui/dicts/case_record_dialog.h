#pragma once

// The record windows of the document kinds and issuing bodies: 102 and 103 edit a record's forms
// and aliases, 107 confirms the forms of a new name.

#include <optional>
#include <string>
#include <vector>

#include <QDialog>

#include "base/user_prompts.h"
#include "dict/case_form_dictionary.h"
#include "dict/inflected_name_dictionary.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace lorvane::ui {

// The forms window 107 asks for (the genitive only for issuing bodies).
struct NameForms {
    std::string genitive;
    std::string instrumental;
};

// Window 107: the nominative as it will be stored, the proposed forms editable. Nothing when the
// user cancelled. With `genitive` the window also asks for the genitive (issuing bodies).
std::optional<NameForms> AskNameForms(const QString& caption, const std::string& nominative,
                                      const std::optional<std::string>& genitive,
                                      const std::string& instrumental, QWidget* parent);

// The genitive and instrumental proposed for a new name (dict/name_declension.h), the universal
// dictionary's words first. Empty when the name's head word cannot be declined.
NameForms ProposedForms(const CaseFormDictionary& universal, const std::string& nominative);

// Asks for the forms of a new alias of a kind or body (window 107) and appends it to `aliases`;
// warns about an empty text or an alias given already. True when an alias was added.
bool AskAndAddAlias(std::vector<CaseForms>& aliases, bool bodies, const std::string& text,
                    const CaseFormDictionary& universal, UserPrompts& prompts, QWidget* parent);

// Windows 102 (document kinds) and 103 (issuing bodies, with the genitive).
class CaseRecordDialog : public QDialog {
public:
    CaseRecordDialog(const InflectedNameRecord& record, bool bodies,
                     const CaseFormDictionary& universal, UserPrompts& prompts, QWidget* parent);

    // Writes the fields and the remaining aliases into `record` (call after OK).
    void ApplyTo(InflectedNameRecord& record) const;

private:
    void FillAliases();
    void UpdateButtons();
    void RemoveSelected();
    void AddAlias();

    bool bodies_;
    const CaseFormDictionary& universal_;
    UserPrompts& prompts_;
    std::vector<CaseForms> aliases_;
    QLineEdit* genitive_ = nullptr;
    QLineEdit* instrumental_ = nullptr;
    QLineEdit* new_alias_ = nullptr;
    QTableWidget* alias_list_ = nullptr;
    QPushButton* remove_ = nullptr;
};

}  // namespace lorvane::ui
