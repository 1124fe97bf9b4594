// The table's invariants, checked after every action of either side: every tile of the
// pool is in a hand, a meld, a river, the indicators or the rest of the wall, and the
// points with the riichi sticks on the table add up to the start.
#include "game.h"

namespace saplomu {
namespace {
void AddSide(const PlyDat& p, PiMap& tiles) {
    for (int i = 1; i <= p.TPiCnt; ++i) ++tiles[p.TPi[i]];
    for (int i = 1; i <= p.MtCnt; ++i) {
        const PiCode t = p.MtPi[i];
        if (p.MtKind[i] == kMtChii) {
            ++tiles[t], ++tiles[t + 1], ++tiles[t + 2];
        } else {
            tiles[t] = static_cast<int16_t>(tiles[t] + (p.MtKind[i] == kMtPon ? 3 : 4));
        }
    }
    for (int i = 1; i <= p.SuteCnt; ++i) {
        if (p.KuwarePi[i] == 0) ++tiles[p.SutePi[i]];
    }
}
}  // namespace

void Game::CheckTable() const {
    if (GameMode != GameStage::Playing) return;
    PiMap inPool, table;
    for (int i = 1; i <= pool.Cnt; ++i) ++inPool[pool.Pi[i]];
    AddSide(ply[kUser], table);
    AddSide(ply[kCom], table);
    const int firstDraw = rule.KanDora == 1 ? 34 : 30;
    for (int i = 28; i < firstDraw; ++i) ++table[ba.WanPi[i]];
    for (int i = ba.WanPtr + 1; i <= pool.Cnt; ++i) ++table[ba.WanPi[i]];
    if (!(inPool == table)) core::Fatal("CheckTable() Error !! (tiles)");
    if (ply[kUser].Score + ply[kCom].Score + 1000 * ba.Reachboo != 2 * StartScore()) {
        core::Fatal("CheckTable() Error !! (points)");
    }
}

}  // namespace saplomu
