// The web interface's reading of a request body with many keys in one
// object (a login body an attacker fills): web::LerCorpo, the reader of
// every body, with the member cap raised to the keys (the whole parse) and
// at its default (refused at the cap), against the ordered object's own
// parser (whose insert looks through every key before it), for 1,000 to
// 400,000 keys. Counter: chaves (the keys of the body).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "host/web/ApiComum.h"

namespace {

std::string Corpo(int chaves) {
  std::string r = "{\"usuario\":7,\"senha\":\"x\"";
  for (int i = 0; i < chaves; ++i) r += ",\"k" + std::to_string(i) + "\":1";
  return r + "}";
}

void LerCorpoInteiro(benchmark::State& st) {
  web::TPedido p;
  p.Corpo = Corpo(static_cast<int>(st.range(0)));
  web::TLimites l;
  l.MembrosJson = static_cast<std::size_t>(st.range(0)) + 2;
  for (auto _ : st) {
    web::json j = web::LerCorpo(p, l);
    benchmark::DoNotOptimize(j);
  }
  st.counters["chaves"] = static_cast<double>(st.range(0));
}
BENCHMARK(LerCorpoInteiro)->Arg(1000)->Arg(20000)->Arg(400000)->Unit(benchmark::kMillisecond);

void LerCorpoRecusado(benchmark::State& st) {
  web::TPedido p;
  p.Corpo = Corpo(static_cast<int>(st.range(0)));
  const web::TLimites l;
  for (auto _ : st) {
    try {
      benchmark::DoNotOptimize(web::LerCorpo(p, l));
    } catch (const web::EnPedido&) {
    }
  }
  st.counters["chaves"] = static_cast<double>(st.range(0));
}
BENCHMARK(LerCorpoRecusado)->Arg(400000)->Unit(benchmark::kMillisecond);

// The yardstick: the ordered object's own parser (quadratic in the keys).
void OrdenadoDaBiblioteca(benchmark::State& st) {
  const std::string corpo = Corpo(static_cast<int>(st.range(0)));
  for (auto _ : st) {
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(corpo, nullptr, false);
    benchmark::DoNotOptimize(j);
  }
  st.counters["chaves"] = static_cast<double>(st.range(0));
}
BENCHMARK(OrdenadoDaBiblioteca)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
