// Construction and layout of the main window.
#include "frm_dravelo.h"
#include "ui/fixed_dialog.h"

#include <QApplication>
#include <QMenuBar>

#include "core/num_to_str.h"
#include "core/tile.h"

namespace dravelo {
namespace {

// Horizontal step between tiles; the tiles are 33 wide, so neighbours overlap by one pixel.
// kRowPitch steps palette rows and result rows.
constexpr int kPitch = 32;
constexpr int kRowPitch = 50;
constexpr QPoint kTPiOrigin{10, 166};
constexpr QPoint kAPiOrigin{10, 258};
constexpr QPoint kHPiOrigin{316, 262};
constexpr QSize kTileSize{33, 41};
// Left edge of the right-hand column of buttons and labels.
constexpr int kRightX = 590;

}  // namespace

FrmDravelo::FrmDravelo(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDravelo"));
    setWindowTitle(QStringLiteral("麻雀計算「Dravelo」"));
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("central"));
    setCentralWidget(central);
    // Every child is placed with absolute geometry inside this fixed 735 by 500 area.
    central->setFixedSize(735, 500);
    BuildMenus();
    BuildPopUps();
    BuildSituation();
    BuildHandArea();
    BuildPalette();
    BuildResult();
    // The widgets are all built before ConnectReference and BuildQuestion, and calc.Reset and
    // DispInst(0) run after them, so the first display has every control to write to.
    ConnectReference();
    BuildQuestion();
    calc.Reset();
    DispInst(0);
    // Installed on the whole application, so this window's eventFilter sees events of every
    // object.
    qApp->installEventFilter(this);
    ui::SetMainWindowFrame(this);
}

