// Builds calculator entries from the compact tile notation ("234m567p55z").
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "core/notation.h"
#include "dravelo/model/calculator.h"

namespace dravelo::test {

inline std::vector<PiCode> Tiles(std::string_view text) {
    std::vector<PiCode> out;
    std::string error;
    EXPECT_TRUE(core::ParseTiles(text, out, error)) << error;
    return out;
}

inline PiCode Tile(std::string_view text) {
    return Tiles(text).at(0);
}

// Closed tiles and dora indicators of the notation, added to what is there.
inline void AddClosed(Entry& e, std::string_view text) {
    for (PiCode p : Tiles(text)) ++e.TPi.Cnt[p];
    RebuildAll(e);
}
inline void AddDora(Entry& e, std::string_view text) {
    for (PiCode p : Tiles(text)) ++e.Dora.Cnt[p];
    RebuildAll(e);
}
// A declared meld; a チー by its middle tile.
inline void AddMeld(Entry& e, int nakiKind, std::string_view tile) {
    ++(*e.Mt.Counts(nakiKind))[Tile(tile)];
    RebuildAll(e);
}

// The slot of the first closed tile equal to the notation's tile.
inline int SlotOf(const Entry& e, std::string_view tile) {
    const PiCode p = Tile(tile);
    for (int s = 1; s <= e.TPi.ListLen; ++s) {
        if (e.TPi.List[s] == p) return s;
    }
    ADD_FAILURE() << "no slot holds " << tile;
    return 0;
}

}  // namespace dravelo::test
