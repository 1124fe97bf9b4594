/*
 * Shared pieces of the reference windows: RefState::Of copies the calculator's result once, and
 * RefWindow builds a dark board of labels and boxes whose colours come from dynamic properties, so
 * subclasses only place widgets and later mark the ones the result uses.
 */
#include "ref_window.h"

#include <QFrame>
#include "pay_cells.h"

namespace dravelo {

// Only reads the calculator: a Summary.Kind of 1 counts as yakuman, a ZaKaze of 1 as the dealer
// and an AgariKind of 1 as a ツモ win.
RefState RefState::Of(const Calculator& c) {
    RefState s;
    s.Result = c.CalState == kStateResult;
    s.Yakuman = c.result.Summary.Kind == 1;
    s.Oya = c.dat.ZaKaze == 1;
    s.Tumo = c.dat.AgariKind == 1;
    s.TwoPly = c.twoPlyLog;
    s.Nml = c.result.Nml;
    s.Man = c.result.Man;
    return s;
}

RefWindow::RefWindow(QWidget* parent, const QString& objectName, const QString& title,
                     const RefState& s)
    : ui::FixedDialog(parent, title), st(s) {
    // The same name goes into each selector of the style sheet below; labels then take their
    // colour from the head or mark property, and frames take their border from box.
    setObjectName(objectName);
    // Yellow on a dark board: the colour that marks what the result uses. The rules name
    // this window and its own children only, so the windows it opens keep their looks.
    setStyleSheet(QStringLiteral("QDialog#%1{background:#1d4a33;}"
                                 "#%1 > QLabel{color:#ffffff;}"
                                 "#%1 > QLabel[head=\"true\"]{color:#c9e6d2;}"
                                 "#%1 > QLabel[mark=\"true\"]{color:#ffff00; font-weight:bold;}"
                                 "#%1 > QFrame[box=\"true\"]{border:1px solid #7fae8f;}")
                      .arg(objectName));
}

bool RefWindow::Marked(const QLabel* l) {
    return l && l->property("mark").toBool();
}

QLabel* RefWindow::Label(const QString& name, const QString& text, const QRect& r, int px,
                         Qt::Alignment a) {
    auto* l = new QLabel(text, this);
    if (!name.isEmpty()) l->setObjectName(name);
    l->setGeometry(r);
    l->setAlignment(a);
    QFont f = font();
    f.setPixelSize(px);
    l->setFont(f);
    return l;
}

QLabel* RefWindow::Head(const QString& name, const QString& text, const QRect& r, int px) {
    QLabel* l = Label(name, text, r, px);
    l->setProperty("head", true);
    return l;
}

void RefWindow::Box(const QRect& r) {
    auto* f = new QFrame(this);
    f->setProperty("box", true);
    f->setGeometry(r);
    // lower() puts the frame beneath all its siblings, so it stays behind the cells it frames even
    // when they were made before it.
    f->lower();
}

void RefWindow::AddClose(int width, int y) {
    auto* b = AddCloseButton();
    // A width of 500 puts the 100-px button at x 200; the height y + 42 leaves 12 px below the
    // 30-px button.
    b->setGeometry((width - 100) / 2, y, 100, 30);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(width, y + 42);
}

void RefWindow::Mark(QLabel* l) {
    MarkLabel(l);
}

}  // namespace dravelo
