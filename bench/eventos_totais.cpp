// The payslip content of 2,000 employees with 30 calculated events each:
// TnMoxOEventosTotais::ProcessarCalculo payee after payee over the period
// read at once (LerPeriodo, as the payslip files of a period walk it),
// against one query reading the same events of all 2,000 payees. On
// embedded Firebird and, when FOLHA_PG names a server, on PostgreSQL; the
// ratio is printed as a counter. `identico` is 1 when every payee's results
// equal those of the contract-by-contract form (`por_contrato_ms`).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/salarypayment/nMoxOEventosTotais.h"

using namespace pl;

namespace {

// Everything a payee's call leaves for the caller, as text.
std::string Resultado(const TnMoxOEventosTotais& t) {
  // Flattens a payee's result into one text, so two ways of calculating can be compared with ==.
  // std::to_string keeps six decimals, so smaller differences do not show.
  std::string r;
  for (double v : {t.ValorSalario, t.ValorProvento, t.ValorVantagen, t.ValorDesconto, t.ValorLiquido, t.ValorINSS,
                   t.BaseINSSNorm1, t.BaseINSSNorm2, t.BaseINSS13, t.BaseINSSTotal, t.BaseFGTSNorm, t.BaseFGTS13,
                   t.BaseIRRFNorm, t.BaseIRRFFerias, t.BaseIRRF13, t.ValorIRRF, t.ValorOutros, t.ValorFGTS,
                   t.ValorTotal})
    r += std::to_string(v) + "|";
  r += std::to_string(t.DependIR) + "|" + std::to_string(t.DependSalFam) + "|";
  // The slash closes each list, so an event that moves from one list to another changes the text;
  // so does a change of order within a list.
  for (const auto* l : {&t.ListProv(), &t.ListDesc(), &t.ListEventos()}) {
    for (const auto& e : *l)
      r += std::to_string(e->CodigoEvento) + ":" + std::to_string(e->ValorEvento) + ":" +
           std::to_string(e->ReferEvento) + ":" + e->DescrEvento + ":" + e->CodigoEstrut + ";";
    r += "/";
  }
  for (const auto& m : t.ListMensagem()) r += m + ";";
  // The employee's fields are read only when TemFunc says there is one.
  if (t.TemFunc()) r += t.MapFunc().NomeFunc->AsString() + "|" + t.MapFunc().DescrCargo->AsString();
  return r;
}

// With 30 events each this makes the 60,000 rows of CALCULOEVENTO that both sides read.
constexpr int kEmpregados = 2000;
constexpr int kEventos = 30;

Variant D(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

// Builds a small but complete payroll: one company, one establishment and one calculation period
// shared by all, then the rows of each employee in batches. Everything is committed in one
// transaction before the statistics are updated.
void Preencher() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA, HORACENT) VALUES (1, '0')");
  ExecutarSQLDireto("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 1, 'Matriz')");
  ExecutarSQLDireto(
      "INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, DESCRORGAN) "
      "VALUES (1, 1, '01', 'Geral')");
  ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (1, 'Cargo', '252105')");
  ExecutarSQLDireto("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (11, 'Folha')");
  // The marker :A appears twice but is bound once: 1 June 2025 serves both as period and as first
  // day. The payment date, 4 July, falls in the following month.
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
      "DATAINICIALFOLHA, DATAFINALFOLHA, DATAPGTO) VALUES (1, 10, 11, :A, :A, :B, :C)",
      VarArrayOf({D(2025, 6, 1), D(2025, 6, 30), D(2025, 7, 4)}));
  std::vector<std::vector<Variant>> evs, pessoas, contratos, locais, salarios, cargos, periodos, calc;
  // The type cycles through 1, 2 and 3, ten events of each: event 1 gets 2, event 2 gets 3, event
  // 3 gets 1. Adding 10 keeps the structure's last part at two digits, from 11 to 40.
  for (int e = 1; e <= kEventos; ++e)
    evs.push_back({e, "Evento " + std::to_string(e), e % 3 + 1, "01.01." + std::to_string(10 + e)});
  for (int f = 1; f <= kEmpregados; ++f) {
    // The remainder keeps the birth month between 1 and 12: employee 11 is born in December,
    // employee 12 in January.
    pessoas.push_back({f, "Empregado " + std::to_string(f), D(1990, 1 + f % 12, 1)});
    contratos.push_back({f, f, D(2020, 1, 1)});
    locais.push_back({f, D(2020, 1, 1)});
    salarios.push_back({f, D(2020, 1, 1)});
    cargos.push_back({f, D(2020, 1, 1)});
    // The first date is bound to DATALOCAL, DATASALARIO and DATACARGO alike. It equals the start
    // date of the employee's location, salary and job rows, so the period refers to rows that
    // exist.
    periodos.push_back({f, D(2020, 1, 1), D(2025, 7, 4)});
    // Event 1 is worth 11 and event 30 is worth 40. No value is zero, so the VALOREVENTO > 0
    // filter of the direct query drops nothing.
    for (int e = 1; e <= kEventos; ++e) calc.push_back({f, e, 10.0 + e, 1.0 * e});
  }
  ExecutarSQLLote(
      "INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT, REFEREVENTO) "
      "VALUES (:A, :B, :C, :D, 2)",
      evs);
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, DATANASC) VALUES (:A, :B, :C)",
                  pessoas);
  ExecutarSQLLote(
      "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
      "DATAADM) VALUES (1, :A, :B, 1, :C)",
      contratos);
  ExecutarSQLLote(
      "INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, :A, :B, 1, '01')",
      locais);
  ExecutarSQLLote(
      "INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
      "VALORSAL) VALUES (1, :A, :B, 1, 1, 3000)",
      salarios);
  ExecutarSQLLote(
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) "
      "VALUES (1, :A, :B, 1)",
      cargos);
  ExecutarSQLLote(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL, "
      "DATASALARIO, DATACARGO, DATAPGTOFOLHA) VALUES (1, :A, 10, :B, :B, :B, :C)",
      periodos);
  ExecutarSQLLote(
      "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO, REFEREVENTO, BASEEVENTO) VALUES (1, :A, 10, :B, :C, :D, 0)",
      calc);
  t.Commit();
  // A live database has statistics of its tables: without them PostgreSQL
  // reads the events of a payee through the period's index, all 60,000 rows.
  AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCSALARIO", "FUNCCARGO", "FUNCPERCALCULO",
                         "CALCULOEVENTO", "EVENTO", "PERIODOCALCULO"});
}

