/*
 * Shows an explanation dialog: a kind selector filters the list of yaku, yakuman and dora texts.
 * The selected text is shown with up to fourteen example tile pictures and a combo of the glossary
 * terms that appear in it. ListKind and the win list both go through SetList, which stores the
 * entries and shows the first one; ShowEntry then fills the glossary combo, and ShowGoi shows the
 * chosen term's text. After a win the list holds only what the win scored, and the selector is
 * disabled.
 */
#include "frm_yaku.h"

#include <QPushButton>

#include "core/yaku_table.h"
#include "dravelo/model/result_view.h"
#include "frm_yougo.h"
#include "ui/utf8.h"

namespace dravelo {

using ui::Q;

namespace {

// Kinds follow the combo's item order: 0 all, 1 to 5 the han classes, 6 yakuman, 7 dora.
constexpr int kKindAll = 0, kKindMan = 6, kKindDora = 7;
// Maps kinds 1 to 5 to han, so kind 5 lists the 6-han yaku. Entry 0 is never used as a filter,
// because kind 0 lists everything.
constexpr int kHanClass[] = {0, 1, 2, 3, 4, 6};  // by kind 1..5

// The picture of an example code: the tile, its highlighted look, or a kan plate.
int ExamplePicture(int code) {
    if (code == 98) return kPicAnKan;
    if (code == 99) return kPicMinKan;
    if (code > 50) return 1150 + code;
    return kPicTile + code;
}

// Gives both text labels the same framed, white, top-left look.
QLabel* Bordered(ClickLabel* l, const QRect& r) {
    l->setGeometry(r);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(8);
    l->setStyleSheet(QStringLiteral("background:#ffffff; font-size:14px;"));
    return l;
}

}  // namespace

FrmYaku::FrmYaku(QWidget* parent, const Calculator& c)
    : ui::FixedDialog(parent, QStringLiteral("役の説明（役全般）")) {
    setObjectName(QStringLiteral("frmYaku"));
    auto* kindLabel = new QLabel(QStringLiteral("役の種類"), this);
    kindLabel->setGeometry(10, 12, 64, 24);
    cmbYakuKind = new QComboBox(this);
    cmbYakuKind->setObjectName(QStringLiteral("cmbYakuKind"));
    cmbYakuKind->setGeometry(76, 10, 110, 26);
    cmbYakuKind->addItems({QStringLiteral("全体"), QStringLiteral("一飜役"),
                           QStringLiteral("二飜役"), QStringLiteral("三飜役"),
                           QStringLiteral("四飜役"), QStringLiteral("六飜役"),
                           QStringLiteral("役満役"), QStringLiteral("ドラ")});
    lstYaku = new QListWidget(this);
    lstYaku->setObjectName(QStringLiteral("lstYaku"));
    lstYaku->setGeometry(10, 44, 176, 384);
    lstYaku->setStyleSheet(QStringLiteral("font-size:14px;"));
    lblYaku = new ClickLabel(this);
    lblYaku->setObjectName(QStringLiteral("lblYaku"));
    Bordered(lblYaku, QRect(196, 10, 500, 204));
    for (int i = 1; i <= 14; ++i) {
        imgTPi[i] = new PicLabel(this);
        imgTPi[i]->setObjectName(QStringLiteral("imgTPi_%1").arg(i));
        // Pictures step 32 px with a width of 33 px, so neighbours overlap by one pixel; all of
        // them start hidden.
        imgTPi[i]->setGeometry(200 + (i - 1) * 32, 224, 33, 41);
        imgTPi[i]->hide();
    }
    auto* goiLabel = new QLabel(QStringLiteral("関連用語"), this);
    goiLabel->setGeometry(196, 278, 70, 26);
    cmbGoi = new QComboBox(this);
    cmbGoi->setObjectName(QStringLiteral("cmbGoi"));
    cmbGoi->setGeometry(270, 278, 160, 26);
    lblGoi = new ClickLabel(this);
    lblGoi->setObjectName(QStringLiteral("lblGoi"));
    Bordered(lblGoi, QRect(196, 310, 500, 118));
    auto* close = AddCloseButton();
    close->setGeometry(303, 438, 100, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(706, 480);

    // A click on a text label moves the focus to the control that drives it.
    connect(lblYaku, &ClickLabel::pressed, this, [this] { lstYaku->setFocus(); });
    connect(lblGoi, &ClickLabel::pressed, this, [this] { cmbGoi->setFocus(); });
    connect(lstYaku, &QListWidget::currentRowChanged, this, &FrmYaku::ShowEntry);
    connect(cmbGoi, &QComboBox::currentIndexChanged, this, &FrmYaku::ShowGoi);
    connect(cmbYakuKind, &QComboBox::currentIndexChanged, this, &FrmYaku::ListKind);

    if (c.CalState != kStateResult) {
        ListKind(kKindAll);
        return;
    }
    // After a win: only what it scored, and the kind cannot be changed.
    setWindowTitle(QStringLiteral("役の説明（アガリ役）"));
    std::vector<const ExplainText*> scored;
    // Summary.Kind 1 lists the flagged yakuman. Any other kind lists the yaku that scored han,
    // followed by dora if any was counted.
    if (c.result.Summary.Kind == 1) {
        for (int i = 1; i <= kYakuManTexts; ++i) {
            if (c.result.Man.YakuManFlg[i] > 0) scored.push_back(&YakuManText(i));
        }
    } else {
        for (int i = 1; i <= kYakuTexts; ++i) {
            if (c.result.Nml.YakuNmlHan[i] > 0) scored.push_back(&YakuText(i));
        }
        if (c.result.Nml.DoraSum > 0) scored.push_back(&DoraText());
    }
    // Disabling the selector keeps ListKind from replacing the scored list.
    cmbYakuKind->setEnabled(false);
    SetList(scored);
}

void FrmYaku::ListKind(int kind) {
    std::vector<const ExplainText*> list;
    const bool all = kind == kKindAll;
    // Only kinds 0 to 5 look at yaku. Kinds 1 to 5 keep those whose han matches, and an id with no
    // YakuInfo is listed only under 全体.
    if (all || (kind >= 1 && kind <= 5)) {
        for (int i = 1; i <= kYakuTexts; ++i) {
            const core::YakuInfo* y = core::YakuById(core::Program::Calculator, i);
            if (all || (y && y->han == kHanClass[kind])) list.push_back(&YakuText(i));
        }
    }
    if (all || kind == kKindMan) {
        for (int i = 1; i <= kYakuManTexts; ++i) list.push_back(&YakuManText(i));
    }
    if (all || kind == kKindDora) list.push_back(&DoraText());
    SetList(list);
}

void FrmYaku::SetList(const std::vector<const ExplainText*>& entries) {
    // entries_ is replaced before the list is rebuilt, so ShowEntry indexes the new entries. The
    // list's signals are blocked while it is cleared and filled, so the first entry is shown by
    // the explicit ShowEntry(0). With no entries the labels are not touched.
    entries_ = entries;
    const QSignalBlocker block(lstYaku);
    lstYaku->clear();
    for (const ExplainText* e : entries_) lstYaku->addItem(Q(e->name));
    lstYaku->setCurrentRow(-1);
    if (!entries_.empty()) {
        lstYaku->setCurrentRow(0);
        ShowEntry(0);
    }
}

void FrmYaku::ShowEntry(int row) {
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    const ExplainText& e = *entries_[static_cast<size_t>(row)];
    lblYaku->setText(ExplainLines(e.text, false));
    // The i-th code sits at characters 3i - 2 and 3i - 1 (1-based).
    const bool example = e.example.size() >= 14 * 3 - 1;
    for (int i = 1; i <= 14; ++i) {
        if (!example) {
            imgTPi[i]->hide();
            continue;
        }
        const size_t at = static_cast<size_t>(3 * i - 3);
        // The first character gives the tens and the second the units, so "12" gives code 12.
        const int code = (e.example[at] - '0') * 10 + (e.example[at + 1] - '0');
        imgTPi[i]->SetPicture(ExamplePicture(code));
        imgTPi[i]->show();
    }
    goi_.clear();
    // Each glossary term found anywhere in the text is offered, in the glossary's own order.
    for (const GlossaryTerm& g : Glossary()) {
        if (e.text.find(g.term) != std::string_view::npos) goi_.push_back(&g);
    }
    // The combo's signals are blocked while it is refilled. lblGoi is cleared first, so a text
    // with no terms leaves it empty, and the first term is shown explicitly.
    const QSignalBlocker block(cmbGoi);
    cmbGoi->clear();
    lblGoi->clear();
    for (const GlossaryTerm* g : goi_) cmbGoi->addItem(Q(g->term));
    if (!goi_.empty()) {
        cmbGoi->setCurrentIndex(0);
        ShowGoi(0);
    }
}

void FrmYaku::ShowGoi(int index) {
    if (index < 0 || index >= static_cast<int>(goi_.size())) return;
    lblGoi->setText(ExplainLines(goi_[static_cast<size_t>(index)]->text, false));
}

}  // namespace dravelo
