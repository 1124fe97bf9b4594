// suite-aids-screenshots OUTDIR: the pictures of the games' learning aids, made from
// the real windows on scripted hands, each program in a fresh temporary folder.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "shots.h"
#include "ui/app_start.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: suite-aids-screenshots OUTDIR\n");
        return 2;
    }
    qputenv("QT_SCALE_FACTOR", "1");
    ui::PrepareApplication();
    QApplication app(argc, argv);
    ui::StartApplication(app);
    QApplication::setQuitOnLastWindowClosed(false);
    const QDir out(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
    QTemporaryDir temp;
    if (!QDir().mkpath(out.path()) || !temp.isValid()) return 1;
    bool ok = true;
    const auto run = [&](const char* name, bool (*shoot)(const QDir&)) {
        const QString dir = QDir(temp.path()).filePath(QLatin1String(name));
        QDir().mkpath(dir);
        QDir::setCurrent(dir);
        if (!shoot(out)) {
            std::fprintf(stderr, "%s: no picture\n", name);
            ok = false;
        }
    };
    run("quorint", shots::ShootQuorintAids);
    run("saplomu", shots::ShootSaplomuAids);
    return ok ? 0 : 1;
}
