// The compiled-in deployment and its file.
#include "service/deployment.hpp"

#include <gmock/gmock.h>

#include "base/files.hpp"

namespace service {
namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Removing the file in the destructor keeps what one test writes from reaching the next; removing
// a path that does not exist is not an error.
class DeploymentFile : public testing::Test {
protected:
  ~DeploymentFile() override { std::filesystem::remove(path); }

  const std::filesystem::path path = base::config_folder().value() / "deployment.json";
  // An empty object overrides nothing, so this is the baseline that the other values are compared
  // with.
  const Deployment compiled = parse_deployment("{}").value();
};

TEST_F(DeploymentFile, MayBeMissing) {
  CaptureStderr();
  EXPECT_EQ(read_deployment().api_url, compiled.api_url);
  EXPECT_EQ(GetCapturedStderr(), "");
}

TEST_F(DeploymentFile, OverridesKeyByKey) {
  // The address loses its trailing slash while the key keeps its own, and the unknown entry does
  // not make the file fail.
  base::replace_file(path, R"({"api_url": "http://here/", "lyrics_key": "key/", "unknown": 1})");
  const auto read = read_deployment();
  EXPECT_EQ(read.api_url, "http://here");
  EXPECT_EQ(read.lyrics_key, "key/");
  EXPECT_EQ(read.oauth_url, compiled.oauth_url);
}

TEST_F(DeploymentFile, ThatIsUnreadableIsReportedWithoutItsSecretsAndLeftOut) {
  // The texts are cut off inside a string, hold an array in place of a string, and hold no object
  // at all. The first two have a good api_url, so getting the compiled one shows that a bad file
  // is dropped whole.
  for (const char* text : {R"({"api_url": "http://here", "client_secret": "hush)",
                           R"({"api_url": "http://here", "client_secret": ["hush"]})", "[]"}) {
    base::replace_file(path, text);
    CaptureStderr();
    EXPECT_EQ(read_deployment().api_url, compiled.api_url);
    const auto report = GetCapturedStderr();
    EXPECT_THAT(report, testing::StartsWith("deployment: "));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("hush")));
  }
}

}  // namespace
}  // namespace service