QPushButton* FrmDravelo::MakeButton(const QString& name, const QString& caption, const QRect& r) {
    auto* b = new QPushButton(caption, centralWidget());
    b->setObjectName(name);
    b->setGeometry(r);
    // Buttons never take focus, which leaves keyboard focus where it was.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* FrmDravelo::MakeLabel(const QString& name, const QString& text, const QRect& r) {
    auto* l = new QLabel(text, centralWidget());
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

void FrmDravelo::BuildMenus() {
    // Each action gets an object name, so it can be found with findChild.
    const auto add = [this](QMenu* m, const char* name, const QString& text) {
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    mnuFileInput = add(file, "mnuFileInput", QStringLiteral("データ入力(&I)..."));
    mnuFileOutput = add(file, "mnuFileOutput", QStringLiteral("データ出力(&O)..."));
    file->addSeparator();
    mnuFileQuesFile = add(file, "mnuFileQuesFile", QStringLiteral("ファイル問題集(&M)..."));
    mnuFileQuestion = add(file, "mnuFileQuestion", QStringLiteral("自動作成問題集(&Q)"));
    file->addSeparator();
    mnuFileEnd = add(file, "mnuFileEnd", QStringLiteral("終了(&X)"));
    QMenu* data = menuBar()->addMenu(QStringLiteral("データ(&D)"));
    mnuDataQuorint = add(data, "mnuDataQuorint", QStringLiteral("Quorintデータ(&M)..."));
    mnuDataSaplomu = add(data, "mnuDataSaplomu", QStringLiteral("Saplomuデータ(&T)..."));
    data->addSeparator();
    mnuDataReset = add(data, "mnuDataReset", QStringLiteral("リセット(&R)"));
    // mnuDisp is kept as a member because its aboutToShow signal is connected.
    mnuDisp = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    mnuDispScoreBeginner =
        add(mnuDisp, "mnuDispScoreBeginner", QStringLiteral("得点表（初心者用）(&B)..."));
    mnuDispScore14 = add(mnuDisp, "mnuDispScore14", QStringLiteral("得点表（四飜以下）(&S)..."));
    mnuDispScoreMangan =
        add(mnuDisp, "mnuDispScoreMangan", QStringLiteral("得点表（五飜以上）(&L)..."));
    mnuDispScoreChiitoi =
        add(mnuDisp, "mnuDispScoreChiitoi", QStringLiteral("得点表（七対子）(&C)..."));
    mnuDispScoreYakuman =
        add(mnuDisp, "mnuDispScoreYakuman", QStringLiteral("得点表（役満）(&Y)..."));
    mnuDispSiki = add(mnuDisp, "mnuDispSiki", QStringLiteral("得点計算式(&K)..."));
    mnuDispHu = add(mnuDisp, "mnuDispHu", QStringLiteral("基本符表(&H)..."));
    mnuDisp->addSeparator();
    mnuDispYougo = add(mnuDisp, "mnuDispYougo", QStringLiteral("用語説明(&M)..."));
    mnuDispYaku = add(mnuDisp, "mnuDispYaku", QStringLiteral("役の説明(&E)..."));
    QMenu* opt = menuBar()->addMenu(QStringLiteral("オプション(&O)"));
    mnuOptEnv = add(opt, "mnuOptEnv", QStringLiteral("環境設定(&E)..."));
    mnuOptQuesEnv = add(opt, "mnuOptQuesEnv", QStringLiteral("問題集環境(&Q)..."));
    mnuOptQuesAutoEnv = add(opt, "mnuOptQuesAutoEnv", QStringLiteral("自動作成問題集(&A)..."));

    connect(mnuFileInput, &QAction::triggered, this, &FrmDravelo::FileInput);
    connect(mnuFileOutput, &QAction::triggered, this, &FrmDravelo::FileOutput);
    // Ending closes the window itself.
    connect(mnuFileEnd, &QAction::triggered, this, &QWidget::close);
    connect(mnuDataReset, &QAction::triggered, this, &FrmDravelo::DataReset);
    connect(mnuDataQuorint, &QAction::triggered, this,
            [this] { OpenOskel(winlog::LogSource::Quorint); });
    connect(mnuDataSaplomu, &QAction::triggered, this,
            [this] { OpenOskel(winlog::LogSource::Saplomu); });
    // Runs each time the display menu is about to open.
    connect(mnuDisp, &QMenu::aboutToShow, this, &FrmDravelo::SetBeginnerMode);
    connect(mnuOptEnv, &QAction::triggered, this, &FrmDravelo::OptEnv);
    connect(mnuOptQuesEnv, &QAction::triggered, this, &FrmDravelo::OptQuesEnv);
}

void FrmDravelo::BuildPopUps() {
    // Each pop-up is parented to this window, so it is deleted with it.
    const auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    // Items of one pop-up are separated by lines.
    const auto item = [](QMenu* m, const char* name, const QString& text) {
        // A separator goes before every item except the first, so lines divide the items of each
        // pop-up.
        if (!m->actions().isEmpty()) m->addSeparator();
        QAction* a = m->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    mnuPopUpAPi = menu("mnuPopUpAPi");
    const char* paNames[] = {"mnuPPaSyuntu", "mnuPPaKootu",  "mnuPPaChii",
                             "mnuPPaPon",    "mnuPPaMinKan", "mnuPPaAnKan"};
    const QString paText[] = {QStringLiteral("順子（1,2,3）"), QStringLiteral("刻子（1,1,1）"),
                              QStringLiteral("チー"),          QStringLiteral("ポン"),
                              QStringLiteral("カン（明槓）"),  QStringLiteral("カン（暗槓）")};
    const PaletteItem paItems[] = {PaletteItem::Syuntu, PaletteItem::Kootu,  PaletteItem::Tii,
                                   PaletteItem::Pon,    PaletteItem::MinKan, PaletteItem::AnKan};
    // mnuPPa is used from index 1, matching the 1-based loop.
    for (int i = 1; i <= 6; ++i) {
        mnuPPa[i] = item(mnuPopUpAPi, paNames[i - 1], paText[i - 1]);
        const PaletteItem it = paItems[i - 1];
        // The item is captured by value, so each action applies its own palette item.
        connect(mnuPPa[i], &QAction::triggered, this, [this, it] { ApplyPalette(it); });
    }
    mnuPopUpTPi = menu("mnuPopUpTPi");
    const char* ptNames[] = {"mnuPPtSyuntu", "mnuPPtKootu", "mnuPPtSyuuPi", "mnuPPtDousyu"};
    const QString ptText[] = {QStringLiteral("順子（1,2,3）"), QStringLiteral("刻子（1,1,1）"),
                              QStringLiteral("数牌"), QStringLiteral("同種")};
    const HandItem ptItems[] = {HandItem::Syuntu, HandItem::Kootu, HandItem::SyuuPi,
                                HandItem::Dousyu};
    for (int i = 1; i <= 4; ++i) {
        mnuPPt[i] = item(mnuPopUpTPi, ptNames[i - 1], ptText[i - 1]);
        const HandItem it = ptItems[i - 1];
        connect(mnuPPt[i], &QAction::triggered, this, [this, it] { ApplyHand(it); });
    }
    mnuPopUpBaKaze = menu("mnuPopUpBaKaze");
    mnuPopUpZaKaze = menu("mnuPopUpZaKaze");
    const char* bNames[] = {"mnuPPbTonBa", "mnuPPbNanBa", "mnuPPbSyaaBa", "mnuPPbPeiBa"};
    const char* zNames[] = {"mnuPPzTonZa", "mnuPPzNanZa", "mnuPPzSyaaZa", "mnuPPzPeiZa"};
    const QString winds[] = {QStringLiteral("東"), QStringLiteral("南"), QStringLiteral("西"),
                             QStringLiteral("北")};
    // Wind numbers 1..4 go to SetWind: false for the field wind, true for the seat wind.
    for (int w = 1; w <= 4; ++w) {
        connect(item(mnuPopUpBaKaze, bNames[w - 1], winds[w - 1] + QStringLiteral("場")),
                &QAction::triggered, this, [this, w] { SetWind(false, w); });
        connect(item(mnuPopUpZaKaze, zNames[w - 1], winds[w - 1] + QStringLiteral("家")),
                &QAction::triggered, this, [this, w] { SetWind(true, w); });
    }
    mnuPopUpReachboo = menu("mnuPopUpReachboo");
    mnuPopUpTumiboo = menu("mnuPopUpTumiboo");
    // Counts 0..3 each get an item, for example 「２本」 for n equal to 2; a free-input item follows
    // last in each pop-up.
    for (int n = 0; n <= 3; ++n) {
        const QString text = QString::fromStdString(core::FullWidth(n)) + QStringLiteral("本");
        // Object names become mnuPPr0..mnuPPr3 and mnuPPh0..mnuPPh3.
        connect(item(mnuPopUpReachboo, qPrintable(QStringLiteral("mnuPPr%1").arg(n)), text),
                &QAction::triggered, this, [this, n] { SetSticks(true, n); });
        connect(item(mnuPopUpTumiboo, qPrintable(QStringLiteral("mnuPPh%1").arg(n)), text),
                &QAction::triggered, this, [this, n] { SetSticks(false, n); });
    }
    connect(item(mnuPopUpReachboo, "mnuPPrInput", QStringLiteral("入力")), &QAction::triggered,
            this, [this] { InputSticks(true); });
    connect(item(mnuPopUpTumiboo, "mnuPPhInput", QStringLiteral("入力")), &QAction::triggered, this,
            [this] { InputSticks(false); });
    mnuPopUpFurikomi = menu("mnuPopUpFurikomi");
    const char* fNames[] = {"mnuPPfKamitya", "mnuPPfToitya", "mnuPPfSimotya"};
    // Numbers 1..3 name the discarder, with the text taken from FurikomiName.
    for (int f = 1; f <= 3; ++f) {
        connect(item(mnuPopUpFurikomi, fNames[f - 1], QString::fromStdString(FurikomiName(f))),
                &QAction::triggered, this, [this, f] { SetFurikomi(f); });
    }
}

void FrmDravelo::BuildSituation() {
    QWidget* c = centralWidget();
    imgBaKaze = new PicLabel(c);
    imgBaKaze->setObjectName(QStringLiteral("imgBaKaze"));
    imgBaKaze->setGeometry(10, 8, 40, 40);
    imgZaKaze = new PicLabel(c);
    imgZaKaze->setObjectName(QStringLiteral("imgZaKaze"));
    imgZaKaze->setGeometry(56, 8, 40, 40);
    imgReachboo = new PicLabel(c);
    imgReachboo->setObjectName(QStringLiteral("imgReachboo"));
    imgReachboo->setGeometry(108, 12, 72, 10);
    // The stick pictures are set once; the counts appear in the labels beside them.
    imgReachboo->SetPicture(1001);
    imgTumiboo = new PicLabel(c);
    imgTumiboo->setObjectName(QStringLiteral("imgTumiboo"));
    imgTumiboo->setGeometry(108, 36, 72, 10);
    imgTumiboo->SetPicture(1002);
    lblReachboo = MakeLabel(QStringLiteral("lblReachboo"), QString(), QRect(186, 6, 56, 22));
    lblTumiboo = MakeLabel(QStringLiteral("lblTumiboo"), QString(), QRect(186, 30, 56, 22));
    lblFurikomi = MakeLabel(QStringLiteral("lblFurikomi"), QString(), QRect(246, 8, 52, 40));
    lblFurikomi->setAlignment(Qt::AlignCenter);
    lblFurikomi->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // These labels report their events to this window's eventFilter.
    for (QLabel* l : {lblReachboo, lblTumiboo, lblFurikomi}) l->installEventFilter(this);
    // Only the mouse button is passed on; the modifiers are dropped.
    connect(imgBaKaze, &PicLabel::pressed, this, [this](auto b, auto) { OnBaKaze(b); });
    connect(imgZaKaze, &PicLabel::pressed, this, [this](auto b, auto) { OnZaKaze(b); });
    connect(imgReachboo, &PicLabel::pressed, this, [this](auto b, auto) { OnReachboo(b); });
    connect(imgTumiboo, &PicLabel::pressed, this, [this](auto b, auto) { OnTumiboo(b); });

    lblReach = MakeLabel(QStringLiteral("lblReach"), QStringLiteral("立直"), QRect(316, 8, 36, 24));
    cmbReach = new QComboBox(c);
    cmbReach->setObjectName(QStringLiteral("cmbReach"));
    cmbReach->setGeometry(354, 8, 118, 24);
    cmbReach->addItems(
        {QStringLiteral("なし"), QStringLiteral("立直"), QStringLiteral("ダブル立直")});
    chkIppatu = new QCheckBox(QStringLiteral("一発"), c);
    chkIppatu->setObjectName(QStringLiteral("chkIppatu"));
    chkIppatu->setGeometry(482, 8, 70, 24);
    lblTkYaku =
        MakeLabel(QStringLiteral("lblTkYaku"), QStringLiteral("状況"), QRect(316, 36, 36, 24));
    cmbTkYaku = new QComboBox(c);
    cmbTkYaku->setObjectName(QStringLiteral("cmbTkYaku"));
    cmbTkYaku->setGeometry(354, 36, 118, 24);
    cmbTkYaku->addItems({QStringLiteral("通常"), QStringLiteral("一巡目"),
                         QStringLiteral("ハイテイ"), QStringLiteral("槍槓／嶺上")});
    for (QWidget* w : {static_cast<QWidget*>(cmbReach), static_cast<QWidget*>(cmbTkYaku),
                       static_cast<QWidget*>(chkIppatu)}) {
        w->setFocusPolicy(Qt::NoFocus);
    }
    // A combo index is stored as the value itself, for example ダブル立直 at index 2 gives ReachKind 2.
    // Nothing is written while updatingCombos_ is set or when InState1 is false.
    connect(cmbReach, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!updatingCombos_ && InState1()) calc.entry.InSide.ReachKind = static_cast<int16_t>(i);
    });
    connect(cmbTkYaku, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!updatingCombos_ && InState1()) calc.entry.InSide.TkKind = static_cast<int16_t>(i);
    });
    connect(chkIppatu, &QCheckBox::toggled, this, [this](bool on) {
        if (!updatingCombos_ && InState1()) calc.entry.InSide.Ippatu = on ? 1 : 0;
    });
    // The beginner marker sits at the right-hand column.
    lblBeginnerMode = MakeLabel(QStringLiteral("lblBeginnerMode"), QStringLiteral("初心者モード"),
                                QRect(kRightX, 8, 130, 24));
    lblBeginnerMode->setAlignment(Qt::AlignCenter);
    lblBeginnerMode->setStyleSheet(
        QStringLiteral("color:#ffffff; background:#c7222a; border-radius:3px;"));
}

