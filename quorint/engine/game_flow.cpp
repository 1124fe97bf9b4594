// The life of a game: hanchan, hands, the wall and the deal, the action loop and
// the dealer rotation.
#include <algorithm>
#include <array>

#include "game.h"
#include "game_records.h"
#include "game_texts.h"
#include "seat.h"

namespace quorint {

// Ply seat numbers are set at once so seat lookups work before the first game; the settings stay
// at their defaults until ReadIniFile runs.
Game::Game(Screen& screen, uint64_t seed) : Rng(seed), screen_(screen) {
    SetDefaultIni(Set);
    for (int s = 1; s <= 4; ++s) Ply[s].HNo = static_cast<int16_t>(s);
}

void Game::Check(bool ok, const char* message) const {
    if (!ok) core::Fatal(message);
}

void Game::Wait(double sec, bool exact) {
    screen_.WaitMark();
    WaitSinceMark(sec, exact);
}

// At a GameSpeed other than 0, Wait(0.3) pauses 0.1 s; with exact set it pauses the full 0.3 s.
void Game::WaitSinceMark(double sec, bool exact) {
    screen_.WaitSec(exact || Set.GameSpeed == 0 ? sec : sec / 3);
}

void Game::Notify() {
    // A broken table is told once a game; play goes on, as after the thinking's messages.
    if (!tableErrorTold_) {
        // After the first broken table, the check is skipped for the rest of the game; the
        // Observer still runs on every call.
        const std::string problem = CheckTable();
        if (!problem.empty()) {
            tableErrorTold_ = true;
            screen_.ThinkError("CheckTable() Error !! " + problem);
        }
    }
    if (Observer) Observer(*this);
}

void Game::StartGame() {
    // A second start while a game runs is ignored, so only DispEndKekka or AbortGame lets a new
    // game start.
    if (gameRunning_) return;
    gameRunning_ = true;
    screen_.EnableStart(false);
    SiaiNo = 0;
    tableErrorTold_ = false;
    Siai = SiaiRec{};
    Result = GameResult{};
    BestGame = BestHand{};
    Files.StartGame(Set);
    Guarded([this] { StartMj(); });
}

void Game::StartMj() {
    StartMjSetup();
    StartGameBa();
}

void Game::StartMjSetup() {
    ++SiaiNo;
    screen_.SetCaption("麻雀ゲーム「Quorint」　《" + FullNum(SiaiNo) + "/" + FullNum(Set.SiaiSum) +
                       "半荘目》");
    screen_.WaitMark();
    Ba.Phase = 1;
    Ba.KyokuCnt = 0;
    // The random starting dealer is drawn even in scripted play, which keeps the Rng sequence the
    // same with or without ScriptStartOya.
    Ba.StartOya = static_cast<int16_t>(Rng.Rnd(4));
    if (ScriptStartOya != 0) Ba.StartOya = ScriptStartOya;
    // Rule(kRuleMotiten) must lie in 0..2, since it indexes this three-entry table.
    static constexpr int32_t kMotiten[3] = {30000, 27000, 25000};
    Ba.Motiten = kMotiten[Rule(kRuleMotiten)];
    for (int s = 1; s <= 4; ++s) {
        Ply[s].HNo = static_cast<int16_t>(s);
        Ply[s].Score = Ba.Motiten;
    }
    PlyNoOfSeat.fill(0);
    SeatOfPlyNo.fill(0);
    // The user's seat is always player number 1; the three other player numbers go to seats 2-4 in
    // random order.
    PlyNoOfSeat[1] = 1;
    SeatOfPlyNo[1] = 1;
    for (int s = 2; s <= 4; ++s) {
        int e;
        do {
            // Draws are repeated until they hit an unused player number 2-4, so each number is
            // given exactly once.
            e = Rng.Range(2, 4);
        } while (SeatOfPlyNo[e] != 0);
        PlyNoOfSeat[s] = static_cast<int16_t>(e);
        SeatOfPlyNo[e] = static_cast<int16_t>(s);
    }
    for (int s = 1; s <= 4; ++s) Ply[s].Name = Set.PlyName[PlyNoOfSeat[s]];
    BestHanchan = BestHand{};
}

void Game::StartGameBa() {
    if (BeginNextHand()) GameLoop();
}

bool Game::BeginNextHand() {
    // An aborted game stops here, so a GameLoop that was running returns at the end of the hand.
    if (!gameRunning_) {
        Ba.Phase = 0;
        return false;
    }
    for (;;) {
        Ba.Phase = 1;
        // StartMjSetup resets KyokuCnt to 0, so the first pass after it gives 1, and CheckRenchan
        // then takes its first-hand branch.
        ++Ba.KyokuCnt;
        CheckRenchan();
        // Phase 0 from CheckRenchan means the hanchan ended; the next one starts unless SiaiSum
        // hanchan have been played.
        if (Ba.Phase != 0) break;
        screen_.InitGraph();
        screen_.DispCenter(0);
        if (SiaiNo >= Set.SiaiSum) return false;
        StartMjSetup();
    }
    DealHand();
    Notify();
    // When the user deals, control goes back to the screen (false) unless the user takes the
    // nine-kinds draw, which GameLoop then runs.
    if (Ba.Oya == 1) {
        if (CheckRyuukyoku(2) && screen_.Ask(Question::Kyuusyu, "《九種倒牌》で流局にしますか？")) {
            Act.State = kActRyuukyoku;
            Agari.RkKind = kRkKyuusyu;
            return true;
        }
        // The keyboard cursor starts one past the last hand tile.
        KeyPos = static_cast<int16_t>(Ply[1].PiSum + 1);
        screen_.UserTurn();
        return false;
    }
    return true;
}

void Game::DealHand() {
    // Example: with the kRuleSibari2 option at 1 and 5 honba, MinHan is 2; at 4 honba it stays 1.
    Ba.MinHan = Rule(kRuleSibari2) == 1 && Ba.TumibooSum > 4 ? 2 : 1;
    Ba.TumoCnt = 0;
    // 136 tiles less 14 in the dead wall and 13×3+14 = 53 dealt leave 69 to draw.
    Ba.RestPiSum = 69;
    Ba.RinCnt = 0;
    Ba.NakiCnt = Ba.NakiSuteCnt = Ba.KanCnt = Ba.SuteCnt = 0;
    Ba.ReachCnt = 0;
    Ba.FirstReachSute = 0;
    Ba.SuteHist.fill(0);
    for (int s = 1; s <= 4; ++s) {
        ResetPlyHand(Ply[s]);
        Ply[s].OyaFlg = s == Ba.Oya;
        Ply[s].ZaKaze = static_cast<int16_t>(SeatWind(s, Ba.Oya));
        // Each computer seat's thinking record is reset per hand, as are the hands.
        ResetComInfo(s);
    }
    SetAllPi();

    screen_.DispCenter(1);
    screen_.InitGraph();
    screen_.DispWanpi();
    Wait(0.1);
    screen_.DispCenter(6);
    for (int k = 1; k <= 4; ++k) {
        for (int i = 1; i <= 4; ++i) {
            screen_.HaiPaiMent(NextHNo(Ba.Oya, i), k);
            Wait(0.38);
        }
    }
    // Sorting before the reveal makes the columns of DispPiColumn match the sorted order.
    for (int s = 1; s <= 4; ++s) SortTePi(Ply[s]);
    for (int j = 1; j <= 14; ++j) {
        for (int i = 1; i <= 4; ++i) {
            const int s = NextHNo(Ba.Oya, i);
            if (Ply[s].PiSum >= j) screen_.DispPiColumn(s, j, 8);
        }
        Wait(0.1);
    }

    Agari.AgariHNo = 0;
    Agari.FuriHNo = 0;
    Agari.RkKind = kRkNone;
    // The dealer holds 14 tiles and acts first, so it gets kan options; the others can only claim,
    // so they get call options.
    for (int s = 1; s <= 4; ++s) {
        SetPiMap(Ply[s]);
        if (s == Ba.Oya) {
            SetKanOpt(Ply[s]);
        } else {
            SetNakiOpt(Ply[s]);
        }
    }
    Act = ActInfo{};
    Act.HNo = Ba.Oya;
    Act.State = kActSuteTumo;
    // After sorting, the dealer's 14th and highest tile stands in as its drawn tile.
    Ply[Ba.Oya].TumoPi = Ply[Ba.Oya].TePi[14];
    Ba.Phase = 2;
    Queri = QueriInfo{};
}

void Game::SetAllPi() {
    Dim<PiCode, 136> src;
    int n = 0;
    // Four copies of each kind in kAllTiles make the 136-tile source.
    for (int copy = 0; copy < 4; ++copy) {
        for (PiCode c : core::kAllTiles) src[++n] = c;
    }
    Dim<PiCode, 136> wall;
    Dim<uint8_t, 136> taken;
    if (ScriptWall != nullptr) {
        wall = *ScriptWall;
        for (int i = 1; i <= 136; ++i) taken[i] = 1;
    }
    // Each wall position from the back takes a random source index not yet taken, so every tile is
    // used exactly once. A script wall marks all as taken and skips this loop.
    for (int pos = 136; pos >= 1 && ScriptWall == nullptr; --pos) {
        int r;
        do {
            r = Rng.Rnd(136);
        } while (taken[r]);
        taken[r] = 1;
        wall[pos] = src[r];
    }
    int pos = 0;
    for (int i = 1; i <= 14; ++i) {
        Ba.WanPi[i].Pi = wall[++pos];
        Ba.WanPi[i].State = 0;
    }
    // WanPi positions are laid out as the wall order gives them: 1-14 in order, then the deal,
    // then the 69 live tiles.
    for (int i : {1, 2, 3, 4, 7, 9, 11, 13}) Ba.WanPi[i].State = 1;
    Ba.WanPi[5].State = 2;
    for (int s = 1; s <= 4; ++s) {
        PlyInfo& p = Ply[s];
        const int cnt = s == Ba.Oya ? 14 : 13;
        for (int i = 1; i <= cnt; ++i) p.TePi[i] = wall[++pos];
        p.PiSum = static_cast<int16_t>(cnt);
        p.SuteFlg = s == Ba.Oya;
    }
    for (int i = 1; i <= 69; ++i) Ba.YamaPi[i] = wall[++pos];
    // 14 + 53 + 69 must consume exactly 136 positions.
    Check(pos == 136, "SetAllPi Error !!");
    Ba.DoraCnt = 1;
    Ba.UraCnt = 1;
    // Indicators sit at WanPi 5, 7, 9, 11 and 13 and ura indicators at 6, 8, 10, 12 and 14; i = 1
    // gives 5 and 6. All five are computed, but DoraCnt limits how many count.
    for (int i = 1; i <= 5; ++i) {
        const PiCode ind = Ba.WanPi[3 + 2 * i].Pi;
        const PiCode ura = Ba.WanPi[4 + 2 * i].Pi;
        Check(core::IsTile(ind) && core::IsTile(ura), "ChangeWanDora() Error!!");
        Ba.DoraPi[i] = core::DoraOf(ind);
        Ba.UraDoraPi[i] = core::DoraOf(ura);
    }
    SetDoraMap();
}

void Game::SetDoraMap() {
    Ba.DoraMap.fill(0);
    // A kind named by two indicators counts 2 in DoraMap.
    for (int i = 1; i <= Ba.DoraCnt; ++i) ++Ba.DoraMap[Ba.DoraPi[i]];
}

void Game::GameLoop() {
    for (;;) {
        // A pending discard is first offered to the other seats; if the user must answer, the loop
        // returns and the user's input resumes it.
        if (Queri.Pending == 1) {
            QueriAct();
            if (Queri.UserAsked > 0) {
                screen_.UserTurn();
                return;
            }
            // The claim result is copied before Act is cleared, because Act is rebuilt from it.
            const QueriInfo q = Queri;
            Queri.Pending = 0;
            Act = ActInfo{};
            if (q.NakiHNo > 0) {
                screen_.DispSerifu(0, 0);
                Act.HNo = q.NakiHNo;
                Act.State = q.NakiState;
                Act.ChiiKind = q.ChiiKind;
                Act.FromHNo = q.SuteHNo;
                Act.Pi = q.SutePi;
            } else if (q.NakiState == kActRyuukyoku) {
                screen_.DispSerifu(0, 0);
                Act.State = kActRyuukyoku;
                Act.RonList = q.RonList;
            } else if (Ba.RestPiSum > 0) {
                screen_.DispPlySutePi(q.SuteHNo, 1);
                // With no claim and tiles left, the next seat draws.
                Act.HNo = static_cast<int16_t>(NextHNo(q.SuteHNo, 2));
                Act.State = kActTumo;
            } else {
                // An empty live wall with no claim is an exhaustive draw, unless nagashi mangan is
                // enabled and a seat qualifies.
                Act.State = kActRyuukyoku;
                Agari.RkKind = kRkKouhai;
                if (Rule(kRuleNagasi) == 1) {
                    const int h = CheckNagasiMangan();
                    if (h > 0) {
                        Act.HNo = static_cast<int16_t>(h);
                        Act.State = kActNagasi;
                    }
                }
            }
        }
        const int ended = PlyAction();
        Notify();
        // A returned 1 ends the hand; the loop goes on with the next hand or returns when the game
        // ends or the user must act.
        if (ended == 1) {
            if (HandObserver) HandObserver(*this);
            if (!BeginNextHand()) return;
            continue;
        }
        // The user's discard turns return to the screen; the cursor rests on the drawn tile after
        // a draw, and one past the hand after a call.
        if (Act.HNo == 1 && (Act.State == kActSuteNaki || Act.State == kActSuteTumo)) {
            KeyPos =
                static_cast<int16_t>(Act.State == kActSuteTumo ? Ply[1].PiSum : Ply[1].PiSum + 1);
            screen_.UserTurn();
            return;
        }
    }
}

int Game::PlyAction() {
    const int h = Act.HNo;
    switch (Act.State) {
        case kActChii:
            // A chii request that is still empty is built from ChiiKind, where 1, 2 and 3 put the
            // called tile lowest, middle and highest. Example: pi 5 with kind 2 gives lo 4 and Pi
            // = 5, 4, 6.
            if (ChiiReq.Pi[1] == 0) {
                const PiCode pi = Act.Pi;
                const int lo = Act.ChiiKind == 1 ? pi : Act.ChiiKind == 2 ? pi - 1 : pi - 2;
                ChiiReq.Pi[1] = pi;
                int k = 2;
                for (int t = lo; t <= lo + 2; ++t) {
                    if (t != pi) ChiiReq.Pi[k++] = static_cast<PiCode>(t);
                }
                ChiiReq.FromHNo = Act.FromHNo;
            }
            PlyChii(h);
            return 0;
        case kActPon:
            PonReq.Pi = Act.Pi;
            PonReq.FromHNo = Act.FromHNo;
            PlyPon(h);
            return 0;
        case kActMinkan:
            KanReq = KanRequest{Act.Pi, Act.FromHNo, kKanOpen};
            PlyKan(h);
            return 0;
        case kActTumo:
            PlyTumo(h);
            return 0;
        case kActRinTumo:
            PlyRinTumo(h);
            return 0;
        case kActKan:
            PlyKan(h);
            return 0;
        case kActRon:
            AgariReq = core::AgariReq{};
            AgariReq.AgariHNo = static_cast<int16_t>(h);
            AgariReq.AgariKind = core::kFourRon;
            AgariReq.AgariPi = Act.Pi;
            AgariReq.FuriHNo = Act.FromHNo;
            AgariReq.TyanFlg = Act.TyanFlg;
            PlyAgari();
            return 1;
        case kActTumoAgari: {
            const PlyInfo& p = Ply[h];
            // The dealer's first turn, with no discard and no meld, shows speech 7 in place of 5.
            const bool first = p.OyaFlg && p.SuteSum == 0 && p.MentsCnt == 0;
            screen_.DispSerifu(h, first ? 7 : 5);
            Wait(1, true);
            screen_.DispSerifu(h, 0);
            AgariReq = core::AgariReq{};
            AgariReq.AgariHNo = static_cast<int16_t>(h);
            AgariReq.AgariKind = core::kFourTumo;
            AgariReq.AgariPi = p.TumoPi;
            PlyAgari();
            return 1;
        }
        case kActNagasi:
            PlyAgariNagasiMangan(h);
            return 1;
        case kActRyuukyoku:
            PlyRyuukyoku();
            return 1;
        case kActSuteNaki:
        case kActSuteTumo:
            break;
        default:
            core::Fatal("PlyAction() Error !!");
    }

    // Only computer seats decide here; the user's Act.SutePi was already set by input.
    if (h != 1) {
        PlyInfo& p = Ply[h];
        // A tsumo win is checked before anything else; the recursive call then runs the win
        // branch.
        if (Act.State == kActSuteTumo && CheckActTumo(h)) {
            Act.State = kActTumoAgari;
            return PlyAction();
        }
        // A riichi seat only makes a closed kan on the drawn tile when KanOpt allows it, and
        // otherwise discards that tile.
        if (p.Reach == 2) {
            if (Act.State == kActSuteTumo && p.KanOpt[p.TumoPi] == 4) {
                KanReq = KanRequest{p.TumoPi, static_cast<int16_t>(h), kKanClosed};
                screen_.DispSerifu(h, 3);
                Wait(1, true);
                screen_.DispSerifu(h, 0);
                Act.State = kActKan;
                return 0;
            }
            Wait(0.3);
            Act.SutePi = p.TumoPi;
        } else {
            ThinkResult t;
            // A scripted decision replaces the thinking only when ScriptThink returns true.
            if (!ScriptThink || !ScriptThink(h, Act.State, t)) t = PlyThink(h, Act.State);
            // A kan returns without a discard; the next PlyAction runs kActKan with this KanReq.
            if (t.KanPi > 0) {
                KanReq = KanRequest{t.KanPi, static_cast<int16_t>(h),
                                    static_cast<int16_t>(t.KanKind == 1 ? kKanClosed : kKanAdded)};
                Act.State = kActKan;
                return 0;
            }
            if (t.ReachFlg == 1) PlyReachSerifu(h);
            Act.SutePi = t.SutePi;
        }
    }
    PlySute(h, Act.SutePi);
    Wait(0.1);
    return 0;
}

void Game::CheckRenchan() {
    // The first hand of a hanchan only sets the round start and skips the ranking and the
    // rotation.
    if (Ba.KyokuCnt == 1) {
        Ba.Oya = Ba.StartOya;
        Ba.BaKaze = 1;
        Ba.KyokuNo = 1;
        Ba.TumibooSum = 0;
        Ba.ReachbooSum = 0;
        return;
    }
    // Rank by hundreds of points; ties go to the seat nearer the starting dealer.
    std::array<int, 4> seats = {1, 2, 3, 4};
    // Scores are compared in hundreds, so 25050 and 25099 tie; a tie goes to the seat nearer the
    // starting dealer, and stable_sort keeps seat order otherwise.
    std::stable_sort(seats.begin(), seats.end(), [&](int a, int b) {
        const int32_t sa = Ply[a].Score / 100, sb = Ply[b].Score / 100;
        if (sa != sb) return sa > sb;
        return RelPos(a, Ba.StartOya) < RelPos(b, Ba.StartOya);
    });
    for (int i = 1; i <= 4; ++i) OrderID[i] = static_cast<int16_t>(seats[i - 1]);

    bool end = false;
    // With the tobi rule, the last-ranked seat below zero ends the hanchan before any rotation.
    if (Rule(kRuleTobi) == 1 && Ply[OrderID[4]].Score < 0) {
        screen_.Notice(Ply[OrderID[4]].Name + "さんの点数がマイナスになりましたので半荘終了です",
                       "☆☆ お知らせ ☆☆", NoticeKind::Info);
        end = true;
    }
    if (!end) {
        bool renchan;
        // A dealer win keeps the deal and adds a honba; any other win resets the honba and passes
        // the deal.
        if (Agari.AgariHNo > 0) {
            renchan = Agari.AgariHNo == Ba.Oya;
            Ba.TumibooSum = renchan ? Ba.TumibooSum + 1 : 0;
        } else if (Agari.RkKind == kRkKouhai) {
            ++Ba.TumibooSum;
            const bool tenpai = Agari.TenpaiFlg[Ba.Oya] == 1;
            // Rule 0 always passes the deal, 1 keeps it on dealer tenpai and 2 always keeps it;
            // any other value keeps it on tenpai during the east round and always after that.
            switch (Rule(kRuleRenchan)) {
                case 0:
                    renchan = false;
                    break;
                case 1:
                    renchan = tenpai;
                    break;
                case 2:
                    renchan = true;
                    break;
                default:
                    renchan = Ba.BaKaze == 1 ? tenpai : true;
                    break;
            }
        } else {
            // An abortive draw keeps the dealer and adds a honba.
            ++Ba.TumibooSum;
            renchan = true;
        }
        if (!renchan) {
            Ba.Oya = static_cast<int16_t>(NextHNo(Ba.Oya, 2));
            // After the fourth hand the round wind advances.
            if (++Ba.KyokuNo > 4) {
                Ba.KyokuNo = 1;
                ++Ba.BaKaze;
                // Past the south round, the hanchan goes on only under kRuleSyaanyuu while nobody
                // has more than 30000 and BaKaze is below 5; otherwise it ends.
                if (Ba.BaKaze > 2) {
                    if (Rule(kRuleSyaanyuu) == 1 && Ply[OrderID[1]].Score <= 30000 &&
                        Ba.BaKaze < 5) {
                        screen_.Notice(std::string("三万点を超える人がいないので") +
                                           std::string(WindName(Ba.BaKaze)) + "入します",
                                       "☆☆ お知らせ ☆☆", NoticeKind::Info);
                    } else {
                        end = true;
                    }
                }
            }
        }
    }
    if (end) {
        // Phase 0 tells BeginNextHand that this hanchan is over.
        Ba.Phase = 0;
        DispEndHanchan();
        DispKiroku();
        if (SiaiNo == Set.SiaiSum) DispEndKekka();
    }
}

// Each record is settled and saved before its window shows, so closing the program at a
// result window loses nothing that was finished.
void Game::DispEndHanchan() {
    Dim<int32_t, 4> scores;
    for (int s = 1; s <= 4; ++s) scores[s] = Ply[s].Score;
    LastHanchan = MakeHanchanResult(scores, OrderID);
    AddHanchan(Siai, SiaiNo, LastHanchan, PlyNoOfSeat);
    Files.SaveRecord(Set, MakeRecordLine(*this, "H"));
    const bool gameOver = SiaiNo == Set.SiaiSum;
    if (gameOver) {
        Result = MakeGameResult(Siai);
        // OpenMode is set only in a multi-hanchan game whose ClosingCommentIndex is 0, and
        // DispEndKekka announces it.
        if (Set.SiaiSum > 1 && ClosingCommentIndex(Siai, Set.SiaiSum) == 0) OpenMode = 1;
        Files.SaveRecord(Set, MakeRecordLine(*this, "G"));
    }
    screen_.ShowResult(ResultWindow::HanchanResult);
}

void Game::DispKiroku() {
    if (Set.SiaiSum > 1) {
        screen_.ShowResult(ResultWindow::Kiroku);
        screen_.EnableKiroku(true);
    }
}

void Game::DispEndKekka() {
    if (Set.SiaiSum > 1) {
        screen_.ShowResult(ResultWindow::GameResult);
        if (OpenMode == 1) {
            screen_.Notice("プログラム終了時まで他家の手牌をオープンモードでゲームできます",
                           "＼（＾－＾） ５連勝のおまけ （＾Ｏ＾）／", NoticeKind::Plain);
        }
    }
    screen_.SetCaption("麻雀ゲーム「Quorint」");
    screen_.EnableKiroku(false);
    screen_.EnableStart(true);
    // Clearing gameRunning_ lets StartGame accept the next game.
    gameRunning_ = false;
}

void Game::SortTePi(PlyInfo& p) {
    // Zeros sort after every tile, so the held tiles are packed at the front in ascending order.
    std::sort(p.TePi.begin(), p.TePi.end(), [](PiCode a, PiCode b) {
        if (a == 0 || b == 0) return a != 0 && b == 0;
        return a < b;
    });
    int n = 0;
    while (n < 14 && p.TePi[n + 1] != 0) ++n;
    p.PiSum = static_cast<int16_t>(n);
    // A count that is a multiple of 3 (including 0) is fatal, since a hand holds 3k+1 or 3k+2
    // tiles.
    if (n % 3 == 0) core::Fatal("手の内牌のソートエラー");
}

// Returns the first hand position holding pi, or 0 when it is not held.
int Game::FindPi(const PlyInfo& p, PiCode pi) {
    for (int i = 1; i <= p.PiSum; ++i) {
        if (p.TePi[i] == pi) return i;
    }
    return 0;
}

}  // namespace quorint
