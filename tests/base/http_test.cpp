// The HTTP client over real sockets.
#include "base/http.hpp"

#include <thread>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/text.hpp"
#include "stand_in/service.hpp"
#include "support/process.hpp"
#include "support/run.hpp"
#include "support/waiting.hpp"

namespace base {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using stand_in::Answer;
using test_support::run;
using testing::HasSubstr;

HttpRequest get(std::string url) {
  return {.url = std::move(url), .timeout = test_support::patience};
}

HttpRequest post(std::string url) {
  auto request = get(std::move(url));
  request.body = "a=1";
  return request;
}

// For requests that must fail without an answer. A response of any status, even an error status,
// throws and so fails the test.
HttpError failure_of(HttpRequest request) {
  const auto response = run(fetch(std::move(request)));
  if (response) throw std::runtime_error(fmt::format("answered {}", response->status));
  return response.error();
}

// Answers one request with exactly these bytes, and closes.
class RawServer {
public:
  // The port is left at 0, so the system picks a free one and getsockname writes it back for
  // url(). The socket listens before the thread starts, so a client may connect as soon as the
  // constructor returns.
  explicit RawServer(std::string answer) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    // Both calls return 0 or -1, so the sum is 0 only if both succeed.
    EXPECT_EQ(bind(socket_, address, size) + listen(socket_, 1), 0);
    getsockname(socket_, address, &size);
    thread_ = std::thread([this, answer = std::move(answer)] {
      const int peer = accept(socket_, nullptr, nullptr);
      char request[4096];
      recv(peer, request, sizeof request, 0);
      // MSG_NOSIGNAL matters when the client has already hung up: the send then fails instead of
      // ending the test program with SIGPIPE.
      send(peer, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(peer);
    });
  }
  // Joins before closing, as the thread still uses the socket. The thread ends only after a
  // connection, so a server that is never asked would hang here.
  ~RawServer() {
    thread_.join();
    close(socket_);
  }

  std::string url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(address_.sin_port)); }

private:
  int socket_;
  sockaddr_in address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::thread thread_;
};

// Takes the headers without a final line break; the blank line that ends them is added here.
std::string raw_answer(std::string_view headers, std::string_view body) {
  return fmt::format("HTTP/1.1 200 OK\r\n{}\r\n\r\n{}", headers, body);
}

class Http : public testing::Test {
protected:
  stand_in::Service server;
  // Must stay below the server, whose address it is made from.
  const std::string url = server.api_url() + "/it";
};

TEST_F(Http, AStalledRequestHoldsUpNoOther) {
  server.inject("/held", stand_in::Hold{});
  server.inject("/it", Answer{418, "tea", {{"X-Kind", "pot"}}});
  auto held = test_support::start(fetch(get(server.api_url() + "/held")));
  // Makes sure the stalled request is under way before the others start, or the test would prove
  // nothing.
  ASSERT_TRUE(test_support::wait_until([&] { return server.held() == 1; }));

  std::vector<Async<HttpResult>> requests;
  for (int i = 0; i < 100; ++i) requests.push_back(fetch(get(url)));
  for (const auto& response : run(side_by_side(std::move(requests), 8))) {
    ASSERT_TRUE(response) << response.error().text;
    EXPECT_EQ(response->status, 418);
    EXPECT_EQ(response->body, "tea");
    // The server sent "X-Kind", so the lookup must ignore case.
    EXPECT_EQ(header_value(response->headers, "x-kind"), "pot");
  }
  server.release();
  EXPECT_TRUE(held.get());
}

TEST_F(Http, AStallBeforeOrInsideTheBodyTimesOut) {
  for (const stand_in::Fault& fault :
       {stand_in::Fault(stand_in::Hold{}), {stand_in::StallBody{}}}) {
    // Removes the fault of the round before, so that each kind of stall is tested alone.
    server.clear_faults();
    server.inject("/it", fault);
    EXPECT_EQ(failure_of({.url = url, .timeout = 100ms}).kind, HttpError::TimedOut);
  }
}

TEST_F(Http, APostIsNotSentAgainWhenAReusedConnectionCloses) {
  // Leaves an open connection behind for the post to reuse. When that one closes without an
  // answer, the client can't know whether the post was carried out, and sending it again could do
  // it twice.
  ASSERT_TRUE(run(fetch(get(server.api_url() + "/first"))));
  server.inject("/it", stand_in::Drop{}, 1);
  EXPECT_EQ(failure_of(post(url)).kind, HttpError::Failed);
  EXPECT_EQ(server.requests("/it").size(), 1);
}

TEST_F(Http, OnlyRedirects307And308KeepAPost) {
  server.inject("/moved", Answer{});
  for (const int status : {301, 302, 303, 307, 308}) {
    // The location is relative, so "moved" is resolved against /it and becomes /moved on the same
    // server, which is why the response is not foreign.
    server.inject("/it", Answer{status, "", {{"location", "moved"}}}, 1);
    const auto response = run(fetch(post(url)));
    ASSERT_TRUE(response);
    EXPECT_FALSE(response->foreign);
    const auto arrived = server.requests().back();
    // Joins method, path and body. Up to 303 the post turns into a GET and loses its body, while
    // 307 and 308 repeat it with "a=1".
    EXPECT_EQ(arrived.method + arrived.path + arrived.body,
              status < 307 ? "GET/moved" : "POST/moveda=1");
  }
}

