/*
 * Checks a HandRequest and turns it into the calculator's AgariSit. BuildAgariSit validates the
 * numeric fields, then parses the concealed tiles, each meld through ParseMeld and the dora
 * indicators. It rejects a wrong tile count, a winning tile outside the concealed tiles, or more
 * than four copies of any tile. One PiMap starts as the concealed counts, is copied into TPiMap,
 * and then collects meld and dora tiles for the copy check only. The melds are sorted by MeldOrder
 * and written 1-based into the MtPi and MtKind slots, followed by the winds, flags and indicators.
 */
#include "hand_request.h"

#include <algorithm>

#include "ments.h"
#include "notation.h"

namespace core {
namespace {

// One parsed meld: its NakiKind and the single tile that stands for it.
struct Meld {
    int kind;     // NakiKind
    PiCode tile;  // a チー by its middle tile
};

// Splits "word tiles" at the first space, so the tile part may hold no further space, which
// ParseTiles would reject. On failure counts is left unchanged, because it is only incremented at
// the end.
bool ParseMeld(const std::string& text, Meld& meld, PiMap& counts, std::string& error) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) {
        error = "meld \"" + text + "\" must look like \"pon 777p\"";
        return false;
    }
    const std::string word = text.substr(0, space);
    std::vector<PiCode> tiles;
    if (!ParseTiles(text.substr(space + 1), tiles, error)) return false;
    // Sorting lets a chi be written in any order: "chi 534m" becomes 3m 4m 5m and is stored by 4m.
    std::sort(tiles.begin(), tiles.end());
    // True only for exactly n tiles, all equal to the first one.
    const auto all = [&](size_t n) {
        return tiles.size() == n &&
               std::all_of(tiles.begin(), tiles.end(), [&](PiCode t) { return t == tiles[0]; });
    };
    if (word == "chi") {
        meld.kind = kTii;
        // Suit > 0 keeps honours out, and the three sorted codes must step by one.
        const bool run = tiles.size() == 3 && Suit(tiles[0]) > 0 && tiles[1] == tiles[0] + 1 &&
                         tiles[2] == tiles[0] + 2;
        if (!run) {
            error = "chi \"" + text + "\" is not a run of three suit tiles";
            return false;
        }
        meld.tile = tiles[1];
    } else if (word == "pon" || word == "minkan" || word == "ankan") {
        meld.kind = word == "pon" ? kPon : word == "minkan" ? kMinkan : kAnkan;
        if (!all(word == "pon" ? 3 : 4)) {
            error = "\"" + text + "\" needs " + (word == "pon" ? "three" : "four") + " equal tiles";
            return false;
        }
        meld.tile = tiles[0];
    } else {
        error = "unknown meld kind \"" + word + "\" (chi, pon, minkan, ankan)";
        return false;
    }
    for (PiCode t : tiles) ++counts[t];
    return true;
}

// Sort rank: ankan first, then minkan, then pon, and any other kind (a chi) last.
int MeldOrder(int kind) {
    switch (kind) {
        case kAnkan:
            return 0;
        case kMinkan:
            return 1;
        case kPon:
            return 2;
        default:
            return 3;
    }
}

// Both bounds are inclusive, and the message names the field, e.g. "riichi must be 0-2".
bool InRange(int v, int lo, int hi, const char* name, std::string& error) {
    if (v >= lo && v <= hi) return true;
    error = std::string(name) + " must be " + std::to_string(lo) + "-" + std::to_string(hi);
    return false;
}

}  // namespace

