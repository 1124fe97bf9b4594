/*
 * Turns one replay snapshot into a TableModel. It fills in open hands, the round label and
 * counters, and the dead wall with its dora and ura indicators. For each seat it adds the river,
 * hand, drawn tile and melds, rotated so the bottom seat comes first. Actor and Action choose what
 * is highlighted (the newest discard, the drawn tile or the last meld) and which speech balloon
 * shows. RiverOf, MeldOf and SpeechOf each build one seat's part from the snapshot alone.
 */
#include "replay_table.h"

namespace quorint {
namespace {

const char* const kWinds[5] = {"", "東", "南", "西", "北"};
const char* const kKanjiNum[5] = {"", "一", "二", "三", "四"};

// Claimed discards are dropped. A claimed riichi discard passes its sideways mark to the next
// discard still in the river. Only the last entry can be lit, so a claimed last discard leaves
// nothing lit.
std::vector<RiverTile> RiverOf(const ReplaySeat& st, bool newestLit) {
    std::vector<RiverTile> river;
    bool nextSideways = false;
    for (size_t k = 0; k < st.River.size(); ++k) {
        const ReplayDiscard& d = st.River[k];
        if (d.Taken) {
            nextSideways = nextSideways || d.Riichi;
            continue;
        }
        river.push_back({d.Pi, d.Riichi || nextSideways, newestLit && k + 1 == st.River.size()});
        nextSideways = false;
    }
    return river;
}

// Tiles from the right end leftwards, as the game lays them: a kan shows three with its
// middle doubled (open) or face down (closed); the claimed tile turns toward its giver.
Meld MeldOf(const ReplayMeld& r, bool lit) {
    Meld meld;
    meld.Lit = lit;
    // Dir 1 turns the tile at position 3, Dir 2 position 2, Dir 3 position 1, and 0 none.
    // Positions run from 3 down to 1, so Tiles starts at the right end, and a chii's Tiles[0]
    // lands leftmost, turned.
    const int fromDr = r.Dir == 0 ? 0 : 4 - r.Dir;
    for (int pos = 3; pos >= 1; --pos) {
        MeldTile t;
        t.Pi = r.Tiles[0];
        switch (r.Kind) {
            case 'c':
                t.Pi = r.Tiles[pos - 1];
                t.Sideways = pos == 1;
                break;
            case 'p':
                t.Sideways = pos == fromDr;
                break;
            case 'a':
                if (pos == 2) t.Face = MeldTileFace::ClosedBack;
                break;
            default:  // open or added kan
                if (pos == 2) t.Face = MeldTileFace::KanStack;
                t.Sideways = pos == fromDr;
                break;
        }
        meld.Tiles.push_back(t);
    }
    return meld;
}

Balloon SpeechOf(const ReplayTable& t, int k) {
    // Only the acting seat speaks. A discard shows riichi only while its last discard is marked
    // riichi and the stick is not yet placed. A win is tsumo when a drawn tile is held or the hand
    // has 14-shape size (size % 3 == 2), otherwise ron.
    if (t.Actor != k) return Balloon::None;
    switch (t.Action) {
        case 'c':
            return Balloon::Chii;
        case 'p':
            return Balloon::Pon;
        case 'm':
        case 'a':
        case 'k':
            return Balloon::Kan;
        case 'x':
            return !t.Seat[k].River.empty() && t.Seat[k].River.back().Riichi && !t.Seat[k].Stick
                       ? Balloon::Reach
                       : Balloon::None;
        case 'w':
            return t.Seat[k].Drawn != 0 || t.Seat[k].Hand.size() % 3 == 2 ? Balloon::Tumo
                                                                          : Balloon::Ron;
        default:
            return Balloon::None;
    }
}

}  // namespace

TableModel ReplayTableModel(const ReplayTable& t, int bottom, int piColor) {
    TableModel m;
    m.OpenHands = true;
    m.PiColor = piColor;
    m.Centre = true;
    // Kyoku counts hands from 0: 0-3 give 東一 to 東四, and 5 gives 南二.
    m.RoundLabel = std::string(kWinds[t.Kyoku / 4 + 1]) + kKanjiNum[t.Kyoku % 4 + 1] + "局";
    m.Honba = t.Honba;
    m.RiichiSticks = t.Sticks;
    // 14 - DeadWall tiles are held back from the live count; LiveWall 70 and DeadWall 10 give 4
    // held back and 66 shown.
    m.RestTiles = t.LiveWall - (14 - t.DeadWall);
    m.WallShown = true;
    const int rinshan = 14 - t.DeadWall;
    for (int stack = 1; stack <= 7; ++stack) {
        // Stacks 1 and 2 hold four replacement positions, 1 to 4, from stack 1's upper tile on. A
        // position is hidden while it is within the rinshan count and shown as a back above it.
        // Rinshan 3 hides stack 1 and stack 2's upper tile, and backs stack 2's lower tile.
        WallStack& w = m.Wall[stack];
        if (stack <= 2) {
            // The replacement tiles, taken from the first stack's upper tile on.
            w.Upper = 2 * stack - 1 > rinshan ? WallFace::Back : WallFace::Hidden;
            w.Lower = 2 * stack > rinshan ? WallFace::Back : WallFace::Hidden;
            continue;
        }
        // Stacks 3 to 7 hold the dora indicators in order on top, face down until revealed, and
        // the ura beneath once known.
        const size_t i = static_cast<size_t>(stack - 3);
        w.Upper = WallFace::Back;
        if (i < t.Dora.size()) {
            w.UpperPi = t.Dora[i];
            w.Upper = WallFace::Up;
        }
        if (i < t.Ura.size()) {
            w.LowerPi = t.Ura[i];
            w.Lower = WallFace::Up;
        }
    }
    m.Indicate = t.Caption;
    for (int s = 1; s <= 4; ++s) {
        // Screen seat 1 is replay seat bottom, then on in order; bottom 2 maps screen seats 1-4 to
        // 2, 3, 0, 1.
        const int k = (bottom + s - 1) % 4;
        const ReplaySeat& st = t.Seat[k];
        SeatModel& seat = m.Seat[s];
        seat.Name = t.Names[k];
        seat.Score = st.Score;
        seat.ScoreColour = st.Score > 30000 ? ScoreClass::Leading
                           : st.Score < 0   ? ScoreClass::Negative
                                            : ScoreClass::Normal;
        seat.SeatWind = st.Wind;
        // Only replay seat 0 carries the starting-dealer mark, set to the round wind.
        seat.StartDealerWind = k == 0 ? t.Kyoku / 4 + 1 : 0;
        seat.Stick = st.Stick;
        seat.Speech = SpeechOf(t, k);
        seat.River = RiverOf(st, t.Actor == k && t.Action == 'x');
        for (core::PiCode p : st.Hand) seat.Hand.push_back({p, TileFace::Up, false, false});
        if (st.Drawn != 0) {
            // The drawn tile goes after the hand and is highlighted when this seat acts.
            seat.Hand.push_back({st.Drawn, TileFace::Up, t.Actor == k, true});
        }
        for (size_t j = 0; j < st.Melds.size(); ++j) {
            const bool last = j + 1 == st.Melds.size();
            // Only the acting seat's newest meld, after a call action, is lit.
            const bool called = t.Action == 'c' || t.Action == 'p' || t.Action == 'm' ||
                                t.Action == 'a' || t.Action == 'k';
            seat.Melds.push_back(MeldOf(st.Melds[j], last && called && t.Actor == k));
        }
    }
    return m;
}

}  // namespace quorint
