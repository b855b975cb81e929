// The apuração of the federal taxes and contributions (FGTS Digital on) of
// June 2025 for a company of 10,000 contracts (other sizes with
// FOLHA_BENCH_IMPFED=200,1000) whose employer charges are in the database:
// per contract four federal charges and the FGTS charge, an eSocial credit
// of family allowance, the payroll total and the PIS base; a receipt with
// INSS retained. Against a yardstick in the same run that does the same
// unavoidable database work in one transaction: one SELECT per table the
// run reads (the charges of the competence, the provider charges, the
// eSocial rows, the rules, the other companies and lotações the queries
// join, the credits of the competence, the receipts, the payroll events,
// allocations, periods and tax rows of the PIS) and one prepared statement
// per table it writes, with as many rows as the run wrote. Reported: both
// times and their ratio (aim: at most 3), on embedded Firebird and, when
// FOLHA_PG names a server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/BancoBench.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"

namespace {

using pl::Variant;

// Times one federal tax run against a plain replay of its database work. main registers Apuracao
// for each size and each database; Apuracao loads the company with Preparar, runs the screen
// through TTelaBench, counts the rows it left with Contar, and hands those counts to Regua, which
// writes as many rows again and rolls them back. The order matters: Regua takes its row numbers
// from the counts, so they have to be taken after the run and before it. Results gather in
// medidas, which main prints once the benchmarks are over.
constexpr int kEmpresa = 3;

// Escritas maps each output table to the number of rows found in it after the run. Regua looks
// tables up with at(), so a table that Apuracao did not count throws std::out_of_range instead of
// passing as zero rows.
struct TMedida {
  double RunMs = 0, ReguaMs = 0;
  std::map<std::string, long long> Escritas;
};
// Filled at the end of Apuracao and read by main. A database that could not be opened leaves no
// entry and so gets no printed line; a repeated run of the same pair replaces the earlier figures.
std::map<std::pair<int, int>, TMedida> medidas;  // (database, contracts)

double Ms(std::chrono::steady_clock::time_point desde) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - desde).count();
}

Variant Dia(int a, int m, int d) { return Variant::FromDate(pl::EncodeDate(a, m, d)); }

// Calls the AfterConstruction and BeforeDestruction hooks from its own constructor and destructor,
// so that a plain local variable goes through both. The base is fully built when the first runs
// and still whole when the second does.
class TTelaBench : public TnDPGerarImpostoFederal {
 public:
  TTelaBench() { AfterConstruction(); }
  ~TTelaBench() override { BeforeDestruction(); }
};

