// Saves a window as a PNG into $QUORINT_SHOT_DIR when it is set, for looking at it.
#pragma once

#include <QDir>
#include <QWidget>

inline void Shot(QWidget* w, const QString& name) {
    const QString dir = qEnvironmentVariable("QUORINT_SHOT_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1"));
    w->grab().save(QDir(dir).filePath(name + QStringLiteral("@") + scale + QStringLiteral(".png")));
}
