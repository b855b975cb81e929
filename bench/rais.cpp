// The RAIS run of one establishment with 10,000 contracts over a base year
// (twelve monthly FGTS bases each, one location, a union): GerarRais with
// its contract rows, against opening and reading the same monthly movement
// rows ("Tipo2Rais") alone. On embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL; the ratio is printed as a counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/MessageTree.h"
#include "wagebase/rais-caged/Dadosrais.h"
#include "wagebase/rais-caged/nmoxORais.h"

using namespace pl;

namespace {

// Sets the size of every per-contract batch: one person, contract, location, CTPS, union and
// salary row each, and twelve monthly bases, so 120,000 IMPOSTOCALCULO rows.
constexpr int kContratos = 10000;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Each inner vector holds one row's values in the order in which the placeholders first appear in
// the SQL. An empty batch is skipped.
void Lote(const std::string& sql, const std::vector<std::vector<Variant>>& linhas) {
  if (!linhas.empty()) ExecutarSQLLote(sql, linhas);
}

// Fills the database in one transaction, going from company, municipality and establishment to
// persons, contracts and then the rows that refer to a contract. Codes such as establishment 1,
// contract type 1 and union 7 are repeated as literals in the later batches, so they must change
// together.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, GERARAIS, UTILRATEIO) VALUES (1, '1', 0)");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAKIV (CODIGOEMPRESA, TIPOENQUAD) VALUES (1, 2)");
  ExecutarSQLDireto("INSERT INTO TIPOLOGRADOURO (CODIGOTIPOLOGR, DESCRTIPOLOGR) VALUES (1, 'Rua')");
  ExecutarSQLDireto(
      "INSERT INTO MUNICIPIO (SIGLAESTADO, CODIGOMUNIC, NOMEMUNIC, CODIGORAIS) VALUES ('SP', 1, 'São Paulo', '7107')");
  ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR, INSCRFEDERAL, DATAINICIOATIV, DATAENCERATIV, "
      "SIGLAESTADO, CODIGOMUNIC, CODIGOTIPOLOGR) VALUES (1, 1, 2, '12345678000195', :A, :B, 'SP', 1, 1)",
      VarArrayOf({D(2001, 1, 2), D(2100, 12, 31)}));
  ExecutarSQLDireto("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (1, 1)");
  ExecutarSQLDireto("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, CONSTARAIS) VALUES (1, '1')");
  ExecutarSQLDireto("INSERT INTO SINDICATO (CODIGOSIND, INSCRFEDERAL) VALUES (7, '11111111000111')");
  std::vector<std::vector<Variant>> pessoas, contratos, locais, ctps, sindicatos, salarios, impostos;
  // The period code is the month number, which the monthly bases below rely on. :A appears twice
  // but takes one value, so COMPET and the first day are equal: month 2 gives 1 to 29 February
  // 2024.
  for (int m = 1; m <= 12; ++m)
    ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA) VALUES (1, :P, 1, :A, :A, :B)",
        VarArrayOf({m, D(2024, m, 1), Variant::FromDate(EndOfTheMonth(EncodeDate(2024, m, 1)))}));
  // The same number serves as person code and contract code, so each person has exactly one
  // contract. All histories start on 6 January 2020, before the base year, so they cover its
  // twelve months.
  for (int f = 1; f <= kContratos; ++f) {
    // The LL suffix keeps the sum in 64 bits; contract 1 gets the distinct eleven-digit text
    // 10000000001.
    pessoas.push_back({f, "Empregado " + std::to_string(f), std::to_string(10000000000LL + f)});
    contratos.push_back({f, f, D(2020, 1, 6)});
    locais.push_back({f, D(2020, 1, 6)});
    ctps.push_back({f, D(2020, 1, 6)});
    sindicatos.push_back({f, D(2020, 1, 6)});
    // Salaries cycle from 1500 to 1999: contract 499 gets 1999 and contract 500 gets 1500 again.
    salarios.push_back({f, D(2020, 1, 6), 1500.0 + f % 500});
    // The period comes first here and the contract second, matching :A and :B of the
    // IMPOSTOCALCULO insert; the other batches start with the person or contract.
    for (int m = 1; m <= 12; ++m) impostos.push_back({m, f, 1500.0 + f % 500});
  }
  Lote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (:A, :B, :C)", pessoas);
  Lote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
       "VALUES (1, :A, :B, 1, :C)",
       contratos);
  Lote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, TIPOTRANSF) "
       "VALUES (1, :A, :B, 1, 1)",
       locais);
  Lote("INSERT INTO FUNCCTPS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, NUMEROCTPS) VALUES (1, :A, :B, '1')", ctps);
  Lote("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :A, :B, 7)",
       sindicatos);
  Lote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
       "VALUES (1, :A, :B, 1, 1, :C)",
       salarios);
  Lote("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, CODIGOOUTEMP, "
       "COMPROCESSO, BASEFGTSNORM) VALUES (1, :A, :B, 1, 1, 0, '1', :C)",
       impostos);
  t.Commit();
  // A register of this size has its statistics, as an office's database does.
  AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCTPS", "FUNCSINDICATO", "FUNCSALARIO",
                         "IMPOSTOCALCULO", "PERIODOCALCULO"});
}

