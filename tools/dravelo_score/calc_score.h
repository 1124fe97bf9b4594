// Scoring one request with the calculator's evaluator, as JSON or as a readable breakdown.
#pragma once

#include <string>

#include "calc_eval.h"
#include "request.h"

namespace score_tool {

// Evaluates the hand in e (reused from line to line); false with a message on bad input.
// Appends the result object without its closing brace to json, so the caller can add
// fields such as "id".
bool ScoreCalculatorJson(const ScoreRequest& req, Evaluated& e, std::string& json,
                         std::string& error);
bool ScoreCalculatorText(const ScoreRequest& req, std::string& text, std::string& error);

}  // namespace score_tool
