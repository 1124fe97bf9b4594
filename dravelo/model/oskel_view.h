// Browsing a game's win log: the records read, the filters by hanchan and by winner,
// the matching records and the one shown.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "calculator.h"
#include "oskel_entry.h"
#include "winlog/agari_log_reader.h"

namespace dravelo {

class OskelView {
  public:
    // The combo entries chosen: 0 "全部", k the k-th item after it.
    struct Filter {
        int Hanchan = 0;
        int Ply = 0;
    };
    enum class Step { Prev, Next, First, Last };

    winlog::LogSource Source = winlog::LogSource::Quorint;
    core::Dim<std::string, 4> PlyName;
    std::vector<winlog::AgariLogRec> Recs;
    std::vector<int> Match;  // indexes into Recs, in file order
    int Pos = 0;             // 1-based into Match; 0: no log record shown
    int16_t QuorintRule = 0;
    int16_t SaplomuRule = 0;

    // Reads the source's log (a missing file gives no records); the filters stay as
    // remembered.
    void Load(winlog::LogSource source, const std::filesystem::path& file);

    // "全部", then "１" up to the hanchan of the last record.
    std::vector<std::string> HanchanItems() const;
    // "全部", then every named player in index order.
    std::vector<std::string> PlyItems() const;
    // The remembered choice of this source, or both "全部" when either is beyond its list.
    Filter StartFilter() const;
    // Remembers the choice for the source and lists the matching records; position 1
    // (0 when nothing matches).
    void SetFilter(Filter f);
    std::vector<std::string> MatchLabels() const;

    // "選択": the selected list row (1-based; 0 when none is selected).
    void Choose(int row);
    // "最新データ": the last match.
    void ChooseLatest();

    bool Shown() const { return Pos > 0; }
    const winlog::AgariLogRec& Current() const { return Recs[Match[Pos - 1]]; }
    // A four-player 十三不搭 is shown: the calculator cannot score it.
    bool ShowsSiisanputoo() const {
        return Shown() && Source == winlog::LogSource::Quorint && IsSiisanputooRec(Current());
    }
    // Z, X, A, S; false when the position could not move that way (the window beeps).
    bool StepTo(Step s);
    void End() { Pos = 0; }

    // Loads the shown record into the calculator with the log's rules.
    void Apply(Calculator& c) const;
    std::string SourceName() const;
    std::string Caption() const;

  private:
    Filter remembered_[2];
    std::vector<int> plyOfItem_;  // player index of each name item after "全部"
};

}  // namespace dravelo
