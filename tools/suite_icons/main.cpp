// Draws the three programs' desktop icons at build time with the suite's own picture
// code: PNG files at the icon theme's sizes and one scalable SVG per program.
//   suite-icons OUTDIR   writes OUTDIR/<size>x<size>/<id>.png and OUTDIR/scalable/<id>.svg
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <cstdio>

#include "ui/program_icon.h"

namespace {
// The generator writes the size in millimetres; icon themes expect pixels.
bool SizeInPixels(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(f.readAll());
    f.close();
    text.replace(QRegularExpression(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\"")),
                 QStringLiteral("<svg width=\"256\" height=\"256\""));
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) > 0;
}
}  // namespace

int main(int argc, char** argv) {
    // The outlines of the tile faces need the font database, not a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: suite-icons OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    for (const auto& icon : ui::ProgramIcons()) {
        for (const int size : ui::kProgramIconSizes) {
            const QString dir = QStringLiteral("%1/%2x%2").arg(out).arg(size);
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter p(&image);
            ui::PaintProgramIcon(p, icon, size);
            p.end();
            if (!QDir().mkpath(dir) || !image.save(dir + '/' + icon.id + ".png")) {
                std::fprintf(stderr, "suite-icons: cannot write %s\n", qPrintable(dir));
                return 1;
            }
        }
        const QString dir = out + QStringLiteral("/scalable");
        QDir().mkpath(dir);
        QSvgGenerator svg;
        svg.setFileName(dir + '/' + icon.id + ".svg");
        svg.setSize(QSize(256, 256));
        svg.setViewBox(QRect(0, 0, 256, 256));
        svg.setTitle(icon.id);
        QPainter p;
        if (!p.begin(&svg)) {
            std::fprintf(stderr, "suite-icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
        ui::PaintProgramIcon(p, icon, 256);
        p.end();
        if (!SizeInPixels(svg.fileName())) {
            std::fprintf(stderr, "suite-icons: cannot write %s\n", qPrintable(svg.fileName()));
            return 1;
        }
    }
    return 0;
}
