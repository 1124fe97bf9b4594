/*
 * Turns stored explanation texts into display lines and builds the glossary dialog. The page's
 * terms fill a list, and choosing a row shows that term's text in the framed label.
 */
#include "frm_yougo.h"

#include <QPushButton>

#include "yaku_texts.h"

namespace dravelo {

// The order of the two replacements matters: "／" becomes a line break before "￥" becomes "／", so
// the slashes produced by the yen step stay literal. FrmYaku calls this with yen false.
QString ExplainLines(std::string_view text, bool yen) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("／"), QStringLiteral("\n"));
    if (yen) s.replace(QStringLiteral("￥"), QStringLiteral("／"));
    return s;
}

FrmYougo::FrmYougo(QWidget* parent, int page)
    : ui::FixedDialog(parent, page == 1 ? QStringLiteral("用語説明（基本符関連）")
                                        : QStringLiteral("用語説明（面子関連）")) {
    setObjectName(QStringLiteral("frmYougo"));
    lstYougo = new QListWidget(this);
    lstYougo->setObjectName(QStringLiteral("lstYougo"));
    lstYougo->setGeometry(10, 10, 140, 270);
    lstYougo->setStyleSheet(QStringLiteral("font-size:14px;"));
    lblYougo = new QLabel(this);
    lblYougo->setObjectName(QStringLiteral("lblYougo"));
    lblYougo->setGeometry(160, 10, 440, 270);
    lblYougo->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblYougo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblYougo->setMargin(8);
    lblYougo->setStyleSheet(QStringLiteral("background:#ffffff; font-size:14px;"));
    auto* close = AddCloseButton();
    close->setGeometry(255, 292, 100, 30);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(610, 334);

    const std::span<const GlossaryTerm> entries = YougoPage(page);
    for (const GlossaryTerm& e : entries) {
        lstYougo->addItem(QString::fromUtf8(e.term.data(), static_cast<qsizetype>(e.term.size())));
    }
    // The span is captured by value and the row is bounds-checked, so a row of -1 or one past the
    // end shows nothing.
    connect(lstYougo, &QListWidget::currentRowChanged, this, [this, entries](int row) {
        if (row < 0 || row >= static_cast<int>(entries.size())) return;
        lblYougo->setText(ExplainLines(entries[static_cast<size_t>(row)].text, true));
    });
    // Selecting row 0 after the connect shows the first term at once.
    lstYougo->setCurrentRow(0);
}

}  // namespace dravelo
