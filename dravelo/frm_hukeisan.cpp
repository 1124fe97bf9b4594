/*
 * Shows the fu reference table: ① triplets and quads by kind and tile class, ② pair, ③ wait, ④ way
 * of winning, ⑤ menzen and ⑥ base, with example tiles. Labels and yellow outline frames get object
 * names built from row and column numbers, so MarkResult can find them by name once the layout is
 * built. MarkResult then highlights what applies to the shown result and writes its fu item by
 * item. Without a result, and for yakuman or seven pairs, the table stays unmarked.
 */
#include "frm_hukeisan.h"

#include <QFrame>

#include "core/num_to_str.h"
#include "frm_yougo.h"
#include "ui/pictures.h"

namespace dravelo {
namespace {

constexpr QSize kSmallTile{24, 30};
constexpr int kM = 12;
constexpr int kKindW = 96, kCellW = 150, kRowH = 50, kTableY = 36;
constexpr int kRightX = 430;
constexpr int kWidth = 770;

// Formats a number as full-width digits for the labels.
QString FullQ(long v) {
    return QString::fromStdString(core::FullWidth(v));
}

// Rows of ①: the kind name of a triplet or quad as the result names it.
int SetRow(std::string_view kindName) {
    // Returns the row of ① for a kind name; any other name gives -1 and is not counted.
    if (kindName == "明刻") return 0;
    if (kindName == "暗刻") return 1;
    if (kindName == "明槓") return 2;
    if (kindName == "暗槓") return 3;
    return -1;
}

}  // namespace

FrmHukeisan::FrmHukeisan(QWidget* parent, const RefState& s)
    : RefWindow(parent, QStringLiteral("frmHukeisan"), QStringLiteral("基本符早見表"), s) {
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // ① sets.
    Head(QString(), QStringLiteral("①《面子の点数》"), QRect(kM, 8, 200, 24), 15)
        ->setAlignment(left);
    Label(QStringLiteral("lblKoKaHu0"), QStringLiteral("〔０符〕"), QRect(kM + 210, 8, 90, 24));
    Box(QRect(kM, kTableY, kKindW, 26));
    const QString atri[] = {QStringLiteral("●中張牌"), QStringLiteral("■ヤオチュウ牌")};
    for (int c = 0; c < 2; ++c) {
        const QRect r(kM + kKindW + c * kCellW, kTableY, kCellW, 26);
        Box(r);
        Head(QStringLiteral("lblKoKaAtri_%1").arg(c), atri[c], r);
    }
    const QString kinds[] = {QStringLiteral("明刻(ポン)"), QStringLiteral("暗刻"),
                             QStringLiteral("明槓"), QStringLiteral("暗槓")};
    // Indexed by row*2+column. For example, index 5 is row 2 (明槓), column 1 (ヤオチュウ牌), which is
    // １６符.
    const QString fu[] = {QStringLiteral("２符"),   QStringLiteral("４符"),
                          QStringLiteral("４符"),   QStringLiteral("８符"),
                          QStringLiteral("８符"),   QStringLiteral("１６符"),
                          QStringLiteral("１６符"), QStringLiteral("３２符")};
    // Examples: 5萬 中 / 3筒 9索 / 6索 東 / 4萬 白; quads as tile, plate, tile.
    const int examples[8][3] = {{1115, 1115, 1115}, {1107, 1107, 1107}, {1123, 1123, 1123},
                                {1139, 1139, 1139}, {1136, 1162, 1136}, {1101, 1162, 1101},
                                {1114, 1161, 1114}, {1105, 1161, 1105}};
    for (int r = 0; r < 4; ++r) {
        // Rows start below the 26-pixel header row and are kRowH apart.
        const int y = kTableY + 26 + r * kRowH;
        const QRect kr(kM, y, kKindW, kRowH);
        Box(kr);
        Head(QStringLiteral("lblKoKaKind_%1").arg(r), kinds[r], kr);
        for (int c = 0; c < 2; ++c) {
            const int i = r * 2 + c;
            const QRect cell(kM + kKindW + c * kCellW, y, kCellW, kRowH);
            Box(cell);
            // Outline frames start hidden; MarkResult shows those that apply.
            Shape(QStringLiteral("shpKoKaMents_%1").arg(i), cell.adjusted(2, 2, -2, -2));
            Tiles(cell.x() + 8, y + 10, {examples[i][0], examples[i][1], examples[i][2]});
            Label(QStringLiteral("lblKoKaHu_%1").arg(i), fu[i],
                  QRect(cell.x() + 84, y, kCellW - 88, kRowH), 14);
        }
    }
    // Placed just below the four set rows, with a 6-pixel gap.
    const int yNotes = kTableY + 26 + 4 * kRowH + 6;
    Label(QString(), QStringLiteral("中張牌は数牌の二～八"), QRect(kM, yNotes, 400, 20), 13, left);
    Label(QString(), QStringLiteral("ヤオチュウ牌は数牌の一，九と字牌"),
          QRect(kM, yNotes + 20, 400, 20), 13, left);

    // ② pair and ③ wait.
    const auto item = [&](const QString& kindName, const QString& huName, const QString& shape,
                          const QString& kind, const QString& hu, int y,
                          std::initializer_list<int> tiles) {
        // Each ② and ③ entry is a 200×42 box at kRightX holding a kind label, tiles and a fu
        // label, outlined by a hidden frame named by shape.
        const QRect r(kRightX, y, 200, 42);
        Box(r);
        Shape(shape, r.adjusted(2, 2, -2, -2));
        Label(kindName, kind, QRect(kRightX + 4, y, 64, 42), 14, left);
        Tiles(kRightX + 70, y + 6, tiles);
        Label(huName, hu, QRect(kRightX + 140, y, 56, 42), 14);
    };
    Head(QString(), QStringLiteral("②《雀頭の点数》"), QRect(kRightX, 8, 170, 24), 15)
        ->setAlignment(left);
    Label(QStringLiteral("lblAtamaHu0"), QStringLiteral("〔０符〕"),
          QRect(kRightX + 170, 8, 80, 24));
    item(QStringLiteral("lblAtamaKind_0"), QStringLiteral("lblAtamaHu_0"),
         QStringLiteral("shpAtama_0"), QStringLiteral("飜牌"), QStringLiteral("２符"), kTableY,
         {1107, 1107});
    item(QStringLiteral("lblAtamaKind_1"), QStringLiteral("lblAtamaHu_1"),
         QStringLiteral("shpAtama_1"), QStringLiteral("連風"), QStringLiteral("４符"), kTableY + 44,
         {1101, 1101});
    const int yMachi = kTableY + 96;
    Head(QString(), QStringLiteral("③《待ちの点数》"), QRect(kRightX, yMachi, 170, 24), 15)
        ->setAlignment(left);
    Label(QStringLiteral("lblMachiHu0"), QStringLiteral("〔０符〕"),
          QRect(kRightX + 170, yMachi, 80, 24));
    // The name suffixes use the wait codes 1, 2 and 4 rather than 0 to 2, so MarkResult can build
    // the names straight from MachiKind.
    const int machi[] = {1, 2, 4};
    const QString machiName[] = {QStringLiteral("間張"), QStringLiteral("辺張"),
                                 QStringLiteral("単騎")};
    const std::initializer_list<int> machiTiles[] = {{1121, 1123}, {1111, 1112}, {1102}};
    for (int k = 0; k < 3; ++k) {
        item(QStringLiteral("lblMachiKind_%1").arg(machi[k]),
             QStringLiteral("lblMachiHu_%1").arg(machi[k]),
             QStringLiteral("shpMachiMents_%1").arg(machi[k]), machiName[k], QStringLiteral("２符"),
             yMachi + 28 + k * 44, machiTiles[k]);
    }

    // ④ way of winning, ⑤ menzen, ⑥ the base.
    const int yLow = yNotes + 50;
    const int colW = 200;
    const QString lowHeads[] = {QStringLiteral("④《アガリの点数》"),
                                QStringLiteral("⑤《門前加符の点数》"),
                                QStringLiteral("⑥《副底の点数》")};
    for (int k = 0; k < 3; ++k) {
        Head(QString(), lowHeads[k], QRect(kM + k * colW, yLow, colW, 24), 15)->setAlignment(left);
    }
    Label(QStringLiteral("lblAgari_0"), QStringLiteral("ロンアガリ　０符"),
          QRect(kM + 16, yLow + 26, colW - 16, 22), 14, left);
    Label(QStringLiteral("lblAgari_1"), QStringLiteral("ツモアガリ　２符"),
          QRect(kM + 16, yLow + 48, colW - 16, 22), 14, left);
    Label(QStringLiteral("lblKahu_0"), QStringLiteral("その他    　０符"),
          QRect(kM + colW + 16, yLow + 26, colW - 16, 22), 14, left);
    Label(QStringLiteral("lblKahu_1"), QStringLiteral("門前ロン　１０符"),
          QRect(kM + colW + 16, yLow + 48, colW - 16, 22), 14, left);
    Label(QStringLiteral("lblHuutei"), QStringLiteral("２０符"),
          QRect(kM + 2 * colW + 16, yLow + 26, colW - 16, 22), 14, left);

    // The fu total of the result, item by item.
    const QRect sums(kRightX + 200 + 24, yMachi + 28, 0, 8 * 20);
    // A number column and a right-aligned fu column, each eight text lines high, to the right of
    // ③. Both stay empty unless MarkResult fills them.
    Label(QStringLiteral("lblSikiNo"), QString(), QRect(sums.x(), sums.y(), 30, sums.height()), 14,
          Qt::AlignLeft | Qt::AlignTop);
    Label(QStringLiteral("lblSikiHu"), QString(),
          QRect(sums.x() + 30, sums.y(), kWidth - sums.x() - 30 - kM, sums.height()), 14,
          Qt::AlignRight | Qt::AlignTop);

    auto* yougo = new QPushButton(QStringLiteral("用語説明"), this);
    yougo->setObjectName(QStringLiteral("cmdYougo"));
    yougo->setGeometry(kM, yLow + 86, 100, 30);
    connect(yougo, &QPushButton::clicked, this, [this] { FrmYougo(this, 1).exec(); });
    AddClose(kWidth, yLow + 86);
    MarkResult();
}

// Places the tile pictures left to right from x, one small tile width apart.
void FrmHukeisan::Tiles(int x, int y, std::initializer_list<int> pictures) {
    for (int number : pictures) {
        auto* l = new QLabel(this);
        l->setGeometry(x, y, kSmallTile.width(), kSmallTile.height());
        l->setPixmap(ui::Picture(number, kSmallTile, devicePixelRatioF()));
        x += kSmallTile.width();
    }
}

// Creates a hidden yellow outline with the given object name for MarkResult to reveal.
QFrame* FrmHukeisan::Shape(const QString& name, const QRect& r) {
    auto* f = new QFrame(this);
    f->setObjectName(name);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("border:2px solid #ffff00;"));
    f->hide();
    return f;
}

