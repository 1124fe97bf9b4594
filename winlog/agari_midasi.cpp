/*
 * Builds the label at the end of each log record from the record's place in the game, the winner's
 * name and a value that AgariMidasiValue chooses.
 */
#include "winlog/agari_midasi.h"

#include "core/num_to_str.h"

namespace winlog {

std::string MakeAgariMidasi(const AgariLogRec& rec, std::string_view plyName,
                            std::string_view value) {
    static constexpr std::string_view kWind[] = {"東", "南", "西", "北"};
    std::string s = "半荘" + core::FullWidth(rec.SiaiNo);
    // A wind outside 1 to 4 is left out of the label instead of indexing past kWind.
    if (rec.BaKaze >= 1 && rec.BaKaze <= 4) s += kWind[rec.BaKaze - 1];
    s += core::KanjiNumber(rec.KyokuNo) + "局";
    s += core::FullWidth(rec.Tumiboo) + "本場＜";
    s += plyName;
    s += "＞";
    s += value;
    return s;
}

std::string AgariMidasiValue(std::string_view limitName, long baseScore, long han) {
    if (!limitName.empty()) return std::string(limitName);
    if (baseScore >= 2000) return "満　貫";
    return core::KanjiNumber(han) + "飜";
}

}  // namespace winlog
