/*
 * Turns palette and hand clicks into edits of the entry. Palette clicks add tiles, groups or melds
 * within the closed capacity and the remaining copies, and hand clicks build a selection that the
 * delete buttons remove. Each Apply recomputes its Disp menu, so an item that is disabled at that
 * moment changes nothing. Edits that change counts end with a rebuild and CalcRest, while
 * selection-only operations leave counts and lists alone.
 */
#include "entry_edit.h"

#include "core/ments.h"

namespace dravelo {
namespace {

using core::PiAttrTbl;

// The middle tile of the run a clicked tile names, 0 when no run fits.
PiCode RunMiddle(PiCode pi, int anchor) {
    // With the middle anchor the clicked tile is the middle; otherwise it is the lowest, so the
    // middle is pi + 1. For example, a clicked 8 with the lowest anchor gives number 9, so no run.
    if (!PiAttrTbl[pi].IsSuu) return 0;
    const int m = anchor == kAnchorMiddle ? pi : pi + 1;
    const int n = core::Num(m);
    return (n >= 2 && n <= 8) ? static_cast<PiCode>(m) : 0;
}

// Unselected closed tiles per code.
PiMap Unselected(const Entry& e) {
    PiMap u;
    for (int s = 1; s <= e.TPi.ListLen; ++s) {
        if (!e.TPi.Sel[s]) ++u[e.TPi.List[s]];
    }
    return u;
}

bool IsClosedSlot(const Entry& e, int slot) {
    return slot >= 1 && slot <= e.TPi.ListLen;
}

// The meld a slot above the capacity shows, 0 when none.
int MeldAt(const Entry& e, int slot) {
    // Slots within the closed capacity belong to the closed hand, so only a slot above it can show
    // a meld, and only a meld that exists.
    if (slot <= e.TPi.Capacity || slot > kHandSlots) return 0;
    const int m = SlotMeld(slot);
    return m >= 1 && m <= e.Mt.Sum ? m : 0;
}

// First unselected slot holding pi scanning from `from` by step (±1), 0 when none.
int FindUnselected(const Entry& e, int from, int step, PiCode pi) {
    for (int s = from; s >= 1 && s <= e.TPi.ListLen; s += step) {
        if (!e.TPi.Sel[s] && e.TPi.List[s] == pi) return s;
    }
    return 0;
}

// Selects the clicked slot and one unselected slot for each of the other two tiles of
// the run; pattern 1 t lowest, 2 t middle, 3 t highest.
bool SetTPiSyuntuSct(Entry& e, const PiMap& unsel, int slot, int pattern) {
    const PiCode t = e.TPi.List[slot];
    int d1 = 0, d2 = 0;
    switch (pattern) {
        case 1:
            d1 = 1, d2 = 2;
            break;
        case 2:
            d1 = -1, d2 = 1;
            break;
        default:
            d1 = -1, d2 = -2;
            break;
    }
    // a and b are the other two tiles: pattern 2 on a 5 looks for the 4 and the 6. Both must be
    // real tiles of t's suit with an unselected copy.
    const int a = t + d1, b = t + d2;
    if (a < 1 || b < 1 || a > core::kMaxCode || b > core::kMaxCode) return false;
    if (core::Suit(a) != core::Suit(t) || core::Suit(b) != core::Suit(t)) return false;
    if (!core::IsTile(a) || !core::IsTile(b) || unsel[a] < 1 || unsel[b] < 1) return false;
    // Each partner is searched from the clicked slot toward where the ascending list would hold
    // it, so the copies nearest the click are taken.
    const int sa =
        FindUnselected(e, slot + (d1 > 0 ? 1 : -1), d1 > 0 ? 1 : -1, static_cast<PiCode>(a));
    const int sb =
        FindUnselected(e, slot + (d2 > 0 ? 1 : -1), d2 > 0 ? 1 : -1, static_cast<PiCode>(b));
    if (sa == 0 || sb == 0) return false;
    e.TPi.Sel[slot] = e.TPi.Sel[sa] = e.TPi.Sel[sb] = 1;
    return true;
}

void SelectAllOf(Entry& e, PiCode pi) {
    for (int s = 1; s <= e.TPi.ListLen; ++s) {
        if (e.TPi.List[s] == pi) e.TPi.Sel[s] = 1;
    }
}

}  // namespace

bool PaletteMenu::enabled(PaletteItem item) const {
    switch (item) {
        case PaletteItem::Syuntu:
            return Syuntu;
        case PaletteItem::Kootu:
            return Kootu;
        case PaletteItem::Tii:
            return Tii;
        case PaletteItem::Pon:
            return Pon;
        case PaletteItem::MinKan:
            return MinKan;
        case PaletteItem::AnKan:
            return AnKan;
    }
    return false;
}

bool HandMenu::enabled(HandItem item) const {
    switch (item) {
        case HandItem::Syuntu:
            return Syuntu;
        case HandItem::Kootu:
            return Kootu;
        case HandItem::SyuuPi:
            return SyuuPi;
        case HandItem::Dousyu:
            return Dousyu;
    }
    return false;
}

void SetTPi(Entry& e) {
    ClearSelect(e);
    RebuildTPiList(e);
    CalcRest(e);
}

bool AddClosedTile(Entry& e, PiCode pi) {
    if (!core::IsTile(pi)) return false;
    // Refused when the closed hand is at capacity or no copy is left; CalcRest runs either way.
    const bool ok = ClosedCount(e) < e.TPi.Capacity && e.Rest.Rest[pi] > 0;
    if (ok) {
        ++e.TPi.Cnt[pi];
        RebuildTPiList(e);
    }
    CalcRest(e);
    return ok;
}

bool AddDoraIndicator(Entry& e, PiCode pi) {
    if (!core::IsTile(pi)) return false;
    const bool ok = e.Dora.Sum < kMaxDora && e.Rest.Rest[pi] > 0;
    if (ok) {
        ++e.Dora.Cnt[pi];
        RebuildDoraList(e);
    }
    CalcRest(e);
    return ok;
}

PaletteMenu DispAPiMenu(const Entry& e, PiCode pi, int anchor) {
    PaletteMenu m;
    // Every item needs three free closed slots. With capacity 14 and 12 closed tiles, 12 > 11 and
    // the menu is empty.
    if (!core::IsTile(pi) || ClosedCount(e) > e.TPi.Capacity - 3) return m;
    const PiMap& rest = e.Rest.Rest;
    const PiCode mid = RunMiddle(pi, anchor);
    if (mid != 0 && rest[mid - 1] > 0 && rest[mid] > 0 && rest[mid + 1] > 0) {
        m.Syuntu = m.Tii = true;
    }
    if (rest[pi] >= 3) m.Kootu = m.Pon = true;
    if (rest[pi] >= 4) m.MinKan = m.AnKan = true;
    return m;
}

void ApplyPaletteItem(Entry& e, PaletteItem item, PiCode pi, int anchor) {
    // mid is used only by the run items, which are enabled only when mid is nonzero.
    if (!DispAPiMenu(e, pi, anchor).enabled(item)) return;
    const PiCode mid = RunMiddle(pi, anchor);
    switch (item) {
        case PaletteItem::Syuntu:
            ++e.TPi.Cnt[mid - 1];
            ++e.TPi.Cnt[mid];
            ++e.TPi.Cnt[mid + 1];
            break;
        case PaletteItem::Kootu:
            e.TPi.Cnt[pi] = static_cast<int16_t>(e.TPi.Cnt[pi] + 3);
            break;
        case PaletteItem::Tii:
            ++e.Mt.Tii[mid];
            break;
        case PaletteItem::Pon:
            ++e.Mt.Pon[pi];
            break;
        case PaletteItem::MinKan:
            ++e.Mt.MinKan[pi];
            break;
        case PaletteItem::AnKan:
            ++e.Mt.AnKan[pi];
            break;
    }
    // Clears every selection, rebuilds melds and closed list for the new counts and refreshes the
    // remaining copies.
    SetTPi(e);
}

void ClickHandSlot(Entry& e, int slot, bool modifier, int anchor) {
    // Closed-area slots past the last tile are empty and ignored.
    if (slot >= 1 && slot <= e.TPi.Capacity) {
        if (!IsClosedSlot(e, slot)) return;
        if (modifier) {
            SetSelGroup(e, slot, anchor);
        } else {
            e.TPi.Sel[slot] = e.TPi.Sel[slot] ? 0 : 1;
        }
        return;
    }
    if (const int m = MeldAt(e, slot)) e.Mt.Sel[m] = e.Mt.Sel[m] ? 0 : 1;
}

void SetSelGroup(Entry& e, int slot, int anchor) {
    if (!IsClosedSlot(e, slot) || e.TPi.Sel[slot]) return;
    const PiMap unsel = Unselected(e);
    const PiCode t = e.TPi.List[slot];
    // Three or more unselected copies are taken whole; SelectAllOf marks every copy of the code.
    if (unsel[t] >= 3) {
        SelectAllOf(e, t);
        return;
    }
    if (PiAttrTbl[t].IsSuu) {
        // The lowest anchor tries the clicked tile as lowest, then middle, then highest of a run,
        // while the middle anchor tries middle first. When no run fits, every copy of the tile is
        // selected.
        const int order[2][3] = {{1, 2, 3}, {2, 1, 3}};
        for (int p : order[anchor == kAnchorMiddle ? 1 : 0]) {
            if (SetTPiSyuntuSct(e, unsel, slot, p)) return;
        }
    }
    SelectAllOf(e, t);
}

HandMenu DispTPiMenu(const Entry& e, int slot, int anchor) {
    HandMenu m;
    // A selected slot gets an empty menu. Meld slots offer only 数牌 and 同種, and 同種 is always
    // offered for an unselected slot.
    if (IsClosedSlot(e, slot) && slot <= e.TPi.Capacity) {
        if (e.TPi.Sel[slot]) return m;
        const PiMap unsel = Unselected(e);
        const PiCode t = e.TPi.List[slot];
        const PiCode mid = RunMiddle(t, anchor);
        m.Syuntu = mid != 0 && unsel[mid - 1] > 0 && unsel[mid] > 0 && unsel[mid + 1] > 0;
        m.Kootu = unsel[t] >= 3;
        m.SyuuPi = PiAttrTbl[t].IsSuu != 0;
        m.Dousyu = true;
        return m;
    }
    if (const int i = MeldAt(e, slot)) {
        if (e.Mt.Sel[i]) return m;
        m.SyuuPi = PiAttrTbl[e.Mt.List[i].Pi].IsSuu != 0;
        m.Dousyu = true;
    }
    return m;
}

void ApplyHandItem(Entry& e, HandItem item, int slot, int anchor) {
    if (!DispTPiMenu(e, slot, anchor).enabled(item)) return;
    const int meld = MeldAt(e, slot);
    // For a meld slot, t is the meld's listed tile. Run and group items are never enabled there,
    // so those two cases always act on a closed slot.
    const PiCode t = meld ? e.Mt.List[meld].Pi : e.TPi.List[slot];
    switch (item) {
        case HandItem::Syuntu: {
            e.TPi.Sel[slot] = 1;
            // A partner that is not found is skipped. With the middle anchor the run is t-1, t,
            // t+1, otherwise t, t+1, t+2, matching the menu's check.
            if (const int s = FindUnselected(e, slot + 1, 1, static_cast<PiCode>(t + 1)))
                e.TPi.Sel[s] = 1;
            const int s = anchor == kAnchorMiddle
                              ? FindUnselected(e, slot - 1, -1, static_cast<PiCode>(t - 1))
                              : FindUnselected(e, slot + 1, 1, static_cast<PiCode>(t + 2));
            if (s) e.TPi.Sel[s] = 1;
            break;
        }
        case HandItem::Kootu: {
            e.TPi.Sel[slot] = 1;
            // Besides the clicked slot, the first two other unselected copies from the left are
            // taken.
            int more = 2;
            for (int s = 1; s <= e.TPi.ListLen && more > 0; ++s) {
                if (!e.TPi.Sel[s] && e.TPi.List[s] == t) {
                    e.TPi.Sel[s] = 1;
                    --more;
                }
            }
            break;
        }
        case HandItem::SyuuPi:
        case HandItem::Dousyu: {
            const auto match = [&](PiCode pi) {
                // SyuuPi marks every suited closed tile and meld; Dousyu marks those whose
                // core::Suit equals t's.
                return item == HandItem::SyuuPi ? PiAttrTbl[pi].IsSuu != 0
                                                : core::Suit(pi) == core::Suit(t);
            };
            for (int s = 1; s <= e.TPi.ListLen; ++s) {
                if (match(e.TPi.List[s])) e.TPi.Sel[s] = 1;
            }
            for (int i = 1; i <= e.Mt.Sum; ++i) {
                if (match(e.Mt.List[i].Pi)) e.Mt.Sel[i] = 1;
            }
            break;
        }
    }
}

void SelectAllHand(Entry& e) {
    for (int s = 1; s <= e.TPi.ListLen; ++s) e.TPi.Sel[s] = 1;
    for (int i = 1; i <= e.Mt.Sum; ++i) e.Mt.Sel[i] = 1;
}

void SelectOffHand(Entry& e) {
    ClearDimInt(e.TPi.Sel);
    ClearDimInt(e.Mt.Sel);
}

void DeleteSelectedHand(Entry& e) {
    // Counts are lowered before the selections are cleared, because they read Sel. Meld kinds
    // other than チー, ポン and 明槓 fall to the 暗槓 table.
    for (int s = 1; s <= e.TPi.ListLen; ++s) {
        if (e.TPi.Sel[s] && e.TPi.Cnt[e.TPi.List[s]] > 0) --e.TPi.Cnt[e.TPi.List[s]];
    }
    for (int i = 1; i <= e.Mt.Sum; ++i) {
        if (!e.Mt.Sel[i]) continue;
        const MtItem& m = e.Mt.List[i];
        PiMap* table = m.Kind == core::kTii      ? &e.Mt.Tii
                       : m.Kind == core::kPon    ? &e.Mt.Pon
                       : m.Kind == core::kMinkan ? &e.Mt.MinKan
                                                 : &e.Mt.AnKan;
        if ((*table)[m.Pi] > 0) --(*table)[m.Pi];
    }
    // Clearing first keeps RebuildTPiList from carrying selections onto the copies that remain.
    SelectOffHand(e);
    RebuildTPiList(e);
    CalcRest(e);
}

void SelectAllDora(Entry& e) {
    for (int i = 1; i <= e.Dora.Sum; ++i) e.Dora.Sel[i] = 1;
}

void ToggleDora(Entry& e, int index) {
    if (index >= 1 && index <= e.Dora.Sum) e.Dora.Sel[index] = e.Dora.Sel[index] ? 0 : 1;
}

void DeleteSelectedDora(Entry& e) {
    for (int i = 1; i <= e.Dora.Sum; ++i) {
        if (e.Dora.Sel[i] && e.Dora.Cnt[e.Dora.List[i]] > 0) --e.Dora.Cnt[e.Dora.List[i]];
    }
    // As with the hand, selections are cleared before the rebuild so none pass to remaining
    // copies.
    ClearDimInt(e.Dora.Sel);
    RebuildDoraList(e);
    CalcRest(e);
}

}  // namespace dravelo
