#include "table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "core/notation.h"
#include "saplomu/engine/wait_view.h"
#include "table_layout.h"
#include "ui/table_aids_paint.h"

namespace saplomu {
namespace {
using namespace layout;

// Picture sets of one side: concealed (user only), highlighted, face, marked face.
int Face(int side) {
    return side == kUser ? 1200 : 2200;
}
int Marked(int side) {
    return side == kUser ? 1250 : 2250;
}
// Positions of the concealed tiles drawn in the normal way; the one after is the
// fourteenth tile of a full hand.
int ShownCount(const PlyDat& p) {
    return p.TPiCnt == 0 ? 0 : (p.TPiCnt - 1) / 3 * 3 + 1;
}
}  // namespace

TableView::TableView(QWidget* parent, const Game& game, const TableScene& scene)
    : QWidget(parent), g_(game), scene_(scene) {
    setFixedSize(kTable);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int TableView::HandPicture(int side, int i) const {
    const PlyDat& p = g_.ply[side];
    if (!scene_.live || i < 1 || i > p.TPiCnt) return 0;
    const bool user = side == kUser;
    const bool faceUp = user || scene_.comFaceUp || g_.OpenMode == 1;
    const PiCode t = p.TPi[i];
    const int dealt = scene_.dealShown[side];
    if (dealt >= 0) {
        if (i > dealt) return 0;
        return user ? 1100 + t : faceUp ? Face(side) + t : 4301;
    }
    const int shown = ShownCount(p);
    if (scene_.winReveal[side]) return (i <= shown ? Face(side) : Marked(side)) + t;
    if (i <= scene_.drawReveal) return (p.TenpaiFlg == 1 ? Face(side) : Marked(side)) + t;
    const int mode = g_.dispMode[side];
    if (i > shown && (mode == 0 || mode == 1)) return 0;
    const bool drawn = i > shown && mode == 2;
    if (user) return (drawn || g_.Highlighted(i) ? 1150 : 1100) + t;
    if (!faceUp) return drawn ? 4302 : 4301;
    return (drawn ? Marked(side) : Face(side)) + t;
}

int TableView::MeldPicture(int side, int m, int k) const {
    const PlyDat& p = g_.ply[side];
    const int mode = g_.dispMode[side];
    const int base = m == p.MtLast && (mode == 1 || mode == 3) ? Marked(side) : Face(side);
    const PiCode t = p.MtPi[m];
    switch (p.MtKind[m]) {
        case kMtChii: {
            // The tile taken from the opponent first, then the other two ascending.
            const PiCode taken = p.MtNakiPi[m];
            PiCode rest[2];
            int n = 0;
            for (int d = 0; d < 3; ++d) {
                if (t + d != taken) rest[n++] = static_cast<PiCode>(t + d);
            }
            return base + (k == 0 ? taken : rest[k - 1]);
        }
        case kMtPon:
            return base + t;
        case kMtMinkan:
            return base + (k == 1 ? 41 : t);
        default:
            return base + (k == 1 ? 42 : t);
    }
}

std::vector<int> TableView::RiverPictures(int side) const {
    std::vector<int> out;
    const PlyDat& p = g_.ply[side];
    for (int i = 1; i <= p.SuteCnt; ++i) {
        if (p.KuwarePi[i] != 0) continue;
        const bool marked = i == p.SuteCnt && g_.suteMarked[side];
        out.push_back((marked ? Marked(side) : Face(side)) + p.SutePi[i]);
    }
    return out;
}

void TableView::Put(QPainter& p, int number, QPoint at) {
    // The painter's device: a picture of the table may be drawn at another scale.
    if (number != 0) p.drawPixmap(at, pictures_.Get(number, p.device()->devicePixelRatioF()));
}

void TableView::MarkDora(QPainter& p, const TableAids& a, int number, QPoint at, QSize size) {
    const int pi = number % 50;  // every face set numbers its tiles by code
    if (number == 0 || number >= 4000 || pi < 1 || pi > core::kMaxCode || a.Dora[pi] == 0) return;
    ui::PaintDoraMark(p, QRect(at, size));
}

void TableView::PaintHand(QPainter& p, int side, const TableAids& a) {
    for (int i = 1; i <= kHandMax; ++i) {
        const int number = HandPicture(side, i);
        Put(p, number, HandSlot(side, i));
        MarkDora(p, a, number, HandSlot(side, i), kTile);
        if (side == kUser && number != 0 && a.ShowWaits && a.KeepsReady[i])
            ui::PaintKeepsReadyMark(p, QRect(HandSlot(side, i), kTile));
    }
}

void TableView::PaintMelds(QPainter& p, int side, const TableAids& a) {
    if (scene_.dealShown[side] >= 0) return;
    const PlyDat& pl = g_.ply[side];
    for (int m = 1; m <= pl.MtCnt; ++m) {
        for (int k = 0; k < 3; ++k) {
            const int number = MeldPicture(side, m, k);
            Put(p, number, MeldSlot(side, m, k));
            MarkDora(p, a, number, MeldSlot(side, m, k), kTile);
        }
    }
}

void TableView::PaintRiver(QPainter& p, int side, const TableAids& a) {
    const std::vector<int> river = RiverPictures(side);
    const int n = static_cast<int>(river.size());
    // The upper row first, so the lower one overlaps its lower edge. The first nine
    // discards make the user's upper row and the COM's lower one.
    constexpr int kFirstRow = 9;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= n; ++k) {
            const bool farRow = side == kUser ? k <= kFirstRow : k > kFirstRow;
            if (farRow != (pass == 0)) continue;
            const QPoint at = RiverSlot(side, RiverSlotOf(side, k));
            Put(p, river[k - 1], at);
            MarkDora(p, a, river[k - 1], at, kTile);
            if (k == n && side == a.LastDiscardSide) ui::PaintLastDiscardMark(p, QRect(at, kTile));
        }
    }
    // The riichi marker at the declaring discard's slot (the slot after the tiles still
    // shown when that discard was called away).
    const PlyDat& pl = g_.ply[side];
    const int declared = g_.reachSute[side];
    if (declared == 0 || declared > pl.SuteCnt) return;
    int k = 0;
    for (int i = 1; i <= declared; ++i) k += pl.KuwarePi[i] == 0 || i == declared;
    p.fillRect(QRect(MarkerAt(side, RiverSlotOf(side, k)), kMarker), QColor(220, 30, 30));
}

