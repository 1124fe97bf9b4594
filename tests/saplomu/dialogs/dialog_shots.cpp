// Renders every window of the game's dialogs to PNG files in the folder given, at the
// scale the environment sets (QT_SCALE_FACTOR), for looking them over.
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>

#include "saplomu/dialogs/frm_env.h"
#include "saplomu/dialogs/frm_kiroku.h"
#include "saplomu/dialogs/frm_result.h"
#include "saplomu/dialogs/frm_rule.h"
#include "saplomu/dialogs/frm_ryukyoku.h"
#include "saplomu/dialogs/frm_score.h"
#include "saplomu/dialogs/frm_sougou.h"
#include "saplomu/dialogs/frm_use_pi_env.h"
#include "saplomu/dialogs/frm_yaku.h"
#include "saplomu/engine/user_patterns.h"
#include "ui/app_start.h"

using namespace saplomu;

namespace {

// Shows the window and runs pending events so layout and painting finish before the grab is saved
// as dir/name.png.
void Save(QWidget* w, const QString& dir, const QString& name) {
    w->show();
    QApplication::processEvents();
    w->grab().save(dir + "/" + name + ".png");
}

// Fills in a ron win for the user, so the yaku and score windows have figures to show. The figures
// add up: HanSum 4 plus DoraSum 2 gives HanTotal 6, 24000 plus 13300 gives 37300, and 25000 minus
// 12300 gives 12700.
void Win(Game& g) {
    g.AgariSide = kUser;
    g.evalPly.AgariKind = kWinRon;
    NmlRes& n = g.agariRes.Nml;
    n.YakuNmlHan[9] = 1;
    n.YakuNmlHan[2] = 1;
    n.YakuNmlHan[13] = 2;
    n.DoraSum = 2;
    n.HanSum = 4;
    n.HanTotal = 6;
    n.Kihonhu = 30;
    n.TotalScore = 12000;
    g.ba.Tumiboo = 1;
    g.ba.Reachboo = 1;
    g.agariRes.PlyScorePast = 24000;
    g.agariRes.PlyScorePM = 13300;
    g.agariRes.PlyScoreLast = 37300;
    g.agariRes.ComScorePast = 25000;
    g.agariRes.ComScorePM = -12300;
    g.agariRes.ComScoreLast = 12700;
}

}  // namespace

int main(int argc, char** argv) {
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    // The first argument names the output folder. Without one, images go to the current folder.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir work;
    // The ini path lies in a temporary folder, which is removed when work goes out of scope.
    const auto ini = std::filesystem::path(work.path().toStdString()) / "saplomu.ini";
    GameView none;
    Game g(none, 1);
    Win(g);
    {
        FrmYaku w(nullptr, g);
        Save(&w, dir, "frmYaku");
    }
    {
        FrmScore w(nullptr, g);
        Save(&w, dir, "frmScore");
    }
    {
        // A separate Game carries the yakuman flags, so g's normal win is left untouched.
        Game y(none, 1);
        y.AgariSide = kCom;
        y.evalPly.OyaFlg = 1;
        y.evalPly.AgariKind = kWinTumo;
        y.agariRes.Man.YakuManFlg[4] = 1;
        y.agariRes.Man.YakuManFlg[9] = 1;
        y.agariRes.Man.ManBai = 2;
        y.agariRes.Man.TotalScore = 96000;
        FrmYaku w(nullptr, y);
        Save(&w, dir, "frmYaku_yakuman");
    }
    {
        FrmRyukyoku w(nullptr);
        Save(&w, dir, "frmRyukyoku");
    }
    // Fills records 1 to 5: the computer's points are the player's negated. Winner is 1 for
    // positive points, 2 for negative and 0 for zero. For example, 12 gives scores 37000 and
    // 13000.
    HanchanRec& h = g.hanchan;
    const int16_t pts[] = {12, -8, 0, 25, -3};
    for (int i = 1; i <= 5; ++i) {
        h.PlyPoint[i] = pts[i - 1];
        h.ComPoint[i] = static_cast<int16_t>(-pts[i - 1]);
        h.Winner[i] = static_cast<int16_t>(pts[i - 1] > 0 ? 1 : pts[i - 1] < 0 ? 2 : 0);
        h.PlyScore[i] = 25000 + pts[i - 1] * 1000;
        h.ComScore[i] = 25000 - pts[i - 1] * 1000;
    }
    h.HanchanNo = 3;
    h.PlyWin = 2;
    h.ComWin = 2;
    g.GameMode = GameStage::HanchanEnded;
    {
        FrmResult w(nullptr, g);
        Save(&w, dir, "frmResult");
    }
    {
        FrmKiroku w(nullptr, g);
        Save(&w, dir, "frmKiroku");
    }
    h.HanchanNo = 5;
    {
        FrmSougou w(nullptr, g);
        // FrmSougou writes its text over ticks: one image is taken after 15 ticks, and another
        // after 55 in all.
        for (int i = 0; i < 15; ++i) w.Tick();
        Save(&w, dir, "frmSougou_mid");
        for (int i = 0; i < 40; ++i) w.Tick();
        Save(&w, dir, "frmSougou_done");
        w.accept();
    }
    RuleDat rule;
    EnvDat env;
    int slot = 0;
    // Registers a user pattern before the rule and setting windows are built, so they are drawn
    // with it present.
    RegisterUserPattern(env, "混一色の練習", env.UsePi, slot);
    {
        FrmRule w(nullptr, rule, env, true, ini);
        Save(&w, dir, "frmRule");
    }
    {
        // Built with false instead of true, saved under the in_game name.
        FrmEnv w(nullptr, rule, env, false, ini);
        Save(&w, dir, "frmEnv_in_game");
    }
    // Loads the third practice pattern into env.UsePi before the used-tile window is drawn.
    ParsePattern(kPracticePatterns[2].pattern, env.UsePi);
    {
        FrmUsePiEnv w(nullptr, rule, env, true, ini);
        Save(&w, dir, "frmUsePiEnv");
    }
    return 0;
}
