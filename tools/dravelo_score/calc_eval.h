// The calculator's evaluation of one request, shared by the JSON and text outputs.
#pragma once

#include <string>

#include "core/check_agari.h"
#include "request.h"

namespace score_tool {

struct Evaluated {
    core::AgariSit sit;
    core::AgariEvaluator ev;
    bool win = false;
    bool yakuman = false;
};

bool Evaluate(const ScoreRequest& req, Evaluated& e, std::string& error);
std::string WaitName(const core::YakuNmlRes& r);

}  // namespace score_tool
