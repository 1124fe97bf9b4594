// HandRec: one entered hand with its situation, an optional stored result and a
// comment — the unit of data files, question files and the settings file.
#pragma once

#include <optional>
#include <string>

#include "calculator.h"
#include "textfile/text_reader.h"
#include "textfile/text_writer.h"

namespace dravelo {

struct HandRow {
    int16_t Closed = 0, Tii = 0, Pon = 0, MinKan = 0, AnKan = 0, Dora = 0;
    bool operator==(const HandRow&) const = default;
};

struct HandRec {
    std::string Comment;  // UTF-8
    core::Dim<HandRow, core::kMaxCode> Rows;
    int16_t BaKaze = 1;
    int16_t ZaKaze = 1;
    int16_t Furikomi = 1;
    int16_t Tumiboo = 0;
    int16_t Reachboo = 0;
    int16_t ReachKind = 0;
    int16_t Ippatu = 0;
    int16_t TkKind = 0;
    int16_t State = 1;  // 1 entry, 3 stored result
    int16_t AgariKind = 0;
    int16_t AgariPi = 0;
    bool operator==(const HandRec&) const = default;
};

inline HandRec ClearHandRec() {
    return HandRec{};
}

// State 2 (choosing the winning tile) is stored as 1.
HandRec PackHandRec(const Calculator& c, const std::string& comment);
// Resets the entry, then loads the record unless it is refused; false when refused.
bool UnpackHandRec(const HandRec& rec, Calculator& c, std::string& comment);
// The refusal rules on their own.
bool IsValidHandRec(const HandRec& rec);

// Text form: comment line, 39 lines of six counts, eleven lines of one value.
void WriteHandRec(textfile::TextWriter& w, const HandRec& rec);
// Consumes the 51 lines' values; no record when any value is missing or damaged.
std::optional<HandRec> ReadHandRec(textfile::TextReader& r);

}  // namespace dravelo
