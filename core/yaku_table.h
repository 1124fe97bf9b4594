// The master yaku and yakuman tables with every program's ids, han and categories.
#pragma once

#include <cstdint>
#include <string_view>

#include "dim.h"

namespace core {

// The programs that number yaku differently.
enum class Program { Calculator, TwoPlayer, FourPlayer };

// Normal yaku in the calculator's id order (value = calculator id), then the
// four-player game's extra lines.
enum class Yaku : int16_t {
    MenzenTumo = 1,
    Pinhu,
    Tanyao,
    Iipeikou,
    Fanpai,
    Reach,
    Ippatu,
    Haitei,
    Houtei,
    Rinshan,
    Tyankan,
    DoubleReach,
    Chiitoi,
    Toitoi,
    Ittuu,
    SansyokuDoujun,
    SansyokuDoukou,
    Sanankou,
    Sankantu,
    Tyanta,
    Honroutou,
    Honitu,
    Juntyan,
    Ryanpeikou,
    Syousangen,
    Tinitu,
    IsyokuSanjun,
    Sanrenkou,
    Kinkei,
    Sujipai,
    Kyakufuu,
    Dora,     // four-player only: dora as a yaku line
    Nagashi,  // four-player only: 流し満貫, settled at a draw
};
constexpr int kYakuCount = 33;
constexpr int kNmlIds = 31;  // calculator ids 1..31; the games use 1..30

enum class YakuMan : int16_t {
    Tenhou = 1,
    Tiihou,
    Renhou,
    Daisangen,
    Suuankou,
    Suukantu,
    Syousuusii,
    Daisuusii,
    Tuuiisou,
    Ryuuiisou,
    Daisyarin,
    Tyuuren,
    Tinroutou,
    Kokusi,
    IsyokuYonjun,
    Suurenkou,
    Hyakuman,
    Benikujaku,
    Siisanputoo,  // four-player only
};
constexpr int kYakuManCount = 19;
constexpr int kManIds = 18;

struct YakuInfo {
    std::string_view name;
    int16_t calcId, twoId, fourId;  // 0: the program has no such yaku
    int16_t han;                    // concealed han
    int16_t openHan;                // -1 concealed only; same as han when unreduced
    int16_t fourCat;                // 1 shape, 2 way of winning, 3 ドラ, 4 一発; 0 none
    bool special;                   // tested only with SpYakuFlg
};

struct YakuManInfo {
    std::string_view name;
    int16_t calcId, fourId;  // the two-player game uses the calculator's ids
    int16_t fourCat;         // 1 hand yakuman, 2 first-turn yakuman (and 十三不搭)
    bool special;
};

const YakuInfo& GetYakuInfo(Yaku y);
const YakuManInfo& GetYakuManInfo(YakuMan y);

// A program's id of the yaku, 0 when it has none.
int YakuId(Program p, Yaku y);
int YakuManId(Program p, YakuMan y);
// The yaku with a program's id; nullptr when the id is unused.
const YakuInfo* YakuById(Program p, int id);
const YakuManInfo* YakuManById(Program p, int id);

// Four-player table view: open-reduction flag (1 = one han less when open).
bool FourOpenReduction(Yaku y);

// The calculator's han groups of yaku 1..26 ("一飜役" … "六飜役").
std::string_view HanGroupName(int han);

}  // namespace core
