#include "unfinishedreply.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <utility>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// The lines whose last exchange ended before the unit's reply did.
QMutex unfinishedLock;
QSet<QString> unfinishedLines; // guarded by unfinishedLock

bool isUnfinished(const QString &line)
{
    const QMutexLocker lock(&unfinishedLock);
    return unfinishedLines.contains(line);
}

void noteUnfinished(const QString &line, bool unfinished)
{
    const QMutexLocker lock(&unfinishedLock);
    if (unfinished)
        unfinishedLines.insert(line);
    else
        unfinishedLines.remove(line);
}

// The line an open device stands for: its path and when its node was made.
QString lineOf(const QString &device)
{
#ifdef Q_OS_WIN
    return device;
#else
    struct stat node{};
    if (::stat(QFile::encodeName(device).constData(), &node) != 0)
        return device;
    return device + QStringLiteral("@%1.%2").arg(node.st_ctim.tv_sec).arg(node.st_ctim.tv_nsec);
#endif
}

} // namespace

void unfinishedReply::startOn(const QString &device)
{
    line = lineOf(device);
    owed = false;
}

unfinishedReply::wait unfinishedReply::awaitQuiet(const listener &listen, std::chrono::milliseconds limit) const
{
    if (!isUnfinished(line))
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
    owed = true;
}

void unfinishedReply::complete()
{
    owed = false;
    noteUnfinished(line, false);
}

void unfinishedReply::portClosing()
{
    if (std::exchange(owed, false))
        noteUnfinished(line, true);
}
