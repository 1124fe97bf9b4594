// A close request from the window frame on every dialog of the game: it presses the
// dialog's own "閉じる", and leaves a window without one open.
#include <QTemporaryDir>

#include "dialog_test_main.h"
#include "saplomu/dialogs/frm_env.h"
#include "saplomu/dialogs/frm_kiroku.h"
#include "saplomu/dialogs/frm_result.h"
#include "saplomu/dialogs/frm_rule.h"
#include "saplomu/dialogs/frm_ryukyoku.h"
#include "saplomu/dialogs/frm_score.h"
#include "saplomu/dialogs/frm_sougou.h"
#include "saplomu/dialogs/frm_use_pi_env.h"
#include "saplomu/dialogs/frm_yaku.h"
#include "tests/ui/close_request.h"

using namespace saplomu;

class CloseRequestTest : public QObject {
    Q_OBJECT
  private slots:
    void everyDialogTreatsAFrameCloseAsCancel() {
        QTemporaryDir dir;
        const auto ini = std::filesystem::path(dir.path().toStdString()) / "saplomu.ini";
        GameView none;
        Game g(none, 1);
        g.hanchan.HanchanNo = 1;
        RuleDat rule;
        EnvDat env;
        using P = std::unique_ptr<QDialog>;
        const int ok = QDialog::Accepted;
        const std::vector<ui::test::CloseCase> cases = {
            {"ルール", [&] { return P(new FrmRule(nullptr, rule, env, true, ini)); }, true, ok},
            {"環境設定", [&] { return P(new FrmEnv(nullptr, rule, env, true, ini)); }, true, ok},
            {"使用牌", [&] { return P(new FrmUsePiEnv(nullptr, rule, env, true, ini)); }, true, ok},
            {"役", [&] { return P(new FrmYaku(nullptr, g)); }, true, ok},
            {"点数", [&] { return P(new FrmScore(nullptr, g)); }, true, ok},
            {"流局", [&] { return P(new FrmRyukyoku(nullptr)); }, true, ok},
            {"半荘結果", [&] { return P(new FrmResult(nullptr, g)); }, true, ok},
            // Its 閉じる shows once the text is written out: until then it stays.
            {"総合結果", [&] { return P(new FrmSougou(nullptr, g)); }, false},
            // Its one button goes on to the next game: a close from the frame leaves it.
            {"記録", [&] { return P(new FrmKiroku(nullptr, g)); }, false},
        };
        const QStringList failures = ui::test::CheckCloseRequests(cases);
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
    }
};

SAPLOMU_DIALOG_TEST_MAIN(CloseRequestTest)
#include "close_request_test.moc"
