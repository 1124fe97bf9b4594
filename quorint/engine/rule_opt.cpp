/*
 * Fills a Settings with the default options and checks any Settings against the allowed ranges:
 * each rule against kRuleMax, the match count 1-5, the six flags 0 or 1, and a non-empty user name
 * through PlayerNameValid.
 */
#include "rule_opt.h"

#include "player_name.h"

namespace quorint {

void SetDefaultIni(Settings& s) {
    // Index 0 is unused so kDefault[i] lines up with RuleOpt(i); e.g. rule 9 (Motiten) defaults to
    // 2 and rule 10 (Tobi) to 0.
    static constexpr int16_t kDefault[11] = {0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 0};
    for (int i = 1; i <= 10; ++i) s.RuleOpt[i] = kDefault[i];
    for (int i = 1; i <= 4; ++i) s.PlyName[i].clear();
    s.SiaiSum = 1;
    s.GameSpeed = 0;
    s.RecManage = 0;
    s.PiColor = 0;
    s.ShowWaits = 1;
    s.ShowFuriten = 1;
    s.ShowDora = 1;
}

bool SettingsValid(const Settings& s) {
    for (int i = 1; i <= 10; ++i) {
        if (s.RuleOpt[i] < 0 || s.RuleOpt[i] > kRuleMax[i]) return false;
    }
    // The user's name becomes part of a record file's name.
    if (!s.PlyName[1].empty() && !PlayerNameValid(s.PlyName[1])) return false;
    if (s.SiaiSum < 1 || s.SiaiSum > 5) return false;
    for (int16_t v :
         {s.GameSpeed, s.RecManage, s.PiColor, s.ShowWaits, s.ShowFuriten, s.ShowDora}) {
        if (v < 0 || v > 1) return false;
    }
    return true;
}

}  // namespace quorint
