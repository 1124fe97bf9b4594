// The engine's one door to the rules core's four-player evaluator.
#pragma once

#include <cstdint>

#include "core/four_agari_input.h"
#include "core/search_agari.h"
#include "ply_info.h"
#include "rule_opt.h"

namespace quorint {

// What the engine reads from an evaluation: the rules core's chosen reading.
using WinEval = core::YakuRes;

// A result without a winning shape.
WinEval NoAgari();

core::AgariPly MakeAgariPly(const PlyInfo& p);
core::AgariBa MakeAgariBa(const BaInfo& ba, const Settings& s);

// Could the concealed counts (the winning tile included) be a winning shape at all:
// four sets and a pair, seven pairs, 国士無双, or (when allowed) 十三不搭.
// Hands that fail are no win without asking the evaluator.
bool MaybeAgariShape(const core::PiMap& te, int teSum, bool siisanputoo);
// Bit per code c for which MaybeAgariShape(te + c, teSum + 1, siisanputoo) holds; a code held
// four times is never one. One pass for the whole wait analysis.
uint64_t AgariShapeWaits(const core::PiMap& te, int teSum, bool siisanputoo);

// Evaluates the win; ply holds the winner as MakeAgariPly built it (for a ロン
// without the winning tile).
WinEval EvalWin(core::FourAgariEvaluator& ev, const core::AgariPly& ply, const core::AgariBa& ba,
                const core::AgariReq& req);

}  // namespace quorint
