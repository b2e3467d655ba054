#pragma once

#include <QString>

#include <httplib.h>

#include <thread>

namespace zemko::test {

/// A bare HTTP server on a free loopback port, for tests of the layers below the local services.
/// Add routes to `http` before the first request. Handlers run on the server's threads.
class TestServer {
public:
    TestServer();
    Q_DISABLE_COPY_MOVE(TestServer)
    ~TestServer();

    QString Url(const QString& path) const {
        return QString("http://127.0.0.1:%1").arg(port) + path;
    }

    httplib::Server http;

private:
    int port;
    std::thread thread;
};

} // namespace zemko::test
