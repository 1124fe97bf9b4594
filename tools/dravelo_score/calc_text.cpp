// The readable Japanese breakdown of one hand.
#include <algorithm>

#include "calc_eval.h"
#include "calc_score.h"
#include "core/notation.h"
#include "core/num_to_str.h"
#include "core/score.h"

namespace score_tool {
namespace {

using core::FullWidth;
using core::NumToStr;
using core::Program;

// Indexed by seat wind 1 to 4 (ZaKaze); index 0 is unused.
constexpr const char* kSeat[] = {"", "東家", "南家", "西家", "北家"};

// Pads UTF-8 text to a display width (full-width characters count two).
std::string Pad(const std::string& s, int width) {
    // Width from lead bytes only: ASCII counts one and any multibyte character two, so ドラ (two
    // 3-byte characters) is width 4 and gets 10 spaces to reach 14; text already wider gets none.
    int w = 0;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        w += len == 1 ? 1 : 2;
        i += static_cast<size_t>(len);
    }
    return s + std::string(static_cast<size_t>(std::max(0, width - w)), ' ');
}

std::string SetTiles(const core::MentsSet& m) {
    std::vector<core::PiCode> t;
    switch (m.kind) {
        case core::kJanto:
            t.assign(2, m.Pi);
            break;
        case core::kSyuntu:
            // A run is stored by its middle tile, so its tiles are Pi-1, Pi, Pi+1.
            t = {static_cast<core::PiCode>(m.Pi - 1), m.Pi, static_cast<core::PiCode>(m.Pi + 1)};
            break;
        case core::kKootu:
            t.assign(3, m.Pi);
            break;
        default:
            // Every other kind shows four copies of Pi.
            t.assign(4, m.Pi);
            break;
    }
    return core::ToNotation(t);
}

std::string HandLine(const core::AgariSit& s) {
    std::vector<core::PiCode> tiles;
    // Concealed tiles in kAllTiles order, each repeated by its count in TPiMap.
    for (const core::PiCode c : core::kAllTiles)
        tiles.insert(tiles.end(), static_cast<size_t>(s.TPiMap[c]), c);
    std::string line = "手牌　" + core::ToNotation(tiles);
    // Indexed by MtKind; entry 0 is unused.
    static constexpr const char* kMeld[] = {"", "チー", "ポン", "明槓", "暗槓"};
    // Melds are stored from index 1 through MtSum.
    for (int i = 1; i <= s.MtSum; ++i) {
        const core::MentsSet m = core::MakeMentsSet(s.MtPi[i], s.MtKind[i], true);
        line += std::string("　") + kMeld[s.MtKind[i]] + " " + SetTiles(m);
    }
    return line + "\n";
}

std::string Payments(const Evaluated& e, const ScoreRequest& req, int32_t total, int32_t oya,
                     int32_t ko, bool riichi) {
    const core::AgariSit& s = e.sit;
    // The winner's riichi puts one stick on the table when none was entered.
    const int sticks = req.hand.sticks == 0 && riichi ? 1 : req.hand.sticks;
    const core::Payment pay{total, oya, ko};
    // 0 stands for no discarder on a self-draw.
    const int discarder = s.AgariKind == core::kTumo ? 0 : s.FuriZaKaze;
    const bool two = s.TwoPlyFlg != 0;
    std::string out =
        "支払い（ツミ棒" + FullWidth(req.hand.honba) + "本・立直棒" + FullWidth(sticks) + "本）\n";
    if (two) {
        // The two-player table always puts the winner at seat 1 and a ron discarder at seat 2,
        // matching the あなた and 相手 lines.
        const auto d =
            core::CalScorePM<2>(pay, req.hand.honba, sticks, 1, discarder ? 2 : 0, 1, true);
        out += "　あなた　" + NumToStr(d[1], 5) + "点\n　相手　　" + NumToStr(d[2], 5) + "点\n";
        return out;
    }
    // Deltas come back indexed by seat 1 to 4, the winner marked by ZaKaze.
    const auto d = core::CalScorePM<4>(pay, req.hand.honba, sticks, s.ZaKaze, discarder, 1, false);
    for (int seat = 1; seat <= 4; ++seat) {
        out += std::string("　") + kSeat[seat] + "　" + NumToStr(d[seat], 5) + "点" +
               (seat == s.ZaKaze ? "（アガリ）" : "") + "\n";
    }
    return out;
}

std::string PayLine(int32_t total, int32_t oya, int32_t ko, bool oyaWin, bool tsumo, bool two) {
    std::string s = FullWidth(total) + "点";
    // The self-draw split is shown only with four players: a dealer win shows ko as the all-pay,
    // otherwise ko then oya, e.g. ko 1000 and oya 2000 appear in that order after the total.
    if (tsumo && !two) {
        s += oyaWin ? "（" + FullWidth(ko) + "点オール）"
                    : "（" + FullWidth(ko) + "・" + FullWidth(oya) + "点）";
    }
    return s;
}

}  // namespace

