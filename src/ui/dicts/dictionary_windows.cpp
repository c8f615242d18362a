/*
 * Opens the editing window for each dictionary of a CLorvaneDoc and decides whether the edits
 * reach the document. RunOnCopy copies the dictionary, builds the window on that copy through a
 * factory lambda and runs it modally. Then, by the slot's TakeBack rule, it takes the result back
 * with CopyFrom and saves it through the document's prompts. EditDictionary picks the dictionary,
 * the window type and the rule for each DictSlot, and the plain text lists go through EditTextList
 * with a TextListSetup of captions and column options. ExportDictionaryText hands a slot's
 * dictionary to its own text export.
 */
#include "ui/dicts/dictionary_windows.h"

#include <memory>

#include "app/lorvane_doc.h"
#include "dict/text_list_dict.h"
#include "ui/dicts/case_dict_window.h"
#include "ui/dicts/comb_doc_window.h"
#include "ui/dicts/date_formats_window.h"
#include "ui/dicts/default_organ_window.h"
#include "ui/dicts/list_windows.h"
#include "ui/dicts/phrase_window.h"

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
    // The window edits this copy, so a cancelled or unchanged edit leaves the live dictionary as
    // it was.
    Dict copy = dict;
    auto window = make(copy);
    // exec blocks until the modal window closes; only an Accepted result counts as OK.
    const bool ok = window->exec() == QDialog::Accepted;
    // Changed must be read here, because the window is destroyed on the next line.
    const bool changed = window->Changed();
    window.reset();
    // For example, Cancel after a change returns early under kOkAfterChange and kEveryOk but still
    // copies back under kAnyCloseNoSave. OK without a change copies back and saves only under
    // kEveryOk.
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
        // This rule returns from inside the switch, so it never reaches the save below.
        case TakeBack::kAnyCloseNoSave:
            if (changed) {
                dict.CopyFrom(copy);
            }
            return;
    }
    // Reached only by kOkAfterChange and kEveryOk once their conditions hold; the dictionary is
    // replaced before the save is tried.
    dict.CopyFrom(copy);
    dict.Save(prompts);
}

// Runs a TextListWindow on a copy of a text-list dictionary. The loader lambda handed to the
// window opens a file into the working copy, which stays alive until RunOnCopy has destroyed the
// window.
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

