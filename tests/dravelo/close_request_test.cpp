// A close request from the window frame on every dialog of the calculator: it presses the
// dialog's own "閉じる" or "キャンセル", never a button that goes on, and leaves a dialog
// without either open.
#include <QTest>

#include "close_request.h"
#include "dravelo/frm_env.h"
#include "dravelo/frm_file.h"
#include "dravelo/frm_fname.h"
#include "dravelo/frm_hukeisan.h"
#include "dravelo/frm_oskel.h"
#include "dravelo/frm_ques_auto_env.h"
#include "dravelo/frm_ques_env.h"
#include "dravelo/frm_ques_result.h"
#include "dravelo/frm_splash.h"
#include "dravelo/frm_tokuten1_4.h"
#include "dravelo/frm_tokuten_beginner.h"
#include "dravelo/frm_tokuten_chiitoi.h"
#include "dravelo/frm_tokuten_mangan.h"
#include "dravelo/frm_tokuten_siki.h"
#include "dravelo/frm_tokuten_yakuman.h"
#include "dravelo/frm_yaku.h"
#include "dravelo/frm_yougo.h"
#include "window_fixture.h"

namespace dravelo::test {

// Runs on the WindowFixture's main window, and its single slot builds each dialog fresh from a
// factory.
class CloseRequestTest : public WindowFixture {
    Q_OBJECT

  private slots:
    void everyDialogTreatsAFrameCloseAsCancel();
};

void CloseRequestTest::everyDialogTreatsAFrameCloseAsCancel() {
    FrmDravelo* m = &W();
    // One RefState taken from the calculator feeds every score-table and fu dialog.
    const RefState s = RefState::Of(m->calc);
    OskelView view;
    using P = std::unique_ptr<QDialog>;
    // The expected dialog result is Accepted for most dialogs and Rejected for the data-input,
    // data-output and file-name dialogs.
    const int ok = QDialog::Accepted, cancel = QDialog::Rejected;
    // Each case gives a title for failure messages, a factory returning an owned dialog, whether a
    // frame close should act, and the result expected when it does. The factories capture by
    // reference, so m, s and view must outlive the check.
    const std::vector<ui::test::CloseCase> cases = {
        {"環境設定", [&] { return P(new FrmEnv(m, m->calc.env)); }, true, ok},
        {"データ入力", [&] { return P(new FrmFile(m, 1)); }, true, cancel},
        {"データ出力", [&] { return P(new FrmFile(m, 2)); }, true, cancel},
        {"ファイル名", [&] { return P(new FrmFName(m, QStringLiteral("入力"), "")); }, true,
         cancel},
        {"符計算", [&] { return P(new FrmHukeisan(m, s)); }, true, ok},
        {"得点表", [&] { return P(new FrmTokuten1_4(m, s)); }, true, ok},
        {"初心者の得点表", [&] { return P(new FrmTokutenBeginner(m, s)); }, true, ok},
        {"七対子の得点表", [&] { return P(new FrmTokutenChiitoi(m, s)); }, true, ok},
        {"満貫以上の得点表", [&] { return P(new FrmTokutenMangan(m, s)); }, true, ok},
        {"計算式", [&] { return P(new FrmTokutenSiki(m, s)); }, true, ok},
        {"役満の得点表", [&] { return P(new FrmTokutenYakuman(m, s)); }, true, ok},
        {"役一覧", [&] { return P(new FrmYaku(m, m->calc)); }, true, ok},
        {"用語", [&] { return P(new FrmYougo(m, 1)); }, true, ok},
        {"問題設定", [&] { return P(new FrmQuesEnv(m, 0, false)); }, true, ok},
        {"自動問題設定", [&] { return P(new FrmQuesAutoEnv(m, m->ini.Ques, false)); }, true, ok},
        {"問題の結果", [&] { return P(new FrmQuesResult(m, 80)); }, true, ok},
        // Only a choice leaves these two: a close from the frame does nothing.
        {"アガリ一覧", [&] { return P(new FrmOskel(m, view, winlog::LogSource::Quorint)); }, false},
        {"スプラッシュ", [&] { return P(new FrmSplash(m, false)); }, false},
    };
    // Every case is checked before anything is asserted, and the failures are joined with "; " so
    // one report names every dialog that misbehaved.
    const QStringList failures = ui::test::CheckCloseRequests(cases);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QStringLiteral("; "))));
}

}  // namespace dravelo::test

// QTEST_MAIN supplies main, which builds the application object and runs this test class.
QTEST_MAIN(dravelo::test::CloseRequestTest)
#include "close_request_test.moc"
