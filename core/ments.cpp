/*
 * Builds the sets of a decomposition, counts them and names them. MakeMentsSet makes one set from
 * a code, taking either a concealed MentsKind or a declared NakiKind that it maps to a set kind
 * and Naki flag. SetMentsStat tallies a full set list, and SetMentsName labels sets 0-4, where set
 * 0 is always the pair.
 */
#include "ments.h"

namespace core {

MentsSet MakeMentsSet(PiCode pi, int kind, bool fixed) {
    MentsSet s;
    s.Pi = pi;
    s.Num = static_cast<int16_t>(Num(pi));
    s.Suit = static_cast<int16_t>(Suit(pi));
    // Chi, pon and minkan give open sets; kAnkan and any other value give a concealed quad.
    if (fixed) {
        switch (kind) {
            case kTii:
                s.kind = kSyuntu;
                s.Naki = 1;
                break;
            case kPon:
                s.kind = kKootu;
                s.Naki = 1;
                break;
            case kMinkan:
                s.kind = kKantu;
                s.Naki = 1;
                break;
            default:
                s.kind = kKantu;
                s.Naki = 0;
                break;
        }
    } else {
        s.kind = static_cast<int16_t>(kind);
    }
    if (s.kind == kSyuntu) {
        // A run is keyed by its middle tile, so a middle 2 or 8 (runs 123, 789) gets Atri 1 and
        // every other run gets 2.
        s.Atri = static_cast<int16_t>(s.Num == 2 || s.Num == 8 ? 1 : 2);
    } else {
        s.Atri = PiAttrTbl[pi].Atri;
    }
    return s;
}

void SetMentsStat(const MentsSets& sets, MentsStat& st) {
    st = MentsStat{};
    for (const MentsSet& s : sets) {
        switch (s.kind) {
            case kJanto:
                ++st.JanCnt[s.Pi];
                break;
            case kSyuntu:
                ++st.SyunCnt[s.Pi];
                ++st.SyunSum;
                break;
            case kKootu:
                ++st.KooCnt[s.Pi];
                ++st.KooSum;
                break;
            // A quad also counts as a triplet, so KooSum includes KanSum.
            case kKantu:
                ++st.KooCnt[s.Pi];
                ++st.KanCnt[s.Pi];
                ++st.KooSum;
                ++st.KanSum;
                break;
        }
        ++st.AtriCnt[s.Atri];
    }
}

void SetMentsName(MentsSets& sets, int agariKind) {
    sets[0].KindName = "雀頭";
    for (int i = 1; i <= 4; ++i) {
        MentsSet& s = sets[i];
        switch (s.kind) {
            case kSyuntu:
                s.KindName = "順子";
                break;
            case kKootu:
                // A concealed triplet that took the winning tile of a ロン (agariKind 0, AgariPi
                // set) is named 明刻.
                s.KindName = (s.Naki || (agariKind == 0 && s.AgariPi != 0)) ? "明刻" : "暗刻";
                break;
            case kKantu:
                s.KindName = s.Naki ? "明槓" : "暗槓";
                break;
            default:
                break;
        }
    }
}

}  // namespace core