// The company's calculated competence, as the payroll and its employer
// charges leave it.
void Preparar(int n) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  // The whole load is one transaction, closed by the Commit(1) at the end, so a failure halfway
  // does not commit part of the company.
  con.StartTransaction(1);
  const Variant jun = Dia(2025, 6, 1);
  // The same four codes head the charges built per contract below. The fifth charge there, 1000,
  // gets no rule and no due date here.
  for (int imposto : {1082, 1138, 1099, 1646})
    pl::ExecutarSQLDireto(
        "INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, "
        "CODIGOGRUPOIMPOSTO) VALUES (:A, 1, 1, :B, 80)",
        pl::VarArrayOf({imposto, Dia(2020, 1, 1)}));
  for (int imposto : {1082, 1138, 1099, 1646})
    pl::ExecutarSQLDireto(
        "INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
        "VENCIMENTOQUOTA1) VALUES (:A, 1, :B, :C)",
        pl::VarArrayOf({imposto, jun, Dia(2025, 7, 18)}));
  // The calculation period is number 2, and the charges, events and tax rows below repeat that
  // number, as do the literal filters in Regua. Changing it here alone would leave those rows
  // without their period.
  pl::ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAPGTO, DATAFINALFOLHA) VALUES (:A, 2, 1, :B, :C, :D)",
      pl::VarArrayOf({kEmpresa, jun, Dia(2025, 7, 5), Dia(2025, 6, 30)}));
  pl::ExecutarSQLDireto(
      "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, PERCPIS, FORMAGERACAOFGTS) VALUES (:A, 1, 1)",
      Variant(kEmpresa));
  pl::ExecutarSQLDireto(
      "INSERT INTO FISCALOPCAOEFD (CODIGOEMPRESA, DATAINICIAL, OPTANTEEFD) VALUES (:A, :B, '1')",
      pl::VarArrayOf({kEmpresa, Dia(2020, 1, 1)}));
  pl::ExecutarSQLDireto("INSERT INTO CFGESTABFIS (CODIGOEMPRESA, CODIGOESTAB) VALUES (:A, 1)",
                        Variant(kEmpresa));
  pl::ExecutarSQLDireto(
      "INSERT INTO RECEBIMENTO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM) VALUES "
      "(:A, 1, :B, 1, 3)",
      pl::VarArrayOf({kEmpresa, jun}));
  // Company, establishment, month and SEQ 1 repeat the key of the receipt inserted just before,
  // which is what ties this item and its 500 retained to it.
  pl::ExecutarSQLDireto(
      "INSERT INTO RECEBIMENTOSERVICO (CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, RETENCGPS, "
      "VALORSAT15ANOS, VALORSAT20ANOS, VALORSAT25ANOS) VALUES (:A, 1, :B, 1, 1, 500, 0, 0, 0)",
      pl::VarArrayOf({kEmpresa, jun}));
  std::vector<std::vector<Variant>> encargos, esocial, locais, eventos, impostos;
  for (int f = 1; f <= n; ++f) {
    // The base differs from contract to contract but is the same on every run: contract 1 gets
    // 1500 + 3.17 = 1503.17, contract 996 gets 4657.32, and contract 997 starts again at 1500.
    const double base = 1500 + (f % 997) * 3.17;
    // Code and amount of each charge, as a share of the base. For contract 1 the first is 1503.17
    // * 0.11 = 165.3487, rounded to two places when the row is built.
    const std::pair<int, double> cargas[] = {{1082, base * 0.11},
                                             {1138, base * 0.20},
                                             {1099, base * 0.03},
                                             {1646, base * 0.058},
                                             {1000, base * 0.08}};
    // Five rows a contract, so 10,000 contracts give 50,000 rows. The values are bound by position
    // and must keep the order of the columns in the INSERT below.
    for (const auto& [imposto, valor] : cargas)
      encargos.push_back({imposto, 1, jun, kEmpresa, 2, f, 1, 1, 1, base, pl::RoundValor(valor, 2)});
    esocial.push_back({"80", jun, kEmpresa, 2, f, 101, 51, 1, 1, 45.0});
    // Every contract is placed in establishment 1 from 2020 on, well before June 2025, so the
    // whole company falls in a single establishment.
    locais.push_back({kEmpresa, f, Dia(2020, 1, 1), 1});
    eventos.push_back({kEmpresa, 2, f, 5021, base});
    // The PIS amount is 1% of the base, in line with the PERCPIS of 1 set for the company above;
    // the two 13th-salary columns stay at zero.
    impostos.push_back({kEmpresa, 2, f, 1, 1, "1", base, 0.0, pl::RoundValor(base * 0.01, 2), 0.0});
  }
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
      "CODIGOPERCALCULO, CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, BASECALCULO, VALOR) VALUES "
      "(:A, :B, :C, :D, :E, :F, :G, :H, :I, :J, :K)",
      encargos);
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOESOCIAL (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, "
      "CODIGOPERCALCULO, CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR) VALUES "
      "(:A, :B, :C, :D, :E, :F, :G, :H, :I, :J)",
      esocial);
  pl::ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
      "(:A, :B, :C, :D)",
      locais);
  pl::ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, "
      "VALOREVENTO) VALUES (:A, :B, :C, :D, :E)",
      eventos);
  pl::ExecutarSQLLote(
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, "
      "CODIGOESTAB, COMPROCESSO, BASEPISNORM, BASEPIS13, VALORPISNORM, VALORPIS13) VALUES "
      "(:A, :B, :C, :D, :E, :F, :G, :H, :I, :J)",
      impostos);
  // Committed here, so that the RollBack(1) at the end of Regua undoes the yardstick's rows and
  // not this load.
  con.Commit(1);
}

// Counts all the company's rows, whatever their month. For the six tables Apuracao asks about this
// is the run's own output, since Preparar puts nothing in them. The table name is joined into the
// text because SQL takes no placeholder for an identifier.
long long Contar(const std::string& tabela) {
  return pl::ExecutarSQL("SELECT COUNT(*) AS N FROM " + tabela +
                         " WHERE CODIGOEMPRESA = " + std::to_string(kEmpresa))
      ->FieldByName("N")
      ->AsLargeInt();
}

