/*
 * Maps small integer codes to fixed Japanese labels for winds, draw kinds, win kinds, dealer and
 * tenpai. Each table leaves index 0 empty so a code indexes it directly.
 */
#include "game_texts.h"

#include <array>

namespace quorint {

namespace {
template <size_t N>
std::string_view Pick(const std::array<std::string_view, N>& table, int i) {
    // An index outside the table, negative or too large, gives an empty view instead of reading
    // past the end; WindName(5) returns empty.
    return i >= 0 && static_cast<size_t>(i) < N ? table[static_cast<size_t>(i)]
                                                : std::string_view{};
}
}  // namespace

std::string_view WindName(int wind) {
    static constexpr std::array<std::string_view, 5> kWind = {"", "東", "南", "西", "北"};
    return Pick(kWind, wind);
}

std::string_view RkKindName(int rkKind) {
    static constexpr std::array<std::string_view, 7> kRk = {
        "", "荒牌", "九種倒牌", "四風連打", "四開槓", "四家立直", "三家和"};
    return Pick(kRk, rkKind);
}

std::string_view AgariKindName(int agariKind) {
    static constexpr std::array<std::string_view, 4> kKind = {"", "ロン", "ツモ", "流し満貫"};
    return Pick(kKind, agariKind);
}

std::string_view PlyKindName(bool oya) {
    return oya ? "親" : "子";
}

std::string_view TenpaiName(bool tenpai) {
    return tenpai ? "聴　牌" : "ノー聴";
}

}  // namespace quorint
