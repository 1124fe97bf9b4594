// The reference and explanation windows opened from the main window: their tables
// against the rules core, and what they highlight for a shown result.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

#include "core/score.h"
#include "ui/app_start.h"
#include "window_driver.h"

using namespace dravelo;
using namespace dravelo::test;

namespace {

struct LabelInfo {
    QString text;
    bool marked = false;
    bool visible = false;
};

// What a modal window showed, taken while it was open.
struct Snap {
    bool seen = false;
    QString title;
    QHash<QString, LabelInfo> labels;

    QString T(const QString& name) const { return labels.value(name).text; }
    bool M(const QString& name) const { return labels.value(name).marked; }
    bool Has(const QString& name) const { return labels.contains(name); }
    QStringList Marked() const {
        QStringList out;
        for (auto it = labels.begin(); it != labels.end(); ++it) {
            if (it->marked) out << it.key();
        }
        out.sort();
        return out;
    }
    // A full-width number; -1 for an empty label.
    long N(const QString& name) const {
        const QString t = T(name);
        if (t.isEmpty()) return -1;
        long v = 0;
        for (QChar c : t) v = v * 10 + (c.unicode() - 0xFF10);
        return v;
    }
};

Snap Open(const std::function<void()>& action, const char* kind, const QString& shot) {
    Snap s;
    OnNextModal(
        [&s, shot](QWidget* m) {
            s.seen = true;
            s.title = m->windowTitle();
            for (QLabel* l : m->findChildren<QLabel*>()) {
                if (l->objectName().isEmpty()) continue;
                s.labels.insert(l->objectName(),
                                {l->text(), l->property("mark").toBool(), l->isVisible()});
            }
            Shot(m, shot);
            Find<QPushButton>(m, QStringLiteral("cmdClose"))->click();
        },
        kind);
    action();
    return s;
}

QString I(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

// Every payment of the base points as the cells of one row or cell index show them.
void ComparePayments(const Snap& s, int index, int32_t unit, bool roundUp, bool ron, bool koTumo) {
    const core::Payment koRon = core::CalPayment(unit, roundUp, false, false, false);
    const core::Payment koTumoPay = core::CalPayment(unit, roundUp, false, true, false);
    const core::Payment oyaRon = core::CalPayment(unit, roundUp, true, false, false);
    const core::Payment oyaTumo = core::CalPayment(unit, roundUp, true, true, false);
    QCOMPARE(s.N(I("lblKoRonScore", index)), ron ? long(koRon.TotalScore) : -1L);
    QCOMPARE(s.N(I("lblOyaRonScore", index)), ron ? long(oyaRon.TotalScore) : -1L);
    QCOMPARE(s.N(I("lblKoTumoScoreS", index)), koTumo ? long(koTumoPay.KoPay) : -1L);
    QCOMPARE(s.N(I("lblKoTumoScoreL", index)), koTumo ? long(koTumoPay.OyaPay) : -1L);
    QCOMPARE(s.N(I("lblOyaTumoScore", index)), koTumo ? long(oyaTumo.KoPay) : -1L);
}

int LimitRow(int han) {
    return han >= 13 ? 4 : han >= 11 ? 3 : han >= 8 ? 2 : han >= 6 ? 1 : 0;
}

}  // namespace

class RefWindowsTest : public QObject {
    Q_OBJECT

  private:
    QTemporaryDir dir_;
    QString oldDir_;
    std::unique_ptr<FrmDravelo> w_;

    FrmDravelo& W() { return *w_; }
    void Press(const char* button) { Click(Find<QPushButton>(w_.get(), QLatin1String(button))); }
    Snap Menu(const char* action, const char* kind, const QString& shot) {
        return Open([this, action] { MenuAction(W(), action)->trigger(); }, kind, shot);
    }
    Snap Button(const char* button, const char* kind, const QString& shot) {
        return Open([this, button] { Press(button); }, kind, shot);
    }
    void Win(std::string_view hand, int kind, std::string_view tile) {
        ClickTiles(W(), hand);
        Press(kind == 0 ? "cmdAgariRon" : "cmdAgariTumo");
        ClickHandTile(W(), tile);
        QCOMPARE(W().calc.CalState, int16_t(3));
    }
    void SetSeat(int wind) {
        Click(Find(w_.get(), QStringLiteral("imgZaKaze")), Qt::RightButton);
        const char* names[] = {"mnuPPzTonZa", "mnuPPzNanZa", "mnuPPzSyaaZa", "mnuPPzPeiZa"};
        QVERIFY(ChoosePopUpItem(names[wind - 1]));
    }
    void SetRiichi() { Find<QComboBox>(w_.get(), QStringLiteral("cmbReach"))->setCurrentIndex(1); }

