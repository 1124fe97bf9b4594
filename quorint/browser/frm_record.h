// frmRecord: one record file's reports by year, month and mode, and its trend chart.
#pragma once

#include <QChartView>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <filesystem>
#include <string>

#include "rec_total.h"
#include "record_book.h"
#include "ui/fixed_dialog.h"

namespace quorint {

class FrmRecord : public ui::FixedDialog {
    Q_OBJECT
  public:
    // The mode list: the three reports, then the chart.
    static constexpr int kModeChart = 3;

    FrmRecord(QWidget* parent, const std::string& name, const std::filesystem::path& file);

  private:
    void DispRecord();
    void YearChanged();
    int ChosenYear() const;

    RecordBook book_;
    RecUnit trendUnit_ = RecUnit::Game;  // the unit of the last list shown
    QComboBox* cmbYear = nullptr;
    QComboBox* cmbMonth = nullptr;
    QComboBox* cmbRecMode = nullptr;
    QStackedWidget* pages_ = nullptr;
    QPlainTextEdit* txtRecord = nullptr;
    QChartView* chtTrend = nullptr;
};

}  // namespace quorint
