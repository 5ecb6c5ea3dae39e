#pragma once

#include <QString>
#include <chrono>
#include <functional>

class QDeadlineTimer;

// A line's memory of a reply cut short, and the wait it costs the next
// exchange. The unit goes on sending the rest of a reply the program stopped
// reading, port closed or not, and bytes that came while the port was closed
// were never seen: so after such an exchange the next one on that line sends
// its command only once it has itself heard the line quiet for as long as
// the silence that ends a reply, dropping whatever comes meanwhile.
// The memory belongs to the line, not to one program: it is a mark per
// device in the user's runtime folder, which every program of the user on
// this machine (this one started again, the other model's) looks at.
class unfinishedReply
{
public:
    // The silence that ends a read-out or status reply.
    static constexpr std::chrono::milliseconds endSilence{1500};

    // How listening to the line until a deadline ended.
    enum class heard { silence, bytes, stopped };
    // Listens until the deadline; on `bytes` what came has been dropped.
    using listener = std::function<heard(const QDeadlineTimer &until)>;
    // How the wait for a quiet line ended.
    enum class wait { quiet, stopped, neverQuiet };

    // The exchange is on the line of this open device (its canonical path).
    void startOn(const QString &device);
    // Goes ahead at once when the line has no mark younger than limit (the
    // longest reply and its end silence: by then the unit has finished);
    // otherwise listens until the line stays quiet for endSilence. A line
    // still busy after limit is never quiet. Stopped and never-quiet waits
    // leave the mark.
    wait awaitQuiet(const listener &listen, std::chrono::milliseconds limit) const;
    // A command goes out: its reply is owed until complete(). Marked before
    // the command, so that a program that crashes leaves the mark too.
    void commandSent();
    // The exchange has the unit's whole reply.
    void complete();

private:
    bool isMarked(std::chrono::milliseconds limit) const;

    QString markPath;
};
