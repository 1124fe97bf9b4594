// The table model and the user's choices, read from the game's records.
#include "core/river_mark.h"
#include "game.h"

namespace saplomu {
namespace {
// Hand places drawn in the row; the one after is the fourteenth tile of a full hand.
int RowCount(const PlyDat& p) {
    // Rounds the count down to the form 3k+1. For example, 14 tiles give 13, leaving place 14
    // apart; 13 give 13; 11 after a call give 10, leaving place 11 apart.
    return p.TPiCnt == 0 ? 0 : (p.TPiCnt - 1) / 3 * 3 + 1;
}

// Exactly 30000 is still Normal; Hidden is never returned here, only kept by SideView when the
// table is not live.
ScoreClass ClassOf(int32_t score) {
    if (score < 0) return ScoreClass::Negative;
    return score > 30000 ? ScoreClass::Leading : ScoreClass::Normal;
}

std::string RoundLabel(const BaDat& ba, int seatWind) {
    static const char* const kRound[] = {"", "東", "南"};
    static const char* const kHand[] = {"", "一局", "二局"};
    static const char* const kSeat[] = {"", "東家", "南家"};
    // Only 1 or 2 selects a name; any other value, 0 included, adds an empty piece instead of
    // reading past the arrays.
    const auto pick = [](const char* const* names, int i) {
        return std::string(i == 1 || i == 2 ? names[i] : "");
    };
    return pick(kRound, ba.BaKaze) + pick(kHand, ba.KyokuNo) + "（" + pick(kSeat, seatWind) +
           "です）";
}
}  // namespace

ShownTile Game::HandTile(int side, int i) const {
    const PlyDat& p = ply[side];
    // Outside a live table, or outside places 1 to TPiCnt, the default ShownTile is returned: code
    // 0, not shown.
    if (!scene_.live || i < 1 || i > p.TPiCnt) return {};
    const PiCode t = p.TPi[i];
    const bool user = side == kUser;
    const bool faceUp = user || showComHand || OpenMode == 1;
    const int dealt = scene_.dealShown[side];
    // A dealShown of 0 or more means the deal is still being animated: places past the count dealt
    // so far stay blank, and the win, draw and drawn-tile rules below are skipped.
    if (dealt >= 0) {
        if (i > dealt) return {};
        return {t, user ? TileLook::Hand : faceUp ? TileLook::Face : TileLook::Back};
    }
    const int row = RowCount(p);
    // The winner's hand is all face up; any place past the row, the winning tile, is marked.
    if (scene_.winReveal[side]) return {t, i <= row ? TileLook::Face : TileLook::FaceMarked};
    // Exhaustive draw: places up to drawReveal turn face up, and a hand whose TenpaiFlg is not 1
    // is shown marked.
    if (i <= scene_.drawReveal) {
        return {t, p.TenpaiFlg == 1 ? TileLook::Face : TileLook::FaceMarked};
    }
    const HandShow mode = handShow[side];
    const bool apart = i > row;
    // A place past the row is shown only while the hand is Drawn or Full; after a deal or a
    // discard it stays blank.
    if (apart && (mode == HandShow::Dealt || mode == HandShow::Discarded)) return {};
    const bool drawn = apart && mode == HandShow::Drawn;
    if (user) {
        if (Highlighted(i)) return {t, TileLook::HandLit};
        return {t, drawn ? TileLook::HandDrawn : TileLook::Hand};
    }
    if (!faceUp) return {t, drawn ? TileLook::BackDrawn : TileLook::Back};
    return {t, drawn ? TileLook::FaceMarked : TileLook::Face};
}

SideModel Game::SideView(int side) const {
    SideModel m;
    const PlyDat& p = ply[side];
    m.handCount = p.TPiCnt;
    for (int i = 1; i <= p.TPiCnt; ++i) {
        m.hand[i] = HandTile(side, i);
        // drawnPos ends as the last place past the row that is shown, and only once the deal is
        // over.
        if (i > RowCount(p) && m.hand[i].look != TileLook::None && scene_.dealShown[side] < 0) {
            m.drawnPos = static_cast<int16_t>(i);
        }
    }
    // Melds are laid once the deal is over.
    if (scene_.live && scene_.dealShown[side] < 0) {
        const HandShow mode = handShow[side];
        m.meldCount = p.MtCnt;
        for (int k = 1; k <= p.MtCnt; ++k) {
            MeldModel& mm = m.melds[k];
            const PiCode t = p.MtPi[k];
            mm.kind = static_cast<MeldKind>(p.MtKind[k]);
            mm.latest = k == p.MtLast && (mode == HandShow::Discarded || mode == HandShow::Full);
            // For example, a chii of 3-4-5 with 4 taken lays 4, 3, 5 and sets calledPos to 0. Pon
            // and kan lay three copies and leave calledPos at -1.
            if (mm.kind == kMtChii) {
                // The tile taken from the opponent first, then the other two ascending.
                const PiCode taken = p.MtNakiPi[k];
                mm.tiles[0] = taken;
                int n = 1;
                for (int d = 0; d < 3; ++d) {
                    if (t + d != taken) mm.tiles[n++] = static_cast<PiCode>(t + d);
                }
                mm.calledPos = 0;
            } else {
                mm.tiles[0] = mm.tiles[1] = mm.tiles[2] = t;
            }
        }
    }
    if (scene_.live) {
        // called is indexed from 0 while discards count from 1. SuteCnt stays within kSuteMax
        // because Sute refuses to go past it.
        bool called[kSuteMax] = {};
        for (int i = 1; i <= p.SuteCnt; ++i) called[i - 1] = p.KuwarePi[i] != 0;
        // The result is compared with 1-based discard numbers, so a value outside 1 to SuteCnt
        // puts the marker on no tile.
        const int marked = core::RiverMarkDiscard(
            std::span<const bool>(called, static_cast<size_t>(p.SuteCnt)), reachSute[side]);
        for (int i = 1; i <= p.SuteCnt; ++i) {
            if (called[i - 1]) continue;
            // Called discards are skipped, so river positions in the model no longer match SuteCnt
            // numbering. latest needs both the side's final discard and its suteMarked flag.
            m.river.push_back({p.SutePi[i], i == p.SuteCnt && suteMarked[side] != 0, i == marked});
        }
        m.score = p.Score;
        m.scoreClass = ClassOf(p.Score);
        m.reachStick = p.Reach > 0;
    }
    m.speech = scene_.speech[side];
    m.seatWind = p.ZaKaze;
    return m;
}

TableModel Game::Table() const {
    TableModel t;
    // Hand-independent fields are filled even on an empty table; the round, sticks and indicators
    // are filled only while live.
    t.live = scene_.live;
    t.side[kUser] = SideView(kUser);
    t.side[kCom] = SideView(kCom);
    t.openHands = showComHand || OpenMode == 1;
    t.settingsEditable = GameMode == GameStage::None;
    t.hanchanNo = hanchan.HanchanNo;
    t.finishedHanchan = settledHanchan_;
    if (!scene_.live) return t;
    t.roundLabel = RoundLabel(ba, ply[kUser].ZaKaze);
    t.honba = ba.Tumiboo;
    t.sticks = ba.Reachboo;
    t.drawsLeft = ba.TumoRes;
    // doraShown is capped at 5 because dora holds five indicators.
    t.doraShown = static_cast<int16_t>(std::min<int>(ba.DoraOpen, 5));
    for (int i = 1; i <= 5; ++i) t.dora[i] = ba.DoraPi[i];
    // The ura indicator comes from DoraPi[0]; uraShown tells the window whether to turn it up.
    t.ura = ba.DoraPi[0];
    t.uraShown = scene_.uraShown;
    t.firstDealer = ba.FirstOya;
    t.roundWind = ba.BaKaze;
    return t;
}

void Game::RefreshChoices() {
    // The menu is cached in menu_ so that Choices can stay const; Choices reports whatever the
    // last refresh stored.
    menu_ = SetMenu();
}

UserChoices Game::Choices() const {
    UserChoices c;
    c.toAct = UserToAct();
    c.choosingChii = ChiiSelect;
    c.choosingKan = KanSelect;
    // The menu and cursor are copied only while the user is to act; otherwise they keep their
    // defaults.
    if (c.toAct) {
        c.mayDraw = PlayState == Phase::UserDraw;
        c.mayDiscard = PlayState == Phase::UserDiscard || PlayState == Phase::UserCallDiscard;
        c.menu = menu_;
        c.cursor = CursorIdx;
    }
    // These captions match the ones ShowPopUp passes to the pop-up menu.
    c.reachCaption = ply[kUser].Reach == kReachChoosing ? "リーチ解除" : "リーチ";
    c.agariCaption = PlayState == Phase::UserDraw ? "アガリ(ロン)" : "アガリ(ツモ)";
    c.hint = view_.hint;
    c.hintColour = view_.hintColour;
    return c;
}

}  // namespace saplomu
