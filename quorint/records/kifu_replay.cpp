/*
 * Replays recorded hands tile by tile and checks that each step is possible. HandPlayer walks one
 * hand's takes and discards seat by seat, updating a ReplayTable. It hands the table to onStep
 * after every step and fails with a message at the first impossible one. KifuReplay plays every
 * hand once at construction, without a callback, to check the game, and keeps the (hanchan, hand)
 * pairs in index_. For the hand being viewed it replays again to collect its tables in steps_,
 * which Forward, Back and Last move through, crossing into the neighbouring hands at either end.
 * FinalScores replays only a hanchan's last hand.
 */
#include "kifu_replay.h"

#include <algorithm>
#include <utility>

#include "core/notation.h"

namespace quorint {

namespace {

const char* const kWinds[5] = {"", "東", "南", "西", "北"};
const char* const kKanjiNum[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};

// kyoku / 4 picks the wind and kyoku % 4 the number, e.g. 5 gives 南二局; the accepted range 0-15
// stays within both tables.
std::string RoundText(int kyoku) {
    return std::string(kWinds[kyoku / 4 + 1]) + kKanjiNum[kyoku % 4 + 1] + "局";
}

// Only positive values get a plus; negatives already carry their minus.
std::string Signed(int32_t v) {
    return (v > 0 ? "+" : "") + std::to_string(v);
}

class HandPlayer {
  public:
    HandPlayer(const KifuHanchan& h, const KifuHand& hand,
               const std::function<void(const ReplayTable&)>& onStep)
        : hand_(hand), onStep_(onStep) {
        t_.Kyoku = hand.Kyoku;
        t_.Honba = hand.Honba;
        t_.Sticks = hand.Sticks;
        // Seats are counted from the hanchan's first dealer, so the dealer of kyoku k is seat k %
        // 4. Each seat's wind is its distance from the dealer plus one, 1 being 東.
        t_.Dealer = hand.Kyoku % 4;
        t_.Names = h.Names;
        for (int s = 0; s < 4; ++s) {
            ReplaySeat& st = t_.Seat[s];
            st.Score = hand.Start[s];
            st.Wind = (s - t_.Dealer + 4) % 4 + 1;
            for (int c : hand.Deal[s])
                st.Hand.push_back(static_cast<core::PiCode>(PiCodeOfKifu(c)));
            std::sort(st.Hand.begin(), st.Hand.end());
        }
        t_.Dora.push_back(static_cast<core::PiCode>(PiCodeOfKifu(hand.Dora[0])));
        // 136 tiles less 14 in the dead wall and 52 dealt leaves 70 in the live wall.
        t_.LiveWall = 136 - 14 - 52;
        t_.DeadWall = 14;
        t_.Caption = RoundText(t_.Kyoku) + " " + std::to_string(t_.Honba) + "本場　配牌";
    }

    // Returns an empty string when the whole hand replays and its result applies, otherwise the
    // first error.
    std::string Play() {
        if (!Emit()) return error_;
        // Play starts with the dealer. Each pass handles one take of the current seat and then,
        // unless a kan keeps the turn, its discard.
        int seat = t_.Dealer;
        bool rinshan = false;
        size_t budget = 1000;  // every token is used once; this only guards the loop
        while (budget-- > 0) {
            if (ti_[seat] >= hand_.Takes[seat].size()) break;
            const KifuToken& take = hand_.Takes[seat][ti_[seat]++];
            // A riichi discard that was followed by another take has passed, so its stick is paid
            // now.
            AcceptRiichi();
            if (!take.IsText()) {
                if (!DrawTile(seat, take.Tile, rinshan)) return error_;
            } else {
                KifuMeld m;
                if (!ParseKifuMeld(take.Meld, m) || !Claim(seat, m))
                    return Error("鳴きが正しくありません");
                // An open kan is followed by a 0 placeholder among the discards. Consuming it
                // keeps the discard index in step, and the same seat then draws from the dead
                // wall.
                if (m.Kind == 'm') {
                    if (di_[seat] >= hand_.Discards[seat].size() ||
                        hand_.Discards[seat][di_[seat]].IsText() ||
                        hand_.Discards[seat][di_[seat]].Tile != 0) {
                        return Error("大明槓の後の記録が正しくありません");
                    }
                    ++di_[seat];
                    NewDora();
                    rinshan = true;
                    if (!Emit()) return error_;
                    continue;
                }
            }
            rinshan = false;
            if (!Emit()) return error_;
            // Running out of takes or discards ends the loop, e.g. a hand won by tsumo has a take
            // with no discard after it.
            if (di_[seat] >= hand_.Discards[seat].size()) break;
            const KifuToken& out = hand_.Discards[seat][di_[seat]++];
            KifuMeld m;
            // Text other than a riichi among the discards is a closed or added kan; the seat keeps
            // the turn and draws a replacement next.
            if (out.IsText() && out.Meld[0] != 'r') {
                if (!ParseKifuMeld(out.Meld, m) || !SelfKan(seat, m))
                    return Error("槓が正しくありません");
                NewDora();
                rinshan = true;
                if (!Emit()) return error_;
                continue;
            }
            if (!DiscardTile(seat, out)) return error_;
            if (!Emit()) return error_;
            seat = NextActor(seat);
        }
        // Every token must have been used, or the order of play could not be followed.
        for (int s = 0; s < 4; ++s) {
            if (ti_[s] != hand_.Takes[s].size() || di_[s] != hand_.Discards[s].size()) {
                return Error("打牌の順序が正しくありません");
            }
        }
        return Finish() ? "" : error_;
    }

