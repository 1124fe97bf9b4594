// Opens Quorint's record browser alone, over a records folder (default "quorintdat"),
// to look at a player's records without starting the game.
#include <QApplication>

#include "quorint/browser/record_browser.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    ui::PrepareApplication();
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("麻雀ゲーム「Quorint」"));
    ui::StartApplication(app);
    const QStringList args = QApplication::arguments();
    quorint::OpenRecordBrowser(nullptr, args.size() > 1 ? args[1] : QStringLiteral("quorintdat"));
    return 0;
}