// Converts every field of every row to text, so the yardstick pays for reading the values and not
// just for opening the query. The summed length gives the caller a result to keep alive.
std::size_t Ler(TnClientDataSet& ds) {
  std::size_t n = 0;
  for (ds.First(); !ds.Eof(); ds.Next())
    for (int i = 0; i < ds.FieldCount(); ++i) n += ds.Fields(i)->AsString().size();
  return n;
}

void Rais(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  // Without a database for this type the run is marked as skipped, before anything is opened or
  // filled.
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  Preencher();
  // Same company, establishment and year as the GerarRais run, so both sides cover the same
  // movement.
  TParams params;
  params.Add("PCODIGOEMPRESA").SetAsInteger(1);
  params.Add("PCODIGOESTAB").SetAsInteger(1);
  params.Add("PDATAINICIAL").SetAsDate(EncodeDate(2024, 1, 1));
  params.Add("PDATAFINAL").SetAsDate(EncodeDate(2024, 12, 31));
  double tGerar = 0, tDireto = 0;
  int voltas = 0;
  for (auto _ : state) {
    TnListaMensagem msg;
    TmoxORais r;
    // The benchmark's own time spans the whole pass, so separate clock readings split it; t1 ends
    // the first part and starts the second.
    const auto t0 = std::chrono::steady_clock::now();
    auto rais = r.GerarRais(2024, 0, "1", nullptr, &msg, 2);
    const auto t1 = std::chrono::steady_clock::now();
    auto movimento = ExecutarSQL("Tipo2Rais", params);
    benchmark::DoNotOptimize(Ler(*movimento));
    const auto t2 = std::chrono::steady_clock::now();
    tGerar += std::chrono::duration<double, std::milli>(t1 - t0).count();
    tDireto += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++voltas;
    // Read after t2, so it counts in neither part. With no establishment in the result the counter
    // is 0, and GetReg1(0) is not called.
    state.counters["contratos"] = rais->TotalReg1() ? rais->GetReg1(0).TotalReg2() : 0;
  }
  state.counters["GerarRais_ms"] = tGerar / voltas;
  state.counters["movimento_ms"] = tDireto / voltas;
  // A ratio of totals equals the ratio of means, as both share the same passes: 300 ms against 100
  // ms gives 3.
  state.counters["razao"] = tDireto > 0 ? tGerar / tDireto : 0;
  // Runs while banco still exists, since banco is destroyed only on return.
  FecharConexao();
}

void BM_RaisFirebird(benchmark::State& state) { Rais(state, TTipoCon::FireBird); }
void BM_RaisPostgreSQL(benchmark::State& state) { Rais(state, TTipoCon::PostgreSQL); }
// Fixed at one pass, so the library does not repeat the run to reach a minimum time.
BENCHMARK(BM_RaisFirebird)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RaisPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