TEST_F(Http, EndlessRedirectsFail) {
  // The address redirects to itself, so only a limit on the number of hops can end it.
  server.inject("/it", stand_in::redirect(url));
  EXPECT_EQ(failure_of(get(url)).text, "too many redirects");
}

TEST_F(Http, FetchesNoOtherScheme) {
  for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    EXPECT_EQ(failure_of(get(address)).text, "not an http or https address");
    // The same address is tried again as the target of a redirect, since a check of the first
    // address alone would let a server lead the client to a local file.
    server.inject("/it", stand_in::redirect(address), 1);
    EXPECT_EQ(failure_of(get(url)).text, "not an http or https address");
  }
  EXPECT_EQ(failure_of(get("127.0.0.1/no-scheme")).kind, HttpError::Failed);
}

TEST(HttpBody, OneThatIsCutHugeOrGarbledFails) {
  // The body sent is always "ten bytes.", which is 10 bytes. It is too short for a length of 100,
  // far below the enormous one, doesn't begin with a chunk size, and is not gzip data.
  const std::pair<const char*, HttpError::Kind> cases[] = {
      {"content-length: 100", HttpError::Failed},
      {"content-length: 9000000000000000000", HttpError::Failed},
      {"transfer-encoding: chunked", HttpError::Failed},
      {"content-encoding: gzip", HttpError::Undecodable},
  };
  for (const auto& [header, kind] : cases) {
    // Built anew for each case, because a RawServer answers only once.
    const RawServer server(raw_answer(header, "ten bytes."));
    EXPECT_EQ(failure_of(get(server.url())).kind, kind) << header;
  }
}

TEST(HttpBody, IsDecompressed) {
  const std::string text(3 << 20, 'z');
  const auto packed = test_support::execute({.words = {"gzip"}, .input = text}).output;
  // The length is that of the packed bytes, as content-length counts what is sent and not the 3
  // MiB that come out.
  const RawServer server(raw_answer(
      fmt::format("content-encoding: gzip\r\ncontent-length: {}", packed.size()), packed));
  // Compared inside EXPECT_TRUE, so a failure doesn't print megabytes of text.
  EXPECT_TRUE(run(fetch(get(server.url()))).value().body == text);
}

TEST(HttpBody, OfAKnownLengthTakesNoMoreRoomThanThat) {
  const std::string file(5'000'000, 'f');
  const RawServer server(raw_answer("content-length: 5000000", file));
  const auto body = run(fetch(get(server.url()))).value().body;
  EXPECT_TRUE(body == file);
  // Room is taken once from the announced length; a buffer that grew step by step would usually
  // end up larger than the file.
  EXPECT_EQ(body.capacity(), file.size());
}

TEST(HttpBody, AsTextFollowsItsMarkThenItsCharset) {
  // Without a known charset the body is read as UTF-8, and what can't be decoded becomes U+FFFD. A
  // byte order mark wins over the charset: the koi8-r case is read as UTF-8, and the last one as
  // big-endian UTF-16, where the odd zero byte at the end is half a unit. That literal needs the s
  // suffix, or it would stop at its first zero.
  const struct {
    std::string type, body, text;
  } cases[] = {
      {"text/plain", "да\xFF", "да\uFFFD"},
      {"text/plain; Charset=\"Windows-1251\"; a=b", "\xE4\x98\xE0", "д\uFFFDа"},
      {"text/plain; charset=unheard-of", "да", "да"},
      {"text/plain; charset=koi8-r", "\xEF\xBB\xBFда", "да"},
      {"text/plain; charset=utf-8", "\xFE\xFF\0o\0k\0"s, "ok\uFFFD"},
  };
  for (const auto& [type, body, text] : cases) {
    EXPECT_EQ(body_text({.headers = {{"content-type", type}}, .body = body}), text) << type;
  }
}

TEST(Https, AnUntrustedCertificateFails) {
  const test_support::TempFolder folder;
  const auto key = folder / "key.pem";
  const auto certificate = folder / "certificate.pem";
  test_support::output_of({"openssl", "req", "-x509", "-newkey", "ed25519", "-nodes", "-subj",
                           "/CN=test", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", key,
                           "-out", certificate});
  const test_support::Process server({{"openssl", "s_server", "-www", "-accept", "127.0.0.1:0",
                                       "-key", key, "-cert", certificate}});
  constexpr std::string_view announcement = "ACCEPT ";
  // Port 0 lets the system choose, so the address has to be read from the server's output. Waiting
  // for the line break as well keeps it from being read half written.
  ASSERT_TRUE(test_support::wait_until(
      [&] { return contains(server.output(), announcement) && server.output().ends_with('\n'); }));
  const auto output = server.output();
  const auto address =
      trim(std::string_view(output).substr(output.find(announcement) + announcement.size()));

  const auto error = failure_of(get(fmt::format("https://{}/", address)));
  EXPECT_EQ(error.kind, HttpError::Failed);
  // The kind alone would also fit a refused connection, so the text must show that the certificate
  // was the reason.
  EXPECT_THAT(error.text, HasSubstr("certificate"));
}

}  // namespace
}  // namespace base
