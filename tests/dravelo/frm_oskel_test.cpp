// Browsing the games' win logs in the calculator: the list window, the filters, the
// loaded win evaluated under the log's rules, and the keys stepping through the wins.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <vector>

#include "core/notation.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "winlog/agari_log_writer.h"
#include "winlog/agari_midasi.h"
#include "winlog/watch_folder.h"

using namespace dravelo;
using namespace dravelo::test;
using winlog::AgariLogRec;
using winlog::LogSource;

namespace {

core::PiCode Tile(std::string_view t) {
    core::PiCode p = 0;
    std::string error;
    core::ParseTile(t, p, error);
    return p;
}

struct Meld {
    int kind;
    const char* tile;
};

AgariLogRec Rec(std::string_view closed, std::vector<Meld> melds, int kind, const char* win) {
    AgariLogRec r;
    std::vector<core::PiCode> codes;
    std::string error;
    core::ParseTiles(closed, codes, error);
    for (size_t i = 0; i < codes.size(); ++i) r.TPi[static_cast<int>(i) + 1] = codes[i];
    for (size_t m = 0; m < melds.size(); ++m) {
        r.MtKind[static_cast<int>(m) + 1] = static_cast<int16_t>(melds[m].kind);
        r.MtPi[static_cast<int>(m) + 1] = Tile(melds[m].tile);
    }
    r.AgariKind = static_cast<int16_t>(kind);
    r.AgariPi = Tile(win);
    return r;
}

const core::Dim<std::string, 4> kNames{"あなた", "北斗", "西海", "南海"};

void Add(LogSource s, AgariLogRec r, int siai, int ply, const char* value,
         const std::filesystem::path& folder = {}) {
    r.SiaiNo = static_cast<int16_t>(siai);
    r.PlyNo = static_cast<int16_t>(ply);
    const std::string name = s == LogSource::Quorint ? kNames[ply]
                             : ply == 1              ? std::string("あなた")
                                                     : std::string("ＣＯＭ");
    r.Midasi = winlog::MakeAgariMidasi(r, name, value);
    QVERIFY(winlog::AppendAgariLog(winlog::AgariLogPath(s, folder), r));
}

// A four-player game played with 食いタン なし: three wins over two hanchan.
void WriteQuorintLog() {
    QVERIFY(winlog::StartQuorintLog(winlog::AgariLogPath(LogSource::Quorint), kNames, 0));
    AgariLogRec tanyao = Rec("234p678s456s88p", {{core::kTii, "4m"}}, 0, "8p");
    tanyao.ZaKaze = 2;
    Add(LogSource::Quorint, tanyao, 1, 2, "一飜");
    AgariLogRec riichi = Rec("123m456m789m234p55s", {}, 0, "5s");
    riichi.ReachKind = 1;
    riichi.Reachboo = 1;
    riichi.DoraIndi[1] = Tile("1z");
    riichi.UraIndi[1] = Tile("9p");
    riichi.FuriPos = 3;
    Add(LogSource::Quorint, riichi, 1, 1, "三飜");
    AgariLogRec tumo = Rec("234m456p678s345s77p", {}, 1, "7p");
    tumo.ZaKaze = 3;
    tumo.FuriPos = 2;
    tumo.DoraIndi[1] = Tile("6p");
    Add(LogSource::Quorint, tumo, 2, 1, "四飜");
}

// A two-player game with the special yaku: 三連刻 by tsumo, and a ron.
void WriteSaplomuLog() {
    QVERIFY(winlog::StartSaplomuLog(winlog::AgariLogPath(LogSource::Saplomu), 1));
    AgariLogRec sanRenKo =
        Rec("789p11z", {{core::kPon, "1m"}, {core::kPon, "2m"}, {core::kPon, "3m"}}, 1, "7p");
    sanRenKo.ZaKaze = 2;
    sanRenKo.Tumiboo = 1;
    sanRenKo.Reachboo = 1;
    Add(LogSource::Saplomu, sanRenKo, 1, 2, "二飜");
    AgariLogRec ron = Rec("123m456m789m234p55s", {}, 0, "5s");
    ron.KyokuNo = 2;
    ron.FuriPos = 3;
    Add(LogSource::Saplomu, ron, 1, 1, "二飜");
}

QStringList ComboItems(QWidget* dlg, const char* name) {
    auto* c = Find<QComboBox>(dlg, QLatin1String(name));
    QStringList items;
    for (int i = 0; i < c->count(); ++i) items << c->itemText(i);
    return items;
}

QListWidget* List(QWidget* dlg) {
    return Find<QListWidget>(dlg, QStringLiteral("lstAgariMidasi"));
}

void Choose(QWidget* dlg, int hanchan, int ply) {
    Find<QComboBox>(dlg, QStringLiteral("cmbHanchanNo"))->setCurrentIndex(hanchan);
    Find<QComboBox>(dlg, QStringLiteral("cmbPlyName"))->setCurrentIndex(ply);
}

}  // namespace

