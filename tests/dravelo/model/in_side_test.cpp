/*
 * These tests cover DiscarderSeat, which gives the discarder's seat as seen from the winner, and
 * SetInSide. SetInSide normalises the entered riichi, ippatu, timing and stick values from the
 * melds and the win data.
 */
#include "dravelo/model/in_side.h"

#include <gtest/gtest.h>

#include "core/ments.h"

namespace dravelo {
namespace {

TEST(DiscarderSeatTest, SeenFromEachSeat) {
    // The five cases fit (first − second) mod 4, with 0 given as 4. For example, (1, 2) gives −1
    // mod 4 = 3.
    EXPECT_EQ(DiscarderSeat(1, 1), 4);
    EXPECT_EQ(DiscarderSeat(1, 2), 3);
    EXPECT_EQ(DiscarderSeat(1, 3), 2);
    EXPECT_EQ(DiscarderSeat(3, 1), 2);
    EXPECT_EQ(DiscarderSeat(4, 3), 1);
}

struct InSideCase {
    const char* what;
    int reach, ippatu, tk, sticks;
    int kind;        // 0 ロン, 1 ツモ
    int za, furiZa;  // winner and discarder seat winds
    int melds;       // 0 none, 1 暗槓, 2 ポン, 3 明槓
    int wantReach, wantIppatu, wantTk, wantSticks;
};

TEST(SetInSideTest, NormalisesTheEnteredSituation) {
    // Each row is the input (riichi, ippatu, timing, sticks, kind, seat, discarder seat, melds)
    // followed by the four expected values. For example, "open hand drops riichi" starts with
    // riichi 1, ippatu 1 and three sticks plus a ポン. It ends with riichi and ippatu at 0, normal
    // timing and the three sticks unchanged.
    const InSideCase cases[] = {
        {"riichi with no sticks counts one", 1, 0, 0, 0, 0, 2, 1, 0, 1, 0, 0, 1},
        {"ippatu needs riichi", 0, 1, 0, 0, 0, 2, 1, 0, 0, 0, 0, 0},
        {"open hand drops riichi", 1, 1, 0, 3, 0, 2, 1, 2, 0, 0, 0, 3},
        {"first turn, ron from after the winner", 1, 0, 1, 0, 0, 2, 3, 0, 2, 1, 1, 1},
        {"first turn, ron from before the winner", 1, 1, 1, 0, 0, 2, 1, 0, 0, 0, 1, 0},
        {"first turn, tsumo", 1, 1, 1, 0, 1, 2, 1, 0, 0, 0, 1, 0},
        {"first turn with a meld is normal timing", 1, 0, 1, 0, 0, 2, 3, 1, 1, 0, 0, 1},
        {"haitei after double riichi: no ippatu", 2, 1, 2, 0, 0, 2, 3, 0, 2, 0, 2, 1},
        {"rinshan tsumo without a kan is normal", 1, 1, 3, 0, 1, 2, 3, 0, 1, 1, 0, 1},
        {"rinshan tsumo on a kan: no ippatu", 1, 1, 3, 0, 1, 2, 3, 1, 1, 0, 3, 1},
        {"chankan ron keeps ippatu", 1, 1, 3, 0, 0, 2, 3, 0, 1, 1, 3, 1},
        {"double riichi with an ankan: no ippatu", 2, 1, 0, 2, 0, 2, 3, 1, 2, 0, 0, 2},
    };
    for (const InSideCase& c : cases) {
        InSideDat in;
        in.ReachKind = static_cast<int16_t>(c.reach);
        in.Ippatu = static_cast<int16_t>(c.ippatu);
        in.TkKind = static_cast<int16_t>(c.tk);
        in.Reachboo = static_cast<int16_t>(c.sticks);
        MtSet mt;
        if (c.melds == 1) mt.AnKan[31] = 1;
        if (c.melds == 2) mt.Pon[5] = 1;
        if (c.melds == 3) mt.MinKan[5] = 1;
        // The flags follow the melds: MtFlg for any meld, NakiFlg only for the open ポン and 明槓.
        in.MtFlg = c.melds > 0;
        in.NakiFlg = c.melds >= 2;
        AgariDat dat;
        dat.AgariKind = static_cast<int16_t>(c.kind);
        dat.ZaKaze = static_cast<int16_t>(c.za);
        dat.FuriZaKaze = static_cast<int16_t>(c.furiZa);
        const AgariInSide a = SetInSide(in, mt, dat);
        EXPECT_EQ(a.ReachKind, c.wantReach) << c.what;
        EXPECT_EQ(a.Ippatu, c.wantIppatu) << c.what;
        EXPECT_EQ(a.TkKind, c.wantTk) << c.what;
        EXPECT_EQ(a.Reachboo, c.wantSticks) << c.what;
    }
}

}  // namespace
}  // namespace dravelo
