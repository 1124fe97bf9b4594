// Scoring one request with the four-player game's evaluator ("evaluator":"quorint").
#pragma once

#include <string>

#include "core/search_agari.h"
#include "request.h"

namespace score_tool {

// As ScoreCalculatorJson, with the four-player game's readings and scoring: the melds
// count as called in the order given, and the result adds HanKey, ResKind, the category
// han, AtoFlg and NakiFanCnt.
// The evaluator is reused from line to line; json is appended to.
bool ScoreQuorintJson(const ScoreRequest& req, core::FourAgariEvaluator& ev, std::string& json,
                      std::string& error);

}  // namespace score_tool
