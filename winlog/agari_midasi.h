// The label of a logged win, shared by both games:
// "半荘" + hanchan + round wind + hand + honba + "本場" + "＜" + winner + "＞" + value,
// for example 半荘１東一局０本場＜あなた＞三飜.
#pragma once

#include <string>
#include <string_view>

#include "winlog/agari_log_rec.h"

namespace winlog {

// Hanchan and honba in full-width digits, the round wind as 東 南 西 北, the hand as a
// kanji numeral + "局"; from SiaiNo, BaKaze, KyokuNo and Tumiboo of the record.
std::string MakeAgariMidasi(const AgariLogRec& rec, std::string_view plyName,
                            std::string_view value);

// The value part: the game's limit or yakuman wording when it has one; otherwise
// "満　貫" when the base points reach 2000, else the han as a kanji numeral + "飜".
std::string AgariMidasiValue(std::string_view limitName, long baseScore, long han);

}  // namespace winlog
