/*
 * Writes the settings file, detects a failed write by a rise in the failure counter, and warns
 * only the first time in a run.
 */
#include "settings_write.h"

#include "ui/messages.h"

namespace quorint {

void WriteSettings(QWidget* parent, Game& game) {
    const int before = game.Files.WriteFailures;
    game.Files.WriteIniFile(game.Set);
    if (game.Files.WriteFailures > before) {
        WarnUnwritten(parent, QString::fromUtf8(kIniFile));
    }
}

void WarnUnwritten(QWidget* parent, const QString& file) {
    static bool told = false;
    if (told) return;
    told = true;
    ui::Warn(parent, QStringLiteral("ファイル「%1」に書き込めませんでした。").arg(file));
}

}  // namespace quorint
