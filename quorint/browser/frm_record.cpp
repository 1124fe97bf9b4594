/*
 * Shows one record file's reports. The constructor builds the lists and a stacked pair of a text
 * report and a chart, then reads the file on a worker thread. Loaded runs back on the GUI thread,
 * fills and connects the lists, and DispRecord redraws from the chosen year, month and mode. The
 * lists stay disabled until the file has loaded, and the destructor stops and joins the reader.
 */
#include "frm_record.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "record_report.h"
#include "trend_chart.h"
#include "ui/messages.h"
#include "ui/utf8.h"

namespace quorint {

using ui::Q;

namespace {

// IPAGothic's half-width characters are exactly half its full-width ones: the
// reports' columns line up.
QFont ReportFont() {
    QFont f(QStringLiteral("IPAGothic"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setPixelSize(14);
    return f;
}

// Places the caption at x and its combo box 46 px to its right, on the top strip.
QComboBox* AddList(QWidget* parent, const char* label, const char* name, int x, int width) {
    auto* l = new QLabel(QString::fromLatin1(label), parent);
    l->setGeometry(x, 12, 44, 20);
    auto* c = new QComboBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x + 46, 9, width, 26);
    return c;
}

}  // namespace

FrmRecord::FrmRecord(QWidget* parent, const std::string& name, const std::filesystem::path& file)
    : ui::FixedDialog(parent, name == "共通" ? QStringLiteral("共通成績")
                                             : Q(name) + QStringLiteral("さんの成績")) {
    setObjectName(QStringLiteral("frmRecord"));
    cmbYear = AddList(this, "Year", "cmbYear", 12, 120);
    cmbMonth = AddList(this, "Month", "cmbMonth", 200, 90);
    cmbRecMode = AddList(this, "Mode", "cmbRecMode", 358, 130);

    pages_ = new QStackedWidget(this);
    pages_->setGeometry(12, 44, 656, 420);
    txtRecord = new QPlainTextEdit(pages_);
    txtRecord->setObjectName(QStringLiteral("txtRecord"));
    txtRecord->setReadOnly(true);
    txtRecord->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtRecord->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRecord->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtRecord->setFont(ReportFont());
    pages_->addWidget(txtRecord);
    chtTrend = new QChartView(pages_);
    chtTrend->setObjectName(QStringLiteral("chtTrend"));
    chtTrend->setRenderHint(QPainter::Antialiasing);
    pages_->addWidget(chtTrend);

    auto* close = AddCloseButton();
    close->setGeometry(290, 474, 100, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(680, 514);

    // Disabled until Loaded, so no choice can be made before the book exists.
    for (QComboBox* c : {cmbYear, cmbMonth, cmbRecMode}) c->setEnabled(false);
    loader_ = std::thread([this, file] {
        RecordBook book = LoadRecordBook(file, &stopLoading_);
        // A window closed during the load drops the book instead of posting it.
        if (stopLoading_) return;
        // Queued onto the window's thread, so Loaded and every widget change run on the GUI
        // thread, not on the reader.
        QMetaObject::invokeMethod(
            this, [this, b = std::move(book)]() mutable { Loaded(std::move(b)); },
            Qt::QueuedConnection);
    });
}

FrmRecord::~FrmRecord() {
    stopLoading_ = true;
    // The flag is also handed to LoadRecordBook; the join then waits for the reader before the
    // members are destroyed.
    loader_.join();
}

void FrmRecord::Loaded(RecordBook book) {
    book_ = std::move(book);
    for (QComboBox* c : {cmbYear, cmbMonth, cmbRecMode}) c->setEnabled(true);
    cmbYear->addItem(QStringLiteral("総合"));
    if (!book_.Empty()) {
        for (int y = book_.FirstYear; y <= book_.LastYear; ++y) cmbYear->addItem(Q(YearText(y)));
    }
    // Selects the last year, or 総合 when the book is empty and that is the only item.
    cmbYear->setCurrentIndex(cmbYear->count() - 1);
    cmbMonth->addItem(QStringLiteral("総合"));
    for (int m = 1; m <= 12; ++m) cmbMonth->addItem(Q(MonthText(m)));
    // The index equals the month number, because item 0 is 総合 and months 1 to 12 follow it.
    cmbMonth->setCurrentIndex(book_.LastMonth);
    for (const char* mode : {"ゲーム単位", "半荘単位", "表示の説明", "推移グラフ"}) {
        cmbRecMode->addItem(QString::fromUtf8(mode));
    }
    cmbRecMode->setCurrentIndex(0);
    DispRecord();
    // Connected after the first choices and the one DispRecord call above, so setting those
    // choices causes no extra redraws.
    connect(cmbYear, &QComboBox::currentIndexChanged, this, &FrmRecord::YearChanged);
    connect(cmbMonth, &QComboBox::currentIndexChanged, this, &FrmRecord::DispRecord);
    connect(cmbRecMode, &QComboBox::currentIndexChanged, this, &FrmRecord::DispRecord);
}

int FrmRecord::ChosenYear() const {
    const int i = cmbYear->currentIndex();
    // Index 0 (総合) gives 0, meaning all years. Otherwise, with FirstYear F, index 3 gives F + 2.
    return i <= 0 ? 0 : book_.FirstYear + i - 1;
}

void FrmRecord::YearChanged() {
    if (cmbYear->currentIndex() == 0) {
        // The blocker keeps this month change from running DispRecord a second time.
        const QSignalBlocker block(cmbMonth);
        cmbMonth->setCurrentIndex(0);
    }
    DispRecord();
}

void FrmRecord::DispRecord() {
    const int mode = cmbRecMode->currentIndex();
    // The chart has no month choice: it plots the months of the chosen year or all the years.
    cmbMonth->setEnabled(mode != kModeChart);
    if (mode == kModeChart) {
        DrawTrend(chtTrend, book_, trendUnit_, ChosenYear(), ReportFont());
        pages_->setCurrentWidget(chtTrend);
        return;
    }
    // The chart shows the unit of the list last looked at.
    if (mode == static_cast<int>(RecMode::Game)) trendUnit_ = RecUnit::Game;
    if (mode == static_cast<int>(RecMode::Hanchan)) trendUnit_ = RecUnit::Hanchan;
    // The combo index is cast to RecMode, so the mode list's order in Loaded must keep matching
    // RecMode's order.
    const RecordReport rep = quorint::DispRecord(book_, static_cast<RecMode>(mode), ChosenYear(),
                                                 cmbMonth->currentIndex());
    txtRecord->setPlainText(Q(rep.Text));
    pages_->setCurrentWidget(txtRecord);
    // Shows one notice for each entry of DivisionYears.
    for (size_t i = 0; i < rep.DivisionYears.size(); ++i) ui::Notice(this, Q(kDivisionMessage));
}

}  // namespace quorint