class FrmOskelTest : public WindowFixture {
    Q_OBJECT

  private:
    // Opens a log's list window, lets `inside` work on it and closes it with `button`.
    void OpenLog(const char* menu, const std::function<void(QWidget*)>& inside,
                 const char* button = "cmdExe") {
        bool opened = false;
        OnNextModal(
            [&](QWidget* dlg) {
                opened = true;
                inside(dlg);
                Click(Find(dlg, QLatin1String(button)));
            },
            "frmOskel");
        MenuAction(W(), menu)->trigger();
        QVERIFY(opened);
    }
    void Key(Qt::Key k) { QTest::keyClick(w_.get(), k); }

  private slots:
    void quorintWinFilteredAndLoaded() {
        WriteQuorintLog();
        QVERIFY(MenuAction(W(), "mnuDataQuorint")->isEnabled());
        OpenLog("mnuDataQuorint", [](QWidget* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Quorintデータ"));
            QCOMPARE(ComboItems(dlg, "cmbHanchanNo"), QStringList({"全部", "１", "２"}));
            QCOMPARE(ComboItems(dlg, "cmbPlyName"),
                     QStringList({"全部", "あなた", "北斗", "西海", "南海"}));
            QCOMPARE(List(dlg)->count(), 3);
            Choose(dlg, 0, 1);
            QCOMPARE(List(dlg)->count(), 2);
            QCOMPARE(List(dlg)->currentRow(), 0);
            Shot(dlg, QStringLiteral("log-list"));
            Choose(dlg, 2, 1);
            QCOMPARE(List(dlg)->count(), 1);
            QCOMPARE(List(dlg)->item(0)->text(),
                     QStringLiteral("半荘２東一局０本場＜あなた＞四飜"));
        });
        QCOMPARE(W().windowTitle(),
                 QStringLiteral(
                     "Quorintデータ／半荘２東一局０本場＜あなた＞四飜　　　｛食いタンなし｝"));
        QCOMPARE(W().calc.CalState, int16_t(3));
        QVERIFY(T("lblYaku").contains(QStringLiteral("タンヤオ")));
        // A tsumo of a non-dealer in the four-player game: paid by three seats.
        QVERIFY(T("lblScore").contains(QStringLiteral("点・")));
        QVERIFY(T("lblScore").contains(QStringLiteral("北家")));
        QVERIFY(MenuAction(W(), "mnuDataQuorint")->isEnabled());
        Shot(w_.get(), QStringLiteral("log-record"));
        // It wins without the log's rules too: the output window opens.
        bool fileOpened = false;
        OnNextModal(
            [&](QWidget* f) {
                fileOpened = true;
                Click(Find(f, QStringLiteral("cmdCansel")));
            },
            "frmFile");
        MenuAction(W(), "mnuFileOutput")->trigger();
        QVERIFY(fileOpened);
    }

