// frmDravelo: the calculator's main window — hand entry, the situation, the winning-tile
// choice and the two result views — over the calculator model.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <string>

#include "click_label.h"
#include "dravelo/model/calculator.h"
#include "dravelo/model/data_file.h"
#include "dravelo/model/dravelo_ini.h"
#include "dravelo/model/entry_edit.h"
#include "dravelo/model/oskel_view.h"
#include "dravelo/model/result_view.h"
#include "fra_question.h"
#include "ques_set.h"

namespace dravelo {

class FrmDravelo : public QMainWindow {
    Q_OBJECT
  public:
    explicit FrmDravelo(QWidget* parent = nullptr);

    // The rest of the start: show, read the settings, splash (optional), DispInit.
    void Start(bool withSplash);

    // The model and the program values the windows share.
    Calculator calc;
    IniData ini;
    std::string DataComment;
    DataList dataList;
    bool dataReadIncomplete = false;  // the current data file did not read back fully
    QuesSet ques;
    OskelView oskel;  // the browsed win log

    void DispInit();
    void WriteSettings();
    // Ends the browsing of a win log: position 0 and the calculator's own rules.
    void EndOskel();

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    // Construction.
    void BuildMenus();
    void BuildPopUps();
    void BuildSituation();
    void BuildHandArea();
    void BuildPalette();
    void BuildResult();
    QPushButton* MakeButton(const QString& name, const QString& caption, const QRect& r);
    QLabel* MakeLabel(const QString& name, const QString& text, const QRect& r);

    // Display.
    void DispInst(int mode);
    void DispCenter(int mode);
    void DispInSide(int mode);
    void DispAPi();
    void DispTPi();
    void DispDora();
    void DispSqu();
    void DispYakuView();
    void DispHPiView();
    void SetHPiXY(HandShape shape);
    void SetBtnEbl();
    void SetMenuEbl();
    void SetSquVbl();
    void SetBeginnerMode();
    void RefreshEntry();
    // Every display as the current state wants it.
    void RefreshState();

    // Input.
    void OnAPiPressed(int code, Qt::MouseButton b, Qt::KeyboardModifiers m);
    void OnTPiPressed(int slot, Qt::MouseButton b, Qt::KeyboardModifiers m);
    void OnDoraPressed(int index, Qt::MouseButton b);
    void OnBaKaze(Qt::MouseButton b);
    void OnZaKaze(Qt::MouseButton b);
    void OnReachboo(Qt::MouseButton b);
    void OnTumiboo(Qt::MouseButton b);
    void OnFurikomi(Qt::MouseButton b);
    void SetWind(bool seat, int wind);
    void SetSticks(bool riichi, int count);
    void InputSticks(bool riichi);
    void SetFurikomi(int f);
    void PushAgari(int kind);
    void ShowWarnForPush(PushResult r);
    void ApplyPalette(PaletteItem item);
    void ApplyHand(HandItem item);
    void OnSquChange();
    void DataReset();
    void FileInput();
    void FileOutput();
    void OptEnv();
    void OptQuesEnv();

    // Reference and explanation windows.
    void ConnectReference();
    void OnHayami();
    void OnYakuButton();

    // Question sets.
    void BuildQuestion();
    void StartQuestion();
    void StartQuesFile();
    void BeginQuestionSet(int mode);
    void LoopQuestion();
    void AskEndQuestion();
    void EndQuestion();
    void ShowQuesDetail(bool on);
    // ESC and the yaku-kind keys while a set runs; true when the key was taken.
    bool QuesKey(int key);
    void OptQuesAutoEnv();

    // Win logs: the list window, and the keys Z X A S stepping through the matches.
    void OpenOskel(winlog::LogSource source);
    bool OskelKey(const QKeyEvent* e);

    bool InState1() const { return calc.CalState == kStateEntry; }

    // Controls.
    core::Dim<PicLabel*, core::kMaxCode> imgAPi{};
    core::Dim<QFrame*, core::kMaxCode> shpAPi{};
    core::Dim<PicLabel*, kHandSlots> imgTPi{};
    core::Dim<PicLabel*, kMaxDora> imgDora{};
    core::Dim<PicLabel*, kHandSlots> imgHPi{};
    core::Dim<QFrame*, kHandSlots> shpHPi{};
    core::DimRange<QLabel*, 0, 4> lblHuMt{};
    PicLabel* imgBaKaze = nullptr;
    PicLabel* imgZaKaze = nullptr;
    PicLabel* imgReachboo = nullptr;
    PicLabel* imgTumiboo = nullptr;
    QLabel *lblReachboo = nullptr, *lblTumiboo = nullptr, *lblFurikomi = nullptr;
    QLabel *lblInst = nullptr, *lblShiftTPi = nullptr, *lblShiftDora = nullptr;
    QLabel* lblBeginnerMode = nullptr;
    QLabel *lblYaku = nullptr, *lblHan = nullptr, *lblScore = nullptr;
    QLabel *lblMachi = nullptr, *lblAgari = nullptr, *lblKahu = nullptr, *lblHuutei = nullptr,
           *lblKihonhu = nullptr;
    QComboBox *cmbReach = nullptr, *cmbTkYaku = nullptr;
    QLabel *lblReach = nullptr, *lblTkYaku = nullptr;
    QCheckBox* chkIppatu = nullptr;
    QPushButton *cmdDoraSelAll = nullptr, *cmdDoraClear = nullptr;
    QPushButton *cmdTPiSelAll = nullptr, *cmdTPiSelOff = nullptr, *cmdTPiClear = nullptr;
    QPushButton *cmdAgariRon = nullptr, *cmdAgariTumo = nullptr;
    QPushButton *cmdSquChange = nullptr, *cmdHayami = nullptr, *cmdSiki = nullptr,
                *cmdYaku = nullptr;

    // Menus.
    QAction *mnuFileInput = nullptr, *mnuFileOutput = nullptr, *mnuFileQuesFile = nullptr,
            *mnuFileQuestion = nullptr, *mnuFileEnd = nullptr;
    QAction *mnuDataQuorint = nullptr, *mnuDataSaplomu = nullptr, *mnuDataReset = nullptr;
    QMenu* mnuDisp = nullptr;
    QAction *mnuDispScoreBeginner = nullptr, *mnuDispScore14 = nullptr,
            *mnuDispScoreMangan = nullptr, *mnuDispScoreChiitoi = nullptr,
            *mnuDispScoreYakuman = nullptr, *mnuDispSiki = nullptr, *mnuDispHu = nullptr,
            *mnuDispYougo = nullptr, *mnuDispYaku = nullptr;
    QAction *mnuOptEnv = nullptr, *mnuOptQuesEnv = nullptr, *mnuOptQuesAutoEnv = nullptr;
    QMenu *mnuPopUpAPi = nullptr, *mnuPopUpTPi = nullptr, *mnuPopUpBaKaze = nullptr,
          *mnuPopUpZaKaze = nullptr, *mnuPopUpReachboo = nullptr, *mnuPopUpTumiboo = nullptr,
          *mnuPopUpFurikomi = nullptr;
    core::Dim<QAction*, 6> mnuPPa{};  // 順子 刻子 チー ポン 明槓 暗槓
    core::Dim<QAction*, 4> mnuPPt{};  // 順子 刻子 数牌 同種

    FraQuestion* fraQuestion = nullptr;
    ClickLabel* lblReturnQuestion = nullptr;

    bool confirmedClose_ = false;
    bool updatingCombos_ = false;
};

}  // namespace dravelo
