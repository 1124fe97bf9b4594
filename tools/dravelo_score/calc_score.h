// Scoring one request with the calculator's evaluator, as JSON or as a readable breakdown.
#pragma once

#include <string>

#include "request.h"

namespace score_tool {

// Evaluates the hand; false with a message on bad input. json receives the result object
// without its closing brace, so the caller can append fields such as "id".
bool ScoreCalculatorJson(const ScoreRequest& req, std::string& json, std::string& error);
bool ScoreCalculatorText(const ScoreRequest& req, std::string& text, std::string& error);

}  // namespace score_tool