void FrmDravelo::BuildHandArea() {
    QWidget* c = centralWidget();
    // The place where the indicators appear, visible while it is empty.
    auto* doraArea = new QFrame(c);
    doraArea->setObjectName(QStringLiteral("fraDora"));
    // The frame stays visible behind the indicators, which are hidden until used.
    doraArea->setGeometry(6, 64, 136, 90);
    doraArea->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    doraArea->setStyleSheet(
        QStringLiteral("#fraDora{background:#e9efe9; border:1px solid #b9c4b9;}"));
    for (int i = 1; i <= kMaxDora; ++i) {
        imgDora[i] = new PicLabel(c);
        imgDora[i]->setObjectName(QStringLiteral("imgDora_%1").arg(i));
        // Four indicators per row: i equal to 5 gives column 0, row 1, at (10, 108).
        const int col = (i - 1) % 4, row = (i - 1) / 4;
        imgDora[i]->setGeometry(QRect(QPoint(10 + col * kPitch, 68 + row * 40), kTileSize));
        imgDora[i]->hide();
        connect(imgDora[i], &PicLabel::pressed, this,
                [this, i](auto b, auto) { OnDoraPressed(i, b); });
    }
    cmdDoraSelAll = MakeButton(QStringLiteral("cmdDoraSelAll"), QStringLiteral("全部選択"),
                               QRect(150, 70, 84, 26));
    cmdDoraClear =
        MakeButton(QStringLiteral("cmdDoraClear"), QStringLiteral("削除"), QRect(150, 100, 84, 26));
    lblShiftDora = MakeLabel(QStringLiteral("lblShiftDora"), QStringLiteral("SHIFT：ドラ追加"),
                             QRect(150, 130, 150, 20));
    // Selecting all changes only the indicators' display; deleting also refreshes the palette
    // through DispAPi.
    connect(cmdDoraSelAll, &QPushButton::clicked, this, [this] {
        SelectAllDora(calc.entry);
        DispDora();
    });
    connect(cmdDoraClear, &QPushButton::clicked, this, [this] {
        DeleteSelectedDora(calc.entry);
        DispDora();
        DispAPi();
    });

    lblInst = MakeLabel(QStringLiteral("lblInst"), QString(), QRect(280, 124, 300, 30));
    lblInst->setStyleSheet(QStringLiteral("color:#1f4f9f; font-size:16px; font-weight:bold;"));
    // Slot s sits at x equal to 10 + 32(s−1), so slot 14 is at x 426 on y 166.
    for (int s = 1; s <= kHandSlots; ++s) {
        imgTPi[s] = new PicLabel(c);
        imgTPi[s]->setObjectName(QStringLiteral("imgTPi_%1").arg(s));
        imgTPi[s]->setGeometry(QRect(kTPiOrigin + QPoint((s - 1) * kPitch, 0), kTileSize));
        connect(imgTPi[s], &PicLabel::pressed, this,
                [this, s](auto b, auto m) { OnTPiPressed(s, b, m); });
    }
    // The hand buttons sit 48 below the hand row, at y 214.
    const int by = kTPiOrigin.y() + 48;
    cmdTPiSelAll = MakeButton(QStringLiteral("cmdTPiSelAll"), QStringLiteral("全部選択"),
                              QRect(10, by, 84, 26));
    cmdTPiSelOff = MakeButton(QStringLiteral("cmdTPiSelOff"), QStringLiteral("選択解除"),
                              QRect(98, by, 84, 26));
    cmdTPiClear =
        MakeButton(QStringLiteral("cmdTPiClear"), QStringLiteral("削　除"), QRect(186, by, 84, 26));
    lblShiftTPi = MakeLabel(QStringLiteral("lblShiftTPi"), QStringLiteral("SHIFT：メンツ選択"),
                            QRect(280, by + 3, 170, 20));
    connect(cmdTPiSelAll, &QPushButton::clicked, this, [this] {
        SelectAllHand(calc.entry);
        RefreshEntry();
    });
    connect(cmdTPiSelOff, &QPushButton::clicked, this, [this] {
        SelectOffHand(calc.entry);
        RefreshEntry();
    });
    connect(cmdTPiClear, &QPushButton::clicked, this, [this] {
        DeleteSelectedHand(calc.entry);
        RefreshEntry();
    });
    cmdAgariRon = MakeButton(QStringLiteral("cmdAgariRon"), QStringLiteral("ロンアガリ"),
                             QRect(kRightX, 150, 130, 36));
    cmdAgariTumo = MakeButton(QStringLiteral("cmdAgariTumo"), QStringLiteral("ツモアガリ"),
                              QRect(kRightX, 192, 130, 36));
    // PushAgari gets 0 for ron and 1 for tsumo.
    connect(cmdAgariRon, &QPushButton::clicked, this, [this] { PushAgari(0); });
    connect(cmdAgariTumo, &QPushButton::clicked, this, [this] { PushAgari(1); });
}

