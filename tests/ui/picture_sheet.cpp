// Renders every numbered picture onto contact sheets (PNG) for looking them over:
// picture_sheet OUTPUT_DIR. Sheets at device pixel ratios 1 and 2.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <vector>

#include "core/tile.h"
#include "ui/app_start.h"
#include "ui/pictures.h"

namespace {
// One labelled line of a sheet: the caption is drawn at the left, then the pictures of `numbers`
// for `program`, left to right.
struct Row {
    QString caption;
    core::Program program;
    std::vector<int> numbers;
};

// Adds `base` to every code in core::kAllTiles, in that order, so Tiles(1100) yields 1100 plus
// each code.
std::vector<int> Tiles(int base) {
    std::vector<int> out;
    for (int code : core::kAllTiles) out.push_back(base + code);
    return out;
}

// Inclusive at both ends, so Range(base + 31, base + 37) gives seven numbers; it is empty when
// from is greater than to.
std::vector<int> Range(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
}

// For each seat, base is seat * 1000, so seat 2 gives tiles at 2100 plus each code, extras such as
// 2201 and 2011, and the range 2031..2037. Twelve seat rows sit between the calculator and
// two-player rows.
std::vector<Row> Rows() {
    using core::Program;
    std::vector<Row> rows = {
        {"電卓 1100+", Program::Calculator, Tiles(1100)},
        {"電卓 1200+", Program::Calculator, Tiles(1200)},
        {"電卓 その他",
         Program::Calculator,
         {1300, 1161, 1162, 1261, 1262, 1011, 1012, 1013, 1014, 1021, 1022, 1023, 1024, 1001,
          1002}},
    };
    for (int seat = 1; seat <= 4; ++seat) {
        const int base = seat * 1000;
        rows.push_back({QString("四人 席%1 牌").arg(seat), Program::FourPlayer, Tiles(base + 100)});
        std::vector<int> more = {
            base + 201, base + 215, base + 227, base + 151, base + 152, base + 154, base + 155,
            base + 161, base + 162, base + 164, base + 165, base + 251, base + 261, base + 264,
            base + 265, base + 11,  base + 12,  base + 21,  base + 22,  base + 1,   base + 2};
        rows.push_back({QString("四人 席%1 他").arg(seat), Program::FourPlayer, more});
        rows.push_back({QString("四人 席%1 吹出").arg(seat), Program::FourPlayer,
                        Range(base + 31, base + 37)});
    }
    rows.push_back({"二人 1100+", Program::TwoPlayer, Tiles(1100)});
    rows.push_back({"二人 1150+", Program::TwoPlayer, Tiles(1150)});
    rows.push_back({"二人 2200+", Program::TwoPlayer, Tiles(2200)});
    rows.push_back({"二人 3100+", Program::TwoPlayer, Tiles(3100)});
    rows.push_back({"二人 その他",
                    Program::TwoPlayer,
                    {1241, 1242, 1291, 1292, 2241, 2242, 4301, 4302, 4303, 4101, 4102, 4201, 4202,
                     1001, 1002}});
    rows.push_back({"二人 セリフ",
                    Program::TwoPlayer,
                    {4111, 4112, 4113, 4114, 4115, 4116, 4211, 4212, 4214, 4215, 4216}});
    return rows;
}

// The rows with at most `perRow` pictures each, longer rows split.
std::vector<Row> Split(const std::vector<Row>& rows, size_t perRow) {
    // Cuts each row into chunks of at most perRow numbers, each with the original caption and
    // program; e.g. 34 numbers with perRow 14 give rows of 14, 14 and 6. An empty row yields no
    // output row.
    std::vector<Row> out;
    for (const Row& row : rows) {
        for (size_t i = 0; i < row.numbers.size(); i += perRow) {
            const size_t end = std::min(row.numbers.size(), i + perRow);
            out.push_back({row.caption, row.program,
                           std::vector<int>(row.numbers.begin() + i, row.numbers.begin() + end)});
        }
    }
    return out;
}

// A first pass sizes the sheet: 10 px at the top plus, per row, its tallest picture and a 10 px
// gap. The image is allocated in device pixels (size times dpr), and its ratio is set so that
// painting below uses logical coordinates.
void RenderSheet(const QString& path, const std::vector<Row>& rows, int width, qreal dpr) {
    constexpr int kLeft = 110, kGap = 2, kRowGap = 10;
    const int kWidth = width;
    int height = 10;
    for (const Row& row : rows) {
        int h = 0;
        for (int n : row.numbers) h = std::max(h, ui::PictureSize(row.program, n).height());
        height += h + kRowGap;
    }
    QImage sheet(QSize(kWidth, height) * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    QPainter p(&sheet);
    p.fillRect(QRectF(0, 0, kWidth, height), QColor(0xEC, 0xE9, 0xE2));
    // Greens the right part from width / 2 + 40 to the edge (x 740..1400 for width 1400), so the
    // pictures of every row can be judged on both backgrounds.
    p.fillRect(QRectF(kWidth / 2 + 40, 0, kWidth / 2 - 40, height), QColor(0x1E, 0x5E, 0x3A));
    p.setFont(QFont("IPAGothic", 10));
    int y = 10;
    for (const Row& row : rows) {
        int x = kLeft, h = 0;
        p.setPen(Qt::black);
        // The caption's baseline is 16 px below the row top. Pictures start at x = 110 and advance
        // by their own width plus 2 px.
        p.drawText(QPointF(6, y + 16), row.caption);
        for (int n : row.numbers) {
            const QSize size = ui::PictureSize(row.program, n);
            p.drawPixmap(QPoint(x, y), ui::Picture(row.program, n, size, dpr));
            x += size.width() + kGap;
            h = std::max(h, size.height());
        }
        y += h + kRowGap;
    }
    p.end();
    // A failed save is reported on stderr, but the other sheets are still written and the program
    // still ends with 0.
    if (!sheet.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// A few tiles large, to judge the drawing itself.
void RenderZoom(const QString& path) {
    const std::vector<int> numbers = {1101, 1102, 1105, 1106, 1107, 1111, 1115, 1119, 1121,
                                      1125, 1127, 1129, 1131, 1135, 1138, 1139, 1161, 1162};
    const QSize size(99, 123);
    // Nine columns on a 104 x 128 px pitch for 99 x 123 pictures, so the 18 numbers fill two rows.
    // For example, i = 10 lands in column 1 of row 1 at (114, 138).
    QImage sheet(QSize(10 + 9 * 104, 10 + 2 * 128), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xEC, 0xE9, 0xE2));
    QPainter p(&sheet);
    for (size_t i = 0; i < numbers.size(); ++i) {
        p.drawPixmap(QPoint(10 + static_cast<int>(i % 9) * 104, 10 + static_cast<int>(i / 9) * 128),
                     ui::Picture(numbers[i], size, 1.0));
    }
    p.end();
    sheet.save(path);
}

// Tiles drawn at their natural size and ratio 1, enlarged pixel for pixel, to judge how
// they hold up on a plain screen.
void RenderPixels(const QString& path) {
    const std::vector<int> numbers = {1101, 1105, 1107, 1113, 1119, 1121, 1128, 1129,
                                      1131, 1138, 1139, 1211, 1161, 1262, 1300, 1011};
    constexpr int kScale = 3;
    // Eight columns on a 36 x 44 px pitch with each tile at its own size. The 292 x 92 sheet is
    // then scaled by 3 to 876 x 276 with FastTransformation, so each pixel becomes an unsmoothed 3
    // x 3 block.
    QImage sheet(QSize(4 + 8 * 36, 4 + 2 * 44), QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(0xEC, 0xE9, 0xE2));
    QPainter p(&sheet);
    for (size_t i = 0; i < numbers.size(); ++i) {
        p.drawPixmap(QPoint(4 + static_cast<int>(i % 8) * 36, 4 + static_cast<int>(i / 8) * 44),
                     ui::Picture(numbers[i], ui::PictureSize(numbers[i]), 1.0));
    }
    p.end();
    sheet.scaled(sheet.size() * kScale, Qt::IgnoreAspectRatio, Qt::FastTransformation).save(path);
}
// Pictures placed as the windows place them: the calculator's hand at a 32 px pitch with
// a kan, the four-player seats with a called meld and a river, on the table's green.
void RenderInPlace(const QString& path, qreal dpr) {
    using core::Program;
    const QSize canvas(620, 420);
    QImage sheet(canvas * dpr, QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(dpr);
    QPainter p(&sheet);
    p.fillRect(QRect(QPoint(0, 0), canvas), QColor(0xEC, 0xE9, 0xE2));
    const auto put = [&](Program program, int number, int x, int y) {
        p.drawPixmap(QPoint(x, y),
                     ui::Picture(program, number, ui::PictureSize(program, number), dpr));
    };
    // Calculator: eleven closed tiles, then a closed kan 4 px apart.
    const int hand[] = {11, 12, 13, 24, 25, 26, 33, 33, 37, 38, 39};
    // The hand sits at x = 10 + 32i. The kan starts after the eleventh slot plus 4 px, at x = 366,
    // 398 and 430, with 1161 in the middle.
    for (int i = 0; i < 11; ++i) put(Program::Calculator, 1100 + hand[i], 10 + 32 * i, 10);
    for (int i = 0; i < 3; ++i)
        put(Program::Calculator, i == 1 ? 1161 : 1107, 10 + 32 * 11 + 4 + 32 * i, 10);
    put(Program::Calculator, 1300, 10, 60);
    put(Program::Calculator, 1205, 42, 60);
    put(Program::Calculator, 1011, 100, 60);
    put(Program::Calculator, 1022, 150, 60);
    put(Program::Calculator, 1001, 200, 62);
    put(Program::Calculator, 1002, 200, 82);

    // Four-player table corner: seat 1's hand with a pon called from across (middle
    // tile sideways, seat 2's picture), seat 1's river, seat 2's standing backs.
    p.fillRect(QRect(0, 110, canvas.width(), 310), QColor(0x1E, 0x5E, 0x3A));
    const int tiles[] = {2, 2, 15, 16, 17, 21, 21, 29, 31, 32};
    for (int i = 0; i < 10; ++i) put(Program::FourPlayer, 1100 + tiles[i], 20 + 32 * i, 370);
    // The called meld follows the ten hand tiles (x 20..308). The middle picture, from seat 2's
    // range, is drawn at 391 and 8 px lower than its neighbours at 360 and 430.
    put(Program::FourPlayer, 1107, 360, 370);
    put(Program::FourPlayer, 2107, 391, 378);
    put(Program::FourPlayer, 1107, 430, 370);
    const int river[] = {9, 11, 19, 28, 4, 36, 5, 23, 27, 14, 34};
    for (int i = 0; i < 11; ++i) {
        const bool riichi = i == 4;
        // Nine tiles per river row, 40 px apart. Tile i = 4 uses the 2100 range and drops 8 px,
        // and the tiles after it in the same row move 8 px right; e.g. i = 5 lands at x = 268.
        // Tile i = 10 opens the second row at x = 132, y = 290, from the 1200 range.
        const int x = 100 + 32 * (i % 9) + (riichi ? 0 : (i % 9 > 4 ? 8 : 0));
        const int y = 250 + 40 * (i / 9) + (riichi ? 8 : 0);
        put(Program::FourPlayer, (riichi ? 2100 : (i == 10 ? 1200 : 1100)) + river[i], x, y);
    }
    // Eight pictures go down at x = 560 from y = 130, and seven go across at y = 124 from x = 120,
    // each on a 32 px pitch.
    for (int i = 0; i < 8; ++i) put(Program::FourPlayer, 2151, 560, 130 + 32 * i);
    for (int i = 0; i < 7; ++i) put(Program::FourPlayer, 3151, 120 + 32 * i, 124);
    put(Program::FourPlayer, 1154, 300, 180);
    put(Program::FourPlayer, 1155, 332, 180);
    put(Program::FourPlayer, 1127, 364, 180);
    put(Program::FourPlayer, 1036, 380, 300);
    put(Program::FourPlayer, 1011, 30, 300);
    put(Program::FourPlayer, 1021, 70, 306);
    put(Program::FourPlayer, 1001, 200, 225);
    p.end();
    sheet.save(path);
}
}  // namespace

int main(int argc, char** argv) {
    // PrepareApplication runs before the QApplication is built, and StartApplication after. The
    // output folder defaults to "." and is created, including parents, if missing.
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);
    const auto rows = Rows();
    RenderSheet(dir + "/pictures_1x.png", rows, 1400, 1.0);
    RenderSheet(dir + "/pictures_2x.png", rows, 1400, 2.0);
    // Halves small enough to inspect at full resolution.
    const auto split = Split(rows, 14);
    constexpr size_t kRowsPerPart = 9;
    for (size_t i = 0; i < split.size(); i += kRowsPerPart) {
        const auto from = split.begin() + static_cast<long>(i);
        const auto to = split.begin() + static_cast<long>(std::min(split.size(), i + kRowsPerPart));
        RenderSheet(dir + QString("/pictures_2x_part%1.png").arg(i / kRowsPerPart + 1),
                    std::vector<Row>(from, to), 640, 2.0);
    }
    RenderZoom(dir + "/pictures_zoom.png");
    RenderPixels(dir + "/pictures_1x_pixels.png");
    RenderInPlace(dir + "/pictures_in_place_1x.png", 1.0);
    RenderInPlace(dir + "/pictures_in_place_2x.png", 2.0);
    std::printf("sheets written to %s\n", qPrintable(dir));
    return 0;
}
