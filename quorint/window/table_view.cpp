/*
 * Paints the game table from a TableModel fetched on every paint, and turns mouse input on the
 * user's hand into callbacks. The Game constructor also supplies learning aids, hover tracking and
 * clicks; the model-only constructor serves a replay, where the aids stay empty and clicks are
 * ignored. Pictures are named by numbers: 1000 x seat as the base, plus 100 + tile code for a
 * face, plus another 100 when lit, with other offsets for backs, sticks, balloons and winds.
 * cache_ supplies each picture at the device's pixel ratio. Painting runs back to front: felt,
 * centre, wall, rivers, hands and melds, sticks, balloons, aids strip, then the indicate line.
 */
#include "table_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/notation.h"
#include "quorint/dialogs/dialog_text.h"
#include "table_layout.h"
#include "ui/table_aids_paint.h"
#include "wait_view.h"

namespace quorint {
namespace {
const QColor kFelt(18, 96, 62);
const QColor kFeltDark(10, 70, 44);
const QColor kPanel(8, 52, 34);
const QColor kText(240, 240, 230);

int Base(int seat) {
    // Seat s's pictures start at 1000*s: seat 3's face of tile code 5 is 3105, or 3205 when lit.
    return 1000 * seat;
}
// A tile lying sideways uses the picture of the next seat's set.
int SideBase(int seat) {
    // The next seat wraps around: seat 4 gives 4 % 4 + 1 = 1, so 1000, and seat 1 gives 2000.
    return 1000 * (seat % 4 + 1);
}

QString Num(long v) {
    return QString::number(v);
}

}  // namespace

TableView::TableView(QWidget* parent, const Game& game)
    : TableView(parent, [&game] { return game.Table(); }) {
    game_ = &game;
    setMouseTracking(true);
}

TableView::TableView(QWidget* parent, std::function<TableModel()> model)
    : QWidget(parent), model_(std::move(model)) {
    setFixedSize(kTableWidth, kViewHeight);
    // paintEvent fills the whole rect first, so Qt need not erase the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TableView::Draw(QPainter& p, int number, const QRect& r) {
    // The painter's device: a picture of the table may be drawn at another scale.
    p.drawPixmap(r, cache_.Get(number, p.device()->devicePixelRatioF()));
}

int TableView::HandPicture(const TableModel& m, int seat, const HandTile& t) {
    // Only a face-up tile can be lit (+100); standing backs use 151 + PiColor and lying backs 154
    // + PiColor.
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
    // The model is rebuilt at every paint, so apart from hover_ the view keeps no game state of
    // its own.
    const TableModel m = model_();
    // A replay has no game behind it, and no aids.
    const TableAids a = game_ ? Aids(*game_) : TableAids{};
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), kFelt);
    p.setPen(QPen(kFeltDark, 2));
    p.drawRect(QRect(100, 92, 392, 360));
    if (m.Centre) PaintCentre(p, m);
    if (m.WallShown) PaintWall(p, m);
    for (int s = 1; s <= 4; ++s) {
        PaintRiver(p, s, m.Seat[s], a);
        if (!m.Seat[s].Hand.empty()) {
            PaintHand(p, m, s, a);
            PaintMelds(p, m, s, a);
        }
    }
    for (int s = 1; s <= 4; ++s) {
        // Sticks are drawn after all hands and melds, and balloons after the sticks, so each lies
        // on top of what came before.
        if (m.Seat[s].Stick) Draw(p, Base(s) + 1, RiichiStickRect(s));
    }
    for (int s = 1; s <= 4; ++s) {
        const int k = static_cast<int>(m.Seat[s].Speech);
        // A Speech value k of 1-7 selects picture Base + 31 to Base + 37; 0 shows no balloon.
        if (k != 0) Draw(p, Base(s) + 30 + k, BalloonRect(s));
    }
    PaintAids(p, m, a);
    PaintIndicate(p, m);
}

int TableView::WaitsTile(const TableModel& m) const {
    // Only while the user must discard. A hovered tile wins, then the first lit tile; otherwise
    // the result is 0 and the panel shows the current waits. hover_ is range-checked because it
    // may point past a hand that has since shrunk.
    if (game_->Waiting() != Game::UserWait::Discard) return 0;
    const std::vector<HandTile>& hand = m.Seat[1].Hand;
    if (hover_ >= 1 && hover_ <= static_cast<int>(hand.size())) return hover_;
    for (size_t i = 0; i < hand.size(); ++i) {
        if (hand[i].Lit) return static_cast<int>(i) + 1;
    }
    return 0;
}

