// The payment cells of the score tables, filled from the rules core, and the shared
// rule that marks the cells, side title and win-kind label a result uses.
#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>
#include <cstdint>

#include "ref_window.h"

namespace dravelo {

// A non-dealer's win: ロン, and for a ツモ each child's (S) above the dealer's (L) share.
struct KoCell {
    QLabel *Ron = nullptr, *TumoS = nullptr, *TumoL = nullptr;
};
// A dealer's win: ロン, and for a ツモ each child's share.
struct OyaCell {
    QLabel *Ron = nullptr, *Tumo = nullptr;
};
// The labels of one side (子 or 親): its title, its ロン and ツモ labels, its ツモ note.
struct SideHeads {
    QLabel *Title = nullptr, *Ron = nullptr, *Tumo = nullptr, *CautionTumo = nullptr;
};

// Labels named lblKoRonScore_N, lblKoTumoScoreS_N, lblKoTumoScoreL_N (N = index).
KoCell MakeKoCell(QWidget* parent, int index, const QRect& ron, const QRect& tumo, int px);
// Labels named lblOyaRonScore_N, lblOyaTumoScore_N.
OyaCell MakeOyaCell(QWidget* parent, int index, const QRect& ron, const QRect& tumo, int px);

// Full-width payments of the base points `unit` (0 leaves the cell empty).
void FillKo(KoCell& c, int32_t unit, bool roundUp);
void FillOya(OyaCell& c, int32_t unit, bool roundUp);

// Marks the winner's side title and, by the way of winning, its ロン or ツモ label with
// the matching cell(s) and ツモ note; a two-player record's ツモ shows `cautionSaplomu`.
void MarkWin(const RefState& s, const SideHeads& ko, const SideHeads& oya, const KoCell& kc,
             const OyaCell& oc, QLabel* cautionSaplomu);

// Highlights one label (yellow) the way the reference windows do.
void MarkLabel(QLabel* l);

}  // namespace dravelo