  private slots:
    void initTestCase() {
        ui::StartApplication(*qApp);
        QVERIFY(dir_.isValid());
        oldDir_ = QDir::currentPath();
    }
    void init() {
        QDir(dir_.path()).removeRecursively();
        QDir().mkpath(dir_.path());
        QDir::setCurrent(dir_.path());
        w_ = std::make_unique<FrmDravelo>();
        w_->Start(false);
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    }
    void cleanup() {
        w_->hide();
        w_.reset();
        QDir::setCurrent(oldDir_);
    }

    void tableUpTo4HanMatchesTheRulesCore() {
        const Snap s = Menu("mnuDispScore14", "frmTokuten1_4", QStringLiteral("ref-score14"));
        QVERIFY(s.seen);
        QCOMPARE(s.title, QStringLiteral("得点早見表（四飜以下）"));
        for (int a = 0; a < 7; ++a) {
            for (int b = 0; b < 4; ++b) {
                const int han = b + 1, fu = 20 + 10 * a, i = a * 4 + b;
                const int32_t u = core::NmlUnitScore(han, fu);
                if (u >= 2000) {
                    ComparePayments(s, i, u, true, false, false);
                    QVERIFY(s.Has(I("lblKoScoreMangan", b)));
                    QVERIFY(s.Has(I("lblOyaScoreMangan", b)));
                    continue;
                }
                // 20 fu is a ツモ only, and 1 han 20 fu no win at all.
                ComparePayments(s, i, u, true, fu > 20, fu > 20 || han > 1);
            }
        }
        // The worked values: 2 han 20 fu, 4 han 30 fu, the empty 3 han 70 fu.
        QCOMPARE(s.T(I("lblKoTumoScoreS", 1)), QStringLiteral("４００"));
        QCOMPARE(s.T(I("lblKoTumoScoreL", 1)), QStringLiteral("７００"));
        QCOMPARE(s.T(I("lblOyaTumoScore", 1)), QStringLiteral("７００"));
        QCOMPARE(s.T(I("lblKoRonScore", 7)), QStringLiteral("７７００"));
        QCOMPARE(s.T(I("lblOyaRonScore", 7)), QStringLiteral("１１６００"));
        QCOMPARE(s.T(I("lblKoRonScore", 5 * 4 + 2)), QString());
        QVERIFY(!s.Has(I("lblKoScoreMangan", 1)));
        QVERIFY(s.Marked().isEmpty());
        QVERIFY(!s.labels.value(QStringLiteral("lblCautionSaplomu")).visible);
    }

    void otherTablesMatchTheRulesCore() {
        const Snap c =
            Menu("mnuDispScoreChiitoi", "frmTokutenChiitoi", QStringLiteral("ref-chiitoi"));
        QCOMPARE(c.title, QStringLiteral("得点早見表（七対子の四飜以下）"));
        for (int han = 2; han <= 4; ++han) {
            ComparePayments(c, han - 2, core::NmlUnitScore(han, 25), true, true, true);
        }
        QCOMPARE(c.T(I("lblKoRonScore", 0)), QStringLiteral("１６００"));
        QCOMPARE(c.T(I("lblOyaRonScore", 0)), QStringLiteral("２４００"));

        const Snap m = Menu("mnuDispScoreMangan", "frmTokutenMangan", QStringLiteral("ref-mangan"));
        QCOMPARE(m.title, QStringLiteral("得点早見表（五飜以上）"));
        for (int han = 5; han <= 15; ++han) {
            ComparePayments(m, LimitRow(han), core::NmlUnitScore(han, 30), false, true, true);
        }
        const long k[] = {2, 3, 4, 6, 8};
        for (int r = 0; r < 5; ++r) {
            QCOMPARE(m.N(I("lblKoRonScore", r)), 4000 * k[r]);
            QCOMPARE(m.N(I("lblOyaTumoScore", r)), 2000 * k[r]);
        }
        QCOMPARE(m.T(I("lblMangan", 2)), QStringLiteral("倍満"));

        const Snap y =
            Menu("mnuDispScoreYakuman", "frmTokutenYakuman", QStringLiteral("ref-yakuman"));
        QCOMPARE(y.title, QStringLiteral("得点早見表（役満）"));
        for (int mult = 1; mult <= 4; ++mult) {
            ComparePayments(y, mult - 1, mult * 8000, false, true, true);
            QCOMPARE(y.N(I("lblKoRonScore", mult - 1)), 32000L * mult);
        }
        QCOMPARE(y.T(I("lblBai", 1)), QStringLiteral("二倍役満"));

        W().calc.env.Beginner = 1;
        const Snap b =
            Menu("mnuDispScoreBeginner", "frmTokutenBeginner", QStringLiteral("ref-beginner"));
        QCOMPARE(b.title, QStringLiteral("得点早見表（初心者用）"));
        const int firstHan[] = {1, 2, 3, 4, 6, 8, 11, 13};
        for (int han = 1; han <= 14; ++han) {
            int row = 0;
            for (int r = 0; r < 8; ++r) {
                if (han >= firstHan[r]) row = r;
            }
            ComparePayments(b, row, core::BeginnerUnitScore(han), han <= 4, true, true);
        }
        QCOMPARE(b.T(I("lblOyaRonScore", 1)), QStringLiteral("２９００"));
        QVERIFY(b.labels.value(QStringLiteral("lblCautionKoTumo")).visible);
        QVERIFY(!b.labels.value(QStringLiteral("lblCautionAgari")).visible);
        for (const Snap* s : {&c, &m, &y, &b}) QVERIFY(s->Marked().isEmpty());

        const Snap f = Menu("mnuDispSiki", "frmTokutenSiki", QStringLiteral("ref-siki"));
        QCOMPARE(f.title, QStringLiteral("得点計算式（四飜以下）"));
        QCOMPARE(f.T(QStringLiteral("lblSikiUnit")), QString());
        QCOMPARE(f.T(QStringLiteral("lblSikiScore1")), QString());
    }

