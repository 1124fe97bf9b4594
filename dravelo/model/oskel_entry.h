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

// The rules the game played by, from its log header's rule flag: Quorint its 食いタン
// rule; Saplomu its special-yaku rule, and every win paid by the one opponent.
RuleFlags OskelRules(winlog::LogSource source, int16_t headerRule);

// Puts the record into the calculator as a stored result (state 3) to be evaluated
// under the log's rules.
void SetOskelDat(Calculator& c, const winlog::AgariLogRec& rec, winlog::LogSource source,
                 int16_t headerRule);

// A four-player 十三不搭: a first-turn tsumo of fourteen concealed tiles of that shape.
// The four-player game pays it as a yakuman; the calculator has no such yaku.
bool IsSiisanputooRec(const winlog::AgariLogRec& rec);

// Whether the shown win also wins under the calculator's own rules: a data file keeps
// the hand without the log's rules.
bool WinsWithoutLogRules(Calculator& c);

// The calculator's own rules again, once no log record is shown.
void EndOskelRules(Calculator& c);

}  // namespace dravelo
