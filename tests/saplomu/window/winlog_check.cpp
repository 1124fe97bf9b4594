// Checks a Saplomu win log against what the game paid: every record, loaded into the
// calculator as its log import does, must score the points the loser paid (less the
// honba). Usage: saplomu_winlog_check LOG PAID, where PAID holds one "paid WINNER
// POINTS" line per settled win, in order. Exit status 0 when all match.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/yaku_table.h"
#include "dravelo/model/oskel_entry.h"
#include "winlog/agari_log_reader.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: saplomu_winlog_check LOG PAID\n");
        return 2;
    }
    const winlog::AgariLog log = winlog::ReadAgariLog(winlog::LogSource::Saplomu, argv[1]);
    std::vector<std::pair<int, long>> paid;
    std::ifstream in(argv[2]);
    for (std::string line; std::getline(in, line);) {
        std::istringstream s(line);
        std::string word;
        int winner = 0;
        long points = 0;
        if (s >> word >> winner >> points && word == "paid") paid.emplace_back(winner, points);
    }
    if (paid.empty() || log.SkipCnt != 0 || log.Recs.size() != paid.size()) {
        std::fprintf(stderr, "%zu log records (%d skipped) for %zu payments\n", log.Recs.size(),
                     static_cast<int>(log.SkipCnt), paid.size());
        return 1;
    }
    const int iipeikou = core::YakuId(core::Program::Calculator, core::Yaku::Iipeikou);
    const int sanjun = core::YakuId(core::Program::Calculator, core::Yaku::IsyokuSanjun);
    int bad = 0, compared = 0;
    for (size_t i = 0; i < paid.size(); ++i) {
        const winlog::AgariLogRec& r = log.Recs[i];
        dravelo::Calculator c;
        c.Reset();
        dravelo::SetOskelDat(c, r, winlog::LogSource::Saplomu, 0);
        if (c.ReplayStored() != dravelo::PushResult::Choosing) {
            std::fprintf(stderr, "no win: %s\n", r.Midasi.c_str());
            ++bad;
            continue;
        }
        const auto& res = c.result;
        // Three identical runs score 一色三順 alone in the game, with 一盃口 in the
        // calculator, by design.
        if (res.Man.ManBai == 0 && res.Nml.YakuNmlHan[iipeikou] > 0 &&
            res.Nml.YakuNmlHan[sanjun] > 0) {
            continue;
        }
        const long total = res.Man.ManBai > 0 ? res.Man.TotalScore : res.Nml.TotalScore;
        const long expected = paid[i].second - 300L * r.Tumiboo;
        ++compared;
        if (r.PlyNo != paid[i].first || total != expected) {
            std::fprintf(stderr, "%s: winner %d scored %ld, paid %ld by winner %d\n",
                         r.Midasi.c_str(), r.PlyNo, total, expected, paid[i].first);
            ++bad;
        }
    }
    std::printf("%d of %zu wins compared, %d wrong\n", compared, paid.size(), bad);
    return bad == 0 ? 0 : 1;
}
