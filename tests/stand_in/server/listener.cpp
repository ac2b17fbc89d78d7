/*
 * Serves HTTP on a loopback port, with httplib for the messages and its own sockets and threads.
 * An acceptor thread gives each accepted socket a Connection, whose thread runs httplib's request
 * processing until the connection ends. Each request is converted, passed to the handler and
 * answered, or the connection is cut when the handler returns nothing. On destruction the
 * listening socket is shut down first; that ends the acceptor, whose list of connections then
 * hangs up and joins the rest.
 */
#include "stand_in/server/listener.hpp"

#include <atomic>
#include <list>
#include <system_error>
#include <thread>

#include <httplib.h>

namespace stand_in {
namespace {

// One accepted socket and the thread that serves it.
class Connection final : public httplib::Stream {
public:
  Connection(int socket, std::function<void(Connection&)> serve)
      : socket_(socket), thread_([this, serve = std::move(serve)] {
          // The flag is set last, so that whoever sees it can destroy the connection with hardly
          // any wait in join.
          serve(*this);
          hang_up();
          finished_ = true;
        }) {}
  ~Connection() override {
    // The shutdown wakes a thread blocked in recv. The socket is closed only after the join, since
    // its number could otherwise be reused while the thread still works with it.
    hang_up();
    thread_.join();
    close(socket_);
  }

  void hang_up() const { shutdown(socket_, SHUT_RDWR); }
  bool finished() const { return finished_; }

  ssize_t read(char* into, size_t size) override {
    // Small reads are served from the buffer, and the socket is asked for more only once that is
    // used up. A return of 0 means that the peer has closed.
    if (unread_.empty()) {
      const ssize_t count = TEMP_FAILURE_RETRY(recv(socket_, buffer_.data(), buffer_.size(), 0));
      if (count <= 0) return count;
      unread_ = {buffer_.data(), static_cast<size_t>(count)};
    }
    const size_t count = unread_.copy(into, size);
    unread_.remove_prefix(count);
    return static_cast<ssize_t>(count);
  }
  ssize_t write(const char* from, size_t size) override {
    // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE and end the
    // process; this way it is an ordinary error.
    return TEMP_FAILURE_RETRY(send(socket_, from, size, MSG_NOSIGNAL));
  }
  // Always true, so httplib goes straight to read, which blocks until data arrives or the socket
  // is shut down.
  bool is_readable() const override { return true; }
  bool is_writable() const override { return true; }
  void get_remote_ip_and_port(std::string&, int&) const override {}
  void get_local_ip_and_port(std::string&, int&) const override {}
  socket_t socket() const override { return socket_; }

private:
  const int socket_;
  std::array<char, 16'384> buffer_;
  std::string_view unread_;
  std::atomic<bool> finished_ = false;
  // Must stay the last member: the thread starts in the constructor and uses the others, which
  // have to be initialised by then.
  std::thread thread_;
};

// httplib's own parser loses the order of the pairs, and their repeats.
Pairs parse_pairs(std::string_view text) {
  Pairs pairs;
  for (const std::string& pair : split(text, '&')) {
    // "a=1&a=2&b" gives (a, 1), (a, 2) and (b, empty). Decoding comes after the splitting, so an
    // encoded "&" or "=" stays inside its value.
    const size_t sign = pair.find('=');
    const std::string value = sign == pair.npos ? "" : pair.substr(sign + 1);
    pairs.emplace_back(httplib::detail::decode_url(pair.substr(0, sign), true),
                       httplib::detail::decode_url(value, true));
  }
  return pairs;
}

Request convert(Origin origin, const httplib::Request& raw, std::string body) {
  constexpr std::string_view added_by_httplib[] = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                   "LOCAL_PORT"};
  Request request{.origin = origin,
                  .method = raw.method,
                  .target = raw.target,
                  .path = raw.path,
                  .body = std::move(body)};
  if (const size_t mark = raw.target.find('?'); mark != raw.target.npos) {
    request.query = parse_pairs(raw.target.substr(mark + 1));
  }
  for (const auto& [name, value] : raw.headers) {
    // Names are put in lower case because the routes look them up that way. The entries that
    // httplib adds for itself are not part of the request.
    if (!contains(added_by_httplib, name)) request.headers.emplace_back(lower_case(name), value);
  }
  if (raw.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded")) {
    request.form = parse_pairs(request.body);
  }
  return request;
}

// The body goes through a provider, which also keeps httplib from compressing it slowly.
void fill(httplib::Response& raw, const Response& response) {
  raw.status = response.status;
  for (const auto& [name, value] : response.headers) raw.set_header(name, value);
  if (response.body->empty()) return;
  raw.set_content_provider(response.body->size(), response.content_type,
                           [response](size_t from, size_t size, httplib::DataSink& sink) {
                             const char* bytes = response.body->data() + from;
                             // With a half_way callback, 101 bytes go out as 50, then the callback
                             // runs, then the other 51; if it returns false, sending stops there.
                             // Without one, the first part is empty.
                             const size_t first = response.half_way ? size / 2 : 0;
                             return sink.write(bytes, first) &&
                                    (!response.half_way || response.half_way()) &&
                                    sink.write(bytes + first, size - first);
                           });
}

// The connection that the calling thread serves; httplib does not pass it to handlers.
thread_local const Connection* current = nullptr;

}  // namespace

