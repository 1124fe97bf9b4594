/*
 * Shows modal message boxes under fixed titles, icons and buttons, and hands the rules core a
 * fatal-error handler. Each public function passes its icon, title, buttons and default button to
 * Show. Show builds a CentredBox parented to MainWindowOf(parent) and widens it for its title. It
 * then sets the Japanese captions, runs the box modally and maps the button clicked to a standard
 * button. FatalHandler prints the message to stderr, shows it in the plain box when a widget
 * application exists, then ends the process.
 */
#include "messages.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <cstdio>
#include <cstdlib>

#include "centre.h"
#include "core/dim.h"

namespace ui {
namespace {
// Button captions set here, so they read the same with or without Qt's translations.
void Caption(QMessageBox& box, QMessageBox::StandardButton which, const QString& text) {
    // button() gives null for a button the box does not have, so only the captions of buttons
    // present are set.
    if (QAbstractButton* b = box.button(which)) b->setText(text);
}

// A message box sizes itself only as it is shown, so it is centred then, before it
// appears on the screen.
class CentredBox : public QMessageBox {
  public:
    CentredBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
               QWidget* main)
        : QMessageBox(icon, title, text, buttons, main), main_(main) {}

  protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // The base showEvent runs first, so the box has its final size when it is centred.
        CentreOn(this, main_);
    }

  private:
    // Not owned. It is the window the box is centred on, as given by MainWindowOf.
    QWidget* main_;
};

// A box sizes itself to its text only: a short text would cut the title ("☆☆ … ☆☆").
// The title bar also holds the window manager's icon and buttons.
void WideEnoughForTitle(QMessageBox& box) {
    // A fixed allowance in pixels for the window manager's icon and buttons beside the title text.
    constexpr int kTitleBarExtras = 120;
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    // A layout that is not a grid leaves the box at its own width.
    if (!grid) return;
    const int width = box.fontMetrics().horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    // The spacer goes in a new row below all others and spans every column. It has the title's
    // width and a fixed height of 0, so it only sets a minimum width.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

QMessageBox::StandardButton Show(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                 const QString& text, QMessageBox::StandardButtons buttons,
                                 QMessageBox::StandardButton byDefault) {
    CentredBox box(icon, title, text, buttons, MainWindowOf(parent));
    WideEnoughForTitle(box);
    box.setDefaultButton(byDefault);
    Caption(box, QMessageBox::Ok, QStringLiteral("OK"));
    Caption(box, QMessageBox::Cancel, QStringLiteral("キャンセル"));
    Caption(box, QMessageBox::Yes, QStringLiteral("はい"));
    Caption(box, QMessageBox::No, QStringLiteral("いいえ"));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    // Closing the box without a click (Escape or the close button) gives NoButton, reported as
    // Cancel. So AskOkCancel and AskYesNo both return false then.
    return clicked == QMessageBox::NoButton ? QMessageBox::Cancel : clicked;
}

QString ProgramTitle() {
    const QString name = QGuiApplication::applicationDisplayName();
    // An empty display name becomes a single space, so the title is never empty.
    return name.isEmpty() ? QStringLiteral(" ") : name;
}

void FatalHandler(std::string_view message) {
    // The explicit size means the string_view need not end in a null character.
    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The text is written and flushed before any box is shown, so it reaches stderr even if
    // showing the box fails.
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
    // A box needs widgets, so it is shown only when the instance is a QApplication; a console or
    // QGuiApplication run gets stderr only.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) ShowFatal(text);
    // _Exit ends at once with the failure status, running no atexit handlers or static
    // destructors.
    std::_Exit(EXIT_FAILURE);
}
}  // namespace

void Warn(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Critical, QStringLiteral("☆☆ 警告 ☆☆"), text, QMessageBox::Ok,
         QMessageBox::Ok);
}

void Caution(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Warning, QStringLiteral("☆☆ 注意 ☆☆"), text, QMessageBox::Ok,
         QMessageBox::Ok);
}

bool AskOkCancel(QWidget* parent, const QString& text) {
    return Show(parent, QMessageBox::Question, QStringLiteral("☆☆ 問い合わせ ☆☆"), text,
                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

bool AskYesNo(QWidget* parent, const QString& text) {
    return Show(parent, QMessageBox::Question, QStringLiteral("☆☆ 問い合わせ ☆☆"), text,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void Notice(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::Information, QStringLiteral("☆☆ お知らせ ☆☆"), text, QMessageBox::Ok,
         QMessageBox::Ok);
}

void Beep() {
    QApplication::beep();
}

void ShowPlain(QWidget* parent, const QString& text) {
    Show(parent, QMessageBox::NoIcon, ProgramTitle(), text, QMessageBox::Ok, QMessageBox::Ok);
}

void ShowFatal(const QString& text) {
    ShowPlain(nullptr, text);
}

void InstallFatalHandler() {
    core::SetFatalHandler(&FatalHandler);
}

}  // namespace ui
