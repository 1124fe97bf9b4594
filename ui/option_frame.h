// A titled frame of radio buttons for one setting: the frame is named "fra<name>", its
// buttons "opt<name>_<index>" (the names the tests and the settings code look for).
#pragma once

#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <vector>

namespace ui {

class OptionFrame : public QGroupBox {
  public:
    // The button at `selected` is checked, the first when `selected` is out of range.
    // Horizontal frames pack their buttons to the left.
    OptionFrame(QWidget* parent, const QString& name, const QString& caption,
                const QStringList& options, int selected,
                Qt::Orientation orientation = Qt::Vertical);

    QRadioButton* Option(int index) const { return options_[static_cast<size_t>(index)]; }
    // The index of the checked button.
    int Selected() const;

  private:
    std::vector<QRadioButton*> options_;
};

}  // namespace ui
