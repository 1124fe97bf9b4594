// The calculator's main window driven as a user drives it.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "ui/app_start.h"
#include "window_driver.h"
#include "window_fixture.h"

using namespace dravelo;
using namespace dravelo::test;

// Each private slot is one scenario on the calculator's main window, driven through clicks, key
// presses, pop-up menus and modal dialogs.
class FrmDraveloTest : public WindowFixture {
    Q_OBJECT

  private:
    // Finds a push button on the main window by its object name.
    QPushButton* Btn(const char* name) { return Find<QPushButton>(w_.get(), QLatin1String(name)); }
    // Every win here also checks the instruction shown while the winning tile is chosen.
    void Win(std::string_view hand, int kind, std::string_view tile) {
        WindowFixture::Win(hand, kind, tile, QStringLiteral("アガリ牌を選択して下さい"));
    }

  private slots:
    void ronOfANormalHand() {
        // Seat 2 makes the winner 南家, so the score below shows 南家 collecting 2000 from 東家.
        SetSeat(2);
        Shot(w_.get(), QStringLiteral("start"));
        ClickTiles(W(), "234m567p345s678s55p");
        Shot(w_.get(), QStringLiteral("entry"));
        QCOMPARE(Btn("cmdAgariRon")->text(), QStringLiteral("ロンアガリ"));
        // Pressing ロンアガリ does not score yet. It starts the choice of the winning tile, during
        // which its caption turns to ロン解除 and the tsumo, clear and file-input controls are locked.
        Press("cmdAgariRon");
        Shot(w_.get(), QStringLiteral("choosing"));
        QCOMPARE(Btn("cmdAgariRon")->text(), QStringLiteral("ロン解除"));
        QVERIFY(Btn("cmdAgariRon")->isEnabled());
        QVERIFY(!Btn("cmdAgariTumo")->isEnabled());
        QVERIFY(!Btn("cmdTPiClear")->isEnabled());
        QVERIFY(!MenuAction(W(), "mnuFileInput")->isEnabled());
        // Clicking 2m in the hand names it as the winning tile and brings up the result.
        ClickHandTile(W(), "2m");
        Shot(w_.get(), QStringLiteral("result-yaku"));
        // 平和 and タンヤオ give 二飜, and at 30 fu a non-dealer's two-han ron is worth 2000, all paid by
        // 東家.
        QCOMPARE(T("lblYaku"), QStringLiteral("平和\nタンヤオ\n--------------\n合　計\n"));
        QCOMPARE(T("lblHan"), QStringLiteral("一飜\n一飜\n----\n二飜\n"));
        QCOMPARE(T("lblScore"),
                 QStringLiteral("《３０符》二飜  ２０００点\n\nツミ棒＝０本\nリーチ棒＝０本\n"
                                "南家　＋２０００点\n東家　－２０００点\n"));
        QVERIFY(T("lblYaku").size() > 0 && Find(w_.get(), QStringLiteral("lblYaku"))->isVisible());
        // imgAPi_11 is hidden while the result shows and is visible again after the win is undone.
        QVERIFY(!Find(w_.get(), QStringLiteral("imgAPi_11"))->isVisible());
        QCOMPARE(Btn("cmdSquChange")->text(), QStringLiteral("基本符"));
        QVERIFY(Btn("cmdSiki")->isEnabled());
        QVERIFY(Btn("cmdHayami")->isEnabled());
        QCOMPARE(Btn("cmdYaku")->text(), QStringLiteral("役の説明"));
        QVERIFY(MenuAction(W(), "mnuFileOutput")->isEnabled());

        // cmdSquChange flips between the yaku-and-score page and the fu page, and its caption
        // names the page it would go to.
        Press("cmdSquChange");
        Shot(w_.get(), QStringLiteral("result-fu"));
        QVERIFY(!Find(w_.get(), QStringLiteral("lblYaku"))->isVisible());
        QCOMPARE(Btn("cmdSquChange")->text(), QStringLiteral("役と点数"));
        QCOMPARE(Btn("cmdYaku")->text(), QStringLiteral("用語説明"));
        // A two-sided wait gives 0, the ron 0 and the closed ron 10; with the base 20 the total is
        // 30, with nothing to round.
        QCOMPARE(T("lblMachi"), QStringLiteral("待ち（両面）０符"));
        QCOMPARE(T("lblAgari"), QStringLiteral("アガリ（ロン）０符"));
        QCOMPARE(T("lblKahu"), QStringLiteral("門前加符１０符"));
        QCOMPARE(T("lblHuutei"), QStringLiteral("副底２０符"));
        QCOMPARE(T("lblKihonhu"), QStringLiteral("合計３０符（３０符切り上げ）"));
        {
            // The longest total fits on one line, clear of the buttons beside it.
            auto* total = Find<QLabel>(w_.get(), QStringLiteral("lblKihonhu"));
            // 110 fu rounded up from 108 is the widest total this label must hold, so its width
            // and height are measured against the label itself.
            const QString longest = QStringLiteral("合計１１０符（１０８符切り上げ）");
            QVERIFY(!total->wordWrap());
            QVERIFY(total->fontMetrics().horizontalAdvance(longest) <=
                    total->contentsRect().width());
            QVERIFY(total->fontMetrics().height() <= total->contentsRect().height());
            for (const char* b : {"cmdSquChange", "cmdHayami", "cmdSiki", "cmdYaku"})
                QVERIFY(!total->geometry().intersects(Btn(b)->geometry()));
        }
        QCOMPARE(T("lblHuMt_0"), QStringLiteral("雀頭/\n０符"));
        // Three more flips end on the score page again, and both the fu page shown on the way and
        // the score must match their first showing.
        const QString score = T("lblScore");
        Press("cmdSquChange");
        Press("cmdSquChange");
        QCOMPARE(T("lblMachi"), QStringLiteral("待ち（両面）０符"));
        Press("cmdSquChange");
        QCOMPARE(T("lblScore"), score);

        // 解除 returns to the entry with the hand kept.
        Press("cmdAgariRon");
        QCOMPARE(W().calc.CalState, int16_t(1));
        QVERIFY(Find(w_.get(), QStringLiteral("imgAPi_11"))->isVisible());
        QCOMPARE(Btn("cmdAgariRon")->text(), QStringLiteral("ロンアガリ"));
        QVERIFY(Btn("cmdAgariTumo")->isEnabled());
        QVERIFY(!Btn("cmdSquChange")->isVisible());
    }

