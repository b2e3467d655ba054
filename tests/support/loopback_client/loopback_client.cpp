// loopback-client ask <port> <request>...
//     Sends each request in turn on a connection of its own, and reads until the server closes it
//     or 5 s have passed. Writes a line for each: the bytes that came, "closed" or "open", and the
//     first line that came.
// loopback-client hold <port> <count> <opening>...
//     Keeps <count> connections, each sending an opening in turn, and each again as soon as the
//     server closes it, until its input ends. Writes "open" once each has been opened.
// loopback-client reset <port> <seconds>
//     Connects and resets the connection at once (SO_LINGER 0), as fast as it can, for <seconds>
//     or until its input ends. Writes "resetting" once it has tried one, and at the end how many
//     it reset (a connection that is refused is not counted).

#include "tests/support/services/slow_clients.h"

#include <cstdio>
#include <cstring>
#include <thread>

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

int Reset(int port, int seconds) {
    std::atomic<bool> ended = false;
    std::thread([&ended] {
        while (std::getchar() != EOF) {
        }
        ended = true;
    }).detach();
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const linger reset{.l_onoff = 1, .l_linger = 0};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    long long count = 0;
    bool tried = false;
    while (!ended && std::chrono::steady_clock::now() < end) {
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ::setsockopt(socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        count += ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        ::close(socket);
        if (!tried) {
            tried = true;
            std::printf("resetting\n");
            std::fflush(stdout);
        }
    }
    std::printf("%lld resets\n", count);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "ask") == 0)
        return Ask(std::atoi(argv[2]), argv + 3, argc - 3);
    if (argc >= 5 && std::strcmp(argv[1], "hold") == 0)
        return Hold(std::atoi(argv[2]), std::atoi(argv[3]), argv + 4, argc - 4);
    if (argc == 4 && std::strcmp(argv[1], "reset") == 0)
        return Reset(std::atoi(argv[2]), std::atoi(argv[3]));
    std::fprintf(stderr, "Usage: loopback-client ask <port> <request>...\n"
                         "       loopback-client hold <port> <count> <opening>...\n"
                         "       loopback-client reset <port> <seconds>\n");
    return 2;
}
