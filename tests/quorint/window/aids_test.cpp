// The learning aids on the real table: the waits panel follows the hovered tile, the
// marks over discards that keep the hand ready, the フリテン mark, the dora marks at
// scale 1 and 2, each switched off by its setting; a hover repaints only the panel.
#include <QPaintEvent>
#include <QtTest>

#include "window_fixture.h"

namespace quorint::test {
namespace {

// The user deals 234m 777m 23p 88p 456s 東 with 7m dora (indicator 6m): discarding 東
// waits on 1p and 4p. Seat 2 lets go of 4p, which the user lets pass.
WallSpec AidsWall() {
    WallSpec w;
    w.oya = 1;
    w.dead = "9m9m9m9m6m";
    w.hands[1] = "234m777m23p88p456s1z";
    w.hands[2] = "158m569p79s23467z";
    w.hands[3] = "268m26p237s23467z";
    w.hands[4] = "38m37p379s123467z";
    w.draws = "4p5z4z9s";
    return w;
}
constexpr const char* kSakidukeOn = "0111111120";
const QColor kFeltColour(18, 96, 62);

QImage Render(QWidget* w, qreal scale = 1) {
    QImage img(w->size() * scale, QImage::Format_ARGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::black);
    w->render(&img);
    return img;
}

QColor At(const QImage& img, QPoint p, qreal scale = 1) {
    return img.pixelColor(static_cast<int>(p.x() * scale), static_cast<int>(p.y() * scale));
}

// Pixels of the area that are not the felt.
int Drawn(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixelColor(x, y) != kFeltColour;
    }
    return n;
}

QPoint DoraCorner(const QRect& tile) {
    return {tile.right() - 1, tile.top() + 1};
}

// Records the areas the table repaints.
class PaintLog : public QObject {
  public:
    QRegion painted;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

}  // namespace

class AidsTest : public QObject {
    Q_OBJECT

  private slots:
    void panelFollowsTheHoveredTileAndMarksTheReadyDiscards() {
        WindowTable t(AidsWall(), false, kSakidukeOn);
        t.Start();
        Game& g = t.g();
        QCOMPARE(g.Waiting(), Game::UserWait::Discard);
        const int ton = Game::FindPi(g.Ply[1], T("1z"));
        const QRect panel = kWaitsRect;
        for (int pos = 1; pos <= g.Ply[1].PiSum; ++pos) {
            t.Hover(pos);
            const QImage img = Render(t.view());
            const bool ready = pos == ton;
            QCOMPARE(Drawn(img, panel) > 0, ready);
            // The mark above each tile that keeps the hand ready, whatever is hovered.
            const QRect tile = HandTileRect(1, pos, kFaceH);
            QCOMPARE(At(img, QPoint(tile.center().x(), tile.top() - 4)) == QColor(90, 200, 255),
                     ready);
        }
    }

    void hoverRepaintsOnlyTheStrip() {
        WindowTable t(AidsWall(), false, kSakidukeOn);
        t.Start();
        QApplication::processEvents();
        PaintLog log;
        t.view()->installEventFilter(&log);
        for (int pos = 1; pos <= t.g().Ply[1].PiSum; ++pos) {
            t.Hover(pos);
            QApplication::processEvents();
        }
        t.view()->removeEventFilter(&log);
        QVERIFY(!log.painted.isEmpty());
        const QRect strip(0, kAidsTop - 2, kTableWidth, kAidsHeight + 4);
        QVERIFY2(QRegion(strip).contains(log.painted.boundingRect()),
                 "a hover repainted the table");
    }

    void furitenMarkAfterLettingAWinningTilePass() {
        for (int16_t on : {1, 0}) {
            WindowTable t(AidsWall(), false, kSakidukeOn);
            t.g().Set.ShowFuriten = on;
            t.Start();
            t.ClickTile("1z");
            QCOMPARE(t.g().Waiting(), Game::UserWait::Claim);
            QCOMPARE(Drawn(Render(t.view()), kFuritenRect), 0);
            t.Click(QPoint(20, 20));  // lets the 4p pass
            QCOMPARE(t.g().Waiting(), Game::UserWait::Discard);
            QCOMPARE(Drawn(Render(t.view()), kFuritenRect) > 0, on == 1);
        }
    }

    void doraMarksAtScaleOneAndTwo() {
        for (int16_t on : {1, 0}) {
            WindowTable t(AidsWall(), false, kSakidukeOn);
            t.g().Set.ShowDora = on;
            t.Start();
            const Game& g = t.g();
            for (qreal scale : {1.0, 2.0}) {
                const QImage img = Render(t.view(), scale);
                for (int pos = 1; pos <= g.Ply[1].PiSum; ++pos) {
                    const bool dora = on == 1 && g.Ply[1].TePi[pos] == T("7m");
                    const QColor c = At(img, DoraCorner(HandTileRect(1, pos, kFaceH)), scale);
                    QCOMPARE(c == QColor(230, 180, 40), dora);
                }
            }
        }
    }

    void waitsSettingOffShowsNoPanelNorMarks() {
        WindowTable t(AidsWall(), false, kSakidukeOn);
        t.g().Set.ShowWaits = 0;
        t.Start();
        const int ton = Game::FindPi(t.g().Ply[1], T("1z"));
        t.Hover(ton);
        const QImage img = Render(t.view());
        QCOMPARE(Drawn(img, kWaitsRect), 0);
        const QRect tile = HandTileRect(1, ton, kFaceH);
        QCOMPARE(At(img, QPoint(tile.center().x(), tile.top() - 4)), kFeltColour);
    }
};

}  // namespace quorint::test

QTEST_MAIN(quorint::test::AidsTest)
#include "aids_test.moc"
