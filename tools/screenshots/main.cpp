// suite-screenshots OUTDIR [WORKDIR]: the README's pictures, made from the real windows.
// The programs run in WORKDIR (default: a temporary folder), which then holds the files
// they wrote on the way: settings, win-log headers, the per-hand record.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "shots.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: suite-screenshots OUTDIR [WORKDIR]\n");
        return 2;
    }
    qputenv("QT_SCALE_FACTOR", "1");
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);

    const auto absolute = [](const char* arg) {
        return QDir(QDir::current().absoluteFilePath(QString::fromLocal8Bit(arg)));
    };
    const QDir out = absolute(argv[1]);
    QTemporaryDir temp;
    const QDir work = argc == 3 ? absolute(argv[2]) : QDir(temp.path());
    for (const QDir& d : {out, work}) {
        if (!QDir().mkpath(d.path())) {
            std::fprintf(stderr, "could not make %s\n", qPrintable(d.path()));
            return 1;
        }
    }
    bool ok = true;
    // Each program starts in a fresh, empty folder: no settings or records of the user.
    const auto run = [&](const char* name, bool (*shoot)(const QDir&)) {
        const QString dir = work.filePath(QLatin1String(name));
        QDir(dir).removeRecursively();
        QDir().mkpath(dir);
        QDir::setCurrent(dir);
        if (!shoot(out)) {
            std::fprintf(stderr, "%s: no picture\n", name);
            ok = false;
        }
    };
    run("dravelo", shots::ShootDravelo);
    run("quorint", shots::ShootQuorint);
    run("saplomu", shots::ShootSaplomu);

    return ok ? 0 : 1;
}
