// dravelo-score's line protocol: one whole --jsonl request, from the JSON text to the
// answer's text, over a fixed set of generated winning hands.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/notation.h"
#include "jsonl.h"
#include "tests/support/random_hand.h"

namespace {

// Expands the count map into a tile list in kAllTiles order, each tile repeated by its count, and
// writes it as notation. A count of 0 inserts nothing.
std::string Tiles(const core::PiMap& counts) {
    std::vector<core::PiCode> tiles;
    for (const core::PiCode t : core::kAllTiles) tiles.insert(tiles.end(), counts[t], t);
    return core::ToNotation(tiles);
}

// The hand as a client would send it.
std::string RequestLine(const core::AgariSit& s, int id) {
    // The table is indexed directly by s.MtKind[i], so each kind's value picks its name from this
    // order.
    static constexpr const char* kMeld[] = {"", "chi", "pon", "minkan", "ankan"};
    std::string line = "{\"id\":" + std::to_string(id) + ",\"hand\":\"" + Tiles(s.TPiMap) +
                       "\",\"win\":\"" + core::ToNotation(s.AgariPi) + "\"";
    if (s.MtSum > 0) {
        line += ",\"melds\":[";
        // Melds are read from slots 1 to MtSum. A chi is rebuilt from its middle tile t as t-1, t,
        // t+1; a pon becomes three copies of t, and any other kind four copies.
        for (int i = 1; i <= s.MtSum; ++i) {
            const core::PiCode t = s.MtPi[i];
            std::vector<core::PiCode> m;
            if (s.MtKind[i] == core::kTii) {
                m = {static_cast<core::PiCode>(t - 1), t, static_cast<core::PiCode>(t + 1)};
            } else {
                m.assign(s.MtKind[i] == core::kPon ? 3 : 4, t);
            }
            // The first meld gets no leading comma. Each entry is the kind's name, a space and the
            // tiles in notation.
            line += std::string(i > 1 ? "," : "") + "\"" + kMeld[s.MtKind[i]] + " " +
                    core::ToNotation(m) + "\"";
        }
        line += "]";
    }
    // The optional fields are added only when they are set. A plain ron without riichi or dora
    // therefore carries only id, hand, win, melds if any, seat and round.
    line += ",\"seat\":" + std::to_string(s.ZaKaze) + ",\"round\":" + std::to_string(s.BaKaze);
    if (s.AgariKind == core::kTumo) line += ",\"tsumo\":true";
    if (s.ReachKind) line += ",\"riichi\":" + std::to_string(s.ReachKind);
    if (s.Ippatu) line += ",\"ippatsu\":true";
    if (s.TkKind) line += ",\"timing\":" + std::to_string(s.TkKind);
    std::vector<core::PiCode> dora;
    // Indicators are read from slots 1 to DoraIndiSum. With none, the "dora" field is left out
    // entirely.
    for (int i = 1; i <= s.DoraIndiSum; ++i) dora.push_back(s.DoraIndi[i]);
    if (!dora.empty()) line += ",\"dora\":\"" + core::ToNotation(dora) + "\"";
    return line + "}";
}

// 10,000 request lines are built once from seed 12345, with ids 1 to 10,000, so the timed loop
// does no generation.
const std::vector<std::string>& Lines() {
    static const std::vector<std::string> lines = [] {
        std::mt19937 rng(12345);
        std::vector<std::string> v;
        for (int i = 0; i < 10000; ++i)
            v.push_back(RequestLine(testing_support::RandomWinningHand(rng), i + 1));
        return v;
    }();
    return lines;
}

// One scorer and one output string serve every iteration, and the string is cleared before the
// next answer. Each iteration times a single Answer call, cycling through the lines and wrapping
// at the end.
void BM_JsonlLine(benchmark::State& state) {
    const auto& lines = Lines();
    score_tool::LineScorer scorer;
    std::string out;
    size_t i = 0;
    for (auto _ : state) {
        scorer.Answer(lines[i], out);
        benchmark::DoNotOptimize(out.data());
        out.clear();
        if (++i == lines.size()) i = 0;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_JsonlLine);

}  // namespace
