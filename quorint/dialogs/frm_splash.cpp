#include "frm_splash.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "dialog_size.h"
#include "ui/centre.h"
#include "ui/pictures.h"
#include "ui/splash_felt.h"

namespace quorint {
namespace {

// Felt, the program's name and four players' worth of tiles.
QPixmap SplashPicture(qreal dpr) {
    const QSize size(480, 240);
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    ui::PaintSplashFelt(p, size, QColor(24, 96, 70), QColor(10, 52, 38));
    QFont f = p.font();
    f.setPixelSize(40);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(250, 240, 210));
    p.drawText(QRect(0, 20, size.width(), 50), Qt::AlignCenter, QStringLiteral("麻雀ゲーム"));
    f.setPixelSize(28);
    p.setFont(f);
    p.setPen(QColor(236, 200, 100));
    p.drawText(QRect(0, 70, size.width(), 40), Qt::AlignCenter, QStringLiteral("「Quorint」"));
    // One tile of each wind, then a dragon triplet and a run: the four seats at a table.
    const int tiles[] = {1, 2, 3, 4, 7, 7, 7, 13, 14, 15, 26, 26};
    constexpr int kCount = sizeof tiles / sizeof tiles[0];
    const QSize ts = ui::PictureSize(core::Program::FourPlayer, 1101);
    const int x0 = (size.width() - kCount * ts.width()) / 2;
    for (int i = 0; i < kCount; ++i) {
        p.drawPixmap(x0 + i * ts.width(), 124,
                     ui::Picture(core::Program::FourPlayer, 1100 + tiles[i], ts, dpr));
    }
    f.setPixelSize(13);
    f.setBold(false);
    p.setFont(f);
    p.setPen(QColor(220, 230, 220));
    p.drawText(QRect(0, 184, size.width(), 30), Qt::AlignCenter,
               QStringLiteral("絵をクリックするか、キーを押してください"));
    return pm;
}

}  // namespace

FrmSplash::FrmSplash(QWidget* parent) : ui::FixedDialog(parent, QString()) {
    setObjectName(QStringLiteral("frmSplash"));
    // No caption: a raised border round the picture and no title bar.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(3);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto* lay = new QVBoxLayout(frame);
    lay->setContentsMargins(6, 6, 6, 6);
    Image1 = new QLabel(frame);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(SplashPicture(devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    lay->addWidget(Image1);
    // The window manager may still be placing the main window: stay on its centre.
    main_ = ui::MainWindowOf(parent);
    if (main_) main_->installEventFilter(this);
    FixDialogSize(this);
}

void FrmSplash::keyPressEvent(QKeyEvent* e) {
    e->accept();
    accept();
}

bool FrmSplash::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Image1 && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    if (watched == main_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        isVisible()) {
        ui::CentreOn(this, main_);
    }
    return ui::FixedDialog::eventFilter(watched, e);
}

}  // namespace quorint
