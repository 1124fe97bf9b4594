// The main window's way into the reference and explanation windows: the "表示" menu
// items and the result buttons "早見表", "計算式" and "役の説明".
#include "frm_dravelo.h"
#include "frm_hukeisan.h"
#include "frm_tokuten1_4.h"
#include "frm_tokuten_beginner.h"
#include "frm_tokuten_chiitoi.h"
#include "frm_tokuten_mangan.h"
#include "frm_tokuten_siki.h"
#include "frm_tokuten_yakuman.h"
#include "frm_yaku.h"
#include "frm_yougo.h"

namespace dravelo {
namespace {

// Opens a reference window of the given type modally, built from RefState::Of(calc) at the moment
// of the click.
template <class Window>
void ShowRef(QWidget* parent, const Calculator& c) {
    Window w(parent, RefState::Of(c));
    w.exec();
}

}  // namespace

void FrmDravelo::ConnectReference() {
    // Connects one menu action to one ShowRef instantiation. The function pointer is captured by
    // value, so each action keeps its own window type.
    const auto on = [this](QAction* a, void (*show)(QWidget*, const Calculator&)) {
        connect(a, &QAction::triggered, this, [this, show] { show(this, calc); });
    };
    on(mnuDispScore14, &ShowRef<FrmTokuten1_4>);
    on(mnuDispScoreChiitoi, &ShowRef<FrmTokutenChiitoi>);
    on(mnuDispScoreMangan, &ShowRef<FrmTokutenMangan>);
    on(mnuDispScoreYakuman, &ShowRef<FrmTokutenYakuman>);
    on(mnuDispScoreBeginner, &ShowRef<FrmTokutenBeginner>);
    on(mnuDispSiki, &ShowRef<FrmTokutenSiki>);
    on(mnuDispHu, &ShowRef<FrmHukeisan>);
    connect(mnuDispYaku, &QAction::triggered, this, [this] { FrmYaku(this, calc).exec(); });
    connect(mnuDispYougo, &QAction::triggered, this, [this] { FrmYougo(this, 2).exec(); });
    connect(cmdHayami, &QPushButton::clicked, this, &FrmDravelo::OnHayami);
    connect(cmdYaku, &QPushButton::clicked, this, &FrmDravelo::OnYakuButton);
    connect(cmdSiki, &QPushButton::clicked, this, [this] { ShowRef<FrmTokutenSiki>(this, calc); });
}

// The first match wins: the fu table when SquMode is 2, then yakuman, beginner mode, a limit hand,
// seven pairs, else the 1–4 han table. For example, a limit hand in beginner mode gets the
// beginner table, because the beginner check comes first.
void FrmDravelo::OnHayami() {
    const core::AgariSummary& s = calc.result.Summary;
    if (calc.SquMode == 2) {
        ShowRef<FrmHukeisan>(this, calc);
    } else if (s.Kind == 1) {
        ShowRef<FrmTokutenYakuman>(this, calc);
    } else if (calc.env.Beginner) {
        ShowRef<FrmTokutenBeginner>(this, calc);
    } else if (s.LimitFlg) {
        ShowRef<FrmTokutenMangan>(this, calc);
    } else if (s.ChiitoiFlg) {
        ShowRef<FrmTokutenChiitoi>(this, calc);
    } else {
        ShowRef<FrmTokuten1_4>(this, calc);
    }
}

// SquMode 1 opens the yaku explanation directly; any other mode opens a glossary page.
void FrmDravelo::OnYakuButton() {
    if (calc.SquMode == 1) {
        FrmYaku(this, calc).exec();
        return;
    }
    // The fu terms fit a normal win that shows its fu; otherwise the meld terms.
    const core::AgariSummary& s = calc.result.Summary;
    const bool fuPage = s.Kind != 1 && !s.LimitFlg && !calc.env.Beginner;
    FrmYougo(this, fuPage ? 1 : 2).exec();
}

}  // namespace dravelo