void TableView::PaintAids(QPainter& p, const TableModel& m, const TableAids& a) {
    // The strip is cleared on every paint because mouse moves repaint only this strip.
    p.fillRect(QRect(0, kAidsTop - 2, kTableWidth, kAidsHeight + 4), kFelt);
    if (m.Centre) {
        if (a.TurnSeat >= 1)
            ui::PaintTurnGlow(p, NameRect(a.TurnSeat).united(ScoreRect(a.TurnSeat)));
        if (a.Dealer >= 1) ui::PaintDealerMark(p, DealerMarkRect(a.Dealer));
    }
    if (a.Furiten) ui::PaintFuritenMark(p, kFuritenRect);
    if (!a.ShowWaits) {
        if (a.DiscardDue)
            ui::PaintPrompt(p, kWaitsRect.adjusted(0, 8, -300, -8), "捨て牌を選んでください");
        return;
    }
    const int pos = WaitsTile(m);
    if (pos > 0) {
        // These are the waits left if seat 1 discards tile pos; the panel is labelled with that
        // tile's name.
        const core::WaitList w = WaitsAfterDiscard(*game_, 1, pos);
        const core::PiCode pi = m.Seat[1].Hand[static_cast<size_t>(pos) - 1].Pi;
        ui::PaintWaitsPanel(p, kWaitsRect, w, Q(core::TileName(pi)) + "\n切り");
        // When that discard would leave the hand not ready, the prompt is still drawn over the
        // panel if a discard is due.
        if (!w.Ready() && a.DiscardDue) {
            ui::PaintPrompt(p, kWaitsRect.adjusted(0, 8, -300, -8), "捨て牌を選んでください");
        }
    } else if (a.DiscardDue) {
        ui::PaintPrompt(p, kWaitsRect.adjusted(0, 8, -300, -8), "捨て牌を選んでください");
    } else {
        ui::PaintWaitsPanel(p, kWaitsRect, a.Waits, "待ち");
    }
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
        // A StartDealerWind of 0 draws no marker; otherwise the picture is Base + 10 + wind.
        if (seat.StartDealerWind != 0) {
            Draw(p, Base(s) + 10 + seat.StartDealerWind, DealerMarkerRect(s));
        }
        if (seat.SeatWind >= 1) Draw(p, Base(s) + 20 + seat.SeatWind, SeatWindRect(s));
        p.setPen(kText);
        p.setFont(small);
        p.drawText(NameRect(s), Qt::AlignCenter, Q(seat.Name));
        const QRect sr = ScoreRect(s);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        // The leading seat gets a yellow box, and a negative score gets red text.
        p.setBrush(seat.ScoreColour == ScoreClass::Leading ? QColor(255, 255, 0)
                                                           : QColor(255, 255, 255));
        p.drawRect(sr.adjusted(0, 0, -1, -1));
        p.setPen(seat.ScoreColour == ScoreClass::Negative ? QColor(255, 0, 0) : QColor(0, 0, 0));
        p.drawText(sr, Qt::AlignCenter, Num(seat.Score));
    }
}

void TableView::PaintWall(QPainter& p, const TableModel& m) {
    // The wall always uses seat 1's lying back (1154 + PiColor) and seat 1's faces (1100 + code).
    const int back = 1000 + 154 + m.PiColor;
    for (int stack = 1; stack <= 7; ++stack) {
        const WallStack& w = m.Wall[stack];
        // Lower layer first, so the upper tile lies on it.
        if (w.Lower == WallFace::Back) Draw(p, back, WallTileRect(stack, true));
        // A lower tile turned face up is drawn in the ura row rather than under its upper tile.
        if (w.Lower == WallFace::Up) Draw(p, 1100 + w.LowerPi, UraTileRect(stack));
        if (w.Upper != WallFace::Hidden) {
            Draw(p, w.Upper == WallFace::Back ? back : 1100 + w.UpperPi,
                 WallTileRect(stack, false));
        }
    }
}

void TableView::PaintRiver(QPainter& p, int seat, const SeatModel& m, const TableAids& a) {
    int shown = 0, left = kRiverLeft;
    const int count = static_cast<int>(m.River.size());
    for (const RiverTile& t : m.River) {
        ++shown;
        // The 10th tile starts row 1 back at kRiverLeft; every tile after the 9th stays in row 1
        // and extends it rightwards.
        if (shown == kRiverRowLength + 1) left = kRiverLeft;
        const int row = shown > kRiverRowLength ? 1 : 0;
        const int number =
            (t.Sideways ? SideBase(seat) : Base(seat)) + 100 + t.Pi + (t.Lit ? 100 : 0);
        const QRect r = RiverTileRect(seat, row, left, t.Sideways);
        Draw(p, number, r);
        if (a.Dora[t.Pi] > 0) ui::PaintDoraMark(p, r);
        // Only the newest tile of the seat that discarded last gets the mark.
        if (seat == a.LastDiscardSeat && shown == count) ui::PaintLastDiscardMark(p, r);
        // A sideways tile advances the next left edge by 40, an upright one by 32.
        left += t.Sideways ? kFaceH : kTileW;
    }
}

