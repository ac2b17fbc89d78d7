// Decoding the body of an answer from its character set.
#include <array>
#include <cerrno>
#include <memory>

#include <iconv.h>

#include "base/http.hpp"
#include "base/text.hpp"

namespace base {
namespace {

struct ByteOrderMark {
  std::string_view bytes;
  const char* charset;
};
constexpr ByteOrderMark byte_order_marks[] = {
    {"\xEF\xBB\xBF", "utf-8"}, {"\xFF\xFE", "utf-16le"}, {"\xFE\xFF", "utf-16be"}};

std::string named_charset(const HttpHeaders& headers) {
  constexpr std::string_view key = "charset=";
  const auto type = ascii_lower(header_value(headers, "content-type").value_or(""));
  const auto found = type.find(key);
  if (found == std::string::npos) return "utf-8";
  auto name = type.substr(found + key.size());
  std::erase(name, '"');
  return name.substr(0, name.find_first_of("; /"));
}

std::string convert(iconv_t converter, std::string_view bytes) {
  std::string text;
  char* input = const_cast<char*>(bytes.data());
  std::size_t input_left = bytes.size();
  while (input_left > 0) {
    std::array<char, 1024> piece;
    char* output = piece.data();
    std::size_t room = piece.size();
    const bool stopped = iconv(converter, &input, &input_left, &output, &room) == SIZE_MAX;
    const bool malformed = stopped && errno != E2BIG && input_left > 0;
    text.append(piece.data(), output);
    if (malformed) {
      text += to_utf8(replacement_character);
      ++input;
      --input_left;
    }
  }
  return text;
}

std::string decode(std::string_view bytes, const std::string& charset) {
  if (charset.empty() || charset == "utf-8") return valid_utf8(bytes);
  iconv_t converter = iconv_open("utf-8", charset.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return valid_utf8(bytes);
  const std::unique_ptr<void, int (*)(iconv_t)> owner(converter, iconv_close);
  return valid_utf8(convert(converter, bytes));
}

}  // namespace

std::string body_text(const HttpResponse& response) {
  const std::string_view body = response.body;
  for (const auto& [bytes, charset] : byte_order_marks) {
    if (body.starts_with(bytes)) return decode(body.substr(bytes.size()), charset);
  }
  return decode(body, named_charset(response.headers));
}

}  // namespace base
