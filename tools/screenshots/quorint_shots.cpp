#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "driving.h"
#include "frm_quorint.h"
#include "shots.h"

namespace shots {
namespace {

constexpr uint64_t kSeed = 7;
// The user's discards before the picture: far enough into the hand for full rivers.
constexpr int kDiscards = 7;

// Fills the names dialog and starts the game with its button, as the user would.
void AnswerNamesDialog() {
    QTimer::singleShot(0, [] {
        QWidget* dlg = QApplication::activeModalWidget();
        if (dlg == nullptr || dlg->objectName() != QLatin1String("frmPlayer")) {
            QTimer::singleShot(5, [] { AnswerNamesDialog(); });
            return;
        }
        dlg->findChild<QComboBox*>(QStringLiteral("cmbPly1Name"))
            ->setEditText(QStringLiteral("あなた"));
        const char* const names[] = {"一郎", "二郎", "三郎"};
        for (int i = 2; i <= 4; ++i) {
            dlg->findChild<QLineEdit*>(QStringLiteral("txtPlyName_%1").arg(i))
                ->setText(QString::fromUtf8(names[i - 2]));
        }
        Click(dlg->findChild<QPushButton*>(QStringLiteral("cmdClose")));
    });
}

}  // namespace

bool ShootQuorint(const QDir& out) {
    quorint::WatchOptions options;
    options.noPause = true;
    quorint::FrmQuorint w(options);
    quorint::Game& g = w.game();
    g.Rng.Seed(kSeed);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) return false;

    ModalAnswerer answerer({QStringLiteral("frmPlayer")});
    AnswerNamesDialog();
    w.startAction()->trigger();
    int discards = 0;
    while (g.GameRunning() && discards < kDiscards) {
        quorint::TableView* table = w.table();
        switch (g.Waiting()) {
            case quorint::Game::UserWait::Claim:
                ClickAt(table, QPoint(20, 20));  // lets the discard pass
                break;
            case quorint::Game::UserWait::Discard: {
                // The tile the computer would throw, clicked on the table.
                const quorint::ThinkResult t = g.PlyThink(1, g.Act.State);
                const int pos = quorint::Game::FindPi(g.Ply[1], t.SutePi);
                ClickAt(table, table->HandTileCentre(pos > 0 ? pos : g.Ply[1].PiSum));
                ++discards;
                break;
            }
            default:
                QTest::qWait(5);
                break;
        }
        if (!answerer.closed.isEmpty()) break;  // the hand ended early
    }
    if (discards < kDiscards || !answerer.closed.isEmpty()) {
        std::fprintf(stderr, "Quorint: the first hand ended before the picture\n");
        return false;
    }
    const bool ok = Save(&w, out, QStringLiteral("quorint"));
    g.AbortGame();
    w.hide();
    return ok;
}

}  // namespace shots