    void dealerTsumoListsFourPayments() {
        // Index 1 of cmbReach and one click on the tsumi label give one riichi stick and one tsumi
        // stick. With no SetSeat, the winner is 東家.
        Find<QComboBox>(w_.get(), QStringLiteral("cmbReach"))->setCurrentIndex(1);
        Click(Find(w_.get(), QStringLiteral("lblTumiboo")));
        // Kind 1 is a tsumo, after which the tsumo button reads ツモ解除 and the ron button is locked.
        Win("234m567p345s678s55p", 1, "5s");
        // No discarder is named on a tsumo, so the 振込 label shows ＊＊.
        QCOMPARE(T("lblFurikomi"), QStringLiteral("振込\n＊＊"));
        QCOMPARE(T("lblReachboo"), QStringLiteral("１本"));
        const QStringList lines = T("lblScore").split(u'\n');
        // A dealer's 7800 tsumo is 2600 from each of the three others. With 100 per tsumi stick
        // each pays 2700, and 東家 takes 3 × 2700 = 8100 plus the 1000 riichi stick, for 9100.
        QCOMPARE(lines.value(0), QStringLiteral("《２０符》四飜  ７８００点"));
        QCOMPARE(lines.value(1), QStringLiteral("（２６００点ＡＬＬ）"));
        QCOMPARE(lines.value(3), QStringLiteral("ツミ棒＝１本"));
        QCOMPARE(lines.value(5), QStringLiteral("東家　＋９１００点"));
        QCOMPARE(lines.value(6), QStringLiteral("南家　－２７００点"));
        QCOMPARE(lines.value(8), QStringLiteral("北家　－２７００点"));
        QCOMPARE(Btn("cmdAgariTumo")->text(), QStringLiteral("ツモ解除"));
        QVERIFY(!Btn("cmdAgariRon")->isEnabled());
    }