    void openTanyaoOfAKuitanNashiLogDoesNotWin() {
        WriteQuorintLog();
        const QString warned = AnswerBox([&] {
            OpenLog("mnuDataQuorint", [](QWidget* dlg) {
                Choose(dlg, 0, 2);
                QCOMPARE(List(dlg)->count(), 1);
            });
        });
        QCOMPARE(warned, QStringLiteral("アガれません！！"));
        QCOMPARE(W().calc.CalState, int16_t(1));
        QVERIFY(W().windowTitle().endsWith(QStringLiteral("＜北斗＞一飜　　　｛食いタンなし｝")));
        QCOMPARE(W().calc.rules.KuitanFlg, int16_t(0));
        // The filter choice is kept for the next opening.
        OpenLog("mnuDataQuorint", [](QWidget* dlg) {
            QCOMPARE(Find<QComboBox>(dlg, QStringLiteral("cmbPlyName"))->currentIndex(), 2);
            Choose(dlg, 0, 1);
        });
        QVERIFY(W().windowTitle().contains(QStringLiteral("＜あなた＞三飜")));
        // リセット ends the browsing: the calculator's own rules again.
        MenuAction(W(), "mnuDataReset")->trigger();
        QCOMPARE(W().windowTitle(), QStringLiteral("麻雀計算「Dravelo」"));
        QCOMPARE(W().calc.rules.KuitanFlg, int16_t(1));
    }

    void siisanputooIsShownWithoutABox() {
        // あなた wins, then 北斗 by 十三不搭 on the first draw, then あなた again.
        QVERIFY(winlog::StartQuorintLog(winlog::AgariLogPath(LogSource::Quorint), kNames, 1));
        AgariLogRec riichi = Rec("123m456m789m234p55s", {}, 0, "5s");
        riichi.ReachKind = 1;
        riichi.FuriPos = 3;
        Add(LogSource::Quorint, riichi, 1, 1, "一飜");
        AgariLogRec puutaa = Rec("147m258p369s12344z", {}, 1, "4z");
        puutaa.ZaKaze = 2;
        puutaa.TkKind = 1;
        puutaa.FuriPos = 2;
        Add(LogSource::Quorint, puutaa, 1, 2, "役　満");
        Add(LogSource::Quorint, riichi, 2, 1, "一飜");

        OpenLog("mnuDataQuorint", [](QWidget* dlg) { Choose(dlg, 0, 0); });
        QCOMPARE(W().calc.CalState, int16_t(3));
        for (int pass = 0; pass < 2; ++pass) {
            // Stepping onto it, and back onto it, opens no box that would take the keys.
            QCOMPARE(AnswerBox([&] { Key(pass == 0 ? Qt::Key_X : Qt::Key_Z); }), QString());
            QVERIFY(W().windowTitle().contains(QStringLiteral("＜北斗＞役　満")));
            QCOMPARE(W().calc.CalState, int16_t(1));
            QCOMPARE(T("lblInst"), QStringLiteral("十三不搭（役満）は計算できません"));
            // The hand itself is shown.
            QCOMPARE(W().calc.entry.TPi.ListLen, int16_t(14));
            Shot(w_.get(), QStringLiteral("log-siisanputoo"));
            Key(Qt::Key_X);
            QVERIFY(W().windowTitle().contains(QStringLiteral("半荘２")));
            QCOMPARE(W().calc.CalState, int16_t(3));
            QCOMPARE(T("lblInst"), QString());
        }
    }

