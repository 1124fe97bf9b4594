/*
 * Computes a game's results hanchan by hanchan. MakeHanchanResult turns final scores and the place
 * order into points, AddHanchan adds them to a SiaiRec per entrant and re-ranks the entrants by
 * total, and MakeGameResult lays that ranking out as rows. The rest derives the stored places
 * field, the closing comment and full-width numbers for display.
 */
#include "siai_rec.h"

#include <array>

namespace quorint {

namespace {
int FloorDiv(int32_t a, int32_t b) {
    int32_t q = a / b;
    // Rounds toward negative infinity where / truncates toward zero: FloorDiv(-600, 1000) is -1,
    // not 0.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}
}  // namespace

int HanchanPoint(int32_t score) {
    // 24600 + 400 is 25000, giving 25 and so -5; 24500 gives 24 and so -6; -1000 gives -1 - 30 =
    // -31.
    return FloorDiv(score + 400, 1000) - 30;
}

HanchanResult MakeHanchanResult(const Dim<int32_t, 4>& scores, const Dim<int16_t, 4>& order) {
    HanchanResult r;
    r.OrderSeat = order;
    int others = 0;
    for (int place = 1; place <= 4; ++place) {
        const int seat = order[place];
        r.PlaceOfSeat[seat] = static_cast<int16_t>(place);
        if (place >= 2) {
            r.PointOfSeat[seat] = static_cast<int16_t>(HanchanPoint(scores[seat]));
            others += r.PointOfSeat[seat];
        }
    }
    // First place takes minus the others' sum so the four points add to zero: others of -5, -8 and
    // -12 give it +25.
    r.PointOfSeat[order[1]] = static_cast<int16_t>(-others);
    return r;
}

Dim<int16_t, 4> OverallPlaces(const Dim<int16_t, 4>& totals) {
    Dim<int16_t, 4> places;
    int next = 1;
    int placed = 0;
    while (placed < 4) {
        int best = 0;
        for (int e = 1; e <= 4; ++e) {
            // A zero entry marks an entrant not yet placed; best becomes the unplaced entrant with
            // the highest total.
            if (places[e] == 0 && (best == 0 || totals[e] > totals[best])) best = e;
        }
        int n = 0;
        for (int e = 1; e <= 4; ++e) {
            if (places[e] == 0 && totals[e] == totals[best]) {
                places[e] = static_cast<int16_t>(next);
                ++n;
            }
        }
        placed += n;
        // Every entrant tied with best takes this place and next skips by the tie size, so 30 10
        // 10 -50 give 1 2 2 4; each pass places at least best, so the loop ends.
        next += n;
    }
    return places;
}

void AddHanchan(SiaiRec& rec, int h, const HanchanResult& r, const Dim<int16_t, 4>& plyNoOfSeat) {
    rec.TopPly[h] = plyNoOfSeat[r.OrderSeat[1]];
    rec.UserPlace[h] = r.PlaceOfSeat[1];  // the user always sits at seat 1
    for (int seat = 1; seat <= 4; ++seat) {
        const int e = plyNoOfSeat[seat];
        rec.Points[e][h] = r.PointOfSeat[seat];
        rec.Totals[e] = static_cast<int16_t>(rec.Totals[e] + r.PointOfSeat[seat]);
    }
    // Places are recomputed from the running totals after each hanchan, so they always match the
    // totals so far.
    rec.Places = OverallPlaces(rec.Totals);
}

GameResult MakeGameResult(const SiaiRec& rec) {
    GameResult g;
    g.Places = rec.Places;
    g.Totals = rec.Totals;
    int row = 0;
    for (int p = 1; p <= 4 && row < 4; ++p) {
        for (int e = 1; e <= 4 && row < 4; ++e) {
            // Rows follow place order, and entrants tied on a place keep their entrant order.
            if (rec.Places[e] != p) continue;
            ++row;
            g.PlaceRow[row] = static_cast<int16_t>(p);
            g.PlyRow[row] = static_cast<int16_t>(e);
        }
    }
    return g;
}

int32_t PlacesField(const SiaiRec& rec) {
    int32_t v = 0;
    for (int i = 1; i <= 5; ++i) v = v * 10 + rec.UserPlace[i];
    return v;
}

int ClosingCommentIndex(const SiaiRec& rec, int siaiSum) {
    bool allFirst = siaiSum == 5;
    for (int i = 1; i <= 5 && allFirst; ++i) allFirst = rec.UserPlace[i] == 1;
    // Five firsts need both siaiSum of 5 and all five UserPlace entries at 1; otherwise the index
    // is Places[1].
    return allFirst ? 0 : rec.Places[1];
}

std::string_view ClosingComment(int index) {
    static constexpr std::array<std::string_view, 5> kWords = {
        "あなたは麻雀の天才です！！！", "よく頑張りましたね！！", "もう一頑張りです！！",
        "今一つでしたね．．．", "次回、頑張りましょう！！"};
    return index >= 0 && index <= 4 ? kWords[index] : std::string_view{};
}

std::string FullNum(long value, bool sign) {
    static constexpr std::array<std::string_view, 10> kDigits = {"０", "１", "２", "３", "４",
                                                                 "５", "６", "７", "８", "９"};
    if (sign && value == 0) return "±０";
    std::string digits;
    // Negating in unsigned arithmetic keeps the most negative long from overflowing, and the
    // do-while writes "０" for zero.
    unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : value;
    do {
        digits.insert(0, kDigits[v % 10]);
        v /= 10;
    } while (v > 0);
    if (value < 0) return "－" + digits;
    if (sign) return "＋" + digits;
    return digits;
}

}  // namespace quorint
