#include "base/http_exchange.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include <curl/curl.h>
#include <openssl/crypto.h>
#include <pthread.h>

#include "base/text.hpp"

namespace base::detail {
namespace {

constexpr std::size_t mebibyte = 1 << 20;
constexpr std::size_t max_body_size = 1024 * mebibyte;

// Room that is reserved but never written costs no memory. So a body of unknown length that
// outgrows the small size gets the large one at once, instead of being copied at every doubling.
constexpr std::size_t small_body_size = mebibyte;
constexpr std::size_t large_body_size = 256 * mebibyte;

// Drives every transfer on one thread, which sleeps while there is none.
class Driver {
public:
  using Done = std::function<void(CURLcode)>;

  // Never destroyed, like the workers. Null when libcurl cannot be set up.
  static Driver* instance() {
    static Driver* const driver = [] {
      // OpenSSL must not take itself apart at exit, under a transfer that is still running.
      OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
      CURLM* multi =
          curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK ? curl_multi_init() : nullptr;
      return multi ? new Driver(multi) : nullptr;
    }();
    return driver;
  }

  // The handle is the driver's until `done` is called, on the driver's thread.
  void start(CURL* handle, Done done) {
    {
      const std::lock_guard lock(mutex_);
      arrived_.emplace_back(handle, std::move(done));
    }
    curl_multi_wakeup(multi_);
  }

private:
  explicit Driver(CURLM* multi) : multi_(multi) { std::thread(&Driver::run, this).detach(); }

  void run() {
    pthread_setname_np(pthread_self(), "tulvo-http");
    while (true) {
      add_arrived();
      int count = 0;
      curl_multi_perform(multi_, &count);
      remove_finished();
      curl_multi_poll(multi_, nullptr, 0, std::numeric_limits<int>::max(), nullptr);
    }
  }

  void add_arrived() {
    std::unique_lock lock(mutex_);
    auto arrived = std::exchange(arrived_, {});
    lock.unlock();
    for (auto& [handle, done] : arrived) {
      if (curl_multi_add_handle(multi_, handle) == CURLM_OK) {
        running_.emplace(handle, std::move(done));
      } else {
        done(CURLE_OUT_OF_MEMORY);
      }
    }
  }

  void remove_finished() {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      const CURLcode code = message->data.result;
      const auto finished = running_.extract(message->easy_handle);
      curl_multi_remove_handle(multi_, finished.key());
      finished.mapped()(code);
    }
  }

  CURLM* multi_;
  std::mutex mutex_;
  std::vector<std::pair<CURL*, Done>> arrived_;  // under the mutex
  std::map<CURL*, Done> running_;                // the driver's thread only
};

// An easy handle with everything that it points to.
class Transfer {
public:
  explicit Transfer(HttpRequest request) : request_(std::move(request)) {
    if (!handle_) return;
    set_connection_options();
    set_request_options();
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_.get(); }

  Result<HttpExchange, HttpError> take_outcome(CURLcode code) {
    if (code != CURLE_OK) return fail(error(code));
    const char* location = info<const char*>(CURLINFO_REDIRECT_URL);
    return HttpExchange{{.status = static_cast<int>(info<long>(CURLINFO_RESPONSE_CODE)),
                         .headers = response_headers(),
                         .body = std::move(body_)},
                        location ? location : ""};
  }

private:
  template <class Value>
  void set(CURLoption option, Value value) {
    curl_easy_setopt(handle(), option, value);
  }

  template <class Value>
  Value info(CURLINFO which) const {
    Value value{};
    curl_easy_getinfo(handle(), which, &value);
    return value;
  }

  void set_connection_options() {
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    // Otherwise a time-out waits for a stuck name lookup, and holds up every other transfer.
    set(CURLOPT_QUICK_EXIT, 1L);
    // Requests that start together share one HTTP/2 connection.
    set(CURLOPT_PIPEWAIT, long{request_.url.starts_with("https:")});
    // Given a folder of certificates beside the bundle, libcurl parses the bundle per connection.
    if (info<const char*>(CURLINFO_CAINFO)) set(CURLOPT_CAPATH, nullptr);
  }

  void set_request_options() {
    set(CURLOPT_URL, request_.url.c_str());
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_ERRORBUFFER, message_.data());
    set(CURLOPT_WRITEFUNCTION, &Transfer::on_data);
    set(CURLOPT_WRITEDATA, this);
    if (request_.body) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
      set(CURLOPT_POSTFIELDS, request_.body->data());
      set(CURLOPT_PREREQFUNCTION, &Transfer::on_sending);
      set(CURLOPT_PREREQDATA, this);
      add_header("expect:");
    }
    for (const auto& [name, value] : request_.headers) {
      // libcurl takes "name:" for an order to leave the header out.
      add_header(value.empty() ? name + ";" : std::string(name).append(": ").append(value));
    }
    set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void add_header(const std::string& line) {
    headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
  }

  // When a reused connection closes without an answer, libcurl sends the request again by itself,
  // although the server may have acted on it.
  static int on_sending(void* self, char*, char*, int, int) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (!std::exchange(transfer.sent_, true)) return CURL_PREREQFUNC_OK;
    transfer.stopped_for_ = "the connection closed without an answer";
    return CURL_PREREQFUNC_ABORT;
  }

  static std::size_t on_data(char* data, std::size_t, std::size_t size, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.append({data, size})) return size;
    transfer.stopped_for_ = "the answer is too large";
    return CURL_WRITEFUNC_ERROR;
  }

  bool append(std::string_view data) try {
    const auto promised = static_cast<std::size_t>(
        std::max<curl_off_t>(0, info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T)));
    const auto needed = std::max(promised, body_.size() + data.size());
    if (needed > max_body_size) return false;
    if (needed > body_.capacity()) {
      const bool open_ended = needed > promised && needed > small_body_size;
      body_.reserve(open_ended ? std::max(needed, large_body_size) : needed);
    }
    body_.append(data);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }

  HttpHeaders response_headers() const {
    HttpHeaders headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(handle(), CURLH_HEADER, -1, header))) {
      headers.emplace_back(ascii_lower(header->name), header->value);
    }
    return headers;
  }

  HttpError error(CURLcode code) const {
    if (stopped_for_) return {HttpError::Failed, stopped_for_};
    auto text = valid_utf8(message_.front() ? message_.data() : curl_easy_strerror(code));
    switch (code) {
      case CURLE_OPERATION_TIMEDOUT: return {HttpError::TimedOut, std::move(text)};
      case CURLE_BAD_CONTENT_ENCODING: return {HttpError::Undecodable, std::move(text)};
      default: return {HttpError::Failed, std::move(text)};
    }
  }

  HttpRequest request_;
  std::string body_;
  bool sent_ = false;
  const char* stopped_for_ = nullptr;
  std::array<char, CURL_ERROR_SIZE> message_{};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr,
                                                                       curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

Async<Result<HttpExchange, HttpError>> http_exchange(HttpRequest request) {
  Driver* const driver = Driver::instance();
  Transfer transfer(std::move(request));
  if (!driver || !transfer.handle()) {
    co_return fail(HttpError{HttpError::Failed, std::string("could not build the http client: ") +
                                                    curl_easy_strerror(CURLE_FAILED_INIT)});
  }
  CURLcode code = CURLE_OK;
  AWAIT(suspend([&](Resume resume) {
    driver->start(transfer.handle(), [&code, resume = std::move(resume)](CURLcode ended) {
      code = ended;
      resume();
    });
  }));
  co_return transfer.take_outcome(code);
}

}  // namespace base::detail
