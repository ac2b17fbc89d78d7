// Measuring, and printing a figure beside its target. scripts/bench collects the lines.
#pragma once

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace bench {

// Keeps the compiler from dropping the work that made a value.
using benchmark::DoNotOptimize;

inline double median(std::vector<double> samples) {
  std::ranges::sort(samples);
  return samples[samples.size() / 2];
}

inline double now_ms(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

template <class Work>
double median_ms(clockid_t clock, int runs, Work work) {
  std::vector<double> samples;
  for (int run = 0; run < runs; ++run) {
    const double start = now_ms(clock);
    work();
    samples.push_back(now_ms(clock) - start);
  }
  return median(std::move(samples));
}

// The processor time of the whole process, which other load on the machine disturbs least.
template <class Work>
double cpu_ms(int runs, Work work) {
  return median_ms(CLOCK_PROCESS_CPUTIME_ID, runs, work);
}

template <class Work>
double wall_ms(int runs, Work work) {
  return median_ms(CLOCK_MONOTONIC, runs, work);
}

// A size from /proc/<process>/status, such as "VmRSS" or "VmHWM".
inline double memory_mb(std::string_view field, const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return 0;
}

// A figure without a target.
inline void report(std::string_view what, double figure, std::string_view unit) {
  fmt::print("      {:<72} {:>9.3g} {}\n", what, figure, unit);
  std::fflush(stdout);
}

inline void report(std::string_view what, double figure, std::string_view unit, double at_most) {
  fmt::print("{:<5} {:<72} {:>9.3g} {} (at most {})\n", figure <= at_most ? "ok" : "MISS", what,
             figure, unit, at_most);
  std::fflush(stdout);
}

}  // namespace bench
