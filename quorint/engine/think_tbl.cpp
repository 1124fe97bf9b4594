/*
 * Keeps a threshold table for each target, indexed by how many turns remain, and maps target
 * numbers to their words. On first use, ThinkTbl parses the text lists once into a static Table.
 * It clamps the turn count to 0..17 and reads from the end of the list, so the first number
 * applies at 17 or more turns left and the last at 0 or fewer. Targets 0 and 5 have empty text and
 * an empty word.
 */
#include <string_view>

#include "com_info.h"

namespace quorint {

namespace {
// The thresholds by target, for k = 17 down to 0, as text lists.
constexpr std::string_view kTblText[kTargetCnt + 1] = {
    "",
    "9 9 9 10 10 10 11 11 11 12 12 12 13 13 13 13 13 13",
    "80 80 80 90 90 90 100 100 100 110 110 110 120 120 120 130 130 130",
    "80 80 80 90 90 90 100 100 100 110 110 110 120 120 130 130 140 140",
    "61 61 61 71 71 71 81 81 81 90 90 90 100 100 100 110 110 110",
    "",
    "12 12 12 12 16 16 16 20 20 20 25 25 25 30 30 30 30 30",
    "90 90 90 90 100 100 100 110 110 110 120 120 120 130 130 130 140 140",
    "100 100 100 100 110 110 110 120 120 120 130 130 130 140 140 140 140 140",
    "24 24 24 24 29 29 29 34 34 34 39 39 39 40 40 40 44 44",
    "90 90 90 90 100 100 100 110 110 110 120 120 120 130 130 130 140 140",
    "5 5 5 5 5 6 6 6 6 6 7 7 7 7 7 7 7 7",
};

struct Table {
    Dim<core::DimRange<int16_t, 0, 17>, kTargetCnt> v;
    Table() {
        for (int t = 1; t <= kTargetCnt; ++t) core::SetDimIntStr(v[t], kTblText[t], 0);
    }
};
}  // namespace

int ThinkTbl(int target, int turnsLeft) {
    static const Table tbl;
    // Example: turnsLeft 20 clamps to 17 and reads v[target][0]; turnsLeft -3 clamps to 0 and
    // reads v[target][17].
    const int k = turnsLeft < 0 ? 0 : turnsLeft > 17 ? 17 : turnsLeft;
    return tbl.v[target][17 - k];
}

const char* TargetWord(int target) {
    static constexpr const char* kWords[kTargetCnt + 1] = {
        "",        "KOKUSI", "TINROU", "TUUII",  "SYOUSUU", "",
        "SYOUSAN", "HONROU", "HONITI", "TOITOI", "TYANTA",  "TIITOI"};
    return target >= 1 && target <= kTargetCnt ? kWords[target] : "";
}

const char* CurrentTargetWord(const ComInfo& ci) {
    // The lowest-numbered target with a nonzero entry wins, so only one word is returned even if
    // several are set.
    for (int t = 1; t <= kTargetCnt; ++t) {
        if (ci.Target[t] != 0) return TargetWord(t);
    }
    return "";
}

}  // namespace quorint
