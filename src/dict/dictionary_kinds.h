#pragma once

// The kinds of dictionary, each described once: its file, its text form, the dialogs,
// messages and menu entries that name it, and how to make one. Everything that tells the kinds
// apart by data rather than by behaviour reads this list: the workspace's open and save order,
// lorvane.ini's default paths, lorvane-dict, the menus, the command table and the windows.
//
// A new kind is a record struct (dict/records.h), its RecordFormat (dict/record_format.h: the
// file layout and the text row), a slot enumerator added last, before kDictSlotCount, and one
// entry in dictionary_kinds.cpp whose `make` gives a RecordDictionary<Record>
// (MakeRecordDictionary); a subclass is needed only for searches, edits or a text report. Its
// `field_titles` head the columns of RecordTableWindow, the editing window of every kind without
// one of its own (ui/dicts/edit_dictionary.cpp lists those); lorvane.ini keeps its path after
// the fields of the thirteen kinds before it; its default file is built from
// data/default.<ext>.tsv.

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "text/cp1251_literal.h"

namespace lorvane {

class Dictionary;

inline constexpr std::string_view kDictionarySaveError = "Ошибка сохранения словаря!"_cp;

// The dictionaries in the order lorvane.ini stores their paths. A new slot goes last: the first
// thirteen paths stand ahead of the file's other fields, later ones after them.
enum DictSlot {
    kKindsSlot,
    kBodiesSlot,
    kCorrectRecordsSlot,
    kCombinationsSlot,
    kUncheckedKindsSlot,
    kUncheckedBodiesSlot,
    kPhrasesSlot,
    kCaseFormsSlot,
    kDefaultBodiesSlot,
    kHiddenErrorsSlot,
    kAcceptingWordsSlot,
    kDateFormatsSlot,
    kIgnoredBracketsSlot,
    kDictSlotCount
};

// A menu command: its established number, its caption (with "&" before the key letter and
// "\t" before the shortcut shown) and its status-bar tip. Number 0: no such menu entry.
struct DictionaryMenuEntry {
    int command = 0;
    std::string_view text = {};
    std::string_view tip = {};
};

// Every text is code page 1251.
struct DictionaryKind {
    DictSlot slot = kKindsSlot;
    std::string_view extension = {};  // without the dot; the default file is "default." + extension
    std::string_view file_type = {};  // the dialogs' filter: "<file_type> (*.ext)|*.ext||"
    std::string_view columns = {};    // the text form's columns, for people reading it
    // The text form's fields as the generic editing window heads its columns. A row longer than
    // the titles repeats the last `repeated_titles` of them in turn (aliases, date ranges).
    std::span<const std::string_view> field_titles = {};
    std::size_t repeated_titles = 1;

    // Startup reads the case forms first (the others' windows offer them); shutdown writes the
    // kinds and bodies first. Each is a rank from 0.
    int open_rank = 0;
    int save_rank = 0;

    std::string_view io_error = {};  // a damaged file, or one that could not be written out
    std::string_view save_error = kDictionarySaveError;
    std::string_view load_failure = {};  // shown when "Загрузить" could not read the chosen file

    // "Создать" and "Загрузить" of the editing window; an empty create title means the window has
    // no "Создать", an empty open title the dialog's standard one, `loadable` false no
    // "Загрузить" at all.
    std::string_view create_title = {};
    std::string_view open_title = {};
    bool loadable = true;

    // The text report: the proposed file name, the message when writing it fails. No name: the
    // dictionary has no report.
    std::string_view report_name = {};
    std::string_view report_write_failure = {};

    std::string_view caption = {};  // the editing window's title
    DictionaryMenuEntry edit = {};
    DictionaryMenuEntry text_export = {};
    bool own_menu_group = false;  // listed apart, after a separator

    std::unique_ptr<Dictionary> (*make)() = nullptr;
};

// In menu order.
std::span<const DictionaryKind> DictionaryKinds();
const DictionaryKind& KindOf(DictSlot slot);
// The title of a text-form field (from 0) by `field_titles`; empty when the kind has none.
std::string_view FieldTitle(const DictionaryKind& kind, std::size_t field);
// The kind for a file name or extension ("default.dcd", "dcd"), or nothing.
const DictionaryKind* DictionaryKindForFile(std::string_view file_name);

}  // namespace lorvane
