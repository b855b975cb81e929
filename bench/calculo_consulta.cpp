// The consultation of one employee's hours (TCalculoConsulta), as the
// lost-twelfth audit runs it once per row, on embedded Firebird: 100 and
// 1,000 employees of one company one after another on one consultation,
// against refreshing the same cursors for the same employees without the
// pre-calculation. Counters: us_consulta and us_refresh per employee, and
// razao, their ratio. The time per employee should not grow from 100 to
// 1,000 employees (the cursors are refreshed, never reopened).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/services/consultation/CalculoConsulta.h"
#include "wagecore/tests/support/ConsultaHorasApoio.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace {

constexpr int kFuncionarios = 1000;

// Company 1 counting absences as a situation, with 1,000 contracts on a
// Monday-to-Friday schedule; every tenth contract misses a week of March 2024.
pl::TBancoTeste& Banco() {
  static std::unique_ptr<pl::TBancoTeste> banco;
  if (banco) return *banco;
  banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  teste::TFabricaDadosFolha fab;
  fab.CenarioPadrao(pl::EncodeDate(2024, 3, 1));
  teste::EscalaSemanal();
  teste::FaltasComoSituacao(1);
  for (int f = 1; f <= kFuncionarios; ++f) {
    if (f > 2) {
      teste::TContratoTeste c;
      c.Contrato = f;
      fab.Contrato(c);
    }
    pl::TTransacao t;
    teste::NaEscala(1, f);
    if (f % 10 == 0) teste::Falta(1, f, pl::EncodeDate(2024, 3, 4), pl::EncodeDate(2024, 3, 8));
    t.Commit();
  }
  return *banco;
}

void Preparar(TCalculoConsulta& c, int contrato) {
  c.CodigoEmpresa = 1;
  c.CodigoFuncContr = contrato;
  c.CodigoPerCalc = 1;
  c.Compet = pl::EncodeDate(2024, 3, 1);
  c.SetCodigoTipoCalc(1);
}

// The cursors a later consultation refreshes, run again for the employee.
void RefreshCursores(TCalculoContainer& k, pl::TParams& p, int contrato) {
  p.ParamByName("CodigoFuncContr").SetAsInteger(contrato);
  for (auto* cur :
       {&k.FcurFuncEscala,    &k.FcurFeriado,       &k.FcurAfastamento, &k.FcurFuncEscalaDet,
        &k.FcurEscala,        &k.FcurHorario,       &k.FcurFuncionario, &k.FcurCfgEmpresaMox,
        &k.FcurFuncSalario,   &k.FcurTipoContrato,  &k.FcurFuncLocal,   &k.FcurCfgEstabMox,
        &k.curEventoVariavel, &k.FcurEventoFixo,    &k.curReciboFerias, &k.curReciboFeriasDiasDescon,
        &k.FcurFuncAvPrevAPT, &k.FcurCalculoEvento, &k.FcurFuncHorProf, &k.FcurFuncHorProfMaxDate,
        &k.FcurFuncOutraEmp,  &k.FcurOutraEmpEmp})
    if (*cur) pl::RefreshSQL(**cur, p);
}

void BM_ConsultaContraRefresh(benchmark::State& state) {
  Banco();
  const int n = static_cast<int>(state.range(0));
  using Relogio = std::chrono::steady_clock;
  double consulta = 0, refresh = 0;
  long long rodadas = 0;
  for (auto _ : state) {
    TCalculoConsulta c;
    auto t0 = Relogio::now();
    for (int f = 1; f <= n; ++f) {
      Preparar(c, f);
      c.Executar();
    }
    auto t1 = Relogio::now();
    pl::TParams p = c.Params();
    for (int f = 1; f <= n; ++f) RefreshCursores(c.Container(), p, f);
    auto t2 = Relogio::now();
    consulta += std::chrono::duration<double, std::micro>(t1 - t0).count();
    refresh += std::chrono::duration<double, std::micro>(t2 - t1).count();
    ++rodadas;
  }
  const double porConsulta = consulta / static_cast<double>(rodadas * n);
  const double porRefresh = refresh / static_cast<double>(rodadas * n);
  state.counters["us_consulta"] = porConsulta;
  state.counters["us_refresh"] = porRefresh;
  state.counters["razao"] = porRefresh > 0 ? porConsulta / porRefresh : 0;
}
BENCHMARK(BM_ConsultaContraRefresh)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
