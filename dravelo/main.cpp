#include <QApplication>

#include "frm_dravelo.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    dravelo::FrmDravelo w;
    w.Start(true);
    return app.exec();
}
