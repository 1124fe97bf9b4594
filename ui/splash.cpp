/*
 * Renders a splash picture from a SplashSpec and shows it in a frameless dialog. SplashPicture
 * paints the felt backdrop, then each row of numbered pictures centred across the width, then the
 * text lines over them, all at the given device pixel ratio. SplashDialog puts that picture in a
 * label, optionally inside a raised frame whose layout becomes the body for further controls. It
 * closes on a click on the label or on any key. It also watches the main window's moves and
 * resizes to stay centred on it while visible.
 */
#include "splash.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "centre.h"
#include "pictures.h"
#include "splash_felt.h"

namespace ui {

QPixmap SplashPicture(const SplashSpec& spec, qreal dpr) {
    // The pixmap has device pixels and is tagged with dpr, so it draws at spec.size in logical
    // pixels.
    QPixmap pm(spec.size * dpr);
    pm.setDevicePixelRatio(dpr);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    PaintSplashFelt(p, spec.size, spec.feltTop, spec.feltBottom);
    for (const SplashRow& row : spec.rows) {
        const int count = static_cast<int>(row.pictures.size());
        // A row without a pitch takes its first picture's width. An empty row keeps its pitch, so
        // pictures[0] is never read.
        const int pitch = row.pitch > 0 || count == 0
                              ? row.pitch
                              : PictureSize(row.program, row.pictures[0]).width();
        // Three pictures 40 px apart on a 400 px picture start at x0 = (400 - 120) / 2 = 140.
        const int x0 = (spec.size.width() - count * pitch) / 2;
        for (int i = 0; i < count; ++i) {
            const int n = row.pictures[static_cast<size_t>(i)];
            p.drawPixmap(x0 + i * pitch, row.top,
                         Picture(row.program, n, PictureSize(row.program, n), dpr));
        }
    }
    for (const SplashLine& line : spec.lines) {
        QFont f = p.font();
        f.setPixelSize(line.pixelSize);
        f.setBold(line.bold);
        p.setFont(f);
        p.setPen(line.colour);
        p.drawText(QRect(0, line.top, spec.size.width(), line.height), Qt::AlignCenter, line.text);
    }
    return pm;
}

SplashDialog::SplashDialog(QWidget* parent, const SplashSpec& spec, const QString& pictureName,
                           bool raised)
    : FixedDialog(parent, QString()) {
    setObjectName(QStringLiteral("frmSplash"));
    // No caption and no title bar: the picture is the window.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* outer = new QVBoxLayout(this);
    QWidget* holder = this;
    if (raised) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
        frame->setLineWidth(3);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(frame);
        holder = frame;
        body_ = new QVBoxLayout(frame);
        body_->setContentsMargins(6, 6, 6, 6);
    } else {
        body_ = outer;
    }
    picture_ = new QLabel(holder);
    picture_->setObjectName(pictureName);
    picture_->setPixmap(SplashPicture(spec, devicePixelRatioF()));
    picture_->setCursor(Qt::PointingHandCursor);
    picture_->installEventFilter(this);
    body_->addWidget(picture_);
    // With no main window there is nothing to follow, and the dialog stays where it was placed.
    main_ = MainWindowOf(parent);
    if (main_) main_->installEventFilter(this);
}

void SplashDialog::keyPressEvent(QKeyEvent* e) {
    e->accept();
    accept();
}

bool SplashDialog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == picture_ && e->type() == QEvent::MouseButtonPress) {
        accept();
        return true;
    }
    // The window manager may still be placing the main window: stay on its centre.
    if (watched == main_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        isVisible()) {
        CentreOn(this, main_);
    }
    return FixedDialog::eventFilter(watched, e);
}

}  // namespace ui