    void ronHighlightsItsCell() {
        SetSeat(2);
        Win("234m567p345s678s55p", 0, "2m");  // 平和 タンヤオ: 2 han 30 fu, 2000
        const Snap s = Button("cmdHayami", "frmTokuten1_4", QStringLiteral("ref-score14-ron"));
        QStringList want = {I("lblKoHan", 1), I("lblKoHu", 1), QStringLiteral("lblKoRon"),
                                  I("lblKoRonScore", 5), QStringLiteral("lblKoScore")};
        want.sort();
        QCOMPARE(s.Marked(), want);
        QCOMPARE(s.N(I("lblKoRonScore", 5)), long(W().calc.result.Nml.TotalScore));

        const Snap f = Button("cmdSiki", "frmTokutenSiki", QStringLiteral("ref-siki-ron"));
        QCOMPARE(f.T(QStringLiteral("lblSikiUnit")),
                 QStringLiteral("３０×２の（２＋２）乗＝４８０"));
        QCOMPARE(f.T(QStringLiteral("lblSikiScore1")),
                 QStringLiteral("支払い　４８０×４＝２０００"));
        QCOMPARE(f.T(QStringLiteral("lblSikiScore2")), QString());
        QVERIFY(f.M(QStringLiteral("lblSikiKo")) && f.M(QStringLiteral("lblSikiRon")));
        QVERIFY(f.M(I("lblKoRonScore", 0)));
        QVERIFY(!f.M(QStringLiteral("lblSikiTumo")) && !f.M(QStringLiteral("lblSikiOya")));
    }

    void cappedHandShowsTheTrueProduct() {
        SetSeat(2);
        SetRiichi();
        Win("222m444p666s88s345p", 0, "5p");  // 立直 タンヤオ 三暗刻: 4 han 50 fu
        QCOMPARE(W().calc.result.Nml.HanTotal, int16_t(4));
        QCOMPARE(W().calc.result.Nml.Kihonhu, int16_t(50));
        const Snap s = Button("cmdHayami", "frmTokuten1_4", QStringLiteral("ref-score14-capped"));
        QStringList want = {QStringLiteral("lblCautionKoMangan"),
                                  I("lblKoHan", 3),
                                  I("lblKoHu", 3),
                                  QStringLiteral("lblKoRon"),
                                  QStringLiteral("lblKoScore"),
                                  I("lblKoScoreMangan", 3)};
        want.sort();
        QCOMPARE(s.Marked(), want);
        const Snap f = Button("cmdSiki", "frmTokutenSiki", QStringLiteral("ref-siki-capped"));
        QCOMPARE(f.T(QStringLiteral("lblSikiUnit")),
                 QStringLiteral("５０×２の（４＋２）乗＝３２００→２０００（満貫）"));
        QCOMPARE(f.T(QStringLiteral("lblSikiScore1")),
                 QStringLiteral("支払い　２０００×４＝８０００"));
    }