  private:
    std::string Error(const char* what) {
        if (error_.empty()) error_ = what;
        return error_;
    }
    std::string Name(int s) const {
        return std::string(kWinds[t_.Seat[s].Wind]) + "家 " + t_.Names[s];
    }
    bool DrawTile(int seat, int tile, bool rinshan) {
        int& wall = rinshan ? t_.DeadWall : t_.LiveWall;
        ReplaySeat& st = t_.Seat[seat];
        // Rinshan draws come from the dead wall and stop once it is down to 10, which allows four.
        // A seat may draw only with no tile held from a draw and a hand of 1, 4, 7, 10 or 13
        // tiles.
        if (wall <= (rinshan ? 10 : 0) || st.Drawn != 0 || (st.Hand.size() + 1) % 3 != 2) {
            Error("ツモが正しくありません");
            return false;
        }
        --wall;
        st.Drawn = static_cast<core::PiCode>(PiCodeOfKifu(tile));
        t_.Actor = seat;
        t_.Action = 'd';
        t_.Caption = Name(seat) + (rinshan ? "　嶺上ツモ　" : "　ツモ　") +
                     std::string(core::TileName(st.Drawn));
        return true;
    }
    // The drawn tile is used first, so Hand stays untouched when the drawn tile matches.
    bool TakeFromHand(ReplaySeat& st, core::PiCode pi) {
        if (st.Drawn == pi) {
            st.Drawn = 0;
            return true;
        }
        auto it = std::find(st.Hand.begin(), st.Hand.end(), pi);
        if (it == st.Hand.end()) return false;
        st.Hand.erase(it);
        return true;
    }
    void MergeDrawn(ReplaySeat& st) {
        if (st.Drawn == 0) return;
        // upper_bound keeps Hand sorted.
        st.Hand.insert(std::upper_bound(st.Hand.begin(), st.Hand.end(), st.Drawn), st.Drawn);
        st.Drawn = 0;
    }
    bool Claim(int seat, const KifuMeld& m) {
        if (m.Kind != 'c' && m.Kind != 'p' && m.Kind != 'm') return false;
        // Dir 3 names the seat before, e.g. seat 1 calling with Dir 3 takes from seat 0.
        const int from = (seat + m.Dir) % 4;
        // The call must take the very last discard. lastSeat_ is reset to -1 after a call so the
        // same discard cannot be claimed twice.
        if (lastSeat_ != from || lastPi_ != PiCodeOfKifu(m.Called)) return false;
        ReplaySeat& st = t_.Seat[seat];
        if (st.Drawn != 0) return false;
        bool calledSkipped = false;
        ReplayMeld meld{m.Kind, {}, m.Dir};
        for (int c : m.Tiles) {
            const auto pi = static_cast<core::PiCode>(PiCodeOfKifu(c));
            meld.Tiles.push_back(pi);
            // The first tile equal to the called one in record code comes from the river, not the
            // hand; the rest must be in the hand.
            if (!calledSkipped && c == m.Called) {
                calledSkipped = true;
                continue;
            }
            if (!TakeFromHand(st, pi)) return false;
        }
        st.Melds.push_back(std::move(meld));
        // Marking the river tile taken keeps it from being counted twice, once in the meld and
        // once in the river.
        t_.Seat[from].River.back().Taken = true;
        lastSeat_ = -1;
        t_.Actor = seat;
        t_.Action = m.Kind;
        static const char* const kWord[] = {"チー", "ポン", "カン"};
        t_.Caption = Name(seat) + "　" +
                     kWord[m.Kind == 'c'   ? 0
                           : m.Kind == 'p' ? 1
                                           : 2] +
                     "　" + std::string(core::TileName(lastPi_));
        return true;
    }
    bool SelfKan(int seat, const KifuMeld& m) {
        ReplaySeat& st = t_.Seat[seat];
        const auto pi = static_cast<core::PiCode>(PiCodeOfKifu(m.Called));
        // A self kan is only accepted right after a draw.
        if (st.Drawn == 0) return false;
        if (m.Kind == 'a') {
            for (int i = 0; i < 4; ++i) {
                if (!TakeFromHand(st, pi)) return false;
            }
            st.Melds.push_back(ReplayMeld{'a', {pi, pi, pi, pi}, 0});
        } else if (m.Kind == 'k') {
            auto pon = std::find_if(st.Melds.begin(), st.Melds.end(), [&](const ReplayMeld& x) {
                return x.Kind == 'p' && x.Tiles[0] == pi;
            });
            if (pon == st.Melds.end() || !TakeFromHand(st, pi)) return false;
            pon->Kind = 'k';
            pon->Tiles.push_back(pi);
        } else {
            return false;
        }
        // The drawn tile, if unused, joins the hand so the replacement draw finds Drawn empty.
        MergeDrawn(st);
        t_.Actor = seat;
        t_.Action = m.Kind;
        t_.Caption = Name(seat) + (m.Kind == 'a' ? "　暗槓　" : "　加槓　") +
                     std::string(core::TileName(pi));
        return true;
    }
    // Kan dora are turned at once in this game.
    void NewDora() {
        // Turns the next recorded indicator if the record has one left; further kans show no new
        // indicator.
        if (t_.Dora.size() < hand_.Dora.size()) {
            t_.Dora.push_back(static_cast<core::PiCode>(PiCodeOfKifu(hand_.Dora[t_.Dora.size()])));
        }
    }
    bool DiscardTile(int seat, const KifuToken& out) {
        ReplaySeat& st = t_.Seat[seat];
        bool riichi = false;
        int code = out.Tile;
        if (out.IsText()) {
            riichi = true;
            // A riichi token is "r" and two digits, already checked by the reader, so stoi reads
            // 60 or a tile.
            code = std::stoi(out.Meld.substr(1));
        }
        ReplayDiscard d;
        d.Riichi = riichi;
        if (code == 60) {
            if (st.Drawn == 0) {
                Error("ツモ切りする牌がありません");
                return false;
            }
            d.Pi = st.Drawn;
            d.Tsumogiri = true;
            st.Drawn = 0;
        } else {
            d.Pi = static_cast<core::PiCode>(PiCodeOfKifu(code));
            if (d.Pi == 0 || !TakeFromHand(st, d.Pi)) {
                Error("手にない牌が捨てられています");
                return false;
            }
            MergeDrawn(st);
        }
        // After a discard the hand must be back to 1 mod 3, e.g. 13 tiles, or 10 after one meld.
        if ((st.Hand.size() % 3) != 1) {
            Error("手牌の枚数が正しくありません");
            return false;
        }
        st.River.push_back(d);
        if (riichi) {
            if (st.Riichi) {
                Error("立直が二度宣言されています");
                return false;
            }
            st.Riichi = true;
            // The stick is paid only once the discard passes; see AcceptRiichi and Finish.
            pendingRiichi_ = seat;
        }
        // Remembered for Claim and NextActor.
        lastSeat_ = seat;
        lastPi_ = d.Pi;
        t_.Actor = seat;
        t_.Action = 'x';
        t_.Caption = Name(seat) + (riichi ? "　立直　" : "　打　") +
                     std::string(core::TileName(d.Pi)) + (d.Tsumogiri ? "（ツモ切り）" : "");
        return true;
    }
    void AcceptRiichi() {
        if (pendingRiichi_ < 0) return;
        // The riichi stick: 1000 moves from the score onto the table.
        t_.Seat[pendingRiichi_].Score -= 1000;
        t_.Seat[pendingRiichi_].Stick = true;
        ++t_.Sticks;
        pendingRiichi_ = -1;
    }
    // Looks at the seats after the discarder in turn, 下家 first, for one whose next take is a call
    // of the last discard from this seat. The first one found acts next; otherwise the next seat
    // does.
    int NextActor(int seat) const {
        for (int k = 1; k <= 3; ++k) {
            const int s = (seat + k) % 4;
            if (ti_[s] >= hand_.Takes[s].size()) continue;
            const KifuToken& next = hand_.Takes[s][ti_[s]];
            KifuMeld m;
            if (next.IsText() && ParseKifuMeld(next.Meld, m) && (s + m.Dir) % 4 == seat &&
                PiCodeOfKifu(m.Called) == lastPi_) {
                return s;
            }
        }
        return (seat + 1) % 4;
    }
    bool Emit() {
        // Counts each tile over hands, drawn tiles, melds, untaken river tiles and indicators;
        // more than four of one is an error. Red fives are already plain here.
        int counts[40] = {};
        auto add = [&](core::PiCode p) {
            if (p > 0 && p < 40) ++counts[p];
        };
        for (const ReplaySeat& st : t_.Seat) {
            for (auto p : st.Hand) add(p);
            add(st.Drawn);
            for (const auto& m : st.Melds) {
                for (auto p : m.Tiles) add(p);
            }
            for (const auto& d : st.River) {
                if (!d.Taken) add(d.Pi);
            }
        }
        for (auto p : t_.Dora) add(p);
        for (auto p : t_.Ura) add(p);
        for (int c : counts) {
            if (c > 4) {
                Error("同じ牌が5枚以上あります");
                return false;
            }
        }
        // Indicators sit in the dead wall, so TileCount leaves them out, and the tiles in play
        // plus both walls must make 136.
        if (t_.TileCount() != 136) {
            Error("牌の枚数が合いません");
            return false;
        }
        if (onStep_) onStep_(t_);
        return true;
    }
    bool Finish() {
        const KifuResult& r = hand_.Result;
        // A riichi discard that was won on, or that ended the hand at once, paid no stick.
        if (pendingRiichi_ >= 0) {
            // These two results end the hand on the riichi discard itself, and a ron on that
            // discard is treated the same way.
            bool wonOn = r.Name == "三家和了" || r.Name == "四風連打";
            for (const KifuWin& w : r.Wins)
                wonOn = wonOn || (w.From == pendingRiichi_ && w.Who != w.From);
            if (!wonOn) AcceptRiichi();
        }
        std::array<int32_t, 4> delta{};
        std::string text;
        if (r.Name == kKifuWin) {
            for (const KifuWin& w : r.Wins) {
                // The deltas of several winners are summed, e.g. for two rons on one discard.
                for (int s = 0; s < 4; ++s) delta[s] += w.Delta[s];
                text += "和了　" + t_.Names[w.Who] +
                        (w.Who == w.From ? std::string("　ツモ")
                                         : "　ロン（放銃 " + t_.Names[w.From] + "）") +
                        "\n" + w.Points + "\n";
                for (const std::string& y : w.Yaku) text += "　" + y + "\n";
            }
            // Ura indicators are shown only on a win.
            for (int c : hand_.Ura) t_.Ura.push_back(static_cast<core::PiCode>(PiCodeOfKifu(c)));
        } else {
            // A result without a delta in the record leaves all scores as they are, since Delta
            // stays zero.
            delta = r.Delta;
            text = r.Name + "\n";
        }
        text += "\n";
        for (int s = 0; s < 4; ++s) {
            ReplaySeat& st = t_.Seat[s];
            const int32_t before = st.Score;
            st.Score += delta[s];
            text += t_.Names[s] + "　" + std::to_string(before) + " → " + std::to_string(st.Score) +
                    (delta[s] != 0 ? "（" + Signed(delta[s]) + "）" : "") + "\n";
        }
        // Sticks go to a winner; after a draw they stay on the table.
        if (r.Name == kKifuWin || r.Name == kKifuNagashi) t_.Sticks = 0;
        t_.Over = true;
        t_.Actor = r.Wins.empty() ? -1 : r.Wins[0].Who;
        t_.Action = r.Wins.empty() ? 0 : 'w';
        t_.Caption = RoundText(t_.Kyoku) + " " + std::to_string(t_.Honba) + "本場　終了";
        t_.ResultText = text;
        // The final table goes through the same tile checks before it is handed on.
        return Emit();
    }

