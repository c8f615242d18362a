#include "dict/correct_record_list.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {
void CorrectRecordList::AddRecord(std::int32_t number_in_base, ErrorKind kind, std::string item,
                                  const OleDate& error_date) {
    records_.push_back({number_in_base, kind, std::move(item), error_date});
}

std::optional<std::string> CorrectRecordList::BuildTextReport() {
    std::string out = ReportFrame("\t\tСловарь правильных записей\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const CorrectRecord& record : records_) {
        out += FormatText(" %3d %5d  ", ++number, record.number_in_base);
        out += ErrorDescription(record);
        out += '\n';
    }
    return out;
}

}  // namespace lorvane
