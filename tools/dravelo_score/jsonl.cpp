#include "jsonl.h"

#include <iostream>

#include "calc_score.h"
#include "json.h"
#include "quorint_score.h"
#include "request.h"

namespace score_tool {
namespace {

constexpr size_t kMaxLine = 1 << 16;

std::string ErrorObject(const std::string& message, const Json* id) {
    std::string s = "{\"error\":" + Quote(message);
    if (id) s += ",\"id\":" + Dump(*id);
    return s + "}";
}

}  // namespace

std::string AnswerLine(const std::string& line) {
    if (line.size() > kMaxLine) return ErrorObject("line too long", nullptr);
    if (line.find_first_not_of(" \t") == std::string::npos)
        return ErrorObject("empty line", nullptr);
    Json obj;
    std::string error;
    if (!ParseJson(line, obj, error)) return ErrorObject(error, nullptr);
    const Json* id = obj.type == Json::Type::Object ? obj.Find("id") : nullptr;
    ScoreRequest req;
    if (!ReadRequest(obj, req, error)) return ErrorObject(error, id);
    std::string json;
    const bool scored = req.evaluator == "quorint" ? ScoreQuorintJson(req, json, error)
                                                   : ScoreCalculatorJson(req, json, error);
    if (!scored) return ErrorObject(error, id);
    if (id) json += ",\"id\":" + Dump(*id);
    return json + "}";
}

int RunJsonl(std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out << AnswerLine(line) << '\n' << std::flush;
    }
    return 0;
}

}  // namespace score_tool
