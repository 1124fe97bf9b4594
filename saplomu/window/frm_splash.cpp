#include "frm_splash.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/yaku_table.h"
#include "ui/centre.h"
#include "ui/pictures.h"
#include "ui/splash_felt.h"

namespace saplomu {
namespace {

// Felt, the program's name and the two sides' hands facing each other.
QPixmap SplashPicture(qreal dpr) {
    const QSize size(480, 250);
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    ui::PaintSplashFelt(p, size, QColor(22, 102, 62), QColor(10, 62, 36));
    const auto picture = [dpr](int n) {
        const QSize s = ui::PictureSize(core::Program::TwoPlayer, n);
        return ui::Picture(core::Program::TwoPlayer, n, s, dpr);
    };
    const int x0 = (size.width() - 7 * 32) / 2;
    for (int i = 0; i < 7; ++i) p.drawPixmap(x0 + i * 32, 18, picture(4301));
    QFont f = p.font();
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 240, 210));
    p.drawText(QRect(0, 74, size.width(), 46), Qt::AlignCenter, QStringLiteral("麻雀ゲーム"));
    f.setPixelSize(26);
    p.setFont(f);
    p.setPen(QColor(236, 200, 100));
    p.drawText(QRect(0, 118, size.width(), 36), Qt::AlignCenter, QStringLiteral("「Saplomu」"));
    const int tiles[] = {11, 12, 13, 25, 25, 25, 37};
    for (int i = 0; i < 7; ++i) p.drawPixmap(x0 + i * 32, 160, picture(1100 + tiles[i]));
    f.setPixelSize(12);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(220, 230, 220));
    p.drawText(QRect(0, 214, size.width(), 24), Qt::AlignCenter,
               QStringLiteral("絵をクリックすると始まります"));
    return pm;
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setModal(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(0, 0, 0, 0);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SplashPicture(devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    lay->addWidget(Image1);
    setFixedSize(sizeHint());
}

int FrmSplash::exec() {
    ui::CentreOn(this, parentWidget());
    return QDialog::exec();
}

void FrmSplash::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) accept();
}

}  // namespace saplomu
