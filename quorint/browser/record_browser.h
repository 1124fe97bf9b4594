// The record browser's entry point, for the menu "過去の成績(&P)...".
#pragma once

#include <QString>
#include <QWidget>

namespace quorint {

// Shows frmDispRecPlayer modally over the record files of the folder ("quorintdat" of
// the working folder unless given).
void OpenRecordBrowser(QWidget* parent, const QString& folder = QStringLiteral("quorintdat"));

}  // namespace quorint
