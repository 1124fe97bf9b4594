#include "write_warning.h"

#include <QApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <filesystem>

#include "messages.h"
#include "textfile/write_failure.h"

namespace ui {
namespace {

QString FromPath(const std::filesystem::path& path) {
    const std::u8string u8 = path.u8string();
    return QString::fromUtf8(reinterpret_cast<const char*>(u8.data()),
                             static_cast<qsizetype>(u8.size()));
}

std::filesystem::path FullPath(const std::filesystem::path& path) {
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::absolute(path, ec).lexically_normal();
    return ec ? path : full;
}

// Warnings waiting to be shown, one box after the other rather than stacked.
QStringList pending;
bool draining = false;

void ShowPending() {
    draining = true;
    while (!pending.isEmpty()) Warn(QApplication::activeWindow(), pending.takeFirst());
    draining = false;
}

void WarnOnce(const std::filesystem::path& path) {
    if (!qApp) return;  // a write during shutdown: no window left to warn in
    static QSet<QString> warned;
    const std::filesystem::path full = FullPath(path);
    const QString key = FromPath(full);
    if (warned.contains(key)) return;
    warned.insert(key);
    // The file's name first; its folder, often long, below it.
    pending << QStringLiteral(
                   "次のファイルに書き込めませんでした。\n\n%1\n（%2）\n\n"
                   "ディスクの空きと書き込みの権限を確かめて下さい。")
                   .arg(FromPath(full.filename()), FromPath(full.parent_path()));
    // A box already open shows this one next; otherwise one is queued.
    if (!draining && pending.size() == 1) {
        QMetaObject::invokeMethod(qApp, ShowPending, Qt::QueuedConnection);
    }
}

bool anyFailed = false;

}  // namespace

void ReportWriteFailuresOnStderr(const char* program) {
    textfile::SetWriteFailureHandler([program](const std::filesystem::path& path) {
        anyFailed = true;
        static QSet<QString> told;
        const QString key = FromPath(FullPath(path));
        if (told.contains(key)) return;
        told.insert(key);
        std::fprintf(stderr, "%s: could not write %s\n", program, key.toLocal8Bit().constData());
    });
}

bool AnyWriteFailed() {
    return anyFailed;
}

void InstallWriteWarning() {
    textfile::SetWriteFailureHandler(WarnOnce);
}

}  // namespace ui
