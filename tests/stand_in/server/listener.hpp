// An HTTP server on a free port of the loopback interface, whose answers can go wrong on purpose.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "stand_in/records.hpp"
#include "stand_in/tools.hpp"

namespace stand_in {

struct Response {
  int status = 200;
  std::string content_type = "application/json";
  Bytes body;
  Pairs headers;
  // Called when half of the body is sent. False closes the connection there.
  std::function<bool()> half_way;
};

class Listener {
public:
  // Runs on the connection's own thread. Without a response the connection closes.
  using Handler = std::function<std::optional<Response>(const Request&)>;

  Listener(Origin origin, Handler handler);
  // Closes the connections and waits for the handlers that are running.
  ~Listener();

  std::string url() const;

private:
  class Server;
  std::unique_ptr<Server> server_;
};

}  // namespace stand_in
