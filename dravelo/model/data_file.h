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
    bool complete = false;  // ten valid records and nothing more
    bool exists = false;    // something is there, even when it could not be read
};
DataFileRead ReadDataFile(std::string_view name);
// At start: removes the temporary files that a killed save left in "dravelodat".
void RemoveStaleDataTemps();
// Replaces the file atomically. When the caller's read was not complete (keepBackup), or
// the file there now does not read back complete, the old file is first renamed to
// "NAME.dat.bak" so unreadable slots are not lost; when even that fails nothing is
// saved. False when the file was not saved (the failure is told to textfile's handler).
bool WriteDataFile(std::string_view name, const DataList& list, bool keepBackup);

}  // namespace dravelo
