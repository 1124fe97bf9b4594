/*
 * Turns a logged win record into the calculator's entry, rule switches and result state, and
 * answers two questions about such a record. SetOskelDat builds the entry with EntryOfLogRec and
 * the rules with OskelRules, then sets the calculator to show a stored result. WinsWithoutLogRules
 * swaps the calculator's rules out only for one CheckAgari call and puts them back. EndOskelRules
 * drops the log's rules and the two-player payment flag once no record is shown.
 */
#include "oskel_entry.h"

#include <algorithm>

#include "core/ments.h"
#include "core/search_agari.h"

namespace dravelo {
namespace {

// The entry holds 0-20 sticks (a data file too); a longer run of a game is capped.
constexpr int16_t kMaxEntrySticks = 20;

}  // namespace

OskelWin EntryOfLogRec(const winlog::AgariLogRec& rec) {
    OskelWin w;
    Entry& e = w.entry;
    ResetInSide(e.InSide);
    ClearHand(e);
    InSideDat& in = e.InSide;
    in.BaKaze = rec.BaKaze;
    // Sticks above the cap are cut, for example 23 honba become 20.
    in.Tumiboo = std::min(rec.Tumiboo, kMaxEntrySticks);
    in.ZaKaze = rec.ZaKaze;
    // The winner is the dealer only when its seat wind is 1.
    in.OyaFlg = rec.ZaKaze == 1 ? 1 : 0;
    in.Reachboo = std::min(rec.Reachboo, kMaxEntrySticks);
    in.ReachKind = rec.ReachKind;
    in.Ippatu = rec.Ippatu;
    in.TkKind = rec.TkKind;
    in.Furikomi = rec.FuriPos;
    w.AgariKind = rec.AgariKind;
    w.AgariPi = rec.AgariPi;
    // Zero marks an empty slot, so only real tiles are counted.
    for (const PiCode p : rec.TPi) {
        if (p != 0) ++e.TPi.Cnt[p];
    }
    for (int i = 1; i <= 4; ++i) {
        // When Counts gives no map for a meld kind, that meld adds no tile.
        if (PiMap* counts = e.Mt.Counts(rec.MtKind[i])) ++(*counts)[rec.MtPi[i]];
    }
    for (int i = 1; i <= 4; ++i) {
        // Dora and ura indicators both go into the one indicator count.
        if (rec.DoraIndi[i] != 0) ++e.Dora.Cnt[rec.DoraIndi[i]];
        if (rec.UraIndi[i] != 0) ++e.Dora.Cnt[rec.UraIndi[i]];
    }
    // Runs only after every count is set, so what it rebuilds reflects the whole hand.
    RebuildAll(e);
    return w;
}

RuleFlags OskelRules(winlog::LogSource source, int16_t headerRule) {
    RuleFlags r;
    if (source == winlog::LogSource::Saplomu) {
        // For Saplomu the header flag chooses the special yaku, and the two-player payment and
        // 食いタン are always on; for Quorint the flag chooses only 食いタン.
        r.SpYakuFlg = headerRule == 0 ? 0 : 1;
        r.TwoPlyFlg = 1;
        r.KuitanFlg = 1;
    } else {
        r.KuitanFlg = headerRule == 0 ? 0 : 1;
    }
    return r;
}

void SetOskelDat(Calculator& c, const winlog::AgariLogRec& rec, winlog::LogSource source,
                 int16_t headerRule) {
    const OskelWin w = EntryOfLogRec(rec);
    c.entry = w.entry;
    // The dat is reset first so that nothing from an earlier hand survives beside the record's way
    // of winning and its winning tile.
    c.dat = AgariDat{};
    c.dat.AgariKind = w.AgariKind;
    c.dat.AgariPi = w.AgariPi;
    c.rules = OskelRules(source, headerRule);
    c.twoPlyLog = source == winlog::LogSource::Saplomu;
    c.CalState = kStateResult;
    c.SquMode = 1;
}

bool IsSiisanputooRec(const winlog::AgariLogRec& rec) {
    // Only a first-turn tsumo can qualify, and any meld rules it out.
    if (rec.AgariKind != 1 || rec.TkKind != core::kTkFirstTurn) return false;
    for (int m = 1; m <= 4; ++m) {
        if (rec.MtKind[m] != 0) return false;
    }
    core::PiMap te;
    for (int i = 1; i <= 14; ++i) {
        // Only values IsTile accepts are counted, so empty slots do not reach the shape test.
        if (core::IsTile(rec.TPi[i])) ++te[rec.TPi[i]];
    }
    return core::IsSiisanputooShape(te);
}

bool WinsWithoutLogRules(Calculator& c) {
    // The log's rules are saved so that they can be put back after the single check.
    const RuleFlags logRules = c.rules;
    c.rules = RuleFlags{};
    // CheckAgari returns 0 for a winning hand.
    const bool wins = c.CheckAgari(c.dat, c.used) == 0;
    c.rules = logRules;
    return wins;
}

void EndOskelRules(Calculator& c) {
    c.rules = RuleFlags{};
    // Clearing twoPlyLog sends result payments back to the four-player lines.
    c.twoPlyLog = false;
}

}  // namespace dravelo