// Each case names the document's dictionary to edit, the window that edits its copy and the
// take-back rule. Every case returns at once, so one call opens at most one window.
void EditDictionary(CLorvaneDoc& doc, DictSlot slot, QWidget* parent) {
    UserPrompts& prompts = doc.Prompts();
    constexpr TakeBack kOnChange = TakeBack::kOkAfterChange;
    switch (slot) {
        case kDocSlot:
            // Besides the working copy, the window gets the document's universal dictionary
            // itself, not a copy.
            RunOnCopy(doc.Kinds(), prompts, kOnChange, [&](CDocDict& copy) {
                return std::make_unique<CaseDictWindow<CDocDict>>(copy, doc.Universal(), prompts,
                                                                  parent);
            });
            return;
        case kOrganSlot:
            RunOnCopy(doc.Bodies(), prompts, kOnChange, [&](COrganDict& copy) {
                return std::make_unique<CaseDictWindow<COrganDict>>(copy, doc.Universal(), prompts,
                                                                    parent);
            });
            return;
        // The only slot that copies back and saves after every OK, changed or not. Its window also
        // gets the document's current bodies and kinds.
        case kDefaultOrganSlot:
            RunOnCopy(doc.DefaultBodies(), prompts, TakeBack::kEveryOk,
                      [&](CDefaultOrganDict& copy) {
                          return std::make_unique<DefaultOrganWindow>(copy, doc.Bodies(),
                                                                      doc.Kinds(), prompts, parent);
                      });
            return;
        case kCombDocSlot:
            // Combinations are edited against the document's current kinds.
            RunOnCopy(doc.Combinations(), prompts, kOnChange, [&](CCombDocDict& copy) {
                return std::make_unique<CombDocWindow>(copy, doc.Kinds(), prompts, parent);
            });
            return;
        case kDateFormatsSlot:
            RunOnCopy(doc.DateFormats(), prompts, kOnChange, [&](CDateFormatsDict& copy) {
                return std::make_unique<DateFormatsWindow>(copy, prompts, parent);
            });
            return;
        case kFraseSlot:
            RunOnCopy(doc.Phrases(), prompts, kOnChange, [&](CDictFrase& copy) {
                return std::make_unique<PhraseWindow>(copy, prompts, parent);
            });
            return;
        case kRightNumSlot:
            RunOnCopy(doc.CorrectRecords(), prompts, kOnChange, [&](CRightNumDict& copy) {
                return std::make_unique<RightNumWindow>(copy, prompts, parent);
            });
            return;
        case kUniSlot:
            RunOnCopy(doc.Universal(), prompts, kOnChange, [&](CUniDict& copy) {
                return std::make_unique<UniDictWindow>(copy, prompts, parent);
            });
            return;
        case kExeptionDocSlot: {
            TextListSetup setup;
            setup.caption = QStringLiteral("Словарь непроверяемых видов документов");
            setup.column = QStringLiteral("Виды документов");
            // The entry field offers the sorted nominatives of the document's kinds as choices.
            setup.offered = SortedNominatives(doc.Kinds());
            EditTextList(doc.UncheckedKinds(), prompts, kOnChange, setup, parent);
            return;
        }
        case kExeptionOrganSlot: {
            TextListSetup setup;
            setup.caption = QStringLiteral("Словарь непроверяемых принявших органов");
            setup.column = QStringLiteral("Принявшие органы");
            setup.offered = SortedNominatives(doc.Bodies());
            EditTextList(doc.UncheckedBodies(), prompts, kOnChange, setup, parent);
            return;
        }
        case kHiddenErrorSlot: {
            TextListSetup setup;
            setup.caption = QStringLiteral("Словарь неотображаемых ошибок");
            setup.column = QStringLiteral("Неотображаемые ошибки");
            // A width of 40 gives a numbered first column, and sort_after_add re-sorts the list
            // after each addition.
            setup.number_width = 40;
            setup.sort_after_add = true;
            EditTextList(doc.HiddenErrors(), prompts, kOnChange, setup, parent);
            return;
        }
        case kAcceptWordSlot: {
            TextListSetup setup;
            setup.caption = QStringLiteral("Словарь \"принимающих\" слов");
            setup.column = QStringLiteral("\"принимающие\" слова");
            setup.number_width = 40;
            setup.sort_after_add = true;
            EditTextList(doc.AcceptingWords(), prompts, kOnChange, setup, parent);
            return;
        }
        case kIgnoreBracketSlot: {
            TextListSetup setup;
            setup.caption = QStringLiteral("Словарь игнорируемых скобок");
            setup.column = QStringLiteral("Фраза");
            setup.number_width = 50;
            setup.number_right_aligned = false;
            setup.count_title = QStringLiteral("Количество фраз:");
            // The add button stays disabled while the input is empty.
            setup.add_needs_text = true;
            // Changes to ignored brackets reach the dictionary on any close after a change, Cancel
            // included, and are not saved here.
            EditTextList(doc.IgnoredBrackets(), prompts, TakeBack::kAnyCloseNoSave, setup, parent);
            return;
        }
        // kDictSlotCount is a count, not a dictionary, so it opens nothing.
        case kDictSlotCount:
            return;
    }
}

void ExportDictionaryText(CLorvaneDoc& doc, DictSlot slot, QWidget* /*parent*/) {
    // Slots outside 0..kDictSlotCount-1 return before DictAt is ever called.
    if (slot < 0 || slot >= kDictSlotCount) {
        return;
    }
    // Dialogs and messages sit over the topmost window through the prompts.
    doc.DictAt(slot).ExportText(doc.Prompts());
}

}  // namespace lorvane::ui
