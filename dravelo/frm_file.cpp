/*
 * A dialog over the ten numbered slots of the current data file, used to load a slot into the main
 * window (mode 1) or save the main window's entry into a slot (mode 2). It reads the file into the
 * main window's dataList, shows each slot's comment, marks result-state entries with ＊, and tracks
 * one selected slot. Choosing a file rereads the list. Exe either packs calc into the slot and
 * writes the file, or unpacks the slot into calc. Because it edits the main window's settings
 * directly, キャンセル restores the name and number saved at construction.
 */
#include "frm_file.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "frm_dravelo.h"
#include "frm_fname.h"
#include "textfile/user_text.h"
#include "ui/input_box.h"
#include "ui/messages.h"

namespace dravelo {
namespace {

// Leading and trailing half-width and full-width spaces removed.
QString TrimSpaces(QString s) {
    const auto blank = [](QChar c) { return c == u' ' || c == u'\u3000'; };
    while (!s.isEmpty() && blank(s.front())) s.remove(0, 1);
    while (!s.isEmpty() && blank(s.back())) s.chop(1);
    return s;
}

}  // namespace

FrmFile::FrmFile(FrmDravelo* main, int fileMode)
    : ui::FixedDialog(main, QString()), main_(main), fileMode_(fileMode) {
    setObjectName(QStringLiteral("frmFile"));
    // Kept for Cancel, since FileSel changes the main window's settings while the dialog is open.
    savedName_ = main->ini.DataName;
    savedNo_ = main->ini.DataNo;
    auto* lay = new QGridLayout(this);
    static const char* const kCircled[] = {"①", "②", "③", "④", "⑤", "⑥", "⑦", "⑧", "⑨", "⑩"};
    // Slots run from 1 to 10 and sit in grid rows 0 to 9.
    for (int i = 1; i <= 10; ++i) {
        auto* no = new QLabel(QString::fromUtf8(kCircled[i - 1]), this);
        no->setObjectName(QStringLiteral("lblNo_%1").arg(i));
        lblComment[i] = new ClickLabel(this);
        lblComment[i]->setObjectName(QStringLiteral("lblComment_%1").arg(i));
        lblComment[i]->setFrameStyle(QFrame::Box | QFrame::Plain);
        lblComment[i]->setMinimumSize(300, 22);
        lblComment[i]->setAutoFillBackground(true);
        lblAgari[i] = new QLabel(QStringLiteral("＊"), this);
        // Keeps the column width when the ＊ is hidden, so the rows stay aligned.
        QSizePolicy keep = lblAgari[i]->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        lblAgari[i]->setSizePolicy(keep);
        lblAgari[i]->setObjectName(QStringLiteral("lblAgari_%1").arg(i));
        lay->addWidget(no, i - 1, 0);
        lay->addWidget(lblComment[i], i - 1, 1);
        lay->addWidget(lblAgari[i], i - 1, 2);
        connect(lblComment[i], &ClickLabel::pressed, this,
                [this, i](auto, auto) { SelectSlot(i); });
    }
    auto* buttons = new QHBoxLayout;
    auto* sel = new QPushButton(QStringLiteral("ファイル選択"), this);
    sel->setObjectName(QStringLiteral("cmdFileSel"));
    cmdExe = new QPushButton(fileMode == 1 ? QStringLiteral("入力") : QStringLiteral("出力"), this);
    cmdExe->setObjectName(QStringLiteral("cmdExe"));
    auto* cancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cancel->setObjectName(QStringLiteral("cmdCansel"));
    SetCancelButton(cancel);
    for (QPushButton* b : {sel, cmdExe, cancel}) buttons->addWidget(b);
    lay->addLayout(buttons, 10, 0, 1, 3);
    connect(sel, &QPushButton::clicked, this, &FrmFile::FileSel);
    connect(cmdExe, &QPushButton::clicked, this, &FrmFile::Exe);
    connect(cancel, &QPushButton::clicked, this, &FrmFile::Cancel);
    // The file is read before a slot is selected, because SelectSlot enables the input button from
    // the slot's comment.
    ReadAndShow();
    SelectSlot(main->ini.DataNo);
}

void FrmFile::ReadAndShow() {
    DataFileRead rd = ReadDataFile(main_->ini.DataName);
    main_->dataList = std::move(rd.list);
    // The flag is set when the file exists but was not fully read. It goes to WriteDataFile and is
    // cleared only after a successful write.
    main_->dataReadIncomplete = rd.exists && !rd.complete;
    ShowSlots();
}

void FrmFile::ShowSlots() {
    for (int i = 1; i <= 10; ++i) {
        const HandRec& r = main_->dataList[i];
        lblComment[i]->setText(QString::fromStdString(r.Comment));
        lblAgari[i]->setVisible(r.State == kStateResult);
    }
    setWindowTitle(
        (fileMode_ == 1 ? QStringLiteral("データ入力[") : QStringLiteral("データ出力[")) +
        QString::fromStdString(main_->ini.DataName) + QStringLiteral("]（＊は問題形式）"));
}

void FrmFile::SelectSlot(int slot) {
    // Out-of-range numbers fall back to slot 1, for example a stored DataNo of 0.
    if (slot < 1 || slot > 10) slot = 1;
    selected_ = slot;
    for (int i = 1; i <= 10; ++i) {
        QPalette pal = lblComment[i]->palette();
        pal.setColor(QPalette::Window, i == slot ? QColor(255, 255, 0) : QColor(255, 255, 255));
        lblComment[i]->setPalette(pal);
    }
    // In input mode a slot with an empty comment cannot be loaded.
    if (fileMode_ == 1) cmdExe->setEnabled(!main_->dataList[slot].Comment.empty());
}

void FrmFile::FileSel() {
    FrmFName f(this,
               fileMode_ == 1 ? QStringLiteral("入力ファイル") : QStringLiteral("出力ファイル"),
               main_->ini.DataName);
    f.exec();
    if (f.name().empty()) return;
    main_->ini.DataName = f.name();
    ReadAndShow();
    // A newly chosen file always starts at slot 1.
    main_->ini.DataNo = 1;
    SelectSlot(1);
}

void FrmFile::Exe() {
    if (fileMode_ == 2) {
        // Saving needs a file name. A cancelled input or an empty or all-space comment saves
        // nothing and leaves the dialog open.
        if (main_->ini.DataName.empty()) {
            ui::Caution(this, QStringLiteral("データファイルを選択（又は作成）してください。"));
            return;
        }
        const auto text = ui::InputBox(this, QStringLiteral("コメントを入力して下さい"),
                                       QStringLiteral("コメント入力"),
                                       QString::fromStdString(main_->dataList[selected_].Comment));
        if (!text) return;
        const QString comment = TrimSpaces(*text);
        if (comment.isEmpty()) return;
        main_->DataComment = textfile::SanitizeUserText(comment.toStdString());
        main_->dataList[selected_] = PackHandRec(main_->calc, main_->DataComment);
        // The slot stays updated in dataList and the dialog still accepts, whatever the write
        // returns.
        if (WriteDataFile(main_->ini.DataName, main_->dataList, main_->dataReadIncomplete)) {
            main_->dataReadIncomplete = false;
        }
    } else {
        UnpackHandRec(main_->dataList[selected_], main_->calc, main_->DataComment);
    }
    // The slot used becomes the default the next time the dialog opens.
    main_->ini.DataNo = static_cast<int16_t>(selected_);
    done(Accepted);
}

void FrmFile::Cancel() {
    main_->ini.DataName = savedName_;
    main_->ini.DataNo = static_cast<int16_t>(savedNo_);
    done(Rejected);
}

}  // namespace dravelo
