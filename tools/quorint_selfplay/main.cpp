// Plays hanchan of the four-player game headless, the computer thinking for every
// seat, and prints one JSON line of statistics. Each file that could not be written is
// named on stderr, and the exit status is then 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "auto_player.h"
#include "game.h"
#include "headless_screen.h"
#include "help_text.h"
#include "selfplay_options.h"
#include "textfile/failed_files.h"
#include "textfile/file_ops.h"

namespace {

// Filled from two places: the per-hand observer counts hands, wins, draws, riichi and calls, and
// the screen's hanchan result counts hanchan and placeSum. draws is indexed by draw kind 1-6 and
// placeSum by seat 1-4, so index 0 of each stays unused.
struct Stats {
    long hands = 0, ron = 0, tsumo = 0, dealIns = 0, riichi = 0, calls = 0, nagashi = 0;
    long draws[7] = {};
    long hanchan = 0;
    long placeSum[5] = {};
};

// Takes the game's result windows without showing them and counts only the hanchan result. Both
// game and stats must be set before the first game starts, as main does right after building the
// Game, since ShowResult dereferences them.
class StatScreen : public quorint::HeadlessScreen {
  public:
    quorint::Game* game = nullptr;
    Stats* stats = nullptr;
    void ShowResult(quorint::ResultWindow w) override {
        if (w != quorint::ResultWindow::HanchanResult) return;
        ++stats->hanchan;
        // PlaceOfSeat holds each seat's place, so placeSum divided by hanchan is the average
        // place: places 1, 3 and 2 over three hanchan give 2.000.
        for (int s = 1; s <= 4; ++s) stats->placeSum[s] += game->LastHanchan.PlaceOfSeat[s];
    }
};

// Status 2 is for bad usage and an unusable folder; 1 is left for files that could not be written.
int Usage() {
    std::fprintf(
        stderr,
        "usage: quorint-selfplay [--hanchan N] [--seed S] [--rules DDDDDDDDDD] [--dir DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t hanchan = 10, seed = 1;
    std::string rules, dir = ".";
    selfplay::Options options("quorint-selfplay");
    // Each option is bound to its variable, the numeric ones with their range; Parse fills them
    // and answers Help, Bad or Run.
    options.Number("--hanchan", hanchan, 1, 1000000000);
    options.Number("--seed", seed, 0, UINT64_MAX);
    options.Text("--rules", rules);
    options.Text("--dir", dir);
    switch (options.Parse(argc, argv)) {
        case selfplay::Options::Result::Help:
            std::fputs(kHelp, stdout);
            return 0;
        case selfplay::Options::Result::Bad:
            return Usage();
        case selfplay::Options::Result::Run:
            break;
    }
    // The game writes its logs and records there; make the folder rather than lose them.
    std::error_code ec;
    // The name is read as UTF-8; create_directories reports no error when the folder already
    // exists, so only a real failure stops the run.
    std::filesystem::create_directories(std::filesystem::u8path(dir), ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot use folder %s: %s\n", "quorint-selfplay", dir.c_str(),
                     ec.message().c_str());
        return 2;
    }

    // Its Failures() count decides the exit status; the JSON's write_failures is the game's own
    // count in g.Files.WriteFailures.
    textfile::FailedFiles failed("quorint-selfplay");
    Stats st;
    StatScreen screen;
    quorint::Game g(screen, seed);
    screen.game = &g;
    screen.stats = &st;
    g.Files.Dir = dir;
    // What a killed run left behind, as the window clears at its start.
    textfile::RemoveStaleTemps(g.Files.PathOf(quorint::kHandRecordFile));
    textfile::RemoveStaleTemps(g.Files.WinLogPath());
    // Defaults first, then each digit overwrites RuleOpt[1..10] in order: --rules 0123456789
    // stores RuleOpt[1] = 0 up to RuleOpt[10] = 9. A string of any other length, or settings
    // SettingsValid refuses, end with Usage().
    quorint::SetDefaultIni(g.Set);
    if (!rules.empty()) {
        if (rules.size() != 10) return Usage();
        for (int i = 1; i <= 10; ++i) g.Set.RuleOpt[i] = static_cast<int16_t>(rules[i - 1] - '0');
    }
    g.Set.PlyName[1] = "あなた";
    g.Set.PlyName[2] = "一郎";
    g.Set.PlyName[3] = "二郎";
    g.Set.PlyName[4] = "三郎";
    if (!quorint::SettingsValid(g.Set)) return Usage();
    // Runs once per finished hand. AgariHNo > 0 marks a win: AgariKind 1 counts as a ron and a
    // deal-in, 2 as a tsumo, any other kind as nagashi. Without a win, RkKind 1-6 picks the draw
    // counter, kind 1 printed as exhaustive and 2-6 as the abortive kinds.
    g.HandObserver = [&](const quorint::Game& gm) {
        ++st.hands;
        const auto& a = gm.Agari;
        if (a.AgariHNo > 0) {
            if (a.AgariKind == 1) {
                ++st.ron;
                ++st.dealIns;
            } else if (a.AgariKind == 2) {
                ++st.tsumo;
            } else {
                ++st.nagashi;
            }
        } else if (a.RkKind >= 1 && a.RkKind <= 6) {
            ++st.draws[a.RkKind];
        }
        // Each seat whose Reach equals 2 adds one riichi; NakiCnt adds the hand's calls.
        for (int s = 1; s <= 4; ++s) st.riichi += gm.Ply[s].Reach == 2;
        st.calls += gm.Ba.NakiCnt;
    };

    // The user's seat is played by the computer as well; TimeDecisions makes it fill
    // DecisionMicros, the source of the median below.
    quorint::AutoPlayer user(g);
    user.TimeDecisions = true;
    const auto start = std::chrono::steady_clock::now();
    uint64_t left = hanchan;
    while (left > 0) {
        // Each StartGame plays SiaiSum hanchan, at most five. The option range keeps hanchan at
        // least 1, so at least one game is played.
        g.Set.SiaiSum = static_cast<int16_t>(std::min<uint64_t>(5, left));
        left -= g.Set.SiaiSum;
        g.StartGame();
        user.PlayGame();
    }
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // nth_element puts the middle element in place without a full sort, reordering DecisionMicros;
    // for an even count it takes the upper middle value, e.g. index 2 of four.
    auto& d = user.DecisionMicros;
    double median = 0;
    if (!d.empty()) {
        std::nth_element(d.begin(), d.begin() + d.size() / 2, d.end());
        median = d[d.size() / 2];
    }
    // max(1, hanchan) keeps the average places finite when no hanchan result was seen.
    std::printf(
        "{\"hanchan\":%ld,\"hands\":%ld,\"ron\":%ld,\"tsumo\":%ld,\"deal_ins\":%ld,\"riichi\":%ld,"
        "\"calls\":%ld,\"exhaustive\":%ld,\"abortive\":{\"kyuusyu\":%ld,\"suufon\":%ld,"
        "\"suukan\":%ld,\"suureach\":%ld,\"sanchahou\":%ld},\"nagashi\":%ld,"
        "\"avg_place\":[%.3f,%.3f,%.3f,%.3f],\"seconds\":%.3f,\"hands_per_sec\":%.1f,"
        "\"hanchan_per_sec\":%.2f,\"median_decision_us\":%.1f,\"think_errors\":%zu,"
        "\"write_failures\":%d}\n",
        st.hanchan, st.hands, st.ron, st.tsumo, st.dealIns, st.riichi, st.calls, st.draws[1],
        st.draws[2], st.draws[3], st.draws[4], st.draws[5], st.draws[6], st.nagashi,
        st.placeSum[1] / double(std::max(1L, st.hanchan)),
        st.placeSum[2] / double(std::max(1L, st.hanchan)),
        st.placeSum[3] / double(std::max(1L, st.hanchan)),
        st.placeSum[4] / double(std::max(1L, st.hanchan)), secs, st.hands / secs, st.hanchan / secs,
        median, screen.thinkErrors.size(), g.Files.WriteFailures);
    // Lost records are a failure, even though play went on.
    return failed.Failures() > 0 ? 1 : 0;
}
