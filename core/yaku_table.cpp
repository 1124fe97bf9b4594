/*
 * Holds one info row per Yaku and per YakuMan value, in enum order, with each program's id, the
 * han and the four-player category. Lookups by enum index the arrays at the value minus one,
 * YakuId and YakuManId pick one id column, and the ById lookups scan rows in enum order for the
 * first match. FourOpenReduction and HanGroupName derive display values from the same han figures.
 */
#include "yaku_table.h"

#include <array>

namespace core {
namespace {

// Columns follow YakuInfo: e.g. 一気通貫 is calculator 15, two-player 14, four-player 15, 2 han, 1
// open, shape category; an id 0 marks a yaku the program lacks.
constexpr std::array<YakuInfo, kYakuCount> kYaku = {{
    {"門前清ツモ", 1, 1, 1, 1, -1, 2, false}, {"平和", 2, 2, 2, 1, -1, 1, false},
    {"タンヤオ", 3, 3, 3, 1, 1, 1, false},    {"一盃口", 4, 4, 4, 1, -1, 1, false},
    {"飜牌", 5, 8, 8, 1, 1, 1, false},        {"立直", 6, 9, 10, 1, -1, 1, false},
    {"一発", 7, 11, 12, 1, -1, 4, false},     {"海底撈月", 8, 5, 5, 1, 1, 2, false},
    {"河底撈魚", 9, 6, 6, 1, 1, 2, false},    {"嶺上開花", 10, 7, 7, 1, 1, 2, false},
    {"槍槓", 11, 0, 9, 1, 1, 2, false},       {"ダブル立直", 12, 10, 11, 2, -1, 1, false},
    {"七対子", 13, 12, 14, 2, -1, 1, false},  {"対々和", 14, 13, 16, 2, 2, 1, false},
    {"一気通貫", 15, 14, 15, 2, 1, 1, false}, {"三色同順", 16, 15, 17, 2, 1, 1, false},
    {"三色同刻", 17, 16, 18, 2, 2, 1, false}, {"三暗刻", 18, 17, 19, 2, 2, 1, false},
    {"三槓子", 19, 18, 20, 2, 2, 1, false},   {"チャンタ", 20, 19, 21, 2, 1, 1, false},
    {"混老頭", 21, 20, 22, 2, 2, 1, false},   {"混一色", 22, 23, 25, 3, 2, 1, false},
    {"純チャン", 23, 21, 23, 3, 2, 1, false}, {"二盃口", 24, 22, 24, 3, -1, 1, false},
    {"小三元", 25, 24, 26, 4, 4, 1, false},   {"清一色", 26, 25, 27, 6, 5, 1, false},
    {"一色三順", 27, 26, 29, 2, 1, 1, true},  {"三連刻", 28, 27, 30, 2, 2, 1, true},
    {"金鶏独立", 29, 28, 0, 1, 1, 0, true},   {"筋牌刻", 30, 29, 0, 2, 2, 0, true},
    {"客風三刻", 31, 30, 0, 2, 2, 0, true},   {"ドラ", 0, 0, 13, 1, 1, 3, false},
    {"流し満貫", 0, 0, 28, 4, 4, 1, false},
}};

// Columns follow YakuManInfo; 十三不搭 has no calculator id and 紅孔雀 no four-player id.
constexpr std::array<YakuManInfo, kYakuManCount> kYakuMan = {{
    {"天和", 1, 1, 2, false},      {"地和", 2, 2, 2, false},       {"人和", 3, 3, 2, false},
    {"大三元", 4, 4, 1, false},    {"四暗刻", 5, 5, 1, false},     {"四槓子", 6, 6, 1, false},
    {"小四喜", 7, 7, 1, false},    {"大四喜", 8, 8, 1, false},     {"字一色", 9, 9, 1, false},
    {"緑一色", 10, 10, 1, false},  {"大車輪", 11, 11, 1, false},   {"九連宝燈", 12, 12, 1, false},
    {"清老頭", 13, 13, 1, false},  {"国士無双", 14, 14, 1, false}, {"一色四順", 15, 16, 1, true},
    {"四連刻", 16, 17, 1, true},   {"百万石", 17, 18, 1, true},    {"紅孔雀", 18, 0, 0, true},
    {"十三不搭", 0, 15, 2, false},
}};

}  // namespace

const YakuInfo& GetYakuInfo(Yaku y) {
    // Enum values start at 1; y must be a declared value.
    return kYaku[static_cast<int>(y) - 1];
}
const YakuManInfo& GetYakuManInfo(YakuMan y) {
    return kYakuMan[static_cast<int>(y) - 1];
}

int YakuId(Program p, Yaku y) {
    const YakuInfo& info = GetYakuInfo(y);
    switch (p) {
        case Program::Calculator:
            return info.calcId;
        case Program::TwoPlayer:
            return info.twoId;
        case Program::FourPlayer:
            return info.fourId;
    }
    return 0;
}

int YakuManId(Program p, YakuMan y) {
    const YakuManInfo& info = GetYakuManInfo(y);
    return p == Program::FourPlayer ? info.fourId : info.calcId;
}

const YakuInfo* YakuById(Program p, int id) {
    // Id 0 is refused first, since the scan would otherwise return the first row lacking the id,
    // such as 槍槓 for the two-player game.
    if (id <= 0) return nullptr;
    for (int i = 1; i <= kYakuCount; ++i) {
        const Yaku y = static_cast<Yaku>(i);
        if (YakuId(p, y) == id) return &GetYakuInfo(y);
    }
    return nullptr;
}

const YakuManInfo* YakuManById(Program p, int id) {
    if (id <= 0) return nullptr;
    for (int i = 1; i <= kYakuManCount; ++i) {
        const YakuMan y = static_cast<YakuMan>(i);
        if (YakuManId(p, y) == id) return &GetYakuManInfo(y);
    }
    return nullptr;
}

bool FourOpenReduction(Yaku y) {
    const YakuInfo& info = GetYakuInfo(y);
    // Only a one-han drop counts: 混一色 3 to 2 is true, タンヤオ 1 to 1 and concealed-only rows with -1
    // are false.
    return info.openHan >= 0 && info.openHan == info.han - 1;
}

std::string_view HanGroupName(int han) {
    switch (han) {
        case 1:
            return "一飜役";
        case 2:
            return "二飜役";
        case 3:
            return "三飜役";
        case 4:
            return "四飜役";
        case 6:
            return "六飜役";
        // No row has 5 han, so 5 falls here with every other value.
        default:
            return "";
    }
}

}  // namespace core
