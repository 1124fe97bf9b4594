// The tile-usage window driven as a user drives it: flags by check box and by picture,
// the group lists, the practice patterns, the user's own patterns with their questions
// and limits, the draw count in the caption and the refusal of a pool that cannot deal.
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "dialog_test_main.h"
#include "saplomu/dialogs/frm_use_pi_env.h"
#include "saplomu/dialogs/tile_check.h"
#include "saplomu/engine/settings_file.h"
#include "saplomu/engine/tile_pool.h"
#include "saplomu/engine/user_patterns.h"
#include "tests/ui/modal_driver.h"

using namespace saplomu;

namespace {

const QString kCaptionFull = QStringLiteral("使用する牌（ツモ牌数３５枚）");

template <class T>
T* Find(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    if (!c) qFatal("no control %s", qPrintable(name));
    return c;
}
QCheckBox* Chk(QWidget* w, const char* group, int i) {
    return Find<QCheckBox>(w, QStringLiteral("chk%1_%2").arg(QLatin1String(group)).arg(i));
}
// The flags as the check boxes show them, as a pattern text.
QString Shown(QWidget* w) {
    UsePiFlags f;
    const char* groups[] = {"Ji", "Wanzu", "Pinzu", "Souzu"};
    for (int g = 0; g < 4; ++g) {
        for (int i = 1; i <= (g == 0 ? 7 : 9); ++i) {
            f[(g == 0 ? 0 : g * 10) + i] = Chk(w, groups[g], i)->isChecked() ? 1 : 0;
        }
    }
    return QString::fromStdString(PatternText(f));
}
void Choose(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
}
// Answers the next name question with `typed` (or キャンセル when null).
void AnswerName(const QString* typed, QString* preset = nullptr) {
    WhenModal<QInputDialog>([typed, preset](QInputDialog* d) {
        if (preset) *preset = d->textValue();
        if (!typed) return d->reject();
        // As typed: the box takes no more than its length.
        QLineEdit* edit = d->findChild<QLineEdit*>();
        edit->clear();
        edit->insert(*typed);
        d->accept();
    });
}
// Answers the next message box with `button`, keeping its title and text.
void AnswerBox(QMessageBox::StandardButton button, QString* seen) {
    WhenModal<QMessageBox>([button, seen](QMessageBox* box) {
        *seen = box->windowTitle() + "|" + box->text();
        box->button(button)->click();
    });
}

class Fixture {
  public:
    explicit Fixture(bool editable = true)
        : ini(std::filesystem::path(dir.path().toStdString()) / "saplomu.ini"),
          w(nullptr, rule, env, editable, ini) {
        w.show();
    }
    QPushButton* Button(const char* name) { return Find<QPushButton>(&w, name); }
    QComboBox* Combo(const char* name) { return Find<QComboBox>(&w, name); }
    void Register(const QString& name) {
        AnswerName(&name);
        Button("cmdUserNew")->click();
    }

    QTemporaryDir dir;
    RuleDat rule;
    EnvDat env;
    std::filesystem::path ini;
    FrmUsePiEnv w;
};

}  // namespace

class UsePiEnvTest : public QObject {
    Q_OBJECT
  private slots:
    void loadShowsTheFlagsAndCaptions() {
        Fixture f;
        QCOMPARE(f.w.windowTitle(), kCaptionFull);
        QCOMPARE(Chk(&f.w, "Ji", 1)->text(), QStringLiteral("東"));
        QCOMPARE(Chk(&f.w, "Ji", 7)->text(), QStringLiteral("中"));
        QCOMPARE(Chk(&f.w, "Wanzu", 1)->text(), QStringLiteral("一萬"));
        QCOMPARE(Chk(&f.w, "Pinzu", 5)->text(), QStringLiteral("五筒"));
        QCOMPARE(Chk(&f.w, "Souzu", 9)->text(), QStringLiteral("九索"));
        QCOMPARE(Shown(&f.w), QStringLiteral("1111111---111111111-111111111-111111111"));
        QVERIFY(f.w.findChild<QCheckBox*>("chkKanDora")->isChecked());
        for (const char* c :
             {"cmbJi", "cmbWanzu", "cmbPinzu", "cmbSouzu", "cmbPracitce", "cmbUser"})
            QCOMPARE(f.Combo(c)->currentIndex(), -1);
        QCOMPARE(f.Combo("cmbPracitce")->count(), 11);
        QCOMPARE(f.Combo("cmbPracitce")->itemText(5), QStringLiteral("三色同順・三色同刻"));
        QCOMPARE(f.Combo("cmbJi")->itemText(1), QStringLiteral("四風牌"));
        QCOMPARE(f.Combo("cmbSouzu")->itemText(2), QStringLiteral("中張牌"));
        QCOMPARE(f.Button("cmdChkClear")->text(), QStringLiteral("ＣＨＫクリア"));
        QCOMPARE(f.w.minimumSize(), f.w.maximumSize());  // a fixed border
    }

