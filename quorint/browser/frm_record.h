// frmRecord: one record file's reports by year, month and mode, and its trend chart.
#pragma once

#include <QChartView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>

#include "rec_total.h"
#include "record_book.h"
#include "ui/fixed_dialog.h"

namespace quorint {

class FrmRecord : public ui::FixedDialog {
    Q_OBJECT
  public:
    // The mode list: the three reports, then the chart.
    static constexpr int kModeChart = 3;

    // Shows at once; the lists and reports follow once the file is read, which may take a
    // while for years of records.
    FrmRecord(QWidget* parent, const std::string& name, const std::filesystem::path& file);
    ~FrmRecord() override;

  private:
    void Loaded(RecordBook book);
    void DispRecord();
    void YearChanged();
    int ChosenYear() const;

    RecordBook book_;
    RecUnit trendUnit_ = RecUnit::Game;  // the unit of the last list shown
    std::atomic<bool> stopLoading_{false};
    std::thread loader_;
    QComboBox* cmbYear = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbRecMode = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPlainTextEdit* txtRecord = nullptr;
    QChartView* chtTrend = nullptr;
};

}  // namespace quorint
