#include "unfinishedreply.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace {

// Folder of the marks: $XDG_RUNTIME_DIR/varlok/unfinished, or a folder of
// this user's under the system's temporary folder.
QString markFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/varlok/unfinished");
#ifdef Q_OS_WIN
    return QDir::tempPath() + QStringLiteral("/varlok/unfinished"); // the user's own there
#else
    return QDir::tempPath() + QStringLiteral("/varlok-%1/unfinished").arg(::getuid());
#endif
}

} // namespace

void unfinishedReply::startOn(const QString &device)
{
    // One file name per device path, and never a name Windows keeps for a device ("COM3").
    markPath = markFolder() + QStringLiteral("/line-") + QString::fromLatin1(QUrl::toPercentEncoding(device));
}

unfinishedReply::wait unfinishedReply::awaitQuiet(const listener &listen, std::chrono::milliseconds limit) const
{
    if (!isMarked(limit))
        return wait::quiet;
    const QDeadlineTimer busyLimit(limit);
    for (;;) {
        const heard end = listen(QDeadlineTimer(endSilence));
        if (end != heard::bytes)
            return end == heard::silence ? wait::quiet : wait::stopped;
        if (busyLimit.hasExpired())
            return wait::neverQuiet;
    }
}

void unfinishedReply::commandSent()
{
    QDir().mkpath(QFileInfo(markPath).path());
    // Written anew each time: its age is that of the latest command.
    QFile mark(markPath);
    if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mark.write("reply owed\n");
}

void unfinishedReply::complete()
{
    QFile::remove(markPath);
}

// A mark older than limit is dropped: the unit finished that reply long ago.
bool unfinishedReply::isMarked(std::chrono::milliseconds limit) const
{
    const QFileInfo mark(markPath);
    if (!mark.exists())
        return false;
    if (mark.lastModified().msecsTo(QDateTime::currentDateTime()) < limit.count())
        return true;
    QFile::remove(markPath);
    return false;
}
