/*
 * Loads a win log into an OskelView and lists the labels of the matching wins, narrowed by two
 * combo boxes: one for hanchan number and one for player name. The view is loaded before anything
 * else is built, because the window title, both combo lists and the starting filter all come from
 * it. After the start, each change of either combo sends both indices to the view and refills the
 * list. 選択 gives the view the selected row, and 最新データ asks it for its latest entry; both then
 * close the dialog as accepted.
 */
#include "frm_oskel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "dravelo/model/last_game_log.h"

namespace dravelo {
namespace {

// Copies each std::string into a QStringList in the same order, so an empty vector gives an empty
// list and the combo or list stays empty.
QStringList Items(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& s : items) out << QString::fromStdString(s);
    return out;
}

}  // namespace

FrmOskel::FrmOskel(QWidget* parent, OskelView& view, winlog::LogSource source)
    : ui::FixedDialog(parent, QString()), view_(view) {
    setObjectName(QStringLiteral("frmOskel"));
    // Load has to come first: SourceName, HanchanItems, PlyItems and StartFilter are all read from
    // the view below.
    view_.Load(source, LastGameLogPath(source));
    setWindowTitle(QString::fromStdString(view_.SourceName()) + QStringLiteral("データ"));

    auto* lay = new QGridLayout(this);
    auto* lblHanchanNo = new QLabel(QStringLiteral("半荘Ｎｏ"), this);
    cmbHanchanNo = new QComboBox(this);
    cmbHanchanNo->setObjectName(QStringLiteral("cmbHanchanNo"));
    cmbHanchanNo->addItems(Items(view_.HanchanItems()));
    auto* lblPlyName = new QLabel(QStringLiteral("名前"), this);
    cmbPlyName = new QComboBox(this);
    cmbPlyName->setObjectName(QStringLiteral("cmbPlyName"));
    cmbPlyName->addItems(Items(view_.PlyItems()));
    cmbPlyName->setMinimumWidth(150);
    auto* filters = new QHBoxLayout;
    filters->addWidget(lblHanchanNo);
    filters->addWidget(cmbHanchanNo);
    filters->addSpacing(16);
    filters->addWidget(lblPlyName);
    filters->addWidget(cmbPlyName);
    filters->addStretch();
    lay->addLayout(filters, 0, 0);

    lstAgariMidasi = new QListWidget(this);
    lstAgariMidasi->setObjectName(QStringLiteral("lstAgariMidasi"));
    lstAgariMidasi->setMinimumSize(400, 260);
    lay->addWidget(lstAgariMidasi, 1, 0);

    auto* buttons = new QHBoxLayout;
    auto* cmdExe = new QPushButton(QStringLiteral("選択"), this);
    cmdExe->setObjectName(QStringLiteral("cmdExe"));
    auto* cmdNewData = new QPushButton(QStringLiteral("最新データ"), this);
    cmdNewData->setObjectName(QStringLiteral("cmdNewData"));
    buttons->addStretch();
    buttons->addWidget(cmdExe);
    buttons->addWidget(cmdNewData);
    lay->addLayout(buttons, 2, 0);

    // The start indices are set before the signals are connected, so ApplyFilter is called once by
    // hand to build the first list.
    const OskelView::Filter start = view_.StartFilter();
    filling_ = true;
    cmbHanchanNo->setCurrentIndex(start.Hanchan);
    cmbPlyName->setCurrentIndex(start.Ply);
    filling_ = false;
    ApplyFilter();

    for (QComboBox* c : {cmbHanchanNo, cmbPlyName}) {
        // One lambda serves both combos, and each one re-applies the whole filter, not only the
        // part that changed; nothing happens while filling_ is set.
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            if (!filling_) ApplyFilter();
        });
    }
    connect(cmdExe, &QPushButton::clicked, this, &FrmOskel::Exe);
    connect(cmdNewData, &QPushButton::clicked, this, &FrmOskel::NewData);
}

// Hands both current indices to the view, then clears the list and fills it with the view's labels
// for the new filter. The first row is selected only when there is at least one match, so an empty
// result leaves currentRow() at -1.
void FrmOskel::ApplyFilter() {
    view_.SetFilter({cmbHanchanNo->currentIndex(), cmbPlyName->currentIndex()});
    lstAgariMidasi->clear();
    lstAgariMidasi->addItems(Items(view_.MatchLabels()));
    if (lstAgariMidasi->count() > 0) lstAgariMidasi->setCurrentRow(0);
}

void FrmOskel::Exe() {
    // The view is given a 1-based position: row 0 becomes 1, and an empty list (row -1) becomes 0.
    view_.Choose(lstAgariMidasi->currentRow() + 1);
    done(Accepted);
}

void FrmOskel::NewData() {
    view_.ChooseLatest();
    done(Accepted);
}

}  // namespace dravelo
