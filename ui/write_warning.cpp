#include "write_warning.h"

#include <QApplication>
#include <QSet>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "messages.h"
#include "textfile/failed_files.h"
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

// Watch mode's report of failed files, as the command-line tools give it.
std::optional<textfile::FailedFiles>& StderrReport() {
    static std::optional<textfile::FailedFiles> report;
    return report;
}

}  // namespace

void ReportWriteFailuresOnStderr(const char* program) {
    StderrReport().emplace(program);
}

bool AnyWriteFailed() {
    return StderrReport() && StderrReport()->Failures() > 0;
}

void InstallWriteWarning() {
    textfile::SetWriteFailureHandler(WarnOnce);
}

}  // namespace ui
