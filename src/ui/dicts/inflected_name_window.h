/*
 * Lists document kinds or issuing bodies, one row per entry showing its nominative and the
 * nominatives of its aliases, and adds or edits entries with their case forms. The template takes
 * either dictionary type, and kBodies switches the titles, the messages and whether a genitive is
 * asked. Enter normalizes and checks the typed name and fills instrumental and genitive forms
 * proposed by the universal case-form dictionary. The user confirms them in a short form or the
 * full record dialog, and the record is then added and selected. The overrides give the
 * DictionaryWindow base its cells, sort order, selection after a refill and row editing.
 */
#pragma once

// Window 105: the document kinds or the issuing bodies, each with its case forms and aliases.

#include <optional>
#include <string>
#include <type_traits>

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "dict/case_form_dictionary.h"
#include "dict/document_kind_dictionary.h"
#include "dict/issuing_body_dictionary.h"
#include "frontend/dictionary_files.h"
#include "text/format.h"
#include "text/normalize.h"
#include "ui/dicts/case_record_dialog.h"
#include "ui/dicts/dictionary_window.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

// The static_assert stops any instantiation with a dictionary other than DocumentKindDictionary or
// IssuingBodyDictionary at compile time.
template <class Dict>
class InflectedNameWindow : public DictionaryWindow {
    static_assert(std::is_same_v<Dict, DocumentKindDictionary> ||
                  std::is_same_v<Dict, IssuingBodyDictionary>);
    // A plain constant tested with ordinary if, so both branches are compiled for both dictionary
    // types.
    static constexpr bool kBodies = std::is_same_v<Dict, IssuingBodyDictionary>;

public:
    // copy is the working copy this window edits. universal is read for proposed forms and passed
    // on to the record dialogs.
    InflectedNameWindow(Dict& copy, const CaseFormDictionary& universal, UserPrompts& prompts,
                        QWidget* parent)
        : DictionaryWindow(copy, prompts, parent), dict_(copy), universal_(universal) {
        auto* inputs = new QWidget(this);
        new_entry_ = new QLineEdit(inputs);
        new_entry_->setObjectName(QStringLiteral("newEntryEdit"));
        auto* enter = MakeButton(QStringLiteral("Внести"), QStringLiteral("enterButton"), inputs);
        auto* add = MakeButton(QStringLiteral("Добавить"), QStringLiteral("addButton"), inputs);
        // Both buttons share Enter: false asks only for the proposed forms, true opens the full
        // record dialog.
        connect(enter, &QPushButton::clicked, this, [this] { Enter(false); });
        connect(add, &QPushButton::clicked, this, [this] { Enter(true); });
        RouteEnter(new_entry_, enter);
        auto* row = new QHBoxLayout(inputs);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(new_entry_, 1);
        row->addWidget(enter);
        row->addWidget(add);

        Layout layout;
        // Three columns: row number, nominative and aliases, with kBodies choosing the second
        // title.
        layout.columns = {
            {QStringLiteral("#"), 40},
            {kBodies ? QStringLiteral("Принявший орган") : QStringLiteral("Вид документа"), 450},
            {QStringLiteral("Псевдонимы"), 450}};
        layout.controls = kPath | kCount | kMore | kRemove | kClear | kLoad | kCreate;
        layout.enter_edits = true;
        // The loader fills this window's working copy, not the live dictionary.
        SetLoader([this] { return ChooseFileToLoad(dict_, prompts_); });
        Build(layout, inputs);
    }

protected:
    std::string CellText(int row, int column) const override {
        const InflectedNameRecord& record = dict_.GetAt(row);
        switch (column) {
            case 0:
                return RowNumber(row);
            case 1:
                return record.cases.GetForm(CaseForms::kNominative);
            default: {
                // Aliases are joined by their nominatives with ", ", so aliases A and B give "A,
                // B"; a record without aliases gives an empty cell.
                std::string aliases;
                for (const CaseForms& alias : record.aliases) {
                    if (!aliases.empty()) {
                        aliases += ", ";
                    }
                    aliases += alias.GetForm(CaseForms::kNominative);
                }
                return aliases;
            }
        }
    }

    void SortForRefill() override { dict_.SortByNominative(); }

