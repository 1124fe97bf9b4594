// A program that hits a fatal error of the rules core: prints the box it sees, closes it,
// and must then end with status 1.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "core/dim.h"
#include "modal_driver.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::StartApplication(app);
    WhenModal<QMessageBox>([](QMessageBox* box) {
        std::printf("box: %s\n", box->text().toUtf8().constData());
        std::fflush(stdout);
        box->accept();
    });
    QTimer::singleShot(0, [] {
        core::Fatal("SetAllPi Error !!");
        std::printf("returned\n");
    });
    app.exec();
    std::printf("returned\n");
    return 0;
}
