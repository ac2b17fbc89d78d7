// Makes the C library's allocator suit a program that runs all day.
#pragma once

namespace base {

// To be called before any thread is started.
void tune_allocator();

}  // namespace base
