// The keyed import lists persisting 10,000 staged records of a record kind
// of the benchmark in batches of 500: as the import's record kinds, it
// writes the records of a batch with a new row together (one SELECT of the
// staged rows of their keys, one prepared INSERT, in one transaction), any
// other one by one (its staged row looked up by key, inserted in a
// transaction of its own), and the files are moved into "Importados". Yardstick in the same run: one SELECT of the staged rows of
// the same keys, the same rows inserted with a statement prepared once in
// one transaction, and the same files moved with plain renames. Both times
// and their ratio are reported, on embedded Firebird and, when FOLHA_PG
// names a server, on PostgreSQL.
// With FOLHA_BENCH_DESPEJO naming a prefix, the rows after the measured
// run are dumped (bench/DespejoTabelas.h).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoTabelas.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

namespace {

namespace fs = std::filesystem;

const int kRegistros = [] {
  const char* n = std::getenv("FOLHA_BENCH_REGISTROS");
  return n && std::atoi(n) > 0 ? std::atoi(n) : 10000;
}();
constexpr int kLote = 500;

// A staged record: its key is the sequence of a message row of the log.
class TRegistroBench : public staffdesk::TnMoxImportacaoESocialRegistro {
 public:
  int Seq = 0;
  bool PersistirDados() {
    return GravarEmTransacao([&] {
      auto ds = pl::ExecutarSQL("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG WHERE CODIGOEMPRESA = 1 AND DATAEXEC = "
                                "DATE '2024-01-01' AND SEQUENCIA = :S",
                                pl::Variant(Seq));
      if (ds->Fields(0)->AsInteger() > 0) throw pl::Exception("já importado");
      pl::ExecutarSQLDireto("INSERT INTO LOGEXECIMPORTACAOXMLMSG (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, NOMEARQUIVO, "
                            "EVENTO, MENSAGEM) VALUES (1, DATE '2024-01-01', :S, :N, :E, :M)",
                            pl::Variant(std::vector<pl::Variant>{Seq, NomeArquivo, Evento, "registro de teste"}));
    });
  }
  // Those of `registros` without a staged row (nor another record of the
  // same key), written together.
  static std::vector<TRegistroBench*> GravarEmBloco(const std::vector<TRegistroBench*>& registros) {
    std::vector<pl::Variant> seqs;
    std::map<int, int> vezes;
    for (const TRegistroBench* r : registros) {
      seqs.emplace_back(r->Seq);
      ++vezes[r->Seq];
    }
    std::set<int> gravadas;
    pl::ExecutarPorChaves("SELECT SEQUENCIA FROM LOGEXECIMPORTACAOXMLMSG WHERE CODIGOEMPRESA = 1 AND DATAEXEC = "
                          "DATE '2024-01-01' AND SEQUENCIA IN (",
                          seqs, [&](const pl::TnClientDataSet& ds) { gravadas.insert(ds.Fields(0)->AsInteger()); });
    std::vector<TRegistroBench*> novos;
    std::vector<std::vector<pl::Variant>> linhas;
    for (TRegistroBench* r : registros)
      if (!gravadas.count(r->Seq) && vezes[r->Seq] == 1) {
        novos.push_back(r);
        linhas.push_back({r->Seq, r->NomeArquivo, r->Evento, "registro de teste"});
      }
    if (!linhas.empty())
      pl::ExecutarSQLLote("INSERT INTO LOGEXECIMPORTACAOXMLMSG (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, NOMEARQUIVO, "
                          "EVENTO, MENSAGEM) VALUES (1, DATE '2024-01-01', :S, :N, :E, :M)",
                          linhas);
    return novos;
  }
};
class TListaBench
    : public staffdesk::TnMoxSingletonListaRegistro<TRegistroBench, &TRegistroBench::PersistirDados> {};
using Instancia = staffdesk::TnInstanciaLista<TListaBench>;

std::string Nome(int i) {
  char b[32];
  std::snprintf(b, sizeof b, "evento%05d.xml", i);
  return b;
}

void CriarArquivos(const fs::path& pasta) {
  fs::remove_all(pasta);
  fs::create_directories(pasta);
  for (int i = 0; i < kRegistros; ++i) std::ofstream(pasta / Nome(i)) << "<eSocial/>";
}

void Listas(benchmark::State& state, pl::TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  const fs::path pasta = fs::temp_directory_path() / ("bench-listasimp-" + std::to_string(::getpid()));
  double tempoListas = 0, tempoRegua = 0;
  for (auto _ : state) {
    state.PauseTiming();
    pl::ExecutarSQLDireto("DELETE FROM LOGEXECIMPORTACAOXMLMSG");
    CriarArquivos(pasta);
    state.ResumeTiming();
    const auto t0 = std::chrono::steady_clock::now();
    for (int ini = 0; ini < kRegistros; ini += kLote) {
      Instancia::Liberar();
      auto& lista = Instancia::Get();
      for (int i = ini; i < std::min(kRegistros, ini + kLote); ++i) {
        auto r = std::make_unique<TRegistroBench>();
        r->Seq = i + 1;
        r->Diretorio = pasta.string() + "/";
        r->NomeArquivo = Nome(i);
        r->Evento = "S-2206";
        lista.Add(Nome(i), std::move(r), nullptr);
      }
      lista.Persistir();
    }
    Instancia::Liberar();
    const auto t1 = std::chrono::steady_clock::now();
    tempoListas = std::chrono::duration<double>(t1 - t0).count();

    state.PauseTiming();
    bench_demo::DespejarTabelas(tipo == pl::TTipoCon::FireBird ? "fb.tabelas" : "pg.tabelas");
    if (pl::ExecutarSQL("SELECT COUNT(*) FROM LOGEXECIMPORTACAOXMLMSG")->Fields(0)->AsInteger() != kRegistros)
      state.SkipWithError("registros não gravados");
    pl::ExecutarSQLDireto("DELETE FROM LOGEXECIMPORTACAOXMLMSG");
    CriarArquivos(pasta);
    state.ResumeTiming();
    const auto t2 = std::chrono::steady_clock::now();
    {
      auto ds = pl::ExecutarSQL("SELECT SEQUENCIA FROM LOGEXECIMPORTACAOXMLMSG WHERE CODIGOEMPRESA = 1 AND DATAEXEC = "
                                "DATE '2024-01-01'");
      benchmark::DoNotOptimize(ds->RecordCount());
      std::vector<std::vector<pl::Variant>> linhas;
      linhas.reserve(static_cast<std::size_t>(kRegistros));
      for (int i = 0; i < kRegistros; ++i) linhas.push_back({i + 1, Nome(i), "S-2206", "registro de teste"});
      pl::TTransacao t(pl::nDMConexao(), 1);
      pl::ExecutarSQLLote("INSERT INTO LOGEXECIMPORTACAOXMLMSG (CODIGOEMPRESA, DATAEXEC, SEQUENCIA, NOMEARQUIVO, "
                          "EVENTO, MENSAGEM) VALUES (1, DATE '2024-01-01', :S, :N, :E, :M)",
                          linhas);
      t.Commit();
      fs::create_directories(pasta / "Importados");
      for (int i = 0; i < kRegistros; ++i) fs::rename(pasta / Nome(i), pasta / "Importados" / Nome(i));
    }
    const auto t3 = std::chrono::steady_clock::now();
    tempoRegua = std::chrono::duration<double>(t3 - t2).count();
  }
  state.counters["listas_s"] = tempoListas;
  state.counters["regua_s"] = tempoRegua;
  state.counters["razao"] = tempoRegua > 0 ? tempoListas / tempoRegua : 0;
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

BENCHMARK_CAPTURE(Listas, Firebird, pl::TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Listas, PostgreSQL, pl::TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
