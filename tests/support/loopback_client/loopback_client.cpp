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
// loopback-client listen <port> [<answer>]
//     Listens on 127.0.0.1:<port> (0 for any free one) and takes every connection, answering
//     nothing, or <answer> once the connection has sent something, until its input ends. Writes
//     "listening <port>" once it listens, "took <count>" and "got <bytes>" as connections and bytes
//     come, and at the end "<connections> connections <bytes> bytes": what it was sent.

#include "tests/support/services/slow_clients.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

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

int Listen(int port, const char* answer) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    const int yes = 1;
    ::setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, 128) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("listen");
        return 1;
    }
    std::printf("listening %d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    std::vector<pollfd> watched{{.fd = STDIN_FILENO, .events = POLLIN},
                                {.fd = listener, .events = POLLIN}};
    long long connections = 0;
    long long bytes = 0;
    for (bool ended = false; !ended;) {
        if (::poll(watched.data(), watched.size(), -1) < 0)
            break;
        char buffer[4096];
        for (std::size_t index = 0; index < watched.size(); ++index) {
            if (!watched[index].revents)
                continue;
            if (index == 0) {
                ended = ::read(STDIN_FILENO, buffer, sizeof buffer) <= 0;
            } else if (index == 1) {
                const int taken = ::accept(listener, nullptr, nullptr);
                if (taken >= 0) {
                    std::printf("took %lld\n", ++connections);
                    std::fflush(stdout);
                    watched.push_back({.fd = taken, .events = POLLIN});
                }
            } else {
                const ssize_t read = ::read(watched[index].fd, buffer, sizeof buffer);
                if (read > 0) {
                    bytes += read;
                    std::printf("got %lld\n", bytes);
                    std::fflush(stdout);
                    // Once, and then the connection ends on this side.
                    if (answer && watched[index].events == POLLIN) {
                        ::write(watched[index].fd, answer, std::strlen(answer));
                        ::shutdown(watched[index].fd, SHUT_WR);
                        watched[index].events = POLLIN | POLLPRI;
                    }
                } else {
                    ::close(watched[index].fd);
                    watched[index].fd = -1;
                }
            }
        }
        std::erase_if(watched, [](const pollfd& entry) { return entry.fd < 0; });
    }
    std::printf("%lld connections %lld bytes\n", connections, bytes);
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
    if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "listen") == 0)
        return Listen(std::atoi(argv[2]), argc == 4 ? argv[3] : nullptr);
    std::fprintf(stderr, "Usage: loopback-client ask <port> <request>...\n"
                         "       loopback-client hold <port> <count> <opening>...\n"
                         "       loopback-client reset <port> <seconds>\n"
                         "       loopback-client listen <port> [<answer>]\n");
    return 2;
}
