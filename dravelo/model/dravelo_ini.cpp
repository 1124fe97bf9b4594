/*
 * Reads and writes the settings file as a fixed sequence of values: data name, slot number, the
 * three environment flags, the eight question settings and the last hand record. ReadIniFile must
 * read the values in exactly the order WriteIniFile writes them.
 */
#include "dravelo_ini.h"

#include <system_error>

#include "data_file.h"
#include "textfile/file_ops.h"

namespace dravelo {
namespace {

// Takes the next value when it is within lo..hi; the value is consumed either way.
void ReadRange(textfile::TextReader& rd, int16_t& out, int lo, int hi) {
    const auto v = rd.ReadNum<int16_t>();
    // An unreadable or out-of-range value leaves the field at its default.
    if (v && *v >= lo && *v <= hi) out = *v;
}

}  // namespace

IniData ReadIniFile(const std::filesystem::path& path) {
    EnsureDataFolder();
    // Read once at start: the moment to sweep what a killed save left behind.
    textfile::RemoveStaleTemps(path);
    RemoveStaleDataTemps();
    IniData ini;
    // A missing or short file keeps the defaults for everything that was not read.
    if (auto rd = textfile::TextReader::Open(path)) {
        if (auto name = rd->ReadStr()) ini.DataName = *name;
        ReadRange(*rd, ini.DataNo, 1, kDataSlots);
        ReadRange(*rd, ini.Env.SyuntuSel, 0, 1);
        ReadRange(*rd, ini.Env.Beginner, 0, 1);
        ReadRange(*rd, ini.Env.PastDat, 0, 1);
        QuesEnvDat& q = ini.Ques;
        ReadRange(*rd, q.AgariKind, 0, 2);
        ReadRange(*rd, q.Oya, 0, 2);
        ReadRange(*rd, q.HanMode, 0, 2);
        ReadRange(*rd, q.Reach, 0, 1);
        ReadRange(*rd, q.TkYaku, 0, 1);
        ReadRange(*rd, q.Dora, 0, 1);
        ReadRange(*rd, q.Tumiboo, 0, 1);
        ReadRange(*rd, q.KihonhuMode, 0, 1);
        if (auto rec = ReadHandRec(*rd)) ini.LastDat = std::move(*rec);
    }
    std::error_code ec;
    // A name that is invalid or has no data file is dropped, so the program starts with no data
    // file selected.
    if (!IsValidDataName(ini.DataName) ||
        !std::filesystem::exists(DataFilePath(ini.DataName), ec)) {
        ini.DataName.clear();
    }
    return ini;
}

bool WriteIniFile(const std::filesystem::path& path, const IniData& ini) {
    textfile::TextWriter w;
    w.Str(ini.DataName).EndLine();
    w.Num(ini.DataNo).EndLine();
    w.Num(ini.Env.SyuntuSel).EndLine();
    w.Num(ini.Env.Beginner).EndLine();
    w.Num(ini.Env.PastDat).EndLine();
    const QuesEnvDat& q = ini.Ques;
    for (int16_t v :
         {q.AgariKind, q.Oya, q.HanMode, q.Reach, q.TkYaku, q.Dora, q.Tumiboo, q.KihonhuMode}) {
        w.Num(v).EndLine();
    }
    WriteHandRec(w, ini.LastDat);
    // The save only happens when KeepUnreadable succeeds first.
    return textfile::KeepUnreadable(path, textfile::BackupPathOf(path)) && w.Save(path);
}

}  // namespace dravelo