// The same reads and writes without the run's logic, undone at the end.
double Regua(const TMedida& m) {
  pl::TnDMConexao& con = *pl::nDMConexao();
  const Variant jun = Dia(2025, 6, 1);
  // The clock starts before the transaction is opened and stops before the rollback, so undoing
  // the rows is not part of the yardstick.
  const auto inicio = std::chrono::steady_clock::now();
  con.StartTransaction(1);
  const char* const leituras[] = {
      "SELECT * FROM CALCULOENCARGOS WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C",
      "SELECT * FROM TERCEIROPGTOENCARGOS WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C",
      "SELECT * FROM CALCULOESOCIAL WHERE CODIGOEMPRESA = :E AND COMPETPERAPUR = :C",
      "SELECT * FROM CREDITOFEDERAL WHERE CODIGOEMPRESA = :E AND DATALCTOCTR = :C",
      "SELECT * FROM RECEBIMENTO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
      "SELECT * FROM PERIODOCALCULO WHERE CODIGOEMPRESA = :E AND COMPET = :C",
  };
  // Each of these statements names the company first and the month second, so one pair of values
  // serves them all; a new one has to keep that order.
  for (const char* sql : leituras) pl::ExecutarSQL(sql, pl::VarArrayOf({kEmpresa, jun}));
  for (const char* sql : {"SELECT * FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = 2",
                          "SELECT * FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = 2",
                          "SELECT * FROM FUNCLOCAL WHERE CODIGOEMPRESA = :E"})
    pl::ExecutarSQL(sql, Variant(kEmpresa));
  // These three tables are read whole, without a filter on the company.
  for (const char* sql : {"SELECT * FROM REGRAENCARGOESOCIAL", "SELECT * FROM OUTRAEMPRESA",
                          "SELECT * FROM LOTACAOTRIBUTARIADET"})
    pl::ExecutarSQL(sql);
  // Builds as many rows as the run left in the table, calling fazer with 1, 2, 3 and so on; a
  // count of zero gives an empty batch. The rows are built while the clock runs, so that cost
  // counts towards the yardstick.
  auto linhas = [&](const std::string& tabela, auto fazer) {
    std::vector<std::vector<Variant>> r;
    const long long n = m.Escritas.at(tabela);
    for (long long i = 1; i <= n; ++i) r.push_back(fazer(static_cast<int>(i)));
    return r;
  };
  // Taken once, so all the rows written below carry the same moment.
  const Variant agora = Variant::FromDate(pl::Now());
  // The run's own debits are still in the table at this point, so the new keys have to differ from
  // them; they are numbered from 100001.
  pl::ExecutarSQLLote(
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, "
      "VARIACAOIMPOSTO, FORMAPAGAMENTO, DATALCTOCTR, DATAFINAL, VALORREAL, VALORDEBITO, "
      "DATAVENCIMENTO, CHAVEORIGEM, DATAHORADEBITO) VALUES (:A, :B, 1, 1138, 1, 1, :C, :D, 1, 1, :E, "
      "'MOX-DCTFWEB', :F)",
      linhas("DEBITOFEDERAL", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, 100000 + i, jun, Dia(2025, 6, 30), Dia(2025, 7, 18), agora};
      }));
  // All these credits hang on debit 100001, the first key of the batch above, so that batch has to
  // go in first. Only SEQ tells them apart, from 1001 on.
  pl::ExecutarSQLLote(
      "INSERT INTO CREDITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, TIPOCREDITO, "
      "DATALCTOCTR, VALORCREDITO, ORIGEMCREDITO, DATAHORACREDITO) VALUES (:A, 100001, 1, :B, 7, :C, "
      "1, 21, :D)",
      linhas("CREDITOFEDERAL", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, 1000 + i, jun, agora};
      }));
  pl::ExecutarSQLLote(
      "INSERT INTO DEBITOFGTS (CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOESTAB, CODIGOIMPOSTO, "
      "DATALCTOCTR, VALORDEBITO, CHAVEORIGEM, DATAHORADEBITO) VALUES (:A, :B, 1, 1000, :C, 1, "
      "'MOX-FGTS', :D)",
      linhas("DEBITOFGTS", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, 100000 + i, jun, agora};
      }));
  // The rows differ only by contract number, 1 up to the count, and all point to FGTS debit
  // 100001, the first one of the batch before.
  pl::ExecutarSQLLote(
      "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, "
      "CODIGOESTAB, BASECALCULO, VALORDEVIDO, CHAVEDEBITOFGTS, PERIODOCALCULO) VALUES (:A, :B, :C, "
      "7, 1, 1, 1, 1, 100001, '2')",
      linhas("DEBITOFGTSFUNC", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, i, jun};
      }));
  // Here and in the next batch the establishment number is what makes each row distinct. It starts
  // at 101, away from establishment 1, where Preparar puts all the company's data.
  pl::ExecutarSQLLote(
      "INSERT INTO TOTALCPPRESTADOS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORIGEM, VALORTOTAL) "
      "VALUES (:A, :B, :C, 25, 1)",
      linhas("TOTALCPPRESTADOS", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, 100 + i, jun};
      }));
  pl::ExecutarSQLLote(
      "INSERT INTO EFDPISPASEPFOLHA (CODIGOEMPRESA, CODIGOESTAB, PERIODO, TOTALFOLHA, ORIGEMDADO) "
      "VALUES (:A, :B, :C, 1, 1)",
      linhas("EFDPISPASEPFOLHA", [&](int i) -> std::vector<Variant> {
        return {kEmpresa, 100 + i, jun};
      }));
  const double ms = Ms(inicio);
  con.RollBack(1);
  return ms;
}

