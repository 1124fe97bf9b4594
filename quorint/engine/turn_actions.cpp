// Draws, discards, calls, kans and riichi.
#include <string>

#include "game.h"
#include "seat.h"

namespace quorint {

// TumoCnt is advanced before the read, so the first draw takes YamaPi[1]; the slot is zeroed once
// taken.
void Game::PlyTumo(int h) {
    PlyInfo& p = Ply[h];
    ++Ba.TumoCnt;
    p.TumoPi = Ba.YamaPi[Ba.TumoCnt];
    Ba.YamaPi[Ba.TumoCnt] = 0;
    Emit([&](GameEvents& e) { e.Draw(h, p.TumoPi); });
    ++p.PiSum;
    p.TePi[p.PiSum] = p.TumoPi;
    // SuteFlg 1 marks that the seat now holds an extra tile and must discard.
    p.SuteFlg = 1;
    screen_.DispPlyPi(h, 1);
    --Ba.RestPiSum;
    screen_.DispCenter(3);
    SetPiMap(p);
    // Only seat 1, the user, is offered the 九種倒牌 abort, and only when check kind 2 passes;
    // returning here leaves Act.HNo unset.
    if (h == 1 && CheckRyuukyoku(2) &&
        screen_.Ask(Question::Kyuusyu, "《九種倒牌》で流局にしますか？")) {
        Act.State = kActRyuukyoku;
        Agari.RkKind = kRkKyuusyu;
        return;
    }
    Act.HNo = static_cast<int16_t>(h);
    Act.State = kActSuteTumo;
    SetKanOpt(p);
    // Puts the user's keyboard cursor on the drawn tile, which sits at the last position.
    if (h == 1) KeyPos = p.PiSum;
}

// Replacement draw from WanPi after a kan. RinFlg records this kind of draw until the next PlySute
// clears it.
void Game::PlyRinTumo(int h) {
    PlyInfo& p = Ply[h];
    ++Ba.RinCnt;
    p.TumoPi = Ba.WanPi[Ba.RinCnt].Pi;
    Ba.WanPi[Ba.RinCnt].Pi = 0;
    Emit([&](GameEvents& e) { e.Draw(h, p.TumoPi); });
    Ba.WanPi[Ba.RinCnt].State = 0;
    ++p.PiSum;
    p.TePi[p.PiSum] = p.TumoPi;
    p.SuteFlg = 1;
    p.RinFlg = 1;
    screen_.DispCenter(6);
    screen_.DispPlyPi(h, 1);
    --Ba.RestPiSum;
    screen_.DispCenter(3);
    SetPiMap(p);
    Act.HNo = static_cast<int16_t>(h);
    Act.State = kActSuteTumo;
    SetKanOpt(p);
    if (h == 1) KeyPos = p.PiSum;
}

void Game::PlySute(int h, PiCode pi) {
    PlyInfo& p = Ply[h];
    int pos = FindPi(p, pi);
    // FindPi gives 0 when the tile is not held; the game then notices the error and discards
    // position 1 rather than stopping.
    if (pos == 0) {
        screen_.Notice("捨て牌エラー(SutePi=" + std::to_string(pi) + ")が発生しました。\n" +
                           "処理続行のため手牌の最左牌を捨てます。",
                       "☆☆ お知らせ ☆☆", NoticeKind::Info);
        pos = 1;
        pi = p.TePi[1];
    }
    p.TePi[pos] = 0;
    p.SuteFlg = 0;
    p.RinFlg = 0;
    SortTePi(p);
    Emit([&](GameEvents& e) { e.Discard(h, pi, p.Reach == 1); });
    // Both bounded lists are checked before either counter grows.
    Check(p.SuteSum < kSuteListMax && Ba.SuteCnt < kSuteHistMax, "PlySute() Error !!");
    ++p.SuteSum;
    ++p.KawaSum;
    ++p.SutePiCnt[pi];
    // NakiHNo starts at 0; PlyKuware fills it in if this discard is later called.
    p.SutePiList[p.SuteSum] = SuteEntry{pi, 0};
    ++Ba.SuteCnt;
    Ba.SuteHist[Ba.SuteCnt] = pi;
    // LastSuteIdx indexes the table-wide Ba.SuteHist, not the seat's own list.
    p.LastSuteIdx = Ba.SuteCnt;
    // Only an accepted riichi (Reach 2) keeps the missed-chankan furiten past a discard.
    if (p.Reach != 2) p.TyanFuriten = 0;
    screen_.DispPlyPi(h, 2);
    screen_.DispPlySutePi(h, 2);
    Act = ActInfo{};
    if (CheckRyuukyoku(3)) {
        Act.State = kActRyuukyoku;
        Agari.RkKind = kRkSuufon;
        return;
    }
    // Opens the claim round: Others[1..3] hold the other seats in turn order from the discarder.
    Queri = QueriInfo{};
    Queri.Pending = 1;
    for (int k = 2; k <= 4; ++k) Queri.Others[k - 1] = static_cast<int16_t>(NextHNo(h, k));
    Queri.SuteHNo = static_cast<int16_t>(h);
    Queri.SutePi = pi;
    SetPiMap(p);
    SetNakiOpt(p);
}

namespace {
// Takes the concealed tile at the first position holding pi; false when none.
bool TakeTile(PlyInfo& p, PiCode pi) {
    for (int i = 1; i <= p.PiSum; ++i) {
        if (p.TePi[i] == pi) {
            p.TePi[i] = 0;
            return true;
        }
    }
    return false;
}
}  // namespace

void Game::PlyChii(int h) {
    PlyInfo& p = Ply[h];
    const int a = FindPi(p, ChiiReq.Pi[2]);
    const int b = FindPi(p, ChiiReq.Pi[3]);
    // a == b would mean both hand tiles came from one position, for example when the two requested
    // tiles are identical and held once.
    if (a == 0 || b == 0 || a == b) FatalWarn("チーできません");
    p.TePi[a] = 0;
    p.TePi[b] = 0;
    SortTePi(p);
    p.SuteFlg = 1;
    const int idx = ++p.MentsCnt;
    MentsRec& m = p.Ments[idx];
    // The meld's Pi is the middle of the run, the lowest tile plus one: a claimed 3 with 4 and 5
    // gives 4.
    PiCode lo = ChiiReq.Pi[1];
    for (int i = 2; i <= 3; ++i) lo = std::min(lo, ChiiReq.Pi[i]);
    m = MentsRec{};
    m.Pi = static_cast<PiCode>(lo + 1);
    m.Kind = kMentsChii;
    m.MentsPi = ChiiReq.Pi;
    m.OpenFlg = 1;
    m.FromHNo = ChiiReq.FromHNo;
    m.Suit = static_cast<int16_t>(m.Pi / 10);
    ++p.ChiiSum;
    ++p.NakiMentsSum;
    p.NakiMentsIdx[p.NakiMentsSum] = static_cast<int16_t>(idx);
    p.LastMentsIdx = static_cast<int16_t>(idx);
    ++Ba.NakiCnt;
    ++Ba.NakiSuteCnt;
    // Marks the discarder's last river tile as taken before the event and display go out.
    PlyKuware(ChiiReq.FromHNo, h);
    Emit([&](GameEvents& e) {
        e.Call(h, CallKind::Chii, ChiiReq.Pi[1], ChiiReq.FromHNo, ChiiReq.Pi[2], ChiiReq.Pi[3]);
    });
    ChiiReq = ChiiRequest{};
    screen_.DispPlyPi(h, 3);
    Act = ActInfo{};
    Act.HNo = static_cast<int16_t>(h);
    Act.State = kActSuteNaki;
    SetPiMap(p);
}

void Game::PlyPon(int h) {
    PlyInfo& p = Ply[h];
    const PiCode pi = PonReq.Pi;
    // The check counts concealed copies, so the two TakeTile calls below always find a tile.
    if (p.PiMap[pi].Te < 2) FatalWarn("ポンできません");
    TakeTile(p, pi);
    TakeTile(p, pi);
    SortTePi(p);
    p.SuteFlg = 1;
    ++p.PonSum;
    const int idx = ++p.MentsCnt;
    MentsRec& m = p.Ments[idx];
    m = MentsRec{};
    m.Pi = pi;
    m.Kind = kMentsPon;
    m.MentsPi.fill(pi);
    m.OpenFlg = 1;
    m.FromHNo = PonReq.FromHNo;
    m.Suit = static_cast<int16_t>(pi / 10);
    ++p.NakiMentsSum;
    p.NakiMentsIdx[p.NakiMentsSum] = static_cast<int16_t>(idx);
    p.LastMentsIdx = static_cast<int16_t>(idx);
    ++Ba.NakiCnt;
    ++Ba.NakiSuteCnt;
    PlyKuware(PonReq.FromHNo, h);
    Emit([&](GameEvents& e) { e.Call(h, CallKind::Pon, pi, PonReq.FromHNo); });
    screen_.DispPlyPi(h, 3);
    Act = ActInfo{};
    Act.HNo = static_cast<int16_t>(h);
    Act.State = kActSuteNaki;
    SetPiMap(p);
}

// Only the discarder's last entry is marked, so this must run before that seat discards again. The
// tile leaves KawaSum but stays in SutePiList.
void Game::PlyKuware(int kuwareId, int nakiId) {
    PlyInfo& d = Ply[kuwareId];
    ++d.KuwareSum;
    --d.KawaSum;
    d.SutePiList[d.SuteSum].NakiHNo = static_cast<int16_t>(nakiId);
    screen_.DispPlySutePi(kuwareId, 1);
}

void Game::PlyKan(int h) {
    PlyInfo& p = Ply[h];
    const PiCode pi = KanReq.Pi;
    const int kind = KanReq.Kind;
    // Closed kan takes 4 concealed tiles, open kan 3, and added kan 1. held must match exactly, so
    // an added kan with a second concealed copy fails.
    int need = kind == kKanClosed ? 4 : kind == kKanOpen ? 3 : kind == kKanAdded ? 1 : 0;
    int held = 0;
    for (int i = 1; i <= p.PiSum; ++i) held += p.TePi[i] == pi;
    if (need == 0 || held != need) core::Fatal("PlyKan Error !!");
    for (int i = 0; i < need; ++i) TakeTile(p, pi);
    SortTePi(p);
    // SuteFlg goes to 0 because the replacement draw sets it again.
    p.SuteFlg = 0;
    int idx = 0;
    if (kind == kKanAdded) {
        for (int i = 1; i <= p.MentsCnt; ++i) {
            // An added kan upgrades an existing pon of the same tile. The last matching pon is
            // used, and PonSum moves to KanSum.
            if (p.Ments[i].Kind == kMentsPon && p.Ments[i].Pi == pi) idx = i;
        }
        if (idx == 0) core::Fatal("PlyKan Error !!");
        MentsRec& m = p.Ments[idx];
        m.Kind = kMentsMinkan;
        m.OpenFlg = 1;
        m.KanKind = 2;
        ++p.KanSum;
        --p.PonSum;
    } else {
        idx = ++p.MentsCnt;
        MentsRec& m = p.Ments[idx];
        m = MentsRec{};
        m.Pi = pi;
        m.MentsPi.fill(pi);
        m.Suit = static_cast<int16_t>(pi / 10);
        ++p.KanSum;
        if (kind == kKanClosed) {
            m.Kind = kMentsAnkan;
        } else {
            m.Kind = kMentsMinkan;
            m.OpenFlg = 1;
            m.KanKind = 1;
            m.FromHNo = KanReq.FromHNo;
            ++p.NakiMentsSum;
            p.NakiMentsIdx[p.NakiMentsSum] = static_cast<int16_t>(idx);
            ++Ba.NakiSuteCnt;
        }
    }
    // NakiCnt grows for every kan, closed ones included; NakiSuteCnt grows only for open kans.
    ++Ba.NakiCnt;
    ++Ba.KanCnt;
    p.LastMentsIdx = static_cast<int16_t>(idx);
    if (kind == kKanOpen) PlyKuware(KanReq.FromHNo, h);
    Emit([&](GameEvents& e) {
        if (kind == kKanOpen) {
            e.Call(h, CallKind::OpenKan, pi, KanReq.FromHNo);
        } else {
            e.SelfKan(h, kind == kKanClosed ? SelfKanKind::Closed : SelfKanKind::Added, pi);
        }
    });
    screen_.DispPlyPi(h, 3);
    // Only an added kan can be robbed. If a seat rons, no dora is turned and no replacement is
    // drawn.
    if (kind == kKanAdded) {
        const int t = CheckActTyankanID(h);
        if (t > 0) {
            Act = ActInfo{};
            Act.HNo = static_cast<int16_t>(t);
            Act.State = kActRon;
            Act.Pi = pi;
            Act.FromHNo = static_cast<int16_t>(h);
            Act.TyanFlg = 1;
            return;
        }
    }
    // Act.HNo is set before the abort check so that an abort records the kan seat.
    Act.HNo = static_cast<int16_t>(h);
    if (CheckRyuukyoku(4)) {
        Act.State = kActRyuukyoku;
        Agari.RkKind = kRkSuukan;
        return;
    }
    IncDora();
    SetPiMap(p);
    Act = ActInfo{};
    Act.HNo = static_cast<int16_t>(h);
    Act.State = kActRinTumo;
}

// DoraCnt n shows WanPi[5 + 2(n-1)]: 1 → 5, 2 → 7, 3 → 9. State 2 is what SeenTiles counts as
// shown.
void Game::IncDora() {
    ++Ba.DoraCnt;
    if (Rule(kRuleKanUra) == 1) ++Ba.UraCnt;
    Ba.WanPi[5 + 2 * (Ba.DoraCnt - 1)].State = 2;
    Emit([&](GameEvents& e) { e.NewDora(Ba.WanPi[5 + 2 * (Ba.DoraCnt - 1)].Pi); });
    SetDoraMap();
    screen_.DispCenter(6);
}

// Checks the other three seats in turn order from the kan seat. If the user declines, that seat
// gets TyanFuriten. The first seat that can ron wins priority, and the notice lists any others.
// Returns 0 when no seat rons.
int Game::CheckActTyankanID(int nakiId) {
    const PiCode pi = KanReq.Pi;
    Dim<int16_t, 3> joined;
    int n = 0;
    for (int k = 2; k <= 4; ++k) {
        const int h = NextHNo(nakiId, k);
        if (CheckActRon(h, pi, nakiId) == 0) continue;
        if (h == 1 && !screen_.Ask(Question::Tyankan, "槍槓アガリしますか？")) {
            Ply[1].TyanFuriten = 1;
            continue;
        }
        joined[++n] = static_cast<int16_t>(h);
    }
    if (n == 0) return 0;
    for (int i = 1; i <= n; ++i) screen_.DispSerifu(joined[i], 6);
    Wait(1, true);
    if (n > 1) {
        std::string msg;
        for (int i = 1; i <= n; ++i) msg += "●" + Ply[joined[i]].Name + "さんのロン\n";
        msg += "\n以上が重なりました。\n優先順位から以下を実行します。\n\n●" + Ply[joined[1]].Name +
               "さんのロン";
        screen_.Notice(msg, "", NoticeKind::Plain);
    }
    screen_.DispSerifu(0, 0);
    return joined[1];
}

int Game::CheckReachPossible(int h, PiCode sutePi) {
    // Works on a copy, so the seat's hand is untouched. Riichi is allowed only when there is at
    // least one wait and every wait is ReachOk.
    PlyInfo copy = Ply[h];
    const int pos = FindPi(copy, sutePi);
    if (pos == 0) core::Fatal("CheckReachPossible() Error!!");
    copy.TePi[pos] = 0;
    SortTePi(copy);
    SetPiMap(copy);
    const MachiInfo m = CalMachiInfo(copy, 1);
    return m.MachiSum > 0 && m.ReachOkSum == m.MachiSum ? 1 : 0;
}

void Game::PlyReachSerifu(int h) {
    PlyInfo& p = Ply[h];
    if (h == 1) screen_.DispIndicate(0);
    screen_.DispSerifu(h, 4);
    Wait(1, true);
    screen_.DispSerifu(h, 0);
    p.Reach = 1;
    // ReachKind 2 when no call has happened yet and this is the seat's first discard; otherwise 1.
    p.ReachKind = Ba.NakiCnt == 0 && p.SuteSum == 0 ? 2 : 1;
}

void Game::PlyReachSet(int h) {
    PlyInfo& p = Ply[h];
    // Reach 2 is the accepted riichi. The counts saved here mark where riichi-long furiten starts,
    // and 1000 points go to the deposit.
    p.Reach = 2;
    p.ReachSuteSum = p.SuteSum;
    p.ReachNakiSuteCnt = Ba.NakiSuteCnt;
    p.ReachNakiCnt = Ba.NakiCnt;
    p.ReachSuteCnt = Ba.SuteCnt;
    p.Score -= 1000;
    ++Ba.ReachbooSum;
    Emit([&](GameEvents& e) { e.RiichiAccepted(h); });
    ++Ba.ReachCnt;
    // Only the table's first accepted riichi is recorded.
    if (Ba.FirstReachSute == 0) Ba.FirstReachSute = Ba.SuteCnt;
    // No calls in riichi: the options made at the riichi discard go.
    for (auto& e : p.NakiOpt) e = NakiOptEntry{};
    screen_.DispCenter(5, h);
    screen_.DispCenter(2);
    screen_.DispCenter(4);
}

}  // namespace quorint
