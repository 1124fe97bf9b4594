// One seat's hand, melds, river, riichi state and call options.
#pragma once

#include <cstdint>
#include <string>

#include "ba_info.h"

namespace quorint {

struct PiCount {
    int16_t All = 0;    // concealed plus melds
    int16_t Te = 0;     // concealed
    int16_t Ments = 0;  // in melds
    int16_t Open = 0;   // in open melds
};

// Meld kinds of the player record.
enum PlyMentsKind : int16_t { kMentsChii = 1, kMentsPon = 2, kMentsAnkan = 3, kMentsMinkan = 4 };

struct MentsRec {
    PiCode Pi = 0;  // middle tile of a chii, tile of a pon or kan
    int16_t Kind = 0;
    Dim<PiCode, 3> MentsPi;  // chii: claimed tile first
    int16_t OpenFlg = 0;
    int16_t KanKind = 0;  // 0 closed kan or no kan, 1 open kan on a discard, 2 added kan
    int16_t FromHNo = 0;
    int16_t Suit = 0;
};

struct SuteEntry {
    PiCode Pi = 0;
    int16_t NakiHNo = 0;  // the seat that claimed it, 0 if it lies in the river
};

// What the player does with a discard of one tile code.
enum Decision : int16_t { kDecNone = 0, kDecChii = 1, kDecPon = 2, kDecKan = 3, kDecRon = 7 };

struct NakiOptEntry {
    Dim<int16_t, 4> Decide;  // by discarding seat
    int16_t RonFlg = 0;
    int16_t PonOk = 0;
    int16_t KanOk = 0;
    int16_t ChiiKind = 0;
    Dim<int16_t, 3> ChiiOk;
    int16_t ChiiCnt = 0;
    int16_t OptCnt = 0;
};

// A seat discards at most about thirty tiles in one hand.
inline constexpr int kSuteListMax = 40;

struct PlyInfo {
    int16_t HNo = 0;
    std::string Name;
    int16_t OyaFlg = 0;
    int16_t ZaKaze = 0;
    int32_t Score = 0;

    int16_t PiSum = 0;
    Dim<PiCode, 14> TePi;
    PiCode TumoPi = 0;
    int16_t SuteFlg = 0;
    int16_t RinFlg = 0;

    Dim<MentsRec, 4> Ments;
    int16_t MentsCnt = 0;
    int16_t KanSum = 0;
    int16_t ChiiSum = 0;
    int16_t PonSum = 0;
    int16_t NakiMentsSum = 0;
    Dim<int16_t, 4> NakiMentsIdx;
    int16_t LastMentsIdx = 0;

    Dim<SuteEntry, kSuteListMax> SutePiList;
    int16_t SuteSum = 0;
    int16_t KawaSum = 0;
    int16_t KuwareSum = 0;
    int16_t LastSuteIdx = 0;
    core::PiMap SutePiCnt;

    Dim<PiCount, core::kMaxCode> PiMap;

    int16_t Reach = 0;  // 0 none, 1 declared, 2 in force
    int16_t ReachKind = 0;
    int16_t ReachSuteSum = 0;
    int16_t ReachNakiSuteCnt = 0;
    int16_t ReachNakiCnt = 0;
    int16_t ReachSuteCnt = 0;
    int16_t ReachSel = 0;
    // Declined robbing a kan: furiten as after letting a winning discard pass (until
    // the own next discard; for the rest of the hand in riichi).
    int16_t TyanFuriten = 0;

    Dim<NakiOptEntry, core::kMaxCode> NakiOpt;
    Dim<int16_t, core::kMaxCode> KanOpt;  // 4 closed kan, 1 added kan
    int16_t KanOptSum = 0;
};

// Clears the hand, melds, river, riichi state and options for a new hand.
void ResetPlyHand(PlyInfo& p);

}  // namespace quorint
