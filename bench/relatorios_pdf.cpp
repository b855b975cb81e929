// The payslips of 10,000 employees of one company written as PDF files, one
// per employee, as the report step of an automated run writes them (the
// payslip parameter list with the employee's contract, the report form and
// its PDF export), beside the same 10,000 files of the same size written with
// plain file writes. Each run reports both times; "razao" is their ratio.
// The PDFs go, as the automated run writes them, into one batch of files
// made durable together (platform TLoteArquivos: temporary files, flushed
// to disk together, renamed, the folder flushed once).
// A second yardstick writes the first payslip's own bytes 10,000 times
// through the system's one-file writer (a temporary file flushed to disk,
// then renamed): "razao_gravacao" is the PDFs' time over it. A third writes
// them through the same batch as the PDFs: "razao_gravacao_lote", the cost
// of producing the PDFs beyond writing them.
// With FOLHA_BENCH_PASTA set the files are written into that folder and kept
// (to compare them between two builds).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ArquivoSeguro.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/RelatorioPdf.h"
#include "staffdesk/automated-calculation/ParametrosRRCalcAuto.h"

namespace {

constexpr int kFuncionarios = 10'000;

bool Manter() { return std::getenv("FOLHA_BENCH_PASTA") != nullptr; }

std::string Pasta() {
  static const std::string p = [] {
    if (Manter()) {
      std::filesystem::create_directories(std::getenv("FOLHA_BENCH_PASTA"));
      return std::string(std::getenv("FOLHA_BENCH_PASTA"));
    }
    char modelo[] = "/tmp/bench_relatorios_pdf.XXXXXX";
    return std::string(::mkdtemp(modelo));
  }();
  return p;
}

std::vector<std::string> Parametros() {
  staffdesk::TnContextoParametrosRR c;
  c.Coluna = [](std::string_view) { return std::string("1"); };
  c.CodigoEmpresa = "1";
  c.CodigoPerCalculo = "2";
  c.Competencia = "01/06/2025";
  c.FimCompetencia = "30/06/2025";
  c.Hoje = "04/07/2025";
  return staffdesk::MontarParametrosRelatorio(12, 1, c);
}

double Pdfs(std::uintmax_t& tamanho) {
  const std::vector<std::string> base = Parametros();
  const auto t0 = std::chrono::steady_clock::now();
  pl::TLoteArquivos lote;
  for (int i = 1; i <= kFuncionarios; ++i) {
    std::vector<std::string> p = base;
    p.emplace_back("pCodigoFuncContr");
    p.push_back(std::to_string(i));
    auto form = pl::ShowReport("nmoxRREnvelPgtoGrafico", p, static_cast<int>(p.size()) - 1, "Holerite - Holerite");
    form->PrintReportTo(Pasta() + "/Holerite_FUNC_" + std::to_string(i) + ".pdf", &lote);
  }
  lote.Concluir();
  const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  tamanho = std::filesystem::file_size(Pasta() + "/Holerite_FUNC_1.pdf");
  return s;
}

double Simples(std::uintmax_t tamanho) {
  const std::string conteudo(tamanho, 'X');
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 1; i <= kFuncionarios; ++i) {
    std::ofstream f(Pasta() + "/Simples_" + std::to_string(i) + ".pdf", std::ios::binary);
    f.write(conteudo.data(), static_cast<std::streamsize>(conteudo.size()));
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double Gravacao() {
  const std::string conteudo = pl::LerArquivo(Pasta() + "/Holerite_FUNC_1.pdf");
  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 1; i <= kFuncionarios; ++i)
    pl::GravarConteudoEmArquivo(Pasta() + "/Gravacao_" + std::to_string(i) + ".pdf", conteudo);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double GravacaoLote() {
  const std::string conteudo = pl::LerArquivo(Pasta() + "/Holerite_FUNC_1.pdf");
  const auto t0 = std::chrono::steady_clock::now();
  pl::TLoteArquivos lote;
  for (int i = 1; i <= kFuncionarios; ++i) lote.Adicionar(Pasta() + "/Lote_" + std::to_string(i) + ".pdf", conteudo);
  lote.Concluir();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_HoleritesPdf(benchmark::State& state) {
  double pdf = 0, simples = 0, gravacao = 0, gravacaoLote = 0;
  int n = 0;
  for (auto _ : state) {
    std::uintmax_t tamanho = 0;
    pdf += Pdfs(tamanho);
    simples += Simples(tamanho);
    gravacao += Gravacao();
    gravacaoLote += GravacaoLote();
    ++n;
  }
  state.counters["pdf_s"] = pdf / n;
  state.counters["simples_s"] = simples / n;
  state.counters["gravacao_s"] = gravacao / n;
  state.counters["razao"] = pdf / simples;
  state.counters["gravacao_lote_s"] = gravacaoLote / n;
  state.counters["razao_gravacao"] = pdf / gravacao;
  state.counters["razao_gravacao_lote"] = pdf / gravacaoLote;
}
BENCHMARK(BM_HoleritesPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!Manter()) std::filesystem::remove_all(Pasta());
  return 0;
}
