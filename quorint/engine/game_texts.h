// The game's text tables shared by the windows and the records.
#pragma once

#include <string_view>

namespace quorint {

// "東" "南" "西" "北" for 1-4.
std::string_view WindName(int wind);
// "荒牌" … "三家和" for RkKind 1-6.
std::string_view RkKindName(int rkKind);
// "ロン" "ツモ" "流し満貫" for AgariKind 1-3.
std::string_view AgariKindName(int agariKind);
// "子" or "親".
std::string_view PlyKindName(bool oya);
// "ノー聴" or "聴　牌".
std::string_view TenpaiName(bool tenpai);

}  // namespace quorint
