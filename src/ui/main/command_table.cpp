/*
 * Holds the application's command tables: the menu text and prompt of each command, the
 * accelerator keys, and the lists of dictionary commands. Each function builds its vector once, on
 * its first call, into a function-local static and returns a span over it, so the spans stay valid
 * for the rest of the run. The dictionary entries are not written out here; they are taken from
 * DictionaryKinds(), so a dictionary's commands reach both CommandTexts and the dictionary lists.
 */
#include "ui/main/command_table.h"

#include <vector>

#include "dict/dictionary_kinds.h"
#include "ui/main/command_ids.h"
#include "ui/qt_text.h"

namespace lorvane::ui {

std::span<const CommandText> CommandTexts() {
    // The lambda runs once. It starts from the fixed commands and appends the dictionary ones, so
    // the vector is complete before any caller sees it.
    static const std::vector<CommandText> texts = [] {
        std::vector<CommandText> list = {
            {ID_FILE_OPEN, QStringLiteral("&Открыть..\tCtrl+O"),
             QStringLiteral("Открыть существующий файл для проверки\nОткрыть")},
            {ID_FILE_OPEN_ALL, QStringLiteral("Открыть &все..."),
             QStringLiteral("Открыть для проверки все файлы в папке\nОткрыть все файлы")},
            {ID_FILE_REOPEN, QStringLiteral("Открыть &заново"),
             QStringLiteral("Открыть заново существующий файл для проверки\nОткрыть заново")},
            {ID_FILE_SAVE_REPORT, QStringLiteral("&Сохранить отчёт...\tCtrl+S"),
             QStringLiteral("Сохранить отчёт в файл\nСохранить отчёт")},
            {ID_CONVERT_SEPARATE, QStringLiteral("в о&тдельные файлах..."),
             QStringLiteral("Преобразовать в исходный формат\nПреобразовать в исходный формат и "
                            "сохранить в отдельные файлы")},
            {ID_CONVERT_SINGLE, QStringLiteral("в о&дин файл..."),
             QStringLiteral("Преобразовать в исходный формат\nПреобразовать в исходный формат и "
                            "сохранить в одном файле")},
            {ID_APP_EXIT, QStringLiteral("&Выход"), QStringLiteral("Выход из программы\nВыход")},
            {ID_EDIT_FIND, QStringLiteral("&Найти...\t Ctrl+F"),
             QStringLiteral("Поиск заданного текста\nПоиск ")},
            {ID_EDIT_FIND_NEXT, QStringLiteral("Н&айти далее\t F3"), QString()},
            {ID_EDIT_UNDO_MARK, QStringLiteral("&Отменить отметку \"Верно\"\tCtrl+Z"),
             QStringLiteral("Отменить последнюю отметку ошибки как верной")},
            {ID_VIEW_TOOLBAR, QStringLiteral("&Панель инструментов"),
             QStringLiteral("Панель инструментов\nПанель инструментов")},
            {ID_VIEW_STATUS_BAR, QStringLiteral("&Строка состояния"),
             QStringLiteral("Строка состояния\nСтрока состояния")},
            {ID_DICT_PROPOSALS, QStringLiteral("П&редложения для словарей..."),
             QStringLiteral(
                 "Предложить виды документов, принявшие органы и псевдонимы, которых нет "
                 "в словарях, по результатам последней проверки\nПредложения для "
                 "словарей")},
            {ID_DISPLAY_FILTER, QStringLiteral("&Отображаемые виды ошибок\tCtrl+В"),
             QStringLiteral(
                 "Изменить отображаемые виды ошибок\nИзменить отображаемые виды ошибок")},
            {ID_STATISTICS, QStringLiteral("&Статистика проверки\tCtrl+Р"),
             QStringLiteral("Показать статистику последней и  предпоследней проверки\nПоказать "
                            "статистику")},
            {ID_RECOGNITION_OPTIONS, QStringLiteral("&Параметры проверки"),
             QStringLiteral("Установить параметры проверки")},
            {ID_ATTRIBUTE_NAMES, QStringLiteral("Названия &реквизитов"),
             QStringLiteral("Редактировать названия реквизитов")},
            {ID_HELP_CONTENTS, QStringLiteral("&Вызов справки"),
             QStringLiteral("Вызов справка\nВызов справка")},
            {ID_HELP, QString(), QStringLiteral("Вызов справка\nВызов справка")},
            {ID_APP_ABOUT, QStringLiteral("&О программе.."),
             QStringLiteral("О программе\nО программе")},
        };
        // The dictionaries' commands come from their descriptions.
        for (const DictionaryKind& kind : DictionaryKinds()) {
            // Each kind contributes up to two entries, its editor and its text export; a command
            // of 0 marks an entry the kind does not have, and that entry is skipped.
            for (const DictionaryMenuEntry* entry : {&kind.edit, &kind.text_export}) {
                if (entry->command != 0) {
                    // The dictionary texts are converted with ToQt, while the fixed entries above
                    // are already QStrings.
                    list.push_back({entry->command, ToQt(entry->text), ToQt(entry->tip)});
                }
            }
        }
        return list;
    }();
    // The returned span refers to the static vector itself, which lives until the program ends.
    return texts;
}

std::span<const Accelerator> AcceleratorTable() {
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::CTRL | Qt::Key_K), ID_DICT_ACCEPTING_WORDS},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_DICT_COMBINATIONS},
        {QKeySequence(Qt::CTRL | Qt::Key_J), ID_DICT_DATE_FORMATS},
        {QKeySequence(Qt::CTRL | Qt::Key_E), ID_DICT_DEFAULT_BODIES},
        {QKeySequence(Qt::CTRL | Qt::Key_L), ID_DICT_KINDS},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), ID_DICT_UNCHECKED_KINDS},
        {QKeySequence(Qt::CTRL | Qt::Key_T), ID_DICT_UNCHECKED_BODIES},
        {QKeySequence(Qt::CTRL | Qt::Key_A), ID_DICT_PHRASES},
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_DICT_HIDDEN_ERRORS},
        {QKeySequence(Qt::CTRL | Qt::Key_G), ID_DICT_CORRECT_RECORDS},
        {QKeySequence(Qt::CTRL | Qt::Key_J), ID_DICT_BODIES},
        {QKeySequence(Qt::CTRL | Qt::Key_F), ID_EDIT_FIND},
        {QKeySequence(Qt::Key_F3), ID_EDIT_FIND_NEXT},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE_REPORT},
        {QKeySequence(Qt::Key_F1), ID_HELP},
        {QKeySequence(Qt::CTRL | Qt::Key_H), ID_STATISTICS},
        {QKeySequence(Qt::CTRL | Qt::Key_D), ID_DISPLAY_FILTER},
        {QKeySequence(Qt::CTRL | Qt::Key_B), ID_DICT_IGNORED_BRACKETS},
    };
    return table;
}

