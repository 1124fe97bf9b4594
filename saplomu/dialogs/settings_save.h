// Writing "saplomu.ini" from the settings windows: a file that cannot be written is
// named to the user once per run of the program, and play goes on.
#pragma once

#include <QWidget>
#include <filesystem>

#include "saplomu/engine/settings.h"

namespace saplomu {

// False when the file could not be written (the user has then been told, once).
bool SaveSettings(QWidget* parent, const std::filesystem::path& iniFile, const RuleDat& rule,
                  const EnvDat& env);

}  // namespace saplomu
