/*
 * Sets up each program's QApplication in two steps: PrepareApplication before it is constructed,
 * since Qt takes the scale rounding policy only then, and StartApplication after, with
 * SetProgramIdentity naming the program.
 */
#include "app_start.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "japanese_font.h"
#include "messages.h"
#include "program_icon.h"
#include "write_warning.h"

namespace ui {

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void StartApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    SetJapaneseFont(app);
    // Parented to app, so it lives as long as the application; when Qt's Japanese translation
    // files are not found it is simply never installed.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    InstallFatalHandler();
    InstallWriteWarning();
}

void SetProgramIdentity(const char* name) {
    // The same id names the desktop file and is passed to ProgramWindowIcon for the window icon.
    const QString id = QStringLiteral("io.github.mahjongsuite.") + QLatin1String(name);
    QGuiApplication::setDesktopFileName(id);
    QApplication::setWindowIcon(ProgramWindowIcon(id));
}

}  // namespace ui