bool ScoreCalculatorText(const ScoreRequest& req, std::string& text, std::string& error) {
    // A fresh Evaluated for each call, unlike the JSON path that reuses the caller's.
    Evaluated e;
    if (!Evaluate(req, e, error)) return false;
    const core::AgariSit& s = e.sit;
    text = HandLine(s);
    text += "アガリ牌　" + std::string(core::TileName(s.AgariPi)) + "（" +
            (s.AgariKind == core::kTumo ? "ツモ" : "ロン") + "）　" + kSeat[s.ZaKaze] +
            (s.OyaFlg ? "（親）" : "（子）") + "\n";
    // A hand that does not win has already had its tiles and winning tile written.
    if (!e.win) {
        text += "アガれません！！\n";
        return true;
    }
    const bool tsumo = s.AgariKind == core::kTumo;
    const bool two = s.TwoPlyFlg != 0;
    if (e.yakuman) {
        const core::YakuManRes& m = e.ev.ChosenMan();
        text += "\n役\n";
        for (int id = 1; id <= core::kManIds; ++id) {
            if (m.YakuManFlg[id])
                text += "　" +
                        Pad(std::string(core::YakuManById(Program::Calculator, id)->name), 14) +
                        "役満\n";
        }
        // The total is the yakuman multiple, not a han count.
        text += "　" + Pad("合　計", 14) + NumToStr(m.ManBai, 1) + "\n\n";
        text += "点数　" + PayLine(m.TotalScore, m.OyaPay, m.KoPay, s.OyaFlg, tsumo, two) + "\n";
        // Riichi counts for the stick only on a closed hand.
        text += Payments(e, req, m.TotalScore, m.OyaPay, m.KoPay, s.ReachKind > 0 && !s.NakiFlg);
        return true;
    }
    const core::YakuNmlRes& r = e.ev.ChosenNml();
    text += "\n役\n";
    for (int id = 1; id <= core::kNmlIds; ++id) {
        if (!r.YakuNmlHan[id]) continue;
        text += "　" + Pad(std::string(core::YakuById(Program::Calculator, id)->name), 14) +
                NumToStr(r.YakuNmlHan[id], 2) + "飜\n";
    }
    if (r.DoraSum > 0) text += "　" + Pad("ドラ", 14) + NumToStr(r.DoraSum, 2) + "飜\n";
    text += "　" + Pad("合　計", 14) + NumToStr(r.HanTotal, 2) + "飜\n";

    text += "\n符　（" + std::string(WaitName(r)) + "待ち）\n";
    // A fixed base fu replaces the breakdown for seven pairs (25) and pinfu self-draw (20).
    if (r.ChiitoiFlg) {
        text += "　七対子の場合は　基本符２５符\n";
    } else if (r.PinhuFlg && tsumo) {
        text += "　平和ツモの場合は　基本符２０符\n";
    } else {
        text += "　" + Pad("副底", 14) + FullWidth(r.FuteiHu) + "符\n";
        if (r.MenzenHu) text += "　" + Pad("門前加符", 14) + FullWidth(r.MenzenHu) + "符\n";
        if (r.TumoHu) text += "　" + Pad("ツモ", 14) + FullWidth(r.TumoHu) + "符\n";
        if (r.MachiHu)
            text +=
                "　" + Pad(std::string(WaitName(r)) + "待ち", 14) + FullWidth(r.MachiHu) + "符\n";
        // Sets 0 to 4 are checked; only those scoring fu are listed, and set 0 also shows its
        // HuMark.
        for (int i = 0; i <= 4; ++i) {
            const core::MentsSet& m = r.ments.sets[i];
            if (m.Hu == 0) continue;
            const std::string label =
                std::string(m.KindName) + " " + SetTiles(m) +
                (i == 0 ? std::string("（") + std::string(m.HuMark) + "）" : "");
            text += "　" + Pad(label, 14) + FullWidth(m.Hu) + "符\n";
        }
        // A raw 20 outside the two fixed cases is the open pinfu shape, which is raised to 30.
        if (r.HuRaw == 20) {
            text += "　食い平和型の場合は　基本符３０符\n";
        } else {
            text += "　" + Pad("合計", 14) + FullWidth(r.Kihonhu) + "符（" + FullWidth(r.HuRaw) +
                    "符切り上げ）\n";
        }
    }

    text += "\n点数　";
    const bool beginner = req.hand.beginner;
    // A limit name takes precedence; beginners otherwise see han only, others fu and han.
    if (const std::string limit = core::LimitName(r.HanTotal, beginner); !limit.empty()) {
        text += limit + "　";
    } else if (beginner) {
        text += NumToStr(r.HanTotal, 2) + "飜　";
    } else {
        text += "《" + FullWidth(r.Kihonhu) + "符》" + NumToStr(r.HanTotal, 2) + "飜　";
    }
    text += PayLine(r.TotalScore, r.OyaPay, r.KoPay, s.OyaFlg, tsumo, two);
    // Flags a mangan reached through fu, e.g. 4 han 40 fu, where 40 × 2^(4+2) = 2560 is over 2000.
    if (!beginner && r.HanTotal < 5 && r.UnitScore == 2000) text += "（満貫）";
    text += "\n";
    text += Payments(e, req, r.TotalScore, r.OyaPay, r.KoPay, s.ReachKind > 0 && !s.NakiFlg);
    return true;
}

}  // namespace score_tool