    // The caption counts the draws of a hand; 閉じる refuses a pool with none.
    void drawCountAndTheRefusalOfAPoolThatCannotDeal() {
        Fixture f;
        // 清一色: nine kinds, 36 tiles, kan dora on: 36 - 29 - 4 = 3 draws.
        Choose(f.Combo("cmbPracitce"), 10);
        QCOMPARE(f.w.windowTitle(), QStringLiteral("使用する牌（ツモ牌数３枚）"));
        QTest::mouseClick(Chk(&f.w, "Wanzu", 9), Qt::LeftButton);
        QCOMPARE(f.w.windowTitle(), QStringLiteral("使用する牌（ツモ牌数０枚）"));
        QCOMPARE(f.env.UsePi[19], 0);  // the flags change at once
        QString seen;
        AnswerBox(QMessageBox::Ok, &seen);
        f.Button("cmdClose")->click();
        QCOMPARE(seen, QStringLiteral("☆☆ 警告 ☆☆|枚数が足りません"));
        QVERIFY(f.w.isVisible());
        QVERIFY(!std::filesystem::exists(f.ini));

        QTest::mouseClick(f.w.findChild<QCheckBox*>("chkKanDora"), Qt::LeftButton);
        QCOMPARE(f.w.windowTitle(), QStringLiteral("使用する牌（ツモ牌数３枚）"));
        f.Button("cmdClose")->click();
        QVERIFY(!f.w.isVisible());
        RuleDat rule;
        EnvDat env;
        ReadIniFile(f.ini, rule, env);
        QCOMPARE(rule.KanDora, 0);
        QCOMPARE(PatternText(env.UsePi), std::string("0000000---111111110-000000000-000000000"));
    }

    void groupListsAndTilePictures() {
        Fixture f;
        Find<QPushButton>(&f.w, "cmdChkClear")->click();
        QCOMPARE(Shown(&f.w), QStringLiteral("0000000---000000000-000000000-000000000"));
        // Clicking a tile's picture toggles its flag too.
        const auto pictures = f.w.findChildren<TilePicture*>();
        QCOMPARE(pictures.size(), 34);
        for (QCheckBox* box : {Chk(&f.w, "Ji", 1), Chk(&f.w, "Ji", 5)}) {
            auto* pic = box->parentWidget()->findChild<TilePicture*>();
            QTest::mouseClick(pic, Qt::LeftButton);
        }
        Choose(f.Combo("cmbJi"), 4);  // 反転 of 東 and 白
        QCOMPARE(Shown(&f.w).left(7), QStringLiteral("0111011"));
        QCOMPARE(f.Combo("cmbJi")->currentText(), QStringLiteral("反転"));
        Choose(f.Combo("cmbPinzu"), 1);
        Choose(f.Combo("cmbSouzu"), 2);
        QCOMPARE(Shown(&f.w), QStringLiteral("0111011---000000000-100000001-011111110"));
        QCOMPARE(QString::fromStdString(PatternText(f.env.UsePi)), Shown(&f.w));
        Choose(f.Combo("cmbPracitce"), 2);  // 飜牌・小三元
        QCOMPARE(Shown(&f.w), QStringLiteral("1100111---111000000-000111000-000000111"));
        for (const char* c : {"cmbJi", "cmbPinzu", "cmbSouzu"})
            QCOMPARE(f.Combo(c)->currentIndex(), -1);
    }

