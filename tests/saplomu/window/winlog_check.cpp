// Checks a Saplomu win log as the calculator's import reads it: at least one win, no line
// skipped, and every record loaded into the calculator scores a win worth points, with a
// winner the log can name. Usage: saplomu_winlog_check LOG. Exit status 0 when all pass.
#include <cstdio>

#include "dravelo/model/oskel_entry.h"
#include "winlog/agari_log_reader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: saplomu_winlog_check LOG\n");
        return 2;
    }
    const winlog::AgariLog log = winlog::ReadAgariLog(winlog::LogSource::Saplomu, argv[1]);
    if (log.Recs.empty() || log.SkipCnt != 0) {
        std::fprintf(stderr, "%zu log records, %d skipped\n", log.Recs.size(),
                     static_cast<int>(log.SkipCnt));
        return 1;
    }
    int bad = 0;
    for (const winlog::AgariLogRec& r : log.Recs) {
        dravelo::Calculator c;
        c.Reset();
        dravelo::SetOskelDat(c, r, winlog::LogSource::Saplomu, 0);
        if (c.ReplayStored() != dravelo::PushResult::Choosing) {
            std::fprintf(stderr, "no win: %s\n", r.Midasi.c_str());
            ++bad;
            continue;
        }
        const auto& res = c.result;
        const long total = res.Man.ManBai > 0 ? res.Man.TotalScore : res.Nml.TotalScore;
        if (total <= 0 || (r.PlyNo != 1 && r.PlyNo != 2)) {
            std::fprintf(stderr, "%s: winner %d scored %ld\n", r.Midasi.c_str(), r.PlyNo, total);
            ++bad;
        }
    }
    std::printf("%zu wins loaded, %d wrong\n", log.Recs.size(), bad);
    return bad == 0 ? 0 : 1;
}
