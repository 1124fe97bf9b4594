#include "table_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <vector>

#include "core/tile.h"
#include "table_layout.h"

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

TableView::TableView(QWidget* parent, const Game& game, const TableScene& scene)
    : QWidget(parent),
      g_(game),
      scene_(scene),
      pictures_(core::Program::TwoPlayer, TablePictures()) {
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
    if (number != 0) p.drawPixmap(at, pictures_.Get(number, devicePixelRatioF()));
}

void TableView::PaintHand(QPainter& p, int side) {
    for (int i = 1; i <= kHandMax; ++i) Put(p, HandPicture(side, i), HandSlot(side, i));
}

void TableView::PaintMelds(QPainter& p, int side) {
    if (scene_.dealShown[side] >= 0) return;
    const PlyDat& pl = g_.ply[side];
    for (int m = 1; m <= pl.MtCnt; ++m) {
        for (int k = 0; k < 3; ++k) Put(p, MeldPicture(side, m, k), MeldSlot(side, m, k));
    }
}

void TableView::PaintRiver(QPainter& p, int side) {
    const std::vector<int> river = RiverPictures(side);
    const int n = static_cast<int>(river.size());
    // The upper row first, so the lower one overlaps its lower edge. The first nine
    // discards make the user's upper row and the COM's lower one.
    constexpr int kFirstRow = 9;
    for (int pass = 0; pass < 2; ++pass) {
        for (int k = 1; k <= n; ++k) {
            const bool farRow = side == kUser ? k <= kFirstRow : k > kFirstRow;
            if (farRow == (pass == 0)) Put(p, river[k - 1], RiverSlot(side, RiverSlotOf(side, k)));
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
    for (int side : {kCom, kUser}) {
        PaintRiver(p, side);
        PaintHand(p, side);
        PaintMelds(p, side);
    }
    Put(p, scene_.speech[kUser], kPlySerifu);
    Put(p, scene_.speech[kCom], kComSerifu);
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
