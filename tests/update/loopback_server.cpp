/*
 * Answers HTTP requests over real sockets with replies that a test sets beforehand. The
 * constructor binds the port and starts the thread, where serve() waits for a connection or the
 * wake pipe and answer() reads one request, looks up its reply and sends it or stalls. The test's
 * thread and the server's share routes_ and requests_, guarded by mutex_. The destructor writes
 * one byte to the wake pipe, which ends whichever wait the thread is in.
 */
#include "loopback_server.hpp"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace vornix::test {

namespace {

// Whatever proxy the machine names, requests of these tests go straight to the loopback server.
const bool PROXIES_BYPASSED = [] {
    ::setenv("no_proxy", "*", 1);
    ::setenv("NO_PROXY", "*", 1);
    // The lambda runs for its effect while globals are initialised, so the variables are set
    // before a test sends its first request.
    return true;
}();

// HTTP clients go by the number, so one neutral phrase does for the other codes.
const char* reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

void send_all(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // Without MSG_NOSIGNAL, sending to a client that has closed its end would raise SIGPIPE
        // and end the test program. A call may take only part of the bytes, so the loop goes on
        // from `sent`.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // the client went away, as a capped download does
        sent += static_cast<std::size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one; getsockname below writes it back into `address`,
    // from where port_ is read.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(listener_, 16) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        ::pipe2(wake_, O_CLOEXEC) != 0) {
        throw std::runtime_error("loopback server could not start");
    }
    port_ = ntohs(address.sin_port);
    // Started last, since serve() uses the descriptors made above. The socket already listens, so
    // a request sent right after construction waits in its queue.
    thread_ = std::thread([this] { serve(); });
}

LoopbackServer::~LoopbackServer() {
    (void)::write(wake_[1], "x", 1);
    // The thread must have ended before the descriptors it polls are closed.
    thread_.join();
    ::close(listener_);
    ::close(wake_[0]);
    ::close(wake_[1]);
}

void LoopbackServer::route(const std::string& target, Reply reply) {
    std::lock_guard lock(mutex_);
    routes_[target] = std::move(reply);
}

std::string LoopbackServer::url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(port_) + target;
}

std::vector<std::string> LoopbackServer::requests() const {
    // Returns a copy made under the lock, as the server's thread may be adding a target.
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::serve() {
    for (;;) {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // Looked at before the listener, so a stop wins over a waiting connection.
        if (fds[1].revents != 0) return;
        const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        answer(client);
        ::close(client);
    }
}

// Waits until the client closes its end (true) or the server is stopped (false).
bool LoopbackServer::wait_for_close(int client) {
    for (;;) {
        pollfd fds[2] = {{client, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR) return false;
        // The byte stays unread in the pipe, so the poll in serve() sees it next and ends the
        // thread.
        if (fds[1].revents != 0) return false;
        if (fds[0].revents != 0) {
            char buffer[512];
            // Whatever the client still sends is dropped; 0 or an error means that it has gone.
            if (::recv(client, buffer, sizeof buffer, 0) <= 0) return true;
        }
    }
}

void LoopbackServer::answer(int client) {
    std::string request;
    char buffer[4096];
    // A request may arrive in pieces, so reading goes on until the blank line that ends its
    // headers.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::size_t first_space = request.find(' ');
    const std::size_t second_space = request.find(' ', first_space + 1);
    // In "GET /u.json HTTP/1.1" the spaces are at 3 and 11, which gives the 7 characters from
    // position 4: "/u.json".
    const std::string target = request.substr(first_space + 1, second_space - first_space - 1);

    Reply reply;
    {
        // The reply is copied under the lock and sent after it is released, so a stalled answer
        // doesn't block route() or requests(). The target is recorded before sending, so a client
        // that has its answer finds it in the list.
        std::lock_guard lock(mutex_);
        requests_.push_back(target);
        const auto found = routes_.find(target);
        if (found != routes_.end()) {
            reply = found->second;
        } else {
            reply.status = 404;
            reply.body = "not here";
        }
    }

    if (reply.stall == Reply::Stall::BeforeHeaders) {
        wait_for_close(client);
        return;
    }
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " +
                       reason_phrase(reply.status) + "\r\nConnection: close\r\n";
    if (reply.announce_length)
        head += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    head += "\r\n";
    send_all(client, head);
    if (reply.stall == Reply::Stall::AfterHeaders) {
        wait_for_close(client);
        return;
    }
    send_all(client, reply.body);
}

}  // namespace vornix::test
