// The calculator's evaluation of one request, shared by the JSON and text outputs.
#pragma once

#include <string_view>

#include "core/check_agari.h"
#include "request.h"

namespace score_tool {

// Large (the evaluator's candidate lists): keep one and reuse it from hand to hand.
struct Evaluated {
    core::AgariSit sit;
    core::AgariEvaluator ev;
    bool win = false;
    bool yakuman = false;
};

bool Evaluate(const ScoreRequest& req, Evaluated& e, std::string& error);
std::string_view WaitName(const core::YakuNmlRes& r);

}  // namespace score_tool
