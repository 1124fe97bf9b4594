// The question sets of the main window: generated sets and question files, played in
// the answer frame over the result area.
#include <QKeyEvent>

#include "dravelo/questions/make_ques_dat.h"
#include "frm_dravelo.h"
#include "frm_fname.h"
#include "frm_ques_auto_env.h"
#include "frm_ques_result.h"
#include "ui/messages.h"

namespace dravelo {

// Builds the answer frame over the result area and the ESC return label, both hidden until a set
// starts. Each solved answer adds its points to ques.Point. A detail request swaps the frame for
// the return label, and a left click on that label swaps back.
void FrmDravelo::BuildQuestion() {
    fraQuestion = new FraQuestion(centralWidget());
    fraQuestion->setGeometry(4, 250, 727, 246);
    fraQuestion->hide();
    connect(fraQuestion, &FraQuestion::leaveRequested, this, &FrmDravelo::AskEndQuestion);
    connect(fraQuestion, &FraQuestion::solvedWith, this,
            [this](int points) { ques.Point = static_cast<int16_t>(ques.Point + points); });
    connect(fraQuestion, &FraQuestion::nextRequested, this, &FrmDravelo::LoopQuestion);
    connect(fraQuestion, &FraQuestion::detailRequested, this, [this] { ShowQuesDetail(true); });
    lblReturnQuestion = new ClickLabel(centralWidget());
    lblReturnQuestion->setObjectName(QStringLiteral("lblReturnQuestion"));
    lblReturnQuestion->setText(QStringLiteral("ＥＳＣ：戻る"));
    lblReturnQuestion->setGeometry(590, 428, 130, 26);
    lblReturnQuestion->setAlignment(Qt::AlignCenter);
    lblReturnQuestion->setCursor(Qt::PointingHandCursor);
    lblReturnQuestion->setStyleSheet(
        QStringLiteral("color:#ffffff; background:#1f4f9f; font-weight:bold;"));
    lblReturnQuestion->hide();
    connect(lblReturnQuestion, &ClickLabel::pressed, this, [this](Qt::MouseButton b, auto) {
        if (b == Qt::LeftButton) ShowQuesDetail(false);
    });
    connect(mnuFileQuestion, &QAction::triggered, this, &FrmDravelo::StartQuestion);
    connect(mnuFileQuesFile, &QAction::triggered, this, &FrmDravelo::StartQuesFile);
    connect(mnuOptQuesAutoEnv, &QAction::triggered, this, &FrmDravelo::OptQuesAutoEnv);
}

// Ends any log browsing first. It saves the current entry and comment so EndQuestion can restore
// them, then sets the mode (1 generated, 2 from a file), clears the number and points, and shows
// the first question.
void FrmDravelo::BeginQuestionSet(int mode) {
    EndOskel();
    ques.EntrySave = PackHandRec(calc, DataComment);
    calc.QuesMode = static_cast<int16_t>(mode);
    ques.No = 0;
    ques.Point = 0;
    LoopQuestion();
}

void FrmDravelo::StartQuestion() {
    BeginQuestionSet(1);
}

// A cancelled name choice returns at once. The file is refused with a caution if any entry is not
// in question form, and QuesMode stays unchanged.
void FrmDravelo::StartQuesFile() {
    FrmFName f(this, QStringLiteral("問題ファイル"), ini.DataName);
    f.exec();
    if (f.name().empty()) return;
    ques.FileName = f.name();
    ques.List = ReadDataFile(ques.FileName).list;
    if (!IsQuesList(ques.List, calc.env)) {
        ui::Caution(this, QStringLiteral("問題形式でないデータがあります！！"));
        return;
    }
    BeginQuestionSet(2);
}

// Advances the question number, and past kQuesPerSet shows the score and ends the set. The frame
// is shown and its buttons reset only at question 1. Mode 1 generates a hand from the settings and
// ends the set if generation fails. Mode 2 loads list entry ques.No, so that list is read from
// index 1. The expected answer is then built from calc.result after DispInit, with dealer meaning
// ZaKaze 1.
void FrmDravelo::LoopQuestion() {
    ++ques.No;
    if (ques.No > kQuesPerSet) {
        DispInst(0);
        FrmQuesResult r(this, ques.Point);
        r.exec();
        EndQuestion();
        return;
    }
    if (ques.No == 1) {
        fraQuestion->show();
        fraQuestion->raise();
        fraQuestion->ResetButtons();
    }
    fraQuestion->SetQuesNo(ques.No);
    if (calc.QuesMode == 1) {
        const auto q = QuesGenerator(ini.Ques, calc.env.Beginner != 0).MakeQuesDat(ques.Rng);
        if (!q) {
            EndQuestion();
            return;
        }
        calc.Reset();
        calc.entry = q->entry;
        calc.dat = q->dat;
        calc.CalState = kStateResult;
        DataComment.clear();
    } else {
        UnpackHandRec(ques.List[ques.No], calc, DataComment);
    }
    DispInit();
    DispInst(3);
    const bool oya = calc.dat.ZaKaze == 1;
    const AnsDat crct = SetCrct(calc.result.Summary, calc.result.Nml, calc.result.Man,
                                {calc.dat.AgariKind, static_cast<int16_t>(oya ? 1 : 0),
                                 calc.entry.InSide.Tumiboo, ini.Ques.KihonhuMode});
    fraQuestion->StartAnswer(crct, calc.dat.AgariKind, oya, calc.env.Beginner != 0);
}

void FrmDravelo::AskEndQuestion() {
    if (ui::AskOkCancel(this, QStringLiteral("   問題集を終了しますか？"))) EndQuestion();
}

// Clears QuesMode so key handling sees the set as over, and restores the entry saved by
// BeginQuestionSet.
void FrmDravelo::EndQuestion() {
    DispInst(0);
    fraQuestion->hide();
    lblReturnQuestion->hide();
    calc.QuesMode = 0;
    UnpackHandRec(ques.EntrySave, calc, DataComment);
    DispInit();
}

// The frame and the return label are never visible together; on shows the detail view.
void FrmDravelo::ShowQuesDetail(bool on) {
    fraQuestion->setVisible(!on);
    lblReturnQuestion->setVisible(on);
    SetSquVbl();
}

// Outside a set it returns false so the caller handles the key. Escape asks to quit while the
// frame is shown and otherwise leaves the detail view. Other keys go to the frame's kind choice
// only while the frame is visible.
bool FrmDravelo::QuesKey(int key) {
    if (calc.QuesMode == 0) return false;
    if (key == Qt::Key_Escape) {
        if (fraQuestion->isVisible()) {
            AskEndQuestion();
        } else {
            ShowQuesDetail(false);
        }
        return true;
    }
    return fraQuestion->isVisible() && fraQuestion->ChooseKindByKey(key);
}

// The dialog is told whether a set is running. Its settings are stored and written however the
// dialog was closed.
void FrmDravelo::OptQuesAutoEnv() {
    FrmQuesAutoEnv f(this, ini.Ques, calc.QuesMode != 0);
    f.exec();
    ini.Ques = f.env();
    WriteSettings();
}

}  // namespace dravelo
