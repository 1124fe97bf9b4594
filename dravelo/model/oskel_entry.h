// A logged win of a game loaded into the calculator's entry, with the rule switches of
// the game that wrote it.
#pragma once

#include "calculator.h"
#include "winlog/agari_log_rec.h"

namespace dravelo {

// The win of a record: the entry and the way of winning it records.
struct OskelWin {
    Entry entry;
    int16_t AgariKind = 0;  // 0 ロン, 1 ツモ
    PiCode AgariPi = 0;
};

// The record must be one the log reader kept (winlog::IsValidAgariLogRec). The first
// four dora and the first four ura indicators become indicators; a fifth of either is
// not used. Honba and riichi sticks above the entry's 20 are capped at 20.
OskelWin EntryOfLogRec(const winlog::AgariLogRec& rec);

// Quorint: its 食いタン rule; Saplomu: the special yaku and the one paying opponent,
// whatever its header says (the header's flag only shows in the caption).
RuleFlags OskelRules(winlog::LogSource source, int16_t quorintKuitan);

// Puts the record into the calculator as a stored result (state 3) to be evaluated
// under the log's rules.
void SetOskelDat(Calculator& c, const winlog::AgariLogRec& rec, winlog::LogSource source,
                 int16_t quorintKuitan);

// Whether the shown win also wins under the calculator's own rules: a data file keeps
// the hand without the log's rules.
bool WinsWithoutLogRules(Calculator& c);

// The calculator's own rules again, once no log record is shown.
void EndOskelRules(Calculator& c);

}  // namespace dravelo
