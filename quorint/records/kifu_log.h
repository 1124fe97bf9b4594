// A game record (牌譜) in the form of the tenhou.net/6 JSON log: per hanchan the names,
// and per hand the round, the starting scores, the indicators, every seat's deal, takes
// and discards in the format's own notation, and the result. Seats are 0-3 from the
// hanchan's first dealer; tiles are the format's codes (11-19 萬子, 21-29 筒子, 31-39
// 索子, 41-47 東南西北白発中; 51-53 red fives in foreign logs).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorint {

// A take (draw or call) or a discard (tile, kan, riichi): a number or a marked string.
struct KifuToken {
    int Tile = 0;      // a tile code; in discards 60 the drawn tile, 0 none (after a kan call)
    std::string Meld;  // "c121314", "p151515", "m...", "...a..", "k...", "r23", "r60"
    bool IsText() const { return !Meld.empty(); }
};

struct KifuWin {
    int Who = 0, From = 0, Pao = 0;
    std::array<int32_t, 4> Delta{};
    std::string Points;  // "30符4飜7700点", "満貫2000-4000点", "40符2飜1300点∀"
    std::vector<std::string> Yaku;  // "立直(1飜)", "国士無双(役満)"
};

struct KifuResult {
    std::string Name;  // "和了", "流局", "流し満貫", "九種九牌", "四風連打", ...
    bool HasDelta = false;
    std::array<int32_t, 4> Delta{};  // for a result other than 和了
    std::vector<KifuWin> Wins;       // for 和了
};

struct KifuHand {
    int Kyoku = 0;  // 0 東一局 ... 4 南一局 ...
    int Honba = 0, Sticks = 0;
    std::array<int32_t, 4> Start{};
    std::vector<int> Dora, Ura;
    std::array<std::vector<int>, 4> Deal;
    std::array<std::vector<KifuToken>, 4> Takes, Discards;
    KifuResult Result;
};

struct KifuHanchan {
    std::vector<std::string> Title;
    std::array<std::string, 4> Names;
    std::string RuleDisp;
    std::vector<KifuHand> Hands;
};

// A file: one hanchan per log.
struct KifuGame {
    std::vector<KifuHanchan> Hanchan;
};

// The names of the results the format knows.
inline constexpr const char* kKifuWin = "和了";
inline constexpr const char* kKifuExhaustive = "流局";
inline constexpr const char* kKifuNagashi = "流し満貫";

// Tile codes between the game and the format.
int KifuTileOf(int piCode);
int PiCodeOfKifu(int tile);  // red fives become plain fives; 0 for no tile
bool IsKifuTile(int tile);

// One hanchan as one line of tenhou.net/6 JSON (no line end).
std::string KifuHanchanJson(const KifuHanchan& h);
// A whole file: each hanchan on its own line.
std::string KifuGameText(const KifuGame& g);

struct KifuRead {
    KifuGame game;
    std::string error;  // empty on success; a message for the user otherwise
};

// Records larger than this are not ours: a five-hanchan game takes well under a tenth.
inline constexpr size_t kKifuMaxBytes = 4 * 1024 * 1024;

// Logs of four-player games: one object, several one after another, or an array of them.
// Anything else (damaged, foreign, three-player) gives an error, never a crash.
KifuRead ParseKifu(std::string_view text);
KifuRead ReadKifuFile(const std::filesystem::path& path);

}  // namespace quorint

namespace quorint {

// A call or kan string taken apart. Dir is where the claimed tile came from: 3 上家,
// 2 対家, 1 下家, 0 none (closed kan).
struct KifuMeld {
    char Kind = 0;  // 'c' chii, 'p' pon, 'm' open kan, 'a' closed kan, 'k' added kan
    std::vector<int> Tiles;
    int Dir = 0;
    int Called = 0;  // the claimed (or, for 'k', the added) tile
};
bool ParseKifuMeld(std::string_view s, KifuMeld& m);
// The strings the game writes: pon and open kan from a direction, chii from 上家.
std::string KifuChii(int called, int own1, int own2);
std::string KifuPon(int tile, int dir);
std::string KifuOpenKan(int tile, int dir);
std::string KifuClosedKan(int tile);
std::string KifuAddedKan(int tile, int ponDir);

}  // namespace quorint
