// The IRRF calculation of June 2025 for a company of 10,000 contracts (other
// sizes with FOLHA_BENCH_IRRF=200,1000), DARF generation form 2 (one debit
// per employee, grouping 1): one IRRF row per contract paid in the month.
// Against a yardstick in the same run that does the same unavoidable
// database work in one transaction: one SELECT per table the run reads (the
// month's IRRFFOLHA rows with the contracts, persons and establishments the
// loading joins, the open IRRF debits of the range) and one statement per
// table it writes, prepared once (DEBITOFEDERAL and the IRRF rows related to
// their debit), with as many rows as the run wrote. Reported: both times and
// their ratio (aim: at most 3), on embedded Firebird and, when FOLHA_PG names
// a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPCalculoIRRF.h"

namespace {

using pl::Variant;

// The prepared rows, the screen's company parameter, the counts and the yardstick share this code,
// so their filters meet the same rows.
constexpr int kEmpresa = 3;

// The figures of one run. Debitos and Relacoes are counted in the tables after the run and then
// tell Regua how many rows to write, so they must be filled before it is called.
struct TMedida {
  double RunMs = 0, ReguaMs = 0;
  long long Debitos = 0, Relacoes = 0;
};
// Keyed by database type and number of contracts. CalculoIRRF fills it and main prints it once the
// benchmarks have ended; a second run with the same key would replace the first.
std::map<std::pair<int, int>, TMedida> medidas;

// The steady clock never goes back, so a change of the system time during a run can't distort the
// result.
double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

Variant Dia(int a, int m, int d) { return Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Calls the two life-cycle hooks by hand: AfterConstruction once the base class is complete,
// BeforeDestruction while it still exists.
class TTelaBench : public TnMoxDPCalculoIRRF {
 public:
  TTelaBench() { AfterConstruction(); }
  ~TTelaBench() override { BeforeDestruction(); }
};

// Writes the input in one transaction, master rows before the rows that refer to them. Contracts
// are numbered 1 to n and person codes are 100000 higher, so contract 7 belongs to person 100007.
void Preparar(int n) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  con.StartTransaction(1);
  pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (:A, 'Bench')", Variant(kEmpresa));
  pl::ExecutarSQLDireto(
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB) VALUES (:A, 1, 'Matriz', 'MTZ')",
      Variant(kEmpresa));
  // The check for n debits in CalculoIRRF rests on this form 2; another grouping of the debits
  // would make the run count as failed.
  pl::ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, FORMAGERACAODARF) VALUES (:A, 2)",
                        Variant(kEmpresa));
  // The pair 561 and 1 is repeated in the IRRF rows below and in the debits that Regua inserts.
  pl::ExecutarSQLDireto(
      "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (561, 1, '1.02')");
  std::vector<std::vector<Variant>> pessoas, contratos, irrf;
  for (int f = 1; f <= n; ++f) {
    pessoas.push_back({100000 + f, "Pessoa " + std::to_string(f)});
    contratos.push_back({kEmpresa, f, 100000 + f, Dia(2020, 1, 1)});
    // The payment date of 5 June lies inside the range asked of the screen. The amounts run from
    // 20 to 519: contract 499 gets 20 + 499 = 519, and contract 500 starts again at 20.
    irrf.push_back({kEmpresa, f, 1, 1, Dia(2025, 6, 1), Dia(2025, 6, 5), 20.0 + f % 500, 1, 561, 1, 1});
  }
  pl::ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:A, :B)", pessoas);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
      "VALUES (:A, :B, :C, 1, :D)",
      contratos);
  pl::ExecutarSQLLote(
      "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, COMPET, DATAPGTO, VALORIRRF, TIPOIRRF, "
      "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOESTAB) VALUES (:A, :B, :C, :D, :E, :F, :G, :H, :I, :J, :K)",
      irrf);
  con.Commit(1);
}

// The table name goes into the SQL text as it is, since a name can't be a parameter; pass fixed
// names only.
long long Contar(const char* tabela) {
  return pl::ExecutarSQL(std::string("SELECT COUNT(*) AS N FROM ") + tabela + " WHERE CODIGOEMPRESA = " +
                         std::to_string(kEmpresa))
      ->FieldByName("N")
      ->AsLargeInt();
}

