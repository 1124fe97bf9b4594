/*
 * Turns one JSON line into a ScoreRequest and checks that it describes a possible win. ReadRequest
 * resets the request, walks the object's fields with a JsonCursor and gives each known key to a
 * FieldReader method that reads it as its type. Fields that are absent or null keep the Reset
 * defaults. A value of the wrong type is noted as the first error while reading goes on; a syntax
 * error stops the read at once and takes the cursor's message. Required fields, value rules and
 * PossibleAtTable are checked only after the whole line has been read cleanly.
 */
#include "request.h"

#include "core/agari_sit.h"
#include "json_cursor.h"

namespace score_tool {
namespace {

// Walks the fields of one object; the first field error is kept while the rest of the
// line is still read, so a syntax error later on wins and "id" is found wherever it is.
class FieldReader {
  public:
    FieldReader(JsonCursor& c, std::string& error) : c_(c), error_(error) {}

    // A string field; null keeps the default.
    bool Str(std::string_view key, std::string& out) {
        if (c_.Peek() == 'n') return c_.Literal("null");
        // A value of another type is noted and stepped over, so the read goes on and only a syntax
        // error inside that value returns false.
        if (c_.Peek() != '"') return Wrong(key, "must be a string");
        std::string_view v;
        if (!c_.String(v)) return false;
        out.assign(v);
        return true;
    }
    bool Bool(std::string_view key, bool& out) {
        switch (c_.Peek()) {
            case 'n':
                return c_.Literal("null");
            case 't':
                out = true;
                return c_.Literal("true");
            case 'f':
                out = false;
                return c_.Literal("false");
            default:
                return Wrong(key, "must be true or false");
        }
    }
    bool Int(std::string_view key, int& out, bool* given = nullptr) {
        if (c_.Peek() == 'n') return c_.Literal("null");
        const char p = c_.Peek();
        if (p != '-' && (p < '0' || p > '9')) return Wrong(key, "must be an integer");
        std::string_view text;
        if (!c_.Number(text)) return false;
        // A number that is not a whole value within a million, such as 2.5 or 1e7, is noted as an
        // error but still consumed, and given is set all the same.
        if (!IntegerValue(text, out)) Note(key, "must be an integer");
        if (given) *given = true;
        return true;
    }
    bool Melds(std::vector<std::string>& out) {
        // Cleared first, so a null list gives no melds and a repeated "melds" key keeps only the
        // last list.
        out.clear();
        if (c_.Peek() == 'n') return c_.Literal("null");
        if (c_.Peek() != '[') return Wrong("melds", "must be a list of strings");
        c_.Expect('[');
        if (c_.Peek() == ']') return c_.Expect(']');
        for (;;) {
            if (c_.Peek() == '"') {
                std::string_view v;
                if (!c_.String(v)) return false;
                out.emplace_back(v);
            } else {
                // A non-string item is noted and skipped, so the rest of the list is still checked
                // for syntax.
                Note("melds", "must be a list of strings");
                if (!c_.SkipValue()) return false;
            }
            if (c_.Peek() == ']') return c_.Expect(']');
            if (!c_.Expect(',')) return false;
        }
    }
    void Note(std::string_view key, const char* what) {
        // Only the first error is kept; it reads as the quoted key and the message, e.g. "round"
        // must be an integer.
        if (!error_.empty()) return;
        error_ = '"';
        error_ += key;
        error_ += "\" ";
        error_ += what;
    }

  private:
    // Notes the error and steps over the value.
    bool Wrong(std::string_view key, const char* what) {
        Note(key, what);
        return c_.SkipValue();
    }