// Times the payee-by-payee calculation against the direct query in the loop, then, outside it,
// checks that the period form and the contract-by-contract form agree.
void Totais(benchmark::State& state, TTipoCon tipo) {
  auto banco = TBancoTeste::Novo(tipo);
  if (!banco) {
    state.SkipWithError("FOLHA_PG não definido");
    return;
  }
  banco->Abrir();
  Preencher();
  // E.REFEREVENTO is renamed REFERENCIA because the calculated event has a column of the same name
  // in the list.
  const std::string direto =
      "SELECT CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, E.CODIGOPROCED, E.REFEREVENTO AS "
      "REFERENCIA, "
      "E.TIPOEVENTO, E.CODIGOESTRUT, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO, E.DESCREVENTO "
      "FROM CALCULOEVENTO CE JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
      "WHERE CE.CODIGOEMPRESA = :PCODIGOEMPRESA AND CE.CODIGOPERCALCULO = :PCODIGOPERCALCULO AND "
      "CE.VALOREVENTO > 0 "
      "ORDER BY CE.CODIGOEMPRESA, CE.CODIGOFUNCCONTR, E.TIPOEVENTO, CE.CODIGOEVENTO";
  // One object serves all payees, so its lists and totals have to be read before the next
  // ProcessarCalculo.
  TnMoxOEventosTotais totais(toeTipoCodigo);
  double tTotais = 0, tDireto = 0;
  // The times are added up over the passes and divided by this count at the end.
  int voltas = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    std::size_t listados = 0;
    // Inside the clock on purpose of the comparison: the read of the whole period is part of what
    // the payee loop costs.
    totais.LerPeriodo(1, 10);
    for (int f = 1; f <= kEmpregados; ++f) {
      totais.ProcessarCalculo(1, f, 10);
      listados += totais.ListProv().size() + totais.ListDesc().size();
    }
    const auto t1 = std::chrono::steady_clock::now();
    auto ds = ExecutarSQL(direto, VarArrayOf({1, 10}));
    // Adding up a column makes the loop visit each row and fetch a value, and DoNotOptimize keeps
    // that work from being removed.
    double soma = 0;
    for (; !ds->Eof(); ds->Next()) soma += ds->FieldByName("VALOREVENTO")->AsFloat();
    benchmark::DoNotOptimize(soma);
    const auto t2 = std::chrono::steady_clock::now();
    tTotais += std::chrono::duration<double, std::milli>(t1 - t0).count();
    tDireto += std::chrono::duration<double, std::milli>(t2 - t1).count();
    ++voltas;
    state.counters["eventos_listados"] = static_cast<double>(listados);
  }
  // The period has to be dropped first, or the next loop would be served from it and the
  // comparison would set one form against itself.
  totais.EsquecerPeriodo();
  // The same payees contract by contract, then over the period read at once.
  std::vector<std::string> porContrato;
  // This time includes turning each result into text, which ProcessarCalculo_ms does not, so the
  // two are not measured over quite the same work.
  const auto p0 = std::chrono::steady_clock::now();
  for (int f = 1; f <= kEmpregados; ++f) {
    totais.ProcessarCalculo(1, f, 10);
    porContrato.push_back(Resultado(totais));
  }
  state.counters["por_contrato_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - p0).count();
  bool identico = true;
  totais.LerPeriodo(1, 10);
  for (int f = 1; f <= kEmpregados; ++f) {
    totais.ProcessarCalculo(1, f, 10);
    // Payees count from 1 and the vector from 0, hence f - 1. After the first difference the &&
    // skips the text comparison, and the result stays false.
    identico = identico && Resultado(totais) == porContrato[static_cast<std::size_t>(f - 1)];
  }
  totais.EsquecerPeriodo();
  state.counters["identico"] = identico ? 1 : 0;
  // Mean per pass: 300 ms and 340 ms over two passes give 320.
  state.counters["ProcessarCalculo_ms"] = tTotais / voltas;
  state.counters["direto_ms"] = tDireto / voltas;
  state.counters["razao"] = tDireto > 0 ? tTotais / tDireto : 0;
  // Closes this database's connection before the next registered benchmark opens its own.
  FecharConexao();
}

void BM_EventosTotaisFirebird(benchmark::State& state) { Totais(state, TTipoCon::FireBird); }
void BM_EventosTotaisPostgreSQL(benchmark::State& state) { Totais(state, TTipoCon::PostgreSQL); }
// Two passes are possible because the loop only reads; the second finds the same rows as the
// first.
BENCHMARK(BM_EventosTotaisFirebird)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_EventosTotaisPostgreSQL)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
