// The taxes per company report over a year of debits of 100 companies (two
// establishments each; GPS, FGTS, IRRF, PIS and union debits every month),
// run as the host runs it and its rows written to the output folder,
// against a yardstick that does the same unavoidable work: one SELECT per
// table the report joins (the debit rows of the year, the companies,
// establishments, configuration and tax rows) and the same rows written to
// the output folder. Reported: both times and their ratio (aim: at most 3),
// on embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Saidas.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

// Times a report screen from its creation to its written file, then times plain reads plus a
// second writing of that file. Preparar fills and commits the tables first; ImpostosPorEmpresa
// then loads the plugin, points the output folder at a temporary one and runs the screen by its
// class name. The same screen object serves both halves, because the yardstick calls its
// GravarSaidas again, so it has to live until that second writing is done and be destroyed before
// the plugin is unloaded.
constexpr int kEmpresas = 100;

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar() {
  // The union debits of the tax-debit schema, where this database lacks them.
  try {
    // The count is only a probe: it throws when the table does not exist, and the handler then
    // creates it. An existing table, even an empty one, is left as it is.
    ExecutarSQL("SELECT COUNT(*) FROM DEBITOSINDICAL");
  } catch (const std::exception&) {
    ExecutarSQLDireto(
        "CREATE TABLE DEBITOSINDICAL (CHAVEDEBITOSIND INTEGER NOT NULL, CODIGOEMPRESA INTEGER, CODIGOESTAB INTEGER, "
        "CODIGOIMPOSTO INTEGER, VARIACAOIMPOSTO SMALLINT, DATALCTOCTR DATE, VALORDEBITO NUMERIC(18,2), FORMADEBITO "
        "SMALLINT, CHAVEORIGEM VARCHAR(60), CONSTRAINT PK_DEBITOSINDICAL PRIMARY KEY (CHAVEDEBITOSIND))");
    // The index the tax-debit schema gives it.
    ExecutarSQLDireto("CREATE INDEX IX_DEBITOSINDICAL_EMPRESA ON DEBITOSINDICAL (CODIGOEMPRESA, DATALCTOCTR)");
  }
  // The federal debits below use codes 561 and 8301 and the union debits 2345, each with variation
  // 1, so these rows give them their tax group.
  ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (561, 1, '1.02')");
  ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (8301, 1, '1.06')");
  ExecutarSQLDireto("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (2345, 1, '4.03')");
  std::vector<std::vector<Variant>> empresas, estabs, gps, fgts, federal, sind;
  // One counter numbers the debits of all four tables, so no key is used twice even between
  // tables. It ends at 100 companies * 2 establishments * 12 months * 5 debits = 12,000.
  int chave = 0;
  for (int e = 1; e <= kEmpresas; ++e) {
    empresas.push_back({e, "Empresa " + std::to_string(e)});
    for (int f = 1; f <= 2; ++f) {
      estabs.push_back({e, f, "Filial " + std::to_string(f)});
      for (int m = 1; m <= 12; ++m) {
        const Variant d = Variant::FromDate(EncodeDate(2025, m, 1));
        // Amounts depend on company, month or establishment, so they can be worked out by hand:
        // company 1, establishment 1, January has 1002 of GPS, 801 of FGTS, 301 and 51 of federal
        // debits and 20 of union debit.
        gps.push_back({++chave, e, f, d, 1, 1000.0 + e + m});
        fgts.push_back({++chave, e, f, d, 800.0 + e});
        federal.push_back({++chave, e, f, d, 561, 1, 300.0 + m, "MOX-IRRF(FUNC)"});
        federal.push_back({++chave, e, f, d, 8301, 1, 50.0 + f, "MOX-PIS"});
        sind.push_back({++chave, e, f, d, 20.0});
      }
    }
  }
  // Opened once the rows are built in memory. Companies go in before establishments and those
  // before the debits, so a row's owner is there before the row itself.
  TTransacao t;
  ExecutarSQLLote("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:E, :N)", empresas);
  ExecutarSQLLote("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (:E)",
                  [&] {
                    // Takes just the company code from the rows above, so each company gets
                    // exactly one configuration row whatever kEmpresas is. The establishments'
                    // configuration below is made the same way from code pairs, 200 in all.
                    std::vector<std::vector<Variant>> r;
                    for (const auto& x : empresas) r.push_back({x[0]});
                    return r;
                  }());
  ExecutarSQLLote("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, DATAINICIOATIV) VALUES (:E, :F, :N, DATE "
                  "'2020-01-01')",
                  estabs);
  ExecutarSQLLote("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (:E, :F)",
                  [&] {
                    std::vector<std::vector<Variant>> r;
                    for (const auto& x : estabs) r.push_back({x[0], x[1]});
                    return r;
                  }());
  ExecutarSQLLote("INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, TIPOGPS, FORMADEBITO, "
                  "VALORDEBITO, CHAVEORIGEM) VALUES (:K, :E, :F, :D, :T, 0, :V, 'MOX-GPS(EMP)')",
                  gps);
  ExecutarSQLLote("INSERT INTO DEBITOFGTS (CHAVEDEBITOFGTS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                  "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (:K, :E, :F, :D, 0, 9000, 1, :V, "
                  "'MOX-FGTS')",
                  fgts);
  // Tax code, variation and origin are bound here, while the other debit batches have them fixed
  // or leave them out, because two different taxes share this batch.
  ExecutarSQLLote("INSERT INTO DEBITOFEDERAL (CHAVEDEBITOFED, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                  "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (:K, :E, :F, :D, 2, :I, :VI, :V, :O)",
                  federal);
  ExecutarSQLLote("INSERT INTO DEBITOSINDICAL (CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, FORMADEBITO, "
                  "CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, CHAVEORIGEM) VALUES (:K, :E, :F, :D, 0, 2345, 1, :V, "
                  "'MOX-GRCS(FUNC)')",
                  sind);
  t.Commit();
  // The planner's statistics after the load, as a database in use has them.
  AtualizarEstatisticas({"EMPRESA", "ESTAB", "CFGEMPRESAMOX", "CFGESTABMOX", "IMPOSTO", "DEBITOGPS", "DEBITOFGTS",
                         "DEBITOFEDERAL", "DEBITOSINDICAL"});
}

void ImpostosPorEmpresa(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preparar();
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(RECORDSDESK_PLUGIN));
  // The process number in the folder's name keeps two benchmarks running at once from writing over
  // each other's file.
  const auto pasta = std::filesystem::temp_directory_path() / ("impostos-empresa-" + std::to_string(::getpid()));
  std::filesystem::create_directories(pasta);
  // GravarSaidas writes to this folder, so it has to be set before the screen runs; the file is
  // looked for there afterwards.
  ConfigSaida().Pasta = pasta.string();
  double tela = 0, regua = 0;
  std::size_t linhas = 0;
  for (auto _ : state) {
    // This timing takes in the creation of the screen, its parameters, the run and the writing of
    // the file.
    auto inicio = Relogio::now();
    TnComponent* dm = CriarDMNovo("TnMoxDPImpostosPorEmpresa");
    auto* t = dynamic_cast<TnDMDovodOroza*>(dm);
    t->SetControlValues("pDataInicial", "01/01/2025");
    t->SetControlValues("pDataFinal", "31/12/2025");
    t->SetControlValues("pListarTodasEmpresas", "1");
    t->Executar();
    t->GravarSaidas();
    tela = Ms(inicio);
    const std::string gravado = (pasta / "TnMoxDPImpostosPorEmpresa.csv").string();
    // Holds the size of the file in bytes, not a number of rows, and is reported as "bytes".
    // file_size throws if the file is not there, so a run that wrote nothing does not pass as a
    // fast one.
    linhas = std::filesystem::file_size(gravado);
    // With FOLHA_BENCH_LINHAS=<prefix>: the written file kept as
    // <prefix>.<database>, to compare two versions.
    if (const char* prefixo = std::getenv("FOLHA_BENCH_LINHAS"); prefixo && *prefixo)
      std::filesystem::copy_file(gravado,
                                 std::string(prefixo) + (tipo == TTipoCon::PostgreSQL ? ".postgresql" : ".firebird"),
                                 std::filesystem::copy_options::overwrite_existing);

    // The clock starts afresh, so measuring and copying the file count for neither side.
    inicio = Relogio::now();
    const Variant datas = VarArrayOf({Variant::FromDate(EncodeDate(2025, 1, 1)), Variant::FromDate(EncodeDate(2025, 12, 31))});
    // The range covers the whole of 2025, so all the debits loaded by Preparar are read, 12,000
    // rows over the four tables.
    for (const char* tabela : {"DEBITOGPS", "DEBITOFGTS", "DEBITOFEDERAL", "DEBITOSINDICAL"})
      ExecutarSQL(std::string("SELECT CODIGOEMPRESA, CODIGOESTAB, VALORDEBITO, CHAVEORIGEM FROM ") + tabela +
                      " WHERE DATALCTOCTR BETWEEN :I AND :F",
                  datas);
    for (const char* sql : {"SELECT CODIGOEMPRESA, NOMEEMPRESA FROM EMPRESA", "SELECT CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB FROM ESTAB",
                            "SELECT CODIGOEMPRESA FROM CFGEMPRESAMOX", "SELECT CODIGOEMPRESA, CODIGOESTAB FROM CFGESTABMOX",
                            "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO FROM IMPOSTO"})
      ExecutarSQL(sql);
    // The yardstick is the sum of two stretches, the reads up to here and the second writing
    // below.
    regua = Ms(inicio);
    // The same rows written again (the same bytes).
    inicio = Relogio::now();
    t->GravarSaidas();
    regua += Ms(inicio);
    // Destroyed only after the second GravarSaidas, and outside both timings.
    DestruirDMDefinitivo(dm);
  }
  state.counters["tela_ms"] = tela;
  state.counters["regua_ms"] = regua;
  state.counters["razao"] = regua > 0 ? tela / regua : 0;
  state.counters["bytes"] = static_cast<double>(linhas);
  // With an error code passed in, a folder that cannot be deleted does not throw and spoil a
  // finished measurement.
  std::error_code ec;
  std::filesystem::remove_all(pasta, ec);
  // Comes after the screen is destroyed, since the code of its class, destructor included, belongs
  // to the plugin.
  DescarregarPlugin(modulo);
}

// The time the library prints for the single iteration spans the screen and the yardstick
// together; the figures to compare are the counters tela_ms, regua_ms and razao.
BENCHMARK_CAPTURE(ImpostosPorEmpresa, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ImpostosPorEmpresa, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
