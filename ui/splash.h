// The programs' start pictures and the one window that shows them: frameless, centred
// on the main window once the window manager has placed it (and following it while it
// is still being placed), closed by a click on the picture or any key.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

#include "core/yaku_table.h"
#include "ui/fixed_dialog.h"

class QLabel;
class QVBoxLayout;

namespace ui {

// A line of text centred across the picture, in the rectangle from `top` of `height`.
struct SplashLine {
    QString text;
    int top;
    int height;
    int pixelSize;
    QColor colour;
    bool bold;
};

// A row of numbered pictures centred across the picture, `pitch` apart (0: each
// picture's own width).
struct SplashRow {
    core::Program program;
    std::vector<int> pictures;
    int top;
    int pitch = 0;
};

struct SplashSpec {
    QSize size;
    QColor feltTop, feltBottom;
    std::vector<SplashRow> rows;
    std::vector<SplashLine> lines;  // drawn over the rows
};

// Felt in a gold frame, then the rows, then the lines.
QPixmap SplashPicture(const SplashSpec& spec, qreal dpr);

class SplashDialog : public FixedDialog {
  public:
    // `raised`: a raised border round the picture. The picture label is named
    // `pictureName`.
    SplashDialog(QWidget* parent, const SplashSpec& spec, const QString& pictureName, bool raised);

  protected:
    // The program's own controls go below the picture.
    QVBoxLayout* Body() const { return body_; }
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QLabel* picture_ = nullptr;
    QVBoxLayout* body_ = nullptr;
    QWidget* main_ = nullptr;
};

}  // namespace ui
