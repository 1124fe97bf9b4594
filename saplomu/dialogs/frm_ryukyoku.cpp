/*
 * Shows the exhaustive-draw notice: a painted oval with the label's text on top, centred above a
 * close button in a fixed 240 px wide window.
 */
#include "frm_ryukyoku.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace saplomu {
namespace {
constexpr int kWidth = 240;
constexpr int kMargin = 12;
constexpr QSize kShape(180, 100);

// The round shape with "流 局" written on it.
class RoundNotice : public QLabel {
  public:
    RoundNotice(QWidget* parent) : QLabel(QStringLiteral("流 局"), parent) {
        setObjectName(QStringLiteral("lblRyukyoku"));
        setAlignment(Qt::AlignCenter);
        QFont f = font();
        f.setPixelSize(32);
        f.setBold(true);
        setFont(f);
        setFixedSize(kShape);
    }

  protected:
    // The oval is painted first and the painter ended, so the label's own paint draws its text
    // over it; the 2 px inset keeps the 3 px pen inside the widget.
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 90, 20), 3));
        p.setBrush(QColor(255, 236, 160));
        p.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
        p.end();
        QLabel::paintEvent(e);
    }
};
}  // namespace

FrmRyukyoku::FrmRyukyoku(QWidget* parent) : ui::FixedDialog(parent, QStringLiteral("☆☆ 荒牌 ☆☆")) {
    setObjectName(QStringLiteral("frmRyukyoku"));
    auto* shape = new RoundNotice(this);
    shape->move((kWidth - kShape.width()) / 2, kMargin);
    auto* cmdClose = AddCloseButton();
    cmdClose->resize(cmdClose->sizeHint().expandedTo(QSize(88, 0)));
    // 12 + 100 + 12 = 124: the button sits 12 px below the 180 x 100 shape, which is centred at x
    // = 30.
    const int buttonTop = kMargin + kShape.height() + kMargin;
    cmdClose->move((kWidth - cmdClose->width()) / 2, buttonTop);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(kWidth, buttonTop + cmdClose->height() + kMargin);
}

}  // namespace saplomu
