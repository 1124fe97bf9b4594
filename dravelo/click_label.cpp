#include "click_label.h"

#include <QHash>
#include <QMouseEvent>

#include "ui/pictures.h"

namespace dravelo {

QPixmap CachedPicture(int number, qreal dpr) {
    // A few hundred small pixmaps at most: every number the calculator shows.
    static QHash<QPair<int, int>, QPixmap> cache;
    const QPair<int, int> key(number, qRound(dpr * 100));
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.insert(key, ui::Picture(number, ui::PictureSize(number), dpr));
    return *it;
}

void ClickLabel::mousePressEvent(QMouseEvent* e) {
    emit pressed(e->button(), e->modifiers());
    e->accept();
}

void PicLabel::SetPicture(int number) {
    if (number == picture_) return;
    picture_ = number;
    setPixmap(CachedPicture(number, devicePixelRatioF()));
}

}  // namespace dravelo
