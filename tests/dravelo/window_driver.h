// Drives the calculator's windows as a user does: clicks on pictures and buttons,
// pop-up menu items, and answers to the modal boxes that appear.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string_view>

#include "dravelo/frm_dravelo.h"

namespace dravelo::test {

// Runs the handler on the next modal window (of the class or object name `kind`, when
// given) as soon as it is shown.
QTimer* OnNextModal(std::function<void(QWidget*)> handler, const char* kind = nullptr);

// Expects a message box during `action`, presses `button` and returns the box's text
// ("" when no box came).
QString AnswerBox(const std::function<void()>& action,
                  QMessageBox::StandardButton button = QMessageBox::Ok);

// Answers an input box with `text` (or cancels it when text is null) during `action`.
void AnswerInput(const std::function<void()>& action, const QString& text);

void Click(QWidget* w, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = {});
// The open pop-up menu's item; false when no pop-up is open or the item is disabled.
bool ChoosePopUpItem(const char* actionName);
// Whether the open pop-up menu's item is enabled; closes nothing.
bool PopUpItemEnabled(const char* actionName);
void ClosePopUp();

// Named children of the main window.
template <class T = QWidget>
T* Find(QWidget* w, const QString& name) {
    return w->findChild<T*>(name);
}
QString Text(QWidget* w, const QString& labelName);

// Palette clicks for every tile of the notation ("234m55z").
void ClickTiles(FrmDravelo& w, std::string_view tiles, Qt::KeyboardModifiers m = {});
// A click on the first hand slot holding the tile.
void ClickHandTile(FrmDravelo& w, std::string_view tile, Qt::MouseButton b = Qt::LeftButton,
                   Qt::KeyboardModifiers m = {});
QAction* MenuAction(FrmDravelo& w, const char* name);

// Saves the window as a PNG into $DRAVELO_SHOT_DIR when it is set.
void Shot(QWidget* w, const QString& name);

}  // namespace dravelo::test