    JsonCursor& c_;
    std::string& error_;
};

}  // namespace

void ScoreRequest::Reset() {
    core::HandRequest& h = hand;
    h.hand.clear();
    h.melds.clear();
    h.win.clear();
    h.dora.clear();
    // Defaults: kuitan on, round and seat 1 (東), every other number 0, and the calculator
    // evaluator.
    h.tsumo = h.ippatsu = h.beginner = h.special = h.twoPlayer = false;
    h.kuitan = true;
    h.round = h.seat = 1;
    h.discarder = h.riichi = h.timing = h.honba = h.sticks = 0;
    evaluator = "calculator";
    shiisanputoo = false;
    id.clear();
}

bool ReadRequest(std::string_view line, ScoreRequest& out, std::string& error) {
    // Reset comes first because the same request object is reused from line to line, and fields
    // absent from this line would otherwise keep the last line's values.
    out.Reset();
    error.clear();
    JsonCursor c(line);
    if (c.Peek() != '{') {
        // A line that is not an object still gets a full syntax check, so malformed text reports
        // the cursor's error and a valid non-object reports its own message.
        if (!c.SkipValue() || !c.AtEnd()) {
            error = c.Error().empty() ? "unexpected text after the JSON value" : c.Error();
        } else {
            error = "each line must be a JSON object";
        }
        return false;
    }
    c.Expect('{');
    core::HandRequest& h = out.hand;
    FieldReader f(c, error);
    bool hasHand = false, hasWin = false, discarderGiven = false;
    bool ok = true;
    if (c.Peek() == '}') {
        c.Expect('}');
    } else {
        for (;;) {
            std::string_view key;
            if (!c.String(key) || !c.Expect(':')) {
                ok = false;
                break;
            }
            const std::string_view k = key;
            // key may point into the cursor's buffer: compare before the next string.
            if (k == "hand") {
                const char p = c.Peek();
                ok = f.Str(k, h.hand);
                // hand counts as given only for a string value, so "hand":null leaves it missing.
                hasHand = hasHand || p == '"';
            } else if (k == "win") {
                const char p = c.Peek();
                ok = f.Str(k, h.win);
                hasWin = hasWin || p == '"';
            } else if (k == "dora") {
                ok = f.Str(k, h.dora);
            } else if (k == "evaluator") {
                ok = f.Str(k, out.evaluator);
            } else if (k == "melds") {
                ok = f.Melds(h.melds);
            } else if (k == "tsumo") {
                ok = f.Bool(k, h.tsumo);
            } else if (k == "ippatsu") {
                ok = f.Bool(k, h.ippatsu);
            } else if (k == "beginner") {
                ok = f.Bool(k, h.beginner);
            } else if (k == "kuitan") {
                ok = f.Bool(k, h.kuitan);
            } else if (k == "special") {
                ok = f.Bool(k, h.special);
            } else if (k == "two_player") {
                ok = f.Bool(k, h.twoPlayer);
            } else if (k == "shiisanputoo") {
                ok = f.Bool(k, out.shiisanputoo);
            } else if (k == "round") {
                ok = f.Int(k, h.round);
            } else if (k == "seat") {
                ok = f.Int(k, h.seat);
            } else if (k == "discarder") {
                ok = f.Int(k, h.discarder, &discarderGiven);
            } else if (k == "riichi") {
                ok = f.Int(k, h.riichi);
            } else if (k == "timing") {
                ok = f.Int(k, h.timing);
            } else if (k == "honba") {
                ok = f.Int(k, h.honba);
            } else if (k == "sticks") {
                ok = f.Int(k, h.sticks);
            } else if (k == "id") {
                // The id may be any JSON value; its text is copied in compact form so the answer
                // can repeat it verbatim.
                const size_t from = c.Pos();
                ok = c.SkipValue();
                out.id.clear();
                if (ok) AppendCompact(out.id, line.substr(from, c.Pos() - from));
            } else {
                // Unknown keys are skipped, but their values are still checked for syntax.
                ok = c.SkipValue();
            }
            if (!ok) break;
            if (c.Peek() == '}') {
                c.Expect('}');
                break;
            }
            if (!c.Expect(',')) {
                ok = false;
                break;
            }
        }
    }
    if (!ok || !c.AtEnd()) {
        error = ok ? "unexpected text after the JSON value" : c.Error();
        // After a syntax error the id is dropped, so the error answer carries none; after a type
        // error the id is kept.
        out.id.clear();
        return false;
    }
    // A type error noted during the read is reported only now, after the syntax of the whole line
    // has passed.
    if (!error.empty()) return false;
    if (!hasHand || !hasWin) {
        // hand is checked before win, so a line lacking both reports hand.
        error = hasHand ? "missing field \"win\"" : "missing field \"hand\"";
        return false;
    }
    // discarder defaults to 0 when absent; an explicit 0 is refused.
    if (discarderGiven && h.discarder == 0) {
        error = "\"discarder\" must be 1-4";
        return false;
    }
    if (out.evaluator != "calculator" && out.evaluator != "quorint") {
        error = "\"evaluator\" must be \"calculator\" or \"quorint\"";
        return false;
    }
    return PossibleAtTable(h, out.evaluator == "quorint", error);
}

bool PossibleAtTable(const core::HandRequest& h, bool fourPlayer, std::string& error) {
    if (h.riichi > 0) {
        for (const std::string& m : h.melds) {
            // rfind at position 0 is a prefix test, so every meld must begin with "ankan ".
            if (m.rfind("ankan ", 0) != 0) {
                error = "riichi needs a closed hand: only ankan melds may be declared";
                return false;
            }
        }
    }
    if (h.ippatsu && h.riichi == 0) {
        error = "ippatsu needs riichi";
        return false;
    }
    if (h.tsumo && h.discarder != 0) {
        error = "a tsumo has no discarder";
        return false;
    }
    if (!h.tsumo && h.discarder != 0 && h.discarder == h.seat) {
        error = "the discarder cannot be the winner";
        return false;
    }
    // In the four-player game timing 1 means the winner has not discarded yet, and the
    // dealer always has before a ron; for the calculator it is the first go-around, where
    // the dealer may ron a later seat's first discard.
    if (fourPlayer && !h.tsumo && h.timing == core::kTkFirstTurn && h.seat == 1) {
        error = "the dealer cannot win by ron in the first go-around";
        return false;
    }
    return true;
}

}  // namespace score_tool
