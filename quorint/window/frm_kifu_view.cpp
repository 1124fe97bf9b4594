/*
 * Shows a KifuReplay as a modal dialog with the table, a list of hands, the hand's result and a
 * step counter. Every control changes replay_ first and then calls Refresh, which brings the list,
 * result text and counter in line with the replay and repaints the table. The table draws through
 * a model that its lambda rebuilds from replay_.Table() and Bottom() on each call, so it follows
 * the replay's current position.
 */
#include "frm_kifu_view.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "quorint/dialogs/dialog_text.h"
#include "replay_table.h"
#include "table_view.h"

namespace quorint {

FrmKifuView::FrmKifuView(QWidget* parent, KifuReplay replay, const QString& title,
                         std::string player, int piColor)
    : QDialog(parent), replay_(std::move(replay)), player_(std::move(player)), piColor_(piColor) {
    setWindowTitle("牌譜再生 － " + title);
    table_ = new TableView(
        this, [this] { return ReplayTableModel(replay_.Table(), Bottom(), piColor_); });
    hands_ = new QListWidget(this);
    hands_->setFocusPolicy(Qt::NoFocus);
    hands_->setFixedWidth(190);
    for (int i = 0; i < replay_.HandCount(); ++i) hands_->addItem(Q(replay_.HandLabel(i)));
    connect(hands_, &QListWidget::currentRowChanged, this, [this](int row) {
        // A row equal to the current hand is ignored, so a selection that only mirrors the replay
        // causes no seek.
        if (row >= 0 && row != replay_.Hand()) {
            replay_.GoHand(row);
            Refresh();
        }
    });
    result_ = new QPlainTextEdit(this);
    result_->setReadOnly(true);
    result_->setFocusPolicy(Qt::NoFocus);
    result_->setFixedWidth(190);
    step_ = new QLabel(this);

    auto* side = new QVBoxLayout;
    side->addWidget(new QLabel("局", this));
    side->addWidget(hands_, 1);
    side->addWidget(new QLabel("結果", this));
    side->addWidget(result_, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(table_);
    top->addLayout(side);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* text, auto fn) {
        auto* b = new QPushButton(text, this);
        // Buttons take no focus so arrow, Home and End keys keep reaching keyPressEvent, and
        // without autoDefault Enter presses none of them.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, fn] {
            fn();
            Refresh();
        });
        buttons->addWidget(b);
    };
    button("最初(Home)", [this] { replay_.First(); });
    button("前の局(↑)", [this] { replay_.PrevHand(); });
    button("戻る(←)", [this] { replay_.Back(); });
    button("進む(→)", [this] { replay_.Forward(); });
    button("次の局(↓)", [this] { replay_.NextHand(); });
    button("最後(End)", [this] { replay_.Last(); });
    buttons->addStretch(1);
    buttons->addWidget(step_);
    auto* close = new QPushButton("閉じる", this);
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(buttons);
    // SetFixedSize holds the dialog at its layout's size.
    all->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);
    Refresh();
}

int FrmKifuView::Bottom() const {
    // With no hands the bottom seat is 0, returned before Table() is read.
    if (replay_.HandCount() == 0) return 0;
    const auto& names = replay_.Table().Names;
    const auto at = std::find(names.begin(), names.end(), player_);
    // The seat of the player's name goes to the bottom; a name not at the table falls back to seat
    // 0.
    return at == names.end() ? 0 : static_cast<int>(at - names.begin());
}

void FrmKifuView::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Right:
            replay_.Forward();
            break;
        case Qt::Key_Left:
            replay_.Back();
            break;
        case Qt::Key_Down:
            replay_.NextHand();
            break;
        case Qt::Key_Up:
            replay_.PrevHand();
            break;
        case Qt::Key_Home:
            replay_.First();
            break;
        case Qt::Key_End:
            replay_.Last();
            break;
        default:
            // Other keys go to QDialog, which handles keys such as Escape, and skip the Refresh
            // below.
            QDialog::keyPressEvent(e);
            return;
    }
    Refresh();
}

void FrmKifuView::Refresh() {
    // With no hands the widgets keep their initial empty state.
    if (replay_.HandCount() == 0) return;
    const ReplayTable& t = replay_.Table();
    {
        // The blocker keeps setCurrentRow from firing currentRowChanged, whose handler would
        // otherwise seek the replay again.
        const QSignalBlocker block(hands_);
        hands_->setCurrentRow(replay_.Hand());
    }
    result_->setPlainText(t.Over ? Q(t.ResultText) : QString());
    // Step() is zero-based, so the first action shows as "1 / n".
    step_->setText(QString("%1 / %2").arg(replay_.Step() + 1).arg(replay_.StepCount()));
    table_->update();
}

}  // namespace quorint
