/*
 * Builds a titled group of radio buttons, one per option in order, in a box layout of the given
 * orientation. The buttons are kept in options_ in the same order, so Selected can turn the
 * checked button back into its index. The buttons share this group box as parent, which makes them
 * exclusive.
 */
#include "option_frame.h"

#include <QBoxLayout>

namespace ui {

OptionFrame::OptionFrame(QWidget* parent, const QString& name, const QString& caption,
                         const QStringList& options, int selected, Qt::Orientation orientation)
    : QGroupBox(caption, parent) {
    setObjectName(QStringLiteral("fra") + name);
    auto* lay = new QBoxLayout(
        orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    for (const QString& text : options) {
        auto* b = new QRadioButton(text, this);
        // The index is options_.size() before push_back, so the buttons are numbered 0, 1, 2 in
        // order.
        b->setObjectName(QStringLiteral("opt%1_%2").arg(name).arg(options_.size()));
        lay->addWidget(b);
        options_.push_back(b);
    }
    // The trailing stretch keeps a horizontal row packed to the left.
    if (orientation == Qt::Horizontal) lay->addStretch();
    // An empty frame checks nothing.
    if (options_.empty()) return;
    const bool inRange = selected >= 0 && selected < static_cast<int>(options_.size());
    // An index out of range, such as -1 or 5 with three options, checks button 0.
    options_[inRange ? static_cast<size_t>(selected) : 0]->setChecked(true);
}

int OptionFrame::Selected() const {
    for (size_t i = 0; i < options_.size(); ++i) {
        if (options_[i]->isChecked()) return static_cast<int>(i);
    }
    // With no button checked, as in an empty frame, the result is 0.
    return 0;
}

}  // namespace ui
