/*
 * Finds the help file by trying the executable's folder, then ../share/quorint/ beside it, and
 * opens it at the requested page through the help viewer.
 */
#include "help_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace quorint {

QString HelpFilePath() {
    static const QString kName = QStringLiteral("quorint.hlp");
    const QDir exeDir(QCoreApplication::applicationDirPath());
    const QString beside = exeDir.filePath(kName);
    // isFile, so a folder with this name does not count.
    if (QFileInfo(beside).isFile()) return beside;
    const QString installed =
        QDir::cleanPath(exeDir.filePath(QStringLiteral("../share/quorint/") + kName));
    if (QFileInfo(installed).isFile()) return installed;
    // Missing everywhere: the viewer names the file it looked for.
    return beside;
}

void ShowHelp(QWidget* parent, ui::HelpPage page) {
    ui::OpenHelp(parent, HelpFilePath(), page);
}

}  // namespace quorint
