#include <sys/resource.h>
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "frm_quorint.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    quorint::FrmQuorint::ProgramStart();
    ui::PrepareApplication();
    QApplication app(argc, argv);
    QString error;
    const auto options = quorint::ParseWatchOptions(app.arguments(), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 2;
    }
    ui::StartApplication(app);
    quorint::FrmQuorint w(*options);
    w.Start();
    const int status = app.exec();
    if (options->report) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::fprintf(stderr, "longest event-loop gap during play: %.1f ms\npeak resident: %ld MB\n",
                     w.LongestGapMs(), usage.ru_maxrss / 1024);
    }
    return status != 0 ? status : w.ExitStatus();
}
