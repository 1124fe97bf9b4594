/*
 * Holds one game's win log for browsing. Load reads the records, the player names and the rule
 * flag of the source. SetFilter then fills Match with the record indexes that fit the chosen
 * hanchan and player. Pos picks one match, set by Choose, ChooseLatest and StepTo. Current, Apply
 * and Caption read the record at Pos, so they need Shown() to be true. The last filter chosen is
 * remembered for each source, and StartFilter offers it again after the next Load.
 */
#include "oskel_view.h"

#include "core/num_to_str.h"
#include "oskel_entry.h"

namespace dravelo {

void OskelView::Load(winlog::LogSource source, const std::filesystem::path& file) {
    Source = source;
    winlog::AgariLog log = winlog::ReadAgariLog(source, file);
    PlyName = log.PlyName;
    Recs = std::move(log.Recs);
    (source == winlog::LogSource::Quorint ? QuorintRule : SaplomuRule) = log.RuleFlg;
    plyOfItem_.clear();
    // Only named players become items, so item k after "全部" is plyOfItem_[k - 1].
    for (int i = 1; i <= 4; ++i) {
        if (!PlyName[i].empty()) plyOfItem_.push_back(i);
    }
    // Nothing is shown until SetFilter fills Match again.
    Match.clear();
    Pos = 0;
}

std::vector<std::string> OskelView::HanchanItems() const {
    std::vector<std::string> items{"全部"};
    // The count of hanchan comes from the last record's SiaiNo; with a last SiaiNo of 3 the items
    // are "全部", "１", "２", "３".
    const int last = Recs.empty() ? 0 : Recs.back().SiaiNo;
    for (int k = 1; k <= last; ++k) items.push_back(core::FullWidth(k));
    return items;
}

std::vector<std::string> OskelView::PlyItems() const {
    std::vector<std::string> items{"全部"};
    for (const int i : plyOfItem_) items.push_back(PlyName[i]);
    return items;
}

OskelView::Filter OskelView::StartFilter() const {
    const Filter f = remembered_[static_cast<int>(Source)];
    // A remembered choice may come from a longer log, so it is checked against the current lists
    // before it is reused.
    if (f.Hanchan >= static_cast<int>(HanchanItems().size()) ||
        f.Ply >= static_cast<int>(PlyItems().size())) {
        return Filter{};
    }
    return f;
}

void OskelView::SetFilter(Filter f) {
    if (f.Hanchan < 0 || f.Hanchan >= static_cast<int>(HanchanItems().size())) f.Hanchan = 0;
    // Ply may equal the number of named players, because item 0 is "全部".
    if (f.Ply < 0 || f.Ply > static_cast<int>(plyOfItem_.size())) f.Ply = 0;
    remembered_[static_cast<int>(Source)] = f;
    // With players named at indexes 1 and 3, item 2 picks player 3.
    const int ply = f.Ply == 0 ? 0 : plyOfItem_[f.Ply - 1];
    Match.clear();
    for (int r = 0; r < static_cast<int>(Recs.size()); ++r) {
        const winlog::AgariLogRec& rec = Recs[r];
        if (f.Hanchan != 0 && rec.SiaiNo != f.Hanchan) continue;
        if (ply != 0 && rec.PlyNo != ply) continue;
        // Under "全部", the wins of unnamed players are still left out.
        if (ply == 0 && PlyName[rec.PlyNo].empty()) continue;
        Match.push_back(r);
    }
    Pos = Match.empty() ? 0 : 1;
}

std::vector<std::string> OskelView::MatchLabels() const {
    std::vector<std::string> labels;
    labels.reserve(Match.size());
    for (const int r : Match) labels.push_back(Recs[r].Midasi);
    return labels;
}

void OskelView::Choose(int row) {
    const int n = static_cast<int>(Match.size());
    // A row out of range falls back to the first match; with 5 matches, row 0 gives 1.
    Pos = n == 0 ? 0 : (row >= 1 && row <= n ? row : 1);
}

void OskelView::ChooseLatest() {
    // With no match this is 0, and then nothing is shown.
    Pos = static_cast<int>(Match.size());
}

bool OskelView::StepTo(Step s) {
    const int n = static_cast<int>(Match.size());
    // No move is made when nothing is shown; Prev and Next fail at the ends, while First and Last
    // always succeed once something is shown.
    if (Pos == 0 || n == 0) return false;
    switch (s) {
        case Step::Prev:
            if (Pos <= 1) return false;
            --Pos;
            break;
        case Step::Next:
            if (Pos >= n) return false;
            ++Pos;
            break;
        case Step::First:
            Pos = 1;
            break;
        case Step::Last:
            Pos = n;
            break;
    }
    return true;
}

void OskelView::Apply(Calculator& c) const {
    // The header rule passed is the one stored for the shown record's source.
    SetOskelDat(c, Current(), Source,
                Source == winlog::LogSource::Quorint ? QuorintRule : SaplomuRule);
}

std::string OskelView::SourceName() const {
    return Source == winlog::LogSource::Quorint ? "Quorint" : "Saplomu";
}

std::string OskelView::Caption() const {
    std::string rule;
    if (Source == winlog::LogSource::Quorint) {
        rule = QuorintRule == 0 ? "食いタンなし" : "食いタンあり";
    } else {
        rule = SaplomuRule == 0 ? "特殊役なし" : "特殊役あり";
    }
    // Current() is read here, so a record must be shown.
    return SourceName() + "データ／" + Current().Midasi + "　　　｛" + rule + "｝";
}

}  // namespace dravelo
