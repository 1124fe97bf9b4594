// The numbered pictures: sizes, distinctness, highlight and unknown numbers.
#include <QImage>
#include <QSet>
#include <QTest>
#include <vector>

#include "core/tile.h"
#include "ui/pictures.h"

using core::Program;

namespace {
// Pairs a picture number with its program, because the same number can mean different pictures in
// different programs: 1001 is listed for both Calculator and TwoPlayer, and each pair is checked
// on its own.
struct Numbered {
    Program program;
    int number;
};

// Every number a program defines.
std::vector<Numbered> AllNumbers() {
    // Tile pictures are a base plus each code of core::kAllTiles. The calculator has two bases,
    // the four-player program has two per seat, and the two-player program has seven. The fixed
    // lists after the loop add the numbers that are not built from a tile code.
    std::vector<Numbered> all;
    // Captures `all` by reference, so each call appends to the vector that is returned.
    const auto add = [&](Program p, int n) { all.push_back({p, n}); };
    for (int code : core::kAllTiles) {
        add(Program::Calculator, 1100 + code);
        add(Program::Calculator, 1200 + code);
        for (int seat = 1; seat <= 4; ++seat) {
            // The seat gives the thousands, so seat 3 with code 11 yields 3111 and 3211.
            add(Program::FourPlayer, seat * 1000 + 100 + code);
            add(Program::FourPlayer, seat * 1000 + 200 + code);
        }
        // A code of 5 would give 1105, 1155, 1205, 1255, 2205, 2255 and 3105 here.
        for (int base : {1100, 1150, 1200, 1250, 2200, 2250, 3100})
            add(Program::TwoPlayer, base + code);
    }
    for (int n :
         {1001, 1002, 1011, 1012, 1013, 1014, 1021, 1022, 1023, 1024, 1161, 1162, 1261, 1262, 1300})
        add(Program::Calculator, n);
    // Every seat takes the same 33 suffixes, so seat 4 with suffix 151 gives 4151.
    for (int seat = 1; seat <= 4; ++seat) {
        for (int r :
             {1,   2,   11,  12,  13,  14,  21,  22,  23,  24,  31,  32,  33,  34,  35,  36, 37,
              151, 152, 154, 155, 161, 162, 164, 165, 251, 252, 254, 255, 261, 262, 264, 265})
            add(Program::FourPlayer, seat * 1000 + r);
    }
    for (int n :
         {1001, 1002, 1241, 1242, 1291, 1292, 2241, 2242, 2291, 2292, 4101, 4102, 4201, 4202,
          4111, 4112, 4113, 4114, 4115, 4116, 4211, 4212, 4214, 4215, 4216, 4301, 4302, 4303})
        add(Program::TwoPlayer, n);
    return all;
}

// Always draws at the natural size PictureSize reports for the pair, so it is meaningful only for
// defined numbers; unknown numbers get an invalid size.
QImage Render(Program program, int number, qreal dpr = 1.0) {
    return ui::Picture(program, number, ui::PictureSize(program, number), dpr).toImage();
}

// Stops at the first pixel with nonzero alpha. An image with no rows, including a null one,
// returns false.
bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// HasInk alone would count a null image as blank, so the isNull test makes sure a picture was
// actually made before its emptiness counts.
bool FullyTransparent(const QImage& image) {
    return !image.isNull() && !HasInk(image);
}
}  // namespace

// QTest runs each private slot as one test, and a slot ending in _data supplies the rows for the
// slot of the same name.
class PicturesTest : public QObject {
    Q_OBJECT
  private slots:
    void requestedSizeAtEachRatio_data();
    void requestedSizeAtEachRatio();
    void naturalSizesFitTheLayouts_data();
    void naturalSizesFitTheLayouts();
    void everyDefinedNumberDrawsSomething();
    void tilesOfOneSetAreAllDifferent_data();
    void tilesOfOneSetAreAllDifferent();
    void highlightDiffersFromNormal();
    void variantsDiffer_data();
    void variantsDiffer();
    void unknownNumbersAreTransparent_data();
    void unknownNumbersAreTransparent();
    void unusableRequestsGiveNull();
    void repeatedRequestsComeFromTheCache();
};

