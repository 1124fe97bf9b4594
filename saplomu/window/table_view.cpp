/*
 * Paints the two-player table and turns mouse and key input on it into callbacks. Each paint reads
 * a fresh table model and the aids from the game, then draws the frame, indicators, wind plate,
 * sticks, each side's river, hand and melds, the speech pictures and the aids strip, all as
 * numbered pictures from pictures_. HandIndexAt maps a point to a user hand slot: presses, double
 * clicks and moves on a tile go to the onHand callbacks, elsewhere to the onTable ones. The hover
 * index set by moves is read back by PaintAids.
 */
#include "table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "core/tile.h"
#include "core/notation.h"
#include "saplomu/engine/wait_view.h"
#include "table_layout.h"
#include "ui/table_aids_paint.h"

namespace saplomu {
namespace {
using namespace layout;

// Picture sets of one side: concealed (user only), highlighted, face, marked face.
int Face(int side) {
    // A tile's picture is its code added to a set's base; each marked set starts 50 above its face
    // set.
    return side == kUser ? 1200 : 2200;
}
int Marked(int side) {
    return side == kUser ? 1250 : 2250;
}

int PictureOf(int side, ShownTile s) {
    // The look picks the set and the code the member: a Hand tile of code 5 gives 1105. None gives
    // 0, which Put skips; the backs carry no code.
    switch (s.look) {
        case TileLook::None:
            return 0;
        case TileLook::Back:
            return 4301;
        case TileLook::BackDrawn:
            return 4302;
        case TileLook::Hand:
            return 1100 + s.tile;
        case TileLook::HandDrawn:
        case TileLook::HandLit:
            return 1150 + s.tile;
        case TileLook::Face:
            return Face(side) + s.tile;
        case TileLook::FaceMarked:
            return Marked(side) + s.tile;
    }
    return 0;
}

int MeldPictureOf(int side, const MeldModel& m, int k) {
    const int base = m.latest ? Marked(side) : Face(side);
    // The middle tile of an open or concealed kan is a fixed picture, base + 41 or base + 42: the
    // user's concealed kan that is not the latest gives 1242.
    if (k == 1 && m.kind == kMtMinkan) return base + 41;
    if (k == 1 && m.kind == kMtAnkan) return base + 42;
    return base + m.tiles[k];
}

// Every picture the table shows, drawn ahead while the window waits.
std::vector<int> TablePictures() {
    std::vector<int> n;
    for (core::PiCode c : core::kAllTiles) {
        for (int base : {1100, 1150, 1200, 1250, 2200, 2250, 3100}) n.push_back(base + c);
    }
    for (int k :
         {1241, 1242, 1291, 1292, 2241, 2242, 2291, 2292, 4101, 4102, 4201, 4202, 4111, 4112,
          4113, 4114, 4115, 4116, 4211, 4212, 4214, 4215, 4216, 4301, 4302, 4303, 1001}) {
        n.push_back(k);
    }
    return n;
}
}  // namespace

TableView::TableView(QWidget* parent, const Game& game)
    : QWidget(parent), g_(game), pictures_(core::Program::TwoPlayer, TablePictures()) {
    // Every layout position is in fixed pixels; mouse tracking sends moves without a button held,
    // for the hover, and strong focus lets keys reach keyPressEvent.
    setFixedSize(kTable);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole rect first, so Qt need not clear it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TableView::HandPicture(int side, int i) const {
    if (i < 1 || i > kHandMax) return 0;
    return PictureOf(side, g_.Table().side[side].hand[i]);
}

int TableView::MeldPicture(int side, int m, int k) const {
    const SideModel s = g_.Table().side[side];
    if (m < 1 || m > s.meldCount) return 0;
    return MeldPictureOf(side, s.melds[m], k);
}

std::vector<int> TableView::RiverPictures(int side) const {
    std::vector<int> out;
    const TableModel t = g_.Table();
    for (const RiverTile& r : t.side[side].river) {
        out.push_back((r.latest ? Marked(side) : Face(side)) + r.tile);
    }
    return out;
}

void TableView::Put(QPainter& p, int number, QPoint at) {
    // The painter's device: a picture of the table may be drawn at another scale.
    if (number != 0) p.drawPixmap(at, pictures_.Get(number, p.device()->devicePixelRatioF()));
}

void TableView::MarkDora(QPainter& p, const TableAids& a, int number, QPoint at) {
    const int pi = number % 50;  // every face set numbers its tiles by code
    // Pictures from 4000 up are not tiles; without that test the back 4301 would read as code 1.
    // The user's marked tile 1257 gives code 7, checked against a.Dora.
    if (number == 0 || number >= 4000 || pi < 1 || pi > core::kMaxCode || a.Dora[pi] == 0) return;
    ui::PaintDoraMark(p, QRect(at, kTile));
}

void TableView::PaintHand(QPainter& p, const TableModel& t, int side, const TableAids& a) {
    const SideModel& s = t.side[side];
    // Empty slots draw nothing; the keeps-ready mark is only for the user's tiles while waits are
    // shown.
    for (int i = 1; i <= kHandMax; ++i) {
        const int number = PictureOf(side, s.hand[i]);
        Put(p, number, HandSlot(side, i));
        MarkDora(p, a, number, HandSlot(side, i));
        if (side == kUser && number != 0 && a.ShowWaits && a.KeepsReady[i])
            ui::PaintKeepsReadyMark(p, QRect(HandSlot(side, i), kTile));
    }
}

void TableView::PaintMelds(QPainter& p, const TableModel& t, int side, const TableAids& a) {
    const SideModel& s = t.side[side];
    for (int m = 1; m <= s.meldCount; ++m) {
        for (int k = 0; k < 3; ++k) {
            const int number = MeldPictureOf(side, s.melds[m], k);
            Put(p, number, MeldSlot(side, m, k));
            MarkDora(p, a, number, MeldSlot(side, m, k));
        }
    }
}

void TableView::PaintRiver(QPainter& p, const TableModel& t, int side, const TableAids& a) {
    const std::vector<RiverTile>& river = t.side[side].river;
    const int n = static_cast<int>(river.size());
    // The upper row first, so the lower one overlaps its lower edge. The first nine
    // discards make the user's upper row and the COM's lower one.
    constexpr int kFirstRow = 9;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= n; ++k) {
            const RiverTile& r = river[static_cast<size_t>(k - 1)];
            // Pass 0 draws the far row and pass 1 the near one, so each discard is drawn once.
            const bool farRow = side == kUser ? k <= kFirstRow : k > kFirstRow;
            if (farRow != (pass == 0)) continue;
            const QPoint at = RiverSlot(side, RiverSlotOf(side, k));
            const int number = (r.latest ? Marked(side) : Face(side)) + r.tile;
            Put(p, number, at);
            MarkDora(p, a, number, at);
            if (k == n && side == a.LastDiscardSide) ui::PaintLastDiscardMark(p, QRect(at, kTile));
        }
    }
    // The riichi marker under the discard that carries it.
    for (int k = 1; k <= n; ++k) {
        if (!river[static_cast<size_t>(k - 1)].reachMark) continue;
        p.fillRect(QRect(MarkerAt(side, RiverSlotOf(side, k)), kMarker), QColor(220, 30, 30));
    }
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(18, 92, 54));
    p.setPen(QPen(QColor(120, 90, 40), 2));
    p.setBrush(QColor(236, 226, 196));
    p.drawRect(kInfoFrame);
    const TableModel t = g_.Table();
    // The felt and the info frame are painted even with no hand laid out, as the widget is opaque.
    if (!t.live) return;
    // Until the ura indicator is revealed, picture 4303 is drawn in its place.
    Put(p, t.uraShown ? 3100 + t.ura : 4303, kUra);
    // Indicators go right 34 px apart: the third sits at x = 296 + 68 = 364.
    for (int i = 1; i <= t.doraShown; ++i)
        Put(p, 3100 + t.dora[i], kDora + QPoint(34 * (i - 1), 0));
    // The plate goes by the first dealer; with neither side set none is drawn.
    if (t.firstDealer == kUser) {
        Put(p, 4100 + t.roundWind, kPlyHuda);
    } else if (t.firstDealer == kCom) {
        Put(p, 4200 + t.roundWind, kComHuda);
    }
    if (t.side[kUser].reachStick) Put(p, 1001, kPlyStick);
    if (t.side[kCom].reachStick) Put(p, 1001, kComStick);
    const TableAids a = Aids(g_);
    // The COM first, then the user; per side, the river goes below the hand and melds.
    for (int side : {kCom, kUser}) {
        PaintRiver(p, t, side, a);
        PaintHand(p, t, side, a);
        PaintMelds(p, t, side, a);
    }
    // Speech pictures: 4111-4116 the user's, 4211-4216 the COM's, by call.
    const auto speech = [&t](int side) {
        const Call c = t.side[side].speech;
        // Call::None gives 0, which draws nothing.
        return c == Call::None ? 0 : (side == kUser ? 4110 : 4210) + static_cast<int>(c);
    };
    Put(p, speech(kUser), kPlySerifu);
    Put(p, speech(kCom), kComSerifu);
    PaintAids(p, a);
}

