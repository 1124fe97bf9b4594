/*
 * Loads and saves the rules and options file. Reading starts from the defaults and accepts each
 * line only when it parses and lies in range, in the fixed order that WriteIniFile writes. Files
 * left behind by a killed run, both this one's and the win log's beside it, are removed before
 * reading.
 */
#include "settings_file.h"

#include "textfile/file_ops.h"
#include "textfile/text_reader.h"
#include "textfile/text_writer.h"
#include "tile_pool.h"
#include "user_patterns.h"
#include "winlog/agari_log_writer.h"

namespace saplomu {
namespace {

void ReadFlag(textfile::TextReader& in, int16_t& value, int16_t max) {
    const auto v = in.ReadNum<int16_t>();
    // A failed read or a value outside 0 to max leaves the default in place, which is also why
    // lines missing at the end change nothing.
    if (v && *v >= 0 && *v <= max) value = *v;
}

}  // namespace

void ReadIniFile(const std::filesystem::path& file, RuleDat& rule, EnvDat& env) {
    rule = RuleDat{};
    env = EnvDat{};
    // Read once at start: the moment to sweep what a killed run left behind.
    textfile::RemoveStaleTemps(file);
    textfile::RemoveStaleTemps(
        winlog::AgariLogPath(winlog::LogSource::Saplomu, file.parent_path()));
    auto in = textfile::TextReader::Open(file);
    if (!in) return;
    ReadFlag(*in, rule.Renchan, 2);
    ReadFlag(*in, rule.Motiten, 2);
    ReadFlag(*in, rule.KanDora, 1);
    ReadFlag(*in, rule.SpYaku, 1);
    ReadFlag(*in, env.TumoOnly, 1);
    ReadFlag(*in, env.Inst, 1);
    // Read into a copy, so a rejected set leaves env.UsePi as it was.
    UsePiFlags usePi = env.UsePi;
    for (int c = 1; c <= 39; ++c) {
        ReadFlag(*in, usePi[c], 1);
        if (!core::IsTile(c)) usePi[c] = 0;
    }
    // A pool that cannot give a hand keeps every tile in use.
    if (CalTumoSum(usePi, rule.KanDora == 1) > 0) env.UsePi = usePi;
    int used = 0;
    for (int i = 0; i < kUserPtnMax; ++i) {
        const auto s = in->ReadStr();
        if (!s || s->empty()) continue;
        UsePiFlags f;
        const std::string name =
            TrimPatternName(s->size() > kPatternLen ? s->substr(kPatternLen) : "");
        // A slot is dropped when the pattern is malformed, the name is empty, or the name is
        // already taken.
        if (!ParsePattern(*s, f) || name.empty() || FindUserPattern(env, name) != 0) continue;
        // Accepted patterns fill slots from 1 in order, so used slots come first even when earlier
        // lines were dropped.
        StoreUserPattern(env, ++used, name, f);
    }
    // An older file ends here: the learning aids keep their defaults.
    ReadFlag(*in, env.ShowWaits, 1);
    ReadFlag(*in, env.ShowFuriten, 1);
    ReadFlag(*in, env.ShowDora, 1);
}

bool WriteIniFile(const std::filesystem::path& file, const RuleDat& rule, const EnvDat& env) {
    textfile::TextWriter out;
    out.Num(rule.Renchan).EndLine();
    out.Num(rule.Motiten).EndLine();
    out.Num(rule.KanDora).EndLine();
    out.Num(rule.SpYaku).EndLine();
    out.Num(env.TumoOnly).EndLine();
    out.Num(env.Inst).EndLine();
    for (int c = 1; c <= 39; ++c) out.Num(env.UsePi[c]).EndLine();
    // All kUserPtnMax strings are written, empty ones included, so the line count stays fixed.
    for (const std::string& p : env.UserPtn) out.Str(p).EndLine();
    for (int16_t v : {env.ShowWaits, env.ShowFuriten, env.ShowDora}) out.Num(v).EndLine();
    // Saving happens only after the unreadable file has been kept.
    return textfile::KeepUnreadable(file, textfile::BackupPathOf(file)) && out.Save(file);
}

}  // namespace saplomu
