// The financial sheet by event stepped through the employees of one period
// ("Próximo Contrato" from the first to the last of 1,000 employees: each
// step loads the contract's header, the event grid and the footer), against
// a yardstick that reads each employee's same header, salary type, period
// navigator and event rows with one prepared SELECT per table. Reported: both times, their ratio (aim:
// at most 2) and the sheet's time per employee over the first 100 and over
// all 1,000 employees, on embedded Firebird and, when FOLHA_PG names a
// server, on PostgreSQL.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench/BancoBench.h"
#include "bench/DespejoDados.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Variant.h"
#include "platform/db/Conexao.h"
#include "platform/db/Estatisticas.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "staffdesk/recordsheets/nMoxDPFichaFinancEvento.h"

namespace {

using namespace pl;
using Relogio = std::chrono::steady_clock;

constexpr int kEmpregados = 1000;
constexpr int kEventos[] = {1, 2, 600, 700, 5002, 5020, 5021, 5023};

double Ms(Relogio::time_point inicio) {
  return std::chrono::duration<double, std::milli>(Relogio::now() - inicio).count();
}

void Preparar() {
  TTransacao t;
  ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
  ExecutarSQLDireto("INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)");
  ExecutarSQLDireto(
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
      "DATAFINALFOLHA, DATAPGTO) VALUES (1, 10, 1, DATE '2025-03-01', DATE '2025-03-01', DATE '2025-03-31', "
      "DATE '2025-04-05')");
  ExecutarSQLDireto("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO) VALUES (7, 'Analista', '252105')");
  for (const char* e : {"1, 'Salário', 1, '01.01.01'", "2, 'Horas extras', 1, '01.02.01'",
                        "600, 'INSS', 3, '02.01.01'", "700, 'IRRF', 3, '02.02.01'", "5002, 'Total', 9, '99.99.99'",
                        "5020, 'Total', 9, '99.99.99'", "5021, 'Total', 9, '99.99.99'",
                        "5023, 'Total', 9, '99.99.99'"})
    ExecutarSQLDireto("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOESTRUT) VALUES (" +
                      std::string(e) + ")");
  std::vector<std::vector<Variant>> pessoas, contratos, eventos;
  for (int c = 1; c <= kEmpregados; ++c) {
    pessoas.push_back({c, "Empregado " + std::to_string(c)});
    contratos.push_back({c, c});
    for (int e : kEventos) eventos.push_back({c, e, 1000.0 + c});
  }
  ExecutarSQLLote("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (:P, :N)", pessoas);
  ExecutarSQLLote("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                  "DATAADM) VALUES (1, :C, :P, 1, DATE '2020-01-01')",
                  contratos);
  std::vector<std::vector<Variant>> so;
  for (int c = 1; c <= kEmpregados; ++c) so.push_back({c});
  ExecutarSQLLote("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, :C, "
                  "DATE '2020-01-01', 1)",
                  so);
  ExecutarSQLLote("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, :C, "
                  "DATE '2020-01-01', 7)",
                  so);
  ExecutarSQLLote("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) "
                  "VALUES (1, :C, DATE '2020-01-01', 1, 1, 1000)",
                  so);
  ExecutarSQLLote("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATACARGO, "
                  "DATALOCAL, DATAPGTOFOLHA) VALUES (1, :C, 10, DATE '2020-01-01', DATE '2020-01-01', "
                  "DATE '2025-04-05')",
                  so);
  ExecutarSQLLote("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                  "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, :C, 10, :E, 0, 0, :V)",
                  eventos);
  t.Commit();
  // A period of this size has its statistics, as an office's database does.
  AtualizarEstatisticas({"FUNCPESSOA", "FUNCCONTRATO", "FUNCLOCAL", "FUNCCARGO", "FUNCSALARIO", "FUNCPERCALCULO",
                         "CALCULOEVENTO"});
}

