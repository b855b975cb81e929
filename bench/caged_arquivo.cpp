// The CAGED file of 10,000 movements (100 establishments of 100) written from
// an in-memory CAGED object, one file, against writing the same bytes (the
// same 240-character lines, CR LF) with a plain byte stream. The ratio is a
// counter. The file does not touch the database.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "staffdesk/declarations/caged/CagedArquivo.h"
#include "wagebase/rais-caged/Dadoscaged.h"

namespace {

constexpr int kEstabs = 100;
constexpr int kPorEstab = 100;

// Builds the object in memory with fixed values, so both benchmarks work from identical content.
// The totals in the header use the same constants as the loops and must keep agreeing with them.
TCaged Montar() {
  TCaged c;
  c.TipoRegistroA = "A";
  c.Leiaute = "L2009";
  // Month and year as one number, without the leading zero: 52024 is 05/2024, the month Parametros
  // gives as the start of the period. The dates below follow the same pattern, 1052024 being
  // 01/05/2024.
  c.Competencia = 52024;
  c.Alteracao = 1;
  c.Sequencia = 1;
  c.TipoInscricao = 2;
  c.NumeroInscricao = 33333333000191LL;
  c.Nome = "ESCRITORIO CONTABIL";
  c.Endereco = "AVENIDA BEIRA MAR 500";
  c.CEP = 88010000;
  c.UF = "SC";
  c.DDD = 48;
  c.Telefone = 32221111;
  c.TotalEstabelecimentos = kEstabs;
  c.TotalMovimentacoes = kEstabs * kPorEstab;
  c.TipoRegistroZ = "Z";
  c.NomeContato = "JOAO DA SILVA";
  c.EmailContato = "JOAO@ESCRITORIO.COM.BR";
  c.InscricaoContato = "12345678909";
  // The header holds number 1, so the records start at 2. Establishments and their movements share
  // one count: the first establishment takes 2, its movements 3 to 102, the second establishment
  // 103, and the last movement 10101.
  int seq = 2;
  for (int e = 0; e < kEstabs; ++e) {
    // AddRegB returns a position and GetRegB the record itself. The reference is used only until
    // the next AddRegB, so it does not depend on the list keeping its records in place as it
    // grows.
    TRegB& b = c.GetRegB(c.AddRegB());
    b.CodigoEmpresa = 1;
    b.CodigoEstab = e + 1;
    b.TipoRegistro = "B";
    b.TipoIdentificador = 2;
    b.NumeroIdentificador = 11111111000100LL + e;
    b.Sequencia = seq++;
    b.PrimeiraDeclaracao = 2;
    b.Alteracao = 1;
    b.CEP = 88010100;
    b.Nome = "ESTABELECIMENTO " + std::to_string(e);
    b.Endereco = "RUA DAS FLORES 100";
    b.Bairro = "CENTRO";
    b.UF = "SC";
    b.TotalEmpregadosExistentes = 120;
    b.Porte = "3";
    b.AtividadeEconomica = 4721102;
    b.DDD = 48;
    b.Telefone = 32221111;
    b.Email = "RH@EMPRESA.COM.BR";
    for (int i = 0; i < kPorEstab; ++i) {
      TRegC& m = b.GetRegC(b.AddRegC());
      // Contract numbers run from 1 to 10,000 without repeating: the first movement of the second
      // establishment is 1 * 100 + 0 + 1 = 101.
      m.CodigoFuncContr = e * kPorEstab + i + 1;
      m.TipoRegistro = "C";
      m.TipoIdentificador = 2;
      m.NumeroIdentificador = b.NumeroIdentificador;
      m.Sequencia = seq++;
      m.PIS = 12345678901LL;
      m.Sexo = 2;
      m.DataNascimento = 17051990;
      m.GrauInstrucao = 7;
      m.Remuneracao = 150000;
      m.HorasSemanais = 44;
      m.DataAdmissao = 1052024;
      m.TipoMovimento = 10;
      m.Nome = "ANA MARIA " + std::to_string(i);
      m.NumeroCTPS = "1234567";
      m.SerieCTPS = "0012";
      m.UFCTPS = "SC";
      m.RacaCor = 2;
      m.Deficiencia = "0";
      m.CBO = "411010";
      m.Aprendiz = "2";
      m.CPF = 12345678909LL;
      m.CEP = 88020000;
      m.TrabalhoParcial = 2;
      m.Teletrabalho = 2;
      m.TrabalhoIntermitente = 2;
    }
  }
  return c;
}

// The process number in the name keeps two simultaneous runs apart. Within one process both
// benchmarks use the same folder in turn, each removing it at its end.
std::filesystem::path Pasta() {
  auto p = std::filesystem::temp_directory_path() / ("bench-caged-" + std::to_string(::getpid()));
  std::filesystem::create_directories(p);
  return p;
}

staffdesk::TnCagedParametros Parametros(const std::filesystem::path& pasta) {
  staffdesk::TnCagedParametros p;
  p.Pasta = pasta.string();
  p.TipoCaged = 0;
  p.MeioFisico = 4;
  p.InicioPeriodo = pl::EncodeDate(2024, 5, 1);
  // A fixed date takes the place of the real one, so the input is the same on whatever day the
  // benchmark runs.
  p.Hoje = pl::EncodeDate(2024, 6, 3);
  return p;
}


void BM_CagedArquivo(benchmark::State& state) {
  const auto pasta = Pasta();
  TCaged c = Montar();
  const auto p = Parametros(pasta);
  for (auto _ : state) {
    auto arquivos = staffdesk::GravarArquivoCaged(c, p);
    benchmark::DoNotOptimize(arquivos);
  }
  std::filesystem::remove_all(pasta);
}

// Writes the file once through GravarArquivoCaged, reads it back and splits it into lines, all
// untimed; the timed loop then only writes those lines.
void BM_CagedPadrao(benchmark::State& state) {
  const auto pasta = Pasta();
  TCaged c = Montar();
  const auto p = Parametros(pasta);
  const auto arquivos = staffdesk::GravarArquivoCaged(c, p);
  // Binary mode keeps CR LF as it stands on any platform, which the search below needs.
  std::ifstream f(arquivos.at(0), std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  std::vector<std::string> linhas;
  const std::string b = s.str();
  // Every line, the last included, has to end in CR LF, since i moves to two bytes past the match.
  // With 240 characters, the first line covers 0 to 239 and the next begins at 242.
  for (std::size_t i = 0; i < b.size();) {
    const auto j = b.find("\r\n", i);
    linhas.push_back(b.substr(i, j - i));
    i = j + 2;
  }
  const auto destino = pasta / "padrao.txt";
  for (auto _ : state) {
    // Opening inside the loop truncates the previous copy, and the stream closes at the end of
    // each pass, so opening, flushing and closing are all timed.
    std::ofstream o(destino, std::ios::binary);
    for (const std::string& l : linhas) {
      o.write(l.data(), static_cast<std::streamsize>(l.size()));
      o.write("\r\n", 2);
    }
  }
  state.counters["linhas"] = static_cast<double>(linhas.size());
  std::filesystem::remove_all(pasta);
}

}  // namespace

BENCHMARK(BM_CagedArquivo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CagedPadrao)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // The ratio of the two: each run's mean time per iteration.
  struct TRelator : benchmark::ConsoleReporter {
    // Kept between calls, because the two benchmarks may reach ReportRuns separately. A padrao
    // still at 0 means that benchmark did not run, and no ratio is printed.
    double arquivo = 0, padrao = 0;
    void ReportRuns(const std::vector<Run>& runs) override {
      for (const Run& r : runs) {
        // Searches within the name because the library may append settings to it. Both benchmarks
        // report in milliseconds, so the adjusted times can be divided directly.
        if (r.benchmark_name().find("BM_CagedArquivo") != std::string::npos) arquivo = r.GetAdjustedRealTime();
        if (r.benchmark_name().find("BM_CagedPadrao") != std::string::npos) padrao = r.GetAdjustedRealTime();
      }
      // The base class still prints the usual table; this override only picks out the two times.
      benchmark::ConsoleReporter::ReportRuns(runs);
    }
  } relator;
  benchmark::RunSpecifiedBenchmarks(&relator);
  if (relator.padrao > 0) std::printf("razao arquivo/padrao: %.2f\n", relator.arquivo / relator.padrao);
  benchmark::Shutdown();
  return 0;
}
