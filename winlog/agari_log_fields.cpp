/*
 * Converts between an AgariLogRec and its 45 file integers through one visitor, ForEachField,
 * which both packing and unpacking call. A change to the order there therefore changes reading and
 * writing together.
 */
#include "winlog/agari_log_fields.h"

namespace winlog {
namespace {

// Visits every integer field with its position (0-based), so packing and unpacking
// cannot disagree about the order.
template <class Rec, class F>
void ForEachField(Rec& rec, F&& f) {
    int pos = 0;
    for (auto* v : {&rec.SiaiNo, &rec.BaKaze, &rec.KyokuNo, &rec.Tumiboo, &rec.ZaKaze,
                    &rec.Reachboo, &rec.ReachKind, &rec.Ippatu, &rec.TkKind, &rec.AgariKind,
                    &rec.AgariPi, &rec.PlyNo, &rec.FuriPos}) {
        f(pos++, *v);
    }
    for (auto& v : rec.TPi) f(pos++, v);
    // Each meld slot gives its kind then its tile, at positions 27 to 34 (0-based). The 13 scalars
    // take 0 to 12 and the closed tiles 13 to 26; dora and ura follow up to 44.
    for (int i = 1; i <= 4; ++i) {
        f(pos++, rec.MtKind[i]);
        f(pos++, rec.MtPi[i]);
    }
    for (auto& v : rec.DoraIndi) f(pos++, v);
    for (auto& v : rec.UraIndi) f(pos++, v);
}

}  // namespace

AgariLogNums PackAgariLogRec(const AgariLogRec& rec) {
    AgariLogNums nums{};
    ForEachField(rec, [&](int pos, const int16_t& v) { nums[pos] = v; });
    return nums;
}

AgariLogRec UnpackAgariLogRec(const AgariLogNums& nums, std::string midasi) {
    AgariLogRec rec;
    ForEachField(rec, [&](int pos, int16_t& v) { v = nums[pos]; });
    rec.Midasi = std::move(midasi);
    return rec;
}

}  // namespace winlog
