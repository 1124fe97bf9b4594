// Builds the four-player evaluator's input from tiles in notation, for tests and benchmarks.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/agari_sit.h"
#include "core/four_agari_input.h"
#include "core/ments.h"
#include "core/notation.h"

namespace core::test {

struct FourHand {
    AgariPly ply;
    AgariBa ba;
    AgariReq req;
};

inline std::vector<PiCode> Tiles(std::string_view text) {
    std::vector<PiCode> out;
    std::string error;
    if (!ParseTiles(text, out, error)) throw std::invalid_argument(error);
    return out;
}

// te: the concealed tiles without the winning tile. melds: blank-separated, in the
// order declared: "P2m" ポン, "C345p" チー, "A1z" 暗槓, "M5s" 明槓. kind: 1 ロン, 2 ツモ.
// A non-dealer (南家) in the 東 round, mid-hand, no riichi, no dora.
inline FourHand MakeFourHand(std::string_view te, std::string_view melds, std::string_view agari,
                             int kind) {
    FourHand h;
    for (const PiCode pi : Tiles(te)) {
        ++h.ply.PiMapTe[pi];
        ++h.ply.PiMapAll[pi];
    }
    size_t p = 0;
    while (p < melds.size()) {
        const size_t end = std::min(melds.find(' ', p), melds.size());
        const std::string_view tok = melds.substr(p, end - p);
        p = end + 1;
        if (tok.empty()) continue;
        const std::vector<PiCode> tiles = Tiles(tok.substr(1));
        AgariMents m;
        switch (tok[0]) {
            case 'C':
                m = {tiles.at(1), kFourTii, 1};
                break;
            case 'P':
                m = {tiles.at(0), kFourPon, 1};
                break;
            case 'A':
                m = {tiles.at(0), kFourAnkan, 0};
                break;
            case 'M':
                m = {tiles.at(0), kFourMinkan, 1};
                break;
            default:
                throw std::invalid_argument(std::string(tok));
        }
        h.ply.Ments[++h.ply.MentsCnt] = m;
        if (m.Kind == kFourTii) {
            for (int d = -1; d <= 1; ++d) ++h.ply.PiMapAll[m.Pi + d];
        } else {
            h.ply.PiMapAll[m.Pi] =
                static_cast<int16_t>(h.ply.PiMapAll[m.Pi] + (m.Kind == kFourPon ? 3 : 4));
        }
        if (m.OpenFlg) h.ply.NakiMentsIdx[++h.ply.NakiMentsSum] = h.ply.MentsCnt;
    }
    h.ply.OyaFlg = 0;
    h.ply.ZaKaze = 2;
    h.ply.SuteSum = 4;
    h.ba.BaKaze = 1;
    h.ba.RestPiSum = 40;
    h.ba.NakiCnt = h.ply.MentsCnt;
    h.req.AgariHNo = 2;
    h.req.AgariKind = static_cast<int16_t>(kind);
    h.req.AgariPi = Tiles(agari).at(0);
    h.req.FuriHNo = kind == kFourRon ? 3 : 0;
    if (kind == kFourTumo) {
        ++h.ply.PiMapTe[h.req.AgariPi];
        ++h.ply.PiMapAll[h.req.AgariPi];
    }
    return h;
}

// A dealer before any discard or call: first-turn yakuman territory.
inline FourHand FirstDraw(FourHand h, bool dealer) {
    h.ply.OyaFlg = dealer;
    h.ply.ZaKaze = dealer ? 1 : 2;
    h.ply.SuteSum = 0;
    h.ba.NakiCnt = 0;
    return h;
}

// The calculator's input as the four-player game would hold it: melds declared in the
// order listed, a ロン tile out of the hand, riichi in force (ippatsu as given), no
// first-turn timing; up to five indicators become dora tiles, later ones ura-dora tiles.
inline FourHand FromSit(const AgariSit& s) {
    FourHand h;
    h.ply.PiMapTe = s.TPiMap;
    if (s.AgariKind == kRon) --h.ply.PiMapTe[s.AgariPi];
    h.ply.PiMapAll = h.ply.PiMapTe;
    for (int i = 1; i <= s.MtSum; ++i) {
        AgariMents m{s.MtPi[i], kFourTii, 1};
        switch (s.MtKind[i]) {
            case kPon:
                m.Kind = kFourPon;
                break;
            case kMinkan:
                m.Kind = kFourMinkan;
                break;
            case kAnkan:
                m = {s.MtPi[i], kFourAnkan, 0};
                break;
            default:
                break;
        }
        h.ply.Ments[++h.ply.MentsCnt] = m;
        if (m.Kind == kFourTii) {
            for (int d = -1; d <= 1; ++d) ++h.ply.PiMapAll[m.Pi + d];
        } else {
            h.ply.PiMapAll[m.Pi] =
                static_cast<int16_t>(h.ply.PiMapAll[m.Pi] + (m.Kind == kFourPon ? 3 : 4));
        }
        if (m.OpenFlg) h.ply.NakiMentsIdx[++h.ply.NakiMentsSum] = h.ply.MentsCnt;
    }
    h.ply.OyaFlg = s.OyaFlg;
    h.ply.ZaKaze = s.ZaKaze;
    h.ply.SuteSum = 5;
    h.ba.BaKaze = s.BaKaze;
    h.ba.NakiCnt = s.MtSum;
    h.ba.RestPiSum = s.TkKind == kTkHaitei ? 0 : 20;
    if (s.ReachKind > 0) {
        h.ply.Reach = 2;
        h.ply.ReachKind = s.ReachKind;
        h.ply.ReachSuteSum = static_cast<int16_t>(s.Ippatu ? h.ply.SuteSum : h.ply.SuteSum - 1);
        h.ply.ReachNakiCnt = h.ba.NakiCnt;
    }
    for (int i = 1; i <= s.DoraIndiSum && i <= 8; ++i) {
        if (i <= 5) {
            h.ba.DoraPi[++h.ba.DoraCnt] = DoraOf(s.DoraIndi[i]);
        } else {
            h.ba.UraDoraPi[++h.ba.UraCnt] = DoraOf(s.DoraIndi[i]);
        }
    }
    h.req.AgariHNo = 1;
    h.req.AgariKind = s.AgariKind == kTumo ? kFourTumo : kFourRon;
    h.req.AgariPi = s.AgariPi;
    h.req.FuriHNo = s.AgariKind == kTumo ? 0 : 2;
    if (s.TkKind == kTkRinshan) {
        if (s.AgariKind == kTumo) {
            h.ply.RinFlg = 1;
        } else {
            h.req.TyanFlg = 1;
        }
    }
    return h;
}

}  // namespace core::test