void FrmDravelo::BuildPalette() {
    QWidget* c = centralWidget();
    for (PiCode code : core::kAllTiles) {
        // The row comes from the suit and the column from the number, so number 1 of row 2 lands
        // at (10, 358).
        const int row = core::Suit(code), col = core::Num(code) - 1;
        const QPoint at = kAPiOrigin + QPoint(col * kPitch, row * kRowPitch);
        auto* img = new PicLabel(c);
        img->setObjectName(QStringLiteral("imgAPi_%1").arg(code));
        img->setGeometry(QRect(at, kTileSize));
        img->SetPicture(kPicTile + code);
        connect(img, &PicLabel::pressed, this,
                [this, code](auto b, auto m) { OnAPiPressed(code, b, m); });
        imgAPi[code] = img;
        auto* bar = new QFrame(c);
        bar->setObjectName(QStringLiteral("shpAPi_%1").arg(code));
        // Each tile's bar sits just under it, inset 2 pixels, and is hidden until shown.
        bar->setGeometry(at.x() + 2, at.y() + 42, 29, 8);
        bar->hide();
        shpAPi[code] = bar;
    }
}

void FrmDravelo::BuildResult() {
    QWidget* c = centralWidget();
    // Result tiles and bars are created hidden with only a size; their positions come from
    // SetHPiXY.
    for (int s = 1; s <= kHandSlots; ++s) {
        imgHPi[s] = new PicLabel(c);
        imgHPi[s]->setObjectName(QStringLiteral("imgHPi_%1").arg(s));
        imgHPi[s]->resize(kTileSize);
        imgHPi[s]->SetPicture(kPicEmpty);
        imgHPi[s]->hide();
        shpHPi[s] = new QFrame(c);
        shpHPi[s]->setObjectName(QStringLiteral("shpHPi_%1").arg(s));
        shpHPi[s]->resize(29, 6);
        shpHPi[s]->setStyleSheet(QStringLiteral("background:#1f4f9f;"));
        shpHPi[s]->hide();
    }
    // Places the slots in the standard layout before anything is shown.
    SetHPiXY(HandShape::Standard);
    const int y0 = kHPiOrigin.y();
    for (int i = 0; i <= 4; ++i) {
        // lblHuMt[0] sits below the first result tile and is aligned top-left; 1..4 stack at x 10
        // in steps of 50, so index 3 is at y 362.
        const QRect r = i == 0 ? QRect(kHPiOrigin.x(), y0 + 46, 76, 40)
                               : QRect(10, y0 + (i - 1) * kRowPitch, 104, 42);
        lblHuMt[i] = MakeLabel(QStringLiteral("lblHuMt_%1").arg(i), QString(), r);
        lblHuMt[i]->setAlignment(i == 0 ? Qt::AlignLeft | Qt::AlignTop
                                        : Qt::AlignRight | Qt::AlignVCenter);
        lblHuMt[i]->setStyleSheet(QStringLiteral("font-size:13px;"));
        lblHuMt[i]->hide();
    }
    const int fx = 400;
    lblMachi = MakeLabel(QStringLiteral("lblMachi"), QString(), QRect(fx, y0, 186, 42));
    lblAgari = MakeLabel(QStringLiteral("lblAgari"), QString(), QRect(fx, y0 + 46, 186, 24));
    lblKahu = MakeLabel(QStringLiteral("lblKahu"), QString(), QRect(fx, y0 + 72, 186, 24));
    lblHuutei = MakeLabel(QStringLiteral("lblHuutei"), QString(), QRect(fx, y0 + 98, 186, 24));
    // The total's line, up to "合計１１０符（１０８符切り上げ）", is longer than the others:
    // it sits below the result buttons, where it has the width to stay on one line.
    lblKihonhu = MakeLabel(QStringLiteral("lblKihonhu"), QString(), QRect(fx, y0 + 158, 320, 24));
    for (QLabel* l : {lblMachi, lblAgari, lblKahu, lblHuutei, lblKihonhu}) {
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet(QStringLiteral("font-size:14px;"));
        l->hide();
    }
    // The yaku, han and score columns share one top edge and are hidden until a result is shown.
    lblYaku = MakeLabel(QStringLiteral("lblYaku"), QString(), QRect(24, y0, 160, 236));
    lblHan = MakeLabel(QStringLiteral("lblHan"), QString(), QRect(184, y0, 80, 236));
    lblScore = MakeLabel(QStringLiteral("lblScore"), QString(), QRect(300, y0, 280, 236));
    lblYaku->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblHan->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblScore->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (QLabel* l : {lblYaku, lblHan, lblScore}) {
        l->setStyleSheet(QStringLiteral("font-size:15px;"));
        l->hide();
    }
    cmdSquChange = MakeButton(QStringLiteral("cmdSquChange"), QStringLiteral("表示切替"),
                              QRect(kRightX, 270, 130, 32));
    cmdHayami = MakeButton(QStringLiteral("cmdHayami"), QStringLiteral("早見表"),
                           QRect(kRightX, 308, 130, 32));
    cmdSiki = MakeButton(QStringLiteral("cmdSiki"), QStringLiteral("計算式"),
                         QRect(kRightX, 346, 130, 32));
    cmdYaku = MakeButton(QStringLiteral("cmdYaku"), QStringLiteral("役の説明"),
                         QRect(kRightX, 384, 130, 32));
    // The result buttons stay hidden until a result exists.
    for (QPushButton* b : {cmdSquChange, cmdHayami, cmdSiki, cmdYaku}) b->hide();
    connect(cmdSquChange, &QPushButton::clicked, this, &FrmDravelo::OnSquChange);
}

