// png_check FILE...: each file must be a PNG of a whole main window, with the variety of
// a drawn table or form: not blank, not a single flat colour with a few marks.
#include <QHash>
#include <QImage>
#include <algorithm>
#include <cstdio>

namespace {

bool Check(const char* file) {
    const QImage image(QString::fromLocal8Bit(file));
    if (image.isNull()) {
        std::fprintf(stderr, "%s: missing or not an image\n", file);
        return false;
    }
    // Every main window of the suite is larger than this at scale 1.
    if (image.width() < 500 || image.height() < 400) {
        std::fprintf(stderr, "%s: %dx%d is not a whole window\n", file, image.width(),
                     image.height());
        return false;
    }
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    int most = 0;
    for (int n : counts) most = std::max(most, n);
    const double share = double(most) / (double(image.width()) * image.height());
    // Tiles, text and plates give hundreds of colours; a blank grab gives one or two.
    if (counts.size() < 64 || share > 0.85) {
        std::fprintf(stderr, "%s: %lld colours, the commonest covers %.0f%%: nearly blank\n", file,
                     static_cast<long long>(counts.size()), share * 100);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    bool ok = argc > 1;
    for (int i = 1; i < argc; ++i) ok = Check(argv[i]) && ok;
    return ok ? 0 : 1;
}
