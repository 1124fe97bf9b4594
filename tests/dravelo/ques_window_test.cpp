// The scoring trainer driven as a user drives it: generated sets under a seeded
// generator, question files with hands whose answers are known, and the grading rules.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <vector>

#include "core/notation.h"
#include "core/num_to_str.h"
#include "dravelo/fra_question.h"
#include "ui/app_start.h"
#include "window_driver.h"
#include "window_fixture.h"

using namespace dravelo;
using namespace dravelo::test;

namespace {

// An answer as the user types it.
struct Answer {
    // For a yakuman answer, han holds the yakuman multiple, and dora and fu stay 0.
    bool yakuman = false;
    std::vector<int> ids;  // calculator yaku (or yakuman) ids
    int dora = 0, han = 0, fu = 0;
    // pay0 is the discarder's payment on a ron, or the non-dealer's share on a tsumo. pay1 is the
    // dealer's share on a non-dealer's tsumo and 0 otherwise.
    long pay0 = 0, pay1 = 0;
};

// A stored win: closed tiles, seat wind, win kind (0 ron, 1 tsumo) and winning tile.
HandRec Rec(std::string_view closed, int zaKaze, int kind, std::string_view winTile) {
    HandRec r;
    std::vector<core::PiCode> tiles;
    std::string error;
    core::ParseTiles(closed, tiles, error);
    // Each closed tile adds one to its row's Closed count, so the order of the notation does not
    // matter.
    for (core::PiCode p : tiles) ++r.Rows[p].Closed;
    core::PiCode win = 0;
    core::ParseTile(winTile, win, error);
    r.ZaKaze = static_cast<int16_t>(zaKaze);
    // State 3 marks a slot that holds a result; questionFileRefused uses 1 for a plain slot that a
    // question file must not contain.
    r.State = 3;
    r.AgariKind = static_cast<int16_t>(kind);
    r.AgariPi = win;
    return r;
}

// 南家 in 東場: 東 is a value triplet; 20 + 10 (concealed ron) + 8 = 38 fu, 1 han, 1300.
HandRec RonOfHonourTriplet() {
    return Rec("123m456p789s111z55p", 2, 0, "9s");
}
// The fields in order: not a yakuman, yaku id 5, no dora, 1 han, 40 fu (38 rounded up), 1300 from
// the discarder, no second payment.
const Answer kRonOfHonourTriplet{false, {5}, 0, 1, 40, 1300, 0};
// The dealer's 大三元 by tsumo: 16000 from each.
HandRec DealerDaisangen() {
    return Rec("234m99p555z666z777z", 1, 1, "2m");
}
// Yakuman id 4 at multiple 1. The 16000 that each non-dealer pays goes in pay0.
const Answer kDealerDaisangen{true, {4}, 0, 1, 0, 16000, 0};
// 門前清ツモ 平和 タンヤオ, 20 fu 3 han: 700 / 1300.
HandRec PinfuTsumo() {
    return Rec("234m567p345s678s55p", 2, 1, "2m");
}
// pay0 is each non-dealer's 700, and pay1 is the dealer's 1300.
const Answer kPinfuTsumo{false, {1, 2, 3}, 0, 3, 20, 700, 1300};

// The correct answer of the shown question, read from the rules core's result and the
// score changes it settles (riichi sticks go only to the winner).
Answer ShownAnswer(const FrmDravelo& w) {
    const AgariResult& r = w.calc.result;
    const AgariDat& d = w.calc.dat;
    Answer a;
    // Summary.Kind 1 marks a yakuman result. In that case the ids come from the yakuman flags and
    // han comes from ManBai.
    a.yakuman = r.Summary.Kind == 1;
    if (a.yakuman) {
        for (int id = 1; id <= core::kManIds; ++id) {
            if (r.Man.YakuManFlg[id]) a.ids.push_back(id);
        }
        a.han = r.Man.ManBai;
    } else {
        for (int id = 1; id <= core::kNmlIds; ++id) {
            if (r.Nml.YakuNmlHan[id]) a.ids.push_back(id);
        }
        a.dora = r.Nml.DoraSum;
        a.han = r.Nml.HanTotal;
        // KihonhuMode 1 asks for the raw fu (HuRaw, such as 38); any other mode asks for the
        // rounded Kihonhu (40).
        a.fu = w.ini.Ques.KihonhuMode == 1 ? r.Nml.HuRaw : r.Nml.Kihonhu;
    }
    if (d.AgariKind == 0) {
        // On a ron the discarder's seat is FuriZaKaze, and that seat's loss is the single payment.
        a.pay0 = -r.ScoreChange[d.FuriZaKaze];
        return a;
    }
    // The seat after the winner that is not the dealer pays the child's share.
    for (int s = d.ZaKaze % 4 + 1; s != d.ZaKaze; s = s % 4 + 1) {
        if (s != 1) {
            a.pay0 = -r.ScoreChange[s];
            break;
        }
    }
    // Only a non-dealer's tsumo has a dealer's share; when the dealer wins, pay1 stays 0.
    if (d.ZaKaze != 1) a.pay1 = -r.ScoreChange[1];
    return a;
}

}  // namespace