// What the sheet shows for the contract on the panel: the header items,
// the event grid and the footer.
void Despejar(bench_demo::TDespejoDados& despejo, staffdesk::TnMoxDPFichaFinancEvento& t) {
  std::string cab = "# contrato";
  for (const char* i : {"CodigoFuncContr", "CodigoCargo", "Pgto", "Filial", "CBO"}) cab += "|" + t.Param(i);
  despejo.Linha(cab);
  despejo.DataSet("grade", t.Grade());
  std::string rodape = "# rodape";
  // The footer's controls (the plug-in's list is not linked here).
  for (const char* c : {"Inicial", "Final", "Pgto", "Proventos", "Descontos", "Líquido", "Salário Base",
                        "BaseIRRFNorm", "BaseIRRF13", "BaseIRRFFerias", "BaseIRRFLucro", "DependIR", "BaseINSSNorm",
                        "BaseINSS13", "DependIRVlr", "BaseFGTSNorm", "BaseFGTS13"})
    rodape += "|" + t.Exibicao(c);
  despejo.Linha(rodape);
}

// The sheet stepped over the first `n` employees; ms. With `despejo`
// (FOLHA_BENCH_DESPEJO), what it showed at each step is written out.
double Ficha(int n, bench_demo::TDespejoDados* despejo = nullptr) {
  TnComponent* dm = CriarDMNovo("TnMoxDPFichaFinancEvento");
  auto& t = static_cast<staffdesk::TnMoxDPFichaFinancEvento&>(*dynamic_cast<TnDMDovodOroza*>(dm));
  const auto inicio = Relogio::now();
  t.Item("CodigoFuncContr").SetValue("1");
  t.Executar();
  if (despejo) Despejar(*despejo, t);
  for (int i = 1; i < n; ++i) {
    t.actProximo();
    if (despejo) Despejar(*despejo, t);
  }
  const double ms = Ms(inicio);
  const bool ok = t.Param("CodigoFuncContr") == std::to_string(n) && t.Grade().RecordCount() == 4;
  DestruirDMDefinitivo(dm);
  return ok ? ms : -1;
}

