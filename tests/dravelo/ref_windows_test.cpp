// The reference and explanation windows opened from the main window: their tables
// against the rules core, and what they highlight for a shown result.
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "core/score.h"
#include "dravelo/yaku_texts.h"
#include "ui/app_start.h"
#include "window_driver.h"
#include "window_fixture.h"

using namespace dravelo;
using namespace dravelo::test;

namespace {

// A label's text, its "mark" property and its visibility, each read while the window was open.
struct LabelInfo {
    QString text;
    bool marked = false;
    bool visible = false;
};

// What a modal window showed, taken while it was open.
struct Snap {
    // Set only when the handler for the window actually ran, so a window that never opened reads
    // as unseen.
    bool seen = false;
    QString title;
    // Keyed by object name; labels without a name are skipped, and a repeated name keeps the last
    // label read.
    QHash<QString, LabelInfo> labels;

    // A label that is not present reads as empty text and as unmarked, because QHash::value
    // returns a default value.
    QString T(const QString& name) const { return labels.value(name).text; }
    bool M(const QString& name) const { return labels.value(name).marked; }
    bool Has(const QString& name) const { return labels.contains(name); }
    // The names are sorted so the result does not depend on hash order; the tests sort their
    // expected lists the same way before comparing.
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
        // Each character becomes a digit by its offset from 0xFF10; for example "４８０" accumulates
        // 4, then 48, then 480.
        for (QChar c : t) v = v * 10 + (c.unicode() - 0xFF10);
        return v;
    }
};

// `during` runs in the open window before it is read and closed.
Snap Open(const std::function<void()>& action, const char* kind, const QString& shot,
          const std::function<void(QWidget*)>& during = {}) {
    // The handler is registered before `action` runs, so it is in place when the modal window
    // opens. It captures `s` by reference.
    Snap s;
    OnNextModal(
        [&s, shot, during](QWidget* m) {
            s.seen = true;
            // `during` runs first, so row changes it makes show up in the title, the labels and
            // the screenshot.
            if (during) during(m);
            s.title = m->windowTitle();
            for (QLabel* l : m->findChildren<QLabel*>()) {
                if (l->objectName().isEmpty()) continue;
                s.labels.insert(l->objectName(),
                                {l->text(), l->property("mark").toBool(), l->isVisible()});
            }
            Shot(m, shot);
            // The window is closed with its own close button after it has been read.
            Find<QPushButton>(m, QStringLiteral("cmdClose"))->click();
        },
        kind);
    action();
    return s;
}

// Whether the label's text stands out from its background: enough pixels inside its
// frame far in brightness from the colour of its top-left inner corner.
bool Legible(QLabel* l) {
    // The background colour is taken at (3,3). Only pixels at least 4 from every edge are counted,
    // which keeps the frame out of the count.
    const QImage img = l->grab().toImage();
    const int background = qGray(img.pixel(3, 3));
    int ink = 0;
    for (int y = 4; y < img.height() - 4; ++y) {
        for (int x = 4; x < img.width() - 4; ++x) {
            if (std::abs(qGray(img.pixel(x, y)) - background) > 100) ++ink;
        }
    }
    // More than 200 pixels that differ from the background by over 100 grey levels count as
    // readable text.
    return ink > 200;
}

// For example, I("lblKoRonScore", 5) gives "lblKoRonScore_5".
QString I(const char* base, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(index);
}

