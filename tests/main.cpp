// Starts every test program cut off from the desktop of whoever runs it.
#include <csignal>

#include <gmock/gmock.h>

#include "support/environment.hpp"

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const test_support::ThrowAwayHome home;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
