// "dravelo.ini": options, question settings, the current data file and the last
// entered hand, 64 lines.
#pragma once

#include <filesystem>
#include <string>

#include "calculator.h"
#include "hand_rec.h"

namespace dravelo {

struct QuesEnvDat {
    int16_t AgariKind = 2;  // 0 ロン, 1 ツモ, 2 両方
    int16_t Oya = 2;        // 0 子, 1 親, 2 両方
    int16_t HanMode = 2;    // 0 四飜以下（易）, 1 四飜以下（難）, 2 指定なし
    int16_t Reach = 0;
    int16_t TkYaku = 0;
    int16_t Dora = 0;
    int16_t Tumiboo = 0;
    int16_t KihonhuMode = 0;  // 0 切り上げ値, 1 直値
    bool operator==(const QuesEnvDat&) const = default;
};

struct IniData {
    std::string DataName;
    int16_t DataNo = 1;
    CalEnv Env;
    QuesEnvDat Ques;
    HandRec LastDat;
};

inline constexpr std::string_view kIniFile = "dravelo.ini";

// At start: creates "dravelodat" when missing and removes the temporary files of this
// file and of the data files that a killed save left; starts from the defaults and takes every
// value that reads back in range. A DataName that fails the name rule or whose file is gone becomes
// "".
IniData ReadIniFile(const std::filesystem::path& path);
// Replaces the file atomically (one that could not be read is kept as "dravelo.bak.ini"
// first); false when it could not be written.
bool WriteIniFile(const std::filesystem::path& path, const IniData& ini);

}  // namespace dravelo
