/*
 * Opens the editing window for each dictionary of a CheckWorkspace and decides whether the edits
 * reach the workspace. RunOnCopy works on an assigned copy of the dictionary and runs the window
 * built by a factory lambda modally. By the slot's TakeBack rule it then assigns the copy back and
 * saves it with SaveOrWarn. EditDictionary chooses the dictionary, window and rule for each
 * DictSlot; text lists get a TextListSetup whose column title comes from the dictionary kind's
 * field description. ExportDictionaryText exports the text of a slot's dictionary.
 */
#include "ui/dicts/edit_dictionary.h"

#include <memory>

#include "app/check_workspace.h"
#include "dict/dictionary_kinds.h"
#include "dict/text_list_dictionary.h"
#include "frontend/dictionary_files.h"
#include "ui/dicts/date_formats_window.h"
#include "ui/dicts/default_body_window.h"
#include "ui/dicts/inflected_name_window.h"
#include "ui/dicts/kind_combination_window.h"
#include "ui/dicts/list_windows.h"
#include "ui/dicts/phrase_window.h"
#include "ui/dicts/record_table_window.h"
#include "ui/qt_text.h"

namespace lorvane::ui {
namespace {

// The rule a slot uses, once its window has closed, to decide whether the working copy replaces
// the dictionary and whether it is saved.
enum class TakeBack {
    kOkAfterChange,   // copy back and save after OK with a change
    kEveryOk,         // copy back and save after every OK
    kAnyCloseNoSave,  // copy back whenever the window closes after a change; no save
};

// Runs a window built by `make` on a working copy of `dict` and takes the copy back by `rule`.
template <class Dict, class Make>
void RunOnCopy(Dict& dict, UserPrompts& prompts, TakeBack rule, Make make) {
    // The window edits this copy, so a cancelled or unchanged edit leaves the live dictionary
    // untouched.
    Dict copy = dict;
    auto window = make(copy);
    // exec blocks until the modal window closes; only an Accepted result counts as OK.
    const bool ok = window->exec() == QDialog::Accepted;
    // Changed must be read here, because the window is destroyed on the next line.
    const bool changed = window->Changed();
    window.reset();
    // For example, Cancel after a change returns early under kOkAfterChange and kEveryOk but still
    // assigns the copy back under kAnyCloseNoSave. OK without a change assigns and saves only
    // under kEveryOk.
    switch (rule) {
        case TakeBack::kOkAfterChange:
            if (!ok || !changed) {
                return;
            }
            break;
        case TakeBack::kEveryOk:
            if (!ok) {
                return;
            }
            break;
        // This rule returns from inside the switch, so it never reaches SaveOrWarn.
        case TakeBack::kAnyCloseNoSave:
            if (changed) {
                dict = copy;
            }
            return;
    }
    // Reached only by kOkAfterChange and kEveryOk once their conditions hold; the dictionary is
    // replaced before the save is tried.
    dict = copy;
    SaveOrWarn(dict, prompts);
}

// A text list's one column is headed by the single field title of its description.
TextListSetup SetupFor(const Dictionary& dict) {
    TextListSetup setup;
    // FieldTitle is asked for field 0 of the dictionary's Kind and converted to a QString. The
    // rest of the setup keeps its defaults for the caller to adjust.
    setup.column = ToQt(FieldTitle(dict.Kind(), 0));
    return setup;
}

// Runs a TextListWindow on a copy of a text-list dictionary. The loader lambda opens a file into
// the working copy, which outlives the window because RunOnCopy destroys the window first.
template <class Dict>
void EditTextList(Dict& dict, UserPrompts& prompts, TakeBack rule, const TextListSetup& setup,
                  QWidget* parent) {
    RunOnCopy(dict, prompts, rule, [&](Dict& copy) {
        return std::make_unique<TextListWindow>(
            copy, setup, [&copy, &prompts] { return ChooseFileToLoad(copy, prompts); }, prompts,
            parent);
    });
}

}  // namespace

// Each case names the workspace dictionary, the window that edits its copy and the take-back rule.
// Every case returns at once, so one call opens at most one window.
void EditDictionary(CheckWorkspace& doc, DictSlot slot, QWidget* parent) {
    UserPrompts& prompts = doc.Prompts();
    constexpr TakeBack kOnChange = TakeBack::kOkAfterChange;
    switch (slot) {
        case kKindsSlot:
            // Besides the working copy, the window gets the workspace's universal case-form
            // dictionary itself, not a copy.
            RunOnCopy(doc.Kinds(), prompts, kOnChange, [&](DocumentKindDictionary& copy) {
                return std::make_unique<InflectedNameWindow<DocumentKindDictionary>>(
                    copy, doc.Universal(), prompts, parent);
            });
            return;
        case kBodiesSlot:
            RunOnCopy(doc.Bodies(), prompts, kOnChange, [&](IssuingBodyDictionary& copy) {
                return std::make_unique<InflectedNameWindow<IssuingBodyDictionary>>(
                    copy, doc.Universal(), prompts, parent);
            });
            return;
        // The only slot that assigns back and saves after every OK, changed or not. Its window
        // also gets the current bodies and kinds.
        case kDefaultBodiesSlot:
            RunOnCopy(doc.DefaultBodies(), prompts, TakeBack::kEveryOk,
                      [&](DefaultBodyDictionary& copy) {
                          return std::make_unique<DefaultBodyWindow>(copy, doc.Bodies(),
                                                                     doc.Kinds(), prompts, parent);
                      });
            return;
        case kCombinationsSlot:
            // Combinations are edited against the workspace's current kinds.
            RunOnCopy(doc.Combinations(), prompts, kOnChange, [&](KindCombinationDictionary& copy) {
                return std::make_unique<KindCombinationWindow>(copy, doc.Kinds(), prompts, parent);
            });
            return;
        case kDateFormatsSlot:
            RunOnCopy(doc.DateFormats(), prompts, kOnChange, [&](DateFormatDictionary& copy) {
                return std::make_unique<DateFormatsWindow>(copy, prompts, parent);
            });
            return;
        case kPhrasesSlot:
            RunOnCopy(doc.Phrases(), prompts, kOnChange, [&](BracketPhraseDictionary& copy) {
                return std::make_unique<PhraseWindow>(copy, prompts, parent);
            });
            return;
        case kCorrectRecordsSlot:
            RunOnCopy(doc.CorrectRecords(), prompts, kOnChange, [&](CorrectRecordList& copy) {
                return std::make_unique<CorrectRecordWindow>(copy, prompts, parent);
            });
            return;
        case kCaseFormsSlot:
            RunOnCopy(doc.Universal(), prompts, kOnChange, [&](CaseFormDictionary& copy) {
                return std::make_unique<CaseFormWindow>(copy, prompts, parent);
            });
            return;
        case kUncheckedKindsSlot: {
            TextListSetup setup = SetupFor(doc.UncheckedKinds());
            // The entry field offers the sorted nominatives of the kinds as choices.
            setup.offered = SortedNominatives(doc.Kinds());
            EditTextList(doc.UncheckedKinds(), prompts, kOnChange, setup, parent);
            return;
        }
        case kUncheckedBodiesSlot: {
            TextListSetup setup = SetupFor(doc.UncheckedBodies());
            setup.offered = SortedNominatives(doc.Bodies());
            EditTextList(doc.UncheckedBodies(), prompts, kOnChange, setup, parent);
            return;
        }
        case kHiddenErrorsSlot: {
            TextListSetup setup = SetupFor(doc.HiddenErrors());
            // A width of 40 gives a numbered first column, and sort_after_add re-sorts the list
            // after each addition.
            setup.number_width = 40;
            setup.sort_after_add = true;
            EditTextList(doc.HiddenErrors(), prompts, kOnChange, setup, parent);
            return;
        }
        case kAcceptingWordsSlot: {
            TextListSetup setup = SetupFor(doc.AcceptingWords());
            setup.number_width = 40;
            setup.sort_after_add = true;
            EditTextList(doc.AcceptingWords(), prompts, kOnChange, setup, parent);
            return;
        }
        case kIgnoredBracketsSlot: {
            TextListSetup setup = SetupFor(doc.IgnoredBrackets());
            setup.number_width = 50;
            setup.number_right_aligned = false;
            setup.count_title = QStringLiteral("Количество фраз:");
            // The add button stays disabled while the input is empty.
            setup.add_needs_text = true;
            // Changes reach the dictionary on any close after a change, Cancel included, and are
            // not saved here.
            EditTextList(doc.IgnoredBrackets(), prompts, TakeBack::kAnyCloseNoSave, setup, parent);
            return;
        }
        // kDictSlotCount is a count, not a dictionary, so it opens nothing.
        case kDictSlotCount:
            return;
        // Every slot value not listed above reaches this case, and its dictionary is looked up by
        // slot through DictAt rather than a named accessor.
        default:
            // A kind without a window of its own is edited in its text form.
            EditAsRecordTable(doc.DictAt(slot), prompts, parent);
            return;
    }
}

void ExportDictionaryText(CheckWorkspace& doc, DictSlot slot, QWidget* /*parent*/) {
    // Slots outside 0..kDictSlotCount-1 return before DictAt is called.
    if (slot < 0 || slot >= kDictSlotCount) {
        return;
    }
    // Dialogs and messages sit over the topmost window through the prompts.
    ExportText(doc.DictAt(slot), doc.Prompts());
}

}  // namespace lorvane::ui
