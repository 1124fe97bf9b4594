/*
 * Turns numbers into the Japanese text of the result views. NumToStr dispatches on a mode to kanji
 * numerals, yakuman multiples, limit names, full-width digits or the two-player outcome.
 * LimitName(int, bool) maps a beginner's 4 han onto 満貫 before asking it.
 */
#include "num_to_str.h"

#include <cstdlib>

namespace core {
namespace {
constexpr const char* kKanji[] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
constexpr const char* kWide[] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

// Thresholds by han: 5 gives 満貫, 6-7 ハネ満, 8-10 倍満, 11-12 三倍満, and 13 and up 数え役満; below 5 the
// result is empty. The calculator's names are padded with full-width blanks.
std::string LimitName(long han, Program program) {
    const bool plain = program == Program::TwoPlayer;
    if (han >= 13) return "数え役満";
    if (han >= 11) return plain ? "三倍満" : "三倍満　";
    if (han >= 8) return plain ? "倍満" : "倍　満　";
    if (han >= 6) return plain ? "ハネ満" : "ハネ満　";
    if (han == 5) return plain ? "満貫" : "満　貫　";
    return "";
}
}  // namespace

std::string KanjiNumber(long value) {
    if (value < 1 || value > 99) return "";
    if (value < 10) return kKanji[value];
    // A tens digit of 1 is left out: 15 gives "十五", and 20 gives "二十" because the units entry for
    // 0 is empty.
    std::string s = value / 10 == 1 ? "" : kKanji[value / 10];
    s += "十";
    s += kKanji[value % 10];
    return s;
}

std::string FullWidth(long value) {
    std::string digits = std::to_string(std::labs(value));
    std::string s = value < 0 ? "－" : "";
    for (char c : digits) s += kWide[c - '0'];
    return s;
}

std::string NumToStr(long value, int mode, Program program) {
    switch (mode) {
        case 1:
            if (value == 1) return "役満";
            if (value >= 2 && value <= 5) return KanjiNumber(value) + "倍役満";
            return "";
        case 2:
            return KanjiNumber(value);
        case 3:
            return LimitName(value, program);
        case 4:
            return FullWidth(value);
        case 5:
            if (value == 0) return "±０";
            // FullWidth already supplies "－" for negatives, so only positives get "＋": 50 gives
            // "＋５０".
            return (value > 0 ? "＋" : "") + FullWidth(value);
        case 6:
            if (program != Program::TwoPlayer) return "";
            if (value == 0) return "引き分け";
            if (value == 1) return "勝ち";
            if (value == 2) return "負け";
            return "";
        default:
            return "";
    }
}

std::string LimitName(int han, bool beginner) {
    // The program defaults to the calculator, so the padded names are returned.
    return NumToStr(beginner && han == 4 ? 5 : han, 3);
}

}  // namespace core
