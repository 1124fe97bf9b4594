// The splash, the names dialog, the rule and environment dialogs and the help, driven
// from inside their own event loops as a user would.
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include "dialog_shots.h"
#include "headless_screen.h"
#include "modal_driver.h"
#include "quorint/dialogs/frm_env.h"
#include "quorint/dialogs/frm_player.h"
#include "quorint/dialogs/frm_rule.h"
#include "quorint/dialogs/frm_splash.h"
#include "quorint/dialogs/help_file.h"
#include "scripted_table.h"
#include "ui/app_start.h"

using namespace quorint;

namespace {

// A game with its files in a fresh folder, no game running.
struct IdleGame {
    // Each IdleGame gets its own empty folder, removed when the struct is destroyed, so no
    // settings file leaks from one test into the next.
    QTemporaryDir dir;
    HeadlessScreen screen;
    // The screen is declared before g, and members are built in declaration order, so the screen
    // already exists when g takes a reference to it.
    Game g{screen, 7};
    // Dir is pointed at the fresh folder before the ini is read, so Set starts from whatever
    // ReadIniFile yields for a folder with no quorint.ini in it.
    IdleGame() {
        g.Files.Dir = dir.path().toStdString();
        g.Files.ReadIniFile(g.Set);
    }
    QString IniPath() const { return dir.filePath(QStringLiteral("quorint.ini")); }
    // Reading into a new Settings, not into g.Set, shows what actually reached the file rather
    // than what is held in memory.
    Settings ReadBack() const {
        Settings s;
        g.Files.ReadIniFile(s);
        return s;
    }
};

// A hand in play on a scripted wall: the user must discard, the game is running.
struct RunningGame {
    QTemporaryDir dir;
    // The last string gives the rules in force, one digit per rule from rule 1 to rule 10; the
    // check of the checked buttons during a game reads them back as 1,1,0,1,0,3,1,1,1,1.
    test::ScriptedTable t{test::WallSpec{}, "1101031111"};
    RunningGame() {
        t.Start();
        // Files are switched on and pointed at the temporary folder after Start, so a later check
        // for quorint.ini looks only in that folder.
        t.g.Files.Enabled = true;
        t.g.Files.Dir = dir.path().toStdString();
    }
    QString IniPath() const { return dir.filePath(QStringLiteral("quorint.ini")); }
};

// An empty title and text mean no box was seen, which is how a test finds that the dialog accepted
// the names.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Fills the names dialog, presses ゲーム開始, and records the caution box if one opens
// (then cancels the dialog, which stayed open).
struct NamesDriver {
    // names[0] goes to the first player's field (combo or text box), and names[1] to names[3] go
    // to txtPlyName_2 to txtPlyName_4.
    QStringList names;  // four names; the first goes where the dialog shows it
    // Combo indices rather than values: with siaiIndex 4 the stored SiaiSum is 5, and with
    // speedIndex 1 the stored GameSpeed is 1.
    int siaiIndex = 0, speedIndex = 0;
    bool cancel = false;
    SeenBox box;
    // Set only when a caution box opened; it tells whether the names dialog was still visible
    // after that box was accepted.
    bool stayedOpen = false;

