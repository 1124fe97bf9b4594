/*
 * Builds one tile-usage flag cell. TilePicture paints the picture for its code at full opacity
 * while its box is checked and at 0.3 otherwise, and passes a left click to the box. MakeTileCheck
 * stacks the picture over the box in one cell and returns the box through its reference argument.
 */
#include "tile_check.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/pictures.h"

namespace saplomu {
namespace {
// The user's concealed tile, normal.
constexpr int kTileBase = 1100;
constexpr qreal kFadedOpacity = 0.3;
}  // namespace

TilePicture::TilePicture(core::PiCode code, QCheckBox* box, QWidget* parent)
    : QWidget(parent), code_(code), box_(box) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    // Any toggle, from the box itself or from the picture, repaints the fading.
    connect(box_, &QCheckBox::toggled, this, qOverload<>(&QWidget::update));
}

QSize TilePicture::sizeHint() const {
    return ui::PictureSize(core::Program::TwoPlayer, kTileBase + code_);
}

void TilePicture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!box_->isChecked()) p.setOpacity(kFadedOpacity);
    p.drawPixmap(
        0, 0,
        ui::Picture(core::Program::TwoPlayer, kTileBase + code_, size(), devicePixelRatioF()));
}

void TilePicture::mousePressEvent(QMouseEvent* e) {
    // click() emits the box's signals as a real click would; a disabled box leaves the picture
    // inert.
    if (e->button() == Qt::LeftButton && box_->isEnabled()) box_->click();
}

QWidget* MakeTileCheck(core::PiCode code, const QString& caption, QCheckBox*& box,
                       QWidget* parent) {
    auto* cell = new QWidget(parent);
    auto* lay = new QVBoxLayout(cell);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(2);
    box = new QCheckBox(caption, cell);
    auto* pic = new TilePicture(code, box, cell);
    lay->addWidget(pic, 0, Qt::AlignHCenter);
    lay->addWidget(box, 0, Qt::AlignHCenter);
    return cell;
}

}  // namespace saplomu
