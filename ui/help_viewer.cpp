/*
 * Opens a help file in one of two ways. A file that exists, opens, is at most 8 MiB and has no NUL
 * byte in its first 64 KiB is decoded and shown in a modal viewer with a search line. Any other
 * file is handed to the desktop through its file URL. A failure at each step is reported with
 * ShowPlain on the parent's main window, and the viewer too is centred on that window.
 */
#include "help_viewer.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "centre.h"
#include "messages.h"

namespace ui {
namespace {
constexpr qint64 kProbeBytes = 64 * 1024;
constexpr qint64 kMaxTextBytes = 8 * 1024 * 1024;

// A file with no NUL byte near its start is shown as text.
bool LooksLikeText(QFile& file) {
    // peek does not move the read position, so the later readAll still starts at the beginning.
    return !file.peek(kProbeBytes).contains('\0');
}

// UTF-8, or else the CP932 of the suite's own text files.
QString Decode(const QByteArray& bytes) {
    QStringDecoder utf8(QStringConverter::Utf8);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    // Tried only when the bytes are not valid UTF-8. If this codec is unavailable or also fails,
    // the UTF-8 result, with its replacement characters, is returned.
    QStringDecoder cp932("Windows-31J");
    if (cp932.isValid()) {
        QString sjis = cp932(bytes);
        if (!cp932.hasError()) return sjis;
    }
    return text;
}

void ShowViewer(QWidget* main, const QString& path, const QString& text, HelpPage page,
                const QString& keyword) {
    QDialog dialog(main);
    dialog.setWindowTitle(QFileInfo(path).fileName());
    dialog.resize(560, 480);
    auto* layout = new QVBoxLayout(&dialog);
    auto* search = new QLineEdit(&dialog);
    search->setPlaceholderText(QStringLiteral("キーワード"));
    search->setText(keyword);
    auto* browser = new QTextBrowser(&dialog);
    // HTML is detected by Qt's heuristic. The file's folder becomes the search path, so relative
    // images and links in it resolve.
    if (Qt::mightBeRichText(text)) {
        browser->setSearchPaths({QFileInfo(path).absolutePath()});
        browser->setHtml(text);
    } else {
        browser->setPlainText(text);
    }
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* close = buttons->addButton(QStringLiteral("閉じる"), QDialogButtonBox::RejectRole);
    // Return in the search box searches: no button may take it as a default.
    close->setAutoDefault(false);
    close->setDefault(false);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Return finds the next match, starting over from the top after the last one.
    const auto findNext = [browser, search] {
        // find searches forward from the cursor. On a miss, the cursor moves to the top and the
        // search runs once more; if that also fails, nothing is highlighted. An empty search line
        // does nothing.
        if (search->text().isEmpty() || browser->find(search->text())) return;
        browser->moveCursor(QTextCursor::Start);
        browser->find(search->text());
    };
    QObject::connect(search, &QLineEdit::returnPressed, browser, findNext);
    layout->addWidget(new QLabel(QStringLiteral("検索："), &dialog));
    layout->addWidget(search);
    layout->addWidget(browser, 1);
    layout->addWidget(buttons);
    if (page == HelpPage::KeywordSearch) {
        // On the keyword-search page, the given keyword is searched for at once, and focus goes to
        // the search line for further searches.
        findNext();
        search->setFocus();
    } else {
        browser->setFocus();
    }
    CentreOn(&dialog, main);
    // The dialog lives on the stack and exec blocks until it closes. Its child widgets are owned
    // by it and go with it.
    dialog.exec();
}
}  // namespace

void OpenHelp(QWidget* parent, const QString& file, HelpPage page, const QString& keyword) {
    QWidget* main = MainWindowOf(parent);
    const QFileInfo info(file);
    if (!info.isFile()) {
        ShowPlain(main, QStringLiteral("ヘルプファイル「%1」が見つかりません。").arg(file));
        return;
    }
    QFile f(info.absoluteFilePath());
    if (!f.open(QIODevice::ReadOnly)) {
        ShowPlain(main, QStringLiteral("ヘルプファイル「%1」を開けません。").arg(file));
        return;
    }
    // The size limit is checked before the probe, so an oversized file goes to the desktop without
    // being read.
    if (f.size() <= kMaxTextBytes && LooksLikeText(f)) {
        const QString text = Decode(f.readAll());
        f.close();
        ShowViewer(main, info.absoluteFilePath(), text, page, keyword);
        return;
    }
    f.close();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath())))
        ShowPlain(main, QStringLiteral("ヘルプファイル「%1」を表示できません。").arg(file));
}

}  // namespace ui