    // Must be called before RunFrmPlayer: the handler only runs once the dialog's own modal loop
    // has started.
    void Arm() {
        WhenModal<FrmPlayer>([this](FrmPlayer* d) {
            Shot(d, QStringLiteral("frmPlayer"));
            if (cancel) {
                // Cancels before any field is filled, so the settings the dialog holds are left
                // untouched.
                d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                return;
            }
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("cmbPly1Name"));
            // The combo is visible when RecManage is 0 and the text box when it is 1, so the first
            // name is typed into whichever one the user would see.
            if (combo->isVisible()) {
                combo->setEditText(names[0]);
            } else {
                d->findChild<QLineEdit*>(QStringLiteral("txtPlyName_1"))->setText(names[0]);
            }
            for (int i = 2; i <= 4; ++i) {
                d->findChild<QLineEdit*>(QStringLiteral("txtPlyName_%1").arg(i))
                    ->setText(names[i - 1]);
            }
            d->findChild<QComboBox*>(QStringLiteral("cmbSiaiSum"))->setCurrentIndex(siaiIndex);
            d->findChild<QComboBox*>(QStringLiteral("cmbGameSpeed"))->setCurrentIndex(speedIndex);
            // The box watcher is armed before cmdClose is clicked, because the box would open
            // modally inside the click and the click would not return until it closed.
            WhenModal<QMessageBox>([this, d](QMessageBox* b) {
                box = {b->windowTitle(), b->text(), b->icon()};
                b->accept();
                // Runs on d's event loop once the box's exec has returned, so the dialog's
                // visibility is read after it has finished handling the refused click. If no box
                // opens this watcher never fires, and cleanup deletes it.
                QTimer::singleShot(0, d, [this, d] {
                    stayedOpen = d->isVisible();
                    d->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
                });
            });
            d->findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        });
    }
};

// Clicks the named option buttons of a settings dialog, shoots it and closes it.
template <class Dialog>
void ClickAndClose(const QStringList& options, QStringList* disabledFrames = nullptr,
                   QList<int>* checked = nullptr) {
    // The lambda runs later, inside the dialog's loop, so it copies options and the two pointers;
    // the lists they point to must outlive the following Run call, which they do as locals of the
    // calling test.
    WhenModal<Dialog>([=](Dialog* d) {
        if (disabledFrames) {
            // A disabled group box means the user cannot change that setting, and its object name
            // is collected.
            for (QGroupBox* f : d->template findChildren<QGroupBox*>()) {
                if (!f->isEnabled()) disabledFrames->append(f->objectName());
            }
        }
        if (checked) {
            for (QGroupBox* f : d->template findChildren<QGroupBox*>()) {
                const auto buttons = f->findChildren<QRadioButton*>();
                // Stays -1 when no radio button in the box is checked; if several were checked,
                // the last one would be recorded.
                int index = -1;
                for (int i = 0; i < buttons.size(); ++i) {
                    if (buttons[i]->isChecked()) index = i;
                }
                // One entry per group box, in the order findChildren returns them, which the
                // callers compare against rule order.
                checked->append(index);
            }
        }
        for (const QString& name : options) {
            // On the button's circle: the button may be wider than its text.
            auto* b = d->template findChild<QRadioButton*>(name);
            // The click lands 8 pixels in from the left at mid-height, which is where the button's
            // circle is drawn.
            QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        }
        // Screenshots of a dialog with any disabled frame get the suffix -locked, so they do not
        // overwrite the unlocked ones.
        Shot(d, d->objectName() + (disabledFrames && !disabledFrames->isEmpty()
                                       ? QStringLiteral("-locked")
                                       : QString()));
        d->template findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
}

}  // namespace

class SettingsDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // Starts the application's setup once, before any test runs.
    void initTestCase() { ui::StartApplication(*qApp); }
    // A box watcher that saw no box must not catch one of the next test.
    void cleanup() { qDeleteAll(qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)); }
    void splashClosesOnAClickOrAKey();
    void namesDialogRefusesBadNames_data();
    void namesDialogRefusesBadNames();
    void namesDialogStoresAndWritesTheSettings();
    void namesDialogCancelChangesNothing();
    void namesDialogOffersTheNamesWithRecords();
    void ruleDialogStoresAndWritesOutsideAGame();
    void ruleDialogShowsEveryValueOfEveryRule();
    void settingsDialogsChangeNothingDuringAGame();
    void envDialogStoresAndWritesOutsideAGame();
    void unwritableSettingsAreReportedOnce();
    void helpIsShippedAndOpensAtContentsOrSearch();
};