    // The selected entry stays selected across the sort: the row at its old position is chosen
    // again, or the next row when an entry added before it pushed it down by one.
    void Refill() override {
        // Position and nominative are taken before the base refill sorts. selected is a copy,
        // because Nominative returns a reference into a record the sort may move.
        const int position = CurrentRow();
        const std::string selected = position >= 0 ? Nominative(position) : std::string();
        DictionaryWindow::Refill();
        // If nothing was selected or the list is now empty, there is no row to select.
        if (position < 0 || dict_.GetCount() == 0) {
            return;
        }
        // For example, with row 3 selected: if the entry now at row 4 has the old nominative, row
        // 4 is chosen. Otherwise row 3 is chosen, or the last row when fewer than four rows
        // remain.
        int row = std::min(position, dict_.GetCount() - 1);
        // The position + 1 < GetCount test keeps the look-ahead inside the list.
        if (position + 1 < dict_.GetCount() && Nominative(position + 1) == selected) {
            row = position + 1;
        }
        SelectRow(row);
    }

    // The record is changed in place only when the dialog is accepted, and true is returned only
    // then.
    bool EditRow(int row) override {
        CaseRecordDialog dialog(dict_.GetAt(row), kBodies, universal_, prompts_, this);
        if (dialog.exec() != QDialog::Accepted) {
            return false;
        }
        dialog.ApplyTo(dict_.GetAt(row));
        return true;
    }

private:
    const std::string& Nominative(int row) const {
        return dict_.GetAt(row).cases.GetForm(CaseForms::kNominative);
    }

    // "Внести" confirms the proposed forms in window 107; "Добавить" opens the whole record
    // window, so that aliases can be given at once. Either adds nothing when cancelled.
    void Enter(bool whole_record) {
        // The input is converted and normalized first, so the checks below and the stored
        // nominative use the same text.
        const std::string nominative = NormalizedCopy(FieldText(new_entry_->text()));
        if (nominative.empty()) {
            prompts_.Warn(FromQt(QStringLiteral("Вы должны ввести непустую фразу!")));
            return;
        }
        // Duplicates are found by exact comparison with each stored nominative; aliases are not
        // compared.
        for (const auto& record : dict_.Records()) {
            if (record.cases.GetForm(CaseForms::kNominative) == nominative) {
                prompts_.Warn(FormatText(
                    FromQt(kBodies ? QStringLiteral("Принявший орган %s уже есть в словаре!")
                                   : QStringLiteral("Вид документа %s уже есть в словаре!")),
                    nominative));
                return;
            }
        }
        typename Dict::RecordType record;
        record.cases.SetForm(nominative, CaseForms::kNominative);
        // Instrumental and genitive start from the forms proposed by the universal dictionary, on
        // both the short and the full path.
        NameForms proposed = ProposedForms(universal_, nominative);
        record.cases.SetForm(std::move(proposed.instrumental), CaseForms::kInstrumental);
        record.cases.SetForm(std::move(proposed.genitive), CaseForms::kGenitive);
        if (whole_record) {
            CaseRecordDialog dialog(record, kBodies, universal_, prompts_, this);
            if (dialog.exec() != QDialog::Accepted) {
                return;
            }
            dialog.ApplyTo(record);
        } else {
            // Only bodies pass a genitive to the short form; for kinds the optional stays empty.
            std::optional<std::string> genitive;
            if (kBodies) {
                genitive = record.cases.GetForm(CaseForms::kGenitive);
            }
            const std::optional<NameForms> forms = AskNameForms(
                kBodies ? QStringLiteral("Внести в словарь принявших органов")
                        : QStringLiteral("Внести в словарь видов документов"),
                nominative, genitive, record.cases.GetForm(CaseForms::kInstrumental), this);
            if (!forms) {
                return;
            }
            // The confirmed forms are normalized like the nominative. For kinds the proposed
            // genitive set above is kept.
            record.cases.SetForm(NormalizedCopy(forms->instrumental), CaseForms::kInstrumental);
            if (kBodies) {
                record.cases.SetForm(NormalizedCopy(forms->genitive), CaseForms::kGenitive);
            }
        }
        // Reached only after a confirmed form or dialog, so a cancel leaves the input text and the
        // dictionary as they were.
        dict_.Add(std::move(record));
        new_entry_->clear();
        MarkChanged();
        Refill();
        // The new entry, wherever the sort put it, is the one the user wants to see next.
        for (int row = 0; row < dict_.GetCount(); ++row) {
            if (Nominative(row) == nominative) {
                SelectRow(row);
                break;
            }
        }
    }

    // The working copy this window edits; it must outlive the window.
    Dict& dict_;
    // Universal case forms, only read through this const reference.
    const CaseFormDictionary& universal_;
    // Owned by Qt through its parent widget.
    QLineEdit* new_entry_ = nullptr;
};

}  // namespace lorvane::ui
