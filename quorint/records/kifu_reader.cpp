// Reading tenhou.net/6 JSON logs of four-player games, checking every field's shape and
// range; whether the play itself is possible is checked by the replay.
#include <string>

#include "json_value.h"
#include "kifu_log.h"
#include "textfile/file_ops.h"

namespace quorint {

namespace {

// Bounds far above any real hand: a seat takes and discards at most about thirty tiles.
constexpr size_t kMaxTokens = 60;
// Caps the hands per hanchan log; ReadHanchan rejects a longer log.
constexpr size_t kMaxHands = 400;
// Starting scores and every score change must lie within plus or minus this.
constexpr int32_t kMaxPoints = 10000000;

// Reads one hand array into a KifuHand and keeps the first failure's message in error; ReadHanchan
// uses a fresh reader for each hand.
class HandReader {
  public:
    std::string error;

    bool Read(const JsonValue& v, KifuHand& h) {
        // The 17 items are round/honba/sticks, starting scores, dora and ura indicators, then
        // deal, takes and discards for each of the four seats in turn, and the result last.
        if (!v.IsArray() || v.items.size() != 17) return Fail("局の項目数が正しくありません");
        const auto& it = v.items;
        int head[3];
        if (!IntArray(it[0], head, 3)) return Fail("局・本場・供託が正しくありません");
        // Kyoku 0-15 covers 東一局 through 北四局.
        if (head[0] < 0 || head[0] > 15 || head[1] < 0 || head[1] > 999 || head[2] < 0 ||
            head[2] > 999) {
            return Fail("局・本場・供託が範囲外です");
        }
        h.Kyoku = head[0];
        h.Honba = head[1];
        h.Sticks = head[2];
        int start[4];
        if (!IntArray(it[1], start, 4)) return Fail("持ち点が正しくありません");
        for (int s = 0; s < 4; ++s) {
            if (start[s] < -kMaxPoints || start[s] > kMaxPoints) return Fail("持ち点が範囲外です");
            h.Start[s] = start[s];
        }
        // One to five dora indicators are required; ura may be empty.
        if (!Tiles(it[2], h.Dora, 1, 5)) return Fail("ドラ表示牌が正しくありません");
        if (!Tiles(it[3], h.Ura, 0, 5)) return Fail("裏ドラ表示牌が正しくありません");
        for (int s = 0; s < 4; ++s) {
            // Seat s's three arrays sit at 4+3s, 5+3s and 6+3s, e.g. seat 2 uses items 10, 11 and
            // 12.
            if (!Tiles(it[4 + 3 * s], h.Deal[s], 13, 13)) {
                return Fail("配牌が13枚ではありません (四人打ちの牌譜ではありません)");
            }
            if (!TokenList(it[5 + 3 * s], h.Takes[s], false))
                return Fail("ツモ・鳴きが正しくありません");
            if (!TokenList(it[6 + 3 * s], h.Discards[s], true))
                return Fail("打牌が正しくありません");
        }
        return Result(it[16], h.Result);
    }