void TableView::PaintHand(QPainter& p, const TableModel& m, int seat, const TableAids& a) {
    int i = 0;
    for (const HandTile& t : m.Seat[seat].Hand) {
        const int number = HandPicture(m, seat, t);
        // The height comes from the picture size: if either side is 24 (a standing back, turned or
        // not), the tile is 24 high, otherwise 40.
        const int h = cache_.SizeOf(number).height() == kStandingBackH ||
                              cache_.SizeOf(number).width() == kStandingBackH
                          ? kStandingBackH
                          : kFaceH;
        const QRect r = HandTileRect(seat, ++i, h);
        Draw(p, number, r);
        if (t.Face != TileFace::Up) continue;
        if (a.Dora[t.Pi] > 0) ui::PaintDoraMark(p, r);
        // KeepsReady is indexed by the 1-based hand position, which ++i above has already set.
        if (seat == 1 && a.ShowWaits && a.KeepsReady[i]) ui::PaintKeepsReadyMark(p, r);
    }
}

void TableView::PaintMelds(QPainter& p, const TableModel& m, int seat, const TableAids& a) {
    // Melds start at the seat's right end and run leftwards.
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
                    // A kan stack uses picture 164, or 165 when sideways.
                    number = Base(seat) + (t.Sideways ? 165 : 164);
                    break;
                case MeldTileFace::Up:
                    number = (t.Sideways ? SideBase(seat) : Base(seat)) + 100 + t.Pi;
                    break;
            }
            const QRect r = MeldTileRect(seat, right, t.Sideways);
            Draw(p, number + add, r);
            if (t.Face == MeldTileFace::Up && a.Dora[t.Pi] > 0) ui::PaintDoraMark(p, r);
            // Neighbouring tiles overlap by 1 px: a pon of three upright tiles starting at 584 has
            // right edges 584, 553 and 522, so the next meld starts at 491 - 3 = 488.
            right -= (t.Sideways ? kFaceH : kTileW) - 1;
        }
        right -= 4 - 1;
    }
}

void TableView::PaintIndicate(QPainter& p, const TableModel& m) {
    p.fillRect(kIndicateRect, QColor(250, 246, 228));
    // The indicate strip is cleared even when there is no text.
    if (m.Indicate.empty()) return;
    QFont f = font();
    f.setPixelSize(14);
    p.setFont(f);
    p.setPen(QColor(0, 0, 160));
    p.drawText(kIndicateRect.adjusted(8, 0, -8, 0), Qt::AlignVCenter | Qt::AlignLeft,
               Q(m.Indicate));
}

int TableView::HandTileAt(QPoint pt) const {
    // Only seat 1's first PiSum tiles are hit-tested, always at the full face height; with no
    // game, the result is 0.
    if (game_ == nullptr) return 0;
    const PlyInfo& ply = game_->Ply[1];
    for (int i = 1; i <= ply.PiSum; ++i) {
        if (HandTileRect(1, i, kFaceH).contains(pt)) return i;
    }
    return 0;
}

QPoint TableView::HandTileCentre(int pos) const {
    // No range check: keyPressEvent passes only a position in 1..PiSum, or 1.
    return HandTileRect(1, pos, kFaceH).center();
}

void TableView::mousePressEvent(QMouseEvent* e) {
    if (game_ == nullptr) return;
    const QPoint pt = e->position().toPoint();
    if (e->button() == Qt::RightButton) {
        // A right click passes the global position, which ShowPopUp uses as the menu's place.
        if (onRightClick) onRightClick(e->globalPosition().toPoint());
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    // Until some of seat 1's hand is shown, a left click counts as a click elsewhere.
    const int pos = game_->Shown().seat[1].handShown > 0 ? HandTileAt(pt) : 0;
    if (pos > 0) {
        if (onHandClick) onHandClick(pos);
    } else if (onOtherClick) {
        onOtherClick();
    }
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
    const int pos = HandTileAt(e->position().toPoint());
    // Only a change of hovered tile repaints, and only the aids strip, because the waits panel
    // depends on hover_.
    if (pos != hover_) {
        hover_ = pos;
        update(QRect(0, kAidsTop - 2, kTableWidth, kAidsHeight + 4));
    }
    // onHover fires on every move over a tile, even when the tile has not changed.
    if (pos > 0 && onHover) onHover(pos);
}

void TableView::leaveEvent(QEvent*) {
    // Leaving the view clears the hover, so the panel goes back to the current waits.
    if (hover_ == 0) return;
    hover_ = 0;
    update(QRect(0, kAidsTop - 2, kTableWidth, kAidsHeight + 4));
}

}  // namespace quorint