    void keysStepThroughTheListedWins() {
        WriteQuorintLog();
        // あなた's wins only: the second and third record of the file.
        OpenLog("mnuDataQuorint", [](QWidget* dlg) { Choose(dlg, 0, 1); });
        const auto shows = [this](const char* label) {
            return W().windowTitle().contains(QString::fromUtf8(label));
        };
        QVERIFY(shows("半荘１東一局０本場＜あなた＞三飜"));
        Key(Qt::Key_Z);  // already the first: stays
        QVERIFY(shows("半荘１東一局０本場＜あなた＞三飜"));
        Key(Qt::Key_X);
        QVERIFY(shows("半荘２東一局０本場＜あなた＞四飜"));
        Key(Qt::Key_X);  // already the last: stays
        QVERIFY(shows("半荘２東一局０本場＜あなた＞四飜"));
        QCOMPARE(W().calc.CalState, int16_t(3));
        Key(Qt::Key_A);  // the first of the filter, not 北斗's win of the file
        QVERIFY(shows("半荘１東一局０本場＜あなた＞三飜"));
        QCOMPARE(W().calc.CalState, int16_t(3));
        QVERIFY(T("lblYaku").contains(QStringLiteral("立直")));
        Key(Qt::Key_S);
        QVERIFY(shows("半荘２東一局０本場＜あなた＞四飜"));

        // "最新データ" over all wins: the last of the file.
        OpenLog(
            "mnuDataQuorint", [](QWidget* dlg) { Choose(dlg, 0, 0); }, "cmdNewData");
        QVERIFY(shows("半荘２東一局０本場＜あなた＞四飜"));
        Key(Qt::Key_Z);
        QVERIFY(shows("半荘１東一局０本場＜あなた＞三飜"));

        // ロン解除 ends the browsing; the keys then do nothing.
        Click(Find(w_.get(), QStringLiteral("cmdAgariRon")));
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(W().windowTitle(), QStringLiteral("麻雀計算「Dravelo」"));
        Key(Qt::Key_S);
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(W().windowTitle(), QStringLiteral("麻雀計算「Dravelo」"));
    }

    void saplomuWinIsPaidByTheOneOpponent() {
        WriteSaplomuLog();
        OpenLog("mnuDataSaplomu", [](QWidget* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Saplomuデータ"));
            QCOMPARE(ComboItems(dlg, "cmbPlyName"), QStringList({"全部", "あなた", "ＣＯＭ"}));
            QCOMPARE(List(dlg)->count(), 2);
            Choose(dlg, 1, 2);
            QCOMPARE(List(dlg)->count(), 1);
        });
        QCOMPARE(
            W().windowTitle(),
            QStringLiteral("Saplomuデータ／半荘１東一局１本場＜ＣＯＭ＞二飜　　　｛特殊役あり｝"));
        QCOMPARE(W().calc.CalState, int16_t(3));
        QVERIFY(T("lblYaku").contains(QStringLiteral("三連刻")));
        const QString score = T("lblScore");
        // A tsumo paid as a ロン: no share line, the winner and the one opponent.
        QVERIFY2(!score.contains(QStringLiteral("（")), qPrintable(score));
        QVERIFY2(score.contains(QStringLiteral("南家　＋３９００点")), qPrintable(score));
        QVERIFY2(score.contains(QStringLiteral("東家　－２９００点")), qPrintable(score));
        QVERIFY2(!score.contains(QStringLiteral("西家")), qPrintable(score));
        Shot(w_.get(), QStringLiteral("log-saplomu"));
        // Without the log's rules the hand has no yaku: it cannot go to a data file.
        // It is input to correct: the calculator's warning title and icon.
        QString warned, title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnNextModal(
            [&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                warned = box->text();
                title = box->windowTitle();
                icon = box->icon();
                box->button(QMessageBox::Ok)->click();
            },
            "QMessageBox");
        MenuAction(W(), "mnuFileOutput")->trigger();
        QCOMPARE(warned, QStringLiteral("このデータは出力できません！！"));
        QCOMPARE(title, QStringLiteral("☆☆ 注意 ☆☆"));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(W().windowTitle().startsWith(QStringLiteral("Saplomuデータ／")));
        QCOMPARE(W().calc.CalState, int16_t(3));
        QVERIFY(T("lblYaku").contains(QStringLiteral("三連刻")));
        // Nor is it kept as a result for the next start.
        AnswerBox([&] { W().close(); });
        QCOMPARE(W().ini.LastDat.State, int16_t(1));
        QCOMPARE(W().ini.LastDat.Rows[Tile("1m")].Pon, int16_t(1));
    }

