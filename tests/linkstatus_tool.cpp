// One status query on a port, as another program on this machine would run
// it: the link tests' second process.
//
//   link-status PORT WAIT_MS
//
// Writes "asked" on a line of its own the first time the exchange asks
// whether it is cancelled (its port is open then), and at the end the
// outcome's number on a line and the reply's text as Latin-1.

#include "deviceexchange.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <utility>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fprintf(stderr, "Usage: link-status PORT WAIT_MS\n");
        return 2;
    }
    deviceExchange exchange(arguments.at(1));
    bool asked = false;
    exchange.setCancelCheck([&] {
        if (!std::exchange(asked, true)) {
            std::fputs("asked\n", stdout);
            std::fflush(stdout); // a pipe's output is held back otherwise
        }
        return false;
    });
    const deviceExchange::Reply reply = exchange.status(arguments.at(2).toInt());
    const QByteArray text = reply.text.toLatin1();
    std::printf("%d\n", int(reply.outcome));
    std::fwrite(text.constData(), 1, size_t(text.size()), stdout);
    return 0;
}
