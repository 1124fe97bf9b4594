// Message boxes, the input box, centring, the help viewer and start-up, driven by a
// timer from inside their own event loops.
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <functional>

#include "modal_driver.h"
#include "ui/app_start.h"
#include "ui/centre.h"
#include "ui/fixed_dialog.h"
#include "ui/help_viewer.h"
#include "ui/input_box.h"
#include "ui/japanese_font.h"
#include "ui/messages.h"

namespace {
// A snapshot of a message box taken while it is open, because the box is gone by the time the call
// that asked for it returns.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QPoint centre;
    int width = 0;
    int titleWidth = 0;  // of the title in the box's font
};

// Records the box that opens, then clicks the button with `press` as its caption.
SeenBox* WatchBox(const QString& press) {
    // Returned as a raw pointer that each caller wraps in std::unique_ptr. WatchBox must be called
    // before the box is opened, and the record must live until the box has closed, since the
    // callback writes into it.
    auto* seen = new SeenBox;
    WhenModal<QMessageBox>([seen, press](QMessageBox* box) {
        seen->title = box->windowTitle();
        seen->text = box->text();
        seen->icon = box->icon();
        seen->centre = box->frameGeometry().center();
        seen->width = box->width();
        seen->titleWidth = box->fontMetrics().horizontalAdvance(box->windowTitle());
        // When no caption matches press, as with the empty press in "closed without a button",
        // every caption is still recorded and the box is then rejected.
        QAbstractButton* target = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            seen->buttons << b->text();
            if (b->text() == press) target = b;
        }
        if (target) {
            target->click();
        } else {
            box->reject();
        }
    });
    return seen;
}
}  // namespace

// main_ is built once in initTestCase at 200,150 and 640 x 480, and is shared by the slots as
// parent and centring target.
class WindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void startUpSetsFontAndTranslations();
    void japaneseFontIsChosenFromWhatIsInstalled_data();
    void japaneseFontIsChosenFromWhatIsInstalled();
    void boxesHaveTheirTitlesIconsAndButtons_data();
    void boxesHaveTheirTitlesIconsAndButtons();
    void boxesAreCentredOnTheMainWindow();
    void narrowBoxesShowTheirWholeTitle();
    void inputBoxReturnsTextOrNothing_data();
    void inputBoxReturnsTextOrNothing();
    void inputBoxKeepsToItsLength();
    void centreKeepsADialogOnTheScreen();
    void fixedDialogFrameHasNoButtonsAndAFixedSize();
    void closeRequestActsAsTheWindowsOwnButton();
    void mainWindowFrameCannotBeMaximised();
    void dialogComesBackFromMinimise();
    void dialogWhoseMainWindowGoesWhileItWaits();
    void helpViewerReportsAMissingFile();
    void helpViewerShowsATextFileAtTheKeyword();
    void helpViewerReadsShiftJis();
    void helpViewerSearchesOnEnter();
    void fatalErrorShowsTheMessageAndEndsTheProgram();

  private:
    QMainWindow* main_ = nullptr;
};

