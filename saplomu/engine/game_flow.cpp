// Game, hanchan and hand start, dealer choice, the hand advance and the hanchan end.
#include "core/num_to_str.h"
#include "game.h"
#include "hanchan_point.h"

namespace saplomu {
namespace {
constexpr std::string_view kCaption = "麻雀ゲーム「Saplomu」";
}  // namespace

// view_ holds references to ending_ and scene_. Once EndGame sets ending_, its next pause or
// window throws GameEnded.
Game::Game(GameView& view, uint32_t seed) : view_(view, ending_, scene_), rng_(seed) {}

std::string Game::NumToStr(long value, int mode) const {
    return core::NumToStr(value, mode, core::Program::TwoPlayer);
}

bool Game::StartGame() {
    if (GameMode != GameStage::None) return false;
    // No game starts when one is already running or when the chosen tiles leave no draws. Once
    // past these checks, true is returned even if the game ends inside the guarded start.
    if (CalTumoSum(env.UsePi, rule.KanDora == 1) <= 0) return false;
    Guard([&] {
        view_.EnableStart(false);
        WriteAgariLog(0);
        hanchan = HanchanRec{};
        settledHanchan_ = 0;
        pool = BuildTilePool(env.UsePi);
        StartMj();
    });
    return true;
}

void Game::EndGame() {
    // Inside an entry point only the flag is set. The gate throws at the next view call, and the
    // outermost Guard then calls Abandon.
    if (running_ > 0) {
        ending_ = true;
    } else if (GameMode != GameStage::None) {
        Abandon();
    }
}

void Game::Abandon() {
    ending_ = false;
    // Rolling the hanchan number back to the last settled one drops the unfinished hanchan while
    // its predecessors keep their records.
    hanchan.HanchanNo = settledHanchan_;
    GameMode = GameStage::None;
    PlayState = Phase::None;
    ChiiSelect = KanSelect = false;
    chii.chosen = kan.chosen = 0;
    CursorIdx = HoverIdx = 0;
    handShow = {};
    view_.Prompt("", PromptColour::Orange);
    PreGraph();
    view_.EnableStart(true);
}

void Game::StartMj() {
    ++hanchan.HanchanNo;
    view_.SetCaption(std::string(kCaption) + "　 {" + NumToStr(hanchan.HanchanNo, 4) +
                     "/５半荘目}");
    ba.FirstOya = static_cast<int16_t>(std::uniform_int_distribution<int>(1, 2)(rng_));
    // A scripted first dealer replaces the random one only when nonzero; the random draw still
    // consumes the generator either way.
    if (script != nullptr && script->firstOya != 0) ba.FirstOya = script->firstOya;
    ba.BaKaze = 1;
    ba.KyokuNo = 1;
    ba.Reachboo = 0;
    ba.Tumiboo = 0;
    ply[kUser].Score = ply[kCom].Score = StartScore();
    KyokuCnt = 0;
    HanchanOver = 0;
    InitPi();
}

void Game::InitPlyDat(PlyDat& p) {
    PlyDat fresh;
    fresh.OyaFlg = p.OyaFlg;
    fresh.ZaKaze = p.ZaKaze;
    fresh.Score = p.Score;
    fresh.TumoLeft = p.TumoLeft;
    // Only dealer flag, seat wind, score and draws left survive into the fresh record.
    p = fresh;
}

void Game::InitPi() {
    drawAsked_ = false;  // a double click never reaches into the next hand
    ++KyokuCnt;
    // From the second hand on, Renchan decides the next dealer and may end the hanchan. After the
    // last hanchan of the game the engine goes idle instead of starting another.
    if (KyokuCnt > 1) {
        Renchan();
        if (HanchanOver == 1) {
            if (hanchan.HanchanNo != kHanchanPerGame) {
                StartMj();
            } else {
                PreGraph();
                view_.EnableStart(true);
                GameMode = GameStage::None;
                view_.Changed();
            }
            return;
        }
    }
    InitPlyDat(ply[kUser]);
    InitPlyDat(ply[kCom]);
    brain_[kUser].NewHand();
    brain_[kCom].NewHand();
    AgariSide = 0;
    handShow = {};
    suteMarked = {};
    reachSute = {};
    SetOya();
    // The dealer's fourteenth tile is in the sorted hand, drawn like the others.
    handShow[ba.Oya] = HandShow::Full;

    // Shuffle: each wall position takes a pool entry not taken yet.
    Dim<int16_t, kWallSize> taken;
    // Rejection sampling: an index already taken is drawn again, so each pool entry lands in
    // exactly one wall position. A scripted wall replaces the result afterwards, so the generator
    // advances the same either way.
    std::uniform_int_distribution<int> pick(1, pool.Cnt);
    ba.WanPi = {};
    for (int i = 1; i <= pool.Cnt; ++i) {
        int e;
        do e = pick(rng_);
        while (taken[e]);
        ba.WanPi[i] = pool.Pi[e];
        taken[e] = 1;
    }
    if (script != nullptr && script->next < script->walls.size())
        ba.WanPi = script->walls[script->next++];

    int pos = 0;
    for (int side : {kUser, kCom}) {
        PlyDat& p = ply[side];
        // The dealer takes 14 tiles and the other side 13, from wall positions 1 to 27. The dora
        // indicators therefore start at 28.
        p.TPiCnt = static_cast<int16_t>(p.OyaFlg == 1 ? 14 : 13);
        for (int i = 1; i <= p.TPiCnt; ++i) p.TPi[i] = ba.WanPi[++pos];
    }
    ba.DoraPi = {};
    const int nIndi = rule.KanDora == 1 ? 6 : 2;
    // With kan dora, six indicators fill positions 28 to 33, otherwise two fill 28 and 29. WanPtr
    // marks the last position used, 33 or 29.
    for (int i = 0; i < nIndi; ++i) ba.DoraPi[i] = ba.WanPi[28 + i];
    ba.WanPtr = static_cast<int16_t>(27 + nIndi);
    ba.DoraOpen = 1;
    ba.TumoRes = static_cast<int16_t>(std::min(pool.Cnt - ba.WanPtr, kDrawLimit));
    ba.TumoResInit = ba.TumoRes;
    for (int side : {kUser, kCom}) {
        PlyDat& p = ply[side];
        // Integer division splits the draws. With TumoRes 99, the dealer gets (99-14+14)/2 = 49
        // and the other side (99-13+14)/2 = 50.
        p.TumoLeft = static_cast<int16_t>((ba.TumoRes - p.TPiCnt + 14) / 2);
    }
    view_.Draw(DrawPart::Deal);
    HaiPai();
    ChiiSelect = false;
    KanSelect = false;
    HoverIdx = 0;
    if (ba.Oya == kUser) {
        PlayState = Phase::UserDiscard;
        DispPlyInst();
        CursorIdx = 0;
    } else {
        PlayState = Phase::ComDiscard;
        // When the COM's turn returns 1, this hand start leaves without marking the game as
        // playing or notifying the view.
        if (ComTurn() == 1) return;
    }
    GameMode = GameStage::Playing;
    view_.Changed();
}

void Game::SetOya() {
    const int f = ba.FirstOya, k = ba.KyokuNo;
    int oya;
    // First dealer 1 makes the user deal in hand 1 and the COM in hand 2; first dealer 2 reverses
    // this. Any other hand number is fatal, so Renchan must keep KyokuNo at 1 or 2.
    if ((f == 1 && k == 1) || (f == 2 && k == 2)) {
        oya = kUser;
    } else if ((f == 1 && k == 2) || (f == 2 && k == 1)) {
        oya = kCom;
    } else {
        core::Fatal("SetOya() Error !!");
    }
    ba.Oya = static_cast<int16_t>(oya);
    ply[oya].OyaFlg = 1;
    ply[oya].ZaKaze = 1;
    ply[Opp(oya)].OyaFlg = 0;
    ply[Opp(oya)].ZaKaze = 2;
}

void Game::Renchan() {
    bool pass;
    // After a win, the dealer winning keeps the deal and adds a counter, while the other side
    // winning resets the counter and passes the deal. After a draw the counter always grows. Rule
    // 0 always passes the deal, rule 1 passes unless the dealer is tenpai, and other values keep
    // the dealer.
    if (AgariSide != 0) {
        pass = AgariSide != ba.Oya;
        ba.Tumiboo = static_cast<int16_t>(pass ? 0 : ba.Tumiboo + 1);
    } else {
        ++ba.Tumiboo;
        switch (rule.Renchan) {
            case 0:
                pass = true;
                break;
            case 1:
                pass = ply[ba.Oya].TenpaiFlg != 1;
                break;
            default:
                pass = false;
                break;
        }
    }
    if (!pass) return;
    // Each wind has two hands. Passing from hand 2 of the first wind moves to hand 1 of the
    // second; passing from hand 2 of the second ends the hanchan.
    if (++ba.KyokuNo == 3) {
        if (ba.BaKaze == 1) {
            ba.BaKaze = 2;
            ba.KyokuNo = 1;
        } else {
            GameMode = GameStage::HanchanEnded;
            EndMj();
            HanchanOver = 1;
        }
    }
}

void Game::EndMj() {
    const int h = hanchan.HanchanNo;
    const int32_t us = ply[kUser].Score, cs = ply[kCom].Score;
    hanchan.PlyScore[h] = us;
    hanchan.ComScore[h] = cs;
    // The lower score sets the loser's points through LoserPoint, and the winner gets their
    // negation. A tie gives both sides 0 and records no winner.
    if (cs < us) {
        hanchan.ComPoint[h] = LoserPoint(cs);
        hanchan.PlyPoint[h] = static_cast<int16_t>(-hanchan.ComPoint[h]);
        hanchan.Winner[h] = 1;
        ++hanchan.PlyWin;
    } else if (us < cs) {
        hanchan.PlyPoint[h] = LoserPoint(us);
        hanchan.ComPoint[h] = static_cast<int16_t>(-hanchan.PlyPoint[h]);
        hanchan.Winner[h] = 2;
        ++hanchan.ComWin;
    } else {
        hanchan.PlyPoint[h] = hanchan.ComPoint[h] = 0;
        hanchan.Winner[h] = 0;
    }
    settledHanchan_ = static_cast<int16_t>(h);
    view_.Beep();
    view_.ShowWindow(WindowKind::Result);
    view_.ShowWindow(WindowKind::Kiroku);
    if (h == kHanchanPerGame) {
        view_.ShowWindow(WindowKind::Sougou);
        // Winning every hanchan of the game with TumoOnly 0 turns on open mode for the rest of the
        // run.
        if (hanchan.PlyWin == kHanchanPerGame && env.TumoOnly == 0) {
            view_.Message("＼（＾－＾） ５連勝のおまけ （＾Ｏ＾）／",
                          "プログラム終了時まで他家の手牌をオープンモードでゲームできます");
            OpenMode = 1;
        }
    }
}

void Game::HaiPai() {
    const int first = ba.Oya, second = Opp(ba.Oya);
    // The deal animates four rounds of four tiles per side, dealer first. The hands are then
    // sorted and redrawn place by place up to kHandMax.
    for (int j = 0; j < 4; ++j) {
        view_.Draw(DrawPart::DealStep, first, 4 * j + 4);
        view_.Pause(0.45);
        view_.Draw(DrawPart::DealStep, second, 4 * j + 4);
        view_.Pause(0.45);
    }
    SortHand(ply[kUser]);
    SortHand(ply[kCom]);
    view_.Draw(DrawPart::DealHide);
    for (int i = 1; i <= kHandMax; ++i) {
        view_.Draw(DrawPart::DealStep, first, i);
        view_.Draw(DrawPart::DealStep, second, i);
        view_.Pause(0.1);
    }
    view_.Draw(DrawPart::PlyHand, kUser);
    view_.Draw(DrawPart::ComHand, kCom);
}

void Game::PreGraph() {
    view_.SetCaption(kCaption);
    view_.Draw(DrawPart::Clear);
}

}  // namespace saplomu
