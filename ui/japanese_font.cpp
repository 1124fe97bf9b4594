/*
 * Picks the application's font family from those the font database lists for Japanese, and
 * installs it at the current point size. PickJapaneseFamily receives the fixed-pitch test as a
 * parameter; SetJapaneseFont passes QFontDatabase::isFixedPitch.
 */
#include "japanese_font.h"

#include <QFontDatabase>
#include <QMessageBox>

namespace ui {

QString PickJapaneseFamily(const QStringList& japaneseFamilies,
                           const std::function<bool(const QString&)>& fixedPitch) {
    const QString preferred = QStringLiteral("IPAGothic");
    if (japaneseFamilies.contains(preferred)) return preferred;
    for (const QString& f : japaneseFamilies) {
        if (fixedPitch(f)) return f;
    }
    // The first fixed-pitch family in list order wins. With none, the first listed family is used,
    // and an empty list gives an empty string.
    return japaneseFamilies.isEmpty() ? QString() : japaneseFamilies.first();
}

void SetJapaneseFont(QApplication& app) {
    const QString family =
        PickJapaneseFamily(QFontDatabase::families(QFontDatabase::Japanese),
                           [](const QString& f) { return QFontDatabase::isFixedPitch(f); });
    if (family.isEmpty()) {
        QMessageBox::warning(
            nullptr, QCoreApplication::applicationName(),
            QStringLiteral("No font with Japanese characters is installed, so the texts and\n"
                           "the honour tiles will show as empty boxes.\n\n"
                           "Install the Debian package fonts-ipafont-gothic:\n"
                           "    sudo apt-get install fonts-ipafont-gothic\n"
                           "then start the program again."));
        return;
    }
    QFont font(family);
    // Only the family changes: the application's existing point size is kept. The TypeWriter hint
    // steers Qt's matching toward monospaced substitutes when the family cannot be matched.
    font.setPointSizeF(app.font().pointSizeF());
    font.setStyleHint(QFont::TypeWriter);
    app.setFont(font);
}

}  // namespace ui
