#include "tests/support/test_server.h"

namespace zemko::test {

TestServer::TestServer() : port(http.bind_to_any_port("127.0.0.1")) {
    // An idle kept-alive connection would hold up stop() for seconds.
    http.set_keep_alive_max_count(1);
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running())
        std::this_thread::yield();
}

TestServer::~TestServer() {
    http.stop();
    thread.join();
}

} // namespace zemko::test
