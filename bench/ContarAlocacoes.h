#pragma once
// Counts every heap allocation of the benchmark program that includes it
// (one file per program: it replaces the global operator new).
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> gAlocacoes{0};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  gAlocacoes.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
