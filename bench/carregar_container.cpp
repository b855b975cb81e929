// Loading the input of a monthly calculation into the calculation container
// on embedded Firebird. BM_CarregarContainer: the employee cursor, the
// calculation history, the three salary cursors, the selection and
// contract-type cursors, working hours, reduction agreements, and the
// schedule, fixed-event and pension texts of the cursor SQL library, for
// 1,000 employees. BM_CarregarEntrada: the general load, the load after the
// earlier results are cleared and the earlier calculated events of every
// employee, for 1,000 and 2,000 employees; it reports the cursors opened by
// the two run-wide phases (the same for both sizes) and the ratio of the
// times of the two sizes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

// Contracts 1 to 1,000 belong to both runs, and 1,001 to 2,000 to the larger one alone. The record
// checks in both benchmarks are derived from these two sizes.
constexpr int kFuncionarios = 1000;
constexpr int kFuncionariosMax = 2000;
constexpr int kIdCalculo = 1;
// Run of the first 1,000 (kIdCalculo) and of all 2,000 employees.
constexpr int kIdCalculoTodos = 2;

// Company 1 with 2,000 contracts, each with union, schedule, two salary
// rows, two fixed events, a pension and an earlier monthly calculation, and
// the CLCFOLHA rows of both runs.
pl::TBancoTeste& Banco() {
  // Built on the first call and kept until the program ends, so both benchmarks read the same data
  // and the setup is paid for once. A benchmark that changed these rows would change the input of
  // those after it.
  static std::unique_ptr<pl::TBancoTeste> banco;
  if (banco) return *banco;
  banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  teste::TFabricaDadosFolha fab;
  fab.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  pl::TTransacao t;
  pl::ExecutarSQLDireto("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
  pl::ExecutarSQLDireto("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA) "
                        "VALUES (1, 1, '08:00:00', '12:00:00')");
  pl::ExecutarSQLDireto("INSERT INTO ESCALA (CODIGOESCALA, CARGAHORMENSAL, CARGAHORDIARIA) VALUES (1, 13200, 480)");
  // 6 January 2020 is a Monday; the seven rows make one full week, with the same working hours on
  // each day.
  for (int d = 0; d < 7; ++d)
    pl::ExecutarSQLDireto("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO, TURNO) VALUES (1, :D, 1, 2)",
                          pl::Variant::FromDate(pl::EncodeDate(2020, 1, 6) + d));
  const pl::Variant adm = pl::Variant::FromDate(pl::EncodeDate(2020, 1, 1));
  // Period 2, of February 2024, holds the earlier calculation written below; the benchmarks
  // themselves calculate period 1, of March.
  fab.Periodo({1, 2, 1, pl::EncodeDate(2024, 2, 1), 0, 1});
  for (int f = 1; f <= kFuncionariosMax; ++f) {
    // Contracts 1 and 2 are left to CenarioPadrao; creating them here too would duplicate them.
    // The others get a salary of their own: contract 3 has 2003 and contract 2000 has 4000.
    if (f > 2) {
      teste::TContratoTeste c;
      c.Contrato = f;
      c.Salario = 2000 + f;
      fab.Contrato(c);
    }
    const pl::Variant chave = pl::VarArrayOf({f, adm});
    pl::ExecutarSQLDireto("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) "
                          "VALUES (1, :F, :D, 1)",
                          chave);
    pl::ExecutarSQLDireto("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) "
                          "VALUES (1, :F, :D, 1)",
                          chave);
    // A later salary row, from May 2023 and the same for all. The check in BM_CarregarContainer
    // still expects one salary record per employee, not two.
    pl::ExecutarSQLDireto("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                          "VALORSAL) VALUES (1, :F, :D, 1, 1, 3100)",
                          pl::VarArrayOf({f, pl::Variant::FromDate(pl::EncodeDate(2023, 5, 1))}));
    // Two fixed events per contract, the source of the 2 * kFuncionarios in the check of
    // BM_CarregarContainer.
    for (int e : {1, 2})
      pl::ExecutarSQLDireto("INSERT INTO EVENTOFIXO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOEVENTO, SEQ, COMPETINICIAL, "
                            "VALOREVENTO) VALUES (1, :F, :E, 1, :D, 100)",
                            pl::VarArrayOf({f, e, adm}));
    pl::ExecutarSQLDireto("INSERT INTO PENSAOJUD (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOBENEF, TIPOPGTO) "
                          "VALUES (1, :F, 1, 1)",
                          pl::Variant(f));
    // The contract number doubles as SEQCALCULO, so the values stay between 1 and 2,000. The
    // payment date of 5 March lies inside the month the benchmarks calculate.
    pl::ExecutarSQLDireto("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQCALCULO, "
                          "DATAPGTOFOLHA) VALUES (1, :F, 2, :S, :D)",
                          pl::VarArrayOf({f, f, pl::Variant::FromDate(pl::EncodeDate(2024, 3, 5))}));
    // Three calculated events per contract; BM_CarregarEntrada counts on exactly this number.
    for (int e : {1, 500, 501})
      pl::ExecutarSQLDireto("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
                            "BASEEVENTO, REFEREVENTO, VALOREVENTO) VALUES (1, :F, 2, :E, 3000, 30, 300)",
                            pl::VarArrayOf({f, e}));
    // CLCFOLHA holds the employees of a run: contracts up to 1,000 get a row for each of the two
    // run ids, the rest one row, 3,000 rows in all.
    if (f <= kFuncionarios)
      pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
                            pl::VarArrayOf({kIdCalculo, f}));
    pl::ExecutarSQLDireto("INSERT INTO CLCFOLHA (IDCALCULO, CODIGOEMPRESA, CODIGOFUNCCONTR) VALUES (:I, 1, :F)",
                          pl::VarArrayOf({kIdCalculoTodos, f}));
  }
  t.Commit();
  return *banco;
}

