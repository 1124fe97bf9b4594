// A first hand played from a scripted wall: the user's and the COM's hands, the
// indicator tiles and the first draws are given; the rest of the pool follows in code
// order, tiles of the `last` kinds at the very end where no draw reaches.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "checking_view.h"
#include "scripted_wall.h"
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
        std::string error;
        const auto wall = ScriptedWall(BuildTilePool(g.env.UsePi), g.rule.KanDora == 1,
                                       {user, com, indicators, draws, last}, error);
        ASSERT_TRUE(wall.has_value()) << error;
        script.walls.push_back(*wall);
        script.firstOya = static_cast<int16_t>(firstOya);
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