  private:
    // Only the first message is kept; it always returns false so callers can return it directly.
    bool Fail(const char* what) {
        if (error.empty()) error = what;
        return false;
    }
    static bool IntArray(const JsonValue& v, int* out, size_t n) {
        if (!v.IsArray() || v.items.size() != n) return false;
        for (size_t i = 0; i < n; ++i) {
            if (!v.items[i].AsInt(out[i])) return false;
        }
        return true;
    }
    static bool Delta(const JsonValue& v, std::array<int32_t, 4>& d) {
        int x[4];
        if (!IntArray(v, x, 4)) return false;
        for (int s = 0; s < 4; ++s) {
            if (x[s] < -kMaxPoints || x[s] > kMaxPoints) return false;
            d[s] = x[s];
        }
        return true;
    }
    // Appends to out rather than replacing it; lo and hi bound the element count.
    static bool Tiles(const JsonValue& v, std::vector<int>& out, size_t lo, size_t hi) {
        if (!v.IsArray() || v.items.size() < lo || v.items.size() > hi) return false;
        for (const JsonValue& t : v.items) {
            int c;
            if (!t.AsInt(c) || !IsKifuTile(c)) return false;
            out.push_back(c);
        }
        return true;
    }
    // Strings are checked by TextOk. Numbers must be tile codes, except that a discard list also
    // allows 60 (the drawn tile) and 0 (the placeholder after an open kan).
    static bool TokenList(const JsonValue& v, std::vector<KifuToken>& out, bool discards) {
        if (!v.IsArray() || v.items.size() > kMaxTokens) return false;
        for (const JsonValue& t : v.items) {
            KifuToken k;
            if (t.IsString()) {
                k.Meld = t.text;
                if (!TextOk(k.Meld, discards)) return false;
            } else if (!t.AsInt(k.Tile) ||
                       !(IsKifuTile(k.Tile) || (discards && (k.Tile == 60 || k.Tile == 0)))) {
                return false;
            }
            out.push_back(std::move(k));
        }
        return true;
    }
    // A discard string starting with 'r' is a riichi: exactly two digits naming 60 or a tile. Any
    // other string must parse as a meld of at most 12 characters, and its kind must fit the list:
    // closed and added kans only among discards, chii, pon and open kan only among takes.
    static bool TextOk(const std::string& s, bool discards) {
        if (discards && !s.empty() && s[0] == 'r') {
            const std::string rest = s.substr(1);
            if (rest.size() != 2 || rest.find_first_not_of("0123456789") != std::string::npos) {
                return false;
            }
            return rest == "60" || IsKifuTile(std::stoi(rest));
        }
        KifuMeld m;
        if (s.size() > 12 || !ParseKifuMeld(s, m)) return false;
        const bool discardKind = m.Kind == 'a' || m.Kind == 'k';
        return discardKind == discards;
    }
    bool Result(const JsonValue& v, KifuResult& r) {
        if (!v.IsArray() || v.items.empty() || !v.items[0].IsString()) {
            return Fail("結果が正しくありません");
        }
        r.Name = v.items[0].text;
        if (r.Name == kKifuWin) {
            const size_t n = v.items.size();
            // Each win is a pair of delta and info after the name, so the count is odd, and 3, 5
            // or 7 allows one to three winners.
            if (n < 3 || n % 2 != 1 || n > 7) return Fail("和了の結果が正しくありません");
            for (size_t i = 1; i < n; i += 2) {
                KifuWin w;
                const JsonValue& info = v.items[i + 1];
                // Info holds the winner, from and pao seats 0-3, then a points string and up to 36
                // yaku strings.
                if (!Delta(v.items[i], w.Delta) || !info.IsArray() || info.items.size() < 4 ||
                    info.items.size() > 40 || !info.items[0].AsInt(w.Who) ||
                    !info.items[1].AsInt(w.From) || !info.items[2].AsInt(w.Pao) || w.Who < 0 ||
                    w.Who > 3 || w.From < 0 || w.From > 3 || w.Pao < 0 || w.Pao > 3) {
                    return Fail("和了の結果が正しくありません");
                }
                for (size_t j = 3; j < info.items.size(); ++j) {
                    if (!info.items[j].IsString()) return Fail("和了の結果が正しくありません");
                    (j == 3 ? w.Points : w.Yaku.emplace_back()) = info.items[j].text;
                }
                r.Wins.push_back(std::move(w));
            }
            return true;
        }
        // Any other result name must be one of these. It may carry at most one delta array;
        // without one, HasDelta stays false and Delta stays zero.
        static const char* const kNames[] = {kKifuExhaustive, kKifuNagashi, "全員聴牌",
                                             "全員不聴",      "九種九牌",   "四風連打",
                                             "四家立直",      "四槓散了",   "三家和了"};
        bool known = false;
        for (const char* k : kNames) known = known || r.Name == k;
        if (!known) return Fail("結果の種類が正しくありません");
        if (v.items.size() > 2) return Fail("結果が正しくありません");
        if (v.items.size() == 2) {
            if (!Delta(v.items[1], r.Delta)) return Fail("結果の点数が正しくありません");
            r.HasDelta = true;
        }
        return true;
    }
};

// Reads one hanchan object. A "log" array is required. "name" is optional, but when present it
// must be four non-empty strings of at most 200 bytes. "title" keeps its first four string items
// and skips the others, and rule.disp is taken only when it is a string.
bool ReadHanchan(const JsonValue& v, KifuHanchan& h, std::string& error) {
    const JsonValue* log = v.IsObject() ? v.Find("log") : nullptr;
    if (log == nullptr || !log->IsArray()) {
        error = "天鳳形式(tenhou.net/6)の牌譜ではありません";
        return false;
    }
    if (const JsonValue* names = v.Find("name")) {
        if (!names->IsArray() || names->items.size() != 4) {
            error = "四人打ちの牌譜ではありません";
            return false;
        }
        for (int s = 0; s < 4; ++s) {
            if (!names->items[s].IsString() || names->items[s].text.size() > 200) {
                error = "対局者名が正しくありません";
                return false;
            }
            h.Names[s] = names->items[s].text;
            if (h.Names[s].empty()) {
                error = "四人打ちの牌譜ではありません";
                return false;
            }
        }
    }
    if (const JsonValue* title = v.Find("title"); title != nullptr && title->IsArray()) {
        for (const JsonValue& t : title->items) {
            if (t.IsString() && h.Title.size() < 4) h.Title.push_back(t.text);
        }
    }
    if (const JsonValue* rule = v.Find("rule"); rule != nullptr && rule->IsObject()) {
        if (const JsonValue* d = rule->Find("disp"); d != nullptr && d->IsString()) {
            h.RuleDisp = d->text;
        }
    }
    // An empty log, or one longer than kMaxHands, is reported as having no hand data.
    if (log->items.empty() || log->items.size() > kMaxHands) {
        error = "局のデータがありません";
        return false;
    }
    for (size_t k = 0; k < log->items.size(); ++k) {
        HandReader r;
        KifuHand hand;
        if (!r.Read(log->items[k], hand)) {
            // The hand number is 1-based, e.g. a failure in the third hand reads "3局目: " followed
            // by the reader's message.
            error = std::to_string(k + 1) + "局目: " + r.error;
            return false;
        }
        h.Hands.push_back(std::move(hand));
    }
    return true;
}

}  // namespace

// Checks the size, parses all JSON values in the text, and reads each log as one hanchan.
KifuRead ParseKifu(std::string_view text) {
    KifuRead r;
    if (text.size() > kKifuMaxBytes) {
        r.error = "ファイルが大きすぎます";
        return r;
    }
    JsonParse p = ParseJsonValues(text);
    if (!p.error.empty()) {
        r.error = "JSONとして読めません: " + p.error;
        return r;
    }
    std::vector<const JsonValue*> logs;
    // A top-level array counts as a list of hanchan logs and is flattened. Any other value is
    // taken as one log, so ReadHanchan rejects non-objects.
    for (const JsonValue& v : p.values) {
        if (v.IsArray()) {
            for (const JsonValue& e : v.items) logs.push_back(&e);
        } else {
            logs.push_back(&v);
        }
    }
    for (size_t i = 0; i < logs.size(); ++i) {
        KifuHanchan h;
        std::string e;
        if (!ReadHanchan(*logs[i], h, e)) {
            // The hanchan number is added only when the text holds more than one log.
            r.error = (logs.size() > 1 ? std::to_string(i + 1) + "半荘目 " : std::string()) + e;
            // On any failure the hanchan already read are dropped, so a result carries either a
            // whole game or only an error.
            r.game = KifuGame{};
            return r;
        }
        r.game.Hanchan.push_back(std::move(h));
    }
    return r;
}

KifuRead ReadKifuFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Rejects by the reported size before reading; if the size cannot be queried, the bounded read
    // below still applies.
    if (!ec && size > kKifuMaxBytes) {
        KifuRead r;
        r.error = "ファイルが大きすぎます";
        return r;
    }
    const auto bytes = textfile::ReadFileBytes(path, kKifuMaxBytes);
    if (!bytes) {
        KifuRead r;
        r.error = "ファイルを読めません";
        return r;
    }
    return ParseKifu(*bytes);
}

}  // namespace quorint
