// A first hand played from a scripted wall: the user's and the COM's hands, the
// indicator tiles and the first draws are given; the rest of the pool follows in code
// order, tiles of the `last` kinds at the very end where no draw reaches.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "checking_view.h"
#include "test_tiles.h"
#include "tests/support/temp_folder.h"

namespace saplomu::testing {

class ScriptedHand : public ::testing::Test {
  protected:
    ScriptedHand() : g(view, 3) {
        view.Attach(&g);
        g.workDir = dir;
    }

    void Start(int firstOya, std::string_view user, std::string_view com,
               std::string_view indicators, std::string_view draws, std::string_view last = "") {
        const TilePool pool = BuildTilePool(g.env.UsePi);
        PiMap left;
        for (int i = 1; i <= pool.Cnt; ++i) ++left[pool.Pi[i]];
        Dim<PiCode, kWallSize> wall;
        int pos = 0;
        const auto put = [&](std::string_view text) {
            for (PiCode t : Tiles(text)) {
                ASSERT_GT(left[t], 0) << "no copy of " << t << " left for " << text;
                --left[t];
                wall[++pos] = t;
            }
        };
        put(user);
        put(com);
        ASSERT_EQ(pos, 27) << "the two hands hold 27 tiles";
        put(indicators);
        ASSERT_EQ(pos, g.rule.KanDora == 1 ? 33 : 29);
        put(draws);
        std::vector<PiCode> avoid = last.empty() ? std::vector<PiCode>{} : Tiles(last);
        const auto isLast = [&avoid](PiCode t) {
            return std::find(avoid.begin(), avoid.end(), t) != avoid.end();
        };
        for (int round = 0; round < 2; ++round) {
            for (PiCode t : core::kAllTiles) {
                if (isLast(t) != (round == 1)) continue;
                while (left[t] > 0) --left[t], wall[++pos] = t;
            }
        }
        ASSERT_EQ(pos, pool.Cnt);
        script.firstOya = static_cast<int16_t>(firstOya);
        script.walls.push_back(wall);
        g.script = &script;
        ASSERT_TRUE(g.StartGame());
    }

    // Clicks the first hand position holding the tile.
    void Click(std::string_view tile) {
        const PiCode t = Tiles(tile).at(0);
        const PlyDat& p = g.ply[kUser];
        for (int i = 1; i <= p.TPiCnt; ++i) {
            if (p.TPi[i] == t) {
                g.PlyPiMouseDown(i, MouseButton::Left);
                return;
            }
        }
        ADD_FAILURE() << "the user holds no " << tile;
    }
    PiCode T(std::string_view tile) { return Tiles(tile).at(0); }
    PiCode LastSute(int side) { return g.ply[side].SutePi[g.ply[side].SuteCnt]; }

    CheckingView view;
    Game g;
    Game::Script script;
    testsupport::TempFolder folder;
    const std::filesystem::path dir = folder.path();
};

}  // namespace saplomu::testing
