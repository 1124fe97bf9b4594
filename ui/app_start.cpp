#include "app_start.h"

#include <QFont>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>

#include "messages.h"
#include "write_warning.h"

namespace ui {
namespace {
// The layouts count on its half-width characters being exactly half a full-width one.
const QString kFontFamily = QStringLiteral("IPAGothic");
}  // namespace

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

void StartApplication(QApplication& app) {
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    if (QFontDatabase::families().contains(kFontFamily)) {
        QFont font(kFontFamily);
        font.setPointSizeF(app.font().pointSizeF());
        font.setStyleHint(QFont::TypeWriter);
        app.setFont(font);
    } else {
        std::fprintf(stderr, "font %s is not installed; Japanese text may not line up\n",
                     qPrintable(kFontFamily));
    }
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    }
    InstallFatalHandler();
    InstallWriteWarning();
}

}  // namespace ui