void WindowsTest::initTestCase() {
    // Must run before any box opens, so that the font and translations checked in
    // startUpSetsFontAndTranslations are in place. The display name set after it is the title
    // helpViewerReportsAMissingFile expects.
    ui::StartApplication(*qApp);
    QApplication::setApplicationDisplayName(QStringLiteral("麻雀計算「Dravelo」"));
    main_ = new QMainWindow;
    main_->setGeometry(200, 150, 640, 480);
    main_->setCentralWidget(new QWidget);
    main_->show();
    // Waits until the window is exposed, so that frameGeometry gives the real placement the
    // centring tests measure against.
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void WindowsTest::startUpSetsFontAndTranslations() {
    QCOMPARE(QApplication::font().family(), QStringLiteral("IPAGothic"));
    // Qt's own dialogs read Japanese once the translations are in.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("キャンセル"));
}

// The rows fix the order of choice: a named preferred family if present, else a monospaced one,
// else the first family listed. An empty list gives a null QString.
void WindowsTest::japaneseFontIsChosenFromWhatIsInstalled_data() {
    QTest::addColumn<QStringList>("families");  // those covering Japanese
    QTest::addColumn<QStringList>("fixed");     // the monospaced among them
    QTest::addColumn<QString>("chosen");
    QTest::newRow("IPAGothic first")
        << QStringList{"Noto Sans CJK JP", "Takao", "IPAGothic"}
        << QStringList{"Takao", "IPAGothic"} << QStringLiteral("IPAGothic");
    QTest::newRow("else monospaced") << QStringList{"Noto Sans CJK JP", "VL Gothic", "Takao"}
                                     << QStringList{"Takao"} << QStringLiteral("Takao");
    QTest::newRow("else any") << QStringList{"Noto Sans CJK JP", "VL PGothic"} << QStringList{}
                              << QStringLiteral("Noto Sans CJK JP");
    QTest::newRow("none") << QStringList{} << QStringList{} << QString();
}

void WindowsTest::japaneseFontIsChosenFromWhatIsInstalled() {
    QFETCH(QStringList, families);
    QFETCH(QStringList, fixed);
    QFETCH(QString, chosen);
    // The monospace test is passed in as a function, here answered from the row's fixed list, so
    // the choice depends only on the row.
    QCOMPARE(
        ui::PickJapaneseFamily(families, [&fixed](const QString& f) { return fixed.contains(f); }),
        chosen);
}

// kind picks the ui function that opens the box, and press is the caption to click, empty to close
// with none. For the three notices got stays false, so their answer is false.
void WindowsTest::boxesHaveTheirTitlesIconsAndButtons_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<bool>("answer");
    const QString ask = QStringLiteral("☆☆ 問い合わせ ☆☆");
    const QStringList okCancel{QStringLiteral("OK"), QStringLiteral("キャンセル")};
    const QStringList yesNo{QStringLiteral("はい"), QStringLiteral("いいえ")};
    QTest::newRow("warn") << "warn"
                          << "OK"
                          << "☆☆ 警告 ☆☆" << int(QMessageBox::Critical) << QStringList{"OK"}
                          << false;
    QTest::newRow("caution") << "caution"
                             << "OK"
                             << "☆☆ 注意 ☆☆" << int(QMessageBox::Warning) << QStringList{"OK"}
                             << false;
    QTest::newRow("notice") << "notice"
                            << "OK"
                            << "☆☆ お知らせ ☆☆" << int(QMessageBox::Information)
                            << QStringList{"OK"} << false;
    QTest::newRow("ok") << "okcancel"
                        << "OK" << ask << int(QMessageBox::Question) << okCancel << true;
    QTest::newRow("cancel") << "okcancel"
                            << "キャンセル" << ask << int(QMessageBox::Question) << okCancel
                            << false;
    // Closing with no button must read as the negative answer.
    QTest::newRow("closed without a button")
        << "okcancel"
        << "" << ask << int(QMessageBox::Question) << okCancel << false;
    QTest::newRow("yes") << "yesno"
                         << "はい" << ask << int(QMessageBox::Question) << yesNo << true;
    QTest::newRow("no") << "yesno"
                        << "いいえ" << ask << int(QMessageBox::Question) << yesNo << false;
}

void WindowsTest::boxesHaveTheirTitlesIconsAndButtons() {
    QFETCH(QString, kind);
    QFETCH(QString, press);
    QFETCH(QString, title);
    QFETCH(int, icon);
    QFETCH(QStringList, buttons);
    QFETCH(bool, answer);
    const QString text = QStringLiteral("手牌が完成していません！！");
    // Armed before the call, because each ui function returns only after its box has closed.
    std::unique_ptr<SeenBox> seen(WatchBox(press));
    bool got = false;
    QWidget* parent = main_->centralWidget();
    if (kind == "warn") ui::Warn(parent, text);
    if (kind == "caution") ui::Caution(parent, text);
    if (kind == "notice") ui::Notice(parent, text);
    if (kind == "okcancel") got = ui::AskOkCancel(parent, text);
    if (kind == "yesno") got = ui::AskYesNo(parent, text);
    QCOMPARE(seen->title, title);
    QCOMPARE(seen->text, text);
    QCOMPARE(int(seen->icon), icon);
    // Both lists are sorted, so only the set of captions is compared, not their order in the box.
    std::sort(seen->buttons.begin(), seen->buttons.end());
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(seen->buttons, buttons);
    QCOMPARE(got, answer);
}