    void yakumanSevenPairsAndOpenHand() {
        // Seat 3 with kind 0, a ron, so 国士無双 scores the non-dealer's 32000.
        SetSeat(3);
        Win("19m19p19s1234567z1z", 0, "9m");
        QCOMPARE(T("lblYaku"), QStringLiteral("国士無双\n--------------\n合　計\n"));
        QVERIFY(T("lblScore").startsWith(QStringLiteral("役　満　  ３２０００点\n")));
        Press("cmdSquChange");
        Shot(w_.get(), QStringLiteral("result-kokusi"));
        QCOMPARE(Btn("cmdSquChange")->text(), QStringLiteral("役と点数"));
        // On the fu page, a yakuman shows the pair slot with no fu under it.
        QCOMPARE(T("lblHuMt_0"), QStringLiteral("雀頭/"));
        Press("cmdAgariRon");

        QTest::keyClick(w_.get(), Qt::Key_Escape);  // リセット
        // After the reset, the entry holds no closed tiles.
        QCOMPARE(ClosedCount(W().calc.entry), 0);
        SetSeat(2);
        Win("11m33m55p77p99s22z66z", 0, "3m");
        QCOMPARE(T("lblYaku"), QStringLiteral("七対子\n--------------\n合　計\n"));
        Press("cmdSquChange");
        Shot(w_.get(), QStringLiteral("result-chiitoi"));
        // Seven pairs have a fixed 25 fu, so the page states that in place of the wait line and
        // leaves the meld slots empty.
        QCOMPARE(T("lblMachi"), QStringLiteral("七対子の場合は\n基本符２５符"));
        QCOMPARE(T("lblHuMt_1"), QString());
        Press("cmdAgariRon");

        QTest::keyClick(w_.get(), Qt::Key_Escape);
        SetSeat(2);
        // Right-clicking an entry tile opens its pop-up. For this tile a run is not offered but
        // pon and open kan are, and choosing pon adds one meld.
        Click(Find(w_.get(), QStringLiteral("imgAPi_7")), Qt::RightButton);
        QVERIFY(!PopUpItemEnabled("mnuPPaSyuntu"));
        QVERIFY(PopUpItemEnabled("mnuPPaMinKan"));
        QVERIFY(ChoosePopUpItem("mnuPPaPon"));
        QCOMPARE(W().calc.entry.Mt.Sum, int16_t(1));
        // The 11 closed tiles plus the pon make the hand. The called triplet is its only yaku, 飜牌,
        // giving 30 fu, 1 han, 1000.
        Win("234m567p345s55p", 0, "4m");
        QCOMPARE(T("lblYaku"), QStringLiteral("飜牌\n--------------\n合　計\n"));
        QVERIFY(T("lblScore").startsWith(QStringLiteral("《３０符》一飜  １０００点\n")));
        Press("cmdSquChange");
        Shot(w_.get(), QStringLiteral("result-open"));
        // The open triplet is listed as 明刻 at 4 fu in meld slot 4.
        QCOMPARE(T("lblHuMt_4"), QStringLiteral("明刻/■\n４符"));
        QVERIFY(Find(w_.get(), QStringLiteral("shpHPi_13"))->isVisible());
        QVERIFY(!Find(w_.get(), QStringLiteral("shpHPi_4"))->isVisible());
    }

    void warnings() {
        ClickTiles(W(), "234m567p345s678s5p");
        // Thirteen tiles are not a complete hand, so the warning shows and the window stays in
        // entry state with ron still enabled.
        QCOMPARE(AnswerBox([&] { Press("cmdAgariRon"); }),
                 QStringLiteral("手牌が完成していません！！"));
        QCOMPARE(W().calc.CalState, int16_t(1));
        QVERIFY(Btn("cmdAgariRon")->isEnabled());

        // A full hand has no room for a meld.
        Click(Find(w_.get(), QStringLiteral("imgAPi_5")), Qt::RightButton);
        QVERIFY(!PopUpItemEnabled("mnuPPaPon"));
        ClosePopUp();
    }

