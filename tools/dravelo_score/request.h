// One scoring request as read from a JSON line.
#pragma once

#include <string>
#include <string_view>

#include "core/hand_request.h"

namespace score_tool {

struct ScoreRequest {
    core::HandRequest hand;
    std::string evaluator = "calculator";  // or "quorint"
    bool shiisanputoo = false;             // the four-player rule 十三不搭
    std::string id;                        // the "id" value as compact JSON, "" when absent

    // Back to the defaults, keeping the buffers for the next line.
    void Reset();
};

// Reads one JSON object. False with a message when the line is not valid JSON or a field
// is missing, of the wrong type, out of range or impossible at a table; id is kept only
// when the line itself is valid JSON.
bool ReadRequest(std::string_view line, ScoreRequest& out, std::string& error);

// False with a message for a situation no table can produce: riichi with an open meld,
// ippatsu without riichi, a discarder on a tsumo, a discarder who is the winner, and for
// the four-player evaluator the dealer's ron before his first discard.
bool PossibleAtTable(const core::HandRequest& h, bool fourPlayer, std::string& error);

}  // namespace score_tool