// Every payment of the base points as the cells of one row or cell index show them.
void ComparePayments(const Snap& s, int index, int32_t unit, bool roundUp, bool ron, bool koTumo) {
    // The four payments are a child ron, a child tsumo, a dealer ron and a dealer tsumo, all from
    // the same unit.
    const core::Payment koRon = core::CalPayment(unit, roundUp, false, false, false);
    const core::Payment koTumoPay = core::CalPayment(unit, roundUp, false, true, false);
    const core::Payment oyaRon = core::CalPayment(unit, roundUp, true, false, false);
    const core::Payment oyaTumo = core::CalPayment(unit, roundUp, true, true, false);
    // A cell that must stay empty reads as -1 through N. `ron` governs both ron cells, and
    // `koTumo` governs all three tsumo cells.
    QCOMPARE(s.N(I("lblKoRonScore", index)), ron ? long(koRon.TotalScore) : -1L);
    QCOMPARE(s.N(I("lblOyaRonScore", index)), ron ? long(oyaRon.TotalScore) : -1L);
    QCOMPARE(s.N(I("lblKoTumoScoreS", index)), koTumo ? long(koTumoPay.KoPay) : -1L);
    QCOMPARE(s.N(I("lblKoTumoScoreL", index)), koTumo ? long(koTumoPay.OyaPay) : -1L);
    // The dealer tsumo cell shows what each child pays, which is KoPay of the dealer tsumo.
    QCOMPARE(s.N(I("lblOyaTumoScore", index)), koTumo ? long(oyaTumo.KoPay) : -1L);
}

QStringList Items(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << l->item(i)->text();
    return out;
}

QStringList Items(const QComboBox* c) {
    QStringList out;
    for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

// What the yaku window shows for one list entry.
struct YakuPage {
    QString text, goiText;
    // True when the label's size hint fits inside its actual width and height.
    bool fits = false;  // the explanation fits its label
    QStringList goi;
    QList<int> pictures;  // -1 for a hidden slot
};

YakuPage ReadYakuPage(QWidget* m) {
    YakuPage p;
    auto* label = Find<QLabel>(m, QStringLiteral("lblYaku"));
    p.text = label->text();
    // Comparing the size hint with the actual size catches text that would be clipped.
    p.fits = label->sizeHint().width() <= label->width() &&
             label->sizeHint().height() <= label->height();
    p.goi = Items(Find<QComboBox>(m, QStringLiteral("cmbGoi")));
    p.goiText = Find<QLabel>(m, QStringLiteral("lblGoi"))->text();
    for (int i = 1; i <= 14; ++i) {
        auto* img = Find<PicLabel>(m, QStringLiteral("imgTPi_%1").arg(i));
        // Slots not visible relative to the window record -1, so a hidden slot never matches a
        // picture number.
        p.pictures << (img->isVisibleTo(m) ? img->picture() : -1);
    }
    return p;
}

// The glossary entries whose text does not fit the label; the first entry stays shown.
QStringList OverflowingTerms(QWidget* m) {
    auto* l = Find<QListWidget>(m, QStringLiteral("lstYougo"));
    auto* text = Find<QLabel>(m, QStringLiteral("lblYougo"));
    QStringList out;
    // Walking from the last row to the first leaves row 0 selected when the loop ends.
    for (int r = l->count() - 1; r >= 0; --r) {
        l->setCurrentRow(r);
        if (text->sizeHint().height() > text->height() || text->sizeHint().width() > text->width())
            out << l->item(r)->text();
    }
    return out;
}

int LimitRow(int han) {
    // Maps han to a row of the limit table. For example, 5 han gives row 0, 7 gives 1, 10 gives 2,
    // 12 gives 3, and 13 or more gives 4.
    return han >= 13 ? 4 : han >= 11 ? 3 : han >= 8 ? 2 : han >= 6 ? 1 : 0;
}

}  // namespace

// QTest runs each private slot as a test, and each slot ending in _data supplies rows to the slot
// of the same name.
class RefWindowsTest : public WindowFixture {
    Q_OBJECT

  private:
    Snap Menu(const char* action, const char* kind, const QString& shot,
              const std::function<void(QWidget*)>& during = {}) {
        // Triggers the named action of the main window's menu.
        return Open([this, action] { MenuAction(W(), action)->trigger(); }, kind, shot, during);
    }
    Snap Button(const char* button, const char* kind, const QString& shot,
                const std::function<void(QWidget*)>& during = {}) {
        return Open([this, button] { Press(button); }, kind, shot, during);
    }
    // Selects index 1 of the reach combo box; the tests below use this to make the hand 立直.
    void SetRiichi() { Find<QComboBox>(w_.get(), QStringLiteral("cmbReach"))->setCurrentIndex(1); }

