// Signatures, decryption and the choice of a stream. The expected signatures and key streams were
// made with `openssl dgst` and `openssl enc`.

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "service/download/cipher.hpp"
#include "service/download/signatures.hpp"
#include "service/download/track_file.hpp"

namespace service {
namespace {

// The two signatures differ in form: the one for file info comes without base64 padding, 43
// characters, and the one for lyrics keeps its closing "=", 44 characters.
TEST(Signatures, MatchOpenssl) {
  EXPECT_EQ(sign_file_info("file-key",
                           {1'700'000'000, 424242, "lossless", "flac,aac,flac-mp4", "encraw"}),
            "9DzedSmdD06x6JE2oQiO+TKkn9TQp1Am/gfsLvwEGlE");
  EXPECT_EQ(sign_lyrics("lyrics-key", 424242, 1'700'000'000),
            "x6VYLsIYIySSZqlvdnF0MYEmVcZkxQ3t7cx5gw35IRI=");
}

TEST(DownloadXml, GivesTheSignedAddress) {
  // The spaces around the host must be trimmed, the region plays no part, and the ts value is
  // copied as text between the signature and the path.
  const auto xml = R"(<?xml version="1.0" encoding="utf-8"?>
    <download-info><host> files.example </host><path>/music/a/b.mp3</path>
    <ts>05f3</ts><region>-1</region><s>c0ffee</s></download-info>)";
  EXPECT_EQ(signed_file_url(xml, "https", "salt"),
            "https://files.example/get-mp3/0c0252d7b4eaac9a7304b21ca61b9abf/05f3/music/a/b.mp3");
}

TEST(DownloadXml, BrokenOrIncompleteIsAnError) {
  // The third text has all the needed fields but never closes its root element, and the fourth is
  // well formed but its signature is empty.
  for (const auto* xml : {
           "",
           "<html>Sign in to this network</html>",
           "<download-info><host>h</host><path>/p</path><ts>1</ts><s>2</s>",
           "<download-info><host>h</host><path>/p</path><ts>1</ts><s/></download-info>",
       }) {
    const auto url = signed_file_url(xml, "https", "salt");
    ASSERT_FALSE(url) << xml;
    EXPECT_EQ(url.error().kind, ApiError::InvalidResponse);
  }
}

// Going through unsigned char gives each byte a value from 0 to 255 and so exactly two digits: a
// newline becomes "0a".
std::string hex(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02x}", byte);
  return text;
}

TEST(FileKey, DecryptsALongFileAsOpensslDoes) {
  // One key of 16 bytes and one of 32, the longer mixing lower and upper case digits.
  const std::string_view cases[][3] = {
      {"000102030405060708090a0b0c0d0e0f", "c6a13b37878f5b826f4f8162a1c8d87973461395",
       "d069108e9e3cc6293004bbf723a737e61859c8f9"},
      {"000102030405060708090a0b0c0d0e0fF0E1D2C3B4A5968778695A4B3C2D1E0F",
       "7d3a832cbdf528201fbdb064526555546c2604f0", "6da3fef1e0a2dd8c1919cd80c11b2a024e28d6a3"},
  };
  for (const auto& [key, head, tail] : cases) {
    // Decrypting zeros leaves the bare key stream, which is what the expected values hold. The
    // length is no multiple of 16, being 5 over 3,000,000, so the tail also checks an uneven end.
    std::string file(3'000'005, '\0');
    ASSERT_TRUE(FileKey::parse(key).value().decrypt_in_place(file));
    EXPECT_EQ(hex(file.substr(0, 20)), head);
    EXPECT_EQ(hex(file.substr(file.size() - 20)), tail);
  }
}

TEST(FileKey, RefusesAnythingButSixteenOrThirtyTwoBytesOfHexadecimal) {
  const std::string thirty(30, 'a');
  // Besides wrong lengths, such as 31 or 48 digits, there are texts of the right length, 32, that
  // hold a stray letter, a minus sign or a "0x" prefix, which a lenient number parser might let
  // through.
  for (const auto& text : {std::string(), thirty + "a", std::string(48, 'a'), thirty + "ag",
                           thirty + "-1", "0x" + thirty}) {
    const auto key = FileKey::parse(text);
    ASSERT_FALSE(key) << text;
    EXPECT_EQ(key.error().kind, ApiError::InvalidBitrate);
    // Each text that is not empty contains this run, so finding it would mean that the error
    // quotes the key.
    EXPECT_EQ(key.error().text.find("aaaa"), std::string::npos);
  }
}

// The address spells out codec and bitrate, so a test can tell from it which offer was chosen.
DownloadInfo offer(const char* codec, int bitrate, bool preview = false) {
  return {.codec = codec,
          .bitrate_in_kbps = bitrate,
          .preview = preview,
          .download_info_url = fmt::format("{} {}", codec, bitrate)};
}

TEST(ChooseStream, TakesTheBestFullStreamWithinTheCap) {
  const std::vector usual{offer("aac", 64), offer("aac", 192), offer("mp3", 192),
                          offer("mp3", 320)};
  // At equal bitrate mp3 wins over aac. If no full stream fits the cap, the lowest bitrate above
  // it is taken: 192 for a cap of 128. A preview loses even to a full stream over the cap, but
  // wins over an offer that has no address.
  const struct {
    std::vector<DownloadInfo> offers;
    BitrateCap cap;
    std::string_view wanted;
  } cases[] = {
      {usual, std::nullopt, "mp3 320"},
      {usual, 192, "mp3 192"},
      {usual, 128, "aac 64"},
      {{offer("mp3", 320), offer("aac", 192), offer("mp3", 192)}, 128, "mp3 192"},
      {{offer("mp3", 128, true), offer("aac", 256)}, 128, "aac 256"},
      {{offer("mp3", 128, true), {.codec = "mp3", .bitrate_in_kbps = 320}}, 320, "mp3 128"},
      {{}, std::nullopt, "none"},
  };
  for (const auto& [offers, cap, wanted] : cases) {
    const auto chosen = choose_stream(offers, cap);
    EXPECT_EQ(chosen ? *chosen->download_info_url : "none", wanted);
  }
}

}  // namespace
}  // namespace service
