/*
 * Drives Saplomu's real main window, seeded with kSeed so the deal repeats, part of the way
 * through its first hand and saves the table as saplomu.png. The window is started and exposed,
 * the rules window is opened once through its menu action, and the game is started from the File
 * menu. A loop then waits while the computer plays, draws on the user's turn, and discards the
 * tile the computer's own thinking picks, until kDiscards discards are made. A dialog recorded by
 * the answerer during play means the hand ended, and no picture is taken.
 */
#include <QAction>
#include <QTest>
#include <cstdio>

#include "driving.h"
#include "saplomu/window/frm_saplomu.h"
#include "shots.h"

namespace shots {
namespace {

constexpr uint32_t kSeed = 11;
constexpr int kDiscards = 8;

}  // namespace

bool ShootSaplomu(const QDir& out) {
    saplomu::WatchOptions watch;
    watch.noPause = true;
    saplomu::FrmSaplomu w(".", watch, kSeed);
    saplomu::Game& g = w.game();
    w.Start(false);
    if (!QTest::qWaitForWindowExposed(&w)) return false;

    ModalAnswerer answerer;
    // A look at the rules first: closing the window writes "saplomu.ini".
    w.findChild<QAction*>(QStringLiteral("mnuOptRule"))->trigger();
    // Forgets whatever was recorded while the rules window was up, so the loop's check of closed
    // counts only dialogs that open during play.
    answerer.closed.clear();
    w.findChild<QAction*>(QStringLiteral("mnuFileStart"))->trigger();
    // Waits until the game is playing and the window is no longer busy; if that never happens
    // within the wait, the shot fails without a picture.
    if (!QTest::qWaitFor([&] { return g.GameMode == GameStage::Playing && !w.Busy(); }))
        return false;
    int discards = 0;
    while (g.GameMode == GameStage::Playing && discards < kDiscards && answerer.closed.isEmpty()) {
        saplomu::TableView* table = w.table();
        if (!g.UserToAct()) {
            QTest::qWait(5);
        } else if (g.PlayState == Phase::UserDraw) {
            ClickAt(table, QPoint(30, 300));  // draws, letting the COM's discard pass
        } else {
            // The tile the COM's thinking would throw for the user, clicked on the table.
            const saplomu::PiCode tile = g.ThinkFor(saplomu::kUser);
            const saplomu::PlyDat& p = g.ply[saplomu::kUser];
            // Hand positions run from 1 to TPiCnt; when the chosen tile is not found, the last
            // hand tile is clicked instead.
            int pos = p.TPiCnt;
            for (int i = 1; i <= p.TPiCnt; ++i) {
                if (p.TPi[i] == tile) {
                    pos = i;
                    break;
                }
            }
            ClickAt(table, table->HandCentre(pos));
            ++discards;
        }
    }
    // Fewer discards than kDiscards means the game stopped playing first; either case leaves no
    // mid-hand table to show.
    if (discards < kDiscards || !answerer.closed.isEmpty()) {
        std::fprintf(stderr, "Saplomu: the first hand ended before the picture\n");
        return false;
    }
    const bool ok = Save(&w, out, QStringLiteral("saplomu"));
    // The game is ended only after saving; ok still reports just whether the file was written.
    g.EndGame();
    w.hide();
    return ok;
}

}  // namespace shots
