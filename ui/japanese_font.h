// The application font: one that has the Japanese characters and the tiles' kanji.
#pragma once

#include <QApplication>
#include <QStringList>
#include <functional>

namespace ui {

// IPAGothic when installed (the layouts count on its half-width characters being exactly
// half a full-width one), else a monospaced family covering Japanese, else any family
// covering Japanese; "" when there is none.
QString PickJapaneseFamily(const QStringList& japaneseFamilies,
                           const std::function<bool(const QString&)>& fixedPitch);

// Sets the chosen family as the application font; without one, says in plain ASCII
// (which any font shows) which package to install, and goes on.
void SetJapaneseFont(QApplication& app);

}  // namespace ui
