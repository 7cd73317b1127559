#pragma once
// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port, answering each request from a
// table of routes on its own thread. Requests are served one at a time and each connection is
// closed after its answer.

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vornix::test {

struct Reply {
    enum class Stall { None, BeforeHeaders, AfterHeaders };

    int status = 200;
    std::string body{};
    bool announce_length = true;  // false: the body ends when the connection closes
    Stall stall = Stall::None;    // hold the connection until the client gives up
};

class LoopbackServer {
  public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // Answers requests for `target` (path and query, as sent) with `reply`; others get 404.
    void route(const std::string& target, Reply reply);
    // "http://127.0.0.1:{port}" followed by `target`.
    std::string url(const std::string& target) const;
    // The targets requested so far, in order.
    std::vector<std::string> requests() const;

  private:
    void serve();
    void answer(int client);
    bool wait_for_close(int client);

    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace vornix::test
