// One scoring request as read from a JSON line.
#pragma once

#include <string>

#include "core/hand_request.h"
#include "json.h"

namespace score_tool {

struct ScoreRequest {
    core::HandRequest hand;
    std::string evaluator = "calculator";  // or "quorint"
    bool shiisanputoo = false;             // the four-player rule 十三不搭
};

// False with a message when a field is missing, of the wrong type or out of range.
bool ReadRequest(const Json& obj, ScoreRequest& out, std::string& error);

}  // namespace score_tool
