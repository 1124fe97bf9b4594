/*
 * Runs one question's answer panel. StartAnswer clears the working answer ans_, shows the payment
 * boxes the win type needs and stores the correct answer. The user picks a yaku kind by combo or
 * key, clicks yaku into or out of ans_ flags, and types the numbers. KaitouEnd reads the boxes,
 * grades them against crct_ and colours each item. Once the answer is solved, the two buttons
 * switch to asking for the next question and the details. eventFilter keeps typing_ in step with
 * answer-box focus so kind keys do not steal digits.
 */
#include "fra_question.h"

#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <limits>

#include "core/num_to_str.h"
#include "core/yaku_table.h"
#include "dravelo/model/val.h"

namespace dravelo {
namespace {

// cmbQuYakuKind's items: han 1, 2, 3, 4, 6, then the yakuman.
constexpr int kKindHan[] = {1, 2, 3, 4, 6};
// Combo index of the yakuman item; kKindKeys runs parallel to the items, so key 6 chooses index 4
// (han 6) and key 0 chooses index 5.
constexpr int kKindYakuman = 5;
constexpr int kKindKeys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_6, Qt::Key_0};
// The offered list stops at id 26, while DispQuYakuList shows flags up to kNmlIds, so flags copied
// from the correct answer beyond 26 still appear among the chosen yaku.
constexpr int kNmlListed = 26;  // the special yaku are never asked

// Paints correct items and the OK text; kWhite paints every other item.
const QString kYellow = QStringLiteral("#ffff00");  // BGR 65535
const QString kWhite = QStringLiteral("#ffffff");

// Clamps the rounded text value into T; for example, a RoundVal result of 70000 read as int16_t
// becomes 32767.
template <class T>
T ReadNumber(const QLineEdit* box) {
    const long v = RoundVal(box->text().toStdString());
    return static_cast<T>(
        std::clamp<long>(v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// Returns an empty string when the table has no entry for id; the name is decoded as UTF-8 with
// its explicit length.
QString YakuName(bool yakuman, int id) {
    if (yakuman) {
        const core::YakuManInfo* m = core::YakuManById(core::Program::Calculator, id);
        return m ? QString::fromUtf8(m->name.data(), static_cast<int>(m->name.size())) : QString();
    }
    const core::YakuInfo* y = core::YakuById(core::Program::Calculator, id);
    return y ? QString::fromUtf8(y->name.data(), static_cast<int>(y->name.size())) : QString();
}

}  // namespace

FraQuestion::FraQuestion(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fraQuestion"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    // The frame paints its own background over whatever lies behind it.
    setAutoFillBackground(true);
    Build();
}

QLabel* FraQuestion::MakeLabel(const QString& name, const QString& text, const QRect& r) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

// Each answer box reports its focus events to this frame's eventFilter, which drives typing_.
QLineEdit* FraQuestion::MakeText(const QString& name, const QRect& r) {
    auto* t = new QLineEdit(this);
    t->setObjectName(name);
    t->setGeometry(r);
    t->setAlignment(Qt::AlignRight);
    t->installEventFilter(this);
    return t;
}

void FraQuestion::Build() {
    lblQuNo = new ClickLabel(this);
    lblQuNo->setObjectName(QStringLiteral("lblQuNo"));
    lblQuNo->setGeometry(10, 6, 300, 24);
    lblQuNo->setCursor(Qt::PointingHandCursor);
    lblQuNo->setStyleSheet(QStringLiteral("color:#1f4f9f; font-size:16px; font-weight:bold;"));
    // Only a left press asks to leave; other buttons and all modifiers are ignored.
    connect(lblQuNo, &ClickLabel::pressed, this, [this](Qt::MouseButton b, auto) {
        if (b == Qt::LeftButton) emit leaveRequested();
    });
    lblQuAgariKind = MakeLabel(QStringLiteral("lblQuAgariKind"), QString(), QRect(330, 6, 200, 24));
    lblQuAgariKind->setStyleSheet(QStringLiteral("font-size:15px; font-weight:bold;"));

    MakeLabel(QStringLiteral("lblQuYakuKind"), QStringLiteral("役の種類"), QRect(10, 38, 70, 24));
    cmbQuYakuKind = new QComboBox(this);
    cmbQuYakuKind->setObjectName(QStringLiteral("cmbQuYakuKind"));
    cmbQuYakuKind->setGeometry(82, 38, 108, 24);
    cmbQuYakuKind->addItems({QStringLiteral("一飜役"), QStringLiteral("二飜役"),
                             QStringLiteral("三飜役"), QStringLiteral("四飜役"),
                             QStringLiteral("六飜役"), QStringLiteral("役満役")});
    // activated fires only on a user choice, not on setCurrentIndex, so code that sets the index
    // calls ChooseKind itself, as DispQuInit and ChooseKindByKey do.
    connect(cmbQuYakuKind, &QComboBox::activated, this, &FraQuestion::ChooseKind);
    lstQuYakuAll = new QListWidget(this);
    lstQuYakuAll->setObjectName(QStringLiteral("lstQuYakuAll"));
    lstQuYakuAll->setGeometry(10, 68, 180, 170);
    connect(lstQuYakuAll, &QListWidget::itemClicked, this, &FraQuestion::AddYaku);

    MakeLabel(QStringLiteral("lblQuYakuName"), QStringLiteral("アガリ役"), QRect(200, 38, 170, 24));
    lstQuYakuName = new QListWidget(this);
    lstQuYakuName->setObjectName(QStringLiteral("lstQuYakuName"));
    lstQuYakuName->setGeometry(200, 68, 170, 170);
    connect(lstQuYakuName, &QListWidget::itemClicked, this, &FraQuestion::RemoveYaku);

    const int lx = 384, tx = 470;
    lblQuDoraSum =
        MakeLabel(QStringLiteral("lblQuDoraSum"), QStringLiteral("ドラ"), QRect(lx, 38, 84, 24));
    txtQuDoraSum = MakeText(QStringLiteral("txtQuDoraSum"), QRect(tx, 38, 60, 24));
    lblQuHanSum =
        MakeLabel(QStringLiteral("lblQuHanSum"), QStringLiteral("合計飜数"), QRect(lx, 68, 84, 24));
    txtQuHanSum = MakeText(QStringLiteral("txtQuHanSum"), QRect(tx, 68, 60, 24));
    // Every han edit re-runs SetQuCtrlVbl, because whether fu is asked depends on the han typed.
    connect(txtQuHanSum, &QLineEdit::textChanged, this, &FraQuestion::SetQuCtrlVbl);
    lblQuKihonhu =
        MakeLabel(QStringLiteral("lblQuKihonhu"), QStringLiteral("基本符"), QRect(lx, 98, 84, 24));
    txtQuKihonhu = MakeText(QStringLiteral("txtQuKihonhu"), QRect(tx, 98, 60, 24));
    MakeLabel(QStringLiteral("lblQuShiharai"), QStringLiteral("支払い"), QRect(lx, 134, 84, 24));
    // Row 0 always exists; row 1 is shown only for a non-dealer tsumo.
    for (int i = 0; i < 2; ++i) {
        const int y = 162 + 32 * i;
        lblQuScore[i] =
            MakeLabel(QStringLiteral("lblQuScore_%1").arg(i), QString(), QRect(lx, y, 30, 24));
        txtQuScore[i] =
            MakeText(QStringLiteral("txtQuScore_%1").arg(i), QRect(lx + 32, y, 100, 24));
    }
    lblQuScoreKo =
        MakeLabel(QStringLiteral("lblQuScoreKo"), QString(), QRect(lx + 138, 162, 40, 24));

    cmdQuGiveUp = new QPushButton(QStringLiteral("正解"), this);
    cmdQuGiveUp->setObjectName(QStringLiteral("cmdQuGiveUp"));
    cmdQuGiveUp->setGeometry(586, 8, 130, 32);
    connect(cmdQuGiveUp, &QPushButton::clicked, this, &FraQuestion::GiveUp);
    cmdQuKaitouEnd = new QPushButton(QStringLiteral("解答終了"), this);
    cmdQuKaitouEnd->setObjectName(QStringLiteral("cmdQuKaitouEnd"));
    cmdQuKaitouEnd->setGeometry(586, 46, 130, 32);
    connect(cmdQuKaitouEnd, &QPushButton::clicked, this, &FraQuestion::KaitouEnd);
    // The buttons never take focus, so it stays in the box being typed in.
    for (QPushButton* b : {cmdQuGiveUp, cmdQuKaitouEnd}) b->setFocusPolicy(Qt::NoFocus);

    fraQuResult = new QGroupBox(this);
    fraQuResult->setObjectName(QStringLiteral("fraQuResult"));
    fraQuResult->setGeometry(586, 88, 130, 108);
    lblQuResult = new QLabel(fraQuResult);
    lblQuResult->setObjectName(QStringLiteral("lblQuResult"));
    lblQuResult->setGeometry(10, 28, 110, 66);
    lblQuResult->setAlignment(Qt::AlignCenter);
    auto* hint = MakeLabel(QStringLiteral("lblQuHint"), QStringLiteral("黄色の枠は正解です"),
                           QRect(582, 204, 140, 20));
    hint->setAlignment(Qt::AlignCenter);
    hint->setStyleSheet(QStringLiteral("font-size:12px;"));
}

void FraQuestion::SetQuesNo(int no) {
    lblQuNo->setText(QStringLiteral("問題") + QString::fromStdString(core::FullWidth(no)) +
                     QStringLiteral("（ＥＳＣ：終了）"));
}

void FraQuestion::ResetButtons() {
    cmdQuGiveUp->setText(QStringLiteral("正解"));
    cmdQuKaitouEnd->setText(QStringLiteral("解答終了"));
}

// ans_ is cleared before DispQuInit so the boxes show an empty answer. Non-dealer tsumo shows 子
// and 親 boxes; dealer tsumo shows one box with ALL; a ron shows one unlabelled box. agariKind 1
// means tsumo.
void FraQuestion::StartAnswer(const AnsDat& crct, int agariKind, bool oya, bool beginner) {
    solved_ = false;
    quesTry_ = 0;
    beginner_ = beginner;
    ans_ = AnsDat{};
    DispQuInit();
    const bool tumo = agariKind == 1;
    lblQuScore[1]->setText(QStringLiteral("親"));
    lblQuScore[1]->setVisible(tumo && !oya);
    txtQuScore[1]->setVisible(tumo && !oya);
    lblQuScore[0]->setText(tumo ? QStringLiteral("子") : QString());
    lblQuScoreKo->setText(tumo && oya ? QStringLiteral("ALL") : QString());
    lblQuAgariKind->setText((oya ? QStringLiteral("親") : QStringLiteral("子")) +
                            QStringLiteral("の") +
                            (tumo ? QStringLiteral("ツモ") : QStringLiteral("ロン")));
    crct_ = crct;
}

// The kind follows ans_.Kind, so after GiveUp copies a yakuman answer the yakuman list opens. The
// fields are filled from ans_, the check is cleared, and the result panel is repainted and then
// hidden.
void FraQuestion::DispQuInit() {
    const int kind = ans_.Kind == kAnsYakuman ? kKindYakuman : 0;
    cmbQuYakuKind->setCurrentIndex(kind);
    ChooseKind(kind);
    txtQuDoraSum->setText(QString::number(ans_.DoraSum));
    txtQuHanSum->setText(QString::number(ans_.HanSum));
    txtQuKihonhu->setText(QString::number(ans_.Kihonhu));
    for (int i = 0; i < 2; ++i) txtQuScore[i]->setText(QString::number(ans_.Score[i]));
    SetQuCtrlVbl();
    check_ = ClearAnsCheck();
    DispQuResult(0);
    lblQuResult->hide();
    cmbQuYakuKind->setFocus();
    lstQuYakuAll->clearSelection();
    lstQuYakuAll->setCurrentRow(-1);
}

// Switching kind leaves the other kind's flags in ans_ untouched. The normal list keeps only ids
// whose han equals kKindHan[index], for example index 3 lists the four-han yaku; each item carries
// its id in UserRole.
void FraQuestion::ChooseKind(int index) {
    const bool yakuman = index == kKindYakuman;
    ans_.Kind = yakuman ? kAnsYakuman : kAnsNormal;
    lstQuYakuAll->clear();
    if (yakuman) {
        for (int id = 1; id <= core::kManIds; ++id) {
            auto* it = new QListWidgetItem(YakuName(true, id), lstQuYakuAll);
            it->setData(Qt::UserRole, id);
        }
    } else {
        for (int id = 1; id <= kNmlListed; ++id) {
            const core::YakuInfo* y = core::YakuById(core::Program::Calculator, id);
            if (!y || y->han != kKindHan[index]) continue;
            auto* it = new QListWidgetItem(YakuName(false, id), lstQuYakuAll);
            it->setData(Qt::UserRole, id);
        }
    }
    lblQuHanSum->setText(yakuman ? QStringLiteral("何倍役満") : QStringLiteral("合計飜数"));
    DispQuYakuList();
    SetQuCtrlVbl();
}

// Refuses while typing_ is set, so digits typed into an answer box never change the kind.
bool FraQuestion::ChooseKindByKey(int key) {
    if (typing_) return false;
    const auto* at = std::find(std::begin(kKindKeys), std::end(kKindKeys), key);
    if (at == std::end(kKindKeys)) return false;
    // The key's position in kKindKeys is the combo index.
    const int index = static_cast<int>(at - std::begin(kKindKeys));
    cmbQuYakuKind->setCurrentIndex(index);
    ChooseKind(index);
    return true;
}

// Setting a flag that is already set changes nothing, so clicking a yaku twice lists it once.
void FraQuestion::AddYaku(QListWidgetItem* it) {
    const int id = it->data(Qt::UserRole).toInt();
    if (ans_.Kind == kAnsYakuman) {
        ans_.ManFlg[id] = 1;
    } else {
        ans_.YakuFlg[id] = 1;
    }
    DispQuYakuList();
}

void FraQuestion::RemoveYaku(QListWidgetItem* it) {
    const int id = it->data(Qt::UserRole).toInt();
    if (ans_.Kind == kAnsYakuman) {
        ans_.ManFlg[id] = 0;
    } else {
        ans_.YakuFlg[id] = 0;
    }
    // The list is rebuilt after the click has been delivered.
    QTimer::singleShot(0, this, &FraQuestion::DispQuYakuList);
}

// Rebuilt in id order from the flags of the current kind only.
void FraQuestion::DispQuYakuList() {
    lstQuYakuName->clear();
    const bool yakuman = ans_.Kind == kAnsYakuman;
    const int last = yakuman ? core::kManIds : core::kNmlIds;
    for (int id = 1; id <= last; ++id) {
        if ((yakuman ? ans_.ManFlg[id] : ans_.YakuFlg[id]) == 0) continue;
        auto* it = new QListWidgetItem(YakuName(yakuman, id), lstQuYakuName);
        it->setData(Qt::UserRole, id);
    }
}

// The han is reparsed from the box on each call; dora is hidden for yakuman, and fu is shown only
// for the normal kind when FuAsked agrees.
void FraQuestion::SetQuCtrlVbl() {
    const bool yakuman = ans_.Kind == kAnsYakuman;
    const long han = RoundVal(txtQuHanSum->text().toStdString());
    const bool fu = !yakuman && FuAsked(han, beginner_);
    for (QWidget* w : {static_cast<QWidget*>(lblQuDoraSum), static_cast<QWidget*>(txtQuDoraSum)}) {
        w->setVisible(!yakuman);
    }
    for (QWidget* w : {static_cast<QWidget*>(lblQuKihonhu), static_cast<QWidget*>(txtQuKihonhu)}) {
        w->setVisible(fu);
    }
}

// The title shows the points. items must stay in the order of check_.Item indices 1..kAnsItems:
// the yaku list, dora, han, fu, then the two payments.
void FraQuestion::DispQuResult(int points) {
    fraQuResult->setTitle(QStringLiteral("結果[") +
                          QString::fromStdString(core::FullWidth(points)) + QStringLiteral("]"));
    const bool ng = check_.AnyWrong();
    lblQuResult->setText(ng ? QStringLiteral("ＮＧ") : QStringLiteral("ＯＫ"));
    lblQuResult->setStyleSheet(
        QStringLiteral("font-size:30px; font-weight:bold; background:#203048; color:%1;")
            .arg(ng ? QStringLiteral("#ff0000") : kYellow));
    lblQuResult->show();
    QWidget* items[kAnsItems] = {lstQuYakuName, txtQuDoraSum,  txtQuHanSum,
                                 txtQuKihonhu,  txtQuScore[0], txtQuScore[1]};
    for (int i = 1; i <= kAnsItems; ++i) {
        items[i - 1]->setStyleSheet(
            QStringLiteral("background:%1;").arg(check_.Item[i] == 1 ? kYellow : kWhite));
    }
}

// Reads every box, including hidden ones, so a hidden box still holds the value DispQuInit put
// there.
void FraQuestion::ReadAnswer() {
    ans_.DoraSum = ReadNumber<int16_t>(txtQuDoraSum);
    ans_.HanSum = ReadNumber<int16_t>(txtQuHanSum);
    ans_.Kihonhu = ReadNumber<int16_t>(txtQuKihonhu);
    for (int i = 0; i < 2; ++i) ans_.Score[i] = ReadNumber<int32_t>(txtQuScore[i]);
}

// Once solved, the button moves on; otherwise each press counts one more try before grading, so
// the first press scores QuesTryPoints(1).
void FraQuestion::KaitouEnd() {
    if (solved_) {
        ResetButtons();
        emit nextRequested();
        return;
    }
    ++quesTry_;
    const int points = QuesTryPoints(quesTry_);
    ReadAnswer();
    check_ = GradeAnswer(ans_, crct_, beginner_);
    DispQuResult(points);
    // A wrong answer leaves the panel unsolved, so the user can correct it and press again.
    if (check_.AnyWrong()) return;
    cmdQuGiveUp->setText(QStringLiteral("詳細"));
    cmdQuKaitouEnd->setText(QStringLiteral("次に進む"));
    solved_ = true;
    emit solvedWith(points);
}

// Once solved, this button asks for details. Otherwise the correct answer is loaded into the
// fields and graded as try 11, since KaitouEnd raises quesTry_ from 10.
void FraQuestion::GiveUp() {
    if (solved_) {
        emit detailRequested();
        return;
    }
    // The numbers go through the text boxes and back, because KaitouEnd reads them again with
    // ReadAnswer.
    ans_ = crct_;
    DispQuInit();
    quesTry_ = 10;
    KaitouEnd();
}

// FocusIn sets typing_ and FocusOut clears it. The base class's result is returned, so the event
// is delivered as usual.
bool FraQuestion::eventFilter(QObject* watched, QEvent* e) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && e->type() == QEvent::FocusIn) {
        typing_ = true;
        // After the click that gave the focus has placed the cursor.
        QTimer::singleShot(0, box, &QLineEdit::selectAll);
    } else if (box && e->type() == QEvent::FocusOut) {
        typing_ = false;
    }
    return QFrame::eventFilter(watched, e);
}

}  // namespace dravelo