    void sevenPairsTsumoHighlightsBothShares() {
        SetSeat(2);
        Win("11m33m55p77p99s22z66z", 1, "3m");  // 七対子 門前清ツモ: 3 han 25 fu
        const Snap s = Button("cmdHayami", "frmTokutenChiitoi", QStringLiteral("ref-chiitoi-tumo"));
        QStringList want = {QStringLiteral("lblCautionKoTumo"),
                                  I("lblHan", 1),
                                  QStringLiteral("lblKoHu"),
                                  QStringLiteral("lblKoScore"),
                                  QStringLiteral("lblKoTumo"),
                                  I("lblKoTumoScoreL", 1),
                                  I("lblKoTumoScoreS", 1)};
        want.sort();
        QCOMPARE(s.Marked(), want);
        QCOMPARE(s.T(I("lblKoTumoScoreS", 1)), QStringLiteral("８００"));
        QCOMPARE(s.T(I("lblKoTumoScoreL", 1)), QStringLiteral("１６００"));
    }

    void limitRow() {
        SetSeat(2);
        Win("123m345m678m999m22m", 0, "8m");  // 清一色
        const core::YakuNmlRes& n = W().calc.result.Nml;
        QVERIFY(n.HanTotal >= 5);
        const int row = LimitRow(n.HanTotal);
        const Snap m = Button("cmdHayami", "frmTokutenMangan", QStringLiteral("ref-mangan-ron"));
        QStringList want = {I("lblHan", row), QStringLiteral("lblKoRon"),
                                  I("lblKoRonScore", row), QStringLiteral("lblKoScore"),
                                  I("lblMangan", row)};
        want.sort();
        QCOMPARE(m.Marked(), want);
        QCOMPARE(m.N(I("lblKoRonScore", row)), long(n.TotalScore));
    }

    void yakumanRow() {
        Win("555z666z777z234m11p", 1, "1p");  // 大三元 by the dealer, ツモ
        const Snap y = Button("cmdHayami", "frmTokutenYakuman", QStringLiteral("ref-yakuman-tumo"));
        QStringList wantY = {QStringLiteral("lblCautionOyaTumo"), I("lblBai", 0),
                                   QStringLiteral("lblOyaScore"), QStringLiteral("lblOyaTumo"),
                                   I("lblOyaTumoScore", 0)};
        wantY.sort();
        QCOMPARE(y.Marked(), wantY);
        QCOMPARE(y.N(I("lblOyaTumoScore", 0)), long(W().calc.result.Man.KoPay));
    }

    void beginnerTableSaysWhoPays() {
        W().calc.env.Beginner = 1;
        SetRiichi();
        Win("222m444p666s88s345p", 0, "5p");  // 4 han by the dealer: 満貫
        const Snap b =
            Button("cmdHayami", "frmTokutenBeginner", QStringLiteral("ref-beginner-ron"));
        QVERIFY(b.M(I("lblHan", 3)) && b.M(I("lblMangan", 3)) && b.M(I("lblOyaRonScore", 3)));
        QCOMPARE(b.T(I("lblOyaRonScore", 3)), QStringLiteral("１２０００"));
        QCOMPARE(b.T(QStringLiteral("lblCautionAgari")),
                 QStringLiteral("振り込んだ人が１２０００点支払います。\n"
                                "同じく、ツミ棒×３００点支払います。\n"
                                "立直棒はアガった人がそのまま貰います。"));
        QVERIFY(!b.labels.value(QStringLiteral("lblCautionKoTumo")).visible);
    }

    void twoPlayerTsumoIsShownAsRon() {
        SetSeat(2);
        W().calc.rules.TwoPlyFlg = 1;
        W().calc.twoPlyLog = true;
        Win("234m567p345s678s55p", 1, "5s");  // 平和ツモ: 20 fu, paid as a ロン
        const Snap s = Button("cmdHayami", "frmTokuten1_4", QStringLiteral("ref-score14-saplomu"));
        QVERIFY(s.labels.value(QStringLiteral("lblCautionSaplomu")).visible);
        QVERIFY(s.M(QStringLiteral("lblKoRon")) && !s.M(QStringLiteral("lblKoTumo")));
        const core::YakuNmlRes& n = W().calc.result.Nml;
        const int i = (n.Kihonhu / 10 - 2) * 4 + n.HanTotal - 1;
        QVERIFY(s.M(I("lblKoRonScore", i)));
        QCOMPARE(s.N(I("lblKoRonScore", i)), long(n.TotalScore));
        const Snap f = Button("cmdSiki", "frmTokutenSiki", QStringLiteral("ref-siki-saplomu"));
        QVERIFY(f.T(QStringLiteral("lblSikiScore1")).startsWith(QStringLiteral("支払い　")));
        QCOMPARE(f.T(QStringLiteral("lblSikiScore2")), QString());
    }
};

int main(int argc, char** argv) {
    ui::PrepareApplication();
    QApplication app(argc, argv);
    RefWindowsTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "ref_windows_test.moc"
