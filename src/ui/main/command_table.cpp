#include "ui/main/command_table.h"

#include <vector>

#include "ui/main/command_ids.h"

namespace lorvane::ui {

std::span<const CommandText> CommandTexts() {
    static const std::vector<CommandText> texts = {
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
        {ID_DICT_KINDS, QStringLiteral("Словарь видов &документов...\tCtrl+Д"),
         QStringLiteral("Открыть словарь видов документов для редактирования")},
        {ID_DICT_BODIES, QStringLiteral("Словарь принявших &органов...\tCtrl+О"),
         QStringLiteral("Открыть словарь принявших органов для редактирования")},
        {ID_DICT_DEFAULT_BODIES,
         QStringLiteral("Словарь принявших органов по &умолчанию...\tCtrl+У"),
         QStringLiteral("Открыть словарь принявших органов по умолчанию для редактирования")},
        {ID_DICT_CORRECT_RECORDS, QStringLiteral("Словарь &правильных записей...\tCtrl+П"),
         QStringLiteral("Открыть словарь правильных записей для редактирования")},
        {ID_DICT_COMBINATIONS, QStringLiteral("Словарь &комбинаций видов документов...\tCtrl+К"),
         QStringLiteral("Открыть словарь комбинация видов документов для редактирования")},
        {ID_DICT_UNCHECKED_KINDS,
         QStringLiteral("Словарь &непроверяемых видов документов...\tCtrl+Н"),
         QStringLiteral("Открыть словарь непроверяемых видов документов для редактирования")},
        {ID_DICT_UNCHECKED_BODIES,
         QStringLiteral("Словарь н&епроверяемых принявших органов...\tCtrl+Е"),
         QStringLiteral("Открыть словарь непроверяемых принявших органов для редактирования")},
        {ID_DICT_PHRASES, QStringLiteral("Словарь &фраз для проверки в скобках...\tCtrl+Ф"),
         QStringLiteral("Открыть словарь фраз для проверки в скобках для редактирования")},
        {ID_DICT_HIDDEN_ERRORS, QStringLiteral("Словарь нео&тображаемых ошибок...\tCtrl+Т"),
         QStringLiteral("Открыть словарь неотображаемых ошибок для редактирования")},
        {ID_DICT_ACCEPTING_WORDS, QStringLiteral("Словарь \"принимающих\" &слов...\tCtrl+Л"),
         QStringLiteral("Открыть словарь \"принимающих\" слов")},
        {ID_DICT_DATE_FORMATS, QStringLiteral("Словарь ф&орматов дат...\tCtrl+О"),
         QStringLiteral("Открыть словарь форматов дат")},
        {ID_DICT_IGNORED_BRACKETS, QStringLiteral("Словарь игнорируемых скобок...\tCtrl+И"),
         QStringLiteral("Открыть словарь игнорируемых скобок")},
        {ID_DICT_UNIVERSAL, QStringLiteral("&Универсальный словарь..."),
         QStringLiteral("Открыть универсальный словарь падежных форм для редактирования")},
        {ID_DICT_PROPOSALS, QStringLiteral("П&редложения для словарей..."),
         QStringLiteral("Предложить виды документов, принявшие органы и псевдонимы, которых нет "
                        "в словарях, по результатам последней проверки\nПредложения для "
                        "словарей")},
        {ID_DISPLAY_FILTER, QStringLiteral("&Отображаемые виды ошибок\tCtrl+В"),
         QStringLiteral("Изменить отображаемые виды ошибок\nИзменить отображаемые виды ошибок")},
        {ID_STATISTICS, QStringLiteral("&Статистика проверки\tCtrl+Р"),
         QStringLiteral("Показать статистику последней и  предпоследней проверки\nПоказать "
                        "статистику")},
        {ID_EXPORT_KINDS, QStringLiteral("словарь видов &документов..."),
         QStringLiteral("Сохранить содержимое словаря видов документов в виде текстового файла")},
        {ID_EXPORT_BODIES, QStringLiteral("словарь принявших &органов..."),
         QStringLiteral("Сохранить содержимое словаря принявших органовв виде текстового файла")},
        {ID_EXPORT_DEFAULT_BODIES, QStringLiteral("словарь принявших органов по &умолчанию..."),
         QStringLiteral("Сохранить содержимое словаря принявших органов по умолчанию в виде "
                        "текстового файла")},
        {ID_EXPORT_CORRECT_RECORDS, QStringLiteral("словарь &правильных записей..."),
         QStringLiteral("Сохранить содержимое словаря правильных записей в виде текстового "
                        "файла")},
        {ID_EXPORT_COMBINATIONS, QStringLiteral("словарь &комбинаций видов документов..."),
         QStringLiteral("Сохранить содержимое словаря комбинаций видов документов в виде "
                        "текстового файла")},
        {ID_EXPORT_UNCHECKED_KINDS, QStringLiteral("словарь &непроверяемых видов документов..."),
         QStringLiteral("Сохранить содержимое словаря непроверяемых видов документов в виде "
                        "текстового файла")},
        {ID_EXPORT_UNCHECKED_BODIES, QStringLiteral("словарь н&епроверяемых принявших органов..."),
         QString()},
        {ID_EXPORT_PHRASES, QStringLiteral("словарь &фраз для поиска в скобках..."),
         QStringLiteral("Сохранить содержимое словаря фраз для поиска в скобках в виде "
                        "текстового файла")},
        {ID_EXPORT_HIDDEN_ERRORS, QStringLiteral("словарь нео&тображаемых ошибок..."),
         QStringLiteral("Сохранить содержимое словаря неотображаемых ошибок в виде текстового "
                        "файла")},
        {ID_EXPORT_ACCEPTING_WORDS, QStringLiteral("cловарь \"принимающих\" &слов"),
         QStringLiteral("Сохранить содержимое словаря  принимающих\" слов в виде текстового "
                        "файла")},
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
    static const std::vector<Accelerator> table = {
        {QKeySequence(Qt::Key_F5), ID_FILE_REOPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), ID_APP_EXIT},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO_MARK},
    };
    return table;
}

std::span<const int> DictionaryCommands() {
    static constexpr int kCommands[] = {
        ID_DICT_KINDS,
        ID_DICT_BODIES,
        ID_DICT_DEFAULT_BODIES,
        ID_DICT_CORRECT_RECORDS,
        ID_DICT_COMBINATIONS,
        ID_DICT_UNCHECKED_KINDS,
        ID_DICT_UNCHECKED_BODIES,
        ID_DICT_PHRASES,
        ID_DICT_HIDDEN_ERRORS,
        ID_DICT_ACCEPTING_WORDS,
        ID_DICT_DATE_FORMATS,
        ID_DICT_IGNORED_BRACKETS,
    };
    return kCommands;
}

std::span<const int> DictionaryExportCommands() {
    static constexpr int kCommands[] = {
        ID_EXPORT_KINDS,
        ID_EXPORT_BODIES,
        ID_EXPORT_DEFAULT_BODIES,
        ID_EXPORT_CORRECT_RECORDS,
        ID_EXPORT_COMBINATIONS,
        ID_EXPORT_UNCHECKED_KINDS,
        ID_EXPORT_UNCHECKED_BODIES,
        ID_EXPORT_PHRASES,
        ID_EXPORT_HIDDEN_ERRORS,
        ID_EXPORT_ACCEPTING_WORDS,
    };
    return kCommands;
}

}  // namespace lorvane::ui