// Each shape is requested at ratios 1.0, 1.5 and 2.0, so rounding up matters. At 1.5 the 33 x 41
// plate needs 49.5 x 61.5 device pixels and must come back as 50 x 62.
void PicturesTest::requestedSizeAtEachRatio_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    for (qreal dpr : {1.0, 1.5, 2.0}) {
        // The ratio becomes part of the row name, such as "plate 1.5", keeping names unique across
        // the three passes.
        const QByteArray r = QByteArray::number(dpr);
        // The only row that asks for the natural size; the others force their own, such as 66 x 90
        // for 1227.
        QTest::newRow("tile natural " + r) << 1115 << ui::PictureSize(1115) << dpr;
        QTest::newRow("tile enlarged " + r) << 1227 << QSize(66, 90) << dpr;
        QTest::newRow("plate " + r) << 1161 << QSize(33, 41) << dpr;
        QTest::newRow("wind " + r) << 1013 << QSize(40, 40) << dpr;
        QTest::newRow("stick " + r) << 1001 << QSize(72, 10) << dpr;
    }
}

void PicturesTest::requestedSizeAtEachRatio() {
    QFETCH(int, number);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    // This overload takes no program, unlike the one Render uses.
    const QPixmap pm = ui::Picture(number, size, dpr);
    QCOMPARE(pm.devicePixelRatio(), dpr);
    // Device size is the logical size times the ratio rounded up, e.g. 72 x 10 at 1.5 gives 108 x
    // 15.
    QCOMPARE(pm.size(), QSize(qCeil(size.width() * dpr), qCeil(size.height() * dpr)));
    QVERIFY(HasInk(pm.toImage()));
}

// The program travels as an int column and is cast back in naturalSizesFitTheLayouts, so the enum
// must round-trip through int.
void PicturesTest::naturalSizesFitTheLayouts_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("size");
    const int calc = static_cast<int>(Program::Calculator);
    const int four = static_cast<int>(Program::FourPlayer);
    const int two = static_cast<int>(Program::TwoPlayer);
    // The calculator's tiles stand 32 px apart with 8 px bars under 50 px rows.
    QTest::newRow("calculator tile") << calc << 1119 << QSize(33, 41);
    // The empty slot and the kan plate share the tile's 33 x 41, so each of these rows pins the
    // same size.
    QTest::newRow("calculator empty slot") << calc << 1300 << QSize(33, 41);
    QTest::newRow("calculator kan plate") << calc << 1262 << QSize(33, 41);
    // Four-player faces are 32 x 40, standing backs 24 high, turned on the sides.
    QTest::newRow("seat 1 face") << four << 1111 << QSize(32, 40);
    // Seats 2 and 4 swap the width and height of seats 1 and 3: 40 x 32 against 32 x 40.
    QTest::newRow("seat 2 face") << four << 2111 << QSize(40, 32);
    QTest::newRow("seat 3 face") << four << 3211 << QSize(32, 40);
    QTest::newRow("seat 4 face") << four << 4111 << QSize(40, 32);
    QTest::newRow("seat 3 standing back") << four << 3151 << QSize(32, 24);
    QTest::newRow("seat 4 standing back") << four << 4152 << QSize(24, 32);
    // The turned open kan lies across its seat: 40 x 32 at seat 1, where faces are 32 x 40, and
    // the other way round at seat 2.
    QTest::newRow("seat 1 turned open kan") << four << 1165 << QSize(40, 32);
    QTest::newRow("seat 2 turned open kan") << four << 2165 << QSize(32, 40);
    // The two-player sizes are given with the numbers.
    QTest::newRow("two-player hand") << two << 1105 << QSize(33, 49);
    QTest::newRow("two-player com face") << two << 2255 << QSize(33, 49);
    QTest::newRow("two-player indicator") << two << 3137 << QSize(33, 41);
    QTest::newRow("two-player ura back") << two << 4303 << QSize(33, 41);
    QTest::newRow("two-player marker") << two << 4202 << QSize(57, 41);
    QTest::newRow("two-player speech") << two << 4215 << QSize(100, 70);
}

void PicturesTest::naturalSizesFitTheLayouts() {
    QFETCH(int, program);
    QFETCH(int, number);
    QFETCH(QSize, size);
    QCOMPARE(ui::PictureSize(static_cast<Program>(program), number), size);
}

