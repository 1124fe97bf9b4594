// Whole games headless under several practice patterns and rules, checked after every
// action, with every win-log line read back and scored again by the calculator's rules.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "checking_view.h"
#include "core/check_agari.h"
#include "saplomu/engine/auto_player.h"
#include "tests/support/temp_folder.h"
#include "winlog/agari_log_check.h"
#include "winlog/agari_log_reader.h"
#include "winlog/agari_log_writer.h"

namespace saplomu::testing {
namespace {

// The calculator's reading of a Saplomu log record.
core::AgariSit SitFromLog(const winlog::AgariLogRec& r, int spYaku) {
    core::AgariSit s;
    for (int i = 1; i <= 14; ++i) {
        if (r.TPi[i] != 0) ++s.TPiMap[r.TPi[i]];
    }
    for (int i = 1; i <= 4; ++i) {
        if (r.MtKind[i] == 0) continue;
        ++s.MtSum;
        s.MtKind[s.MtSum] = r.MtKind[i];
        s.MtPi[s.MtSum] = r.MtPi[i];
        if (r.MtKind[i] != core::kAnkan) s.NakiFlg = 1;
    }
    s.AgariPi = r.AgariPi;
    s.AgariKind = r.AgariKind;
    s.BaKaze = r.BaKaze;
    s.ZaKaze = r.ZaKaze;
    s.OyaFlg = r.ZaKaze == 1;
    if (r.AgariKind == core::kRon)
        s.FuriZaKaze = static_cast<int16_t>(r.FuriPos == 3 ? r.ZaKaze + 1 : r.ZaKaze - 1);
    s.ReachKind = r.ReachKind;
    s.Ippatu = r.Ippatu;
    s.TkKind = r.TkKind;
    for (int i = 1; i <= 4; ++i) {
        if (r.DoraIndi[i] != 0) s.DoraIndi[++s.DoraIndiSum] = r.DoraIndi[i];
    }
    for (int i = 1; i <= 4; ++i) {
        if (r.UraIndi[i] != 0) s.DoraIndi[++s.DoraIndiSum] = r.UraIndi[i];
    }
    s.SpYakuFlg = static_cast<int16_t>(spYaku);
    s.KuitanFlg = 1;
    s.TwoPlyFlg = 1;
    return s;
}

struct SoakCase {
    std::string_view pattern;  // empty: every tile
    RuleDat rule;
    int16_t tumoOnly;
};

class SoakTest : public ::testing::TestWithParam<int> {};

TEST_P(SoakTest, GamesKeepTilesPointsAndLogConsistent) {
    const int idx = GetParam();
    const testsupport::TempFolder folder;
    const std::filesystem::path& dir = folder.path();
    // SAPLOMU_SOAK_GAMES raises the games per case for a longer run by hand.
    const char* env = std::getenv("SAPLOMU_SOAK_GAMES");
    const int kGamesPerCase = env != nullptr && std::atoi(env) > 0 ? std::atoi(env) : 10;
    long hands = 0;
    for (int n = 0; n < kGamesPerCase; ++n) {
        CheckingView view;
        Game g(view, static_cast<uint32_t>(1000 * idx + n));
        view.Attach(&g);
        g.workDir = dir;
        g.rule.Renchan = static_cast<int16_t>(n % 3);
        g.rule.Motiten = static_cast<int16_t>((n / 3) % 3);
        g.rule.KanDora = static_cast<int16_t>(n % 4 != 3);
        g.rule.SpYaku = static_cast<int16_t>(n % 2);
        g.env.TumoOnly = static_cast<int16_t>(n % 10 == 7);
        if (idx < static_cast<int>(kPracticePatterns.size())) {
            ASSERT_TRUE(ParsePattern(kPracticePatterns[idx].pattern, g.env.UsePi));
        }
        if (CalTumoSum(g.env.UsePi, g.rule.KanDora == 1) == 0) g.rule.KanDora = 0;
        AutoPlayer user(g, 40);
        ASSERT_TRUE(user.PlayGame());
        ASSERT_FALSE(::testing::Test::HasFatalFailure());
        EXPECT_EQ(g.hanchan.HanchanNo, kHanchanPerGame);
        EXPECT_EQ(g.GameMode, GameStage::None);
        for (int h = 1; h <= kHanchanPerGame; ++h) {
            EXPECT_EQ(g.hanchan.PlyPoint[h] + g.hanchan.ComPoint[h], 0);
        }
        for (const WindowKind w : view.windows)
            hands += w == WindowKind::Yaku || w == WindowKind::Ryukyoku;

        const winlog::AgariLog log = winlog::ReadAgariLog(
            winlog::LogSource::Saplomu, winlog::AgariLogPath(winlog::LogSource::Saplomu, dir));
        EXPECT_EQ(log.RuleFlg, g.rule.SpYaku);
        // Every paid win is in the log, however long a renchan run grew.
        const std::vector<PaidWin>& wins = view.wins;
        EXPECT_EQ(log.SkipCnt, 0);
        ASSERT_EQ(log.Recs.size(), wins.size());
        core::AgariEvaluator calc(core::EvalVariant::Calculator());
        for (size_t i = 0; i < log.Recs.size(); ++i) {
            const winlog::AgariLogRec& r = log.Recs[i];
            EXPECT_EQ(r.PlyNo, wins[i].winner);
            const core::AgariSit sit = SitFromLog(r, log.RuleFlg);
            ASSERT_EQ(calc.CheckAgari(sit), 0) << r.Midasi;
            const int32_t total =
                calc.ManCandSum > 0 ? calc.ChosenMan().TotalScore : calc.ChosenNml().TotalScore;
            // The one reading the two evaluators score differently by design: with the
            // special yaku on, three identical runs are 一色三順 alone in the game but
            // 一盃口 and 一色三順 in the calculator.
            const auto& han = calc.ChosenNml().YakuNmlHan;
            const int iipeikou = core::YakuId(core::Program::Calculator, core::Yaku::Iipeikou);
            const int sanjun = core::YakuId(core::Program::Calculator, core::Yaku::IsyokuSanjun);
            if (calc.ManCandSum == 0 && han[iipeikou] > 0 && han[sanjun] > 0) continue;
            EXPECT_EQ(total, wins[i].total) << "game " << n << " win " << i << " " << r.Midasi;
        }
    }
    EXPECT_GT(hands, 0);
}

// One case per practice pattern, then the full tile set.
INSTANTIATE_TEST_SUITE_P(Patterns, SoakTest,
                         ::testing::Range(0, static_cast<int>(kPracticePatterns.size()) + 1));

}  // namespace
}  // namespace saplomu::testing
