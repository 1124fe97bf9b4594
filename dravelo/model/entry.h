// The calculator's entry records: closed hand, declared melds, dora indicators, the
// tiles still available and the situation as the user entered it.
#pragma once

#include <cstdint>

#include "core/ments.h"
#include "core/tile.h"

namespace dravelo {

using core::PiCode;
using core::PiMap;

constexpr int kHandSlots = 14;
constexpr int kMaxMelds = 4;
constexpr int kMaxDora = 8;

struct TPiSet {
    PiMap Cnt;                           // closed counts per code
    core::Dim<PiCode, kHandSlots> List;  // ascending, rebuilt from Cnt
    int16_t ListLen = 0;
    int16_t Capacity = kHandSlots;        // 14 - 3 x melds
    core::Dim<int16_t, kHandSlots> Sel;   // selected (entry state)
    core::Dim<int16_t, kHandSlots> Cand;  // winning-tile candidate (states 2 and 3)
    int16_t MenuSlot = 0;
};

struct MtItem {
    PiCode Pi = 0;     // a チー by its middle tile
    int16_t Kind = 0;  // core::NakiKind
};

struct MtSet {
    PiMap Tii;  // by middle tile; a count may exceed 1
    PiMap Pon;
    PiMap MinKan;
    PiMap AnKan;
    // The counts of one meld kind (core::NakiKind); nullptr for anything else.
    PiMap* Counts(int nakiKind) {
        switch (nakiKind) {
            case core::kTii:
                return &Tii;
            case core::kPon:
                return &Pon;
            case core::kMinkan:
                return &MinKan;
            case core::kAnkan:
                return &AnKan;
            default:
                return nullptr;
        }
    }
    core::Dim<MtItem, kMaxMelds> List;  // 暗槓, 明槓, ポン, チー, each by descending tile
    int16_t Sum = 0;
    PiMap Used;  // tiles the melds take
    core::Dim<int16_t, kMaxMelds> Sel;
};

struct DoraSet {
    PiMap Cnt;  // indicators as shown, not the dora they point to
    core::Dim<PiCode, kMaxDora> List;
    int16_t Sum = 0;
    core::Dim<int16_t, kMaxDora> Sel;
};

struct APiRest {
    PiMap Rest;  // copies still available
    PiCode MenuPi = 0;
};

struct InSideDat {
    int16_t BaKaze = 1;
    int16_t ZaKaze = 1;
    int16_t OyaFlg = 0;
    int16_t Tumiboo = 0;
    int16_t Reachboo = 0;
    int16_t NakiFlg = 0;  // any チー, ポン or 明槓
    int16_t MtFlg = 0;    // any meld, 暗槓 included
    int16_t ReachKind = 0;
    int16_t Ippatu = 0;
    int16_t TkKind = 0;
    int16_t Furikomi = 1;  // 1 上家, 2 対家, 3 下家
};

struct Entry {
    TPiSet TPi;
    MtSet Mt;
    DoraSet Dora;
    APiRest Rest;
    InSideDat InSide;
};

void ResetInSide(InSideDat& in);
// Empties hand, melds and indicators and clears every selection.
void ClearHand(Entry& e);
void ClearSelect(Entry& e);

int ClosedCount(const Entry& e);
int MeldCount(const MtSet& mt);
// Closed tiles plus three per meld: 14 for a complete hand.
int HandSize(const Entry& e);

void RebuildMtList(Entry& e);
// Also rebuilds the melds; selections stay with their tiles.
void RebuildTPiList(Entry& e);
void RebuildDoraList(Entry& e);
void CalcRest(Entry& e);
// RebuildTPiList and RebuildDoraList and CalcRest in one.
void RebuildAll(Entry& e);

bool HasKan(const MtSet& mt);
bool HasAnKan(const MtSet& mt);

// Meld index of a hand slot above the closed capacity (slots 12-14 are meld 1).
int SlotMeld(int slot);
// First slot of meld i.
inline int MeldFirstSlot(int i) {
    return 15 - 3 * i;
}

}  // namespace dravelo