void WindowsTest::boxesAreCentredOnTheMainWindow() {
    // Asked from a dialog of the main window, the box still centres on the main window.
    QDialog child(main_);
    // With the child at the main window's corner, its centre lies far from the main window's
    // centre, so the check can tell which window the box centred on.
    child.setGeometry(main_->x(), main_->y(), 100, 80);
    std::unique_ptr<SeenBox> seen(WatchBox("OK"));
    ui::Notice(&child, QStringLiteral("お知らせです"));
    const QPoint want = main_->frameGeometry().center();
    // Up to 4 px of total offset is accepted.
    QVERIFY2((seen->centre - want).manhattanLength() <= 4,
             qPrintable(QString("box centre %1,%2, main %3,%4")
                            .arg(seen->centre.x())
                            .arg(seen->centre.y())
                            .arg(want.x())
                            .arg(want.y())));
}

void WindowsTest::narrowBoxesShowTheirWholeTitle() {
    // Short texts would make the box narrower than its title; the title bar also holds
    // the window manager's icon and buttons (about 100 px).
    const std::function<void(const QString&)> boxes[] = {
        [this](const QString& t) { ui::Caution(main_, t); },
        [this](const QString& t) { ui::Warn(main_, t); },
        [this](const QString& t) { ui::AskYesNo(main_, t); },
    };
    // Each of the three box functions is shown with two short texts. The yes/no box has no "OK",
    // so WatchBox rejects it instead.
    for (const auto& show : boxes) {
        for (const QString& text :
             {QStringLiteral("リーチできません"), QStringLiteral("アガれません！！")}) {
            std::unique_ptr<SeenBox> seen(WatchBox("OK"));
            show(text);
            // The box must be at least 100 px wider than its title's advance.
            QVERIFY2(seen->width >= seen->titleWidth + 100,
                     qPrintable(QStringLiteral("%1: box %2 px, title %3 px")
                                    .arg(seen->title)
                                    .arg(seen->width)
                                    .arg(seen->titleWidth)));
        }
    }
}

// An empty answer still counts as a value; only cancelling gives an empty optional.
void WindowsTest::inputBoxReturnsTextOrNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("ok");
    QTest::newRow("number") << "15" << true;
    QTest::newRow("empty answer") << "" << true;
    QTest::newRow("cancel") << "3" << false;
}

void WindowsTest::inputBoxReturnsTextOrNothing() {
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QString title, label, preset;
    QPoint centre;
    // Title, label, preset and centre are copied out while the dialog is open; preset is read
    // before setText replaces the given "2".
    WhenModal<QInputDialog>([&](QInputDialog* box) {
        centre = box->frameGeometry().center();
        title = box->windowTitle();
        label = box->labelText();
        preset = box->textValue();
        auto* edit = box->findChild<QLineEdit*>();
        QVERIFY(edit);
        edit->setText(typed);
        if (ok) {
            box->accept();
        } else {
            box->reject();
        }
    });
    const auto answer = ui::InputBox(main_, QStringLiteral("立直棒の本数を入力して下さい"),
                                     QStringLiteral("立直棒数の入力"), QStringLiteral("2"));
    QCOMPARE(title, QStringLiteral("立直棒数の入力"));
    QCOMPARE(label, QStringLiteral("立直棒の本数を入力して下さい"));
    QCOMPARE(preset, QStringLiteral("2"));
    // The input box must centre on the main window within 4 px.
    QVERIFY((centre - main_->frameGeometry().center()).manhattanLength() <= 4);
    QCOMPARE(answer.has_value(), ok);
    if (ok) QCOMPARE(*answer, typed);
}

void WindowsTest::inputBoxKeepsToItsLength() {
    // Typed and preset text alike stop at the limit; no limit takes everything.
    struct Row {
        int maxLength;
        const char* preset;
        const char* typed;
        const char* answer;
    };
    // Limit 4 keeps the first four of five typed characters. A 3-character preset plus two typed
    // keeps 白発中東. A limit of 0 takes all five.
    for (const Row& row :
         {Row{4, "", "東南西北白", "東南西北"}, Row{4, "白発中", "東南", "白発中東"},
          Row{0, "", "東南西北白", "東南西北白"}}) {
        WhenModal<QInputDialog>([&](QInputDialog* box) {
            auto* edit = box->findChild<QLineEdit*>();
            // Moves the cursor to the end without selecting, so the typed characters follow the
            // preset instead of replacing it.
            edit->end(false);
            // Typed as a Japanese input method delivers it: each character as key text.
            for (const QChar c : QString::fromUtf8(row.typed)) {
                // Key_unknown with text carries only the character, so the line edit inserts it as
                // plain text.
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(edit, &press);
            }
            box->accept();
        });
        const auto answer = ui::InputBox(main_, QStringLiteral("データ名称を入力して下さい"),
                                         QStringLiteral("ユーザー定義データ"),
                                         QString::fromUtf8(row.preset), row.maxLength);
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, QString::fromUtf8(row.answer));
    }
}