class QuesWindowTest : public WindowFixture {
    Q_OBJECT

  public:
    // The answer boxes take keys: the window must be the active one.
    QuesWindowTest() : WindowFixture(Wait::Active) {}

  private:
    // Finds the question frame inside the main window by its object name.
    FraQuestion* Fra() { return Find<FraQuestion>(w_.get(), QStringLiteral("fraQuestion")); }
    template <class Kind = QWidget>
    Kind* F(const char* name) {
        return Find<Kind>(w_.get(), QLatin1String(name));
    }
    QString ResultTitle() { return F<QGroupBox>("fraQuResult")->title(); }
    // Grading colours a box yellow when its item is right. After a wrong payment, the yaku list
    // and the han box turn yellow and the payment box does not.
    bool Yellow(const char* name) {
        return F(name)->styleSheet().contains(QStringLiteral("#ffff00"));
    }

    // Keys go to the main window, so they reach whichever widget has the focus there.
    void Key(int key) { QTest::keyClick(w_.get(), static_cast<Qt::Key>(key)); }

    // Types into an answer box as a user does: a click gives it the focus and selects
    // what it holds, the typing replaces it.
    void TypeInto(const char* name, const QString& text) {
        auto* box = F<QLineEdit>(name);
        // Whether the box already had the focus decides whether a select-all is needed before
        // typing.
        const bool hadFocus = box->hasFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        QApplication::processEvents();
        // A click into the box being typed in only moves the cursor.
        if (hadFocus) QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        // Focus in an answer box puts the frame into typing(), which turns the yaku-kind keys off.
        QVERIFY2(box->hasFocus(), name);
        QVERIFY(Fra()->typing());
        QTest::keyClicks(box, text);
        // Confirms the old text was replaced rather than appended to.
        QCOMPARE(box->text(), text);
    }
    void ClickItem(QListWidget* list, int id) {
        // Items are matched by the yaku id stored in Qt::UserRole, not by their text; an id with
        // no item fails the test.
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem* it = list->item(i);
            if (it->data(Qt::UserRole).toInt() != id) continue;
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(it).center());
            QApplication::processEvents();
            return;
        }
        QFAIL(qPrintable(QStringLiteral("yaku %1 not listed").arg(id)));
    }
    // Chooses the yaku kind by its key while no answer box has the focus.
    void ChooseKind(int han) {
        // Moving the focus to the yaku list ends typing, so the digit reaches the kind choice: 0
        // picks yakuman, and a digit n picks the n-han kind.
        F("lstQuYakuAll")->setFocus();
        QApplication::processEvents();
        QVERIFY(!Fra()->typing());
        Key(han == 0 ? Qt::Key_0 : Qt::Key_0 + han);
    }
    void EnterAnswer(const Answer& a) {
        if (a.yakuman) {
            // All yakuman sit in one kind's list, so one key press serves every id.
            ChooseKind(0);
            QCOMPARE(T("lblQuHanSum"), QStringLiteral("何倍役満"));
            for (int id : a.ids) ClickItem(F<QListWidget>("lstQuYakuAll"), id);
        } else {
            for (int id : a.ids) {
                // The all-yaku list shows one kind at a time, so each ordinary yaku first switches
                // to the kind matching its han in the calculator's table.
                ChooseKind(core::YakuById(core::Program::Calculator, id)->han);
                ClickItem(F<QListWidget>("lstQuYakuAll"), id);
            }
        }
        // Each click adds one name to lstQuYakuName, so the count must equal the number of ids
        // entered.
        QCOMPARE(F<QListWidget>("lstQuYakuName")->count(), static_cast<int>(a.ids.size()));
        // The dora box is hidden for a yakuman answer.
        QCOMPARE(F("txtQuDoraSum")->isVisible(), !a.yakuman);
        if (!a.yakuman) TypeInto("txtQuDoraSum", QString::number(a.dora));
        TypeInto("txtQuHanSum", QString::number(a.han));
        // The fu box is there for 1-4 han outside beginner mode.
        QCOMPARE(F("txtQuKihonhu")->isVisible(),
                 !a.yakuman && a.han <= 4 && W().calc.env.Beginner == 0);
        if (F("txtQuKihonhu")->isVisible()) TypeInto("txtQuKihonhu", QString::number(a.fu));
        TypeInto("txtQuScore_0", QString::number(a.pay0));
        // The second payment box exists only for a non-dealer's tsumo, as CheckPaymentLabels
        // checks.
        if (F("txtQuScore_1")->isVisible()) TypeInto("txtQuScore_1", QString::number(a.pay1));
    }
    // The same button grades an answer and, once the question is solved, moves on; after question
    // 10 it opens the set's result window.
    void Grade() { Click(F("cmdQuKaitouEnd")); }
    void ExpectSolved(int points) {
        QCOMPARE(T("lblQuResult"), QStringLiteral("ＯＫ"));
        // The group title shows the points in full width, for example 結果[１０].
        QCOMPARE(ResultTitle(), QStringLiteral("結果[") +
                                    QString::fromStdString(core::FullWidth(points)) +
                                    QStringLiteral("]"));
        // After solving, the give-up button becomes 詳細 and the grading button becomes 次に進む.
        QCOMPARE(F<QPushButton>("cmdQuGiveUp")->text(), QStringLiteral("詳細"));
        QCOMPARE(F<QPushButton>("cmdQuKaitouEnd")->text(), QStringLiteral("次に進む"));
    }
    // The payment labels of the shown question: "ALL" only for the dealer's tsumo.
    void CheckPaymentLabels() {
        const bool tumo = W().calc.dat.AgariKind == 1, oya = W().calc.dat.ZaKaze == 1;
        QCOMPARE(T("lblQuScoreKo"), tumo && oya ? QStringLiteral("ALL") : QString());
        QCOMPARE(T("lblQuScore_0"), tumo ? QStringLiteral("子") : QString());
        QCOMPARE(F("txtQuScore_1")->isVisible(), tumo && !oya);
        QCOMPARE(T("lblQuAgariKind"), QString(oya ? QStringLiteral("親") : QStringLiteral("子")) +
                                          QStringLiteral("の") +
                                          (tumo ? QStringLiteral("ツモ") : QStringLiteral("ロン")));
    }
    // The closing "次に進む" of question 10: the result window's texts.
    QStringList FinishSet() {
        QStringList seen;
        // The handler is registered before Grade because the result window opens modally inside
        // it.
        OnNextModal(
            [&seen](QWidget* m) {
                seen << Text(m, QStringLiteral("lblResult"))
                     << Text(m, QStringLiteral("lblComment"));
                Shot(m, QStringLiteral("question-result"));
                // Closing the result window ends the set.
                Click(Find(m, QStringLiteral("cmdClose")));
            },
            "frmQuesResult");
        Grade();
        return seen;
    }
    void WriteQuesFile(const char* name, const DataList& list) {
        QVERIFY(WriteDataFile(name, list, false));
    }
    void OpenQuesFile(const char* name) {
        // The file-name dialog is modal as well, so its handler is set before the menu action
        // opens it.
        OnNextModal(
            [name](QWidget* f) {
                Find<QLineEdit>(f, QStringLiteral("txtFileName"))->setText(QLatin1String(name));
                Click(Find(f, QStringLiteral("cmdExe")));
            },
            "frmFName");
        MenuAction(W(), "mnuFileQuesFile")->trigger();
        // The main window is made active again because the answer boxes take keys only when it is
        // active.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    void StartGenerated(const QuesEnvDat& env, unsigned seed) {
        // Settings and seed must be in place before the menu action, which generates the set from
        // them.
        W().ini.Ques = env;
        W().ques.Rng.seed(seed);
        MenuAction(W(), "mnuFileQuestion")->trigger();
        QVERIFY(Fra()->isVisible());
    }

  private slots:
    void grading_data() {
        // case_ picks one variant below. Every variant starts from a right answer in which only
        // the fu is wrong.
        QTest::addColumn<int>("case_");
        QTest::newRow("right") << 0;
        QTest::newRow("wrong kind marks every item") << 1;
        QTest::newRow("yakuman grades no dora or fu") << 2;
        QTest::newRow("fu graded at 4 han") << 6;
        QTest::newRow("fu ungraded from 5 han") << 3;
        QTest::newRow("fu ungraded in beginner mode") << 4;
        QTest::newRow("one payment wrong") << 5;
    }
    void grading() {
        QFETCH(int, case_);
        AnsDat crct;
        // The right answer: yaku 3, one dora, 2 han, 40 fu and a payment of 2600.
        crct.YakuFlg[3] = 1;
        crct.DoraSum = 1;
        crct.HanSum = 2;
        crct.Kihonhu = 40;
        crct.Score[0] = 2600;
        AnsDat ans = crct;
        ans.Kihonhu = 30;  // wrong wherever the fu is graded
        bool beginner = false;
        // 1 means right, 0 wrong and -1 not graded. As the cases show, item 2 is the dora, item 4
        // the fu and item 6 the second payment.
        std::vector<int> expected;  // items 1-6
        switch (case_) {
            case 0:
                ans.Kihonhu = 40;
                expected = {1, 1, 1, 1, 1, 1};
                break;
            case 1:
                // Answering with the yakuman kind against an ordinary hand marks all six items
                // wrong, the matching payment included.
                ans.Kind = kAnsYakuman;
                expected = {0, 0, 0, 0, 0, 0};
                break;
            case 2:
                // For a yakuman answer the dora and fu are not graded, so the wrong 3 and 70 are
                // ignored.
                crct = AnsDat{};
                crct.Kind = kAnsYakuman;
                crct.ManFlg[4] = 1;
                crct.HanSum = 1;
                crct.Score[0] = 48000;
                ans = crct;
                ans.DoraSum = 3;
                ans.Kihonhu = 70;
                expected = {1, -1, 1, -1, 1, 1};
                break;
            case 3:
                // At 5 han the fu is not graded, so the wrong 30 does no harm.
                crct.HanSum = ans.HanSum = 5;
                expected = {1, 1, 1, -1, 1, 1};
                break;
            case 4:
                // Beginner mode drops the fu item even at 2 han.
                beginner = true;
                expected = {1, 1, 1, -1, 1, 1};
                break;
            case 5:
                ans.Kihonhu = 40;
                // Only the second payment differs, so only item 6 is wrong.
                ans.Score[1] = 1300;
                expected = {1, 1, 1, 1, 1, 0};
                break;
            case 6:
                // At 4 han the fu is still graded, so the wrong 30 fails item 4.
                crct.HanSum = ans.HanSum = 4;
                expected = {1, 1, 1, 0, 1, 1};
                break;
        }
        const AnsCheck c = GradeAnswer(ans, crct, beginner);
        for (int i = 1; i <= kAnsItems; ++i) QCOMPARE(int(c.Item[i]), expected[i - 1]);
        // AnyWrong counts only 0 items; -1 items never make an answer wrong.
        QCOMPARE(c.AnyWrong(), std::count(expected.begin(), expected.end(), 0) > 0);
    }

    void pointsAndComments() {
        // Points by try number: 10 for the first try, then 5, 3 and 2, then 1 up to the ninth; t
        // 0, 10 and 11 give 0.
        const int points[] = {0, 10, 5, 3, 2, 1, 1, 1, 1, 1, 0, 0};
        for (int t = 0; t <= 11; ++t) QCOMPARE(QuesTryPoints(t), points[t]);
        // The comment changes every 20 points, with 100 alone getting the top one; each pair
        // checks one end of a band.
        const std::pair<int, const char*> comments[] = {
            {0, "う～～～む．．．"},    {19, "う～～～む．．．"},   {20, "頑張りましょう！！"},
            {39, "頑張りましょう！！"}, {40, "～ まだまだです ～"}, {59, "～ まだまだです ～"},
            {60, "☆☆ 普通です ☆☆"},     {79, "☆☆ 普通です ☆☆"},     {80, "☆☆☆ 優秀です ☆☆☆"},
            {99, "☆☆☆ 優秀です ☆☆☆"},   {100, "☆☆☆☆ 完璧です ☆☆☆☆"}};
        for (const auto& [p, text] : comments) QCOMPARE(QuesComment(p), std::string(text));
    }

    // A whole generated set: right first time, wrong then right, given up, then seven
    // right answers: 10 + 5 + 0 + 70 = 85.
    void generatedSet() {
        // A three-tile user entry goes in first, so the test can check it is restored after the
        // set.
        ClickTiles(W(), "123m");
        QuesEnvDat env;
        env.HanMode = 1;  // 四飜以下（難）: the fu is asked in every question
        env.Reach = env.Dora = env.Tumiboo = 1;
        StartGenerated(env, 20261213);
        QCOMPARE(W().windowTitle(), QStringLiteral("自動作成問題集"));
        QCOMPARE(T("lblQuNo"), QStringLiteral("問題１（ＥＳＣ：終了）"));
        QVERIFY(!F("cmdSquChange")->isVisible());
        // These menu items stay disabled while a set runs.
        for (const char* m : {"mnuFileQuestion", "mnuFileQuesFile", "mnuFileInput", "mnuDataReset",
                              "mnuOptQuesAutoEnv"}) {
            QVERIFY2(!MenuAction(W(), m)->isEnabled(), m);
        }

        for (int no = 1; no <= 10; ++no) {
            QCOMPARE(W().ques.No, int16_t(no));
            // Each question is shown with CalState 3, the value a scored ron also leaves in
            // leavingASet.
            QCOMPARE(W().calc.CalState, int16_t(3));
            QVERIFY(T("lblInst").startsWith(QStringLiteral("問題") +
                                            QString::fromStdString(core::FullWidth(no)) +
                                            QStringLiteral("（")));
            CheckPaymentLabels();
            const Answer right = ShownAnswer(W());
            // Points are read before and after each question to check what that question earned.
            const int before = W().ques.Point;
            if (no == 2) {
                Answer wrong = right;
                // Only pay0 is off by 100, so the first try fails on the payment alone.
                wrong.pay0 += 100;
                EnterAnswer(wrong);
                Grade();
                QCOMPARE(T("lblQuResult"), QStringLiteral("ＮＧ"));
                // The title gives the worth of the try just graded, 10 for a first try; the file
                // test shows 5 after a second wrong try.
                QCOMPARE(ResultTitle(), QStringLiteral("結果[１０]"));
                QVERIFY(Yellow("lstQuYakuName"));
                QVERIFY(Yellow("txtQuHanSum"));
                QVERIFY(!Yellow("txtQuScore_0"));
                QCOMPARE(F<QPushButton>("cmdQuKaitouEnd")->text(), QStringLiteral("解答終了"));
                Shot(w_.get(), QStringLiteral("question-ng"));
                TypeInto("txtQuScore_0", QString::number(right.pay0));
                Grade();
                // The right payment on the second try earns 5.
                ExpectSolved(5);
            } else if (no == 3) {
                // Before a question is solved, this button gives it up: the question scores 0 and
                // the boxes are filled with the right answer.
                Click(F("cmdQuGiveUp"));
                ExpectSolved(0);
                QCOMPARE(F<QLineEdit>("txtQuHanSum")->text(), QString::number(right.han));
                QCOMPARE(F<QLineEdit>("txtQuScore_0")->text(), QString::number(right.pay0));
                QCOMPARE(F<QListWidget>("lstQuYakuName")->count(), int(right.ids.size()));
            } else {
                EnterAnswer(right);
                Grade();
                ExpectSolved(10);
                if (no == 1) Shot(w_.get(), QStringLiteral("question-ok"));
            }
            QCOMPARE(W().ques.Point - before, no == 2 ? 5 : no == 3 ? 0 : 10);
            if (no == 1) {
                // 詳細 opens the full result; ESC returns to the question.
                Click(F("cmdQuGiveUp"));
                QVERIFY(!Fra()->isVisible());
                QVERIFY(F("lblReturnQuestion")->isVisible());
                QVERIFY(F("cmdSquChange")->isVisible());
                Shot(w_.get(), QStringLiteral("question-detail"));
                Key(Qt::Key_Escape);
                QVERIFY(Fra()->isVisible());
                QVERIFY(!F("lblReturnQuestion")->isVisible());
                QVERIFY(!F("cmdSquChange")->isVisible());
            }
            // Grade moves to the next question; question 10 is left for FinishSet.
            if (no < 10) Grade();
        }
        const QStringList shown = FinishSet();
        QCOMPARE(shown,
                 QStringList({QStringLiteral("８５点"), QStringLiteral("☆☆☆ 優秀です ☆☆☆")}));
        // The user's entry is back.
        QVERIFY(!Fra()->isVisible());
        // QuesMode 0 and CalState 1, with the three entered tiles, show that the user's entry is
        // back.
        QCOMPARE(W().calc.QuesMode, int16_t(0));
        QCOMPARE(W().windowTitle(), QStringLiteral("麻雀計算「Dravelo」"));
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(ClosedCount(W().calc.entry), 3);
        QVERIFY(MenuAction(W(), "mnuFileQuestion")->isEnabled());
    }

    // Ten right answers in a row under other settings: 100 points.
    void perfectSets_data() {
        QTest::addColumn<int>("hanMode");
        QTest::addColumn<int>("kihonhuMode");
        QTest::addColumn<bool>("beginner");
        QTest::newRow("指定なし, raw fu") << 2 << 1 << false;
        QTest::newRow("四飜以下（易）, beginner mode") << 0 << 0 << true;
    }
    void perfectSets() {
        QFETCH(int, hanMode);
        QFETCH(int, kihonhuMode);
        QFETCH(bool, beginner);
        // Beginner mode is set on the calculator before the set starts, and ShownAnswer reads the
        // answers from it, so they follow that mode.
        W().calc.env.Beginner = beginner ? 1 : 0;
        QuesEnvDat env;
        env.HanMode = static_cast<int16_t>(hanMode);
        env.KihonhuMode = static_cast<int16_t>(kihonhuMode);
        env.Reach = env.TkYaku = env.Dora = env.Tumiboo = 1;
        // This seed's 指定なし set includes a yakuman question.
        StartGenerated(env, 424244);
        for (int no = 1; no <= 10; ++no) {
            CheckPaymentLabels();
            EnterAnswer(ShownAnswer(W()));
            Grade();
            ExpectSolved(10);
            if (no < 10) Grade();
        }
        QCOMPARE(FinishSet(),
                 QStringList({QStringLiteral("１００点"), QStringLiteral("☆☆☆☆ 完璧です ☆☆☆☆")}));
    }

    // A seed reproduces the set's hands.
    void seededSetsRepeat() {
        QuesEnvDat env;
        std::vector<HandRec> first;
        for (int round = 0; round < 2; ++round) {
            StartGenerated(env, 99);
            for (int no = 1; no <= 3; ++no) {
                // PackHandRec packs the shown question as a stored hand, so the two rounds can be
                // compared question by question.
                const HandRec rec = PackHandRec(W().calc, "");
                if (round == 0) {
                    first.push_back(rec);
                } else {
                    QVERIFY(rec == first[no - 1]);
                }
                // Giving up and then pressing the grading button moves on without typing any
                // answer.
                Click(F("cmdQuGiveUp"));
                Grade();
            }
            // ESC asks whether to end the set; answering OK ends it before the next round restarts
            // with the same seed.
            AnswerBox([&] { Key(Qt::Key_Escape); }, QMessageBox::Ok);
        }
    }

    // ESC or a click on the question number asks; Cancel goes on, OK restores the entry.
    // Closing the program during a set keeps the user's entry as the last data.
    void leavingASet() {
        // The user's own result: 平和 タンヤオ by ron.
        ClickTiles(W(), "234m567p345s678s55p");
        // The user's own result is scored first, so the end of the set can show the same score
        // text again.
        Click(F("cmdAgariRon"));
        ClickHandTile(W(), "2m");
        QCOMPARE(W().calc.CalState, int16_t(3));
        const QString score = T("lblScore");
        StartGenerated(QuesEnvDat{}, 5);
        QCOMPARE(AnswerBox([&] { Key(Qt::Key_Escape); }, QMessageBox::Cancel),
                 QStringLiteral("   問題集を終了しますか？"));
        QVERIFY(Fra()->isVisible());
        QCOMPARE(W().calc.QuesMode, int16_t(1));

        // Cancelling the close prompt keeps the set running, but LastDat already holds the saved
        // user entry, EntrySave, and not the question.
        AnswerBox([&] { W().close(); }, QMessageBox::Cancel);
        QVERIFY(W().ini.LastDat == W().ques.EntrySave);
        QCOMPARE(W().ini.LastDat.Rows[12].Closed, int16_t(1));
        QCOMPARE(W().ini.LastDat.State, int16_t(3));

        // A click on the question number asks the same question as ESC. OK ends the set and
        // restores the result with its score and decomposition button.
        AnswerBox([&] { Click(F("lblQuNo")); }, QMessageBox::Ok);
        QVERIFY(!Fra()->isVisible());
        QCOMPARE(W().calc.QuesMode, int16_t(0));
        QCOMPARE(W().calc.CalState, int16_t(3));
        QCOMPARE(T("lblScore"), score);
        QVERIFY(F("cmdSquChange")->isVisible());
    }

    // The yaku-kind keys act only while no answer box is typed in; the fu box is shown
    // up to 4 han and hidden from 5.
    void kindKeysAndFuBox() {
        StartGenerated(QuesEnvDat{}, 11);
        auto* kind = F<QComboBox>("cmbQuYakuKind");
        // ChooseKind(6) picks 六飜役, whose list starts with 清一色.
        ChooseKind(6);
        QCOMPARE(kind->currentText(), QStringLiteral("六飜役"));
        QCOMPARE(F<QListWidget>("lstQuYakuAll")->item(0)->text(), QStringLiteral("清一色"));
        TypeInto("txtQuHanSum", QStringLiteral("2"));
        // Digits typed into the han box do not change the kind.
        QCOMPARE(kind->currentText(), QStringLiteral("六飜役"));
        QVERIFY(F("txtQuKihonhu")->isVisible());
        // 2 and 4 han show the fu box, and 5 han hides it while the dora box stays.
        QTest::keyClick(F("txtQuHanSum"), Qt::Key_Backspace);
        QTest::keyClicks(F("txtQuHanSum"), QStringLiteral("4"));
        QVERIFY(F("txtQuKihonhu")->isVisible());
        QTest::keyClick(F("txtQuHanSum"), Qt::Key_Backspace);
        QTest::keyClicks(F("txtQuHanSum"), QStringLiteral("5"));
        QCOMPARE(kind->currentText(), QStringLiteral("六飜役"));
        QVERIFY(!F("txtQuKihonhu")->isVisible());
        QVERIFY(F("txtQuDoraSum")->isVisible());
        // The yakuman kind lists all kManIds yakuman and hides the dora box, its label and the fu
        // box.
        ChooseKind(0);
        QCOMPARE(kind->currentText(), QStringLiteral("役満役"));
        QCOMPARE(F<QListWidget>("lstQuYakuAll")->count(), core::kManIds);
        QVERIFY(!F("txtQuDoraSum")->isVisible());
        QVERIFY(!F("lblQuDoraSum")->isVisible());
        QVERIFY(!F("txtQuKihonhu")->isVisible());
        AnswerBox([&] { Key(Qt::Key_Escape); }, QMessageBox::Ok);
    }

    // A question file of known hands, fu typed raw (直値): 38 is right, 40 is not.
    void questionFilePlayedThrough() {
        DataList list;
        // Slots 1, 4, 7 and 10 hold the honour-triplet ron; 2, 5 and 8 the dealer's 大三元; 3, 6 and
        // 9 the 平和 tsumo.
        for (int k = 1; k <= kDataSlots; ++k) {
            list[k] = k % 3 == 1   ? RonOfHonourTriplet()
                      : k % 3 == 2 ? DealerDaisangen()
                                   : PinfuTsumo();
        }
        WriteQuesFile("Mondai", list);
        // KihonhuMode 1 asks for the raw fu, so the answer's 40 is wrong for this 38-fu hand.
        W().ini.Ques.KihonhuMode = 1;
        OpenQuesFile("Mondai");
        QVERIFY(Fra()->isVisible());
        QCOMPARE(W().windowTitle(), QStringLiteral("ファイル問題集［Mondai］"));
        QCOMPARE(T("lblInst"), QStringLiteral("問題１（子のロンアガリです）"));

        // 1: the rounded fu is wrong in 直値 mode, and so is a number that only wraps
        // round to 38 in 16 bits; the raw fu is right at the third try.
        EnterAnswer(kRonOfHonourTriplet);
        Grade();
        QCOMPARE(T("lblQuResult"), QStringLiteral("ＮＧ"));
        // The fu box stays plain because its item is wrong, while the right payment box is yellow.
        QVERIFY(!Yellow("txtQuKihonhu"));
        QVERIFY(Yellow("txtQuScore_0"));
        TypeInto("txtQuKihonhu", QString::number(38 + 65536));
        Grade();
        QCOMPARE(T("lblQuResult"), QStringLiteral("ＮＧ"));
        // After the second wrong try the title shows 5, the worth of that try.
        QCOMPARE(ResultTitle(), QStringLiteral("結果[５]"));
        TypeInto("txtQuKihonhu", QStringLiteral("38"));
        Grade();
        // The third try earns 3.
        ExpectSolved(3);
        Grade();

        // 2: the dealer's yakuman by tsumo: no dora or fu, one payment from "ALL".
        QCOMPARE(T("lblInst"), QStringLiteral("問題２（親のツモアガリです）"));
        QCOMPARE(T("lblQuScoreKo"), QStringLiteral("ALL"));
        ChooseKind(0);
        QVERIFY(!F("txtQuDoraSum")->isVisible());
        QVERIFY(!F("txtQuKihonhu")->isVisible());
        QVERIFY(!F("txtQuScore_1")->isVisible());
        Shot(w_.get(), QStringLiteral("question-yakuman"));
        EnterAnswer(kDealerDaisangen);
        Grade();
        ExpectSolved(10);
        Grade();

        // 3: a child's tsumo has two payments.
        QVERIFY(F("txtQuScore_1")->isVisible());
        QCOMPARE(T("lblQuScoreKo"), QString());
        EnterAnswer(kPinfuTsumo);
        Grade();
        ExpectSolved(10);
        Grade();

        for (int no = 4; no <= 10; ++no) {
            // Questions 4-10 replay slots 4-10 in order, data comment included.
            QCOMPARE(PackHandRec(W().calc, W().DataComment), list[no]);
            Click(F("cmdQuGiveUp"));
            ExpectSolved(0);
            if (no < 10) Grade();
        }
        // 3 + 10 + 10 plus seven give-ups makes 23 points, which falls in the 20-39 band.
        QCOMPARE(FinishSet(),
                 QStringList({QStringLiteral("２３点"), QStringLiteral("頑張りましょう！！")}));
        QCOMPARE(W().calc.QuesMode, int16_t(0));
    }

    // A file is played only when all ten slots replay to a result.
    void questionFileRefused_data() {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("plain");
        // A slot with State 1 holds no result.
        QTest::newRow("a plain slot") << 10 << true;
        // 5p and 5s form no pair, so the stored tsumo on 5s cannot win.
        QTest::newRow("a stored tile that does not win") << 4 << false;
    }
    void questionFileRefused() {
        QFETCH(int, slot);
        QFETCH(bool, plain);
        DataList list;
        for (int k = 1; k <= kDataSlots; ++k) list[k] = PinfuTsumo();
        if (plain) {
            list[slot].State = 1;
        } else {
            list[slot] = Rec("234m567p345s678s5p5s", 2, 1, "5s");
        }
        WriteQuesFile("Bad", list);
        // A one-tile user entry goes in first, to show that a refused file leaves it untouched.
        ClickTiles(W(), "1z");
        const QString text = AnswerBox([&] { OpenQuesFile("Bad"); });
        QCOMPARE(text, QStringLiteral("問題形式でないデータがあります！！"));
        QVERIFY(!Fra()->isVisible());
        QCOMPARE(W().calc.QuesMode, int16_t(0));
        QCOMPARE(ClosedCount(W().calc.entry), 1);
    }

    void autoEnvWindowStoresTheSettings() {
        OnNextModal(
            [](QWidget* m) {
                // Each control sets one QuesEnvDat field: AgariKind 1, Oya 0, HanMode 0, and Dora
                // and Tumiboo 1, as want lists them.
                Find<QRadioButton>(m, QStringLiteral("optAgariKind_1"))->setChecked(true);
                Find<QRadioButton>(m, QStringLiteral("optKoOya_0"))->setChecked(true);
                Find<QRadioButton>(m, QStringLiteral("optHanSum_0"))->setChecked(true);
                Find<QCheckBox>(m, QStringLiteral("chkDora"))->setChecked(true);
                Find<QCheckBox>(m, QStringLiteral("chkTumiboo"))->setChecked(true);
                Shot(m, QStringLiteral("question-auto-env"));
                Click(Find(m, QStringLiteral("cmdClose")));
            },
            "frmQuesAutoEnv");
        MenuAction(W(), "mnuOptQuesAutoEnv")->trigger();
        QuesEnvDat want;
        want.AgariKind = 1;
        want.Oya = 0;
        want.HanMode = 0;
        want.Dora = want.Tumiboo = 1;
        QVERIFY(W().ini.Ques == want);
        // Closing the settings window stores the settings both in W().ini and in the ini file.
        QVERIFY(ReadIniFile(kIniFile).Ques == want);
    }
};

int main(int argc, char** argv) {
    // Application setup runs before the QApplication is constructed.
    ui::PrepareApplication();
    QApplication app(argc, argv);
    QuesWindowTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "ques_window_test.moc"
