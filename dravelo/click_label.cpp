#include "click_label.h"

#include <QMouseEvent>

#include "ui/picture_cache.h"

namespace dravelo {

QPixmap CachedPicture(int number, qreal dpr) {
    // A few hundred small pixmaps at most: every number the calculator shows.
    static ui::PictureCache cache(core::Program::Calculator);
    return cache.Get(number, dpr);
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