// The same rows, one prepared SELECT per table and employee; ms. Per
// employee, what each step of the sheet must show: the header (payment
// date, job, CBO and branch of the period), the salary type at the period's
// end, the contract's calculated periods (the period navigator) and the
// event rows; the period's own row and IRRF table once for the period.
double Regua(int n) {
  const auto inicio = Relogio::now();
  double soma = 0;
  auto per = ExecutarSQL(
      "SELECT PC.CODIGOTIPOCALC, PC.COMPET, PC.DATAFINALFOLHA, PC.DATAPGTO FROM PERIODOCALCULO PC WHERE "
      "PC.CODIGOEMPRESA = :E AND PC.CODIGOPERCALCULO = :P",
      VarArrayOf({1, 10}));
  auto irrf = ExecutarSQL("SELECT T.DATAINICIAL, T.DEDUCAODEPEND FROM TABELAIRRF T WHERE T.DATAINICIAL <= :D",
                          Variant::FromDate(per->Fields(3)->AsDateTime()));
  const Variant fim = Variant::FromDate(per->Fields(2)->AsDateTime());
  for (int c = 1; c <= n; ++c) {
    auto cab = ExecutarSQL(
        "SELECT FPC.DATAPGTOFOLHA, FC.CODIGOCARGO, CAR.CBO, FL.CODIGOESTAB FROM FUNCPERCALCULO FPC LEFT JOIN FUNCCARGO "
        "FC ON FC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND FC.DATAINICIAL = "
        "FPC.DATACARGO LEFT JOIN CARGO CAR ON CAR.CODIGOCARGO = FC.CODIGOCARGO LEFT JOIN FUNCLOCAL FL ON "
        "FL.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND FL.CODIGOFUNCCONTR = FPC.CODIGOFUNCCONTR AND FL.DATATRANSF = "
        "FPC.DATALOCAL WHERE FPC.CODIGOEMPRESA = :E AND FPC.CODIGOFUNCCONTR = :C AND FPC.CODIGOPERCALCULO = :P",
        VarArrayOf({1, c, 10}));
    auto sal = ExecutarSQL(
        "SELECT FS.TIPOSALARIO FROM FUNCSALARIO FS WHERE FS.CODIGOEMPRESA = :E AND FS.CODIGOFUNCCONTR = :C AND "
        "FS.DATAINICIAL = (SELECT MAX(B.DATAINICIAL) FROM FUNCSALARIO B WHERE B.CODIGOEMPRESA = FS.CODIGOEMPRESA AND "
        "B.CODIGOFUNCCONTR = FS.CODIGOFUNCCONTR AND B.DATAINICIAL <= :D)",
        VarArrayOf({1, c, fim}));
    auto periodos = ExecutarSQL(
        "SELECT PC.CODIGOPERCALCULO, PC.DATAPGTO, PC.CODIGOTIPOCALC FROM FUNCPERCALCULO FPC JOIN PERIODOCALCULO PC ON "
        "PC.CODIGOEMPRESA = FPC.CODIGOEMPRESA AND PC.CODIGOPERCALCULO = FPC.CODIGOPERCALCULO WHERE FPC.CODIGOEMPRESA = "
        ":E AND FPC.CODIGOFUNCCONTR = :C AND FPC.DATAPGTOFOLHA IS NOT NULL ORDER BY PC.DATAPGTO",
        VarArrayOf({1, c}));
    auto ev = ExecutarSQL(
        "SELECT CE.CODIGOEVENTO, CE.BASEEVENTO, CE.REFEREVENTO, CE.VALOREVENTO FROM CALCULOEVENTO CE WHERE "
        "CE.CODIGOEMPRESA = :E AND CE.CODIGOFUNCCONTR = :C AND CE.CODIGOPERCALCULO = :P ORDER BY CE.CODIGOEVENTO",
        VarArrayOf({1, c, 10}));
    for (ev->First(); !ev->Eof(); ev->Next()) soma += ev->Fields(3)->AsFloat();
    benchmark::DoNotOptimize(cab->RecordCount() + sal->RecordCount() + periodos->RecordCount());
  }
  benchmark::DoNotOptimize(soma + irrf->RecordCount());
  return Ms(inicio);
}

void FichaFinancEvento(benchmark::State& state, TTipoCon tipo) {
  auto banco = AbrirBancoBench(state, tipo);
  if (!banco) return;
  TnModulo modulo = CarregarPlugin(JuntoAoPrograma(STAFFDESK_PLUGIN));
  SetarValorExternalVar("gCodigoEmpresa", "1");
  SetarValorExternalVar("gCodigoPerCalculo", "10");
  Preparar();
  double ficha = 0, regua = 0, ficha100 = 0;
  bench_demo::TDespejoDados despejo(std::string("ficha_financ_evento.") +
                                    (tipo == TTipoCon::PostgreSQL ? "postgresql" : "firebird"));
  for (auto _ : state) {
    ficha100 = Ficha(100);
    ficha = Ficha(kEmpregados, despejo.Ligado() ? &despejo : nullptr);
    regua = Regua(kEmpregados);
    if (ficha < 0 || ficha100 < 0) {
      state.SkipWithError("a ficha não percorreu os empregados");
      break;
    }
  }
  state.counters["ficha_ms"] = ficha;
  state.counters["regua_ms"] = regua;
  state.counters["razao"] = regua > 0 ? ficha / regua : 0;
  state.counters["ms_por_empregado_100"] = ficha100 / 100;
  state.counters["ms_por_empregado_1000"] = ficha / kEmpregados;
  LimparExternalVars();
  DescarregarPlugin(modulo);
}

BENCHMARK_CAPTURE(FichaFinancEvento, firebird, TTipoCon::FireBird)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FichaFinancEvento, postgresql, TTipoCon::PostgreSQL)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
