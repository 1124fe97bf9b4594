// Writing a game record as tenhou.net/6 JSON.
#include "json_value.h"
#include "kifu_log.h"

namespace quorint {

// Codes 1..7 become 41..47 and other codes pass unchanged: 3 gives 43, and 25 stays 25.
int KifuTileOf(int piCode) {
    return piCode >= 1 && piCode <= 7 ? 40 + piCode : piCode;
}

// Reads a record tile back: 41..47 go to 1..7, 51..53 go to the 5 of suit 1..3 (52 gives 25), and
// suited 11..39 stay unchanged. Anything else gives 0, multiples of ten included.
int PiCodeOfKifu(int tile) {
    if (tile >= 41 && tile <= 47) return tile - 40;
    if (tile >= 51 && tile <= 53) return (tile - 50) * 10 + 5;
    if (tile >= 11 && tile <= 39 && tile % 10 != 0) return tile;
    return 0;
}

// Relies on 0 never being a valid code.
bool IsKifuTile(int tile) {
    return PiCodeOfKifu(tile) != 0;
}

namespace {

void Ints(std::string& o, const int* v, size_t n) {
    o += '[';
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) o += ',';
        o += std::to_string(v[i]);
    }
    o += ']';
}
void IntList(std::string& o, const std::vector<int>& v) {
    Ints(o, v.data(), v.size());
}
void Delta(std::string& o, const std::array<int32_t, 4>& d) {
    const int v[4] = {d[0], d[1], d[2], d[3]};
    Ints(o, v, 4);
}
// Meld tokens are written as JSON strings and tiles as numbers.
void Tokens(std::string& o, const std::vector<KifuToken>& v) {
    o += '[';
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0) o += ',';
        if (v[i].IsText()) {
            AppendJsonString(o, v[i].Meld);
        } else {
            o += std::to_string(v[i].Tile);
        }
    }
    o += ']';
}
// Written as [name, ...]. For a win, each winner adds its four-seat delta and then [Who, From,
// Pao, Points, yaku...]. Any other result adds its delta only when HasDelta is set.
void Result(std::string& o, const KifuResult& r) {
    o += '[';
    AppendJsonString(o, r.Name);
    if (r.Name == kKifuWin) {
        for (const KifuWin& w : r.Wins) {
            o += ',';
            Delta(o, w.Delta);
            o += ",[" + std::to_string(w.Who) + ',' + std::to_string(w.From) + ',' +
                 std::to_string(w.Pao) + ',';
            AppendJsonString(o, w.Points);
            for (const std::string& y : w.Yaku) {
                o += ',';
                AppendJsonString(o, y);
            }
            o += ']';
        }
    } else if (r.HasDelta) {
        o += ',';
        Delta(o, r.Delta);
    }
    o += ']';
}

}  // namespace

std::string KifuHanchanJson(const KifuHanchan& h) {
    std::string o = "{\"title\":[";
    for (size_t i = 0; i < h.Title.size(); ++i) {
        if (i > 0) o += ',';
        AppendJsonString(o, h.Title[i]);
    }
    o += "],\"name\":[";
    for (int s = 0; s < 4; ++s) {
        if (s > 0) o += ',';
        AppendJsonString(o, h.Names[s]);
    }
    o += "],\"rule\":{\"disp\":";
    AppendJsonString(o, h.RuleDisp);
    o += ",\"aka\":0},\"log\":[";
    for (size_t k = 0; k < h.Hands.size(); ++k) {
        const KifuHand& d = h.Hands[k];
        if (k > 0) o += ',';
        // Each hand is one 17-element array: [Kyoku, Honba, Sticks], the starting scores, the dora
        // and ura lists, then deal, takes and discards for each of the four seats in turn, and
        // finally the result.
        o += '[';
        const int head[3] = {d.Kyoku, d.Honba, d.Sticks};
        Ints(o, head, 3);
        o += ',';
        Delta(o, d.Start);
        o += ',';
        IntList(o, d.Dora);
        o += ',';
        IntList(o, d.Ura);
        for (int s = 0; s < 4; ++s) {
            o += ',';
            IntList(o, d.Deal[s]);
            o += ',';
            Tokens(o, d.Takes[s]);
            o += ',';
            Tokens(o, d.Discards[s]);
        }
        o += ',';
        Result(o, d.Result);
        o += ']';
    }
    o += "]}";
    return o;
}

std::string KifuGameText(const KifuGame& g) {
    std::string o;
    // One object per line, so ParseJsonValues can read the text back as white-space separated
    // values.
    for (const KifuHanchan& h : g.Hanchan) o += KifuHanchanJson(h) + "\n";
    return o;
}

}  // namespace quorint