void WindowsTest::centreKeepsADialogOnTheScreen() {
    {
        // Placed before it is shown, the dialog counts the frame it will get.
        QDialog shown(main_);
        // The dialog is sized before CentreOn so that the centring uses 300 x 200.
        shown.resize(300, 200);
        ui::CentreOn(&shown, main_);
        QCOMPARE(shown.size(), QSize(300, 200));  // a size set by the caller stays
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        // Offscreen frames are 2 px wide; under a window manager the title bar counts too
        // (checked under Xvfb with openbox).
        const QPoint off = shown.frameGeometry().center() - main_->frameGeometry().center();
        QVERIFY2(off.manhattanLength() <= 4,
                 qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }
    QDialog dialog;
    dialog.resize(300, 200);

    // A main window hanging off the top-left corner must not push the dialog off screen.
    QMainWindow off;
    // The main window's centre is at -280,-260, so centring the 300 x 200 dialog there would put
    // its top-left near -430,-360, off the screen. CentreOn must pull it back into the available
    // area.
    off.setGeometry(-600, -500, 640, 480);
    ui::CentreOn(&dialog, &off);
    const QRect avail = dialog.screen()->availableGeometry();
    QVERIFY(avail.contains(dialog.frameGeometry().topLeft()));

    // A null dialog must be accepted.
    ui::CentreOn(nullptr, main_);  // nothing to move, no crash
}

void WindowsTest::fixedDialogFrameHasNoButtonsAndAFixedSize() {
    ui::FixedDialog d(main_, QStringLiteral("設定"));
    auto* lay = new QVBoxLayout(&d);
    lay->addWidget(new QLabel(QStringLiteral("初心者モード"), &d));
    // The title bar is kept while the close and minimise buttons are removed.
    const Qt::WindowFlags f = d.windowFlags();
    QVERIFY(!(f & Qt::WindowCloseButtonHint));
    QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
    QVERIFY(f & Qt::WindowTitleHint);
    QSize shown;
    // The size is read while exec runs; equal minimum and maximum sizes mean the user cannot
    // resize it.
    WhenModal<QDialog>([&](QDialog* m) {
        shown = m->size();
        QCOMPARE(m->minimumSize(), m->maximumSize());
        m->done(QDialog::Accepted);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    // The shown width must hold the layout's preferred width.
    QVERIFY(shown.width() >= lay->sizeHint().width());
}

void WindowsTest::closeRequestActsAsTheWindowsOwnButton() {
    // The close request presses the cancel button, whatever the buttons are named; a
    // button that goes on is never pressed, and without a cancel the request is ignored.
    enum class Buttons { None, CancelOnly, GoOnAndCancel, CloseOnly, GoOnOnly };
    struct Row {
        Buttons buttons;
        bool stillOpen;
        int result;
    };
    // With no cancel button the close request leaves the dialog open, and the test accepts it
    // itself. With a cancel button, exec returns that button's code, 7 or 5, never the 9 of the
    // go-on button.
    for (const Row& row :
         {Row{Buttons::None, true, QDialog::Accepted}, Row{Buttons::CancelOnly, false, 7},
          Row{Buttons::GoOnAndCancel, false, 7}, Row{Buttons::CloseOnly, false, 5},
          Row{Buttons::GoOnOnly, true, QDialog::Accepted}}) {
        ui::FixedDialog d(main_, QStringLiteral("ファイル"));
        d.resize(200, 100);
        auto* lay = new QVBoxLayout(&d);
        if (row.buttons == Buttons::GoOnAndCancel || row.buttons == Buttons::GoOnOnly) {
            // Named as the close buttons are: the name must not make it the cancel.
            auto* go = new QPushButton(QStringLiteral("ゲーム開始"), &d);
            // Shares the object name AddCloseButton gives, so choosing the cancel button by name
            // would press this one.
            go->setObjectName(QStringLiteral("cmdClose"));
            connect(go, &QPushButton::clicked, &d, [&d] { d.done(9); });
            lay->addWidget(go);
        }
        if (row.buttons == Buttons::CancelOnly || row.buttons == Buttons::GoOnAndCancel) {
            auto* b = new QPushButton(QStringLiteral("キャンセル"), &d);
            connect(b, &QPushButton::clicked, &d, [&d] { d.done(7); });
            d.SetCancelButton(b);
            lay->addWidget(b);
        }
        if (row.buttons == Buttons::CloseOnly) {
            // CloseOnly closes with 5 without calling SetCancelButton, so AddCloseButton must also
            // make its button the cancel.
            QPushButton* b = d.AddCloseButton();
            QCOMPARE(b->text(), QStringLiteral("閉じる"));
            QCOMPARE(b->objectName(), QStringLiteral("cmdClose"));
            connect(b, &QPushButton::clicked, &d, [&d] { d.done(5); });
            lay->addWidget(b);
        }
        bool stillOpen = false;
        WhenModal<QDialog>([&](QDialog* m) {
            QCloseEvent e;
            // sendEvent delivers at once, so visibility right after shows whether the request
            // closed the dialog.
            QApplication::sendEvent(m, &e);
            stillOpen = m->isVisible();
            // Ends exec when the request left the dialog open.
            if (stillOpen) m->done(QDialog::Accepted);
        });
        const int result = d.exec();
        QCOMPARE(stillOpen, row.stillOpen);
        QCOMPARE(result, row.result);
    }
}

void WindowsTest::dialogComesBackFromMinimise() {
    // A window manager that minimises the dialog takes the main window down too.
    ui::FixedDialog d(main_, QStringLiteral("ルール設定"));
    d.resize(200, 100);
    bool back = false, mainBack = false;
    WhenModal<QDialog>([&](QDialog* m) {
        // Both windows are minimised; the dialog must come back on its own and bring the main
        // window with it, within qWaitFor's default wait of five seconds.
        main_->setWindowState(Qt::WindowMinimized);
        m->setWindowState(Qt::WindowMinimized);
        back = QTest::qWaitFor([&] { return !m->isMinimized() && m->isVisible(); });
        mainBack = !main_->isMinimized();
        m->done(QDialog::Accepted);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    // Restores main_ so that later slots find it in its normal state.
    main_->setWindowState(Qt::WindowNoState);
    QVERIFY(back);
    QVERIFY(mainBack);
}

void WindowsTest::dialogWhoseMainWindowGoesWhileItWaits() {
    // The dialog waits for its new main window to be placed; the program closes the
    // main window (and the dialog with it) meanwhile: exec returns, nothing crashes.
    for (int delayMs : {0, 1, 20}) {
        auto* main = new QMainWindow;
        main->setCentralWidget(new QWidget);
        main->resize(300, 200);
        main->show();
        // QPointer turns null when the dialog is deleted with its parent, which the check after
        // exec relies on.
        QPointer<ui::FixedDialog> d = new ui::FixedDialog(main, QStringLiteral("記録"));
        d->resize(200, 100);
        // Delays of 0, 1 and 20 ms delete the main window at different points while the dialog
        // waits; main is the timer's context.
        QTimer::singleShot(delayMs, main, [main] { delete main; });
        const int result = d->exec();
        QVERIFY(!d);
        // The dialog closed with its window must report Rejected.
        QCOMPARE(result, int(QDialog::Rejected));
    }
}

void WindowsTest::mainWindowFrameCannotBeMaximised() {
    QMainWindow w;
    auto* central = new QWidget;
    // The fixed 300 x 200 central widget sets the least size the frame may take.
    central->setFixedSize(300, 200);
    w.setCentralWidget(central);
    ui::SetMainWindowFrame(&w);
    const Qt::WindowFlags f = w.windowFlags();
    QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
    QVERIFY(f & Qt::WindowMinimizeButtonHint);
    QVERIFY(f & Qt::WindowCloseButtonHint);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(w.width() >= 300 && w.height() >= 200);
}

void WindowsTest::helpViewerReportsAMissingFile() {
    std::unique_ptr<SeenBox> seen(WatchBox("OK"));
    // For a missing file, a box with no icon must appear, titled with the display name and naming
    // the file.
    ui::OpenHelp(main_, QStringLiteral("no-such-dir/quorint.hlp"), ui::HelpPage::Contents);
    QVERIFY(seen->text.contains(QStringLiteral("quorint.hlp")));
    QCOMPARE(int(seen->icon), int(QMessageBox::NoIcon));
    QCOMPARE(seen->title, QStringLiteral("麻雀計算「Dravelo」"));
}

void WindowsTest::helpViewerShowsATextFileAtTheKeyword() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorint.hlp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as UTF-8; the viewer must show the text and preset the search field to the keyword.
    file.write(QStringLiteral("目次\n食いタン：鳴いた断幺九\n").toUtf8());
    file.close();
    QString shown, search;
    WhenModal<QDialog>([&](QDialog* dialog) {
        // A missing browser or line edit leaves its string empty, so the checks below fail.
        if (auto* browser = dialog->findChild<QTextBrowser*>()) shown = browser->toPlainText();
        if (auto* edit = dialog->findChild<QLineEdit*>()) search = edit->text();
        dialog->reject();
    });
    ui::OpenHelp(main_, path, ui::HelpPage::KeywordSearch, QStringLiteral("食いタン"));
    QVERIFY(shown.contains(QStringLiteral("鳴いた断幺九")));
    QCOMPARE(search, QStringLiteral("食いタン"));
}

void WindowsTest::helpViewerReadsShiftJis() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorint.hlp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Written as raw bytes rather than UTF-8, so the viewer must decode them itself; trimmed() in
    // the check drops the line ending.
    file.write("\x90\x48\x82\xa2\x83\x5e\x83\x93\r\n");  // 食いタン in CP932
    file.close();
    QString shown;
    WhenModal<QDialog>([&](QDialog* dialog) {
        if (auto* browser = dialog->findChild<QTextBrowser*>()) shown = browser->toPlainText();
        dialog->reject();
    });
    ui::OpenHelp(main_, path, ui::HelpPage::Contents);
    QCOMPARE(shown.trimmed(), QStringLiteral("食いタン"));
}

void WindowsTest::helpViewerSearchesOnEnter() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quorint.hlp"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QStringLiteral("目次\n断幺九：中張牌だけ\n食いタン：鳴いた断幺九\n").toUtf8());
    file.close();
    // Each Return finds the next match, the last one wraps to the first; the viewer stays.
    struct Step {
        const char* typed;
        int presses;
        int line;  // the block of the selected match; -1 none
    };
    for (const Step& step : {Step{"断幺九", 1, 1}, Step{"断幺九", 2, 2}, Step{"断幺九", 3, 1},
                             Step{"リーチ", 1, -1}}) {
        bool open = false;
        // -2 shows the callback never ran.
        int line = -2;
        WhenModal<QDialog>([&](QDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>();
            auto* browser = dialog->findChild<QTextBrowser*>();
            edit->setFocus();
            edit->setText(QString::fromUtf8(step.typed));
            for (int i = 0; i < step.presses; ++i) QTest::keyClick(edit, Qt::Key_Return);
            // Lets any event queued by the key presses be handled before visibility and the
            // selection are read.
            QApplication::processEvents();
            open = dialog->isVisible();
            const QTextCursor c = browser->textCursor();
            line = c.hasSelection() ? c.block().blockNumber() : -1;
            // Rejected only when still open, so a viewer that closed on Return fails the open
            // check.
            if (open) dialog->reject();
        });
        ui::OpenHelp(main_, path, ui::HelpPage::Contents);
        QVERIFY2(open, step.typed);
        QCOMPARE(line, step.line);
    }
    // Opened at a keyword, the first match is already found.
    int line = -2;
    WhenModal<QDialog>([&](QDialog* dialog) {
        const QTextCursor c = dialog->findChild<QTextBrowser*>()->textCursor();
        line = c.hasSelection() ? c.block().blockNumber() : -1;
        dialog->reject();
    });
    // The keyword appears only in block 2, so that block must already be selected when the viewer
    // opens.
    ui::OpenHelp(main_, path, ui::HelpPage::KeywordSearch, QStringLiteral("食いタン"));
    QCOMPARE(line, 2);
}

// The fatal path ends its process, so it runs in the separate probe program named by
// UI_FATAL_PROBE.
void WindowsTest::fatalErrorShowsTheMessageAndEndsTheProgram() {
    QProcess probe;
    probe.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    probe.start(QStringLiteral(UI_FATAL_PROBE), {});
    // Allows up to 20 s for the probe to show its box and exit.
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 1, plus output that never contains "returned", shows the fatal call
    // never came back to its caller.
    QCOMPARE(probe.exitCode(), 1);
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    QVERIFY2(out.contains(QStringLiteral("box: SetAllPi Error !!")), qPrintable(out));
    QVERIFY2(!out.contains(QStringLiteral("returned")), qPrintable(out));
}

// Creates the QApplication that the windows and boxes need, then runs the slots.
QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
