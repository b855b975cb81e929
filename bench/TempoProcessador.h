#pragma once
// Processor time of the whole benchmark process so far, in milliseconds
// (every thread: the embedded engine's too).
#include <time.h>

inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
