// The user's pop-up menu and keyboard.
#include <QKeyEvent>
#include <QMenu>

#include "frm_quorint.h"

namespace quorint {

// Creates the menu once and keeps its five actions in members, so ShowPopUp can retitle them and
// add back only the ones the game allows each time it opens.
void FrmQuorint::BuildPopUp() {
    popUp_ = new QMenu(this);
    // The window owns the items: the menu is refilled each time it opens.
    auto add = [this](const char* text, void (Game::*entry)()) {
        auto* a = new QAction(QString::fromUtf8(text), this);
        connect(a, &QAction::triggered, this,
                [this, entry] { RunEngine([this, entry] { (game_.*entry)(); }); });
        return a;
    };
    mnuPuChii_ = add("チ　　ー", &Game::MenuChii);
    mnuPuPon_ = add("ポ　　ン", &Game::MenuPon);
    mnuPuKan_ = add("カ　　ン", &Game::MenuKan);
    mnuPuReach_ = add("リ ー チ", &Game::MenuReach);
    mnuPuAgari_ = add("アガリ", &Game::MenuAgari);
}

void FrmQuorint::ShowPopUp(QPoint global) {
    // Works only in phase 2 while no engine call is running; if the menu is already open, it is
    // left as it is.
    if (busy_ || game_.Ba.Phase != 2 || popUp_->isVisible()) return;
    const PopUpMenu m = game_.SetPopUpMenu();
    // SetPopUpMenu decides which items apply; when none do, no menu appears at all.
    if (m.Count() == 0) return;
    mnuPuReach_->setText(m.ReachCancel ? "リ ー チ 解 除" : "リ ー チ");
    mnuPuAgari_->setText(m.AgariRon ? "アガリ(ロン)" : "アガリ(ツモ)");
    // The items in their order, a separator line only between visible ones.
    popUp_->clear();
    const std::pair<QAction*, bool> items[] = {{mnuPuChii_, m.Chii},
                                               {mnuPuPon_, m.Pon},
                                               {mnuPuKan_, m.Kan},
                                               {mnuPuReach_, m.Reach},
                                               {mnuPuAgari_, m.Agari}};
    for (const auto& [action, shown] : items) {
        if (!shown) continue;
        // A separator goes before every shown item except the first: with only Pon and Agari
        // allowed, the menu reads Pon, line, Agari.
        if (!popUp_->actions().isEmpty()) popUp_->addSeparator();
        popUp_->addAction(action);
    }
    popUp_->popup(global);
}

void FrmQuorint::keyPressEvent(QKeyEvent* e) {
    // While busy, or outside phase 2, every key goes to the default handler.
    if (busy_ || game_.Ba.Phase != 2) {
        QMainWindow::keyPressEvent(e);
        return;
    }
    switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Down:
            RunEngine([this] { game_.KeyClick(); });
            break;
        case Qt::Key_Up: {
            const int pos = game_.KeyPos;
            // A KeyPos outside 1..PiSum anchors the menu on the first hand tile instead.
            const bool inHand = pos >= 1 && pos <= game_.Ply[1].PiSum;
            ShowPopUp(table_->mapToGlobal(inHand ? table_->HandTileCentre(pos)
                                                 : table_->HandTileCentre(1)));
            break;
        }
        case Qt::Key_Left:
        case Qt::Key_Right:
            // Moving the cursor repaints the table at once and does not go through RunEngine.
            game_.KeyMove(e->key() == Qt::Key_Left ? -1 : 1);
            table_->update();
            break;
        default:
            QMainWindow::keyPressEvent(e);
            return;
    }
}

}  // namespace quorint
