// The FEBRABAN PIX 240 and Bradesco 240 salary credit files of 40,000
// payees written from payment data held in memory (Bradesco with its pass
// that merges an employee's credits), each beside the same number of
// 240-character lines written with the plain 8-bit stream. Each run reports
// both times; the counter "razao" is their ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/FileStreamNotUnicode.h"
#include "wagebase/banklayouts/nMoxOExportFebrabanPix240.h"
#include "wagebase/banklayouts/nmoxOExportBradesco240.h"

namespace {

// A PIX batch holds every payee of the file, two records each (segments A
// and B), and its sequence has five digits: at most 49,999 payees fit.
constexpr int kFavorecidos = 40'000;

// Four account types in runs of ten payees; every tenth payee is a second
// payment of the employee before it (same key), so Bradesco merges 4,000.
std::unique_ptr<TArqSal> Dados(int banco) {
  auto d = std::make_unique<TArqSal>();
  d->CodigoBanco = banco;
  d->NumeroContrato = "123456";
  d->NomeEmpresa = "EMPRESA DEMONSTRACAO LTDA";
  d->NomeBanco = "BANCO DEMONSTRACAO";
  d->AgenciaEmpresa = 1234;
  d->CodigoConta = "98765";
  d->DigitoConta = "0";
  d->DataGerac = pl::EncodeDate(2026, 3, 4);
  d->NumeroSeqArq = 7;
  d->TipoInscr = 2;
  d->InscrFederal = "12345678000195";
  d->CodigoISPB = "60746948";
  d->Logradouro = "RUA DAS FLORES";
  d->NumEnderEstab = "100";
  d->NomeMunic = "SAO PAULO";
  d->CepEnderEstab = "01310100";
  d->SiglaEstado = "SP";
  for (int i = 0; i < kFavorecidos; ++i) {
    const int codigo = i % 10 == 9 ? i - 1 : i;
    TRegE& r = d->GetRegE(d->AddRegE());
    r.TipoExportacao = 1;
    r.Tipo = "F";
    r.Codigo = codigo;
    r.CodigoEmpresa = 1;
    r.ChaveFavorecido = "F" + std::to_string(100000 + codigo);
    r.CodigoBanco = banco;
    r.NumeroAgencia = 1000 + codigo % 500;
    r.NumeroConta = std::to_string(10000 + codigo);
    r.DigitoConta = std::to_string(codigo % 10);
    r.TipoConta = 1 + (i / 10) % 4;
    r.Nome = "FAVORECIDO NUMERO " + std::to_string(codigo);
    r.CpfFunc = 10000000000LL + codigo;
    r.DataPgto = pl::EncodeDate(2026, 3, 5);
    r.ValorEvento = 1000 + i * 0.01;
    r.TipoServico = 30;
    r.TipoPix = 1;
    r.TipoChavePix = "1";
    r.ChavePix = std::to_string(r.CpfFunc);
  }
  d->TotalLinhas = kFavorecidos + 2;
  return d;
}

std::string Pasta() {
  static const std::string p = [] {
    char modelo[] = "/tmp/bench_credito240.XXXXXX";
    return std::string(::mkdtemp(modelo));
  }();
  return p;
}

double Simples(int linhas) {
  const auto t0 = std::chrono::steady_clock::now();
  {
    pl::TnFileStreamNotUnicode f(Pasta() + "/simples.txt", pl::fmCreate);
    const std::string linha = std::string(240, 'X') + "\r\n";
    for (int i = 0; i < linhas; ++i) f.WriteBuffer(linha, 242);
    f.Close();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

template <class Exportador>
void Medir(benchmark::State& state, int banco) {
  const auto dados = Dados(banco);
  double leiaute = 0, simples = 0;
  int n = 0;
  for (auto _ : state) {
    Exportador e;
    e.PastaArq = Pasta();
    e.CodigoEmpresa = 1;
    e.CodigoEstab = 1;
    e.FormaLancamento = 1;
    const auto t0 = std::chrono::steady_clock::now();
    const std::string nome = e.GravarArquivo(*dados);
    leiaute += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    int linhas = 0;
    {
      pl::TnFileStreamNotUnicode f(nome, pl::fmOpenRead);
      linhas = static_cast<int>(f.Size() / 242);
    }
    std::filesystem::remove(nome);
    simples += Simples(linhas);
    ++n;
  }
  state.counters["leiaute_s"] = leiaute / n;
  state.counters["simples_s"] = simples / n;
  state.counters["razao"] = leiaute / simples;
}

void BM_FebrabanPix240(benchmark::State& state) { Medir<TMoxOExportFebrabanPix240>(state, 341); }
BENCHMARK(BM_FebrabanPix240)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Bradesco240(benchmark::State& state) { Medir<TmoxOExportBradesco240>(state, 237); }
BENCHMARK(BM_Bradesco240)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(Pasta());
  return 0;
}
