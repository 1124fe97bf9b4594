#include "frm_splash.h"

#include <QPainter>
#include <QVBoxLayout>

#include "ui/pictures.h"
#include "ui/splash_felt.h"

namespace dravelo {
namespace {

// Felt, the program's name and a winning hand.
QPixmap SplashPicture(qreal dpr) {
    const QSize size(480, 230);
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    ui::PaintSplashFelt(p, size, QColor(22, 102, 62), QColor(10, 62, 36));
    QFont f = p.font();
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 240, 210));
    p.drawText(QRect(0, 22, size.width(), 50), Qt::AlignCenter, QStringLiteral("麻雀計算"));
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(QColor(236, 200, 100));
    p.drawText(QRect(0, 72, size.width(), 40), Qt::AlignCenter, QStringLiteral("「Dravelo」"));
    const int tiles[] = {12, 13, 14, 25, 26, 27, 33, 34, 35, 5, 5, 5, 7, 7};
    const QSize ts = ui::PictureSize(1101);
    const int x0 = (size.width() - 14 * 32) / 2;
    for (int i = 0; i < 14; ++i) {
        p.drawPixmap(x0 + i * 32, 130, ui::Picture(1100 + tiles[i], ts, dpr));
    }
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(220, 230, 220));
    p.drawText(QRect(0, 186, size.width(), 30), Qt::AlignCenter,
               QStringLiteral("絵をクリックすると始まります"));
    return pm;
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent, bool beginner)
    : ui::FixedDialog(parent, QStringLiteral("麻雀計算「Dravelo」")), beginner_(beginner) {
    setObjectName(QStringLiteral("frmSplash"));
    auto* lay = new QVBoxLayout(this);
    imgSplash = new ClickLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setPixmap(SplashPicture(devicePixelRatioF()));
    imgSplash->setCursor(Qt::PointingHandCursor);
    lay->addWidget(imgSplash);
    chkBeginner =
        new QCheckBox(QStringLiteral("初心者モード（友達同士で麻雀をする場合の点数計算）"), this);
    chkBeginner->setObjectName(QStringLiteral("chkBeginner"));
    chkBeginner->setChecked(beginner);
    lay->addWidget(chkBeginner);
    connect(imgSplash, &ClickLabel::pressed, this, [this](auto, auto) {
        beginner_ = chkBeginner->isChecked();
        done(Accepted);
    });
}

}  // namespace dravelo
