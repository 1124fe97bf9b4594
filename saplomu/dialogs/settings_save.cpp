#include "settings_save.h"

#include <set>

#include "saplomu/engine/settings_file.h"
#include "ui/messages.h"

namespace saplomu {

bool SaveSettings(QWidget* parent, const std::filesystem::path& iniFile, const RuleDat& rule,
                  const EnvDat& env) {
    if (WriteIniFile(iniFile, rule, env)) return true;
    // Told once: the same box after every settings window would only nag.
    static std::set<std::filesystem::path> told;
    if (told.insert(iniFile).second) {
        ui::Warn(parent,
                 QStringLiteral("「%1」に書き込めませんでした。設定はこの実行の間だけ有効です。")
                     .arg(QString::fromStdString(iniFile.filename().string())));
    }
    return false;
}

}  // namespace saplomu