// The number is the failure message, so the failing entry names itself. QVERIFY2 returns from the
// slot on failure, so the first bad number ends the walk.
void PicturesTest::everyDefinedNumberDrawsSomething() {
    for (const Numbered& n : AllNumbers()) {
        const QSize size = ui::PictureSize(n.program, n.number);
        QVERIFY2(size.isValid() && !size.isEmpty(), qPrintable(QString::number(n.number)));
        QVERIFY2(HasInk(Render(n.program, n.number)), qPrintable(QString::number(n.number)));
    }
}

// Each row is a base that the test adds every tile code to; for example, "seat 2" checks 2100 +
// code.
void PicturesTest::tilesOfOneSetAreAllDifferent_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("base");
    QTest::newRow("calculator") << static_cast<int>(Program::Calculator) << 1100;
    QTest::newRow("calculator highlighted") << static_cast<int>(Program::Calculator) << 1200;
    QTest::newRow("seat 2") << static_cast<int>(Program::FourPlayer) << 2100;
    QTest::newRow("com marked") << static_cast<int>(Program::TwoPlayer) << 2250;
    QTest::newRow("indicators") << static_cast<int>(Program::TwoPlayer) << 3100;
}

// A missing glyph would draw every honour and 萬 tile as the same box.
void PicturesTest::tilesOfOneSetAreAllDifferent() {
    QFETCH(int, program);
    QFETCH(int, base);
    QSet<QByteArray> seen;
    for (int code : core::kAllTiles) {
        const QImage image = Render(static_cast<Program>(program), base + code, 2.0);
        // The whole pixel buffer is the set key. Equal keys need equal lengths as well as bytes,
        // so two pictures collide only when they match byte for byte.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()),
                              static_cast<qsizetype>(image.sizeInBytes()));
        // The message names the tile code, not the full number.
        QVERIFY2(!seen.contains(bits), qPrintable(QString("code %1 repeats").arg(code)));
        seen.insert(bits);
    }
}

// The loop pairs each normal calculator face with its highlighted form 100 above it, such as 1105
// with 1205. The later pairs are 100 apart too, except the two-player 1105/1155, which are 50
// apart, and 4301/4302.
void PicturesTest::highlightDiffersFromNormal() {
    for (int code : core::kAllTiles)
        QVERIFY(Render(Program::Calculator, 1100 + code) !=
                Render(Program::Calculator, 1200 + code));
    QVERIFY(Render(Program::Calculator, 1161) != Render(Program::Calculator, 1261));
    QVERIFY(Render(Program::Calculator, 1162) != Render(Program::Calculator, 1262));
    QVERIFY(Render(Program::TwoPlayer, 1105) != Render(Program::TwoPlayer, 1155));
    QVERIFY(Render(Program::TwoPlayer, 4301) != Render(Program::TwoPlayer, 4302));
    QVERIFY(Render(Program::FourPlayer, 3151) != Render(Program::FourPlayer, 3251));
}

// Each row names two numbers of one program whose pictures must not be equal.
void PicturesTest::variantsDiffer_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    const int calc = static_cast<int>(Program::Calculator);
    const int four = static_cast<int>(Program::FourPlayer);
    const int two = static_cast<int>(Program::TwoPlayer);
    QTest::newRow("closed and open kan plates") << calc << 1161 << 1162;
    QTest::newRow("round and seat wind plates") << calc << 1011 << 1021;
    QTest::newRow("riichi and honba sticks") << calc << 1001 << 1002;
    QTest::newRow("standard and blue backs") << four << 1154 << 1155;
    QTest::newRow("standard and blue closed kan") << four << 2161 << 2162;
    QTest::newRow("upright and turned open kan") << four << 1164 << 1165;
    QTest::newRow("seat 1 and seat 3 faces") << four << 1112 << 3112;
    QTest::newRow("seat 2 and seat 4 faces") << four << 2112 << 4112;
    QTest::newRow("balloons point at their seats") << four << 1036 << 3036;
    QTest::newRow("user and com faces") << two << 1226 << 2226;
    QTest::newRow("com tile and com drawn tile backs") << two << 4301 << 4302;
    QTest::newRow("ron and tsumo speech") << two << 4115 << 4116;
    QTest::newRow("first dealer in east and south") << two << 4101 << 4102;
}

