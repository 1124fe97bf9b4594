// Results of the running game: the hanchan points, the records per hanchan and the
// overall ranking.
#pragma once

#include <cstdint>
#include <string>

#include "core/dim.h"

namespace quorint {

using core::Dim;

// One finished hanchan, by seat.
struct HanchanResult {
    Dim<int16_t, 4> OrderSeat;    // seats from first to last place
    Dim<int16_t, 4> PlaceOfSeat;  // 1-4
    Dim<int16_t, 4> PointOfSeat;  // hanchan points; they add up to zero
};

struct SiaiRec {
    Dim<int16_t, 5> TopPly;          // entrant placed first in hanchan i
    Dim<int16_t, 5> UserPlace;       // 0 while not played
    Dim<Dim<int16_t, 5>, 4> Points;  // [entrant][hanchan]
    Dim<int16_t, 4> Totals;
    Dim<int16_t, 4> Places;
};

struct GameResult {
    Dim<int16_t, 4> PlaceRow;  // place number of each row
    Dim<int16_t, 4> PlyRow;    // entrant of each row
    Dim<int16_t, 4> Places;
    Dim<int16_t, 4> Totals;
};

// Points of a seat: floor((score + 400) / 1000) - 30.
int HanchanPoint(int32_t score);
// The hanchan result from the scores and the seats in place order; the first place
// gets minus the sum of the others.
HanchanResult MakeHanchanResult(const Dim<int32_t, 4>& scores, const Dim<int16_t, 4>& order);

// Adds hanchan h (seat results mapped to entrants by plyNoOfSeat) to the record and
// ranks the entrants by their totals.
void AddHanchan(SiaiRec& rec, int h, const HanchanResult& r, const Dim<int16_t, 4>& plyNoOfSeat);
// Places by totals: equal totals share a place, the next place skips (30 10 10 -50
// give 1 2 2 4).
Dim<int16_t, 4> OverallPlaces(const Dim<int16_t, 4>& totals);
GameResult MakeGameResult(const SiaiRec& rec);
// The user's places of hanchan 1-5 as the digits of one number (1, 3, 2 -> 13200).
int32_t PlacesField(const SiaiRec& rec);
// The closing comment's index: 0 for five firsts in five hanchan, else the user's place.
int ClosingCommentIndex(const SiaiRec& rec, int siaiSum);
std::string_view ClosingComment(int index);

// Numbers in full-width digits; signed: "＋" before a positive value, "±０" for zero.
std::string FullNum(long value, bool sign = false);

}  // namespace quorint
