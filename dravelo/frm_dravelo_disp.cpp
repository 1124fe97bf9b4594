// Drawing the entry, the situation displays and the enabling of controls and menus.
#include <QMenuBar>

#include "core/num_to_str.h"
#include "frm_dravelo.h"
#include "ui/utf8.h"

namespace dravelo {

using ui::Q;

namespace {

// Horizontal step in pixels between neighbouring hand slots: closed slot s is drawn at
// kTPiOrigin.x + (s - 1) * 32, so slot 3 sits at x = 74.
constexpr int kPitch = 32;
// Position of hand slot 1; closed tiles and melds alike are placed relative to it.
constexpr QPoint kTPiOrigin{10, 166};
// Palette bar colours in DispAPi: orange when two of a tile remain, red when one remains.
constexpr QRgb kOrange = 0xFFFF8000;  // BGR 33023
constexpr QRgb kRed = 0xFFFF0000;

}  // namespace

// Full redraw, used after start, file input, reset and release: besides the displays that
// RefreshState draws, it sets the title and all five centre displays, and it clears the hand's
// selection and rebuilds the entry before the tile rows are drawn from it.
void FrmDravelo::DispInit() {
    // A stored result is replayed at the end, from the entry state.
    const bool replay = calc.CalState == kStateResult;
    // Drawing in the entry state first lets SetSquVbl, SetBtnEbl, SetMenuEbl and DispAPi lay the
    // window out for entry. The result state is restored only after the entry has been rebuilt.
    if (replay) calc.CalState = kStateEntry;
    // QuesMode 0 is plain calculation, 1 an automatically made question set, and any other value a
    // question set read from a file, whose name goes in the brackets.
    switch (calc.QuesMode) {
        case 0:
            setWindowTitle(QStringLiteral("麻雀計算「Dravelo」"));
            break;
        case 1:
            setWindowTitle(QStringLiteral("自動作成問題集"));
            break;
        default:
            setWindowTitle(QStringLiteral("ファイル問題集［") + Q(ques.FileName) +
                           QStringLiteral("］"));
            break;
    }
    // A shown win log's caption replaces whichever title was chosen above.
    if (oskel.Shown()) setWindowTitle(Q(oskel.Caption()));
    SetSquVbl();
    SetBtnEbl();
    SetMenuEbl();
    // Modes 1 to 5 in turn draw the round wind, the seat wind, the riichi sticks, the honba sticks
    // and the furikomi label; mode 2 also sets OyaFlg.
    for (int m = 1; m <= 5; ++m) DispCenter(m);
    DispInSide(0);
    ClearSelect(calc.entry);
    RebuildAll(calc.entry);
    DispTPi();
    DispDora();
    DispAPi();
    // The result is recomputed from the stored data with the result state in place, and
    // RefreshState then draws the result views from it.
    if (replay) {
        calc.CalState = kStateResult;
        const PushResult r = calc.ReplayStored();
        // 十三不搭 is a yakuman of the four-player game only: the hand is shown with a note
        // instead of a box, so stepping through the log passes it.
        const bool siisanputoo = r == PushResult::NoWin && oskel.ShowsSiisanputoo();
        if (!siisanputoo) ShowWarnForPush(r);
        RefreshState();
        if (siisanputoo) lblInst->setText(QStringLiteral("十三不搭（役満）は計算できません"));
    }
}

// Cheaper than DispInit: titles, winds and stick counts stay untouched and the entry is not
// rebuilt. In the entry state DispInSide shows the entry's values, otherwise the values the result
// used. DispInst gets 0, 1 or 2, and 2 falls to its default, which clears the instruction.
void FrmDravelo::RefreshState() {
    const int st = calc.CalState;
    SetSquVbl();
    SetBtnEbl();
    SetMenuEbl();
    DispInSide(st == kStateEntry ? 0 : 1);
    DispCenter(5);
    DispInst(st == kStateEntry ? 0 : st == kStateChoose ? 1 : 2);
    DispTPi();
    DispDora();
    DispAPi();
    DispSqu();
}

// Mode 1 asks for the winning tile, and mode 3 states the question: question 5 with ZaKaze 1 and
// AgariKind 1 reads 問題５（親のツモアガリです）. Every other mode clears the text.
void FrmDravelo::DispInst(int mode) {
    switch (mode) {
        case 1:
            lblInst->setText(QStringLiteral("アガリ牌を選択して下さい"));
            break;
        case 3:
            lblInst->setText(
                QStringLiteral("問題") + Q(core::FullWidth(ques.No)) + QStringLiteral("（") +
                (calc.dat.ZaKaze == 1 ? QStringLiteral("親") : QStringLiteral("子")) +
                QStringLiteral("の") +
                (calc.dat.AgariKind == 1 ? QStringLiteral("ツモ") : QStringLiteral("ロン")) +
                QStringLiteral("アガリです）"));
            break;
        default:
            lblInst->setText(QString());
            break;
    }
    // The hint beside the hand is shown in mode 0 only.
    lblShiftTPi->setVisible(mode == 0);
}

void FrmDravelo::DispCenter(int mode) {
    const InSideDat& in = calc.entry.InSide;
    switch (mode) {
        case 1:
            // The picture number is the base plus the wind: BaKaze 3 gives picture 1013.
            imgBaKaze->SetPicture(1010 + in.BaKaze);
            break;
        case 2:
            imgZaKaze->SetPicture(1020 + in.ZaKaze);
            // OyaFlg is derived only here: seat wind 1 gives 1 and any other wind gives 0. A
            // change of ZaKaze must therefore be followed by DispCenter(2), as SetWind does.
            calc.entry.InSide.OyaFlg = in.ZaKaze == 1 ? 1 : 0;
            break;
        case 3:
            lblReachboo->setText(Q(core::FullWidth(in.Reachboo)) + QStringLiteral("本"));
            break;
        case 4:
            lblTumiboo->setText(Q(core::FullWidth(in.Tumiboo)) + QStringLiteral("本"));
            break;
        case 5:
            // Once past entry, a tsumo win (AgariKind 1) shows ＊＊ in place of the furikomi name.
            if (calc.CalState > kStateEntry && calc.dat.AgariKind == 1) {
                lblFurikomi->setText(QStringLiteral("振込\n＊＊"));
            } else {
                lblFurikomi->setText(QStringLiteral("振込\n") + Q(FurikomiName(in.Furikomi)));
            }
            break;
        default:
            break;
    }
}

// Mode 1 shows the values the result was computed with (calc.used); any other mode shows the
// values being entered. The riichi-stick label is written here as well, so after a result it shows
// the used count.
void FrmDravelo::DispInSide(int mode) {
    // updatingCombos_ stays true only while these controls are being set.
    updatingCombos_ = true;
    const InSideDat& in = calc.entry.InSide;
    const int reach = mode == 1 ? calc.used.ReachKind : in.ReachKind;
    const int ippatu = mode == 1 ? calc.used.Ippatu : in.Ippatu;
    const int tk = mode == 1 ? calc.used.TkKind : in.TkKind;
    const int sticks = mode == 1 ? calc.used.Reachboo : in.Reachboo;
    cmbReach->setCurrentIndex(reach);
    chkIppatu->setChecked(ippatu != 0);
    cmbTkYaku->setCurrentIndex(tk);
    lblReachboo->setText(Q(core::FullWidth(sticks)) + QStringLiteral("本"));
    updatingCombos_ = false;
}

// The palette is hidden in the result state. A tile is shown only while at least one copy remains,
// and it uses the highlighted picture once fewer than 4 remain. With 3 left it is highlighted with
// no bar, with 2 it gets an orange bar and with 1 a red bar.
void FrmDravelo::DispAPi() {
    for (PiCode code : core::kAllTiles) {
        const int rest = calc.entry.Rest.Rest[code];
        PicLabel* img = imgAPi[code];
        QFrame* bar = shpAPi[code];
        const bool shown = calc.CalState != kStateResult;
        img->setVisible(shown && rest > 0);
        img->SetPicture((rest >= 4 ? kPicTile : kPicTileHi) + code);
        const bool barOn = shown && (rest == 1 || rest == 2);
        bar->setVisible(barOn);
        if (barOn) {
            bar->setStyleSheet(QStringLiteral("background:%1;")
                                   .arg(QColor::fromRgb(rest == 2 ? kOrange : kRed).name()));
        }
    }
}

// Slots up to TPi.Capacity hold the closed hand; slots up to ListLen show tiles and the rest show
// an empty picture. The highlight follows Sel during entry and Cand in the other states. Slots
// past Capacity belong to melds.
void FrmDravelo::DispTPi() {
    const Entry& e = calc.entry;
    const bool entry = calc.CalState == kStateEntry;
    for (int s = 1; s <= kHandSlots; ++s) {
        PicLabel* img = imgTPi[s];
        if (s <= e.TPi.Capacity) {
            img->move(kTPiOrigin + QPoint((s - 1) * kPitch, 0));
            int pic = kPicEmpty;
            if (s <= e.TPi.ListLen) {
                const bool hi = entry ? e.TPi.Sel[s] : e.TPi.Cand[s];
                pic = (hi ? kPicTileHi : kPicTile) + e.TPi.List[s];
            }
            img->SetPicture(pic);
            img->show();
            continue;
        }
        // A slot whose meld number falls outside 1..Mt.Sum is hidden.
        const int meld = SlotMeld(s);
        if (meld < 1 || meld > e.Mt.Sum) {
            img->hide();
            continue;
        }
        const MtItem& m = e.Mt.List[meld];
        const int k = s - MeldFirstSlot(meld);
        const int first = MeldFirstSlot(meld);
        // Melds shift right by 68 - 4 * meld pixels. If meld 2 began at slot 11, its tile k = 1
        // would sit at 10 + 32*10 + 60 + 32 = 422.
        img->move(kTPiOrigin + QPoint(kPitch * (first - 1) + 68 - 4 * meld + kPitch * k, 0));
        int pic = kPicTile + m.Pi;
        // A chii's tiles run from m.Pi - 1 to m.Pi + 1 as k goes 0, 1, 2, so m.Pi holds the middle
        // tile.
        if (m.Kind == core::kTii) pic = kPicTile + m.Pi - 1 + k;
        // Only the second tile of a kan (k = 1) gets the open-kan or closed-kan picture.
        if ((m.Kind == core::kMinkan || m.Kind == core::kAnkan) && k == 1) {
            pic = m.Kind == core::kMinkan ? kPicMinKan : kPicAnKan;
        }
        // During entry a selected meld's picture number is raised by 100.
        if (entry && e.Mt.Sel[meld]) pic += 100;
        img->SetPicture(pic);
        img->show();
    }
}

// Dora slots past d.Sum are hidden; selected indicators use the highlighted picture.
void FrmDravelo::DispDora() {
    const DoraSet& d = calc.entry.Dora;
    for (int i = 1; i <= kMaxDora; ++i) {
        if (i > d.Sum) {
            imgDora[i]->hide();
            continue;
        }
        imgDora[i]->SetPicture((d.Sel[i] ? kPicTileHi : kPicTile) + d.List[i]);
        imgDora[i]->show();
    }
}

void FrmDravelo::RefreshEntry() {
    DispTPi();
    DispDora();
    DispAPi();
}

// Groups in on[]: 0 is the situation controls, 1 the hand buttons, 2 the dora buttons, 3 ron, 4
// tsumo, and 5 to 8 the result buttons. In the choose state only the button of the current win
// kind stays enabled, so that the choice can be released.
void FrmDravelo::SetBtnEbl() {
    const int st = calc.CalState;
    bool on[9] = {};
    if (st == kStateEntry) {
        for (int g = 0; g <= 4; ++g) on[g] = true;
    }
    const bool ron = calc.dat.AgariKind == 0;
    if (st == kStateChoose) on[ron ? 3 : 4] = true;
    if (st == kStateResult) {
        const ResultButtons rb = ResultButtonState(calc);
        on[5] = rb.SquChangeOn;
        on[6] = rb.HayamiOn;
        on[7] = rb.SikiOn;
        on[8] = rb.YakuOn;
        // During a question set the win cannot be released from the result.
        if (calc.QuesMode == 0) on[ron ? 3 : 4] = true;
        cmdSquChange->setText(Q(rb.SquChange));
        cmdYaku->setText(Q(rb.Yaku));
    }
    for (QWidget* w : {static_cast<QWidget*>(cmbReach), static_cast<QWidget*>(chkIppatu),
                       static_cast<QWidget*>(cmbTkYaku)}) {
        w->setEnabled(on[0]);
    }
    for (QPushButton* b : {cmdTPiSelAll, cmdTPiSelOff, cmdTPiClear}) b->setEnabled(on[1]);
    for (QPushButton* b : {cmdDoraSelAll, cmdDoraClear}) b->setEnabled(on[2]);
    cmdAgariRon->setEnabled(on[3]);
    cmdAgariTumo->setEnabled(on[4]);
    cmdSquChange->setEnabled(on[5]);
    cmdHayami->setEnabled(on[6]);
    cmdSiki->setEnabled(on[7]);
    cmdYaku->setEnabled(on[8]);
    // Outside entry, the current kind's button turns into its release button: after a ron it reads
    // ロン解除 while the tsumo button keeps ツモアガリ.
    const bool released = st == kStateEntry;
    cmdAgariRon->setText(released || !ron ? QStringLiteral("ロンアガリ")
                                          : QStringLiteral("ロン解除"));
    cmdAgariTumo->setText(released || ron ? QStringLiteral("ツモアガリ")
                                          : QStringLiteral("ツモ解除"));
}

// Data changes are allowed in entry, or in a result outside question sets. Output works in any
// result, and the options are locked only in a question set's result. Display menus are enabled in
// entry only.
void FrmDravelo::SetMenuEbl() {
    const int st = calc.CalState;
    const bool plain = calc.QuesMode == 0;
    const bool s1 = st == kStateEntry;
    const bool s3plain = st == kStateResult && plain;
    mnuFileInput->setEnabled(s1 || s3plain);
    mnuFileOutput->setEnabled(s1 || st == kStateResult);
    mnuDataReset->setEnabled(s1 || s3plain);
    mnuFileEnd->setEnabled(true);
    mnuOptEnv->setEnabled(st != kStateResult || plain);
    mnuOptQuesEnv->setEnabled(st != kStateResult || plain);
    mnuOptQuesAutoEnv->setEnabled(st != kStateResult || plain);
    mnuFileQuesFile->setEnabled(s1 || s3plain);
    mnuFileQuestion->setEnabled(s1 || s3plain);
    for (QAction* a : {mnuDataQuorint, mnuDataSaplomu}) a->setEnabled(s1 || s3plain);
    for (QAction* a :
         {mnuDispScoreBeginner, mnuDispScore14, mnuDispScoreMangan, mnuDispScoreChiitoi,
          mnuDispScoreYakuman, mnuDispSiki, mnuDispHu, mnuDispYougo, mnuDispYaku}) {
        a->setEnabled(s1);
    }
}

// Result view 1 is the yaku, han and score labels; view 2 is the hand picture with the fu
// breakdown. Palette widgets hidden here are shown again only by DispAPi.
void FrmDravelo::SetSquVbl() {
    const bool result = calc.CalState == kStateResult;
    const bool view1 = result && calc.SquMode == 1;
    const bool view2 = result && calc.SquMode == 2;
    if (result) {
        for (PiCode code : core::kAllTiles) {
            imgAPi[code]->hide();
            shpAPi[code]->hide();
        }
    }
    // The result buttons stay hidden while the question frame is visible.
    const bool buttons = result && !fraQuestion->isVisible();
    for (QPushButton* b : {cmdSquChange, cmdHayami, cmdSiki, cmdYaku}) b->setVisible(buttons);
    for (int s = 1; s <= kHandSlots; ++s) {
        imgHPi[s]->setVisible(view2);
        // In view 2 the bars are left for DispHPiView to set slot by slot.
        if (!view2) shpHPi[s]->hide();
    }
    for (QLabel* l : {lblYaku, lblHan, lblScore}) l->setVisible(view1);
    for (int i = 0; i <= 4; ++i) lblHuMt[i]->setVisible(view2);
    for (QLabel* l : {lblMachi, lblAgari, lblKahu, lblHuutei, lblKihonhu}) l->setVisible(view2);
}

// Beginner mode shows its score item and hides the fu, score-table and table items.
void FrmDravelo::SetBeginnerMode() {
    const bool b = calc.env.Beginner != 0;
    lblBeginnerMode->setVisible(b);
    mnuDispScoreBeginner->setVisible(b);
    for (QAction* a :
         {mnuDispHu, mnuDispScore14, mnuDispScoreMangan, mnuDispScoreChiitoi, mnuDispSiki}) {
        a->setVisible(!b);
    }
}

// Any SquMode other than 1 draws the hand view.
void FrmDravelo::DispSqu() {
    if (calc.CalState != kStateResult) return;
    if (calc.SquMode == 1) {
        DispYakuView();
    } else {
        DispHPiView();
    }
}

void FrmDravelo::DispYakuView() {
    const YakuView v = DispYaku(calc);
    lblYaku->setText(Q(v.Yaku));
    lblHan->setText(Q(v.Han));
    lblScore->setText(Q(v.Score));
}

void FrmDravelo::DispHPiView() {
    const HandView v = DispHPi(calc);
    // The slots are laid out for the hand's shape before their pictures and bars are set.
    SetHPiXY(v.Shape);
    for (int s = 1; s <= kHandSlots; ++s) {
        imgHPi[s]->SetPicture(v.Pic[s]);
        shpHPi[s]->setVisible(v.Bar[s] != 0);
    }
    for (int i = 0; i <= 4; ++i) lblHuMt[i]->setText(Q(v.HuMt[i]));
    lblMachi->setText(Q(v.Machi));
    lblAgari->setText(Q(v.Agari));
    lblKahu->setText(Q(v.Kahu));
    lblHuutei->setText(Q(v.Huutei));
    lblKihonhu->setText(Q(v.Kihonhu));
}

}  // namespace dravelo
