// The rule and environment windows: what they change, when they refuse, and that they
// only show the settings during a game.
#include <QCheckBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_test_main.h"
#include "saplomu/dialogs/frm_env.h"
#include "saplomu/dialogs/frm_rule.h"
#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/tile_pool.h"
#include "tests/ui/modal_driver.h"

using namespace saplomu;

namespace {
// Typed lookup of a child by object name. A missing control stops the run with qFatal and its
// name, instead of a null dereference later.
template <class T>
T* Find(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
}
// Flags of the first n tile kinds.
UsePiFlags FirstKinds(int n) {
    UsePiFlags f;
    for (PiCode c : core::kAllTiles) {
        if (n-- > 0) f[c] = 1;
    }
    return f;
}
}  // namespace

class SettingsWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void ruleWindowShowsAndStoresEveryChoice() {
        QTemporaryDir dir;
        // The settings file sits in the temporary directory and does not exist until a window
        // writes it.
        const auto ini = std::filesystem::path(dir.path().toStdString()) / "saplomu.ini";
        RuleDat rule;
        EnvDat env;
        FrmRule w(nullptr, rule, env, true, ini);
        QCOMPARE(w.windowTitle(), QStringLiteral("ルール設定"));
        // The defaults of a first start.
        QVERIFY(Find<QRadioButton>(&w, "optRenchan_1")->isChecked());
        QCOMPARE(Find<QRadioButton>(&w, "optRenchan_1")->text(), QStringLiteral("親の聴牌"));
        QVERIFY(Find<QRadioButton>(&w, "optMotiten_2")->isChecked());
        QVERIFY(Find<QRadioButton>(&w, "optKanDora_1")->isChecked());
        QVERIFY(Find<QRadioButton>(&w, "optSpeYaku_0")->isChecked());
        QCOMPARE(Find<QGroupBox>(&w, "fraRenchan")->title(), QStringLiteral("連チャン条件"));
        QVERIFY(Find<QPushButton>(&w, "cmdClose")->isDefault());