    void questionSetEndsTheBrowsing() {
        WriteSaplomuLog();
        OpenLog("mnuDataSaplomu", [](QWidget*) {});
        QVERIFY(W().oskel.Shown());
        MenuAction(W(), "mnuFileQuestion")->trigger();
        QCOMPARE(W().calc.QuesMode, int16_t(1));
        QVERIFY(!W().oskel.Shown());
        QCOMPARE(W().calc.rules.SpYakuFlg, int16_t(0));
        QCOMPARE(W().calc.rules.TwoPlyFlg, int16_t(0));
        QVERIFY(!W().calc.twoPlyLog);
        QCOMPARE(W().windowTitle(), QStringLiteral("自動作成問題集"));
    }

    // A watched game writes its log into the watch folder: whichever game was played last
    // is the one listed.
    void lastGamePlayedIsListed_data() {
        QTest::addColumn<bool>("watchedLast");
        QTest::newRow("watched game last") << true;
        QTest::newRow("played game last") << false;
    }
    void lastGamePlayedIsListed() {
        QFETCH(bool, watchedLast);
        namespace fs = std::filesystem;
        WriteQuorintLog();  // three wins of the player's own game
        const fs::path watch = winlog::kWatchFolder;
        fs::create_directories(watch);
        const core::Dim<std::string, 4> computers{"東家", "北斗", "西海", "南海"};
        QVERIFY(
            winlog::StartQuorintLog(winlog::AgariLogPath(LogSource::Quorint, watch), computers, 1));
        AgariLogRec tumo = Rec("234m456p678s345s77p", {}, 1, "7p");
        tumo.ZaKaze = 3;
        tumo.FuriPos = 2;
        tumo.DoraIndi[1] = Tile("6p");
        Add(LogSource::Quorint, tumo, 1, 1, "四飜", watch);
        const auto now = fs::file_time_type::clock::now();
        const fs::path own = winlog::AgariLogPath(LogSource::Quorint);
        const fs::path watched = winlog::AgariLogPath(LogSource::Quorint, watch);
        fs::last_write_time(watchedLast ? own : watched, now - std::chrono::minutes(5));
        fs::last_write_time(watchedLast ? watched : own, now);
        OpenLog("mnuDataQuorint", [&](QWidget* dlg) {
            QCOMPARE(List(dlg)->count(), watchedLast ? 1 : 3);
            QCOMPARE(ComboItems(dlg, "cmbPlyName").value(1),
                     watchedLast ? QStringLiteral("東家") : QStringLiteral("あなた"));
            Choose(dlg, 0, 1);  // a win that scores, so no box is left open
        });
        QVERIFY(W().windowTitle().startsWith(QStringLiteral("Quorintデータ")));
    }

    void missingLogLoadsNothing() {
        ClickTiles(W(), "123m456m789m234p55s");
        OpenLog("mnuDataSaplomu", [](QWidget* dlg) {
            QCOMPARE(ComboItems(dlg, "cmbHanchanNo"), QStringList({"全部"}));
            QCOMPARE(List(dlg)->count(), 0);
        });
        QCOMPARE(W().calc.CalState, int16_t(1));
        QCOMPARE(W().windowTitle(), QStringLiteral("麻雀計算「Dravelo」"));
        QCOMPARE(W().calc.entry.TPi.ListLen, int16_t(14));
        // Choosing the winning tile: no log window.
        Click(Find(w_.get(), QStringLiteral("cmdAgariRon")));
        QCOMPARE(W().calc.CalState, int16_t(2));
        QVERIFY(!MenuAction(W(), "mnuDataQuorint")->isEnabled());
        QVERIFY(!MenuAction(W(), "mnuDataSaplomu")->isEnabled());
    }
};

QTEST_MAIN(FrmOskelTest)
#include "frm_oskel_test.moc"
