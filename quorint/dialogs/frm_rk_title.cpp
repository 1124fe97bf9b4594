/*
 * Shows the draw notice: a caption naming the draw kind from RkKindName, a painted circle reading
 * 流 局, and a single close button that accepts the dialog.
 */
#include "frm_rk_title.h"

#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "dialog_text.h"
#include "fit_caption.h"
#include "game_texts.h"

namespace quorint {
namespace {

// The label "流 局" on a circle, painted at the screen's resolution.
class RkCircle : public QWidget {
  public:
    explicit RkCircle(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("shpCircle"));
        setFixedSize(150, 150);
    }

  protected:
    // The ellipse is inset 4 pixels on each side so the 4-pixel pen is not clipped at the widget's
    // edge. The text is centred in the same rectangle, 36 pixels and bold, in the border colour.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(rect()).adjusted(4, 4, -4, -4);
        p.setPen(QPen(QColor(160, 20, 20), 4));
        p.setBrush(QColor(255, 250, 235));
        p.drawEllipse(r);
        QFont f = font();
        f.setPixelSize(36);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(160, 20, 20));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("流 局"));
    }
};

}  // namespace

FrmRkTitle::FrmRkTitle(QWidget* parent, int rkKind)
    : ui::FixedDialog(parent, QStringLiteral("☆☆ %1による流局です ☆☆").arg(Q(RkKindName(rkKind)))) {
    setObjectName(QStringLiteral("frmRkTitle"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(40, 20, 40, 16);
    lay->addWidget(new RkCircle(this), 0, Qt::AlignHCenter);
    auto* cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    lay->addSpacing(8);
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // Caption fitting and size fixing come last, once the circle and the button are in the layout.
    FitCaption(this);
    FixSizeToLayout();
}

}  // namespace quorint