  private slots:
    void tableUpTo4HanMatchesTheRulesCore() {
        const Snap s = Menu("mnuDispScore14", "frmTokuten1_4", QStringLiteral("ref-score14"));
        QVERIFY(s.seen);
        QCOMPARE(s.title, QStringLiteral("得点早見表（四飜以下）"));
        for (int a = 0; a < 7; ++a) {
            for (int b = 0; b < 4; ++b) {
                // Rows run from 20 to 80 fu, and columns from 1 to 4 han. For example, 4 han 30 fu
                // gives a=1, b=3, index 7; 3 han 70 fu gives a=5, b=2, index 22.
                const int han = b + 1, fu = 20 + 10 * a, i = a * 4 + b;
                const int32_t u = core::NmlUnitScore(han, fu);
                // From a unit of 2000 upward the cell is a mangan cell. Its cells are still
                // compared with CalPayment, and its han column must carry a mangan label.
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
        // At 2 han even 80 fu stays below the 2000 unit, so column 1 has no mangan label.
        QVERIFY(!s.Has(I("lblKoScoreMangan", 1)));
        // Opened from the menu with no result, so nothing is marked.
        QVERIFY(s.Marked().isEmpty());
        QVERIFY(!s.labels.value(QStringLiteral("lblCautionSaplomu")).visible);
    }

    void otherTablesMatchTheRulesCore() {
        const Snap c =
            Menu("mnuDispScoreChiitoi", "frmTokutenChiitoi", QStringLiteral("ref-chiitoi"));
        QCOMPARE(c.title, QStringLiteral("得点早見表（七対子の四飜以下）"));
        for (int han = 2; han <= 4; ++han) {
            // Row 0 is 2 han. At 25 fu that gives a child ron of 1600, as checked just below.
            ComparePayments(c, han - 2, core::NmlUnitScore(han, 25), true, true, true);
        }
        QCOMPARE(c.T(I("lblKoRonScore", 0)), QStringLiteral("１６００"));
        QCOMPARE(c.T(I("lblOyaRonScore", 0)), QStringLiteral("２４００"));

        const Snap m = Menu("mnuDispScoreMangan", "frmTokutenMangan", QStringLiteral("ref-mangan"));
        QCOMPARE(m.title, QStringLiteral("得点早見表（五飜以上）"));
        for (int han = 5; han <= 15; ++han) {
            // Each han from 5 to 15 falls on its LimitRow; several han share a row.
            ComparePayments(m, LimitRow(han), core::NmlUnitScore(han, 30), false, true, true);
        }
        // The limit multiples. For example, row 0 gives a child ron of 8000, and row 4 gives 32000
        // and a dealer tsumo of 8000 from each child.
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
            // Row mult-1 uses a unit of 8000 times the multiplier, so a single yakuman child ron
            // is 32000.
            ComparePayments(y, mult - 1, mult * 8000, false, true, true);
            QCOMPARE(y.N(I("lblKoRonScore", mult - 1)), 32000L * mult);
        }
        QCOMPARE(y.T(I("lblBai", 1)), QStringLiteral("二倍役満"));

        W().calc.env.Beginner = 1;
        const Snap b =
            Menu("mnuDispScoreBeginner", "frmTokutenBeginner", QStringLiteral("ref-beginner"));
        QCOMPARE(b.title, QStringLiteral("得点早見表（初心者用）"));
        // The table's cells as the rules state them: child ron, child tsumo from a child
        // and from the dealer, dealer ron, dealer tsumo from each; 1-3 han from 30 fu,
        // then 満貫 ×1, ハネ満 ×1.5, 倍満 ×2, 三倍満 ×3, 数え役満 ×4.
        const long cells[8][5] = {
            {1000, 300, 500, 1500, 500},        {2000, 500, 1000, 2900, 1000},
            {3900, 1000, 2000, 5800, 2000},     {8000, 2000, 4000, 12000, 4000},
            {12000, 3000, 6000, 18000, 6000},   {16000, 4000, 8000, 24000, 8000},
            {24000, 6000, 12000, 36000, 12000}, {32000, 8000, 16000, 48000, 16000},
        };
        for (int row = 0; row < 8; ++row) {
            const char* names[5] = {"lblKoRonScore", "lblKoTumoScoreS", "lblKoTumoScoreL",
                                    "lblOyaRonScore", "lblOyaTumoScore"};
            for (int k = 0; k < 5; ++k) QCOMPARE(b.N(I(names[k], row)), cells[row][k]);
        }
        // Without a result the child tsumo note is visible and the win note is hidden.
        QVERIFY(b.labels.value(QStringLiteral("lblCautionKoTumo")).visible);
        QVERIFY(!b.labels.value(QStringLiteral("lblCautionAgari")).visible);
        // None of the tables opened from the menu mark anything.
        for (const Snap* s : {&c, &m, &y, &b}) QVERIFY(s->Marked().isEmpty());

        const Snap f = Menu("mnuDispSiki", "frmTokutenSiki", QStringLiteral("ref-siki"));
        QCOMPARE(f.title, QStringLiteral("得点計算式（四飜以下）"));
        // The formula window stays blank without a result.
        QCOMPARE(f.T(QStringLiteral("lblSikiUnit")), QString());
        QCOMPARE(f.T(QStringLiteral("lblSikiScore1")), QString());
    }

    void ronHighlightsItsCell() {
        SetSeat(2);
        // Seat 2 is a child's seat, so the child labels are marked.
        Win("234m567p345s678s55p", 0, "2m");  // 平和 タンヤオ: 2 han 30 fu, 2000
        const Snap s = Button("cmdHayami", "frmTokuten1_4", QStringLiteral("ref-score14-ron"));
        // 2 han 30 fu falls on row (30/10-2)=1 and han column 1, so the cell index is 1*4+1=5.
        QStringList want = {I("lblKoHan", 1), I("lblKoHu", 1), QStringLiteral("lblKoRon"),
                            I("lblKoRonScore", 5), QStringLiteral("lblKoScore")};
        want.sort();
        QCOMPARE(s.Marked(), want);
        QCOMPARE(s.N(I("lblKoRonScore", 5)), long(W().calc.result.Nml.TotalScore));

        const Snap f = Button("cmdSiki", "frmTokutenSiki", QStringLiteral("ref-siki-ron"));
        // 30 fu times 2 to the power 2+2 gives a unit of 480. The child ron pays 4×480=1920, which
        // is shown as 2000 after rounding up.
        QCOMPARE(f.T(QStringLiteral("lblSikiUnit")),
                 QStringLiteral("３０×２の（２＋２）乗＝４８０"));
        QCOMPARE(f.T(QStringLiteral("lblSikiScore1")),
                 QStringLiteral("支払い　４８０×４＝２０００"));
        // A ron has a single payer, so the second payment line stays empty.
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
        // The capped hand marks the mangan column of han 3, not its grid cell, along with the
        // child mangan note.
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
        // With a unit of 25×2⁵=800, each child pays 800 and the dealer pays 1600, on row 3-2=1.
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
        // The row depends on the han the rules core gave the hand, so the test works for any han
        // of 5 or more.
        const int row = LimitRow(n.HanTotal);
        const Snap m = Button("cmdHayami", "frmTokutenMangan", QStringLiteral("ref-mangan-ron"));
        QStringList want = {I("lblHan", row), QStringLiteral("lblKoRon"), I("lblKoRonScore", row),
                            QStringLiteral("lblKoScore"), I("lblMangan", row)};
        want.sort();
        QCOMPARE(m.Marked(), want);
        QCOMPARE(m.N(I("lblKoRonScore", row)), long(n.TotalScore));
    }

    void yakumanRow() {
        Win("555z666z777z234m11p", 1, "1p");  // 大三元 by the dealer, ツモ
        // No seat is set, so the default seat wins as dealer; row 0 is a single yakuman, and each
        // child pays KoPay.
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
        // No seat is set here either. Rows 0 to 2 are 1 to 3 han, so a 4 han mangan lands on row
        // 3.
        Win("222m444p666s88s345p", 0, "5p");  // 4 han by the dealer: 満貫
        const Snap b =
            Button("cmdHayami", "frmTokutenBeginner", QStringLiteral("ref-beginner-ron"));
        QVERIFY(b.M(I("lblHan", 3)) && b.M(I("lblMangan", 3)) && b.M(I("lblOyaRonScore", 3)));
        QCOMPARE(b.T(I("lblOyaRonScore", 3)), QStringLiteral("１２０００"));
        QCOMPARE(b.T(QStringLiteral("lblCautionAgari")),
                 QStringLiteral("振り込んだ人が１２０００点支払います。\n"
                                "同じく、ツミ棒×３００点支払います。\n"
                                "立直棒はアガった人がそのまま貰います。"));
        // The win is a ron, so the child tsumo note is hidden.
        QVERIFY(!b.labels.value(QStringLiteral("lblCautionKoTumo")).visible);
    }

    void twoPlayerTsumoIsShownAsRon() {
        SetSeat(2);
        // Both the rule flag and the calculator's two-player setting are set before the win, so
        // the tsumo is scored as a ron.
        W().calc.rules.TwoPlyFlg = 1;
        W().calc.twoPlyLog = true;
        Win("234m567p345s678s55p", 1, "5s");  // 平和ツモ: 20 fu, paid as a ロン
        const Snap s = Button("cmdHayami", "frmTokuten1_4", QStringLiteral("ref-score14-saplomu"));
        QVERIFY(s.labels.value(QStringLiteral("lblCautionSaplomu")).visible);
        QVERIFY(s.M(QStringLiteral("lblKoRon")) && !s.M(QStringLiteral("lblKoTumo")));
        const core::YakuNmlRes& n = W().calc.result.Nml;
        // Uses the table's own index formula; for example, 20 fu with 3 han gives 0*4+2=2.
        const int i = (n.Kihonhu / 10 - 2) * 4 + n.HanTotal - 1;
        QVERIFY(s.M(I("lblKoRonScore", i)));
        QCOMPARE(s.N(I("lblKoRonScore", i)), long(n.TotalScore));
        const Snap f = Button("cmdSiki", "frmTokutenSiki", QStringLiteral("ref-siki-saplomu"));
        QVERIFY(f.T(QStringLiteral("lblSikiScore1")).startsWith(QStringLiteral("支払い　")));
        // A payment as a ron has one payer, so the second line is empty.
        QCOMPARE(f.T(QStringLiteral("lblSikiScore2")), QString());
    }

    void yakuWindowByKind() {
        QStringList all;
        QHash<QString, YakuPage> pages;
        QHash<int, QStringList> byKind;
        bool kindEnabled = false;
        QStringList badTexts;
        const Snap s = Menu("mnuDispYaku", "frmYaku", QStringLiteral("yaku"), [&](QWidget* m) {
            auto* kind = Find<QComboBox>(m, QStringLiteral("cmbYakuKind"));
            auto* list = Find<QListWidget>(m, QStringLiteral("lstYaku"));
            // The kind filter is enabled here, but not when the window is opened after a win.
            kindEnabled = kind->isEnabled();
            all = Items(list);
            // Every entry fits, starts with its name, and one line ends it.
            for (int r = 0; r < list->count(); ++r) {
                list->setCurrentRow(r);
                const YakuPage p = ReadYakuPage(m);
                pages.insert(all[r], p);
                // An entry fails if it overflows its label, does not start with its list name,
                // lacks a final newline, or contains "／".
                if (!p.fits || !p.text.startsWith(all[r]) || !p.text.endsWith(QLatin1Char('\n')) ||
                    p.text.contains(QStringLiteral("／")))
                    badTexts << all[r];
            }
            // Selects 七対子 before the screenshot, so the picture shows its example hand.
            list->setCurrentRow(all.indexOf(QStringLiteral("七対子")));
            Shot(m, QStringLiteral("yaku-chiitoi"));
            // Index 0 is skipped; each later kind records the list it filters to.
            for (int k = 1; k < kind->count(); ++k) {
                kind->setCurrentIndex(k);
                byKind.insert(k, Items(list));
            }
            // Kind 7 filters the list to ドラ alone, as checked below.
            kind->setCurrentIndex(7);
            Shot(m, QStringLiteral("yaku-dora"));
        });
        QVERIFY(s.seen);
        QCOMPARE(s.title, QStringLiteral("役の説明（役全般）"));
        QVERIFY(kindEnabled);
        // All normal yaku, all yakuman, and one extra entry for ドラ.
        QCOMPARE(all.size(), kYakuTexts + kYakuManTexts + 1);
        QCOMPARE(all.first(), QStringLiteral("門前清ツモ"));
        QCOMPARE(all.last(), QStringLiteral("ドラ"));
        QVERIFY2(badTexts.isEmpty(), qPrintable(badTexts.join(QLatin1Char(' '))));
        QCOMPARE(pages[QStringLiteral("門前清ツモ")].text,
                 QStringLiteral("門前清ツモ（メンゼンチンツモ）《一飜役》\n\n門前で手を進め、ツモア"
                                "ガリした役。\n"));

        // 立直 names 聴牌 and 門前; an entry without example hides every slot.
        const YakuPage& reach = pages[QStringLiteral("立直")];
        QVERIFY(reach.goi.contains(QStringLiteral("聴牌")) &&
                reach.goi.contains(QStringLiteral("門前")));
        QCOMPARE(reach.goiText,
                 QStringLiteral("門前（メンゼン）\nチー、ポン、カン（明槓）をしていない状態\n"));
        // 立直 has no example hand, so all 14 slots are hidden.
        QCOMPARE(reach.pictures, QList<int>(14, -1));
        // Seven pairs without highlight; 一盃口 highlights the rest of the hand; plates.
        const QList<int> chiitoi = {1102, 1102, 1111, 1111, 1115, 1115, 1122,
                                    1122, 1127, 1127, 1128, 1128, 1139, 1139};
        QCOMPARE(pages[QStringLiteral("七対子")].pictures, chiitoi);
        QCOMPARE(pages[QStringLiteral("一盃口")].pictures.at(6), 1225);
        QCOMPARE(pages[QStringLiteral("三槓子")].pictures.at(1), 1161);
        QCOMPARE(pages[QStringLiteral("三槓子")].pictures.at(7), 1162);
        // Dora: its glossary terms, first one shown.
        const YakuPage& dora = pages[QStringLiteral("ドラ")];
        QCOMPARE(dora.goi, (QStringList{QStringLiteral("数牌"), QStringLiteral("四風牌"),
                                        QStringLiteral("三元牌")}));
        QCOMPARE(dora.goiText, QStringLiteral("数牌（シューパイ）\n萬子、筒子、索子\n"));

        QCOMPARE(byKind[3], (QStringList{QStringLiteral("混一色"), QStringLiteral("純チャン"),
                                         QStringLiteral("二盃口")}));
        QCOMPARE(byKind[4], QStringList{QStringLiteral("小三元")});
        QCOMPARE(byKind[5], QStringList{QStringLiteral("清一色")});
        QCOMPARE(byKind[6].size(), kYakuManTexts);
        QCOMPARE(byKind[6].first(), QStringLiteral("天和"));
        QCOMPARE(byKind[7], QStringList{QStringLiteral("ドラ")});
        // Kinds 3 to 5 hold 3+1+1 entries, so kinds 1 and 2 hold the rest of kYakuTexts.
        QCOMPARE(byKind[1].size() + byKind[2].size() + 5, kYakuTexts);
    }

    void yakuWindowAfterAWin() {
        SetSeat(2);
        // A shift-click on a tile sets the dora indicator, which makes the hand's 2m count as
        // dora.
        ClickTiles(W(), "1m", Qt::ShiftModifier);  // indicator 1m: 2m is dora
        Win("234m567p345s678s55p", 0, "2m");
        QStringList list;
        bool kindEnabled = true;
        const Snap s = Button("cmdYaku", "frmYaku", QStringLiteral("yaku-agari"), [&](QWidget* m) {
            list = Items(Find<QListWidget>(m, QStringLiteral("lstYaku")));
            kindEnabled = Find<QComboBox>(m, QStringLiteral("cmbYakuKind"))->isEnabled();
        });
        QCOMPARE(s.title, QStringLiteral("役の説明（アガリ役）"));
        QCOMPARE(list, (QStringList{QStringLiteral("平和"), QStringLiteral("タンヤオ"),
                                    QStringLiteral("ドラ")}));
        // After a win the list shows only that hand's yaku, and the kind filter is disabled.
        QVERIFY(!kindEnabled);
        QVERIFY(
            s.T(QStringLiteral("lblYaku")).startsWith(QStringLiteral("平和（ピンフ）《一飜役》")));

        // View 2 of a normal win below the limits: the fu terms.
        Press("cmdSquChange");
        QStringList terms, overflow;
        const Snap y =
            Button("cmdYaku", "frmYougo", QStringLiteral("yaku-yougo-fu"), [&](QWidget* m) {
                auto* l = Find<QListWidget>(m, QStringLiteral("lstYougo"));
                terms = Items(l);
                overflow = OverflowingTerms(m);
                l->setCurrentRow(1);
                Shot(m, QStringLiteral("yaku-yougo-fu-ments"));
                // Selects the last row, so the snapshot reads the 副底 text.
                l->setCurrentRow(terms.size() - 1);
            });
        QCOMPARE(y.title, QStringLiteral("用語説明（基本符関連）"));
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QLatin1Char(' '))));
        QCOMPARE(terms, (QStringList{QStringLiteral("基本符"), QStringLiteral("面子"),
                                     QStringLiteral("雀頭"), QStringLiteral("待ち"),
                                     QStringLiteral("アガリ"), QStringLiteral("門前加符"),
                                     QStringLiteral("副底")}));
        QCOMPARE(y.T(QStringLiteral("lblYougo")),
                 QStringLiteral("副底（フーテイ）\n\n基本符のベースとなる符。\n２０符固定。\n"));
    }

    void yakuWindowAfterAYakuman() {
        Win("555z666z777z234m11p", 0, "1p");
        QStringList list;
        Button("cmdYaku", "frmYaku", QStringLiteral("yaku-agari-yakuman"),
               [&](QWidget* m) { list = Items(Find<QListWidget>(m, QStringLiteral("lstYaku"))); });
        // A yakuman result lists only the yakuman, without the normal yaku.
        QCOMPARE(list, QStringList{QStringLiteral("大三元")});
        Press("cmdSquChange");
        const Snap y = Button("cmdYaku", "frmYougo", QStringLiteral("yaku-yougo-ments-result"));
        // Without fu, the second view opens the glossary on the 面子 terms.
        QCOMPARE(y.title, QStringLiteral("用語説明（面子関連）"));
    }

    void yougoFromTheMenu() {
        QStringList terms, overflow;
        const Snap y =
            Menu("mnuDispYougo", "frmYougo", QStringLiteral("yaku-yougo-ments"), [&](QWidget* m) {
                terms = Items(Find<QListWidget>(m, QStringLiteral("lstYougo")));
                overflow = OverflowingTerms(m);
            });
        QVERIFY2(overflow.isEmpty(), qPrintable(overflow.join(QLatin1Char(' '))));
        QCOMPARE(y.title, QStringLiteral("用語説明（面子関連）"));
        // The 面子 glossary has nine terms, and the first term is shown on opening.
        QCOMPARE(terms.size(), 9);
        QCOMPARE(terms.at(1), QStringLiteral("（刻子）"));
        QVERIFY(y.T(QStringLiteral("lblYougo")).startsWith(QStringLiteral("順子（シュンツ）\n\n")));
    }

    void fuTableMarksTheSetsOfTheHand_data() {
        QTest::addColumn<QString>("hand");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<bool>("riichi");
        QTest::addColumn<QStringList>("marked");
        QTest::addColumn<QString>("sikiHu");
        QTest::addColumn<QString>("terminalAnkou");  // the cell of 暗刻 of terminals
        // 三暗刻: two terminal triplets and a simple one, a 中 pair, a closed wait.
        QTest::newRow("closed-triplets")
            << "111m999p222s77z35p4p"
            << "4p" << false
            << QStringList{I("lblKoKaHu", 2),          I("lblKoKaHu", 3),  I("lblKoKaKind", 1),
                           I("lblAtamaKind", 0),       I("lblAtamaHu", 0), I("lblMachiKind", 1),
                           I("lblMachiHu", 1),         I("lblAgari", 0),   I("lblKahu", 1),
                           QStringLiteral("lblHuutei")}
            << QStringLiteral("２０\n２\n２\n０\n１０\n２０\n----------\n５４")
            << QStringLiteral("８符\n（２組）");
        // The ロン tile completes 666s on a シャンポン wait: a 明刻 in a closed hand.
        QTest::newRow("ron-completes-triplet")
            << "111m234p345s77z666s"
            << "6s" << true
            << QStringList{I("lblKoKaHu", 0),
                           I("lblKoKaHu", 3),
                           I("lblKoKaKind", 0),
                           I("lblKoKaKind", 1),
                           I("lblAtamaKind", 0),
                           I("lblAtamaHu", 0),
                           QStringLiteral("lblMachiHu0"),
                           I("lblAgari", 0),
                           I("lblKahu", 1),
                           QStringLiteral("lblHuutei")}
            << QStringLiteral("１０\n２\n０\n０\n１０\n２０\n----------\n４２")
            << QStringLiteral("８符");
    }

    void fuTableMarksTheSetsOfTheHand() {
        QFETCH(QString, hand);
        QFETCH(QString, tile);
        QFETCH(bool, riichi);
        QFETCH(QStringList, marked);
        QFETCH(QString, sikiHu);
        QFETCH(QString, terminalAnkou);
        SetSeat(2);
        if (riichi) SetRiichi();
        // Seat 2 and a ron; the riichi choice is made before the win so that it counts.
        Win(hand.toStdString(), 0, tile.toStdString());
        Press("cmdSquChange");
        QString yougoTitle;
        bool yougoLegible = false;
        const Snap f = Button(
            "cmdHayami", "frmHukeisan",
            QStringLiteral("ref-hukeisan-result-") + QTest::currentDataTag(), [&](QWidget* m) {
                // The glossary handler is registered before cmdYougo is clicked. The glossary is
                // closed before the fu window is read.
                OnNextModal(
                    [&](QWidget* y) {
                        yougoTitle = y->windowTitle();
                        yougoLegible = Legible(Find<QLabel>(y, QStringLiteral("lblYougo")));
                        Find<QPushButton>(y, QStringLiteral("cmdClose"))->click();
                    },
                    "frmYougo");
                Find<QPushButton>(m, QStringLiteral("cmdYougo"))->click();
            });
        QCOMPARE(f.title, QStringLiteral("基本符早見表"));
        QCOMPARE(yougoTitle, QStringLiteral("用語説明（基本符関連）"));
        // The fu table's white-on-dark look must not reach the glossary it opens.
        QVERIFY(yougoLegible);
        marked.sort();
        // Both lists are sorted, so the order of the marks does not matter.
        QCOMPARE(f.Marked(), marked);
        QCOMPARE(f.T(QStringLiteral("lblSikiHu")), sikiHu);
        QCOMPARE(f.T(I("lblKoKaHu", 3)), terminalAnkou);
    }

    void fuTableOutsideAResult() {
        const Snap plain = Menu("mnuDispHu", "frmHukeisan", QStringLiteral("ref-hukeisan"));
        QVERIFY(plain.seen);
        QVERIFY(plain.Marked().isEmpty());
        QCOMPARE(plain.T(QStringLiteral("lblSikiHu")), QString());
        // With no result, the terminal 暗刻 cell at row 7 shows only its value, with no set count.
        QCOMPARE(plain.T(I("lblKoKaHu", 7)), QStringLiteral("３２符"));
    }
};

int main(int argc, char** argv) {
    // Called before QApplication is constructed.
    ui::PrepareApplication();
    QApplication app(argc, argv);
    RefWindowsTest t;
    // qExec runs every test slot of `t`, and its result becomes the exit code.
    return QTest::qExec(&t, argc, argv);
}

#include "ref_windows_test.moc"
