#include "request.h"

#include <cmath>

namespace score_tool {
namespace {

bool GetString(const Json& obj, const char* key, std::string& out, bool required,
               std::string& error) {
    const Json* v = obj.Find(key);
    if (!v || v->type == Json::Type::Null) {
        if (required) error = std::string("missing field \"") + key + "\"";
        return !required;
    }
    if (v->type != Json::Type::String) {
        error = std::string("\"") + key + "\" must be a string";
        return false;
    }
    out = v->text;
    return true;
}

bool GetBool(const Json& obj, const char* key, bool& out, std::string& error) {
    const Json* v = obj.Find(key);
    if (!v || v->type == Json::Type::Null) return true;
    if (v->type != Json::Type::Bool) {
        error = std::string("\"") + key + "\" must be true or false";
        return false;
    }
    out = v->boolean;
    return true;
}

bool GetInt(const Json& obj, const char* key, int& out, std::string& error) {
    const Json* v = obj.Find(key);
    if (!v || v->type == Json::Type::Null) return true;
    if (v->type != Json::Type::Number || v->number != std::floor(v->number) ||
        std::fabs(v->number) > 1e6) {
        error = std::string("\"") + key + "\" must be an integer";
        return false;
    }
    out = static_cast<int>(v->number);
    return true;
}

}  // namespace

bool ReadRequest(const Json& obj, ScoreRequest& out, std::string& error) {
    out = ScoreRequest{};
    if (obj.type != Json::Type::Object) {
        error = "each line must be a JSON object";
        return false;
    }
    core::HandRequest& h = out.hand;
    if (!GetString(obj, "hand", h.hand, true, error) ||
        !GetString(obj, "win", h.win, true, error) ||
        !GetString(obj, "dora", h.dora, false, error) ||
        !GetString(obj, "evaluator", out.evaluator, false, error) ||
        !GetBool(obj, "tsumo", h.tsumo, error) || !GetBool(obj, "ippatsu", h.ippatsu, error) ||
        !GetBool(obj, "beginner", h.beginner, error) || !GetBool(obj, "kuitan", h.kuitan, error) ||
        !GetBool(obj, "special", h.special, error) ||
        !GetBool(obj, "two_player", h.twoPlayer, error) ||
        !GetBool(obj, "shiisanputoo", out.shiisanputoo, error) ||
        !GetInt(obj, "round", h.round, error) || !GetInt(obj, "seat", h.seat, error) ||
        !GetInt(obj, "discarder", h.discarder, error) || !GetInt(obj, "riichi", h.riichi, error) ||
        !GetInt(obj, "timing", h.timing, error) || !GetInt(obj, "honba", h.honba, error) ||
        !GetInt(obj, "sticks", h.sticks, error)) {
        return false;
    }
    if (const Json* d = obj.Find("discarder");
        d && d->type == Json::Type::Number && h.discarder == 0) {
        error = "\"discarder\" must be 1-4";
        return false;
    }
    if (const Json* melds = obj.Find("melds"); melds && melds->type != Json::Type::Null) {
        if (melds->type != Json::Type::Array) {
            error = "\"melds\" must be a list of strings";
            return false;
        }
        for (const Json& m : melds->items) {
            if (m.type != Json::Type::String) {
                error = "\"melds\" must be a list of strings";
                return false;
            }
            h.melds.push_back(m.text);
        }
    }
    if (out.evaluator != "calculator" && out.evaluator != "quorint") {
        error = "\"evaluator\" must be \"calculator\" or \"quorint\"";
        return false;
    }
    return true;
}

}  // namespace score_tool