// One measurement for one database and one size, which arrive as the two arguments main gave at
// registration. If the database does not open, it returns before anything is stored in medidas.
void Apuracao(benchmark::State& state) {
  const auto tipo = static_cast<pl::TTipoCon>(state.range(0));
  const int n = static_cast<int>(state.range(1));
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  // Set before the screen object is created, and cleared again through LimparValores at the end,
  // once both timings are done.
  pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
  Preparar(n);
  TMedida m;
  for (auto _ : state) {
    // The time covers creating the screen, filling its parameters and executing it. The message
    // tree is read, and the object destroyed, after the clock has been read.
    const auto inicio = std::chrono::steady_clock::now();
    TTelaBench t;
    t.Item("pCompet").SetAsString("06/2025");
    t.Item("pIndApuracao").SetAsString("1");
    t.Item("pCodigoEmpresa").SetAsString(std::to_string(kEmpresa));
    t.Executar();
    m.RunMs = Ms(inicio);
    const std::string arvore = t.MsgTreeProprio().ParaTexto();
    // A failed run can come back normally with the failure only in its message tree, so the text
    // is searched; otherwise a run that stopped early would show up as a fast one.
    if (arvore.find("Ocorreu um erro") != std::string::npos) state.SkipWithError(arvore.c_str());
  }
  // These names must be the ones Regua passes to linhas; a table written there needs its count
  // here too.
  for (const char* tabela : {"DEBITOFEDERAL", "CREDITOFEDERAL", "DEBITOFGTS", "DEBITOFGTSFUNC",
                             "TOTALCPPRESTADOS", "EFDPISPASEPFOLHA"})
    m.Escritas[tabela] = Contar(tabela);
  m.ReguaMs = Regua(m);
  state.counters["run_ms"] = m.RunMs;
  state.counters["regua_ms"] = m.ReguaMs;
  medidas[{static_cast<int>(tipo), n}] = m;
  pl::nConfig().LimparValores();
  pl::FecharConexao();
}

// Splits the list at its commas: "200,1000" gives 200 from position 0, then 1000 from position 4,
// where no further comma ends the loop. A trailing comma is harmless, but an empty piece elsewhere
// or a word makes std::stoi throw. With the variable unset or empty the single size is 10,000.
std::vector<int> Tamanhos() {
  std::vector<int> r;
  if (const char* v = std::getenv("FOLHA_BENCH_IMPFED")) {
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

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  for (int n : Tamanhos())
    for (auto tipo : {pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL})
      // The database in the run's name, where the table of results looks for it.
      benchmark::RegisterBenchmark(
          (std::string("Apuracao/") + (tipo == pl::TTipoCon::FireBird ? "Firebird" : "PostgreSQL")).c_str(), Apuracao)
          ->Args({static_cast<long long>(tipo), n})
          ->Unit(benchmark::kMillisecond)
          ->Iterations(1);
  benchmark::RunSpecifiedBenchmarks();
  // Printed after all the benchmarks, so these lines do not mix with the library's own table. The
  // map's order groups them by database and then by size.
  for (const auto& [chave, m] : medidas) {
    // Key 0 is printed as Firebird and any other as PostgreSQL. The ratio falls back to 0 when the
    // yardstick's time is zero.
    std::printf("%s, %d contratos: apuração %.0f ms, régua %.0f ms, razão %.2f (",
                chave.first == 0 ? "Firebird" : "PostgreSQL", chave.second, m.RunMs, m.ReguaMs,
                m.ReguaMs > 0 ? m.RunMs / m.ReguaMs : 0.0);
    bool primeiro = true;
    for (const auto& [t, q] : m.Escritas) {
      std::printf("%s%s %lld", primeiro ? "" : ", ", t.c_str(), q);
      primeiro = false;
    }
    std::printf(")\n");
  }
  benchmark::Shutdown();
  return 0;
}
