/*
 * Moves one hand between the calculator and its stored form. PackHandRec flattens the per-code
 * counts and the situation, and IsValidHandRec vets a record so UnpackHandRec loads only what
 * passes. WriteHandRec and ReadHandRec carry it as text in one fixed field order that both must
 * share.
 */
#include "hand_rec.h"

namespace dravelo {

HandRec PackHandRec(const Calculator& c, const std::string& comment) {
    HandRec r;
    r.Comment = comment;
    const Entry& e = c.entry;
    for (int code = 1; code <= core::kMaxCode; ++code) {
        r.Rows[code] = {e.TPi.Cnt[code],   e.Mt.Tii[code],   e.Mt.Pon[code],
                        e.Mt.MinKan[code], e.Mt.AnKan[code], e.Dora.Cnt[code]};
    }
    const InSideDat& in = e.InSide;
    r.BaKaze = in.BaKaze;
    r.ZaKaze = in.ZaKaze;
    r.Furikomi = in.Furikomi;
    r.Tumiboo = in.Tumiboo;
    r.Reachboo = in.Reachboo;
    r.ReachKind = in.ReachKind;
    r.Ippatu = in.Ippatu;
    r.TkKind = in.TkKind;
    // Any state other than the result state is stored as entry.
    r.State = c.CalState == kStateResult ? kStateResult : kStateEntry;
    r.AgariKind = c.dat.AgariKind;
    r.AgariPi = c.dat.AgariPi;
    return r;
}

bool IsValidHandRec(const HandRec& r) {
    int closed = 0, melds = 0, dora = 0;
    for (int code = 1; code <= core::kMaxCode; ++code) {
        const HandRow& w = r.Rows[code];
        const int v[] = {w.Closed, w.Tii, w.Pon, w.MinKan, w.AnKan, w.Dora};
        for (int x : v) {
            // Each count is 0 to 4 and may be nonzero only for real tiles; a チー's middle must be a
            // suited 2 to 8.
            if (x < 0 || x > 4) return false;
            if (x > 0 && !core::IsTile(code)) return false;
        }
        if (w.Tii > 0) {
            const int n = core::Num(code);
            if (!core::PiAttrTbl[code].IsSuu || n < 2 || n > 8) return false;
        }
        closed += w.Closed;
        melds += w.Tii + w.Pon + w.MinKan + w.AnKan;
        dora += w.Dora;
    }
    // At most four of a tile over hand, melds and indicators.
    for (int code = 1; code <= core::kMaxCode; ++code) {
        const HandRow& w = r.Rows[code];
        // Adds the closed copies, three per ポン, four per kan, the indicators, and each チー whose
        // middle is code-1, code or code+1. A チー on 5 counts once for each of 4, 5 and 6.
        int used = w.Closed + 3 * w.Pon + 4 * (w.MinKan + w.AnKan) + w.Dora;
        for (int d = -1; d <= 1; ++d) {
            const int mid = code - d;
            if (mid >= 1 && mid <= core::kMaxCode) used += r.Rows[mid].Tii;
        }
        if (used > 4) return false;
    }
    // At most 14 tiles counting three per meld: for example, 8 closed tiles and two melds make 14.
    if (closed + 3 * melds > 14 || dora > 8) return false;
    if (r.BaKaze < 1 || r.BaKaze > 4 || r.ZaKaze < 1 || r.ZaKaze > 4) return false;
    if (r.Furikomi < 1 || r.Furikomi > 3) return false;
    if (r.Tumiboo < 0 || r.Tumiboo > 20 || r.Reachboo < 0 || r.Reachboo > 20) return false;
    if (r.ReachKind < 0 || r.ReachKind > 2 || r.Ippatu < 0 || r.Ippatu > 1) return false;
    if (r.TkKind < 0 || r.TkKind > 3) return false;
    if (r.State != kStateEntry && r.State != kStateResult) return false;
    if (r.State == kStateResult) {
        if (r.AgariKind != 0 && r.AgariKind != 1) return false;
        // A stored result needs a ロン or ツモ and a winning tile held in the closed hand.
        if (!core::IsTile(r.AgariPi) || r.Rows[r.AgariPi].Closed == 0) return false;
    }
    return true;
}

bool UnpackHandRec(const HandRec& r, Calculator& c, std::string& comment) {
    // Resetting first means a refused record leaves an empty, rebuilt entry and an unchanged
    // comment.
    c.Reset();
    if (!IsValidHandRec(r)) {
        RebuildAll(c.entry);
        return false;
    }
    Entry& e = c.entry;
    for (int code = 1; code <= core::kMaxCode; ++code) {
        const HandRow& w = r.Rows[code];
        e.TPi.Cnt[code] = w.Closed;
        e.Mt.Tii[code] = w.Tii;
        e.Mt.Pon[code] = w.Pon;
        e.Mt.MinKan[code] = w.MinKan;
        e.Mt.AnKan[code] = w.AnKan;
        e.Dora.Cnt[code] = w.Dora;
    }
    InSideDat& in = e.InSide;
    in.BaKaze = r.BaKaze;
    in.ZaKaze = r.ZaKaze;
    in.OyaFlg = r.ZaKaze == 1 ? 1 : 0;
    in.Furikomi = r.Furikomi;
    in.Tumiboo = r.Tumiboo;
    in.Reachboo = r.Reachboo;
    in.ReachKind = r.ReachKind;
    in.Ippatu = r.Ippatu;
    in.TkKind = r.TkKind;
    c.CalState = r.State;
    c.dat.AgariKind = r.AgariKind;
    c.dat.AgariPi = r.AgariPi;
    comment = r.Comment;
    // Only counts are stored; the lists, Used, capacity and remaining copies are derived here.
    RebuildAll(e);
    return true;
}

void WriteHandRec(textfile::TextWriter& w, const HandRec& r) {
    w.Str(r.Comment).EndLine();
    for (int code = 1; code <= core::kMaxCode; ++code) {
        const HandRow& x = r.Rows[code];
        w.Num(x.Closed).Num(x.Tii).Num(x.Pon).Num(x.MinKan).Num(x.AnKan).Num(x.Dora).EndLine();
    }
    // This order is the text format and must match ReadHandRec.
    const int16_t tail[] = {r.BaKaze, r.ZaKaze, r.Furikomi, r.Tumiboo,   r.Reachboo, r.ReachKind,
                            r.Ippatu, r.TkKind, r.State,    r.AgariKind, r.AgariPi};
    for (int16_t v : tail) w.Num(v).EndLine();
}

std::optional<HandRec> ReadHandRec(textfile::TextReader& rd) {
    HandRec r;
    bool ok = true;
    // Every value is consumed even after a failure, so the next record stays aligned.
    const auto num = [&rd, &ok](int16_t& out) {
        const auto v = rd.ReadNum<int16_t>();
        if (v) {
            out = *v;
        } else {
            ok = false;
        }
    };
    if (auto s = rd.ReadStr()) {
        r.Comment = *s;
    } else {
        ok = false;
    }
    for (int code = 1; code <= core::kMaxCode; ++code) {
        HandRow& x = r.Rows[code];
        for (int16_t* f : {&x.Closed, &x.Tii, &x.Pon, &x.MinKan, &x.AnKan, &x.Dora}) num(*f);
    }
    for (int16_t* f : {&r.BaKaze, &r.ZaKaze, &r.Furikomi, &r.Tumiboo, &r.Reachboo, &r.ReachKind,
                       &r.Ippatu, &r.TkKind, &r.State, &r.AgariKind, &r.AgariPi}) {
        num(*f);
    }
    if (!ok) return std::nullopt;
    return r;
}

}  // namespace dravelo