    void userPatternsRegisterReRegisterAndDelete() {
        Fixture f;
        Choose(f.Combo("cmbPracitce"), 1);  // タンヤオ
        f.Register(QStringLiteral("　 タンヤオ練習　"));
        QCOMPARE(f.Combo("cmbUser")->count(), 1);
        QCOMPARE(f.Combo("cmbUser")->currentText(), QStringLiteral("タンヤオ練習"));
        QCOMPARE(f.env.UserPtn[0],
                 std::string("0000000---011111110-011111110-011111110タンヤオ練習"));

        // The same name again: asked first; いいえ keeps the stored flags.
        Choose(f.Combo("cmbPracitce"), 9);  // 混一色
        QString asked, preset;
        const QString again = QStringLiteral("タンヤオ練習");
        AnswerName(&again, &preset);
        AnswerBox(QMessageBox::No, &asked);
        f.Button("cmdUserNew")->click();
        QCOMPARE(preset, QStringLiteral("タンヤオ練習"));  // the selected name is offered
        QCOMPARE(asked,
                 QStringLiteral(
                     "☆☆ 問い合わせ ☆☆|\"タンヤオ練習\"\n\nは既に登録済みです。再登録しますか？"));
        QVERIFY(f.env.UserPtn[0].starts_with("0000000---011111110"));
        AnswerName(&again);
        AnswerBox(QMessageBox::Yes, &asked);
        f.Button("cmdUserNew")->click();
        QVERIFY(f.env.UserPtn[0].starts_with("1111111---111111111-000000000"));
        QCOMPARE(f.Combo("cmbUser")->count(), 1);

        // Choosing a stored pattern sets the boxes.
        f.Register(QStringLiteral("二番"));
        Find<QPushButton>(&f.w, "cmdChkClear")->click();
        Choose(f.Combo("cmbUser"), 0);
        QCOMPARE(Shown(&f.w), QStringLiteral("1111111---111111111-000000000-000000000"));

        // キャンセル and an empty name store nothing.
        AnswerName(nullptr);
        f.Button("cmdUserNew")->click();
        f.Register(QStringLiteral("　 "));
        QCOMPARE(f.Combo("cmbUser")->count(), 2);

        // Deleting the first of three: the others move up, nothing stays selected.
        f.Register(QStringLiteral("三番"));
        Choose(f.Combo("cmbUser"), 0);
        AnswerBox(QMessageBox::Yes, &asked);
        f.Button("cmdUserDel")->click();
        QCOMPARE(asked, QStringLiteral(
                            "☆☆ 問い合わせ ☆☆|\"タンヤオ練習\"\n\nを削除してもよろしいですか？"));
        QCOMPARE(f.Combo("cmbUser")->count(), 2);
        QCOMPARE(f.Combo("cmbUser")->itemText(0), QStringLiteral("二番"));
        QCOMPARE(f.Combo("cmbUser")->itemText(1), QStringLiteral("三番"));
        QCOMPARE(f.Combo("cmbUser")->currentIndex(), -1);
        QVERIFY(f.env.UserPtn[2].empty());
        // いいえ keeps it; with nothing selected 削除 asks nothing.
        Choose(f.Combo("cmbUser"), 1);
        AnswerBox(QMessageBox::No, &asked);
        f.Button("cmdUserDel")->click();
        QCOMPARE(f.Combo("cmbUser")->count(), 2);

        f.Button("cmdClose")->click();
        RuleDat rule;
        EnvDat env;
        ReadIniFile(f.ini, rule, env);
        QCOMPARE(UserPatternCount(env), 2);
        QCOMPARE(UserPatternName(env.UserPtn[1]), std::string_view("三番"));
    }

    void twentyPatternsAtMostAndNamesFitTheBox() {
        Fixture f;
        for (int i = 1; i <= kUserPtnMax; ++i) f.Register(QStringLiteral("p%1").arg(i));
        QCOMPARE(f.Combo("cmbUser")->count(), kUserPtnMax);
        QString seen;
        AnswerBox(QMessageBox::Ok, &seen);
        f.Register(QStringLiteral("p21"));
        QCOMPARE(seen, QStringLiteral("☆☆ 注意 ☆☆|ユーザー定義データ数は最大２０個までです！！"));
        QCOMPARE(f.Combo("cmbUser")->count(), kUserPtnMax);

        // The name box takes sixteen characters; a quote becomes a full-width one.
        Choose(f.Combo("cmbUser"), 0);
        AnswerBox(QMessageBox::Yes, &seen);
        f.Button("cmdUserDel")->click();
        f.Register(QStringLiteral("\"一二三四五六七八九十一二三四五六七八"));
        const QString stored = f.Combo("cmbUser")->itemText(kUserPtnMax - 1);
        QCOMPARE(stored, QStringLiteral("”一二三四五六七八九十一二三四五"));
        // The list shows the longest name whole.
        QVERIFY(f.Combo("cmbUser")->width() >=
                f.Combo("cmbUser")->fontMetrics().horizontalAdvance(stored));
    }

    void duringAGameOnlyShows() {
        Fixture f(false);
        f.env.UsePi[1] = 1;
        for (QCheckBox* c : f.w.findChildren<QCheckBox*>()) QVERIFY(!c->isEnabled());
        for (QComboBox* c : f.w.findChildren<QComboBox*>()) QVERIFY(!c->isEnabled());
        for (const char* b : {"cmdUserNew", "cmdUserDel", "cmdChkClear"})
            QVERIFY(!f.Button(b)->isEnabled());
        QTest::mouseClick(Chk(&f.w, "Ji", 1)->parentWidget()->findChild<TilePicture*>(),
                          Qt::LeftButton);
        QVERIFY(Chk(&f.w, "Ji", 1)->isChecked());
        QVERIFY(f.Button("cmdClose")->isEnabled());
        f.Button("cmdClose")->click();
        QVERIFY(!f.w.isVisible());
        QVERIFY(!std::filesystem::exists(f.ini));
    }
};

SAPLOMU_DIALOG_TEST_MAIN(UsePiEnvTest)

#include "use_pi_env_test.moc"