void SettingsDialogsTest::splashClosesOnAClickOrAKey() {
    // A shown parent window gives the splash something to centre on; its position is checked
    // against the splash later.
    QWidget main;
    main.setGeometry(50, 50, 400, 300);
    main.show();
    // Runs twice: first closing the splash with a click on its image, then with the A key.
    for (bool byKey : {false, true}) {
        bool closed = false;
        QPoint offset(-1, -1);
        WhenModal<FrmSplash>([&](FrmSplash* d) {
            Shot(d, QStringLiteral("frmSplash"));
            QCOMPARE(d->windowTitle(), QString());
            QVERIFY(d->windowFlags() & Qt::FramelessWindowHint);
            // The main window placed late (by the window manager): the splash follows.
            main.move(main.pos() + QPoint(60, 40));
            offset = d->frameGeometry().center() - main.frameGeometry().center();
            if (byKey) {
                QTest::keyClick(d, Qt::Key_A);
            } else {
                QTest::mouseClick(d->findChild<QLabel*>(QStringLiteral("Image1")), Qt::LeftButton);
            }
            // Read straight after the click or key, so the splash must close synchronously for
            // this to be true.
            closed = !d->isVisible();
        });
        // The watcher above is armed first, and exec starts the modal loop in which it fires.
        FrmSplash splash(&main);
        splash.exec();
        QVERIFY(closed);
        // Centres may differ by up to 2 pixels in total, to allow for rounding; the message gives
        // the offset when the check fails.
        QVERIFY2(offset.manhattanLength() <= 2,
                 qPrintable(QStringLiteral("%1,%2").arg(offset.x()).arg(offset.y())));
    }
}

// field says which of the four name fields, 1 to 4, gets the refused name; all the other fields
// keep valid names.
void SettingsDialogsTest::namesDialogRefusesBadNames_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("name");
    QTest::newRow("empty user") << 1 << "";
    QTest::newRow("four letters") << 1 << "Abcd";
    QTest::newRow("four kana") << 2 << "あいうえ";
    QTest::newRow("digit") << 3 << "A1";
    QTest::newRow("blank") << 4 << "A B";
    QTest::newRow("slash makes a path") << 1 << "a/b";
    QTest::newRow("dot dot") << 1 << "..";
    QTest::newRow("quote") << 2 << "a\"b";
    QTest::newRow("half-width kana") << 3 << "ｱｲ";
    QTest::newRow("outside CP932") << 4 << "😀";
    QTest::newRow("tab") << 1 << "a\tb";
}

void SettingsDialogsTest::namesDialogRefusesBadNames() {
    QFETCH(int, field);
    QFETCH(QString, name);
    IdleGame game;
    const Settings before = game.g.Set;
    NamesDriver drive;
    drive.names = {QStringLiteral("太郎"), QStringLiteral("Bob"), QStringLiteral("ＡＢＣ"),
                   QStringLiteral("花a")};
    // Exactly one valid name is replaced by the bad one, so the refusal can only come from that
    // field.
    drive.names[field - 1] = name;
    drive.Arm();
    // The driver cancels after the caution box, so RunFrmPlayer reports that nothing was accepted.
    QVERIFY(!RunFrmPlayer(nullptr, game.g));
    QCOMPARE(drive.box.title, QStringLiteral("☆☆ 注意 ☆☆"));
    QCOMPARE(drive.box.text,
             QStringLiteral("名前を入力して下さい（全角３文字まで[半角アルファベットもOK])"));
    QCOMPARE(drive.box.icon, QMessageBox::Warning);
    QVERIFY(drive.stayedOpen);
    // Refused names must change neither the stored names nor the file on disk.
    QVERIFY(game.g.Set.PlyName == before.PlyName);
    QVERIFY(!QFile::exists(game.IniPath()));
}