void TableView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(18, 92, 54));
    p.setPen(QPen(QColor(120, 90, 40), 2));
    p.setBrush(QColor(236, 226, 196));
    p.drawRect(kInfoFrame);
    if (!scene_.live) return;
    const BaDat& ba = g_.ba;
    Put(p, scene_.uraShown ? 3100 + ba.DoraPi[0] : 4303, kUra);
    for (int i = 1; i <= ba.DoraOpen && i <= 5; ++i) {
        Put(p, 3100 + ba.DoraPi[i], kDora + QPoint(34 * (i - 1), 0));
    }
    if (ba.FirstOya == kUser) {
        Put(p, 4100 + ba.BaKaze, kPlyHuda);
    } else if (ba.FirstOya == kCom) {
        Put(p, 4200 + ba.BaKaze, kComHuda);
    }
    if (g_.ply[kUser].Reach > 0) Put(p, 1001, kPlyStick);
    if (g_.ply[kCom].Reach > 0) Put(p, 1001, kComStick);
    const TableAids a = Aids(g_);
    for (int side : {kCom, kUser}) {
        PaintRiver(p, side, a);
        PaintHand(p, side, a);
        PaintMelds(p, side, a);
    }
    Put(p, scene_.speech[kUser], kPlySerifu);
    Put(p, scene_.speech[kCom], kComSerifu);
    PaintAids(p, a);
}

void TableView::PaintAids(QPainter& p, const TableAids& a) {
    if (a.TurnSide == kUser) ui::PaintTurnGlow(p, kLblPlyName.united(kLblPlyScore));
    if (a.TurnSide == kCom) ui::PaintTurnGlow(p, kLblComName.united(kLblComScore));
    if (a.Dealer >= 1) ui::PaintDealerMark(p, a.Dealer == kUser ? kPlyDealer : kComDealer);
    if (a.Furiten) ui::PaintFuritenMark(p, kFuritenRect);
    const QRect prompt = kWaitsRect.adjusted(0, 8, -300, -8);
    const PlyDat& u = g_.ply[kUser];
    const bool discarding = g_.PlayState == 2 || g_.PlayState == 3;
    int pos = discarding && hover_ >= 1 && hover_ <= u.TPiCnt ? hover_ : 0;
    if (pos == 0 && discarding && g_.CursorIdx >= 1 && g_.CursorIdx <= u.TPiCnt) pos = g_.CursorIdx;
    core::WaitList w;
    QString title = "待ち";
    if (a.ShowWaits && pos > 0) {
        w = WaitsAfterDiscard(g_, kUser, pos);
        const std::string_view name = core::TileName(u.TPi[pos]);
        title = QString::fromUtf8(name.data(), static_cast<int>(name.size())) + "\n切り";
    } else if (a.ShowWaits && !a.DiscardDue) {
        w = a.Waits;
    }
    if (w.Ready()) {
        ui::PaintWaitsPanel(p, kWaitsRect, w, title);
    } else if (a.DiscardDue) {
        ui::PaintPrompt(p, prompt, "捨て牌を選んでください");
    }
}

void TableView::SetHover(int index) {
    if (index == hover_) return;
    hover_ = index;
    update(kAidsStrip);
}

void TableView::leaveEvent(QEvent*) {
    SetHover(0);
}

int TableView::HandIndexAt(const QPoint& pos) const {
    const QPoint o = HandSlot(kUser, 1);
    if (pos.y() < o.y() || pos.y() >= o.y() + kTile.height() || pos.x() < o.x()) return 0;
    const int i = (pos.x() - o.x()) / kStep + 1;
    return i <= g_.ply[kUser].TPiCnt && HandPicture(kUser, i) != 0 ? i : 0;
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
            if (onKey) onKey(key);
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

}  // namespace saplomu