    void noYakuAndDoraLimit() {
        SetSeat(3);
        // 123m 456p 789s 222z 99m form a hand with no yaku at seat 3, so ron warns アガれません and the
        // caption stays as it was.
        ClickTiles(W(), "123m456p789s222z99m");
        QCOMPARE(AnswerBox([&] { Press("cmdAgariRon"); }), QStringLiteral("アガれません！！"));
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(Btn("cmdAgariRon")->text(), QStringLiteral("ロンアガリ"));
        // With Shift held, the clicked tiles are added as dora rather than to the hand, five of
        // them here.
        ClickTiles(W(), "1z3z4z5z6z", Qt::ShiftModifier);
        QCOMPARE(W().calc.entry.Dora.Sum, int16_t(5));
        QVERIFY(Find(w_.get(), QStringLiteral("imgDora_5"))->isVisible());
        // Five dora without riichi exceed the limit of four, and that warning now shows in place
        // of アガれません.
        QCOMPARE(AnswerBox([&] { Press("cmdAgariRon"); }),
                 QStringLiteral("立直なしの場合はドラを４個以下にして下さい"));
        QCOMPARE(W().calc.CalState, int16_t(1));
    }

    void stickLimitsAndInput() {
        auto* reach = Find(w_.get(), QStringLiteral("imgReachboo"));
        // Each click on the riichi-stick image adds one stick; twenty clicks reach 20 and the 21st
        // wraps to 0.
        for (int i = 0; i < 20; ++i) Click(reach);
        QCOMPARE(T("lblReachboo"), QStringLiteral("２０本"));
        Click(reach);
        QCOMPARE(T("lblReachboo"), QStringLiteral("０本"));
        QString warned;
        // Opens the tsumi label's pop-up, picks an item, types the text into the input dialog and
        // keeps whatever warning box follows, or an empty string if none does.
        const auto inputSticks = [&](const char* item, const QString& text) {
            Click(Find(w_.get(), QStringLiteral("lblTumiboo")), Qt::RightButton);
            warned = AnswerBox([&] { AnswerInput([&] { QVERIFY(ChoosePopUpItem(item)); }, text); });
        };
        // 21 is over the limit, so the count stays 0. 2.5 is taken as 2 with no warning, and -1
        // gets the same over-limit warning and leaves the count at 2.
        inputSticks("mnuPPhInput", QStringLiteral("21"));
        QCOMPARE(warned, QStringLiteral("ツミ棒数は20本以下にして下さい"));
        QCOMPARE(T("lblTumiboo"), QStringLiteral("０本"));
        inputSticks("mnuPPhInput", QStringLiteral("2.5"));
        QCOMPARE(warned, QString());
        QCOMPARE(T("lblTumiboo"), QStringLiteral("２本"));
        inputSticks("mnuPPhInput", QStringLiteral("-1"));
        QCOMPARE(warned, QStringLiteral("ツミ棒数は20本以下にして下さい"));
        QCOMPARE(T("lblTumiboo"), QStringLiteral("２本"));
        Click(Find(w_.get(), QStringLiteral("lblReachboo")), Qt::RightButton);
        // Full-width digits are read as well: "２１" for the riichi sticks brings the riichi-stick
        // warning.
        warned = AnswerBox([&] {
            AnswerInput([&] { QVERIFY(ChoosePopUpItem("mnuPPrInput")); }, QStringLiteral("２１"));
        });
        QCOMPARE(warned, QStringLiteral("立直棒数は20本以下にして下さい"));
        Click(Find(w_.get(), QStringLiteral("lblReachboo")), Qt::RightButton);
        // mnuPPr3 sets the riichi sticks to 3 directly.
        QVERIFY(ChoosePopUpItem("mnuPPr3"));
        QCOMPARE(T("lblReachboo"), QStringLiteral("３本"));
        // A click on the 振込 label moves the discarder, here to 対家.
        Click(Find(w_.get(), QStringLiteral("lblFurikomi")));
        QCOMPARE(T("lblFurikomi"), QStringLiteral("振込\n対家"));
    }

