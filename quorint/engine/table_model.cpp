// The table as the window paints it, read from the game's records and from what the game
// has shown so far.
#include <algorithm>

#include "game.h"
#include "game_texts.h"
#include "seat.h"

namespace quorint {
namespace {

// Index 0 is empty; round numbers 1-9 map to their kanji.
const char* const kKanjiNum[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// A hand tile in the display mode the game last gave the seat.
HandTile HandTileOf(const Game& g, int seat, int i, bool openHands) {
    const PlyInfo& ply = g.Ply[seat];
    HandTile t;
    t.Pi = ply.TePi[i];
    // The last tile is the drawn one only while SuteFlg is 1, the seat holding one tile over and
    // owing a discard.
    t.Drawn = i == ply.PiSum && ply.SuteFlg == 1;
    // The end-of-hand modes show the faces even of a closed hand; other modes fall through to the
    // hidden and lit rules below.
    switch (g.Shown().seat[seat].handMode) {
        case 4:  // ron
        case 6:  // face up
            return t;
        case 5:  // tsumo: the winning tile lit
            t.Lit = t.Drawn;
            return t;
        case 7:  // highlighted
            t.Lit = true;
            return t;
        // At an exhaustive draw a user hand that is not ready stays face up but lit, while other
        // seats that are not ready lie face down.
        case 9:  // exhaustive draw: the ready hands show, the others lie face down
            if (g.Agari.TenpaiFlg[seat] == 1) return t;
            if (seat == 1) {
                t.Lit = true;
            } else {
                t.Face = TileFace::LyingBack;
            }
            return t;
        default:
            break;
    }
    if (seat != 1 && !openHands) {
        t.Face = TileFace::StandingBack;
        return t;
    }
    // After a draw (mode 1) the drawn tile is lit; while the game waits on the user, HandTileLit
    // decides each of the user's tiles instead.
    t.Lit = g.Shown().seat[seat].handMode == 1 && t.Drawn;
    if (seat == 1 && g.Waiting() != Game::UserWait::None) t.Lit = g.HandTileLit(i);
    return t;
}

// The river without the claimed tiles; the riichi discard lies sideways, and when it was
// claimed the mark passes to the seat's next discard.
std::vector<RiverTile> RiverOf(const PlyInfo& ply, bool newestLit) {
    // E.g. riichi on discard 5 (ReachSuteSum 5, Reach 2) claimed by another seat: discard 5 is
    // skipped and discard 6 lies sideways. While Reach is 1 the latest discard is taken as the
    // riichi tile.
    std::vector<RiverTile> river;
    bool nextSideways = false;
    for (int k = 1; k <= ply.SuteSum; ++k) {
        const SuteEntry& e = ply.SutePiList[k];
        const bool reachTile =
            (k == ply.ReachSuteSum && ply.Reach == 2) || (ply.Reach == 1 && k == ply.SuteSum);
        if (e.NakiHNo != 0) {
            if (reachTile) nextSideways = true;
            continue;
        }
        // Only the seat's last discard can be lit, and only when the river was last shown in mode
        // 2; if it was claimed nothing is lit.
        river.push_back({e.Pi, reachTile || nextSideways, k == ply.SuteSum && newestLit});
        nextSideways = false;
    }
    return river;
}

Meld MeldOf(const MentsRec& m, int seat, bool lit) {
    Meld meld;
    meld.Lit = lit;
    // Where the claimed tile came from, seen from the seat: 1 before, 2 across, 3 after.
    const int fromDr = m.FromHNo == 0 ? 0 : 4 - RelPos(m.FromHNo, seat);
    // Positions go in from 3 down to 1, so Tiles[0] is the right end; every meld shows three
    // tiles, a kan's fourth shown through the face of its middle tile.
    for (int pos = 3; pos >= 1; --pos) {
        MeldTile t;
        t.Pi = m.Pi;
        switch (m.Kind) {
            case kMentsChii:
                t.Pi = m.MentsPi[pos];
                // A chii comes from the previous seat, so its left tile lies sideways.
                t.Sideways = pos == 1;
                break;
            case kMentsPon:
                t.Sideways = pos == fromDr;
                break;
            case kMentsAnkan:
                if (pos == 2) t.Face = MeldTileFace::ClosedBack;
                break;
            case kMentsMinkan:
                if (pos == 2) t.Face = MeldTileFace::KanStack;
                t.Sideways = pos == fromDr;
                break;
            default:
                break;
        }
        meld.Tiles.push_back(t);
    }
    return meld;
}

}  // namespace

// Builds the model from the game's records and the ShownScreen state, so a seat's river, hand and
// melds appear only once the game has shown them.
TableModel Game::Table() const {
    TableModel m;
    const TableShown& shown = screen_.Shown();
    m.OpenHands = OpenMode == 1 || allHandsShown_;
    m.PiColor = Set.PiColor;
    m.SettingsMayChange = Ba.Phase == 0 && !gameRunning_;
    // While a game runs, the hanchan in progress is not finished, so one is taken off SiaiNo,
    // never going below 0.
    m.FinishedHanchan = gameRunning_ ? std::max(0, SiaiNo - 1) : SiaiNo;
    m.Centre = shown.centre;
    // The clamp keeps the index inside kKanjiNum for any KyokuNo.
    const int kyoku = std::clamp<int>(Ba.KyokuNo, 0, 9);
    m.RoundLabel = std::string(WindName(Ba.BaKaze)) + kKanjiNum[kyoku] + "局";
    m.Honba = Ba.TumibooSum;
    m.RiichiSticks = Ba.ReachbooSum;
    m.RestTiles = Ba.RestPiSum;
    m.TwoHanMinimum = Ba.MinHan == 2;
    m.WallShown = shown.wall != 0;
    for (int stack = 1; stack <= 7; ++stack) {
        const WanEntry& upper = Ba.WanPi[2 * stack - 1];
        const WanEntry& lower = Ba.WanPi[2 * stack];
        auto face = [&](const WanEntry& e) {
            // Wall state 1 (after DispWanpi) shows every tile's back whatever its own state; state
            // 2 lets each tile's State decide: 0 hidden, 1 back, 2 face up.
            const int state = shown.wall == 1 ? 1 : e.State;
            return state == 0 ? WallFace::Hidden : state == 1 ? WallFace::Back : WallFace::Up;
        };
        m.Wall[stack] = {upper.Pi, lower.Pi, face(upper), face(lower)};
    }
    if (shown.indicate == 1) m.Indicate = IndicateText();
    if (shown.indicate == 2) m.Indicate = "チーする牌を選んでください";
    if (shown.indicate == 3) m.Indicate = "カンする牌を選んでください";
    if (shown.indicate == 4) m.Indicate = "リーチのための捨て牌を選んでください";
    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& ply = Ply[s];
        const SeatShown& v = shown.seat[s];
        SeatModel& seat = m.Seat[s];
        seat.Name = ply.Name;
        seat.Score = ply.Score;
        // E.g. exactly 30000 stays Normal, 30100 is Leading and -100 is Negative.
        seat.ScoreColour = ply.Score > 30000 ? ScoreClass::Leading
                           : ply.Score < 0   ? ScoreClass::Negative
                                             : ScoreClass::Normal;
        seat.SeatWind = ply.ZaKaze;
        // Only the starting dealer's seat carries the round wind marker.
        seat.StartDealerWind = s == Ba.StartOya ? Ba.BaKaze : 0;
        seat.Stick = m.Centre && v.stick;
        seat.Speech =
            v.balloon >= 1 && v.balloon <= 7 ? static_cast<Balloon>(v.balloon) : Balloon::None;
        if (v.riverShown) seat.River = RiverOf(ply, v.riverNewestLit);
        if (v.handShown > 0) {
            // handShown can exceed the hand after a full reveal, so it is capped at PiSum; melds
            // show only with the hand, and only the last meld can be lit.
            const int n = std::min<int>(v.handShown, ply.PiSum);
            for (int i = 1; i <= n; ++i) seat.Hand.push_back(HandTileOf(*this, s, i, m.OpenHands));
            for (int j = 1; j <= ply.MentsCnt; ++j) {
                seat.Melds.push_back(MeldOf(ply.Ments[j], s, v.meldLit && j == ply.LastMentsIdx));
            }
        }
    }
    return m;
}

}  // namespace quorint