// httplib reads and writes the messages, but the sockets are ours: its own loop has a backlog of
// five, polls idle connections, waits for them when it stops and cannot drop one unanswered.
class Listener::Server : httplib::Server {
public:
  Server(Origin origin, Listener::Handler handler) : origin_(origin), handler_(std::move(handler)) {
    Get(".*", [this](const auto& request, auto& response) { answer(request, "", response); });
    // With a reader, forms have no limit of size.
    Post(".*", [this](const auto& request, auto& response, const httplib::ContentReader& reader) {
      std::string body;
      const bool whole = reader([&](const char* bytes, size_t size) {
        body.append(bytes, size);
        return true;
      });
      // A body that could not be read to its end does not reach the handler.
      if (whole) answer(request, std::move(body), response);
    });
    // The order matters: the routes are registered and the port is open before the acceptor can
    // take a connection.
    open_port();
    acceptor_ = std::thread([this] { accept_connections(); });
  }
  ~Server() override {
    // Makes the blocked accept4 fail with EINVAL, the one error that ends the acceptor.
    shutdown(svr_sock_, SHUT_RDWR);
    acceptor_.join();
    close(svr_sock_);
  }

  int port() const { return ntohs(address_.sin_port); }

private:
  void open_port() {
    svr_sock_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    // Binding to port 0 lets the system choose a free one, and getsockname writes the choice back
    // into address_ for port(). Accepted sockets inherit TCP_NODELAY from this one on Linux.
    if (setsockopt(svr_sock_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on) != 0 ||
        ::bind(svr_sock_, address, size) != 0 || ::listen(svr_sock_, SOMAXCONN) != 0 ||
        getsockname(svr_sock_, address, &size) != 0) {
      throw std::system_error(errno, std::generic_category(), "could not listen on loopback");
    }
  }

  void accept_connections() {
    // A list, because a Connection can't be moved: its thread holds its address.
    std::list<Connection> connections;
    while (true) {
      const int socket = accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
      if (socket < 0 && errno == EINVAL) return;  // The port was shut down.
      // Finished connections are cleared away when the next accept returns, not as they end.
      connections.remove_if([](const Connection& connection) { return connection.finished(); });
      if (socket >= 0) connections.emplace_back(socket, [this](Connection& c) { serve(c); });
    }
  }

  void serve(Connection& connection) {
    current = &connection;
    bool closed = false;
    // Each pass handles one request of a connection that is kept alive, until httplib reports a
    // failure or that the connection is to close.
    while (!closed && process_request(connection, false, closed, nullptr)) {
    }
  }

  void answer(const httplib::Request& request, std::string body, httplib::Response& raw) const {
    if (const auto response = handler_(convert(origin_, request, std::move(body)))) {
      fill(raw, *response);
    } else {
      // Cuts the connection with no answer at all; what httplib then tries to write fails.
      current->hang_up();
    }
  }

  const Origin origin_;
  const Listener::Handler handler_;
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread acceptor_;
};

Listener::Listener(Origin origin, Handler handler)
    : server_(std::make_unique<Server>(origin, std::move(handler))) {}

// Defined here because destroying the unique_ptr needs the complete Server, which the header
// doesn't have.
Listener::~Listener() = default;

std::string Listener::url() const {
  return "http://127.0.0.1:" + std::to_string(server_->port());
}

}  // namespace stand_in
