// A close request from the window frame, sent to a shown dialog, and what it did.
#pragma once

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace ui::test {

// What a close from the frame must do to one dialog: close it with `result` (the dialog's
// own cancel or close button ran), or leave it open when it has no way to cancel.
struct CloseCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
    bool closes;
    int result = QDialog::Rejected;
};

// Every case's failure, one line each; empty when all behave.
inline QStringList CheckCloseRequests(const std::vector<CloseCase>& cases) {
    QStringList failures;
    for (const CloseCase& c : cases) {
        std::unique_ptr<QDialog> d = c.make();
        d->setResult(-1);
        d->show();
        QCloseEvent e;
        QApplication::sendEvent(d.get(), &e);
        QApplication::processEvents();
        const bool closed = !d->isVisible();
        if (closed != c.closes) {
            failures << QStringLiteral("%1: %2").arg(QString::fromUtf8(c.name),
                                                     closed ? "closed" : "stayed open");
        } else if (closed && d->result() != c.result) {
            failures << QStringLiteral("%1: result %2, expected %3")
                            .arg(QString::fromUtf8(c.name))
                            .arg(d->result())
                            .arg(c.result);
        }
        d->hide();
    }
    return failures;
}

}  // namespace ui::test
