/*
 * Turns the engine's records into the strings of the result windows. Each function reads only the
 * Game it is given and returns a plain text struct. Face sets and colours come from one comparison
 * value: positive for a user win, zero for a tie, negative for a loss.
 */
#include "result_text.h"

#include "core/yaku_table.h"

namespace saplomu {
namespace {

constexpr std::array<std::string_view, 4> kWinFaces = {"＿（＾－＾）", "＼（＾０＾）",
                                                       "（＾－＾）＿", "（＾０＾）／"};
constexpr std::array<std::string_view, 4> kDrawFaces = {"（－＿－）", "（－＿－）", "（－＿－）",
                                                        "（－＿－）"};
constexpr std::array<std::string_view, 4> kLossFaces = {"￣（；◇；）", "／（；－；）",
                                                        "（；◇；）￣", "（；－；）＼"};

std::array<std::string, 4> Faces(int cmp) {
    std::array<std::string, 4> f;
    for (int i = 0; i < 4; ++i) {
        // A positive cmp gives the win faces, zero the draw faces, negative the loss faces.
        f[i] = cmp > 0 ? std::string(kWinFaces[i])
                       : std::string(cmp == 0 ? kDrawFaces[i] : kLossFaces[i]);
    }
    return f;
}
ResultColour ColourOf(int cmp) {
    // Yellow for a user win, White for a tie, Red for a loss.
    return cmp > 0 ? ResultColour::Yellow : cmp == 0 ? ResultColour::White : ResultColour::Red;
}

}  // namespace

YakuText MakeYakuText(const Game& g) {
    YakuText t;
    const int w = g.AgariSide;
    // evalPly is the winner's copy taken by EvalAgari, so dealer and win kind come from it.
    const PlyDat& e = g.evalPly;
    t.caption = std::string(w == kUser ? "あなた" : "ＣＯＭ") + "（" +
                (e.OyaFlg == 1 ? "親" : "子") + "）の" +
                (e.AgariKind == kWinTumo ? "ツモアガリ" : "ロンアガリ");
    // Each line adds one entry to both names and values, so the two columns stay the same length.
    const auto line = [&t](std::string name, std::string value) {
        t.names.push_back(std::move(name));
        t.values.push_back(std::move(value));
    };
    const ManRes& m = g.agariRes.Man;
    const NmlRes& n = g.agariRes.Nml;
    // Any yakuman replaces the normal list: every flagged yakuman shows 役満, and the total is
    // ManBai.
    if (m.ManBai > 0) {
        for (int id = 1; id <= kManYaku; ++id) {
            const core::YakuManInfo* y = core::YakuManById(core::Program::TwoPlayer, id);
            // Ids with no table entry are skipped.
            if (m.YakuManFlg[id] && y != nullptr) line(std::string(y->name), "役満");
        }
        line("--------------", "----");
        line("合　計", g.NumToStr(m.ManBai, 1));
        line("", "");
        line("点　数　　　　" + g.NumToStr(m.TotalScore, 4) + "点", "");
    } else {
        for (int id = 1; id <= kNmlYaku; ++id) {
            const core::YakuInfo* y = core::YakuById(core::Program::TwoPlayer, id);
            if (n.YakuNmlHan[id] > 0 && y != nullptr) {
                line(std::string(y->name), g.NumToStr(n.YakuNmlHan[id], 2) + "飜");
            }
        }
        if (n.DoraSum > 0) line("ドラ", g.NumToStr(n.DoraSum, 2) + "飜");
        line("--------------", "----");
        line("合　計", g.NumToStr(n.HanTotal, 2) + "飜");
        line("", "");
        // Above four han the fu are left out. For 5 han the line is the han and the total. At 4
        // han or fewer the fu come first, and 満貫 is added when UnitScore is 2000.
        if (n.HanTotal > 4) {
            line(g.NumToStr(n.HanTotal, 3) + "        " + g.NumToStr(n.TotalScore, 4) + "点", "");
        } else {
            line("《" + g.NumToStr(n.Kihonhu, 4) + "符》" + g.NumToStr(n.HanTotal, 2) + "飜" +
                     "    " + g.NumToStr(n.TotalScore, 4) + "点",
                 "");
            if (n.UnitScore == 2000) line("     （満貫）", "");
        }
    }
    t.score = {"ツミ棒＝" + g.NumToStr(g.ba.Tumiboo, 4) + "本",
               "リーチ棒＝" + g.NumToStr(g.ba.Reachboo, 4) + "本",
               "ＣＯＭ　" + g.NumToStr(g.agariRes.ComScorePM, 5) + "点",
               "あなた　" + g.NumToStr(g.agariRes.PlyScorePM, 5) + "点"};
    return t;
}

ScoreText MakeScoreText(const Game& g) {
    ScoreText t;
    const AgariRes& r = g.agariRes;
    for (int side : {kUser, kCom}) {
        // AgariSide 0 is the exhaustive draw: each side shows tenpai or noten.
        if (g.AgariSide == 0) {
            t.state[side] = g.ply[side].TenpaiFlg == 1 ? "聴牌" : "ノー聴";
        } else if (g.AgariSide == side) {
            t.state[side] = g.evalPly.AgariKind == kWinTumo ? "ツモアガリ" : "ロンアガリ";
        } else {
            // The loser shows 振込み only on a ron; on a tsumo the text is empty.
            t.state[side] = g.evalPly.AgariKind == kWinTumo ? "" : "振込み";
        }
    }
    t.past[kUser] = g.NumToStr(r.PlyScorePast, 4);
    t.pm[kUser] = g.NumToStr(r.PlyScorePM, 5);
    t.last[kUser] = g.NumToStr(r.PlyScoreLast, 4);
    t.past[kCom] = g.NumToStr(r.ComScorePast, 4);
    t.pm[kCom] = g.NumToStr(r.ComScorePM, 5);
    t.last[kCom] = g.NumToStr(r.ComScoreLast, 4);
    return t;
}

ResultText MakeResultText(const Game& g, int h) {
    ResultText t;
    const int32_t u = g.hanchan.PlyScore[h], c = g.hanchan.ComScore[h];
    t.caption = "☆☆☆　" + g.NumToStr(h, 4) + "半荘目の結果発表　☆☆☆";
    const int cmp = u > c ? 1 : u == c ? 0 : -1;
    t.result = cmp > 0 ? "あなたの勝ちです" : cmp == 0 ? "-引き分けです-" : "あなたの負けです";
    t.colour = ColourOf(cmp);
    t.plyScore = "あなたの得点　" + g.NumToStr(u, 4) + "点";
    t.comScore = "ＣＯＭの得点　" + g.NumToStr(c, 4) + "点";
    return t;
}

KirokuText MakeKirokuText(const Game& g) {
    KirokuText t;
    const int no = g.hanchan.HanchanNo;
    // While a hanchan is being played its row is not final, so one row fewer is shown.
    t.rowsShown = g.GameMode == GameStage::Playing ? no - 1 : no;
    // HanchanNo 0 during play would otherwise give -1.
    if (t.rowsShown < 0) t.rowsShown = 0;
    // Closing is offered except at the end of a hanchan; after the fifth the button leads to the
    // final results.
    t.button = g.GameMode != GameStage::HanchanEnded ? "閉じる"
               : no == kHanchanPerGame               ? "結果発表"
                                                     : "次の半荘に進む";
    for (int i = 1; i <= kHanchanPerGame; ++i) {
        t.siai[i] = g.NumToStr(i, 4);
        // Numbers are filled in for every row, but values only for finished ones.
        if (i > t.rowsShown) continue;
        t.ply[i] = g.NumToStr(g.hanchan.PlyPoint[i], 5);
        t.com[i] = g.NumToStr(g.hanchan.ComPoint[i], 5);
        t.winLos[i] = g.NumToStr(g.hanchan.Winner[i], 6);
    }
    return t;
}

SougouText MakeSougouText(const Game& g) {
    SougouText t;
    const HanchanRec& h = g.hanchan;
    // Wins and total points are compared separately, so the two lines may disagree.
    const int wins = h.PlyWin - h.ComWin;
    const int cmpWin = wins > 0 ? 1 : wins == 0 ? 0 : -1;
    t.winLos = g.NumToStr(h.PlyWin, 4) + "勝" + g.NumToStr(h.ComWin, 4) + "敗" +
               (cmpWin > 0    ? "であなたの勝ちです"
                : cmpWin == 0 ? "で引き分けです"
                              : "であなたの負けです");
    t.winLosColour = ColourOf(cmpWin);
    t.winLosFaces = Faces(cmpWin);
    int u = 0, c = 0;
    // Sums all five point slots.
    for (int i = 1; i <= kHanchanPerGame; ++i) u += h.PlyPoint[i], c += h.ComPoint[i];
    const int cmpPt = u > c ? 1 : u == c ? 0 : -1;
    t.total1 = "あなた" + g.NumToStr(u, 5) + "／ＣＯＭ" + g.NumToStr(c, 5) + "で";
    t.total2 = cmpPt > 0 ? "あなたの勝ちです" : cmpPt == 0 ? "引き分けです" : "あなたの負けです";
    t.totalColour = ColourOf(cmpPt);
    t.totalFaces = Faces(cmpPt);
    return t;
}

}  // namespace saplomu