// Opens the cursors in a fresh TmoxOCalculo on each iteration, so nothing held by an earlier
// object shortens the next load. Banco is called ahead of the loop, which keeps the setup out of
// the time.
void BM_CarregarContainer(benchmark::State& state) {
  Banco();
  for (auto _ : state) {
    TmoxOCalculo calc;
    // The run id and the period fields are set before the first cursor is opened; the id chooses
    // the 1,000 employees.
    calc.FIDCalculo = kIdCalculo;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    calc.InstanciarSQLCursores();
    if (!calc.CarregarFuncionario()) state.SkipWithError("nenhum funcionário carregado");
    calc.CarregarHistCalculo();
    calc.CarregarCursorFuncSelecao();
    calc.CarregarCursorTipoContrato();
    calc.CarregarCursorSelecao();
    calc.CarregarCursorHorario();
    calc.CarregarCursorFuncSalario();
    calc.CarregarCursorFuncSalarioReducao();
    calc.CarregarCursorValidacaoFuncSalario();
    calc.CarregarCursorMediasReducao();
    // From here the benchmark opens the cursors itself: the library gives the SQL text,
    // ExecutarSQLTemp runs it and the container keeps the result.
    TnMoxCalculoSQLCursores& s = *calc.CalculoSQLCursores;
    c.FcurEscala = calc.ExecutarSQLTemp(s.PegarSQLCursorEscala(), "Escala", pl::Variant(), true, false, {});
    c.FcurFuncEscalaSemReducao =
        calc.ExecutarSQLTemp(s.PegarSQLCursorFuncEscalaSemReducao(), "EscalaReducao", pl::Variant(), true, false, {});
    c.FcurEventoFixo = calc.ExecutarSQLTemp(s.PegarSQLCursorEventoFixo(), "EventoFixo", pl::Variant(), true, false, {});
    c.FcurPensaoJud = calc.ExecutarSQLTemp(s.PegarSQLCursorPensaoJud(), "PensaoJud", pl::Variant(), true, false, {});
    c.FcurPensaoJudEv =
        calc.ExecutarSQLTemp(s.PegarSQLCursorPensaoJudEv(), "PensaoJudEv", pl::Variant(), true, false, {});
    // Guards against a load that is quick because it found too little: 1,000 employees, 1,000
    // salary records and 2,000 fixed events are expected.
    if (c.FcurFuncionario->RecordCount() != kFuncionarios || c.FcurFuncSalario->RecordCount() != kFuncionarios ||
        c.FcurEventoFixo->RecordCount() != 2 * kFuncionarios)
      state.SkipWithError("cursores incompletos");
    benchmark::DoNotOptimize(c.FCursoreAbertos);
  }
  state.counters["funcionarios"] = kFuncionarios;
}
BENCHMARK(BM_CarregarContainer)->Unit(benchmark::kMillisecond)->Iterations(5);

