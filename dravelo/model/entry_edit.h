// Hand entry: palette clicks, the palette and hand pop-up menus, SHIFT selection and
// the selection buttons. Every function leaves the entry's lists rebuilt.
#pragma once

#include "entry.h"

namespace dravelo {

// Run anchor: how a clicked tile names a run.
enum SyuntuSel : int16_t { kAnchorLowest = 0, kAnchorMiddle = 1 };

// Palette left click; false when the tile cannot be added (the window beeps).
bool AddClosedTile(Entry& e, PiCode pi);
bool AddDoraIndicator(Entry& e, PiCode pi);

enum class PaletteItem { Syuntu, Kootu, Tii, Pon, MinKan, AnKan };
struct PaletteMenu {
    bool Syuntu = false, Kootu = false, Tii = false, Pon = false, MinKan = false, AnKan = false;
    bool enabled(PaletteItem item) const;
};
PaletteMenu DispAPiMenu(const Entry& e, PiCode pi, int anchor);
// Applies an enabled item (a disabled one changes nothing), then SetTPi.
void ApplyPaletteItem(Entry& e, PaletteItem item, PiCode pi, int anchor);

// Left click on a hand slot in the entry state, with or without a modifier key.
void ClickHandSlot(Entry& e, int slot, bool modifier, int anchor);
void SetSelGroup(Entry& e, int slot, int anchor);

enum class HandItem { Syuntu, Kootu, SyuuPi, Dousyu };
struct HandMenu {
    bool Syuntu = false, Kootu = false, SyuuPi = false, Dousyu = false;
    bool any() const { return Syuntu || Kootu || SyuuPi || Dousyu; }
    bool enabled(HandItem item) const;
};
HandMenu DispTPiMenu(const Entry& e, int slot, int anchor);
void ApplyHandItem(Entry& e, HandItem item, int slot, int anchor);

void SelectAllHand(Entry& e);
void SelectOffHand(Entry& e);
void DeleteSelectedHand(Entry& e);
void SelectAllDora(Entry& e);
void ToggleDora(Entry& e, int index);
void DeleteSelectedDora(Entry& e);

// ClearSelect, rebuild the lists, CalcRest.
void SetTPi(Entry& e);

}  // namespace dravelo
