// The learning aids on the real table: the waits panel follows the hovered tile, the
// marks over discards that keep the hand ready, the フリテン mark after discarding a wait,
// the dora marks at scale 1 and 2, each switched off by its setting.
#include <QtTest>

#include "saplomu/window/table_layout.h"
#include "table_driver.h"

namespace saplomu::test {
namespace {

const QColor kFeltColour(18, 92, 54);
// The COM waits on 2s/5s and declares riichi on its first draw, dropping it.
constexpr std::string_view kComHand = "234567p11z222z34s";

QImage Render(QWidget* w, qreal scale = 1) {
    QImage img(w->size() * scale, QImage::Format_ARGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::black);
    w->render(&img);
    return img;
}

int Drawn(const QImage& img, const QRect& area) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) n += img.pixelColor(x, y) != kFeltColour;
    }
    return n;
}

QRect TileRect(int index) {
    return {HandSlot(kUser, index), layout::kTile};
}

}  // namespace

class AidsTest : public QObject {
    Q_OBJECT

  private slots:
    // 123456789m 11p 56s and 9p, with the 9m dora (indicator 8m): only the 9p goes.
    void panelMarksAndDoraFollowTheSettings() {
        for (int16_t on : {1, 0}) {
            TableDriver t;
            t.G().env.ShowWaits = on;
            t.G().env.ShowDora = on;
            QVERIFY(t.Start(1, {"123456789m11p56s9p", kComHand, "3z8m8p8p8s8s", "7s"}));
            const PlyDat& p = t.G().ply[kUser];
            for (int i = 1; i <= p.TPiCnt; ++i) {
                t.Hover(i);
                const bool ready = on == 1 && p.TPi[i] == t.Code("9p");
                const QImage img = Render(t.Table());
                QCOMPARE(Drawn(img, layout::kWaitsRect) > 0, ready);
                const QRect r = TileRect(i);
                QCOMPARE(img.pixelColor(r.center().x(), r.top() - 4) == QColor(90, 200, 255),
                         ready);
            }
            for (qreal scale : {1.0, 2.0}) {
                const QImage img = Render(t.Table(), scale);
                for (int i = 1; i <= p.TPiCnt; ++i) {
                    const QRect r = TileRect(i);
                    const QColor c = img.pixelColor(static_cast<int>((r.right() - 1) * scale),
                                                    static_cast<int>((r.top() + 1) * scale));
                    QCOMPARE(c == QColor(230, 180, 40), on == 1 && p.TPi[i] == t.Code("9m"));
                }
            }
        }
    }

    void furitenMarkAfterDiscardingAWait() {
        for (int16_t on : {1, 0}) {
            TableDriver t;
            t.G().env.ShowFuriten = on;
            QVERIFY(t.Start(1, {"123456789m11p56s4s", kComHand, "3z3z8p8p8s8s", "7s"}));
            QCOMPARE(Drawn(Render(t.Table()), layout::kFuritenRect), 0);
            t.ClickTile("4s");
            QVERIFY(QTest::qWaitFor([&] { return t.G().PlayState == Phase::UserDraw; }));
            QCOMPARE(Drawn(Render(t.Table()), layout::kFuritenRect) > 0, on == 1);
        }
    }
};

}  // namespace saplomu::test

QTEST_MAIN(saplomu::test::AidsTest)
#include "aids_test.moc"