std::span<const Accelerator> ExtraAccelerators() {
    // F5, Ctrl+Q and Ctrl+Z do not occur in AcceleratorTable, as the header's rule for these extra
    // keys requires.
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::Key_F5), ID_FILE_REOPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), ID_APP_EXIT},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO_MARK},
    };
    return table;
}

namespace {

// The commands of one menu entry of every dictionary that has it, in menu order.
std::vector<int> DictionaryMenuCommands(DictionaryMenuEntry DictionaryKind::*entry) {
    // For every dictionary kind, in DictionaryKinds() order, the member pointer picks the same
    // entry (edit or text_export). Kinds with a menu group of their own, and entries with command
    // 0, are left out.
    std::vector<int> ids;
    for (const DictionaryKind& kind : DictionaryKinds()) {
        if (!kind.own_menu_group && (kind.*entry).command != 0) {
            ids.push_back((kind.*entry).command);
        }
    }
    return ids;
}

}  // namespace

std::span<const int> DictionaryCommands() {
    // Passing &DictionaryKind::edit selects each kind's editor entry; DictionaryExportCommands
    // below does the same with text_export.
    static const std::vector<int> ids = DictionaryMenuCommands(&DictionaryKind::edit);
    return ids;
}

std::span<const int> DictionaryExportCommands() {
    static const std::vector<int> ids = DictionaryMenuCommands(&DictionaryKind::text_export);
    return ids;
}

}  // namespace lorvane::ui
