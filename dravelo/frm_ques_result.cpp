/*
 * Shows the points of a finished question set as a large red number followed by 点. Below it is the
 * comment that QuesComment gives for the same points. The close button accepts the dialog.
 */
#include "frm_ques_result.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/num_to_str.h"
#include "ques_grade.h"

namespace dravelo {

FrmQuesResult::FrmQuesResult(QWidget* parent, int points)
    : ui::FixedDialog(parent, QStringLiteral("☆☆ 結果発表 ☆☆")) {
    setObjectName(QStringLiteral("frmQuesResult"));
    auto* lay = new QVBoxLayout(this);
    lay->setContentsMargins(24, 18, 24, 14);
    lay->setSpacing(12);
    auto* result =
        new QLabel(QString::fromStdString(core::FullWidth(points)) + QStringLiteral("点"), this);
    result->setObjectName(QStringLiteral("lblResult"));
    result->setAlignment(Qt::AlignCenter);
    result->setStyleSheet(QStringLiteral("font-size:36px; font-weight:bold; color:#c7222a;"));
    lay->addWidget(result);
    // The comment depends only on points, so the same score always gets the same comment.
    auto* comment = new QLabel(QString::fromStdString(QuesComment(points)), this);
    comment->setObjectName(QStringLiteral("lblComment"));
    comment->setAlignment(Qt::AlignCenter);
    comment->setStyleSheet(QStringLiteral("font-size:18px; color:#1f4f9f;"));
    lay->addWidget(comment);
    auto* close = AddCloseButton();
    close->setMinimumWidth(100);
    lay->addWidget(close, 0, Qt::AlignHCenter);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    setMinimumWidth(320);
}

}  // namespace dravelo