void SettingsDialogsTest::namesDialogStoresAndWritesTheSettings() {
    // Both record modes: the user's name comes from the combo (名前毎) or the text box (共通).
    for (int16_t recManage : {0, 1}) {
        IdleGame game;
        game.g.Set.RecManage = recManage;
        NamesDriver drive;
        drive.names = {QStringLiteral("太郎"), QStringLiteral("Bob"), QStringLiteral("ＡＢＣ"),
                       QStringLiteral("花a")};
        drive.siaiIndex = 4;
        drive.speedIndex = 1;
        drive.Arm();
        QVERIFY(RunFrmPlayer(nullptr, game.g));
        QVERIFY(drive.box.text.isEmpty());
        const Settings back = game.ReadBack();
        // The cast gives both pointers the same type, so the braced list deduces a single element
        // type; the same checks then cover memory and disk.
        for (const Settings* s : {static_cast<const Settings*>(&game.g.Set), &back}) {
            QCOMPARE(QString::fromStdString(s->PlyName[1]), QStringLiteral("太郎"));
            QCOMPARE(QString::fromStdString(s->PlyName[2]), QStringLiteral("Bob"));
            QCOMPARE(QString::fromStdString(s->PlyName[3]), QStringLiteral("ＡＢＣ"));
            QCOMPARE(QString::fromStdString(s->PlyName[4]), QStringLiteral("花a"));
            QCOMPARE(s->SiaiSum, 5);
            QCOMPARE(s->GameSpeed, 1);
            QCOMPARE(s->RecManage, recManage);
        }
    }
}

void SettingsDialogsTest::namesDialogCancelChangesNothing() {
    IdleGame game;
    // A name that differs from what the ini read produced, so the comparison after cancelling is
    // meaningful.
    game.g.Set.PlyName[2] = "一郎";
    const Settings before = game.g.Set;
    NamesDriver drive;
    drive.cancel = true;
    drive.Arm();
    QVERIFY(!RunFrmPlayer(nullptr, game.g));
    QVERIFY(game.g.Set.PlyName == before.PlyName);
    QCOMPARE(game.g.Set.SiaiSum, before.SiaiSum);
    QVERIFY(!QFile::exists(game.IniPath()));
}

