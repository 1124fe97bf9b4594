// The compact tile notation of tests and tools: "123m456p789s11z" (m 萬子, p 筒子,
// s 索子, z honours 1-7 = 東南西北白発中; digits before each suit letter).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tile.h"

namespace core {

// Appends the tiles of the text to out; false with a message on bad notation.
bool ParseTiles(std::string_view text, std::vector<PiCode>& out, std::string& error);
// One tile ("4s"); false on anything else.
bool ParseTile(std::string_view text, PiCode& out, std::string& error);
// Tiles in notation, grouped m, p, s, z, each group in the order given.
std::string ToNotation(const std::vector<PiCode>& tiles);
std::string ToNotation(PiCode tile);
// The Japanese name of a tile: "一萬", "五筒", "九索", "東", "白".
std::string_view TileName(PiCode tile);

}  // namespace core