    void runAnchorAndShiftSelection() {
        // Under the default setting, the clicked tile starts the run, so 17 offers 順子 while 18
        // does not, though 18 still offers 刻子.
        Click(Find(w_.get(), QStringLiteral("imgAPi_17")), Qt::RightButton);
        QVERIFY(PopUpItemEnabled("mnuPPaSyuntu"));
        ClosePopUp();
        Click(Find(w_.get(), QStringLiteral("imgAPi_18")), Qt::RightButton);
        QVERIFY(!PopUpItemEnabled("mnuPPaSyuntu"));
        QVERIFY(PopUpItemEnabled("mnuPPaKootu"));
        ClosePopUp();
        // 環境設定: 中央牌.
        OnNextModal([](QWidget* m) {
            // The environment dialog is answered before it opens: 中央牌 is chosen and 閉じる pressed,
            // and dravelo.ini exists afterwards.
            Find<QRadioButton>(m, QStringLiteral("optSyuntuSel_1"))->setChecked(true);
            Click(Find(m, QStringLiteral("cmdClose")));
        });
        MenuAction(W(), "mnuOptEnv")->trigger();
        QCOMPARE(W().calc.env.SyuntuSel, int16_t(1));
        QVERIFY(QFile::exists(QStringLiteral("dravelo.ini")));
        // With the clicked tile as the middle, 18 now offers a run, and taking it adds 17 and 19
        // beside it; 19 has no tile above it and offers none.
        Click(Find(w_.get(), QStringLiteral("imgAPi_18")), Qt::RightButton);
        QVERIFY(PopUpItemEnabled("mnuPPaSyuntu"));
        QVERIFY(ChoosePopUpItem("mnuPPaSyuntu"));
        QCOMPARE(W().calc.entry.TPi.Cnt[17] + W().calc.entry.TPi.Cnt[19], 2);
        Click(Find(w_.get(), QStringLiteral("imgAPi_19")), Qt::RightButton);
        QVERIFY(!PopUpItemEnabled("mnuPPaSyuntu"));
        ClosePopUp();

        // SHIFT-click on 8m selects 7-8-9; 削除 removes them.
        ClickTiles(W(), "5z");
        // 5z was added first, so one tile remains once the run is deleted. Shift-clicking 8m
        // selects its run 7-8-9 across three slots.
        ClickHandTile(W(), "8m", Qt::LeftButton, Qt::ShiftModifier);
        Shot(w_.get(), QStringLiteral("selection"));
        int selected = 0;
        for (int s = 1; s <= 14; ++s) selected += W().calc.entry.TPi.Sel[s];
        QCOMPARE(selected, 3);
        Press("cmdTPiClear");
        QCOMPARE(ClosedCount(W().calc.entry), 1);
        // Deleting the 8m returns its remaining count to 4.
        QCOMPARE(W().calc.entry.Rest.Rest[18], int16_t(4));

        // The hand's pop-up: 刻子 selects three equal tiles; a selected slot offers nothing.
        ClickTiles(W(), "111p");
        // In the hand pop-up on 1p, 刻子 is offered and 順子 is not, and choosing 刻子 selects three 1p.
        ClickHandTile(W(), "1p", Qt::RightButton);
        QVERIFY(PopUpItemEnabled("mnuPPtKootu"));
        QVERIFY(!PopUpItemEnabled("mnuPPtSyuntu"));
        QVERIFY(ChoosePopUpItem("mnuPPtKootu"));
        selected = 0;
        for (int s = 1; s <= 14; ++s) selected += W().calc.entry.TPi.Sel[s];
        QCOMPARE(selected, 3);
        // On a selected slot even 同種 is disabled, and cmdTPiSelOff clears the selection.
        ClickHandTile(W(), "1p", Qt::RightButton);
        QVERIFY(!PopUpItemEnabled("mnuPPtDousyu"));
        ClosePopUp();
        Press("cmdTPiSelOff");
        QCOMPARE(W().calc.entry.TPi.Sel[1] + W().calc.entry.TPi.Sel[2], 0);
    }