    const KifuHand& hand_;
    const std::function<void(const ReplayTable&)>& onStep_;
    ReplayTable t_;
    std::array<size_t, 4> ti_{}, di_{};
    int lastSeat_ = -1;
    core::PiCode lastPi_ = 0;
    int pendingRiichi_ = -1;
    std::string error_;
};

}  // namespace

// Counts every tile the table places: both walls, hands, drawn tiles, meld tiles and river tiles
// not taken by a call.
int ReplayTable::TileCount() const {
    int n = LiveWall + DeadWall;
    for (const ReplaySeat& st : Seat) {
        n += static_cast<int>(st.Hand.size()) + (st.Drawn != 0);
        for (const auto& m : st.Melds) n += static_cast<int>(m.Tiles.size());
        for (const auto& d : st.River) n += !d.Taken;
    }
    return n;
}

std::string PlayKifuHand(const KifuHanchan& h, const KifuHand& hand,
                         const std::function<void(const ReplayTable&)>& onStep) {
    // The HandPlayer keeps a reference to onStep, so the callback must outlive Play, which it does
    // here.
    return HandPlayer(h, hand, onStep).Play();
}

// Every hand is replayed once here, so the whole game is checked before any hand is shown.
KifuReplay::KifuReplay(KifuGame game) : game_(std::move(game)) {
    const std::function<void(const ReplayTable&)> none;
    for (size_t i = 0; i < game_.Hanchan.size() && error_.empty(); ++i) {
        const KifuHanchan& h = game_.Hanchan[i];
        for (size_t k = 0; k < h.Hands.size(); ++k) {
            const std::string e = PlayKifuHand(h, h.Hands[k], none);
            if (!e.empty()) {
                // E.g. the fourth hand of the second hanchan gives "2半荘目 4局目: " before the
                // message; the hanchan part is left out for a single hanchan.
                error_ = (game_.Hanchan.size() > 1 ? std::to_string(i + 1) + "半荘目 " : "") +
                         std::to_string(k + 1) + "局目: " + e;
                break;
            }
            index_.emplace_back(static_cast<int>(i), static_cast<int>(k));
        }
    }
    if (error_.empty() && index_.empty()) error_ = "局のデータがありません";
    if (!error_.empty()) {
        index_.clear();
        // On an error no hand is indexed and one empty table stands as the only step, so the
        // viewer always has a table to show.
        steps_.assign(1, ReplayTable{});
        return;
    }
    GoHand(0);
}

std::string KifuReplay::HandLabel(int hand) const {
    // The hanchan number in the label is 1-based, and the hand is named by its round and honba.
    const auto [i, k] = index_[hand];
    const KifuHand& d = game_.Hanchan[i].Hands[k];
    return std::to_string(i + 1) + "半荘 " + RoundText(d.Kyoku) + " " + std::to_string(d.Honba) +
           "本場";
}

void KifuReplay::GoHand(int hand) {
    if (index_.empty()) return;
    // Out-of-range hand numbers are clamped. The hand is replayed to collect its steps, and
    // viewing starts at the first step.
    hand_ = std::clamp(hand, 0, HandCount() - 1);
    steps_.clear();
    const auto [i, k] = index_[hand_];
    PlayKifuHand(game_.Hanchan[i], game_.Hanchan[i].Hands[k],
                 [this](const ReplayTable& t) { steps_.push_back(t); });
    step_ = 0;
}

// Moves one step, or from the last step opens the next hand at its start; returns false only at
// the game's end.
bool KifuReplay::Forward() {
    if (step_ + 1 < StepCount()) {
        ++step_;
        return true;
    }
    if (hand_ + 1 >= HandCount()) return false;
    GoHand(hand_ + 1);
    return true;
}

bool KifuReplay::Back() {
    if (step_ > 0) {
        --step_;
        return true;
    }
    if (hand_ == 0) return false;
    GoHand(hand_ - 1);
    // Going back across a hand lands on that hand's last step.
    step_ = StepCount() - 1;
    return true;
}

void KifuReplay::Last() {
    if (index_.empty()) return;
    GoHand(HandCount() - 1);
    step_ = StepCount() - 1;
}

// Only the last hand is replayed. It starts from its recorded Start scores, so the table after its
// result gives the hanchan's final scores; a hand that fails to replay leaves all four at zero.
std::array<int32_t, 4> KifuReplay::FinalScores(const KifuHanchan& h) {
    std::array<int32_t, 4> scores{};
    if (h.Hands.empty()) return scores;
    PlayKifuHand(h, h.Hands.back(), [&](const ReplayTable& t) {
        if (t.Over) {
            for (int s = 0; s < 4; ++s) scores[s] = t.Seat[s].Score;
        }
    });
    return scores;
}

}  // namespace quorint
