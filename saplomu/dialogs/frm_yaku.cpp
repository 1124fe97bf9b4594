#include "frm_yaku.h"

#include <QStringList>
#include <algorithm>

#include "board_look.h"
#include "saplomu/engine/result_text.h"

namespace saplomu {
namespace {
// The window's design in twips (15 to a pixel): one text line, and the height and
// button position that hold six lines.
constexpr int kTwipsPerPx = 15;
constexpr int kLineTw = 250;
constexpr int kDesignLines = 6;
constexpr int HeightTw(int lines) {
    return kLineTw * lines + 1000;
}
constexpr int kMargin = 12;
constexpr int kTextPx = 16;

QString Lines(const std::vector<std::string>& lines) {
    QString s;
    for (const std::string& l : lines) s += Q(l) + QLatin1Char('\n');
    return s;
}
}  // namespace

FrmYaku::FrmYaku(QWidget* parent, const Game& game) : ui::FixedDialog(parent, QString()) {
    setObjectName(QStringLiteral("frmYaku"));
    const YakuText t = MakeYakuText(game);
    setWindowTitle(Q(t.caption));
    // Text lines of 250 twips: a 16 px font.
    lblYaku = MakeLabel(this, "lblYaku", Lines(t.names), kTextPx);
    lblHan = MakeLabel(this, "lblHan", Lines(t.values), kTextPx);
    lblScore = MakeLabel(this, "lblScore", Lines(t.score), kTextPx);
    cmdClose = AddCloseButton();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    for (QLabel* l : {lblYaku, lblHan, lblScore}) l->adjustSize();
    cmdClose->resize(cmdClose->sizeHint().expandedTo(QSize(88, 0)));

    // The values stand beside the yaku names; the summary lines below them are wider
    // and run under the value column, whose lines there are empty.
    const QFontMetrics fm(lblYaku->font());
    const int fw = fm.horizontalAdvance(QStringLiteral("一"));
    int nameWidth = 0;
    for (size_t i = 0; i < t.names.size(); ++i) {
        if (!t.values[i].empty())
            nameWidth = std::max(nameWidth, fm.horizontalAdvance(Q(t.names[i])));
    }
    lblYaku->move(kMargin, kMargin);
    lblHan->move(kMargin + nameWidth + 2 * fw, kMargin);
    const int left = std::max(lblYaku->geometry().right(), lblHan->geometry().right()) + 1;
    lblScore->move(left + 2 * fw, kMargin);
    const int width =
        std::max(lblScore->geometry().right() + 1, left + 2 * fw + cmdClose->width()) + kMargin;

    // The design holds six lines; each further line makes the window a line taller
    // and moves the button (bottom right, beside the text) down by as much.
    const int lines = static_cast<int>(t.names.size());
    const int designHeight = HeightTw(kDesignLines) / kTwipsPerPx;
    int height = designHeight;
    int buttonTop = designHeight - kMargin - cmdClose->height();
    if (lines > kDesignLines) {
        height = HeightTw(lines) / kTwipsPerPx;
        buttonTop += (kLineTw * lines - 1750) / kTwipsPerPx;
    }
    cmdClose->move(width - kMargin - cmdClose->width(), buttonTop);
    // Whatever the font, the button covers no text and everything fits.
    for (QLabel* l : {lblYaku, lblHan, lblScore}) {
        if (cmdClose->geometry().intersects(l->geometry()))
            cmdClose->move(cmdClose->x(), l->geometry().bottom() + 1 + kMargin);
    }
    height = std::max({height, lblYaku->geometry().bottom() + 1 + kMargin,
                       cmdClose->geometry().bottom() + 1 + kMargin});
    setFixedSize(width, height);
}

}  // namespace saplomu
