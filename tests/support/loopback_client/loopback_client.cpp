// loopback-client ask <port> <request>...
//     Sends each request in turn on a connection of its own, and reads until the server closes it
//     or 5 s have passed. Writes a line for each: the bytes that came, "closed" or "open", and the
//     first line that came.
// loopback-client hold <port> <count> <opening>...
//     Keeps <count> connections, each sending an opening in turn, and each again as soon as the
//     server closes it, until its input ends. Writes "open" once each has been opened.

#include "tests/support/services/slow_clients.h"

#include <cstdio>
#include <cstring>

using namespace zemko::test;

namespace {

int Ask(int port, char** requests, int count) {
    for (int index = 0; index < count; ++index) {
        RawClient client(port);
        if (!client.Connected()) {
            std::printf("0 refused\n");
            continue;
        }
        client.Write(requests[index]);
        const QByteArray received = client.ReadToEnd(std::chrono::seconds(5));
        const bool closed = client.Read(std::chrono::milliseconds(0));
        std::printf("%lld %s %s\n", static_cast<long long>(received.size()),
                    closed ? "closed" : "open", received.left(received.indexOf('\r')).constData());
    }
    return 0;
}

int Hold(int port, int count, char** openings, int openingCount) {
    std::vector<QByteArray> sent(openings, openings + openingCount);
    SlowClients clients(port, count, std::move(sent), "x");
    if (!clients.WaitUntilOpen(std::chrono::seconds(30)))
        return 1;
    std::printf("open\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "ask") == 0)
        return Ask(std::atoi(argv[2]), argv + 3, argc - 3);
    if (argc >= 5 && std::strcmp(argv[1], "hold") == 0)
        return Hold(std::atoi(argv[2]), std::atoi(argv[3]), argv + 4, argc - 4);
    std::fprintf(stderr, "Usage: loopback-client ask <port> <request>...\n"
                         "       loopback-client hold <port> <count> <opening>...\n");
    return 2;
}
