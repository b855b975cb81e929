// Staging 10,000 S-2206 contract changes through the contract-history list
// in batches of 500 (each record: duplicate test, next SEQ, staged-job look-up
// and insert in a transaction of its own, then its file moved). Yardstick in
// the same run: one SELECT of the staged rows of the same keys and the same
// rows inserted with a statement prepared once in one transaction. Both times
// and their ratio are reported, on embedded Firebird and, when FOLHA_PG names
// a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/esocialimport/engine/nMoxImportacaoESocialHistoricoContr.h"

namespace {

namespace fs = std::filesystem;
using namespace staffdesk;

// Set once at program start, so all loops and checks agree on the count. atoi gives 0 for text
// that is no number, so "abc", "0" and "-5" all fall back to 10000.
const int kRegistros = [] {
  const char* n = std::getenv("FOLHA_BENCH_REGISTROS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();

// Names both the file on disk and the record that refers to it, so the two agree: 7 gives
// alt00007.xml.
std::string Nome(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "alt%05d.xml", i);
  return b;
}

void Historicos(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  const fs::path pasta = fs::temp_directory_path() / ("bench-histimp-" + std::to_string(::getpid()));
  double tempoListas = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(pasta);
    fs::create_directories(pasta);
    // The content is a mere placeholder, since the records are filled in by hand below; the files
    // are there to be moved.
    for (int i = 0; i < kRegistros; ++i) std::ofstream(pasta / Nome(i)) << "<eSocial/>";
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    // Steps through the records by 500, with std::min cutting the last batch short: 1200 records
    // give 0-499, 500-999 and 1000-1199.
    for (int ini = 0; ini < kRegistros; ini += 500) {
      // Each batch starts from a fresh list. The reference is taken after the release and not kept
      // across batches, as it would refer to the released list.
      TnInstanciaListaHistoricoContr::Liberar();
      auto& lista = nMoxSingletonListaHistoricoContr();
      for (int i = ini; i < std::min(kRegistros, ini + 500); ++i) {
        auto h = std::make_unique<TnMoxImportacaoESocialHistoricoContr>();
        h->Diretorio = pasta.string() + "/";
        h->NomeArquivo = Nome(i);
        h->Evento = "S-2206";
        h->CodigoEmpresa = 1;
        h->CPFTrab = "12345678909";
        h->DataAlteracao = pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1));
        h->NomeCargo = "ANALISTA";
        h->CodigoCBO = "252105";
        h->QuantidadeHorasSem = 44;
        // Only the event id and the file name differ between records; the other fields repeat.
        h->IdEvento = "ID" + std::to_string(i);
        // Copied beforehand because the evaluation order of arguments is unspecified: reading
        // h->NomeArquivo in the same call as std::move(h) could meet an emptied pointer.
        const std::string chave = h->NomeArquivo;
        lista.Add(chave, std::move(h), nullptr);
      }
      lista.Persistir();
    }
    TnInstanciaListaHistoricoContr::Liberar();
    const auto t1 = std::chrono::steady_clock::now();
    tempoListas = std::chrono::duration<double>(t1 - t0).count();
    state.PauseTiming();
    // Checked with the timer paused, so a run that stored too few or too many rows is reported as
    // an error and not as a fast time.
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM IMPXMLHISTORICOCONTR")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("registros não gravados");
    // Empties the table so that the yardstick can insert rows numbered from 1 without meeting
    // those of the lists.
    pl::ExecutarSQLDireto("DELETE FROM IMPXMLHISTORICOCONTR");
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto ds = pl::ExecutarSQL("SELECT IDEVENTO FROM IMPXMLHISTORICOCONTR WHERE CODIGOEMPRESA = 1");
      benchmark::DoNotOptimize(ds->RecordCount());
      std::vector<std::vector<pl::Variant>> linhas;
      for (int i = 0; i < kRegistros; ++i)
        linhas.push_back({i + 1, "12345678909", pl::Variant::FromDate(pl::EncodeDate(2024, 5, 1)), 44.0,
                          "ID" + std::to_string(i), "ANALISTA", "252105"});
      // The commit comes before t3, so its cost is part of the yardstick.
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO IMPXMLHISTORICOCONTR (CODIGOEMPRESA, SEQ, CPFTRAB, DTALTERACAO, QTDHRSSEM, "
                          "IDEVENTO, NMCARGO, CODCBO) VALUES (1, :S, :C, :D, :Q, :I, :N, :B)",
                          linhas);
      t.Commit();
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  // Both times are in seconds and come from the last iteration.
  state.counters["listas_s"] = tempoListas;
  state.counters["regua_s"] = tempoRegua;
  state.counters["razao"] = tempoRegua > 0 ? tempoListas / tempoRegua : 0;
  // With an error code, remove_all reports a failure there and does not throw, so a leftover
  // folder cannot spoil finished measurements.
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

BENCHMARK_CAPTURE(Historicos, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Historicos, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
