// Starts every test program cut off from the desktop of whoever runs it.
#include <csignal>

#include <gmock/gmock.h>

#include "support/environment.hpp"

#ifdef __SANITIZE_THREAD__
// These libraries are not instrumented, so the thread sanitizer sees their calls to malloc and
// memcpy but not the atomics and futexes that order them.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libglib-2.0.so\n"
         "called_from_lib:libgio-2.0.so\n"
         "called_from_lib:libgobject-2.0.so\n"
         "called_from_lib:libsecret-1.so\n"
         "called_from_lib:libgcrypt.so\n"
         "called_from_lib:libQt6Core.so\n"
         "race:Pictures::start_decoding\n"  // hands its image over through Qt's event queue
         "race:libpulsecommon\n"
         "called_from_lib:libcpp-httplib.so\n";
}
#endif

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);
  const test_support::ThrowAwayHome home;
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
