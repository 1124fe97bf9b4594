#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <string>
#include <vector>

#include "core/notation.h"
#include "dravelo/click_label.h"
#include "dravelo/frm_dravelo.h"
#include "driving.h"
#include "shots.h"

namespace shots {
namespace {

// Clicks the palette picture of every tile of the notation ("234m55p").
void ClickPalette(dravelo::FrmDravelo& w, std::string_view tiles, Qt::KeyboardModifiers m = {}) {
    std::vector<core::PiCode> codes;
    std::string error;
    core::ParseTiles(tiles, codes, error);
    for (core::PiCode c : codes) {
        Click(w.findChild<QWidget*>(QStringLiteral("imgAPi_%1").arg(c)), Qt::LeftButton, m);
    }
}

// The first hand tile showing the tile (plain or selected picture).
void ClickHandTile(dravelo::FrmDravelo& w, std::string_view tile) {
    core::PiCode code = 0;
    std::string error;
    if (!core::ParseTile(tile, code, error)) return;
    for (int s = 1; s <= 14; ++s) {
        auto* img = w.findChild<dravelo::PicLabel*>(QStringLiteral("imgTPi_%1").arg(s));
        if (img->isVisible() && (img->picture() == 1100 + code || img->picture() == 1200 + code)) {
            Click(img);
            return;
        }
    }
}

void Press(dravelo::FrmDravelo& w, const char* button) {
    Click(w.findChild<QPushButton*>(QLatin1String(button)));
}

}  // namespace

bool ShootDravelo(const QDir& out) {
    dravelo::FrmDravelo w;
    w.Start(false);
    if (!QTest::qWaitForWindowExposed(&w)) return false;

    // 南家 in riichi, dora indicator 3m, ron on 7s in the middle of 6s-8s: 立直 タンヤオ
    // ドラ, forty fu with the closed triplet and the closed wait, so the fu view has items.
    auto* seat = w.findChild<QWidget*>(QStringLiteral("imgZaKaze"));
    QCursor::setPos(seat->mapToGlobal(seat->rect().center()));
    Click(seat, Qt::RightButton);
    if (!ChoosePopUpItem("mnuPPzNanZa")) return false;
    w.findChild<QComboBox*>(QStringLiteral("cmbReach"))->setCurrentIndex(1);
    ClickPalette(w, "234m666p345s678s55p");
    ClickPalette(w, "3m", Qt::ShiftModifier);
    Press(w, "cmdAgariRon");
    ClickHandTile(w, "7s");
    if (w.calc.CalState != 3) {
        std::fprintf(stderr, "Dravelo did not reach the result view\n");
        return false;
    }
    bool ok = Save(&w, out, QStringLiteral("dravelo"));
    Press(w, "cmdSquChange");
    ok = Save(&w, out, QStringLiteral("dravelo-fu")) && ok;
    // Ending the program stores the settings and this hand in "dravelo.ini"; the
    // question whether to end is answered キャンセル, so the window stays ours to delete.
    ModalAnswerer answerer;
    w.close();
    return ok;
}

}  // namespace shots