void TableView::PaintAids(QPainter& p, const TableAids& a) {
    if (a.TurnSide == kUser) ui::PaintTurnGlow(p, kLblPlyName.united(kLblPlyScore));
    if (a.TurnSide == kCom) ui::PaintTurnGlow(p, kLblComName.united(kLblComScore));
    if (a.Dealer >= 1) ui::PaintDealerMark(p, a.Dealer == kUser ? kPlyDealer : kComDealer);
    if (a.Furiten) ui::PaintFuritenMark(p, kFuritenRect);
    // From {8, 539, 520, 44} the prompt takes x 8, y 547, 220 wide, 28 high.
    const QRect prompt = kWaitsRect.adjusted(0, 8, -300, -8);
    const PlyDat& u = g_.ply[kUser];
    const bool discarding =
        g_.PlayState == Phase::UserDiscard || g_.PlayState == Phase::UserCallDiscard;
    // While the user must discard, the hovered tile wins over the cursor; each counts only within
    // 1..TPiCnt, so a hover past the tiles falls back to the cursor.
    int pos = discarding && hover_ >= 1 && hover_ <= u.TPiCnt ? hover_ : 0;
    if (pos == 0 && discarding && g_.CursorIdx >= 1 && g_.CursorIdx <= u.TPiCnt) pos = g_.CursorIdx;
    core::WaitList w;
    QString title = "待ち";
    // With a tile picked, the panel shows the waits after discarding it; otherwise the current
    // waits, but not while a discard is due.
    if (a.ShowWaits && pos > 0) {
        w = WaitsAfterDiscard(g_, kUser, pos);
        const std::string_view name = core::TileName(u.TPi[pos]);
        title = QString::fromUtf8(name.data(), static_cast<int>(name.size())) + "\n切り";
    } else if (a.ShowWaits && !a.DiscardDue) {
        w = a.Waits;
    }
    // A panel appears only for a ready list; failing that, a due discard shows the prompt, else
    // the strip stays empty.
    if (w.Ready()) {
        ui::PaintWaitsPanel(p, kWaitsRect, w, title);
    } else if (a.DiscardDue) {
        ui::PaintPrompt(p, prompt, "捨て牌を選んでください");
    }
}