// Slots 1 and 2 always sit at the origin and one pitch to its right; slots 3..14 depend on the
// shape.
void FrmDravelo::SetHPiXY(HandShape shape) {
    const int x0 = kHPiOrigin.x(), y0 = kHPiOrigin.y();
    QPoint at[kHandSlots + 1];
    at[1] = {x0, y0};
    at[2] = {x0 + kPitch, y0};
    switch (shape) {
        case HandShape::Kokusi:
            // Columns of four from the bottom up, right to left.
            for (int s = 3; s <= 14; ++s) {
                const int col = (s - 3) / 4, k = (s - 3) % 4;
                at[s] = {x0 - 65 * (col + 1), y0 + 150 - 50 * k};
            }
            break;
        case HandShape::Chiitoi:
            // Pairs 0..2 fill column x0−98 from the bottom row up, and pairs 3..5 fill column
            // x0−196 the same way; pair 4 (slots 11 and 12) lands on row 1.
            for (int p = 0; p < 6; ++p) {
                const int first = 3 + 2 * p;  // 3-4, 5-6, 7-8 | 9-10, 11-12, 13-14
                const int x = p < 3 ? x0 - 98 : x0 - 196;
                const int row = p < 3 ? 2 - p : 5 - p;
                at[first] = {x, y0 + 50 * row};
                at[first + 1] = {x + kPitch, y0 + 50 * row};
            }
            break;
        case HandShape::Standard:
            // Four rows of three from x0−196; slot 8 gives row 1 and k 2, at (x0−132, y0+50).
            for (int s = 3; s <= 14; ++s) {
                const int row = (s - 3) / 3, k = (s - 3) % 3;
                at[s] = {x0 - 196 + kPitch * k, y0 + 50 * row};
            }
            break;
    }
    for (int s = 1; s <= kHandSlots; ++s) {
        imgHPi[s]->move(at[s]);
        // Each bar sits 2 right of and 43 below its tile.
        shpHPi[s]->move(at[s] + QPoint(2, 43));
    }
}

}  // namespace dravelo