// The run-wide phases of the input and the earlier calculated events of each
// employee, as the run calls them.
void BM_CarregarEntrada(benchmark::State& state) {
  Banco();
  const int funcionarios = static_cast<int>(state.range(0));
  // Static, because the function is called anew for each size and the ratio needs the averages of
  // both calls.
  static std::map<int, double> mediaMs;
  double totalMs = 0;
  int iteracoes = 0;
  int cursoresGerais = 0;
  for (auto _ : state) {
    const auto inicio = std::chrono::steady_clock::now();
    TmoxOCalculo calc;
    // The size selects one of the two prepared runs; any size other than kFuncionarios gets the
    // run with all 2,000 contracts.
    calc.FIDCalculo = funcionarios == kFuncionarios ? kIdCalculo : kIdCalculoTodos;
    TCalculoContainer& c = calc.Container();
    c.FCodigoTipoCalc = tncfNormal;
    c.FCompet = c.FCompetAgrupador = c.FDataInicial = pl::EncodeDate(2024, 3, 1);
    c.FDataFinal = pl::EncodeDate(2024, 3, 31);
    c.FDataPgto = pl::EncodeDate(2024, 4, 5);
    c.FCodigoPerCalc = 1;
    // One character '1', that is, company 1 as the whole list.
    c.FEmpresas.assign(1, '1');
    calc.InstanciarSQLCursores();
    if (!calc.CarregarFuncionario()) state.SkipWithError("nenhum funcionário carregado");
    calc.CarregarPeriodoCalculoOutInf();
    calc.CarregarHistCalculo();
    calc.CarregarSQLGeral();
    calc.CarregarCriticaFuncOutroCont();
    calc.carregarSQLProfessor();
    calc.CarregarCursorReciboFeriasContratoVerdeAmarelo();
    calc.CarregarSQLAposLimparCalculo();
    // Read before the employee loop, which opens a cursor for each employee; read later, the
    // number would grow with the size and no longer show the run-wide phases alone.
    cursoresGerais = c.FCursoreAbertos;
    int eventos = 0;
    pl::TnClientDataSet& f = *c.FcurFuncionario;
    for (f.First(); !f.Eof(); f.Next()) {
      // Company and contract are taken by position, so this depends on the column order of the
      // employee cursor. Both must be set before SQLCalculoEvento, which is called without
      // arguments and works from the container.
      c.FCodigoEmpresa = f.Fields(1)->AsInteger();
      c.setCodigoFuncContr(f.Fields(2)->AsInteger());
      // The largest 32-bit integer, above any SEQCALCULO stored by Banco, so the earlier
      // calculations all come before it.
      c.FSeqCalculo = 2147483647;
      calc.SQLCalculoEvento();
      // Added up at once, because the next employee's load puts its own result in the same cursor
      // field.
      eventos += c.FcurCalculoEvento->RecordCount();
    }
    // Three events per employee make 3,000 for the small run and 6,000 for the large one.
    if (f.RecordCount() != funcionarios || eventos != 3 * funcionarios) state.SkipWithError("cursores incompletos");
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    ++iteracoes;
  }
  // The divisor is at least 1, so a benchmark that ran no iteration gives 0 instead of a division
  // by zero.
  mediaMs[funcionarios] = totalMs / std::max(iteracoes, 1);
  state.counters["funcionarios"] = funcionarios;
  state.counters["cursores_gerais"] = cursoresGerais;
  // The ratio appears once both sizes have run, so it is shown with the second; a filter that
  // picks one size leaves it out. Averages of 80 ms and 160 ms give 2, which is growth in step
  // with the employees. Testing with count avoids adding an empty entry to the map.
  if (mediaMs.count(kFuncionarios) && mediaMs.count(kFuncionariosMax))
    state.counters["razao_2000_1000"] = mediaMs[kFuncionariosMax] / mediaMs[kFuncionarios];
}
// The smaller size is registered first, so its average is ready when the larger one reports. Each
// average is taken over three iterations.
BENCHMARK(BM_CarregarEntrada)
    ->Arg(kFuncionarios)
    ->Arg(kFuncionariosMax)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
