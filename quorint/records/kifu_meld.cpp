// The marked call strings of the format: the letter stands before the claimed tile, and
// its place among the tiles tells from whom (first 上家, middle 対家, last 下家).
#include <algorithm>
#include <cctype>
#include <string>

#include "kifu_log.h"

namespace quorint {

namespace {

// Marker index among the tiles for each direction (3 上家, 2 対家, 1 下家).
int PonIndex(int dir) {
    // Maps a direction to the marker's position among three tiles: 上家 0, 対家 1, and 下家 (or any
    // other value) 2. KifuAddedKan reuses it, so the 'k' sits where the pon's 'p' was.
    return dir == 3 ? 0 : dir == 2 ? 1 : 2;
}
// Four-tile kans skip position 2: 下家 puts the marker before the last tile, which is how
// ParseKifuMeld tells the 'm' directions apart.
int KanIndex(int dir) {
    return dir == 3 ? 0 : dir == 2 ? 1 : 3;
}

// Repeats the two-digit tile count times and inserts the letter before the tile at index, e.g.
// ('p', 15, 3, 1) gives "15p1515".
std::string Marked(char kind, int tile, int count, int index) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        if (i == index) s += kind;
        s += std::to_string(tile);
    }
    return s;
}

}  // namespace

// Resets m first, so on false it may hold partly parsed data. Exactly one letter is allowed, and
// index records how many tiles precede it.
bool ParseKifuMeld(std::string_view s, KifuMeld& m) {
    m = KifuMeld{};
    int index = -1;
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (std::isalpha(static_cast<unsigned char>(c))) {
            if (index >= 0) return false;
            m.Kind = c;
            index = static_cast<int>(m.Tiles.size());
            ++i;
            continue;
        }
        if (i + 1 >= s.size() || !std::isdigit(static_cast<unsigned char>(c)) ||
            !std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
            return false;
        }
        const int t = (c - '0') * 10 + (s[i + 1] - '0');
        if (!IsKifuTile(t)) return false;
        m.Tiles.push_back(t);
        i += 2;
    }
    // A letter at the very end, with no tile after it, or no letter at all is rejected.
    if (index < 0 || index >= static_cast<int>(m.Tiles.size())) return false;
    const size_t n = m.Tiles.size();
    switch (m.Kind) {
        case 'c':
            if (n != 3 || index != 0) return false;
            m.Dir = 3;
            break;
        case 'p':
            if (n != 3) return false;
            m.Dir = 3 - index;
            break;
        case 'm':
            if (n != 4 || index == 2) return false;
            m.Dir = index == 0 ? 3 : index == 1 ? 2 : 1;
            break;
        case 'k':
            if (n != 4 || index > 2) return false;
            m.Dir = 3 - index;
            break;
        case 'a':
            if (n != 4 || index != 3) return false;
            m.Dir = 0;
            break;
        default:
            return false;
    }
    m.Called = m.Tiles[index];
    // Except for chii, all tiles must be the same tile once red fives are made plain.
    const int base = PiCodeOfKifu(m.Tiles[0]);
    for (int t : m.Tiles) {
        if (m.Kind == 'c') continue;
        if (PiCodeOfKifu(t) != base) return false;
    }
    if (m.Kind == 'c') {
        int lo = 99, hi = 0, sum = 0;
        for (int t : m.Tiles) {
            const int p = PiCodeOfKifu(t);
            if (p < 11 || p / 10 != PiCodeOfKifu(m.Tiles[0]) / 10) return false;
            lo = std::min(lo, p);
            hi = std::max(hi, p);
            sum += p;
        }
        // Three values with a span of 2 and a sum of 3·lo+3 must be lo, lo+1 and lo+2, e.g.
        // 12,13,14 gives span 2 and sum 39 = 36+3.
        if (hi - lo != 2 || sum != 3 * lo + 3) return false;
    }
    return true;
}

// The own tiles are sorted so the same chii always gives the same string.
std::string KifuChii(int called, int own1, int own2) {
    if (own2 < own1) std::swap(own1, own2);
    return "c" + std::to_string(called) + std::to_string(own1) + std::to_string(own2);
}
std::string KifuPon(int tile, int dir) {
    return Marked('p', tile, 3, PonIndex(dir));
}
std::string KifuOpenKan(int tile, int dir) {
    return Marked('m', tile, 4, KanIndex(dir));
}
std::string KifuClosedKan(int tile) {
    return Marked('a', tile, 4, 3);
}
std::string KifuAddedKan(int tile, int ponDir) {
    return Marked('k', tile, 4, PonIndex(ponDir));
}

}  // namespace quorint
