// The spreadsheet import of variable events ("Importação Planilha") of
// 10,000, 20,000 and 40,000 lines, as the host runs it: all the lines of one
// contract (every line a new entry of the same contract, the case whose cost
// grew with the square of the lines) and one line per contract. The time of
// each size and its time per line are printed, on Firebird and, with FOLHA_PG
// naming a server, on PostgreSQL: a cost that grows linearly keeps the time
// per line flat.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

constexpr int kMaiorContratos = 40000;
struct TResultado {
  const char* banco;
  const char* caso;
  int linhas;
  double ms;
};
std::vector<TResultado> gResultados;
std::string gErro;

void Preencher() {
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Bench')");
  pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, HORACENT) VALUES (1, 0)");
  pl::ExecutarSQLDireto(
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, CODIGOESTRUT, CODIGOPROCED, REFEREVENTO) "
      "VALUES (40, 'Comissão', '01.01', 1, 2)");
  pl::ExecutarSQLDireto("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (40, 1)");
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA) VALUES (1, 1, 1, :C, :C, :F)",
      pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2025, 6, 1)),
                      pl::Variant::FromDate(pl::EncodeDate(2025, 6, 30))}));
  std::vector<std::vector<pl::Variant>> pessoas, contratos;
  const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1));
  for (int i = 1; i <= kMaiorContratos; ++i) {
    pessoas.push_back({i, "Pessoa " + std::to_string(i)});
    contratos.push_back({i, i, adm});
  }
  pl::ComecarTransacao();
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM) VALUES (1, :F, :P, 1, :D)",
      contratos);
  pl::ComitarTransacao();
}

// A sheet of `linhas` lines of event 40 (values 1,00 to 9,00: one
// contract's sum stays within what a month holds), each of contract 1 or
// each of a contract of its own.
std::string Planilha(const std::filesystem::path& pasta, int linhas, bool umContrato) {
  const std::filesystem::path arquivo = pasta / ("planilha" + std::to_string(linhas) + ".csv");
  std::ofstream f(arquivo, std::ios::binary);
  f << "Contrato;Nome;40\r\n;;V\r\nContrato;Nome;Comissão\r\n";
  for (int i = 1; i <= linhas; ++i) f << (umContrato ? 1 : i) << ";Pessoa;" << 1 + i % 9 << ",00\r\n";
  return arquivo.string();
}

void ImportacaoPlanilha(benchmark::State& state, pl::TTipoCon tipo) {
  const int linhas = static_cast<int>(state.range(0));
  const bool umContrato = state.range(1) == 1;
  for (auto _ : state) {
    TAmbienteTelaBench ambiente(state, tipo, Preencher, "bench-planilha-", STAFFDESK_PLUGIN);
    if (!ambiente.Pronto()) return;
    const std::string planilha = Planilha(ambiente.Pasta(), linhas, umContrato);
    const auto inicio = std::chrono::steady_clock::now();
    const pl::TnResultadoExecucao r = pl::ExecutarTela(
        {"TnmoxDPImportacaoEventosVariaveis",
         {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "1"}, {"NomeArq", planilha}, {"JaLancados", "1"}}});
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    const int gravadas = pl::ExecutarSQL("SELECT COUNT(*) FROM EVENTOVARIAVEL")->Fields(0)->AsInteger();
    if (r.Codigo != pl::csConcluido || gravadas != linhas) {
      gErro = "a importação falhou (" + std::to_string(gravadas) + " linhas gravadas): " + r.Mensagem;
      state.SkipWithError(gErro.c_str());
      break;
    }
    gResultados.push_back({tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL",
                           umContrato ? "um contrato" : "um contrato por linha", linhas, ms});
    state.counters["ms_por_1000_linhas"] = ms * 1000.0 / linhas;
  }
}

void Tamanhos(benchmark::internal::Benchmark* b) {
  for (int umContrato : {1, 0})
    for (int linhas : {10000, 20000, 40000}) b->Args({linhas, umContrato});
  b->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ImportacaoPlanilha, firebird, pl::TTipoCon::FireBird)->Apply(Tamanhos);
BENCHMARK_CAPTURE(ImportacaoPlanilha, postgresql, pl::TTipoCon::PostgreSQL)->Apply(Tamanhos);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!gErro.empty()) {
    std::printf("interrompido: %s\n", gErro.c_str());
    return 1;
  }
  for (const auto& r : gResultados)
    std::printf("%s, %s: %d linhas em %.0f ms (%.2f ms por 1.000 linhas)\n", r.banco, r.caso, r.linhas, r.ms,
                r.ms * 1000.0 / r.linhas);
  return 0;
}
