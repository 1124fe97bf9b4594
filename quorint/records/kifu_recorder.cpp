/*
 * Turns the game's event stream into a tenhou.net/6 record. KifuRecorder maps game seats 1-4 to
 * record seats 0-3, counted from the hanchan's first dealer. It collects the draws, discards,
 * calls and kans of the hand in play in hand_, and at HandEnd it appends the hand to the last
 * hanchan and rewrites the whole file. The calls must come in order: StartGame, HanchanStart, then
 * per hand HandStart, the play events and HandEnd; the active_ and inHand_ guards drop events out
 * of that order. KifuResultOf and KifuPointsText build the hand's result entry from the end event.
 */
#include "kifu_recorder.h"

#include <system_error>

#include "core/four_score.h"
#include "core/score.h"
#include "kifu_folder.h"
#include "textfile/file_ops.h"

namespace quorint {

namespace {

// Names a limit hand by its base score, from 満貫 at 2000 up to 役満 at 8000; below 2000 there is no
// name, and fu and han are written instead.
const char* LimitPrefix(int32_t base) {
    if (base >= 8000) return "役満";
    if (base >= 6000) return "三倍満";
    if (base >= 4000) return "倍満";
    if (base >= 3000) return "跳満";
    if (base >= 2000) return "満貫";
    return nullptr;
}

// Draw codes 2-6 are named here; every other code, including 1, is written as 流局.
const char* DrawName(int draw) {
    switch (draw) {
        case 2:
            return "九種九牌";
        case 3:
            return "四風連打";
        case 4:
            return "四槓散了";
        case 5:
            return "四家立直";
        case 6:
            return "三家和了";
        default:
            return kKifuExhaustive;
    }
}

}  // namespace

// AgariKind 1 is a ron and is written as the total paid. A tsumo by the dealer writes KoPay alone
// with ∀, and a non-dealer tsumo writes KoPay then OyaPay, e.g. "満貫2000-4000点".
std::string KifuPointsText(const HandEndEvent& e) {
    const core::Payment pay = core::CalYakuScore(e.AgariKind, e.BaseScore, e.WinnerIsDealer);
    const char* limit = LimitPrefix(e.BaseScore);
    std::string s = limit != nullptr ? std::string(limit)
                                     : std::to_string(e.Fu) + "符" + std::to_string(e.Han) + "飜";
    if (e.AgariKind == 1) return s + std::to_string(pay.TotalScore) + "点";
    if (e.WinnerIsDealer) return s + std::to_string(pay.KoPay) + "点∀";
    return s + std::to_string(pay.KoPay) + "-" + std::to_string(pay.OyaPay) + "点";
}

KifuResult KifuResultOf(const HandEndEvent& e, int startOya) {
    // k turns a game seat into a record seat, e.g. with startOya 3, seat 3 becomes 0 and seat 2
    // becomes 3.
    auto k = [&](int seat) { return (seat - startOya + 4) % 4; };
    KifuResult r;
    std::array<int32_t, 4> delta{};
    for (int s = 1; s <= 4; ++s) delta[k(s)] = e.Change[s];
    if (e.AgariKind == 1 || e.AgariKind == 2) {
        r.Name = kKifuWin;
        KifuWin w;
        w.Who = k(e.Winner);
        w.From = e.AgariKind == 1 ? k(e.Discarder) : w.Who;
        w.Pao = w.Who;
        w.Delta = delta;
        w.Points = KifuPointsText(e);
        for (const YakuEntry& y : e.Yaku) {
            // For a yakuman each entry is written as N倍役満 when its Han is above 1, otherwise as
            // 役満; other yaku show their han.
            w.Yaku.push_back(y.Name + (e.Yakuman
                                           ? (y.Han > 1 ? "(" + std::to_string(y.Han) + "倍役満)"
                                                        : std::string("(役満)"))
                                           : "(" + std::to_string(y.Han) + "飜)"));
        }
        r.Wins.push_back(std::move(w));
        return r;
    }
    // 流し満貫 is a win in this game; the format has its own result for it.
    r.Name = e.AgariKind == 3 ? kKifuNagashi : DrawName(e.Draw);
    // Only nagashi and draw code 1 carry score changes; the other draws are written without them.
    r.HasDelta = e.AgariKind == 3 || e.Draw == 1;
    r.Delta = delta;
    return r;
}

bool KifuRecorder::StartGame(const std::filesystem::path& folder) {
    game_ = KifuGame{};
    inHand_ = false;
    std::error_code ec;
    // Failures of create_directories are ignored; what decides is whether the folder exists
    // afterwards.
    std::filesystem::create_directories(folder, ec);
    active_ = std::filesystem::is_directory(folder, ec);
    path_.clear();
    if (!active_) return false;
    textfile::RemoveStaleTempsIn(folder, [](const std::string& n) { return IsKifuName(n); });
    path_ = NewKifuPath(folder, std::time(nullptr));
    // kKifuKeep - 1 leaves room for this game's file within the kept count.
    PruneKifu(folder, path_, kKifuKeep - 1);
    return true;
}

void KifuRecorder::HanchanStart(const std::array<std::string, 5>& names, int startOya) {
    if (!active_) return;
    startOya_ = startOya;
    KifuHanchan h;
    char when[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &tm);
    h.Title = {"Quorint", when};
    // names is indexed by game seat 1-4; startOya_ must be set first, since K depends on it.
    for (int s = 1; s <= 4; ++s) h.Names[K(s)] = names[s];
    h.RuleDisp = "Quorint";
    game_.Hanchan.push_back(std::move(h));
    inHand_ = false;
}

void KifuRecorder::HandStart(const HandStartEvent& e) {
    if (!active_ || game_.Hanchan.empty()) return;
    hand_ = KifuHand{};
    inHand_ = true;
    // E.g. 南二局 (BaKaze 2, KyokuNo 2) is stored as 5.
    hand_.Kyoku = (e.BaKaze - 1) * 4 + (e.KyokuNo - 1);
    hand_.Honba = e.Honba;
    hand_.Sticks = e.Sticks;
    for (int s = 1; s <= 4; ++s) {
        hand_.Start[K(s)] = e.Score[s];
        for (core::PiCode p : e.Deal[s]) hand_.Deal[K(s)].push_back(KifuTileOf(p));
    }
    hand_.Dora.push_back(KifuTileOf(e.DoraIndicator));
    lastDraw_.fill(0);
    for (auto& d : ponDir_) d.fill(0);
    // The dealer's first draw comes with the start event and is recorded as that seat's first
    // take.
    Draw(e.Oya, e.FirstDraw);
}

void KifuRecorder::Draw(int seat, core::PiCode pi) {
    if (!inHand_) return;
    const int t = KifuTileOf(pi);
    hand_.Takes[K(seat)].push_back(KifuToken{t, {}});
    lastDraw_[K(seat)] = t;
}

void KifuRecorder::Discard(int seat, core::PiCode pi, bool riichi) {
    if (!inHand_) return;
    const int t = KifuTileOf(pi);
    // A discard equal to the tile just drawn is written as 60, the drawn tile. lastDraw_ is
    // cleared so that only the discard right after a draw can be written that way.
    const int code = lastDraw_[K(seat)] == t ? 60 : t;
    lastDraw_[K(seat)] = 0;
    KifuToken tok;
    if (riichi) {
        tok.Meld = "r" + std::to_string(code);
    } else {
        tok.Tile = code;
    }
    hand_.Discards[K(seat)].push_back(std::move(tok));
}

void KifuRecorder::Call(int seat, CallKind kind, core::PiCode claimed, int from, core::PiCode own1,
                        core::PiCode own2) {
    if (!inHand_) return;
    // dir counts from the caller to the discarder, e.g. caller 0 taking from seat 3 gives 3 (上家),
    // and from seat 2 gives 2 (対家).
    const int me = K(seat), dir = (K(from) - me + 4) % 4, t = KifuTileOf(claimed);
    lastDraw_[me] = 0;
    KifuToken tok;
    switch (kind) {
        case CallKind::Chii:
            tok.Meld = KifuChii(t, KifuTileOf(own1), KifuTileOf(own2));
            break;
        case CallKind::Pon:
            tok.Meld = KifuPon(t, dir);
            // Kept so a later added kan can put its marker where the pon's was.
            ponDir_[me][t] = dir;
            break;
        case CallKind::OpenKan:
            tok.Meld = KifuOpenKan(t, dir);
            break;
    }
    hand_.Takes[me].push_back(std::move(tok));
    // An open kan is followed by no discard before the replacement draw.
    if (kind == CallKind::OpenKan) hand_.Discards[me].push_back(KifuToken{0, {}});
}

void KifuRecorder::SelfKan(int seat, SelfKanKind kind, core::PiCode pi) {
    if (!inHand_) return;
    const int me = K(seat), t = KifuTileOf(pi);
    lastDraw_[me] = 0;
    // Without a remembered pon direction the added kan is marked as from 上家. Either kan goes among
    // the discards, as the format and the reader expect.
    KifuToken tok;
    tok.Meld = kind == SelfKanKind::Closed
                   ? KifuClosedKan(t)
                   : KifuAddedKan(t, ponDir_[me][t] == 0 ? 3 : ponDir_[me][t]);
    hand_.Discards[me].push_back(std::move(tok));
}

void KifuRecorder::NewDora(core::PiCode indicator) {
    // The cap matches the reader's limit of five indicators.
    if (inHand_ && hand_.Dora.size() < 5) hand_.Dora.push_back(KifuTileOf(indicator));
}

void KifuRecorder::HandEnd(const HandEndEvent& e) {
    if (!inHand_) return;
    inHand_ = false;
    for (core::PiCode p : e.UraIndicators) hand_.Ura.push_back(KifuTileOf(p));
    hand_.Result = KifuResultOf(e, startOya_);
    game_.Hanchan.back().Hands.push_back(std::move(hand_));
    // The whole game text replaces the file after each hand, and the outcome goes to onWrite when
    // it is set.
    const bool ok = textfile::ReplaceFile(path_, KifuGameText(game_));
    if (onWrite) onWrite(path_, ok);
}

}  // namespace quorint
