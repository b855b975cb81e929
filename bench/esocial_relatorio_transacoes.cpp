// The eSocial transactions report over a July window holding the S-1200
// and S-1210 transactions of 10,000 employees (one return occurrence per
// S-1200, one batch per 500 transactions), run as the host runs it and
// writing its report tables, against a yardstick in the same process that
// reads the same rows with one SELECT per table into plain datasets and
// writes the same bytes. Reported: both times and their ratio (aim: at most
// 3), on embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bench/TelaBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Saidas.h"

namespace {

using Relogio = std::chrono::steady_clock;
// Fixed in the code, unlike a size taken from a helper. It yields 20,000 event transactions,
// because each employee has an S-1200 and an S-1210.
constexpr int kEmpregados = 10000;

// Elapsed milliseconds from a steady clock, which does not jump when the system time is adjusted.
double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

// Keeps the last eleven characters. For the numbers used here the text already has eleven, so i =
// 1 gives 10000000001 unchanged; a larger sum would lose its leading digits.
std::string Cpf(int i) {
  std::string s = std::to_string(10000000000LL + i);
  return s.substr(s.size() - 11);
}

void Preencher() {
  pl::TTransacao t;
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
  std::vector<std::vector<pl::Variant>> pessoas, transacoes, s1200, s1210, ocorrencias;
  // One numbering serves batches and events alike, so a batch uses up a code of its own.
  long long codigo = 0;
  long long lote = 0;
  for (int i = 1; i <= kEmpregados; ++i) {
    pessoas.push_back({i, "Empregado " + std::to_string(i), Cpf(i)});
    for (const char* evento : {"S-1200", "S-1210"}) {
      // Opens a batch whenever the last code is a multiple of 500. The first batch takes code 1
      // and its events 2 to 500, the next takes 501, so a batch holds 499 events plus itself.
      if (codigo % 500 == 0) {
        lote = ++codigo;
        // A batch row belongs to no other batch and has no receipt, hence the two nulls. It goes
        // into the same list as the events, ahead of those that name it in lote.
        transacoes.push_back({lote, 6, "ENVIOLOTEEVENTOS", pl::Variant::Null(), pl::Variant::Null()});
      }
      ++codigo;
      // The base gives receipts of equal length, nineteen digits after the prefix, and still fits
      // a 64-bit integer.
      transacoes.push_back({codigo, 1, evento, lote, "1.1." + std::to_string(1000000000000000000LL + codigo)});
      // A reference, so that the push below fills the list of the event at hand and not a copy.
      auto& dados = std::string(evento) == "S-1200" ? s1200 : s1210;
      dados.push_back({codigo, Cpf(i)});
      if (std::string(evento) == "S-1200") ocorrencias.push_back({codigo, 1851, "Valor divergente no evento"});
    }
  }
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:P, :N, :C)", pessoas);
  // All transactions are dated 10 July 2025 as sent, which places the full set inside the window
  // that both the report and the yardstick ask for.
  pl::ExecutarSQLLote(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, OPERACAO, EVENTO, STATUS, "
      "DATAENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAOLOTE, RECIBO, TIPOENVIO) VALUES (1, :C, 1, :O, :E, 8, "
      "TIMESTAMP '2025-07-10 10:00:00', TIMESTAMP '2025-07-09 08:00:00', :L, :R, 1)",
      transacoes);
  pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES "
                      "(1, :C, DATE '2025-06-01', :F)",
                      s1200);
  pl::ExecutarSQLLote("INSERT INTO ESOCIALDADOSS1210 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC) VALUES "
                      "(1, :C, DATE '2025-06-01', :F)",
                      s1210);
  pl::ExecutarSQLLote("INSERT INTO ESOCIALTRANSACAORETORNO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, CODIGO, "
                      "DESCRICAO, LOCALIZACAO) VALUES (1, :T, 1, 2, :C, :D, '/eSocial/evtRemun')",
                      ocorrencias);
  // The statistics call that follows needs the rows committed.
  t.Commit();
  // The statistics a live database has of these tables (PostgreSQL would
  // otherwise plan the report's joins on empty-table estimates).
  pl::AtualizarEstatisticas({"FUNCPESSOA", "ESOCIALTRANSACAO", "ESOCIALDADOSS1200", "ESOCIALDADOSS1210",
                             "ESOCIALTRANSACAORETORNO"});
}

