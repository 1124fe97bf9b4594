// saplomu-selfplay: plays whole games headless with the COM's thinking on both sides
// and prints one JSON line of statistics. Each file that could not be written is named
// on stderr, and the exit status is then 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "help_text.h"
#include "saplomu/engine/auto_player.h"
#include "saplomu/engine/game.h"
#include "textfile/failed_files.h"

namespace {

using saplomu::kCom;
using saplomu::kUser;

// Per-side counters are indexed by kUser and kCom; hands and draws count for the whole table.
// points sums each finished hanchan's points per side, for the average per hanchan.
struct Stats {
    long hands = 0, draws = 0;
    long ron[3] = {}, tsumo[3] = {}, dealIn[3] = {}, riichi[3] = {}, calls[3] = {};
    long points[3] = {};
    long hanchan = 0;
};

// Receives the game's drawing, speech and window calls and counts from them instead of drawing.
// Attach must come before the game shows a window, since ShowWindow reads the game through g_.
class StatsView : public saplomu::GameView {
  public:
    StatsView(Stats& s) : s_(s) {}
    void Attach(saplomu::Game* g) { g_ = g; }
    void Draw(saplomu::DrawPart part, int side, int) override {
        if (part == saplomu::DrawPart::ReachStick) ++s_.riichi[side];
    }
    void Speech(int side, saplomu::Call call) override {
        using saplomu::Call;
        // Only chii, pon and kan count as calls; any other call is ignored here.
        if (call == Call::Chii || call == Call::Pon || call == Call::Kan) ++s_.calls[side];
    }
    // Ryukyoku counts a drawn hand. Yaku counts a won hand, a ron also adding a deal-in for the
    // winner's opponent. Result adds the finished hanchan's points.
    void ShowWindow(saplomu::WindowKind w) override {
        if (w == saplomu::WindowKind::Ryukyoku) {
            ++s_.hands, ++s_.draws;
        } else if (w == saplomu::WindowKind::Yaku) {
            ++s_.hands;
            const int side = g_->AgariSide;
            if (g_->evalPly.AgariKind == saplomu::kWinRon) {
                ++s_.ron[side], ++s_.dealIn[saplomu::Opp(side)];
            } else {
                ++s_.tsumo[side];
            }
        } else if (w == saplomu::WindowKind::Result) {
            // HanchanNo indexes the hanchan just finished in PlyPoint and ComPoint, the user's and
            // the COM's points.
            const int h = g_->hanchan.HanchanNo;
            s_.points[kUser] += g_->hanchan.PlyPoint[h];
            s_.points[kCom] += g_->hanchan.ComPoint[h];
            ++s_.hanchan;
        }
    }

