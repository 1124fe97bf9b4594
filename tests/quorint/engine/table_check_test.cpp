// The engine's own check of the table: each kind of corruption is named, and the next
// action tells it as a consistency message while play goes on.
#include <gtest/gtest.h>

#include <functional>

#include "scripted_table.h"

namespace quorint {
namespace {

using test::ScriptedTable;
using test::T;
using test::WallSpec;

WallSpec DealerDeal() {
    WallSpec w;
    w.oya = 1;
    w.hands[1] = "123m456m789m123p4p7z";
    w.draws = "1s2s3s4s";
    return w;
}

TEST(TableCheck, EachCorruptionIsNamedAndToldOnce) {
    struct Case {
        const char* name;
        std::function<void(Game&)> corrupt;
        const char* says;
        bool playOn;  // false: play would stop on the broken hand itself
    };
    const Case cases[] = {
        {"a wall tile replaced by a fifth 1m", [](Game& g) { g.Ba.YamaPi[30] = T("1m"); },
         "code 11 counted 5", true},
        {"a wall tile lost", [](Game& g) { g.Ba.YamaPi[30] = 0; }, "counted 3", true},
        {"a hand one tile short",
         [](Game& g) {
             g.Ply[3].TePi[g.Ply[3].PiSum] = 0;
             --g.Ply[3].PiSum;
         },
         "seat tile count", false},
        {"a tile beyond the hand", [](Game& g) { g.Ply[2].TePi[14] = T("5z"); },
         "stray tile in a hand", true},
        {"points from nowhere", [](Game& g) { g.Ply[4].Score += 1000; }, "points on the table",
         true},
    };
    for (const Case& c : cases) {
        ScriptedTable t(DealerDeal());
        t.Start();
        ASSERT_EQ(t.g.CheckTable(), "") << c.name;
        c.corrupt(t.g);
        EXPECT_NE(t.g.CheckTable().find(c.says), std::string::npos)
            << c.name << ": " << t.g.CheckTable();
        if (!c.playOn) continue;
        t.screen.thinkErrors.clear();
        t.UserSute("7z");  // the computer seats play on
        ASSERT_EQ(t.screen.thinkErrors.size(), 1u) << c.name;
        EXPECT_NE(t.screen.thinkErrors[0].find("CheckTable() Error !!"), std::string::npos);
    }
}

}  // namespace
}  // namespace quorint