    void saveAndLoadADataFile() {
        // A result is saved, the entry is reset, and the file is loaded back, so an equal score
        // after loading shows the load restored it.
        SetSeat(2);
        Win("234m567p345s678s55p", 0, "2m");
        const QString score = T("lblScore");
        // データ出力: a refused name, then a new one; slot 3; a comment with spaces.
        QString refusal;
        // Modal handlers are queued before each dialog opens: the outer one runs in frmFile, and
        // it queues the inner one before clicking cmdFileSel, so the inner one catches frmFName.
        OnNextModal(
            [&](QWidget* file) {
                OnNextModal(
                    [&](QWidget* fname) {
                        auto* txt = Find<QLineEdit>(fname, QStringLiteral("txtFileName"));
                        // "a.b" is refused with the naming rule, and "練習1" is then accepted and
                        // becomes the data file's name.
                        txt->setText(QStringLiteral("a.b"));
                        refusal = AnswerBox([&] { Click(Find(fname, QStringLiteral("cmdExe"))); });
                        txt->setText(QStringLiteral("練習1"));
                        Shot(fname, QStringLiteral("file-name"));
                        Click(Find(fname, QStringLiteral("cmdExe")));
                    },
                    "frmFName");
                Click(Find(file, QStringLiteral("cmdFileSel")));
                Click(Find(file, QStringLiteral("lblComment_3")));
                Shot(file, QStringLiteral("file-output"));
                // The comment is typed with a full-width space before it and a half-width space
                // after it, and it reads back as 平和タンヤオ with both trimmed.
                AnswerInput([&] { Click(Find(file, QStringLiteral("cmdExe"))); },
                            QStringLiteral("　平和タンヤオ "));
            },
            "frmFile");
        MenuAction(W(), "mnuFileOutput")->trigger();
        QCOMPARE(refusal, QStringLiteral("ファイル名を正しく入力してください。\n"
                                         "（半角英数字または全角／１５文字以内）"));
        QVERIFY(QFile::exists(QStringLiteral("dravelodat/練習1.dat")));
        QCOMPARE(W().ini.DataName, std::string("練習1"));
        QCOMPARE(W().ini.DataNo, int16_t(3));

        // Undoes the win and resets, so the entry is empty before loading.
        Press("cmdAgariRon");
        QTest::keyClick(w_.get(), Qt::Key_Escape);
        QCOMPARE(ClosedCount(W().calc.entry), 0);

        // データ入力: an empty slot cannot be loaded; slot 3 brings the result back.
        bool emptyDisabled = false, marks = false;
        QString comment;
        OnNextModal(
            [&](QWidget* file) {
                Click(Find(file, QStringLiteral("lblComment_1")));
                // Slot 1 holds nothing, so choosing it leaves cmdExe disabled, and only slot 3
                // shows the win mark.
                emptyDisabled = !Find(file, QStringLiteral("cmdExe"))->isEnabled();
                Click(Find(file, QStringLiteral("lblComment_3")));
                comment = Text(file, QStringLiteral("lblComment_3"));
                marks = Find(file, QStringLiteral("lblAgari_3"))->isVisible() &&
                        !Find(file, QStringLiteral("lblAgari_1"))->isVisible();
                Shot(file, QStringLiteral("file-input"));
                Click(Find(file, QStringLiteral("cmdExe")));
            },
            "frmFile");
        MenuAction(W(), "mnuFileInput")->trigger();
        QVERIFY(emptyDisabled);
        QVERIFY(marks);
        QCOMPARE(comment, QStringLiteral("平和タンヤオ"));
        // CalState 3 is the result view, restored with the same score text as before saving.
        QCOMPARE(W().calc.CalState, int16_t(3));
        QCOMPARE(T("lblScore"), score);
    }

