// The Sicoob 240 salary credit file of 100,000 payees written from payment
// data held in memory, beside the same number of 240-character lines written
// with the plain 8-bit stream: the cost of the checked record writer (field
// checks, CP1252, temporary file and rename) over bare writing. Each run
// reports both times; the counter "razao" of the first is their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "wagebase/banklayouts/nMoxoExportSicoob240.h"

namespace {

constexpr int kFavorecidos = 100'000;

std::unique_ptr<TArqSal> Dados() {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = 756;
  d->NumeroContrato = "123456";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->AgenciaEmpresa = 1234;
  d->CodigoConta = "98765";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  for (int i = 0; i < kFavorecidos; ++i) {
    TRegE& r = d->GetRegE(d->AddRegE());
    r.ChaveFavorecido = "F" + std::to_string(100000 + i);
    r.CodigoBanco = 756;
    r.NumeroAgencia = 1000 + i % 500;
    r.NumeroConta = std::to_string(10000 + i);
    r.DigitoConta = std::to_string(i % 10);
    r.TipoConta = 1 + i % 4;  // four batches: a batch numbers at most 99,999 records
    r.Nome = "FAVORECIDO NUMERO " + std::to_string(i);
    r.CpfFunc = 10000000000LL + i;
    r.DataPgto = pl::EncodeDate(2026, 3, 5);
    r.ValorEvento = 1000 + i * 0.01;
    r.TipoServico = 30;
    r.Logradouro = "RUA";
    r.Endereco = "DAS FLORES";
    r.NumeroEnder = "100";
    r.NomeMunic = "PORTO ALEGRE";
    r.CEP = "90020000";
    r.SiglaEstado = "RS";
  }
  d->TotalLinhas = kFavorecidos + 2;
  return d;
}

std::string Pasta() {
  static const std::string p = [] {
    char modelo[] = "/tmp/bench_sicoob.XXXXXX";
    return std::string(::mkdtemp(modelo));
  }();
  return p;
}

// Lines of the file: header, four batch headers and trailers, two segments per payee, trailer.
constexpr int kLinhas = 2 * kFavorecidos + 10;

double Simples() {
  const auto t0 = std::chrono::steady_clock::now();
  {
    pl::TnFileStreamNotUnicode f(Pasta() + "/simples.txt", pl::fmCreate);
    const std::string linha = std::string(240, 'X') + "\r\n";
    for (int i = 0; i < kLinhas; ++i) f.WriteBuffer(linha, 242);
    f.Close();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Sicoob240(benchmark::State& state) {
  const auto dados = Dados();
  double leiaute = 0, simples = 0;
  int n = 0;
  for (auto _ : state) {
    TnMoxoExportSicoob240 e;
    e.PastaArq = Pasta();
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    const auto t0 = std::chrono::steady_clock::now();
    e.GravarArquivo(*dados);
    leiaute += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    simples += Simples();
    ++n;
  }
  state.counters["leiaute_s"] = leiaute / n;
  state.counters["simples_s"] = simples / n;
  state.counters["razao"] = leiaute / simples;
}
BENCHMARK(BM_Sicoob240)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LinhasSimples(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Simples());
}
BENCHMARK(BM_LinhasSimples)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Pasta());
  return 0;
}
