/*
 * Builds the texts and tile pictures of the two result views, and the button states, from the
 * calculator's last result. DispYaku writes three columns line by line (yaku, han, score), so a
 * line added to Yaku is always matched by one in Han. Below the score it adds the sticks and one
 * line of points per seat. DispHPi sets every slot to the empty picture first, then places the
 * pair, the sets, the seven pairs or the 国士 tiles by shape. When fu are shown, it adds each set's
 * fu and the fu breakdown. Beginner mode, limits and yakuman hide the fu. SquMode chooses which
 * view the buttons are for.
 */
#include "result_view.h"

#include "core/num_to_str.h"
#include "core/yaku_table.h"

namespace dravelo {
namespace {

using core::FullWidth;
using core::KanjiNumber;
using core::NumToStr;

bool IsYakuman(const Calculator& c) {
    return c.result.Summary.Kind == 1;
}

// A normal win below the limits outside beginner mode: the one that shows its fu.
bool ShowsFu(const Calculator& c) {
    return !IsYakuman(c) && !c.result.Summary.LimitFlg && !c.env.Beginner;
}

void AddLine(std::string& s, const std::string& line) {
    s += line + "\n";
}

std::string Points(long v) {
    return FullWidth(v) + "点";
}

void PaymentLines(const Calculator& c, long total, std::string& out) {
    // FuriZaKaze is the seat wind of the player who dealt in.
    const int winner = c.dat.ZaKaze, loser = c.dat.FuriZaKaze;
    const auto line = [&out](int seat, long v) {
        AddLine(out, SeatName(seat) + "　" + NumToStr(v, 5) + "点");
    };
    const long tumi = c.entry.InSide.Tumiboo;
    if (c.twoPlyLog) {
        // A two-player win is paid by the one opponent: with a total of 8000, 2 honba and 1 riichi
        // stick, the winner gets 9600 and the loser pays 8600.
        line(winner, total + 300 * tumi + 1000L * c.used.Reachboo);
        line(loser, -(total + 300 * tumi));
    } else if (c.dat.AgariKind == 1) {
        for (int k = 0; k < 4; ++k) {
            // Seats are listed from the winner around; winner 3 gives seats 3, 4, 1, 2.
            const int seat = (winner - 1 + k) % 4 + 1;
            line(seat, c.result.ScoreChange[seat]);
        }
    } else {
        line(winner, c.result.ScoreChange[winner]);
        line(loser, c.result.ScoreChange[loser]);
    }
}

// Seven pairs: pairs ascending into slots 13-14, 11-12, ... 1-2.
void PlaceChiitoi(const Calculator& c, HandView& v) {
    int slot = 13;
    // Lower codes are placed first, so the lowest pair ends up in slots 13-14; the slot check
    // stops after seven pairs.
    for (int code = 1; code <= core::kMaxCode && slot >= 1; ++code) {
        if (c.entry.TPi.Cnt[code] < 2) continue;
        // Only the first tile of the pair holding the winning tile is highlighted.
        v.Pic[slot] = static_cast<int16_t>((code == c.dat.AgariPi ? kPicTileHi : kPicTile) + code);
        v.Pic[slot + 1] = static_cast<int16_t>(kPicTile + code);
        slot -= 2;
    }
}

void PlaceKokusi(const Calculator& c, HandView& v) {
    int slot = 14;
    for (int code = 1; code <= core::kMaxCode; ++code) {
        const int n = c.entry.TPi.Cnt[code];
        if (n == 0) continue;
        const int base = code == c.dat.AgariPi ? kPicTileHi : kPicTile;
        // The one tile held twice forms the pair in slots 1-2, and single tiles fill the slots
        // from 14 downward, never below 3.
        if (n >= 2) {
            v.Pic[1] = static_cast<int16_t>(base + code);
            v.Pic[2] = static_cast<int16_t>(kPicTile + code);
        } else if (slot >= 3) {
            v.Pic[slot--] = static_cast<int16_t>(base + code);
        }
    }
    v.HuMt[0] = "雀頭/";
}

void PlaceSets(const core::MentsDat& md, HandView& v) {
    const core::MentsSet& pair = md.sets[0];
    v.Pic[1] = static_cast<int16_t>((pair.AgariPi ? kPicTileHi : kPicTile) + pair.Pi);
    v.Pic[2] = static_cast<int16_t>(kPicTile + pair.Pi);
    for (int i = 1; i <= 4; ++i) {
        const core::MentsSet& s = md.sets[i];
        // Set i takes slots 3i to 3i+2, so set 1 uses slots 3-5 and set 4 uses slots 12-14.
        const int first = 3 * i;
        int tiles[3] = {s.Pi, s.Pi, s.Pi};
        // A sequence stores its middle tile, so the outer tiles are one code below and one code
        // above it.
        if (s.kind == core::kSyuntu) tiles[0] = s.Pi - 1, tiles[2] = s.Pi + 1;
        int hi = -1;
        // Only a concealed set with the winning tile gets a highlight: in a sequence the tile that
        // matches the winning tile, in other sets the first tile.
        if (!s.Naki && s.AgariPi) {
            hi = 0;
            if (s.kind == core::kSyuntu) {
                for (int k = 0; k < 3; ++k) {
                    if (tiles[k] == s.AgariPi) hi = k;
                }
            }
        }
        for (int k = 0; k < 3; ++k) {
            int pic = (k == hi ? kPicTileHi : kPicTile) + tiles[k];
            // The middle tile of a kan is replaced by the plate for an open or a closed kan.
            if (s.kind == core::kKantu && k == 1) pic = s.Naki ? kPicMinKan : kPicAnKan;
            v.Pic[first + k] = static_cast<int16_t>(pic);
            v.Bar[first + k] = static_cast<int16_t>(s.Naki ? 1 : 0);
        }
    }
}

}  // namespace

std::string SeatName(int seat) {
    static const char* const kNames[] = {"東家", "南家", "西家", "北家"};
    // Seats 1-4 are east to north; any other value gives an empty name.
    return seat >= 1 && seat <= 4 ? kNames[seat - 1] : "";
}

std::string FurikomiName(int furikomi) {
    static const char* const kNames[] = {"上家", "対家", "下家"};
    return furikomi >= 1 && furikomi <= 3 ? kNames[furikomi - 1] : "";
}

YakuView DispYaku(const Calculator& c) {
    YakuView v;
    const AgariResult& r = c.result;
    const bool tumo = c.dat.AgariKind == 1;
    long total = 0;
    if (IsYakuman(c)) {
        for (int id = 1; id <= core::kManIds; ++id) {
            if (r.Man.YakuManFlg[id] <= 0) continue;
            const core::YakuManInfo* y = core::YakuManById(core::Program::Calculator, id);
            // A missing table entry still adds an empty line, so the yaku and han columns stay
            // aligned.
            AddLine(v.Yaku, y ? std::string(y->name) : "");
            AddLine(v.Han, "役満");
        }
        AddLine(v.Yaku, "--------------");
        AddLine(v.Han, "----");
        AddLine(v.Yaku, "合　計");
        // The total of a yakuman is its multiple rather than han.
        AddLine(v.Han, NumToStr(r.Man.ManBai, 1));
        total = r.Man.TotalScore;
        AddLine(v.Score, "役　満　  " + Points(total));
    } else {
        const core::YakuNmlRes& n = r.Nml;
        for (int id = 1; id <= core::kNmlIds; ++id) {
            if (n.YakuNmlHan[id] <= 0) continue;
            const core::YakuInfo* y = core::YakuById(core::Program::Calculator, id);
            AddLine(v.Yaku, y ? std::string(y->name) : "");
            AddLine(v.Han, KanjiNumber(n.YakuNmlHan[id]) + "飜");
        }
        if (n.DoraSum > 0) {
            AddLine(v.Yaku, "ドラ");
            AddLine(v.Han, KanjiNumber(n.DoraSum) + "飜");
        }
        AddLine(v.Yaku, "--------------");
        AddLine(v.Han, "----");
        AddLine(v.Yaku, "合　計");
        AddLine(v.Han, KanjiNumber(n.HanTotal) + "飜");
        total = n.TotalScore;
        // A limit name, when there is one, replaces the fu and han on the score line.
        const std::string limit = core::LimitName(n.HanTotal, c.env.Beginner != 0);
        if (!limit.empty()) {
            AddLine(v.Score, limit + "  " + Points(total));
        } else if (c.env.Beginner) {
            AddLine(v.Score, KanjiNumber(n.HanTotal) + "飜  " + Points(total));
        } else {
            AddLine(v.Score, "《" + FullWidth(n.Kihonhu) + "符》" + KanjiNumber(n.HanTotal) +
                                 "飜  " + Points(total));
            // A hand that reaches base points of 2000 without a limit name gets the 満貫 note.
            if (n.UnitScore == 2000) AddLine(v.Score, "     （満貫）");
        }
    }
    // The split of a tsumo is shown only for four players, as the same amount from every child
    // when the winner is the dealer.
    if (tumo && !c.twoPlyLog) {
        const long ko = IsYakuman(c) ? r.Man.KoPay : r.Nml.KoPay;
        const long oya = IsYakuman(c) ? r.Man.OyaPay : r.Nml.OyaPay;
        if (c.dat.ZaKaze == 1) {
            AddLine(v.Score, "（" + FullWidth(ko) + "点ＡＬＬ）");
        } else {
            AddLine(v.Score, "（" + FullWidth(ko) + "点・" + FullWidth(oya) + "点）");
        }
    }
    AddLine(v.Score, "");
    AddLine(v.Score, "ツミ棒＝" + FullWidth(c.entry.InSide.Tumiboo) + "本");
    AddLine(v.Score, "リーチ棒＝" + FullWidth(c.used.Reachboo) + "本");
    // The points of each seat go under the totals and the stick counts.
    PaymentLines(c, total, v.Score);
    return v;
}

HandView DispHPi(const Calculator& c) {
    HandView v;
    // Every slot starts empty, so slots that no placement fills show the empty picture.
    for (int s = 1; s <= kHandSlots; ++s) v.Pic[s] = kPicEmpty;
    const AgariResult& r = c.result;
    if (IsYakuman(c)) {
        if (r.Man.KokusiFlg) {
            v.Shape = HandShape::Kokusi;
            PlaceKokusi(c, v);
        } else if (r.Man.ChiitoiFlg) {
            v.Shape = HandShape::Chiitoi;
            PlaceChiitoi(c, v);
            v.Machi = "七対子型アガリ";
        } else {
            PlaceSets(r.Man.ments, v);
            // Yakuman sets show only their kind, with no fu.
            for (int i = 0; i <= 4; ++i)
                v.HuMt[i] = std::string(r.Man.ments.sets[i].KindName) + "/";
        }
        return v;
    }
    const core::YakuNmlRes& n = r.Nml;
    const bool fu = ShowsFu(c);
    if (r.Summary.ChiitoiFlg) {
        v.Shape = HandShape::Chiitoi;
        PlaceChiitoi(c, v);
        // Seven pairs show no set fu, only the fixed basic-fu note.
        if (fu) v.Machi = "七対子の場合は\n基本符２５符";
        return v;
    }
    PlaceSets(n.ments, v);
    for (int i = 0; i <= 4; ++i) {
        const core::MentsSet& s = n.ments.sets[i];
        v.HuMt[i] = std::string(s.KindName) + "/";
        if (fu) v.HuMt[i] += std::string(s.HuMark) + "\n" + FullWidth(s.Hu) + "符";
    }
    if (!fu) return v;
    // Pinfu tsumo and a raw fu of 20 get a note in place of the breakdown; the breakdown lines
    // stay empty for them.
    if (r.Summary.PinhuFlg && c.dat.AgariKind == 1) {
        v.Machi = "平和ツモの場合は\n基本符２０符";
    } else if (n.HuRaw == 20) {
        v.Machi = "食い平和型の場合は\n基本符３０符";
    } else {
        v.Machi = "待ち（" + std::string(core::MachiName(n.MachiKind)) + "）" +
                  FullWidth(n.MachiHu) + "符";
        v.Agari = std::string("アガリ（") + (c.dat.AgariKind == 1 ? "ツモ" : "ロン") + "）" +
                  FullWidth(n.TumoHu) + "符";
        v.Kahu = "門前加符" + FullWidth(n.MenzenHu) + "符";
        v.Huutei = "副底２０符";
        v.Kihonhu = "合計" + FullWidth(n.Kihonhu) + "符（" + FullWidth(n.HuRaw) + "符切り上げ）";
    }
    return v;
}

ResultButtons ResultButtonState(const Calculator& c) {
    ResultButtons b;
    const core::AgariSummary& s = c.result.Summary;
    const bool normal = !IsYakuman(c);
    const bool plainNormal = normal && !s.LimitFlg && !s.ChiitoiFlg;
    // SquMode 1 is the yaku-and-points view; in any other mode the hand view is shown, and the
    // buttons offer the way back.
    if (c.SquMode == 1) {
        b.SquChange = ShowsFu(c) ? "基本符" : "面子構成";
        b.Yaku = "役の説明";
    } else {
        b.SquChange = "役と点数";
        b.Yaku = "用語説明";
    }
    if (c.env.Beginner) {
        b.HayamiOn = c.SquMode == 1;
    } else if (c.SquMode == 1) {
        // In the first view the quick table is off only for a plain normal hand with Over80Flg
        // set.
        b.HayamiOn = !(plainNormal && s.Over80Flg);
    } else {
        b.HayamiOn = plainNormal && c.result.Nml.HuRaw != 20;
    }
    // The formula button needs a normal, non-limit hand on the first view outside beginner mode.
    b.SikiOn = !c.env.Beginner && c.SquMode == 1 && normal && !s.LimitFlg;
    return b;
}

}  // namespace dravelo
