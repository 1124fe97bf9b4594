/*
 * Turns a program's picture numbers into pixmaps drawn by code. Describe maps the program and
 * number to a PictureSpec through that program's numbering. Picture checks the request, then looks
 * in the application-wide QPixmapCache under a key built from all its arguments. On a miss it
 * paints the spec with PaintPicture and stores the result. The overloads without a program use the
 * calculator's numbering.
 */
#include "pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <cmath>

#include "picture_painter.h"
#include "picture_spec.h"

namespace ui {
namespace {
// Larger requests are refused rather than allocating without bound.
constexpr int kMaxDevicePixels = 4096;
// Room for every seat's set at ratio 2 without redrawing.
constexpr int kCacheKb = 48 * 1024;

std::optional<PictureSpec> Describe(core::Program program, int number) {
    switch (program) {
        case core::Program::Calculator:
            return CalculatorPicture(number);
        case core::Program::FourPlayer:
            return FourPlayerPicture(number);
        case core::Program::TwoPlayer:
            return TwoPlayerPicture(number);
    }
    // Reached only for a program value outside the three cases.
    return std::nullopt;
}

QString CacheKey(core::Program program, int number, const QSize& size, qreal dpr) {
    return QStringLiteral("ui:%1:%2:%3x%4@%5")
        .arg(static_cast<int>(program))
        .arg(number)
        .arg(size.width())
        .arg(size.height())
        .arg(dpr);
}
}  // namespace

QPixmap Picture(core::Program program, int number, const QSize& logicalSize,
                qreal devicePixelRatio) {
    // Pixmaps need the GUI application; without one there is nothing to draw on.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QPixmap();
    // An empty size gives a null pixmap, as does a ratio that is zero, negative or NaN; the
    // negated comparison also catches NaN.
    if (logicalSize.isEmpty() || !(devicePixelRatio > 0)) return QPixmap();
    // The device size is rounded up. For example, 30x40 at ratio 1.25 gives 37.5 and 50, so 38x50
    // pixels.
    const double width = std::ceil(logicalSize.width() * devicePixelRatio);
    const double height = std::ceil(logicalSize.height() * devicePixelRatio);
    // The negated form also rejects NaN and infinite sizes; each side is limited to 4096 device
    // pixels.
    if (!(width <= kMaxDevicePixels && height <= kMaxDevicePixels)) return QPixmap();
    const QSize device(static_cast<int>(width), static_cast<int>(height));

    // This only raises the shared cache limit, never lowering one already set higher.
    if (QPixmapCache::cacheLimit() < kCacheKb) QPixmapCache::setCacheLimit(kCacheKb);
    const QString key = CacheKey(program, number, logicalSize, devicePixelRatio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;

    pixmap = QPixmap(device);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    // An unknown number still gives a transparent pixmap of the requested size, and it is cached
    // like any other.
    pixmap.fill(Qt::transparent);
    if (const auto spec = Describe(program, number)) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The painter works in logical coordinates, and the pixmap's device pixel ratio scales
        // them to device pixels.
        PaintPicture(painter, *spec, QRectF(QPointF(0, 0), QSizeF(logicalSize)));
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

QSize PictureSize(core::Program program, int number) {
    const auto spec = Describe(program, number);
    return spec ? spec->natural : QSize();
}

QPixmap Picture(int number, const QSize& logicalSize, qreal devicePixelRatio) {
    return Picture(core::Program::Calculator, number, logicalSize, devicePixelRatio);
}

QSize PictureSize(int number) {
    return PictureSize(core::Program::Calculator, number);
}

}  // namespace ui
