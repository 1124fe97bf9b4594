// dravelo-score: scores a mahjong hand from the command line, or a stream of JSON lines.
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "calc_score.h"
#include "core/notation.h"
#include "jsonl.h"

namespace {

constexpr const char* kUsage = R"(Usage: dravelo-score HAND [options]
       dravelo-score --jsonl

Scores one finished hand and prints the yaku, dora, fu, wait, points and payments.

HAND        concealed tiles including the winning tile, e.g. 234m11123456777s
            (m 萬子, p 筒子, s 索子, z 東南西北白発中 as 1-7)
  --win T           the winning tile (default: the last tile written in HAND)
  --meld "K TILES"  a declared meld: chi 345m, pon 777p, minkan 1111z, ankan 5555s
                    (repeat for several)
  --tsumo           won by self-draw (default: ron)
  --round N         round wind 1-4 (default 1 = 東)
  --seat N          seat wind 1-4, 1 = 東 = dealer (default 1)
  --discarder N     seat wind of the player who dealt in (default: the seat before)
  --riichi N        0 none, 1 立直, 2 ダブル立直
  --ippatsu         一発
  --timing N        0 通常, 1 一巡目, 2 ハイテイ, 3 槍槓／嶺上
  --dora TILES      dora indicators (ura indicators included)
  --honba N, --sticks N
  --beginner        beginner scoring
  --no-kuitan       no タンヤオ on an open hand
  --special         the special yaku
  --two-player      every win paid by the one opponent

--jsonl reads one JSON object per line on stdin and writes one JSON object per line.
)";

// Reads the argument after option i as a decimal int and moves i onto it; false when no argument
// follows, when characters trail the number, or when it lies outside plus or minus a million, so
// "3x" and "" are both rejected.
bool IntArg(int argc, char** argv, int& i, int& out) {
    if (i + 1 >= argc) return false;
    const char* text = argv[++i];
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // An empty value is no number, not 0.
    if (end == text || *end != '\0' || v < -1000000 || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Stream mode is chosen only when --jsonl is the single argument.
    if (argc == 2 && std::string_view(argv[1]) == "--jsonl") {
        return score_tool::RunJsonl(STDIN_FILENO, STDOUT_FILENO);
    }
    if (argc < 2 || std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h") {
        std::cout << kUsage;
        // Status 2 when no arguments are given, 0 when help was asked for.
        return argc < 2 ? 2 : 0;
    }
    score_tool::ScoreRequest req;
    core::HandRequest& h = req.hand;
    // The first argument is always HAND; options are read from the second on.
    h.hand = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        bool ok = true;
        // A value option given as the last argument fails its i + 1 < argc test, falls through
        // every other comparison and ends as a bad option.
        if (a == "--win" && i + 1 < argc)
            h.win = argv[++i];
        else if (a == "--meld" && i + 1 < argc)
            h.melds.emplace_back(argv[++i]);
        else if (a == "--dora" && i + 1 < argc)
            h.dora = argv[++i];
        else if (a == "--tsumo")
            h.tsumo = true;
        else if (a == "--ippatsu")
            h.ippatsu = true;
        else if (a == "--beginner")
            h.beginner = true;
        else if (a == "--no-kuitan")
            h.kuitan = false;
        else if (a == "--special")
            h.special = true;
        else if (a == "--two-player")
            h.twoPlayer = true;
        else if (a == "--round")
            ok = IntArg(argc, argv, i, h.round);
        else if (a == "--seat")
            ok = IntArg(argc, argv, i, h.seat);
        else if (a == "--discarder")
            ok = IntArg(argc, argv, i, h.discarder);
        else if (a == "--riichi")
            ok = IntArg(argc, argv, i, h.riichi);
        else if (a == "--timing")
            ok = IntArg(argc, argv, i, h.timing);
        else if (a == "--honba")
            ok = IntArg(argc, argv, i, h.honba);
        else if (a == "--sticks")
            ok = IntArg(argc, argv, i, h.sticks);
        else
            ok = false;
        // Any unknown or malformed option stops the run with status 2 before anything is scored.
        if (!ok) {
            std::cerr << "dravelo-score: bad option " << a << "\n" << kUsage;
            return 2;
        }
    }
    // Without --win the winning tile is taken from HAND, which must parse to at least one tile.
    if (h.win.empty()) {
        std::vector<core::PiCode> tiles;
        std::string error;
        if (!core::ParseTiles(h.hand, tiles, error) || tiles.empty()) {
            std::cerr << "dravelo-score: " << (error.empty() ? "no tiles" : error) << "\n";
            return 2;
        }
        // The last tile as written: its digit and the next suit letter.
        h.win = core::ToNotation(tiles.back());
        // Scans back to the last digit and pairs it with the first non-digit after it, so
        // "234m11123456777s" gives "7s"; the notation of the last parsed tile stays only when no
        // digit is found.
        for (size_t p = h.hand.size(); p-- > 0;) {
            if (h.hand[p] >= '1' && h.hand[p] <= '9') {
                h.win = std::string(1, h.hand[p]) +
                        h.hand.substr(h.hand.find_first_not_of("0123456789", p), 1);
                break;
            }
        }
    }
    std::string text, error;
    // The hand is checked with the calculator's table rules (fourPlayer false) before it is
    // scored; either step leaves its message in error.
    if (!score_tool::PossibleAtTable(h, false, error) ||
        !score_tool::ScoreCalculatorText(req, text, error)) {
        std::cerr << "dravelo-score: " << error << "\n";
        return 2;
    }
    std::cout << text;
    return 0;
}
