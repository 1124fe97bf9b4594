// The game's rule options and environment settings (quorint.ini).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/dim.h"

namespace quorint {

// Indexes of RuleOpt(1..10).
enum RuleNo : int {
    kRuleKuitan = 1,
    kRuleSakiduke,
    kRuleSibari2,
    kRuleNagasi,
    kRuleSiisanputoo,
    kRuleRenchan,
    kRuleSyaanyuu,
    kRuleKanUra,
    kRuleMotiten,
    kRuleTobi,
};

struct Settings {
    core::Dim<int16_t, 10> RuleOpt;
    core::Dim<std::string, 4> PlyName;
    int16_t SiaiSum = 1;
    int16_t GameSpeed = 0;
    int16_t RecManage = 0;
    int16_t PiColor = 0;
    // Learning aids, stored after the values above: the waits panel with the marks
    // over the discards that keep a ready hand, the "フリテン" mark, the dora markers.
    int16_t ShowWaits = 1;
    int16_t ShowFuriten = 1;
    int16_t ShowDora = 1;

    int Rule(int no) const { return RuleOpt[no]; }
};

// The largest allowed value of each rule.
inline constexpr std::array<int16_t, 11> kRuleMax = {0, 1, 1, 1, 1, 1, 3, 1, 1, 2, 1};

void SetDefaultIni(Settings& s);
// Every value in range, and the user's name empty (not yet given) or one that passes
// PlayerNameValid, since it becomes part of a record file's name.
bool SettingsValid(const Settings& s);

}  // namespace quorint