void TableView::SetHover(int index) {
    // Only a change repaints, and only the aids strip, the one part the hover changes.
    if (index == hover_) return;
    hover_ = index;
    update(kAidsStrip);
}

void TableView::leaveEvent(QEvent*) {
    SetHover(0);
}

int TableView::HandIndexAt(const QPoint& pos) const {
    const QPoint o = HandSlot(kUser, 1);
    // Only the user's hand row counts. Slots are 32 px apart, so x = 150 gives (150 - 80) / 32 + 1
    // = 3; past kHandMax, past handCount or on an empty slot the result is 0.
    if (pos.y() < o.y() || pos.y() >= o.y() + kTile.height() || pos.x() < o.x()) return 0;
    const int i = (pos.x() - o.x()) / kStep + 1;
    if (i > kHandMax) return 0;
    const SideModel s = g_.Table().side[kUser];
    return i <= s.handCount && s.hand[i].look != TileLook::None ? i : 0;
}

QPoint TableView::HandCentre(int index) const {
    return HandSlot(kUser, index) + QPoint(kTile.width() / 2, kTile.height() / 2);
}

namespace {
MouseButton ButtonOf(const QMouseEvent* e) {
    return e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left;
}
}  // namespace

void TableView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton && e->button() != Qt::RightButton) return;
    const int i = HandIndexAt(e->position().toPoint());
    if (i != 0) {
        if (onHandPress) onHandPress(i, ButtonOf(e));
    } else if (onTablePress) {
        onTablePress(ButtonOf(e));
    }
}

void TableView::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // A double click is a second click.
    const int i = HandIndexAt(e->position().toPoint());
    if (i != 0) {
        if (onHandDouble) onHandDouble(i);
    } else if (onTablePress) {
        // Off the hand, a double click counts as a left press on the table.
        onTablePress(MouseButton::Left);
    }
}

void TableView::mouseMoveEvent(QMouseEvent* e) {
    const int i = HandIndexAt(e->position().toPoint());
    SetHover(i);
    if (i != 0) {
        if (onHandMove) onHandMove(i);
    } else if (onTableMove) {
        onTableMove();
    }
}

void TableView::keyPressEvent(QKeyEvent* e) {
    static const std::pair<int, Key> kKeys[] = {
        {Qt::Key_Return, Key::Enter}, {Qt::Key_Enter, Key::Enter}, {Qt::Key_Space, Key::Space},
        {Qt::Key_Up, Key::Up},        {Qt::Key_Down, Key::Down},   {Qt::Key_Left, Key::Left},
        {Qt::Key_Right, Key::Right},
    };
    for (const auto& [qt, key] : kKeys) {
        if (e->key() == qt) {
            // A listed key is consumed even with no onKey set; other keys go to QWidget.
            if (onKey) onKey(key);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

}  // namespace saplomu
