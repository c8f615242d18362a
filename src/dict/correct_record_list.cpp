#include "dict/correct_record_list.h"

#include "text/cp1251_literal.h"
#include "text/format.h"

namespace lorvane {
namespace {

std::string Quoted(std::string_view lead, const std::string& item, std::string_view tail = "\"") {
    std::string out(lead);
    out += item;
    out += tail;
    return out;
}

}  // namespace

std::string CorrectRecord::GetDescription() const {
    using enum ErrorKind;
    switch (kind_) {
        case MissingKind:
            return Quoted("Нехватает вида документа \""_cp, item_);
        case ExtraKind:
            return Quoted("Лишний вид документа \""_cp, item_);
        case MissingBody:
            return Quoted("Нехватает принявшего органа \""_cp, item_);
        case ExtraBody:
            return Quoted("Лишний принявший орган \""_cp, item_);
        case MissingDate:
            return std::string("В реквизитах нехватает даты - "_cp) + error_date_.Format();
        case ExtraDate:
            return std::string("В реквизитах лишняя дата - "_cp) + error_date_.Format();
        case MissingNumber:
            return std::string("В реквизитах нехватает номера - "_cp) + item_;
        case ExtraNumber:
            return std::string("В реквизитах лишний номер - "_cp) + item_;
        case MissingCombinationKind:
            return Quoted("В реквизитах нехватает вида документа \""_cp, item_,
                          "\" из словаря правильных комбинаций"_cp);
        default:
            return {};
    }
}

void CorrectRecord::Serialize(DictionaryArchive& archive) {
    archive.Serialize(number_in_base_);
    // The file holds the kind as an int32, whatever its value.
    auto kind = static_cast<std::int32_t>(kind_);
    archive.Serialize(kind);
    kind_ = static_cast<ErrorKind>(kind);
    archive.Serialize(item_);
    archive.Serialize(error_date_);
}

void CorrectRecordList::AddRecord(std::int32_t number_in_base, ErrorKind kind, std::string item,
                                  const OleDate& error_date) {
    records_.emplace_back(number_in_base, kind, std::move(item), error_date);
}

std::optional<std::string> CorrectRecordList::BuildTextReport() {
    std::string out = ReportFrame("\t\tСловарь правильных записей\n\n"_cp,
                                  "\tПуть к словарю: %s\n\n"_cp, GetPath());
    int number = 0;
    for (const CorrectRecord& record : records_) {
        out += FormatText(" %3d %5d  ", ++number, record.NumberInBase());
        out += record.GetDescription();
        out += '\n';
    }
    return out;
}

std::vector<TextRow> CorrectRecordList::ToTextRows() const {
    std::vector<TextRow> rows;
    rows.reserve(records_.size());
    for (const CorrectRecord& record : records_) {
        rows.push_back({IntField(record.NumberInBase()),
                        IntField(static_cast<std::int32_t>(record.Kind())), record.Item(),
                        DateField(record.ErrorDate())});
    }
    return rows;
}

void CorrectRecordList::FromTextRows(const std::vector<TextRow>& rows) {
    std::vector<CorrectRecord> records;
    records.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TextRow& row = rows[i];
        if (row.size() > 4) {
            throw TextFormError(
                i, "a correct record has four fields, found " + std::to_string(row.size()));
        }
        records.emplace_back(ParseIntField(FieldAt(row, 0), i),
                             static_cast<ErrorKind>(ParseIntField(FieldAt(row, 1), i)),
                             FieldAt(row, 2), ParseDateField(FieldAt(row, 3), i));
    }
    records_ = std::move(records);
}

}  // namespace lorvane
