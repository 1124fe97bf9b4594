#include "table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "game_texts.h"
#include "quorint/dialogs/dialog_text.h"
#include "seat.h"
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

QString KanjiNum(int n) {
    static const char* kKanji[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    return n >= 1 && n <= 9 ? QString::fromUtf8(kKanji[n]) : QString();
}
}  // namespace

TableView::TableView(QWidget* parent, const Game& game, const TableState& state)
    : QWidget(parent), game_(game), state_(state) {
    setFixedSize(kTableWidth, kViewHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::Draw(QPainter& p, int number, const QRect& r) {
    p.drawPixmap(r, cache_.Get(number, devicePixelRatioF()));
}

int TableView::HandPicture(int seat, int i) const {
    const PlyInfo& ply = game_.Ply[seat];
    const PiCode pi = ply.TePi[i];
    const int color = game_.Set.PiColor;
    const int face = Base(seat) + 100 + pi;
    const int mode = state_.seat[seat].handMode;
    const bool drawn = i == ply.PiSum && ply.SuteFlg == 1;
    switch (mode) {
        case 4:
        case 6:
            return face;
        case 5:
            return drawn ? face + 100 : face;
        case 7:
            return face + 100;
        case 9:
            if (game_.Agari.TenpaiFlg[seat] == 1) return face;
            return seat == 1 ? face + 100 : Base(seat) + 154 + color;
        default:
            break;
    }
    if (seat != 1 && !openHands_) return Base(seat) + 151 + color;
    bool lit = mode == 1 && drawn;
    if (seat == 1 && game_.Waiting() != Game::UserWait::None) lit = game_.HandTileLit(i);
    return lit ? face + 100 : face;
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kFelt);
    p.setPen(QPen(kFeltDark, 2));
    p.drawRect(QRect(100, 92, 392, 360));
    if (state_.centre) PaintCentre(p);
    if (state_.wall != 0) PaintWall(p);
    for (int s = 1; s <= 4; ++s) {
        if (state_.seat[s].riverShown) PaintRiver(p, s);
        if (state_.seat[s].handShown > 0) {
            PaintHand(p, s);
            PaintMelds(p, s);
        }
    }
    for (int s = 1; s <= 4; ++s) {
        if (state_.centre && state_.seat[s].stick) Draw(p, Base(s) + 1, RiichiStickRect(s));
    }
    for (int s = 1; s <= 4; ++s) {
        const int k = state_.seat[s].balloon;
        if (k >= 1 && k <= 7) Draw(p, Base(s) + 30 + k, BalloonRect(s));
    }
    PaintIndicate(p);
}

void TableView::PaintCentre(QPainter& p) {
    const BaInfo& ba = game_.Ba;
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
    const QString kyoku = Q(WindName(ba.BaKaze)) + KanjiNum(ba.KyokuNo) + "局";
    p.drawText(QRect(kRoundPanel.x(), kRoundPanel.y() + 2, kRoundPanel.width(), 22),
               Qt::AlignCenter, kyoku);

    p.setFont(small);
    p.setPen(kText);
    const int y = kRoundPanel.y() + 26;
    Draw(p, 1002, QRect(224, y + 4, 36, 5));
    p.drawText(QRect(262, y - 2, 34, 16), Qt::AlignLeft | Qt::AlignVCenter,
               Full(ba.TumibooSum) + "本");
    Draw(p, 1001, QRect(300, y + 4, 36, 5));
    p.drawText(QRect(338, y - 2, 36, 16), Qt::AlignLeft | Qt::AlignVCenter,
               Full(ba.ReachbooSum) + "本");
    p.drawText(QRect(kRoundPanel.x(), y + 14, kRoundPanel.width(), 16), Qt::AlignCenter,
               "残りツモ　" + Full(ba.RestPiSum) + "個");
    if (ba.MinHan == 2) {
        p.setPen(QColor(255, 120, 110));
        p.drawText(QRect(kRoundPanel.x(), y + 28, kRoundPanel.width(), 14), Qt::AlignCenter,
                   "（二飜縛り）");
    }

    for (int s = 1; s <= 4; ++s) {
        const PlyInfo& ply = game_.Ply[s];
        if (s == ba.StartOya) Draw(p, Base(s) + 10 + ba.BaKaze, DealerMarkerRect(s));
        if (ply.ZaKaze >= 1) Draw(p, Base(s) + 20 + ply.ZaKaze, SeatWindRect(s));
        p.setPen(kText);
        p.setFont(small);
        p.drawText(NameRect(s), Qt::AlignCenter, Q(ply.Name));
        const QRect sr = ScoreRect(s);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(ply.Score > 30000 ? QColor(255, 255, 0) : QColor(255, 255, 255));
        p.drawRect(sr.adjusted(0, 0, -1, -1));
        p.setPen(ply.Score < 0 ? QColor(255, 0, 0) : QColor(0, 0, 0));
        p.drawText(sr, Qt::AlignCenter, Num(ply.Score));
    }
}

void TableView::PaintWall(QPainter& p) {
    const BaInfo& ba = game_.Ba;
    const int back = 1000 + 154 + game_.Set.PiColor;
    for (int stack = 1; stack <= 7; ++stack) {
        const WanEntry& upper = ba.WanPi[2 * stack - 1];
        const WanEntry& lower = ba.WanPi[2 * stack];
        const int upperState = state_.wall == 1 ? 1 : upper.State;
        const int lowerState = state_.wall == 1 ? 1 : lower.State;
        // Lower layer first, so the upper tile lies on it.
        if (lowerState == 1) Draw(p, back, WallTileRect(stack, true));
        if (lowerState == 2) Draw(p, 1100 + lower.Pi, UraTileRect(stack));
        if (upperState != 0) {
            Draw(p, upperState == 1 ? back : 1100 + upper.Pi, WallTileRect(stack, false));
        }
    }
}

void TableView::PaintRiver(QPainter& p, int seat) {
    const PlyInfo& ply = game_.Ply[seat];
    int shown = 0, left = kRiverLeft;
    bool nextSideways = false;
    for (int k = 1; k <= ply.SuteSum; ++k) {
        const SuteEntry& e = ply.SutePiList[k];
        const bool reachTile =
            (k == ply.ReachSuteSum && ply.Reach == 2) || (ply.Reach == 1 && k == ply.SuteSum);
        if (e.NakiHNo != 0) {
            // A claimed riichi discard passes its sideways mark to the next one.
            if (reachTile) nextSideways = true;
            continue;
        }
        const bool sideways = reachTile || nextSideways;
        nextSideways = false;
        ++shown;
        if (shown == kRiverRowLength + 1) left = kRiverLeft;
        const int row = shown > kRiverRowLength ? 1 : 0;
        const bool lit = k == ply.SuteSum && state_.seat[seat].riverNewestLit;
        const int number = (sideways ? SideBase(seat) : Base(seat)) + 100 + e.Pi + (lit ? 100 : 0);
        const QRect r = RiverTileRect(seat, row, left, sideways);
        Draw(p, number, r);
        left += sideways ? kFaceH : kTileW;
    }
}

void TableView::PaintHand(QPainter& p, int seat) {
    const PlyInfo& ply = game_.Ply[seat];
    const int n = std::min<int>(state_.seat[seat].handShown, ply.PiSum);
    for (int i = 1; i <= n; ++i) {
        const int number = HandPicture(seat, i);
        const int h = cache_.SizeOf(number).height() == kStandingBackH ||
                              cache_.SizeOf(number).width() == kStandingBackH
                          ? kStandingBackH
                          : kFaceH;
        Draw(p, number, HandTileRect(seat, i, h));
    }
}

void TableView::PaintMelds(QPainter& p, int seat) {
    const PlyInfo& ply = game_.Ply[seat];
    const int color = game_.Set.PiColor;
    int right = MeldStart(seat);
    for (int j = 1; j <= ply.MentsCnt; ++j) {
        const MentsRec& m = ply.Ments[j];
        const bool lit = state_.seat[seat].meldLit && j == ply.LastMentsIdx;
        const int add = lit ? 100 : 0;
        // Where the claimed tile came from, seen from the seat: 1 before, 2 across, 3 after.
        const int fromDr = m.FromHNo == 0 ? 0 : 4 - RelPos(m.FromHNo, seat);
        for (int pos = 3; pos >= 1; --pos) {
            PiCode pi = m.Pi;
            bool sideways = false;
            int number = 0;
            switch (m.Kind) {
                case kMentsChii:
                    pi = m.MentsPi[pos];
                    sideways = pos == 1;
                    break;
                case kMentsPon:
                    sideways = pos == fromDr;
                    break;
                case kMentsAnkan:
                    if (pos == 2) number = Base(seat) + 161 + color;
                    break;
                case kMentsMinkan:
                    if (pos == 2) {
                        number = Base(seat) + (fromDr == 2 ? 165 : 164);
                        sideways = fromDr == 2;
                    } else {
                        sideways = pos == fromDr;
                    }
                    break;
                default:
                    break;
            }
            if (number == 0) number = (sideways ? SideBase(seat) : Base(seat)) + 100 + pi;
            const QRect r = MeldTileRect(seat, right, sideways);
            Draw(p, number + add, r);
            right -= (sideways ? kFaceH : kTileW) - 1;
        }
        right -= 4 - 1;
    }
}

void TableView::PaintIndicate(QPainter& p) {
    p.fillRect(kIndicateRect, QColor(250, 246, 228));
    if (state_.indicate == 0) return;
    static const char* kText[5] = {"", "", "チーする牌を選んでください",
                                   "カンする牌を選んでください",
                                   "リーチのための捨て牌を選んでください"};
    const QString text = state_.indicate == 1 ? Q(game_.IndicateText()) : Q(kText[state_.indicate]);
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(kIndicateRect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft, text);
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
    const int pos = state_.seat[1].handShown > 0 ? HandTileAt(pt) : 0;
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