void FrmHukeisan::MarkResult() {
    // Nothing is marked without a result, or for yakuman or seven pairs.
    if (!st.Result || st.Yakuman || st.Nml.ChiitoiFlg) return;
    const core::YakuNmlRes& n = st.Nml;
    const auto label = [this](const QString& name) { return findChild<QLabel*>(name); };
    const auto shape = [this](const QString& name) {
        if (auto* f = findChild<QFrame*>(name)) f->show();
    };
    int count[8] = {};
    int setsFu = 0;
    // Sets 1 to 4 are the four sets. Their fu all count toward ①, but only kinds that SetRow knows
    // get a cell. The column is 0 for a ● mark and 1 otherwise, so two 暗刻 without ● both increment
    // count[3].
    for (int i = 1; i <= 4; ++i) {
        const core::MentsSet& m = n.ments.sets[i];
        setsFu += m.Hu;
        const int row = SetRow(m.KindName);
        if (row < 0) continue;
        ++count[row * 2 + (m.HuMark == "●" ? 0 : 1)];
    }
    bool anySet = false;
    for (int i = 0; i < 8; ++i) {
        if (count[i] == 0) continue;
        anySet = true;
        QLabel* cell = label(QStringLiteral("lblKoKaHu_%1").arg(i));
        // A cell counted more than once gains a line such as （２組） after its fu text.
        if (count[i] > 1) {
            cell->setText(cell->text() + QStringLiteral("\n（") + FullQ(count[i]) +
                          QStringLiteral("組）"));
        }
        Mark(cell);
        Mark(label(QStringLiteral("lblKoKaKind_%1").arg(i / 2)));
        shape(QStringLiteral("shpKoKaMents_%1").arg(i));
    }
    // With no triplet or quad counted, ①'s 〔０符〕 label is marked instead.
    if (!anySet) Mark(label(QStringLiteral("lblKoKaHu0")));
    // Set 0 is the pair. Integer division maps 2 fu to entry 0 (2/4 = 0) and 4 fu to entry 1 (4/4
    // = 1). Any other value marks 〔０符〕.
    const int pairFu = n.ments.sets[0].Hu;
    if (pairFu == 2 || pairFu == 4) {
        const int k = pairFu / 4;
        Mark(label(QStringLiteral("lblAtamaKind_%1").arg(k)));
        Mark(label(QStringLiteral("lblAtamaHu_%1").arg(k)));
        shape(QStringLiteral("shpAtama_%1").arg(k));
    } else {
        Mark(label(QStringLiteral("lblAtamaHu0")));
    }
    // Only a 2-fu wait is marked, using MachiKind as the suffix that matches the codes 1, 2 and 4
    // built above.
    if (n.MachiHu == 2) {
        Mark(label(QStringLiteral("lblMachiKind_%1").arg(n.MachiKind)));
        Mark(label(QStringLiteral("lblMachiHu_%1").arg(n.MachiKind)));
        shape(QStringLiteral("shpMachiMents_%1").arg(n.MachiKind));
    } else {
        Mark(label(QStringLiteral("lblMachiHu0")));
    }
    Mark(label(QStringLiteral("lblAgari_%1").arg(st.Tumo ? 1 : 0)));
    // MenzenHu/10 picks the entry: 10 fu gives lblKahu_1 and 0 gives lblKahu_0.
    Mark(label(QStringLiteral("lblKahu_%1").arg(n.MenzenHu / 10)));
    // The 20-fu base is always marked.
    Mark(label(QStringLiteral("lblHuutei")));
    label(QStringLiteral("lblSikiNo"))->setText(QStringLiteral("①\n②\n③\n④\n⑤\n⑥\n\n合計"));
    // Lists ① to ⑥ and then HuRaw as the total, with ⑥ fixed at 20. The blank line in lblSikiNo
    // keeps 合計 level with the total below the dashes.
    label(QStringLiteral("lblSikiHu"))
        ->setText(FullQ(setsFu) + QLatin1Char('\n') + FullQ(pairFu) + QLatin1Char('\n') +
                  FullQ(n.MachiHu) + QLatin1Char('\n') + FullQ(n.TumoHu) + QLatin1Char('\n') +
                  FullQ(n.MenzenHu) + QStringLiteral("\n２０\n----------\n") + FullQ(n.HuRaw));
}

}  // namespace dravelo
