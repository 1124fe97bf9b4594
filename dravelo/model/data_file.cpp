/*
 * Validates data names, then lists and reads the ten-record files in the data folder and writes
 * them back. The write keeps a .bak copy when the caller asks for one or when the file there does
 * not read back complete. A read that fails for a record puts a cleared record in that slot and
 * only lowers complete.
 */
#include "data_file.h"

#include <algorithm>
#include <system_error>

#include "textfile/cp932.h"
#include "textfile/file_ops.h"

namespace dravelo {

bool IsValidDataName(std::string_view utf8) {
    const auto chars = textfile::DecodeUtf8(utf8);
    // Length is counted in decoded characters, not bytes; invalid UTF-8 or an empty name fails.
    if (!chars || chars->empty() || chars->size() > 15) return false;
    for (char32_t c : *chars) {
        const bool alnum =
            (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9');
        if (!alnum && !textfile::IsDoubleByte(c)) return false;
    }
    return true;
}

std::filesystem::path DataFilePath(std::string_view name) {
    return textfile::FilePath(kDataFolder) / textfile::FilePath(std::string(name) + ".dat");
}

void EnsureDataFolder() {
    std::error_code ec;
    std::filesystem::create_directory(textfile::FilePath(kDataFolder), ec);
}

std::vector<std::string> ListDataNames() {
    std::vector<std::string> names;
    std::error_code ec;
    std::filesystem::directory_iterator it(textfile::FilePath(kDataFolder), ec), end;
    // Any iteration error ends the listing quietly, keeping what was already found.
    for (; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (p.extension() != ".dat") continue;
        const std::u8string u8 = p.filename().u8string();
        std::string name(u8.begin(), u8.end());
        // Everything from the first dot is cut, so "a.b.dat" lists as "a"; names that collapse to
        // the same string this way appear once.
        name = name.substr(0, name.find('.'));
        if (IsValidDataName(name) && std::find(names.begin(), names.end(), name) == names.end()) {
            names.push_back(name);
        }
        // At most 10000 names are gathered before sorting.
        if (names.size() >= 10000) break;
    }
    std::sort(names.begin(), names.end());
    return names;
}

DataFileRead ReadDataFile(std::string_view name) {
    DataFileRead out;
    if (!IsValidDataName(name)) return out;
    const auto path = DataFilePath(name);
    // Unreadable, over the size limit or a symlink loop: there, but not read.
    out.exists = textfile::FileExists(path);
    auto rd = textfile::TextReader::Open(path);
    if (!rd) return out;
    out.complete = true;
    // Every slot is read even after a failure, so later slots still fill. A missing record becomes
    // ClearHandRec, while an invalid one is kept but makes the read incomplete.
    for (int i = 1; i <= kDataSlots; ++i) {
        auto rec = ReadHandRec(*rd);
        if (!rec || !IsValidHandRec(*rec)) out.complete = false;
        out.list[i] = rec ? std::move(*rec) : ClearHandRec();
    }
    if (!rd->AtEnd()) out.complete = false;  // more than ten records' values
    return out;
}

void RemoveStaleDataTemps() {
    // Only temporaries that belong to a validly named .dat file are removed.
    textfile::RemoveStaleTempsIn(textfile::FilePath(kDataFolder), [](const std::string& file) {
        constexpr std::string_view kExt = ".dat";
        return file.ends_with(kExt) && IsValidDataName(file.substr(0, file.size() - kExt.size()));
    });
}

bool WriteDataFile(std::string_view name, const DataList& list, bool keepBackup) {
    if (!IsValidDataName(name)) return false;
    EnsureDataFolder();
    const auto path = DataFilePath(name);
    auto bak = path;
    bak += ".bak";
    // Whatever did not read back as ten valid records is kept, by a link: it works on a
    // file that cannot be read and never follows a symlink.
    const bool keep = textfile::FileExists(path) && (keepBackup || !ReadDataFile(name).complete);
    // keep is decided before anything is written; without keepBackup the current file is read
    // again to decide.
    textfile::TextWriter w;
    for (const HandRec& r : list) WriteHandRec(w, r);
    return keep ? w.SaveKeeping(path, bak) : w.Save(path);
}

}  // namespace dravelo