// The yardstick: the same rows, one SELECT per table, into plain datasets;
// then the report's bytes written.
void Yardstick(const std::map<std::string, std::string>& arquivos, const std::filesystem::path& pasta) {
  const pl::Variant janela = pl::VarArrayOf({pl::Variant::FromDate(pl::EncodeDate(2025, 7, 1)),
                                             pl::Variant::FromDate(pl::EncodeDate(2025, 7, 31))});
  // The cast drops the time of day, so a row sent at 10:00 on 31 July would still fall within the
  // upper bound.
  auto a = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, OPERACAO, EVENTO, STATUS, DATAENVIO, CODIGOESOCIALTRANSACAOLOTE, "
      "RECIBO, PROTOCOLO, TIPOENVIO, DATAHORALCTO, CODIGOESOCIALTRANSACAORETIF, CODIGORESPOSTAESOCIAL FROM "
      "ESOCIALTRANSACAO WHERE CODIGOEMPRESA = 1 AND CAST(DATAENVIO AS DATE) BETWEEN :I AND :F",
      janela);
  auto b = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, SEQ, TIPO, CODIGO, DESCRICAO, LOCALIZACAO "
                           "FROM ESOCIALTRANSACAORETORNO WHERE CODIGOEMPRESA = 1");
  auto c = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC FROM ESOCIALDADOSS1200");
  auto d = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC FROM ESOCIALDADOSS1210");
  auto e = pl::ExecutarSQL("SELECT CODIGOFUNCPESSOA, CPFFUNC, NOMEFUNC FROM FUNCPESSOA");
  benchmark::DoNotOptimize(a->RecordCount() + b->RecordCount() + c->RecordCount() + d->RecordCount() +
                           e->RecordCount());
  // The prefix keeps these copies from overwriting the report's files and lets the folder listings
  // below leave them out.
  for (const auto& [nome, bytes] : arquivos) std::ofstream(pasta / ("medida_" + nome), std::ios::binary) << bytes;
}

void RelatorioTransacoes(benchmark::State& state, pl::TTipoCon tipo) {
  // Receives the address of Preencher as the way to fill the database. When the environment is not
  // ready the function returns without running the screen.
  TAmbienteTelaBench amb(state, tipo, &Preencher, "folha-bench-relesocial-", STAFFDESK_PLUGIN);
  if (!amb.Pronto()) return;
  // Directs the report's output to the environment's folder, which is the one listed afterwards to
  // collect the files.
  pl::ConfigSaida().Pasta = amb.Pasta().string();
  double relatorio = 0, medida = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    pl::ArquivosGravados();
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPRelatorioeSocialTransacao";
    p.ConferirSelecao = false;
    // Same window as the yardstick's, here as day/month/year text. The two must be changed
    // together or they read different rows.
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"}};
    auto t0 = Relogio::now();
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    relatorio = Ms(t0);
    // The error alone does not end the loop, so the break does. No yardstick has run then, medida
    // stays 0 and the ratio below becomes 0.
    if (r.Codigo != pl::csConcluido) {
      state.SkipWithError(("o relatório falhou: " + r.Mensagem).c_str());
      break;
    }
    // Files are loaded between the two measurements, so the yardstick is charged for writing the
    // bytes but not for reading them back.
    std::map<std::string, std::string> arquivos;
    bytes = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(amb.Pasta())) {
      // A prefix test: rfind from position 0 can match at the start of the name or not at all. It
      // leaves out the yardstick's own copies from an earlier pass.
      if (entrada.path().filename().string().rfind("medida_", 0) == 0) continue;
      std::ifstream f(entrada.path(), std::ios::binary);
      arquivos[entrada.path().filename().string()] =
          std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
      bytes += arquivos[entrada.path().filename().string()].size();
    }
    t0 = Relogio::now();
    Yardstick(arquivos, amb.Pasta());
    medida = Ms(t0);
  }
  // FOLHA_BENCH_COPIA names a folder that keeps the report's files (one
  // subfolder per database), to compare the bytes of two builds.
  if (const char* copia = std::getenv("FOLHA_BENCH_COPIA")) {
    const std::filesystem::path destino =
        std::filesystem::path(copia) / (tipo == pl::TTipoCon::PostgreSQL ? "postgresql" : "firebird");
    std::filesystem::create_directories(destino);
    // Copies the report's files without the yardstick's, replacing those of an earlier run with
    // the same name.
    for (const auto& entrada : std::filesystem::directory_iterator(amb.Pasta()))
      if (entrada.path().filename().string().rfind("medida_", 0) != 0)
        std::filesystem::copy_file(entrada.path(), destino / entrada.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
  }
  state.counters["relatorio_ms"] = relatorio;
  state.counters["medida_ms"] = medida;
  state.counters["bytes"] = static_cast<double>(bytes);
  // Report time over yardstick time: 600 ms against 200 ms gives 3. The test avoids a division by
  // zero when nothing was measured.
  state.counters["razao"] = medida > 0 ? relatorio / medida : 0;
}

// A single iteration, because each pass runs the whole report; the database kind reaches the
// function as its second argument.
BENCHMARK_CAPTURE(RelatorioTransacoes, firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RelatorioTransacoes, postgresql, pl::TTipoCon::PostgreSQL)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
