/*
 * Builds the win-details window shown after a settled win. Free functions turn game.Agari into the
 * caption and three plain-text columns: yaku names, their han, and the counter sticks with each
 * seat's score change. For a riichi win other than nagasi, rows of dora and ura-dora indicator
 * pictures from the dead wall follow. The window grows taller when there are more than five yaku.
 */
#include "frm_yaku.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialog_text.h"
#include "fit_caption.h"
#include "game_records.h"
#include "game_texts.h"
#include "seat.h"
#include "ui/pictures.h"

namespace quorint {
namespace {

// The AgariKind handled apart: its han lines read 満貫 and its score line takes the limit-name form.
constexpr int kNagasi = 3;

QString LineHan(const AgariInfo& a, int han) {
    return a.AgariKind == kNagasi ? QStringLiteral("満貫") : Q(HanText(han, a.YakuKind));
}

QLabel* ColumnLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}

// A row of indicator tiles after a caption, at the table's tile size.
QHBoxLayout* IndicatorRow(QWidget* parent, const char* name, const QString& caption,
                          const std::vector<PiCode>& tiles) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    auto* l = new QLabel(caption, parent);
    l->setMinimumWidth(96);
    row->addWidget(l);
    // Each picture is named from name plus a 1-based position, e.g. imgDora1. It is drawn from
    // picture code 1100 plus the tile code, at 32 x 40 scaled by the device pixel ratio.
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto* img = new QLabel(parent);
        img->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(name)).arg(i + 1));
        img->setPixmap(ui::Picture(1100 + tiles[i], QSize(32, 40), parent->devicePixelRatioF()));
        row->addWidget(img);
    }
    row->addStretch();
    return row;
}

}  // namespace

QString YakuCaption(const Game& game) {
    const AgariInfo& a = game.Agari;
    if (a.AgariHNo < 1 || a.AgariHNo > 4) return QString();  // no win settled
    const PlyInfo& w = game.Ply[a.AgariHNo];
    QString s = Q(w.Name) + QStringLiteral("（") + Q(PlyKindName(w.OyaFlg == 1)) +
                QStringLiteral("）さんの") + Q(AgariKindName(a.AgariKind)) +
                QStringLiteral("アガリ");
    // The discarder is named only for AgariKind 1 with a discarder seat in 1-4.
    if (a.AgariKind == 1 && a.FuriHNo >= 1 && a.FuriHNo <= 4) {
        s += QStringLiteral("／") + Q(game.Ply[a.FuriHNo].Name) + QStringLiteral("さんの振り込み");
    }
    return s;
}

QString YakuColumn(const Game& game) {
    const AgariInfo& a = game.Agari;
    QString s;
    for (int i = 1; i <= a.YakuSum; ++i) s += Q(a.Yaku[i].Name) + '\n';
    s += QStringLiteral("------------------\n合　計\n\n\n");
    // YakuKind 2 and limit-named or nagasi wins show the limit name before the score, with
    // different spacing. Any other win leads its score line with fu and han.
    if (a.YakuKind == 2) {
        s += Q(a.LimitName) + QStringLiteral("　　") + Full(a.AgariScore) + QStringLiteral("点\n");
    } else if (!a.LimitName.empty() || a.AgariKind == kNagasi) {
        s +=
            Q(a.LimitName) + QStringLiteral("　　　") + Full(a.AgariScore) + QStringLiteral("点\n");
    } else {
        s += QStringLiteral("《") + Full(a.Hu) + QStringLiteral("符》") + LineHan(a, a.HanTotal) +
             QStringLiteral("　") + Full(a.AgariScore) + QStringLiteral("点\n");
        // Four han and thirty fu reach the cap without a limit name.
        if (a.BaseScore >= 2000) s += QStringLiteral("      (満貫)\n");
    }
    return s;
}

QString HanColumn(const Game& game) {
    const AgariInfo& a = game.Agari;
    QString s;
    for (int i = 1; i <= a.YakuSum; ++i) s += LineHan(a, a.Yaku[i].Han) + '\n';
    s += QStringLiteral("-----\n") + LineHan(a, a.HanTotal) + '\n';
    return s;
}

QString ScoreChangeText(const Game& game) {
    const AgariInfo& a = game.Agari;
    QString s = QStringLiteral("ツミ棒＝") + Full(a.TumibooAt) + QStringLiteral("本\n") +
                QStringLiteral("リーチ棒＝") + Full(a.ReachbooAt) + QStringLiteral("本\n\n");
    for (int k = 1; k <= 4; ++k) {
        // Seats are listed in NextHNo order starting from the winner, and seats with no change are
        // skipped, so only payers and receivers appear.
        const int seat = NextHNo(a.AgariHNo, k);
        const int32_t change = a.ScoreChange[seat];
        if (change == 0) continue;
        s += Q(game.Ply[seat].Name) + ' ' + Full(change, true) + QStringLiteral("点\n");
    }
    return s;
}

FrmYaku::FrmYaku(QWidget* parent, const Game& game) : ui::FixedDialog(parent, YakuCaption(game)) {
    setObjectName(QStringLiteral("frmYaku"));
    lblYaku = ColumnLabel(this, "lblYaku", YakuColumn(game));
    lblHan = ColumnLabel(this, "lblHan", HanColumn(game));
    lblScore = ColumnLabel(this, "lblScore", ScoreChangeText(game));
    auto* cols = new QHBoxLayout;
    cols->setSpacing(24);
    cols->addWidget(lblYaku);
    cols->addWidget(lblHan);
    cols->addSpacing(16);
    cols->addWidget(lblScore, 1);
    cmdClose = AddCloseButton();
    cmdClose->setDefault(true);
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(20, 16, 20, 12);
    lay->addLayout(cols);
    // A riichi win: the ura-dora turned up on the table are repeated here, since this
    // window covers the dead wall.
    const int w = game.Agari.AgariHNo;
    // AgariHNo is range-checked first because it indexes game.Ply. The winner's Reach 2 then
    // selects the indicator rows.
    if (w >= 1 && w <= 4 && game.Agari.AgariKind != kNagasi && game.Ply[w].Reach == 2) {
        std::vector<PiCode> dora, ura;
        // Dora indicators come from WanPi[5], [7], [9] and so on, and ura indicators from
        // WanPi[6], [8] and so on, one per DoraCnt or UraCnt.
        for (int k = 1; k <= game.Ba.DoraCnt; ++k) dora.push_back(game.Ba.WanPi[3 + 2 * k].Pi);
        for (int k = 1; k <= game.Ba.UraCnt; ++k) ura.push_back(game.Ba.WanPi[4 + 2 * k].Pi);
        lay->addSpacing(8);
        lay->addLayout(IndicatorRow(this, "imgDora", QStringLiteral("ドラ表示牌"), dora));
        lay->addLayout(IndicatorRow(this, "imgUra", QStringLiteral("裏ドラ表示牌"), ura));
    }
    lay->addStretch();
    lay->addWidget(cmdClose, 0, Qt::AlignHCenter);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    // More than five yaku lines make the window taller, 250 twips a line.
    const int lines = game.Agari.YakuSum;
    // For example, six yaku give (1500 + 2000) / 15 = 233 pixels; five or fewer leave the height
    // to the layout.
    if (lines > 5) setMinimumHeight((250 * lines + 2000) / 15);
    FitCaption(this);
    FixSizeToLayout();
}

}  // namespace quorint