    void beginnerModeFromTheSplash() {
        // A fresh window replaces the fixture's, so Start(true) shows the splash, which is
        // answered by ticking chkBeginner and clicking its image.
        w_->hide();
        w_ = std::make_unique<FrmDravelo>();
        OnNextModal([](QWidget* splash) {
            Shot(splash, QStringLiteral("splash"));
            Find<QCheckBox>(splash, QStringLiteral("chkBeginner"))->setChecked(true);
            Click(Find(splash, QStringLiteral("imgSplash")));
        });
        w_->Start(true);
        QVERIFY(Find(w_.get(), QStringLiteral("lblBeginnerMode"))->isVisible());
        QVERIFY(MenuAction(W(), "mnuDispScoreBeginner")->isVisible());
        QVERIFY(!MenuAction(W(), "mnuDispHu")->isVisible());
        Win("234m567p345s678s55p", 0, "2m");
        Shot(w_.get(), QStringLiteral("beginner"));
        // In beginner mode, the score starts with the han and no fu, the meld button reads 面子構成,
        // and the formula button is disabled.
        QVERIFY(T("lblScore").startsWith(QStringLiteral("二飜  ")));
        QCOMPARE(Btn("cmdSquChange")->text(), QStringLiteral("面子構成"));
        QVERIFY(!Btn("cmdSiki")->isEnabled());
    }

    void restartKeepsTheLastEvaluatedHand() {
        // chkPastDat on keeps the last evaluated hand for the next start.
        OnNextModal([](QWidget* m) {
            Find<QCheckBox>(m, QStringLiteral("chkPastDat"))->setChecked(true);
            Click(Find(m, QStringLiteral("cmdClose")));
        });
        MenuAction(W(), "mnuOptEnv")->trigger();
        SetSeat(2);
        Win("234m567p345s678s55p", 0, "2m");
        const QString score = T("lblScore");
        // Cancel keeps the window; OK closes it.
        QCOMPARE(AnswerBox([&] { w_->close(); }, QMessageBox::Cancel),
                 QStringLiteral("    麻雀計算「Dravelo」を終了しますか？"));
        QVERIFY(w_->isVisible());
        AnswerBox([&] { w_->close(); }, QMessageBox::Ok);
        QVERIFY(!w_->isVisible());
        // After Restart, the result page comes back with the same score text.
        Restart();
        QCOMPARE(W().calc.CalState, int16_t(3));
        QCOMPARE(T("lblScore"), score);
        Shot(w_.get(), QStringLiteral("restart"));

        // With keep-last-data off the entry starts empty although the file holds the hand.
        OnNextModal([](QWidget* m) {
            Find<QCheckBox>(m, QStringLiteral("chkPastDat"))->setChecked(false);
            Click(Find(m, QStringLiteral("cmdClose")));
        });
        MenuAction(W(), "mnuOptEnv")->trigger();
        Restart();
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(ClosedCount(W().calc.entry), 0);
    }

    void settingsWindows() {
        // Choosing optKihonhu_1 in the question settings sets ini.Ques.KihonhuMode to 1; the
        // environment dialog is then only opened, captured and closed.
        QVERIFY(MenuAction(W(), "mnuOptQuesEnv")->isEnabled());
        OnNextModal([](QWidget* m) {
            Shot(m, QStringLiteral("ques-env"));
            Find<QRadioButton>(m, QStringLiteral("optKihonhu_1"))->setChecked(true);
            Click(Find(m, QStringLiteral("cmdClose")));
        });
        MenuAction(W(), "mnuOptQuesEnv")->trigger();
        QCOMPARE(W().ini.Ques.KihonhuMode, int16_t(1));
        OnNextModal([](QWidget* m) {
            Shot(m, QStringLiteral("env"));
            Click(Find(m, QStringLiteral("cmdClose")));
        });
        MenuAction(W(), "mnuOptEnv")->trigger();
    }
};

int main(int argc, char** argv) {
    // PrepareApplication runs before the QApplication is built, and QTest::qExec receives the
    // command line so its test options apply.
    ui::PrepareApplication();
    QApplication app(argc, argv);
    FrmDraveloTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "frm_dravelo_test.moc"