// Does the reads and writes of the yardstick and returns their milliseconds. It expects the data
// of Preparar and the counts of the finished run.
double Regua(const TMedida& m) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  const auto inicio = std::chrono::steady_clock::now();
  con.StartTransaction(1);
  // The results of this query and the next are dropped; they are run for their cost.
  pl::ExecutarSQL(
      "SELECT I.*, FP.NOMEFUNC, B.APELIDOESTAB FROM IRRFFOLHA I JOIN FUNCCONTRATO F ON F.CODIGOEMPRESA = "
      "I.CODIGOEMPRESA AND F.CODIGOFUNCCONTR = I.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = "
      "F.CODIGOFUNCPESSOA JOIN ESTAB B ON B.CODIGOEMPRESA = I.CODIGOEMPRESA AND B.CODIGOESTAB = I.CODIGOESTAB "
      "WHERE I.CODIGOEMPRESA = :E AND I.DATAPGTO BETWEEN :A AND :B",
      pl::VarArrayOf({kEmpresa, Dia(2025, 6, 1), Dia(2025, 6, 30)}));
  pl::ExecutarSQL(
      "SELECT * FROM DEBITOFEDERAL WHERE CODIGOEMPRESA = :E AND SITUACAODEBITO = 1 AND DATALCTOCTR BETWEEN :A AND :B "
      "AND CHAVEORIGEM LIKE 'MOX-IRRF(%'",
      pl::VarArrayOf({kEmpresa, Dia(2025, 6, 1), Dia(2025, 6, 30)}));
  // Read once, so all the debit rows carry the same time stamp.
  const Variant agora = Variant::FromDate(pl::Now());
  std::vector<std::vector<Variant>> debitos, relacoes;
  // With 10,000 debits the keys run from 100001 to 110000. The relations below use the same
  // numbers as contract codes too, away from the 1 to n that Preparar handed out.
  for (long long i = 1; i <= m.Debitos; ++i)
    debitos.push_back({kEmpresa, static_cast<int>(100000 + i), Dia(2025, 6, 1), Dia(2025, 6, 30), 25.0,
                       Dia(2025, 6, 20), "Pessoa", "MOX-IRRF(FUNC)0000000001", agora});
  for (long long i = 1; i <= m.Relacoes; ++i)
    relacoes.push_back({kEmpresa, static_cast<int>(100000 + i), 1, 1, static_cast<int>(100000 + i)});
  // Nine values a row fill :A to :I. :E stands twice, so the 25.0 goes into both VALORREAL and
  // VALORDEBITO.
  pl::ExecutarSQLLote(
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
      "FORMAPAGAMENTO, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, DATAVENCIMENTO, OBSERVDEBITO, FORMADEBITO, "
      "SITUACAODEBITO, CHAVEORIGEM, DATAHORADEBITO, ORIGEMDADO) VALUES (:A, :B, 1, 561, 1, 1, :C, :D, :E, :E, :F, "
      ":G, 0, 1, :H, :I, 1)",
      debitos);
  pl::ExecutarSQLLote(
      "INSERT INTO IRRFFOLHADEBITO (CODIGOEMPRESA, CODIGOFUNCCONTR, ORIGEMIRRF, SEQ, CHAVEDEBITOFED) VALUES "
      "(:A, :B, :C, :D, :E)",
      relacoes);
  // The clock is read before the rollback, which therefore isn't part of the time. The rollback
  // takes the yardstick's rows out again and leaves those of the calculation.
  const double ms = Ms(inicio);
  con.RollBack(1);
  return ms;
}

// One run for one database and size: range(0) holds the connection type and range(1) the number of
// contracts. Without a database it returns early and leaves no entry in medidas, so main prints no
// line for it.
void CalculoIRRF(benchmark::State& state) {
  const auto tipo = static_cast<pl::TTipoCon>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  Preparar(n);
  TMedida m;
  for (auto _ : state) {
    // The time covers building the screen and setting its parameters as well as Executar, but not
    // its destruction, which comes after RunMs is taken.
    const auto inicio = std::chrono::steady_clock::now();
    TTelaBench t;
    t.Item("pDataInicial").SetAsString("01/06/2025");
    t.Item("pDataFinal").SetAsString("30/06/2025");
    t.Item("pCodigoEmpresa").SetAsString(std::to_string(kEmpresa));
    t.Item("pImprimirRel").SetAsString("0");
    t.Executar();
    m.RunMs = Ms(inicio);
  }
  // Counted after the loop and before Regua, which takes its row counts from here.
  m.Debitos = Contar("DEBITOFEDERAL");
  m.Relacoes = Contar("IRRFFOLHADEBITO");
  // SkipWithError marks the run as failed but doesn't leave the function, so the yardstick is
  // still measured and the entry still stored.
  if (m.Debitos != n) state.SkipWithError("a rodada não gerou um débito por contrato");
  m.ReguaMs = Regua(m);
  state.counters["run_ms"] = m.RunMs;
  state.counters["regua_ms"] = m.ReguaMs;
  medidas[{static_cast<int>(tipo), n}] = m;
  pl::FecharConexao();
}

// Splits the list at its commas. For "200,1000" the first comma is at 3, which gives 200, and i
// moves to 4; no further comma is found, so the rest gives 1000 and the loop ends. An unset or
// empty variable gives the single size 10000; std::stoi throws on text that doesn't start with a
// number.
std::vector<int> Tamanhos() {
  std::vector<int> r;
  if (const char* v = std::getenv("FOLHA_BENCH_IRRF")) {
    std::string s = v;
    for (std::size_t i = 0; i < s.size();) {
      const std::size_t j = s.find(',', i);
      r.push_back(std::stoi(s.substr(i, j - i)));
      if (j == std::string::npos) break;
      i = j + 1;
    }
  }
  if (r.empty()) r.push_back(10000);
  return r;
}

}  // namespace

// The sizes come from the environment, so the benchmarks are registered here at run time and not
// by macro: each size on both databases.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int n : Tamanhos())
    for (auto tipo : {pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL})
      // The database in the run's name, where the table of results looks for it.
      benchmark::RegisterBenchmark(
          (std::string("CalculoIRRF/") + (tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL")).c_str(), CalculoIRRF)
          ->Args({static_cast<long long>(tipo), n})
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  // Lists just the runs that left an entry, ordered by database and then by size. The ratio is the
  // run over the yardstick, so 300 ms against 100 ms prints 3.00; a yardstick of zero prints 0.00
  // instead of dividing.
  for (const auto& [chave, m] : medidas)
    std::printf("%s, %d contratos: cálculo IRRF %.0f ms, régua %.0f ms, razão %.2f (DEBITOFEDERAL %lld, "
                "IRRFFOLHADEBITO %lld)\n",
                chave.first == 0 ? "Firebird" : "PostgreSQL", chave.second, m.RunMs, m.ReguaMs,
                m.ReguaMs > 0 ? m.RunMs / m.ReguaMs : 0.0, m.Debitos, m.Relacoes);
  benchmark::Shutdown();
  return 0;
}