bool BuildAgariSit(const HandRequest& req, AgariSit& sit, std::string& error) {
    // Reset first so that no field from an earlier call survives into this one.
    sit = AgariSit{};
    // The checks stop at the first bad field, so error holds a single message.
    if (!InRange(req.round, 1, 4, "round", error) || !InRange(req.seat, 1, 4, "seat", error) ||
        !InRange(req.riichi, 0, 2, "riichi", error) ||
        !InRange(req.timing, 0, 3, "timing", error) ||
        !InRange(req.honba, 0, 999, "honba", error) ||
        !InRange(req.sticks, 0, 999, "sticks", error)) {
        return false;
    }
    // A ron with discarder 0 skips this check, and the seat before the winner is used later.
    // InRange writes its own message, so only the same-seat case needs the fallback text.
    if (!req.tsumo && req.discarder != 0 &&
        (!InRange(req.discarder, 1, 4, "discarder", error) || req.discarder == req.seat)) {
        if (error.empty()) error = "discarder must be another seat than the winner's";
        return false;
    }

    std::vector<PiCode> hand;
    if (!ParseTiles(req.hand, hand, error)) return false;
    PiMap counts;
    for (PiCode t : hand) ++counts[t];
    // TPiMap keeps only the concealed counts, while counts goes on to gather meld and dora tiles.
    sit.TPiMap = counts;

    if (req.melds.size() > 4) {
        error = "at most four melds";
        return false;
    }
    std::vector<Meld> melds;
    for (const std::string& text : req.melds) {
        Meld m{};
        if (!ParseMeld(text, m, counts, error)) return false;
        melds.push_back(m);
    }
    // Every meld, kans included, takes the place of three of the fourteen tiles: two melds leave
    // 14 - 6 = 8 concealed tiles.
    const size_t expected = 14 - 3 * melds.size();
    if (hand.size() != expected) {
        error = "the hand has " + std::to_string(hand.size()) + " tiles; with " +
                std::to_string(melds.size()) + " meld(s) it needs " + std::to_string(expected);
        return false;
    }
    if (!ParseTile(req.win, sit.AgariPi, error)) return false;
    // The winning tile is counted among the concealed tiles, so it must appear there at least
    // once.
    if (sit.TPiMap[sit.AgariPi] == 0) {
        error = "the winning tile " + req.win + " is not among the concealed tiles";
        return false;
    }

    std::vector<PiCode> dora;
    if (!ParseTiles(req.dora, dora, error)) return false;
    // With riichi the ura indicators arrive in the same string, which doubles the limit.
    const int doraMax = req.riichi > 0 ? 8 : 4;
    if (static_cast<int>(dora.size()) > doraMax) {
        error = "at most " + std::to_string(doraMax) + " dora indicators" +
                (req.riichi > 0 ? "" : " without riichi");
        return false;
    }
    for (PiCode t : dora) ++counts[t];
    // Hand, melds and dora are checked together: pon 777p with two 7p in hand and one 7p indicator
    // gives six 7p and fails.
    for (const PiCode t : kAllTiles) {
        if (counts[t] > 4) {
            error = "more than four of " + ToNotation(t) + " over hand, melds and dora";
            return false;
        }
    }

    // Within one kind the higher code comes first, so pon 7m (17) sorts before pon 2z (2). Equal
    // melds keep their input order.
    std::stable_sort(melds.begin(), melds.end(), [](const Meld& a, const Meld& b) {
        if (MeldOrder(a.kind) != MeldOrder(b.kind)) return MeldOrder(a.kind) < MeldOrder(b.kind);
        return a.tile > b.tile;
    });
    sit.MtSum = static_cast<int16_t>(melds.size());
    for (size_t i = 0; i < melds.size(); ++i) {
        sit.MtPi[static_cast<int>(i) + 1] = melds[i].tile;
        sit.MtKind[static_cast<int>(i) + 1] = static_cast<int16_t>(melds[i].kind);
        // Any meld other than an ankan marks the hand as open.
        if (melds[i].kind != kAnkan) sit.NakiFlg = 1;
    }

    sit.AgariKind = req.tsumo ? kTumo : kRon;
    sit.BaKaze = static_cast<int16_t>(req.round);
    sit.ZaKaze = static_cast<int16_t>(req.seat);
    sit.OyaFlg = req.seat == 1;
    // A tsumo gives 0. A ron uses the given discarder or, when that is 0, SeatBefore(seat): seat 1
    // gives 4.
    sit.FuriZaKaze = static_cast<int16_t>(req.tsumo       ? 0
                                          : req.discarder ? req.discarder
                                                          : SeatBefore(req.seat));
    sit.ReachKind = static_cast<int16_t>(req.riichi);
    sit.Ippatu = req.ippatsu;
    sit.TkKind = static_cast<int16_t>(req.timing);
    sit.DoraIndiSum = static_cast<int16_t>(dora.size());
    for (size_t i = 0; i < dora.size(); ++i) sit.DoraIndi[static_cast<int>(i) + 1] = dora[i];
    sit.BeginnerFlg = req.beginner;
    sit.SpYakuFlg = req.special;
    sit.KuitanFlg = req.kuitan;
    sit.TwoPlyFlg = req.twoPlayer;
    return true;
}

}  // namespace core