  private:
    Stats& s_;
    saplomu::Game* g_ = nullptr;
};

// Status 2 is for bad usage; 1 is left for failed writes and an unplayable tile pool.
int Usage() {
    std::fprintf(stderr,
                 "usage: saplomu-selfplay [--games N] [--seed S] [--pattern 39-char-pattern]\n"
                 "                        [--rules RMKS] [--dir DIR]\n"
                 "  --rules: four digits: renchan 0-2, starting points 0-2, kan dora 0-1,\n"
                 "           special yaku 0-1 (default 1210)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long games = 10;
    unsigned long seed = 1;
    std::string pattern, rules = "1210", dir = ".";
    // Arguments come in flag-value pairs, so a flag without a value is bad usage. strtol and
    // strtoul read a non-number as 0: --games abc ends with Usage() through the games < 1 check,
    // and --seed abc plays seed 0.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help") {
            std::fputs(kHelp, stdout);
            return 0;
        }
        if (i + 1 >= argc) return Usage();
        const char* v = argv[++i];
        if (a == "--games") {
            games = std::strtol(v, nullptr, 10);
        } else if (a == "--seed") {
            seed = std::strtoul(v, nullptr, 10);
        } else if (a == "--pattern") {
            pattern = v;
        } else if (a == "--rules") {
            rules = v;
        } else if (a == "--dir") {
            dir = v;
        } else {
            return Usage();
        }
    }
    // The game writes its logs and records there; make the folder rather than lose them.
    std::error_code ec;
    // The name is read as UTF-8; an existing folder is no error, so only a real failure stops the
    // run.
    std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot use folder %s: %s\n", "saplomu-selfplay", dir.c_str(),
                     ec.message().c_str());
        return 2;
    }
    saplomu::RuleDat rule;
    // Every digit is checked against its range before any is stored: renchan and starting points
    // 0-2, kan dora and special yaku 0-1. The default 1210 gives Renchan 1, Motiten 2, KanDora 1,
    // SpYaku 0.
    if (rules.size() != 4 || rules[0] < '0' || rules[0] > '2' || rules[1] < '0' || rules[1] > '2' ||
        (rules[2] != '0' && rules[2] != '1') || (rules[3] != '0' && rules[3] != '1')) {
        return Usage();
    }
    rule.Renchan = static_cast<int16_t>(rules[0] - '0');
    rule.Motiten = static_cast<int16_t>(rules[1] - '0');
    rule.KanDora = static_cast<int16_t>(rules[2] - '0');
    rule.SpYaku = static_cast<int16_t>(rules[3] - '0');
    saplomu::EnvDat env;
    // An empty pattern keeps EnvDat's own UsePi; otherwise ParsePattern fills it, and a refused
    // pattern is quoted on stderr with status 2.
    if (!pattern.empty() && !saplomu::ParsePattern(pattern, env.UsePi)) {
        std::fprintf(stderr, "saplomu-selfplay: not a usage pattern: %s\n", pattern.c_str());
        return 2;
    }
    if (games < 1) return Usage();

    // Failures() decides the exit status and is also printed as write_failures.
    textfile::FailedFiles failed("saplomu-selfplay");
    Stats s;
    std::vector<float> thinkTimes;
    const auto t0 = std::chrono::steady_clock::now();
    // Each game gets a fresh view and Game seeded seed + n, so game n with seed S plays as game 0
    // with seed S + n; the cast keeps the sum's low 32 bits. Stats and thinkTimes accumulate over
    // all games.
    for (long n = 0; n < games; ++n) {
        StatsView view(s);
        saplomu::Game game(view, static_cast<uint32_t>(seed + n));
        // Attach before play, so ShowWindow's g_ points at this game.
        view.Attach(&game);
        game.rule = rule;
        game.env = env;
        game.workDir = dir;
        // The game adds its think times to this vector, which outlives every Game.
        game.thinkTimes = &thinkTimes;
        saplomu::AutoPlayer user(game);
        // A false PlayGame is reported as a tile pool too small for a hand; the run stops with
        // status 1 and prints no JSON line.
        if (!user.PlayGame()) {
            std::fprintf(stderr, "saplomu-selfplay: the tile pool is too small for a hand\n");
            return 1;
        }
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    double median = 0;
    if (!thinkTimes.empty()) {
        // nth_element places the middle value without a full sort; for an even count the upper
        // middle is taken, e.g. index 4 of eight.
        auto mid = thinkTimes.begin() + static_cast<long>(thinkTimes.size() / 2);
        std::nth_element(thinkTimes.begin(), mid, thinkTimes.end());
        median = *mid;
    }
    // hc is at least 1, so the average points stay finite when no Result window came.
    const double hc = s.hanchan > 0 ? static_cast<double>(s.hanchan) : 1.0;
    std::printf(
        "{\"games\":%ld,\"seed\":%lu,\"hanchan\":%ld,\"hands\":%ld,\"exhaustive_draws\":%ld,"
        "\"user\":{\"ron\":%ld,\"tsumo\":%ld,\"deal_ins\":%ld,\"riichi\":%ld,\"calls\":%ld,"
        "\"avg_points_per_hanchan\":%.3f},"
        "\"com\":{\"ron\":%ld,\"tsumo\":%ld,\"deal_ins\":%ld,\"riichi\":%ld,\"calls\":%ld,"
        "\"avg_points_per_hanchan\":%.3f},"
        "\"seconds\":%.3f,\"games_per_sec\":%.2f,\"hands_per_sec\":%.1f,"
        "\"decisions_timed\":%zu,\"median_decision_us\":%.1f,\"write_failures\":%d}\n",
        games, seed, s.hanchan, s.hands, s.draws, s.ron[kUser], s.tsumo[kUser], s.dealIn[kUser],
        s.riichi[kUser], s.calls[kUser], s.points[kUser] / hc, s.ron[kCom], s.tsumo[kCom],
        s.dealIn[kCom], s.riichi[kCom], s.calls[kCom], s.points[kCom] / hc, secs, games / secs,
        s.hands / secs, thinkTimes.size(), median, failed.Failures());
    // Lost records are a failure, even though play went on.
    return failed.Failures() > 0 ? 1 : 0;
}
