// A game on a laid wall: the computer seats follow a script (by default they discard
// what they drew), the user's seat is driven through its entry points, and the
// table is checked after every action.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game_records.h"
#include "table_fixture.h"

namespace quorint::test {

inline PiCode T(std::string_view text) {
    PiCode c = 0;
    std::string error;
    if (!core::ParseTile(text, c, error)) throw std::invalid_argument(error);
    return c;
}

// What the table looked like when a hand ended.
struct HandEnd {
    AgariInfo agari;
    BaInfo ba;
    Dim<PlyInfo, 4> ply;
    winlog::AgariLogRec log;  // the win-log record of a win
};

class ScriptedTable {
  public:
    explicit ScriptedTable(const WallSpec& spec, const char* rules = "0011111120")
        : g(screen, 1), wall_(BuildWall(spec)) {
        screen.game = &g;
        g.Files.Enabled = false;
        for (int i = 1; i <= 10; ++i) g.Set.RuleOpt[i] = static_cast<int16_t>(rules[i - 1] - '0');
        const char* names[5] = {"", "あなた", "一郎", "二郎", "三郎"};
        for (int i = 1; i <= 4; ++i) g.Set.PlyName[i] = names[i];
        g.Set.SiaiSum = 1;
        g.ScriptWall = &wall_;
        g.ScriptStartOya = static_cast<int16_t>(spec.oya);
        g.ScriptThink = [this](int h, int kind, ThinkResult& r) {
            auto& q = moves[h];
            r = ThinkResult{};
            if (!q.empty()) {
                r = q.front();
                q.pop_front();
                return true;
            }
            const PlyInfo& p = g.Ply[h];
            r.SutePi = kind == kActSuteTumo ? p.TumoPi : p.TePi[p.PiSum];
            return true;
        };
        g.Observer = [this](const Game& gm) {
            if (!failure.empty()) return;
            failure = gm.CheckTable();
        };
        g.HandObserver = [this](const Game& gm) {
            ends.push_back(HandEnd{gm.Agari, gm.Ba, gm.Ply, {}});
            if (gm.Agari.AgariHNo > 0 && gm.Agari.AgariKind != 3) {
                const PlyInfo& w = gm.Ply[gm.AgariReq.AgariHNo];
                ends.back().log = MakeAgariLogRec(gm, gm.Evaluate(w, gm.AgariReq));
            }
            if (static_cast<int>(ends.size()) >= handsToPlay) g.AbortGame();
        };
    }

    void Start() { g.StartGame(); }
    // Seat h's next decision discards this tile (optionally declaring riichi).
    void Sute(int h, std::string_view tile, bool reach = false) {
        ThinkResult r;
        r.SutePi = T(tile);
        r.ReachFlg = reach ? 1 : 0;
        moves[h].push_back(r);
    }
    // Seat h's next decision makes a kan (1 closed, 3 added).
    void Kan(int h, std::string_view tile, int kind) {
        ThinkResult r;
        r.KanPi = T(tile);
        r.KanKind = static_cast<int16_t>(kind);
        moves[h].push_back(r);
    }
    // The user discards a tile of the hand.
    void UserSute(std::string_view tile) {
        const int pos = Game::FindPi(g.Ply[1], T(tile));
        if (pos == 0) throw std::invalid_argument("user does not hold " + std::string(tile));
        g.ClickHandTile(pos);
    }
    void UserClick(std::string_view tile) { g.ClickHandTile(Game::FindPi(g.Ply[1], T(tile))); }

    TestScreen screen;
    Game g;
    std::deque<ThinkResult> moves[5];
    std::vector<HandEnd> ends;
    std::string failure;
    int handsToPlay = 2;  // the game stops after this many hands

  private:
    Dim<PiCode, 136> wall_;
};

}  // namespace quorint::test
