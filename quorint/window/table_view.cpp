#include "table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "quorint/dialogs/dialog_text.h"
#include "table_layout.h"

namespace quorint {
namespace {
const QColor kFelt(18, 96, 62);
const QColor kFeltDark(10, 70, 44);
const QColor kPanel(8, 52, 34);
const QColor kText(240, 240, 230);

int Base(int seat) {
    return 1000 * seat;
}
// A tile lying sideways uses the picture of the next seat's set.
int SideBase(int seat) {
    return 1000 * (seat % 4 + 1);
}

QString Num(long v) {
    return QString::number(v);
}

}  // namespace

TableView::TableView(QWidget* parent, const Game& game) : QWidget(parent), game_(game) {
    setFixedSize(kTableWidth, kViewHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::Draw(QPainter& p, int number, const QRect& r) {
    p.drawPixmap(r, cache_.Get(number, devicePixelRatioF()));
}

int TableView::HandPicture(const TableModel& m, int seat, const HandTile& t) {
    const int face = Base(seat) + 100 + t.Pi;
    switch (t.Face) {
        case TileFace::StandingBack:
            return Base(seat) + 151 + m.PiColor;
        case TileFace::LyingBack:
            return Base(seat) + 154 + m.PiColor;
        case TileFace::Up:
            break;
    }
    return t.Lit ? face + 100 : face;
}

void TableView::paintEvent(QPaintEvent*) {
    const TableModel m = game_.Table();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kFelt);
    p.setPen(QPen(kFeltDark, 2));
    p.drawRect(QRect(100, 92, 392, 360));
    if (m.Centre) PaintCentre(p, m);
    if (m.WallShown) PaintWall(p, m);
    for (int s = 1; s <= 4; ++s) {
        PaintRiver(p, s, m.Seat[s]);
        if (!m.Seat[s].Hand.empty()) {
            PaintHand(p, m, s);
            PaintMelds(p, m, s);
        }
    }
    for (int s = 1; s <= 4; ++s) {
        if (m.Seat[s].Stick) Draw(p, Base(s) + 1, RiichiStickRect(s));
    }
    for (int s = 1; s <= 4; ++s) {
        const int k = static_cast<int>(m.Seat[s].Speech);
        if (k != 0) Draw(p, Base(s) + 30 + k, BalloonRect(s));
    }
    PaintIndicate(p, m);
}

void TableView::PaintCentre(QPainter& p, const TableModel& m) {
    p.setPen(QPen(QColor(200, 170, 90), 1));
    p.setBrush(kPanel);
    p.drawRoundedRect(kRoundPanel.adjusted(0, 0, -1, -1), 4, 4);
    QFont big = font();
    big.setPixelSize(18);
    big.setBold(true);
    QFont small = font();
    small.setPixelSize(12);

    p.setFont(big);
    p.setPen(QColor(255, 220, 120));
    p.drawText(QRect(kRoundPanel.x(), kRoundPanel.y() + 2, kRoundPanel.width(), 22),
               Qt::AlignCenter, Q(m.RoundLabel));

    p.setFont(small);
    p.setPen(kText);
    const int y = kRoundPanel.y() + 26;
    Draw(p, 1002, QRect(224, y + 4, 36, 5));
    p.drawText(QRect(262, y - 2, 34, 16), Qt::AlignLeft | Qt::AlignVCenter, Full(m.Honba) + "本");
    Draw(p, 1001, QRect(300, y + 4, 36, 5));
    p.drawText(QRect(338, y - 2, 36, 16), Qt::AlignLeft | Qt::AlignVCenter,
               Full(m.RiichiSticks) + "本");
    p.drawText(QRect(kRoundPanel.x(), y + 14, kRoundPanel.width(), 16), Qt::AlignCenter,
               "残りツモ　" + Full(m.RestTiles) + "個");
    if (m.TwoHanMinimum) {
        p.setPen(QColor(255, 120, 110));
        p.drawText(QRect(kRoundPanel.x(), y + 28, kRoundPanel.width(), 14), Qt::AlignCenter,
                   "（二飜縛り）");
    }

    for (int s = 1; s <= 4; ++s) {
        const SeatModel& seat = m.Seat[s];
        if (seat.StartDealerWind != 0) {
            Draw(p, Base(s) + 10 + seat.StartDealerWind, DealerMarkerRect(s));
        }
        if (seat.SeatWind >= 1) Draw(p, Base(s) + 20 + seat.SeatWind, SeatWindRect(s));
        p.setPen(kText);
        p.setFont(small);
        p.drawText(NameRect(s), Qt::AlignCenter, Q(seat.Name));
        const QRect sr = ScoreRect(s);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(seat.ScoreColour == ScoreClass::Leading ? QColor(255, 255, 0)
                                                           : QColor(255, 255, 255));
        p.drawRect(sr.adjusted(0, 0, -1, -1));
        p.setPen(seat.ScoreColour == ScoreClass::Negative ? QColor(255, 0, 0) : QColor(0, 0, 0));
        p.drawText(sr, Qt::AlignCenter, Num(seat.Score));
    }
}

void TableView::PaintWall(QPainter& p, const TableModel& m) {
    const int back = 1000 + 154 + m.PiColor;
    for (int stack = 1; stack <= 7; ++stack) {
        const WallStack& w = m.Wall[stack];
        // Lower layer first, so the upper tile lies on it.
        if (w.Lower == WallFace::Back) Draw(p, back, WallTileRect(stack, true));
        if (w.Lower == WallFace::Up) Draw(p, 1100 + w.LowerPi, UraTileRect(stack));
        if (w.Upper != WallFace::Hidden) {
            Draw(p, w.Upper == WallFace::Back ? back : 1100 + w.UpperPi,
                 WallTileRect(stack, false));
        }
    }
}

void TableView::PaintRiver(QPainter& p, int seat, const SeatModel& m) {
    int shown = 0, left = kRiverLeft;
    for (const RiverTile& t : m.River) {
        ++shown;
        if (shown == kRiverRowLength + 1) left = kRiverLeft;
        const int row = shown > kRiverRowLength ? 1 : 0;
        const int number =
            (t.Sideways ? SideBase(seat) : Base(seat)) + 100 + t.Pi + (t.Lit ? 100 : 0);
        Draw(p, number, RiverTileRect(seat, row, left, t.Sideways));
        left += t.Sideways ? kFaceH : kTileW;
    }
}

void TableView::PaintHand(QPainter& p, const TableModel& m, int seat) {
    int i = 0;
    for (const HandTile& t : m.Seat[seat].Hand) {
        const int number = HandPicture(m, seat, t);
        const int h = TileCache::SizeOf(number).height() == kStandingBackH ||
                              TileCache::SizeOf(number).width() == kStandingBackH
                          ? kStandingBackH
                          : kFaceH;
        Draw(p, number, HandTileRect(seat, ++i, h));
    }
}

void TableView::PaintMelds(QPainter& p, const TableModel& m, int seat) {
    int right = MeldStart(seat);
    for (const Meld& meld : m.Seat[seat].Melds) {
        const int add = meld.Lit ? 100 : 0;
        for (const MeldTile& t : meld.Tiles) {
            int number = 0;
            switch (t.Face) {
                case MeldTileFace::ClosedBack:
                    number = Base(seat) + 161 + m.PiColor;
                    break;
                case MeldTileFace::KanStack:
                    number = Base(seat) + (t.Sideways ? 165 : 164);
                    break;
                case MeldTileFace::Up:
                    number = (t.Sideways ? SideBase(seat) : Base(seat)) + 100 + t.Pi;
                    break;
            }
            Draw(p, number + add, MeldTileRect(seat, right, t.Sideways));
            right -= (t.Sideways ? kFaceH : kTileW) - 1;
        }
        right -= 4 - 1;
    }
}

void TableView::PaintIndicate(QPainter& p, const TableModel& m) {
    p.fillRect(kIndicateRect, QColor(250, 246, 228));
    if (m.Indicate.empty()) return;
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(kIndicateRect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
               Q(m.Indicate));
}

int TableView::HandTileAt(QPoint pt) const {
    const PlyInfo& ply = game_.Ply[1];
    for (int i = 1; i <= ply.PiSum; ++i) {
        if (HandTileRect(1, i, kFaceH).contains(pt)) return i;
    }
    return 0;
}

QPoint TableView::HandTileCentre(int pos) const {
    return HandTileRect(1, pos, kFaceH).center();
}

void TableView::mousePressEvent(QMouseEvent* e) {
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::RightButton) {
        if (onRightClick) onRightClick(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    const int pos = game_.Shown().seat[1].handShown > 0 ? HandTileAt(pt) : 0;
    if (pos > 0) {
        if (onHandClick) onHandClick(pos);
    } else if (onOtherClick) {
        onOtherClick();
    }
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
    const int pos = HandTileAt(e->position().toPoint());
    if (pos > 0 && onHover) onHover(pos);
}

}  // namespace quorint
