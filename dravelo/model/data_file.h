// Data files "dravelodat/NAME.dat": ten HandRecs each, and the rule for their names.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "hand_rec.h"

namespace dravelo {

constexpr int kDataSlots = 10;
using DataList = core::Dim<HandRec, kDataSlots>;

inline constexpr std::string_view kDataFolder = "dravelodat";

// 1 to 15 characters, each a half-width letter or digit or a double-byte character.
bool IsValidDataName(std::string_view utf8);
// "dravelodat/NAME.dat"; only for valid names.
std::filesystem::path DataFilePath(std::string_view name);
// Creates the folder when it is missing; errors are ignored.
void EnsureDataFolder();
// Names of the data files, everything from the first "." removed; invalid names left
// out; sorted.
std::vector<std::string> ListDataNames();

struct DataFileRead {
    DataList list;          // slots that did not read back are cleared records
    bool complete = false;  // every record read back
    bool exists = false;
};
DataFileRead ReadDataFile(std::string_view name);
// Replaces the file atomically. When the last read was not complete, the old file is
// first kept as "NAME.dat.bak" so unreadable slots are not lost. False when it failed.
bool WriteDataFile(std::string_view name, const DataList& list, bool keepBackup);

}  // namespace dravelo