void SettingsDialogsTest::namesDialogOffersTheNamesWithRecords() {
    IdleGame game;
    QDir rec(game.dir.filePath(QStringLiteral("quorintdat")));
    // Only records named 成績 followed by an acceptable name and ending in .csv count: a digit, an
    // empty name, four kana, a missing 成績 prefix and a .txt extension are all left out.
    for (const char* f : {"成績太郎.csv", "成績Bob.csv", "成績共通.csv", "成績bad1.csv", "成績.csv",
                          "成績あいうえ.csv", "太郎.csv", "成績花子.txt"}) {
        QFile file(rec.filePath(QString::fromUtf8(f)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Has the right name pattern but is a directory, so it must not appear in the list.
    QVERIFY(rec.mkdir(QStringLiteral("成績次郎.csv")));  // a folder, not a record
    game.g.Set.PlyName[1] = "前回";
    for (int16_t recManage : {0, 1}) {
        game.g.Set.RecManage = recManage;
        FrmPlayer d(nullptr, game.g);
        d.show();
        auto* combo = d.findChild<QComboBox*>(QStringLiteral("cmbPly1Name"));
        auto* text = d.findChild<QLineEdit*>(QStringLiteral("txtPlyName_1"));
        QCOMPARE(combo->isVisible(), recManage == 0);
        QCOMPARE(text->isVisible(), recManage == 1);
        // Typing starts in the user's name.
        QCOMPARE(d.focusWidget(), recManage == 0 ? static_cast<QWidget*>(combo) : text);
        if (recManage == 0) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            // Only the three valid record names are offered, in this order.
            QCOMPARE(items, (QStringList{"Bob", "共通", "太郎"}));
            // With records in use, the combo starts empty even though the last user's name is
            // stored; the text box mode shows that name instead.
            QCOMPARE(combo->currentText(), QString());
        } else {
            QCOMPARE(text->text(), QStringLiteral("前回"));
        }
    }
}

void SettingsDialogsTest::ruleDialogStoresAndWritesOutsideAGame() {
    IdleGame game;
    // Clicks set rule 1 to 1, rule 3 to 0, rule 6 to 3, rule 9 to 0 and rule 10 to 1; the other
    // rules keep the values read from the fresh folder.
    ClickAndClose<FrmRule>(
        {"optKuitan_1", "optSibari2_0", "optRenchan_3", "optMotiten_0", "optTobi_1"});
    RunFrmRule(nullptr, game.g);
    const Settings back = game.ReadBack();
    // Index 0 is unused because RuleOpt is read from 1 to 10.
    const int16_t want[11] = {0, 1, 0, 0, 1, 1, 3, 1, 1, 0, 1};
    for (int r = 1; r <= 10; ++r) {
        QCOMPARE(game.g.Set.RuleOpt[r], want[r]);
        QCOMPARE(back.RuleOpt[r], want[r]);
    }
}

void SettingsDialogsTest::ruleDialogShowsEveryValueOfEveryRule() {
    // Each rule at each of its values: exactly that button is selected, and closing
    // unchanged keeps it.
    for (int value = 0; value <= 3; ++value) {
        IdleGame game;
        for (int r = 1; r <= 10; ++r) {
            // A value is capped at the rule's maximum: with value 3 and kRuleMax 1, the rule is
            // set to 1, its last button.
            game.g.Set.RuleOpt[r] = static_cast<int16_t>(std::min<int>(value, kRuleMax[r]));
        }
        FrmRule d(nullptr, game.g);
        d.show();
        for (int r = 1; r <= 10; ++r) {
            // Relies on the dialog's group boxes coming back in rule order, rule r being box r-1.
            const auto* fra = d.findChildren<QGroupBox*>()[r - 1];
            const auto buttons = fra->findChildren<QRadioButton*>();
            // A rule whose highest value is M offers M+1 buttons, for values 0 to M.
            QCOMPARE(buttons.size(), kRuleMax[r] + 1);
            for (int i = 0; i < buttons.size(); ++i) {
                QCOMPARE(buttons[i]->isChecked(), i == game.g.Set.RuleOpt[r]);
            }
        }
        d.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
        // Closing without any click must hand back exactly the rule values the dialog was opened
        // with.
        QVERIFY(d.settings().RuleOpt == game.g.Set.RuleOpt);
    }
}

void SettingsDialogsTest::settingsDialogsChangeNothingDuringAGame() {
    RunningGame game;
    QCOMPARE(game.t.g.Ba.Phase, 2);
    const Settings before = game.t.g.Set;
    QStringList locked;
    QList<int> checked;
    // During play the dialog must show the rules in force, lock every frame and ignore the clicks.
    ClickAndClose<FrmRule>({"optKuitan_0", "optRenchan_2", "optMotiten_1"}, &locked, &checked);
    RunFrmRule(nullptr, game.t.g);
    // All ten rule frames are disabled while a game is running.
    QCOMPARE(locked.size(), 10);
    // The rules in force are shown: "1101031111".
    QCOMPARE(checked, (QList<int>{1, 1, 0, 1, 0, 3, 1, 1, 1, 1}));
    locked.clear();
    // The same list is reused, so it is cleared first; in the environment dialog only these two
    // frames lock during play.
    ClickAndClose<FrmEnv>({"optManage_1", "optPiColor_1"}, &locked);
    RunFrmEnv(nullptr, game.t.g);
    QCOMPARE(locked, (QStringList{"fraManage", "fraPiColor"}));
    QVERIFY(game.t.g.Set.RuleOpt == before.RuleOpt);
    QCOMPARE(game.t.g.Set.RecManage, before.RecManage);
    QCOMPARE(game.t.g.Set.PiColor, before.PiColor);
    // Files are enabled, yet nothing is written while a game is running.
    QVERIFY(!QFile::exists(game.IniPath()));
}

void SettingsDialogsTest::envDialogStoresAndWritesOutsideAGame() {
    IdleGame game;
    ClickAndClose<FrmEnv>({"optManage_1", "optPiColor_1"});
    RunFrmEnv(nullptr, game.g);
    // Clicking optManage_1 stores RecManage 1, and optPiColor_1 stores PiColor 1.
    QCOMPARE(game.g.Set.RecManage, 1);
    QCOMPARE(game.g.Set.PiColor, 1);
    const Settings back = game.ReadBack();
    QCOMPARE(back.RecManage, 1);
    QCOMPARE(back.PiColor, 1);
    // The second run changes only the record mode; the file must still hold the colour chosen in
    // the first run.
    ClickAndClose<FrmEnv>({"optManage_0"});
    RunFrmEnv(nullptr, game.g);
    QCOMPARE(game.ReadBack().RecManage, 0);
    QCOMPARE(game.ReadBack().PiColor, 1);
}

void SettingsDialogsTest::unwritableSettingsAreReportedOnce() {
    IdleGame game;
    // The game's folder is gone: nothing can be written there.
    game.g.Files.Dir = (game.dir.path() + QStringLiteral("/gone")).toStdString();
    QStringList boxes;
    for (int run = 0; run < 2; ++run) {
        ClickAndClose<FrmEnv>({"optPiColor_1"});
        RunFrmEnv(nullptr, game.g);
        // The warning waits in the event queue until the code that failed has finished.
        if (run == 0) {
            // Armed only after RunFrmEnv has returned, because the warning is posted rather than
            // shown during the call; QTRY_COMPARE keeps the event loop running until the box is
            // seen.
            WhenModal<QMessageBox>([&](QMessageBox* b) {
                boxes << b->windowTitle() + QStringLiteral("|") + b->text();
                b->accept();
            });
            QTRY_COMPARE(boxes.size(), 1);
        }
        // Removes the watcher before the second run, so any box from that run stays queued for the
        // check below instead of being caught here.
        cleanup();
    }
    // A second warning would have been queued by now.
    ModalsFromPostedEvents<QMessageBox>([&](QMessageBox* b) {
        boxes << b->windowTitle() + QStringLiteral("|") + b->text();
        b->accept();
    });
    // Play goes on with the choice made; the user hears of the file once.
    QCOMPARE(game.g.Set.PiColor, 1);
    QCOMPARE(boxes.size(), 1);
    // The title comes first, then the separator added when the box was recorded.
    QVERIFY(boxes[0].startsWith(QStringLiteral("☆☆ 警告 ☆☆|")));
    QVERIFY(boxes[0].contains(QStringLiteral("quorint.ini")));
}

void SettingsDialogsTest::helpIsShippedAndOpensAtContentsOrSearch() {
    const QString path = HelpFilePath();
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // Every rule option has its entry.
    for (const char* rule : {"食いタン", "先付け", "二飜縛り", "流し満貫", "十三不搭",
                             "連チャン条件", "西入", "槓裏ドラ", "持ち点", "飛び"}) {
        QVERIFY2(text.contains(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(rule))), rule);
    }
    // Both pages open the same help dialog; they differ only in where the focus starts.
    for (auto page : {ui::HelpPage::Contents, ui::HelpPage::KeywordSearch}) {
        QString shown;
        bool searchFocused = false;
        WhenModal<QDialog>([&](QDialog* d) {
            auto* browser = d->findChild<QTextBrowser*>();
            shown = browser->toPlainText();
            // The search line edit has focus only when the dialog opens on keyword search.
            searchFocused = d->focusWidget() == d->findChild<QLineEdit*>();
            if (page == ui::HelpPage::Contents) Shot(d, QStringLiteral("help"));
            d->reject();
        });
        ShowHelp(nullptr, page);
        QVERIFY(shown.contains(QStringLiteral("目次")));
        QVERIFY(!shown.contains(QStringLiteral("<h2>")));  // shown as HTML, not as source
        QCOMPARE(searchFocused, page == ui::HelpPage::KeywordSearch);
    }
}

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this source file.
QTEST_MAIN(SettingsDialogsTest)
#include "settings_dialogs_test.moc"