        Find<QRadioButton>(&w, "optRenchan_2")->click();
        Find<QRadioButton>(&w, "optMotiten_0")->click();
        Find<QRadioButton>(&w, "optKanDora_0")->click();
        Find<QRadioButton>(&w, "optSpeYaku_1")->click();
        // The window is shown before closing so that closing hides it and sets its result.
        w.show();
        Find<QPushButton>(&w, "cmdClose")->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        // Accepting copies every choice into rule. Reading the file back shows that the choices
        // were also written.
        QCOMPARE(rule.Renchan, 2);
        QCOMPARE(rule.Motiten, 0);
        QCOMPARE(rule.KanDora, 0);
        QCOMPARE(rule.SpYaku, 1);
        RuleDat read;
        EnvDat readEnv;
        ReadIniFile(ini, read, readEnv);
        QCOMPARE(read.Renchan, 2);
        QCOMPARE(read.SpYaku, 1);
    }

    // Eight kinds give 32 tiles: without kan dora 3 draws, with it none.
    void ruleWindowRefusesKanDoraThatLeavesNoDraw() {
        QTemporaryDir dir;
        const auto ini = std::filesystem::path(dir.path().toStdString()) / "saplomu.ini";
        RuleDat rule;
        rule.KanDora = 0;
        EnvDat env;
        env.UsePi = FirstKinds(8);
        FrmRule w(nullptr, rule, env, true, ini);
        w.show();
        Find<QRadioButton>(&w, "optKanDora_1")->click();
        QString seen;
        // The handler is set up before the click, because the warning box blocks inside its own
        // exec until the handler answers it.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            seen = box->windowTitle() + "|" + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        Find<QPushButton>(&w, "cmdClose")->click();
        QCOMPARE(seen, QStringLiteral("☆☆ 警告 ☆☆|枚数が足りません"));
        // A refusal keeps the window open, leaves the rule unchanged and writes no file.
        QVERIFY(w.isVisible());
        QCOMPARE(rule.KanDora, 0);
        QVERIFY(!std::filesystem::exists(ini));

        // With kan dora off again the pool can deal, so closing succeeds and writes the file.
        Find<QRadioButton>(&w, "optKanDora_0")->click();
        Find<QPushButton>(&w, "cmdClose")->click();
        QVERIFY(!w.isVisible());
        QVERIFY(std::filesystem::exists(ini));
    }

    void ruleWindowDuringAGameOnlyShows() {
        QTemporaryDir dir;
        const auto ini = std::filesystem::path(dir.path().toStdString()) / "saplomu.ini";
        RuleDat rule;
        EnvDat env;
        FrmRule w(nullptr, rule, env, false, ini);
        // During a game all four rule groups are disabled, and only closing stays possible.
        for (const char* f : {"fraRenchan", "fraMotiten", "fraKanDora", "fraSpeYaku"})
            QVERIFY(!Find<QGroupBox>(&w, f)->isEnabled());
        QVERIFY(Find<QPushButton>(&w, "cmdClose")->isEnabled());
        w.show();
        Find<QPushButton>(&w, "cmdClose")->click();
        QVERIFY(!w.isVisible());
        // Closing during a game leaves the rule at its default.
        QCOMPARE(rule.Motiten, RuleDat{}.Motiten);
    }

    void envWindowStoresBothFlags_data() {
        QTest::addColumn<bool>("outsideGame");
        QTest::newRow("outside a game") << true;
        QTest::newRow("during a game") << false;
    }
    void envWindowStoresBothFlags() {
        QFETCH(bool, outsideGame);
        QTemporaryDir dir;
        const auto ini = std::filesystem::path(dir.path().toStdString()) / "saplomu.ini";
        RuleDat rule;
        EnvDat env;
        FrmEnv w(nullptr, rule, env, outsideGame, ini);
        QCOMPARE(w.windowTitle(), QStringLiteral("環境設定"));
        auto* tumoOnly = Find<QCheckBox>(&w, "chkTumoOnly");
        auto* inst = Find<QCheckBox>(&w, "chkInst");
        QCOMPARE(tumoOnly->text(), QStringLiteral("ＣＯＭツモのみ"));
        QCOMPARE(inst->text(), QStringLiteral("インストラクト"));
        QVERIFY(!tumoOnly->isChecked());
        QVERIFY(inst->isChecked());
        // The computer-draw-only box can be changed only outside a game, while the instruct box
        // always can.
        QCOMPARE(tumoOnly->isEnabled(), outsideGame);
        QVERIFY(inst->isEnabled());
        w.show();
        // A click on a disabled box does nothing, so during a game TumoOnly stays 0 while Inst
        // goes from checked to 0.
        QTest::mouseClick(tumoOnly, Qt::LeftButton);
        QTest::mouseClick(inst, Qt::LeftButton);
        Find<QPushButton>(&w, "cmdClose")->click();
        QCOMPARE(env.TumoOnly, outsideGame ? 1 : 0);
        QCOMPARE(env.Inst, 0);
        RuleDat r;
        EnvDat e;
        ReadIniFile(ini, r, e);
        QCOMPARE(e.Inst, 0);
        // The stored flags match those in memory in both cases.
        QCOMPARE(e.TumoOnly, env.TumoOnly);
    }

    // A settings file that cannot be written is named once; the settings still apply.
    void unwritableSettingsAreReportedOnce() {
        QTemporaryDir dir;
        // The folder is gone: nothing can be written there.
        const auto blocked =
            std::filesystem::path(dir.path().toStdString()) / "gone" / "saplomu.ini";
        RuleDat rule;
        EnvDat env;
        int boxes = 0;
        QString text;
        // Each round opens a fresh window on the same settings and toggles Inst. After two rounds
        // Inst is back to 1.
        for (int round = 0; round < 2; ++round) {
            FrmEnv w(nullptr, rule, env, true, blocked);
            w.show();
            Find<QCheckBox>(&w, "chkInst")->click();
            Find<QPushButton>(&w, "cmdClose")->click();
            QVERIFY(!w.isVisible());
            // The warning waits in the event queue until the code that failed has finished.
            if (round == 0) {
                // The warning is posted, so the handler can be set up after the close click.
                // QTRY_COMPARE spins the event loop until it has been answered.
                WhenModal<QMessageBox>([&](QMessageBox* box) {
                    ++boxes;
                    text = box->windowTitle() + "|" + box->text();
                    box->button(QMessageBox::Ok)->click();
                });
                QTRY_COMPARE(boxes, 1);
            }
        }
        // A second warning would have been queued by now.
        boxes += ModalsFromPostedEvents<QMessageBox>(
            [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); });
        QCOMPARE(boxes, 1);
        // The warning's text must name the settings file.
        QVERIFY2(text.startsWith("☆☆ 警告 ☆☆|") && text.contains("saplomu.ini"), qPrintable(text));
        QCOMPARE(env.Inst, 1);  // toggled twice, kept in memory
    }
};

SAPLOMU_DIALOG_TEST_MAIN(SettingsWindowsTest)

#include "settings_windows_test.moc"
