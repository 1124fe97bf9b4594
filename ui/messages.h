// Message boxes under the suite's four titles, with Japanese buttons, centred on the
// main window.
#pragma once

#include <QString>
#include <QWidget>

namespace ui {

// ☆☆ 警告 ☆☆ with the error icon: an error the user caused.
void Warn(QWidget* parent, const QString& text);
// ☆☆ 注意 ☆☆ with the exclamation icon: input to correct.
void Caution(QWidget* parent, const QString& text);
// ☆☆ 問い合わせ ☆☆ with the question icon: true on OK, false on キャンセル or close.
bool AskOkCancel(QWidget* parent, const QString& text);
// ☆☆ 問い合わせ ☆☆ with the question icon: true on はい, false on いいえ or close.
bool AskYesNo(QWidget* parent, const QString& text);
// ☆☆ お知らせ ☆☆ with the information icon.
void Notice(QWidget* parent, const QString& text);
void Beep();

// A plain box (program name as title, no icon, OK), for internal error descriptions.
void ShowPlain(QWidget* parent, const QString& text);
// The plain box for a state valid play cannot reach. Code that must then end the program
// calls core::Fatal, which shows this box through the installed handler.
void ShowFatal(const QString& text);
// Routes the rules core's fatal errors to ShowFatal, then ends the program with status 1.
void InstallFatalHandler();

}  // namespace ui
