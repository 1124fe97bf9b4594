// Number-to-text formatting of the result views (NumToStr).
#pragma once

#include <string>

#include "yaku_table.h"

namespace core {

// Modes: 1 yakuman multiple, 2 kanji numeral, 3 limit name, 4 full-width digits,
// 5 signed full-width digits, 6 (two-player game) 引き分け / 勝ち / 負け.
// The two-player game's limit names have no blanks ("満貫" rather than "満　貫　").
std::string NumToStr(long value, int mode, Program program = Program::Calculator);

// The calculator's limit name of a normal win by han; beginner scoring, which has no fu,
// pays four han as 満貫 and names it so.
std::string LimitName(int han, bool beginner);

// Kanji numeral 1..99 ("十", "二十五"); empty otherwise.
std::string KanjiNumber(long value);
// Full-width digits with "－" before a negative value.
std::string FullWidth(long value);

}  // namespace core