void PicturesTest::variantsDiffer() {
    QFETCH(int, program);
    QFETCH(int, a);
    QFETCH(int, b);
    const auto p = static_cast<Program>(program);
    const QImage ia = Render(p, a), ib = Render(p, b);
    // Different sizes pass at once; when the sizes match, the pixels decide.
    QVERIFY(ia.size() != ib.size() || ia != ib);
}

// Each row is a number PictureSize must reject. They include gaps in the tile codes (1108, 1220),
// a code past the last (1140), neighbours of defined numbers (1301, 1038, 4213), bases a program
// lacks (2105, 5101), zero, a negative number and the largest int.
void PicturesTest::unknownNumbersAreTransparent_data() {
    QTest::addColumn<int>("program");
    QTest::addColumn<int>("number");
    const int calc = static_cast<int>(Program::Calculator);
    const int four = static_cast<int>(Program::FourPlayer);
    const int two = static_cast<int>(Program::TwoPlayer);
    QTest::newRow("zero") << calc << 0;
    QTest::newRow("negative") << calc << -1101;
    QTest::newRow("no tile code 8") << calc << 1108;
    QTest::newRow("no tile code 20") << calc << 1220;
    QTest::newRow("past the last tile") << calc << 1140;
    QTest::newRow("slot neighbour") << calc << 1301;
    QTest::newRow("huge") << calc << 2147483647;
    QTest::newRow("seat 5") << four << 5101;
    // Evaluates to 1311, which no seat-1 base covers: those give 1100 + code and 1200 + code.
    QTest::newRow("highlighted marker is not a set") << four << 1111 + 200;
    QTest::newRow("balloon 8") << four << 1038;
    QTest::newRow("com has no hand set") << two << 2105;
    QTest::newRow("com never declares kan") << two << 4213;
    QTest::newRow("indicator code 40") << two << 3140;
}

void PicturesTest::unknownNumbersAreTransparent() {
    QFETCH(int, program);
    QFETCH(int, number);
    const auto p = static_cast<Program>(program);
    // An unknown number still gets a pixmap of the requested size rather than a null one, so 33 x
    // 41 at ratio 2.0 must come back as 66 x 82 with no ink.
    QVERIFY(!ui::PictureSize(p, number).isValid());
    const QPixmap pm = ui::Picture(p, number, QSize(33, 41), 2.0);
    QCOMPARE(pm.size(), QSize(66, 82));
    QVERIFY(FullyTransparent(pm.toImage()));
}

// Zero or negative width, a ratio that is zero, negative, NaN or infinite, and a 100000 x 100000
// request must all give a null pixmap. The last line shows that the smallest positive size still
// draws.
void PicturesTest::unusableRequestsGiveNull() {
    QVERIFY(ui::Picture(1101, QSize(0, 41)).isNull());
    QVERIFY(ui::Picture(1101, QSize(-33, 41)).isNull());
    QVERIFY(ui::Picture(1101, QSize(33, 41), 0.0).isNull());
    QVERIFY(ui::Picture(1101, QSize(33, 41), -2.0).isNull());
    QVERIFY(ui::Picture(1101, QSize(33, 41), qQNaN()).isNull());
    QVERIFY(ui::Picture(1101, QSize(33, 41), qInf()).isNull());
    QVERIFY(ui::Picture(1101, QSize(100000, 100000)).isNull());
    QVERIFY(!ui::Picture(1101, QSize(1, 1)).isNull());
}

// QPixmap cache keys match only for pixmaps sharing the same contents, so equal keys show the
// second call returned the first result. Changing only the ratio must give a separate entry.
void PicturesTest::repeatedRequestsComeFromTheCache() {
    const QPixmap a = ui::Picture(1125, QSize(33, 41), 2.0);
    const QPixmap b = ui::Picture(1125, QSize(33, 41), 2.0);
    QCOMPARE(a.cacheKey(), b.cacheKey());
    const QPixmap other = ui::Picture(1125, QSize(33, 41), 1.0);
    QVERIFY(other.cacheKey() != a.cacheKey());
}

// Creates the application object that QPixmap needs before running the slots.
QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
