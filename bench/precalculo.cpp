// The monthly pre-calculation of every employee (schedule window, daily walk,
// weekly-rest losses, totals, adjustment, summary records) on in-memory
// cursors that hold all employees: each has the week schedule, a holiday, a
// three-day medical leave and a one-day absence in June 2024. The same work
// for 1,000 and for 2,000 employees should take about twice the time (no
// per-employee step that grows with the number of employees).
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/precalculation/nmoxOPreCalculo.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;
using pl::EncodeDate;

struct TEmpresa {
  explicit TEmpresa(int n) : cen(EncodeDate(2024, 6, 1), EncodeDate(2024, 6, 30)) {
    auto& c = cen.c;
    std::vector<std::vector<Variant>> func, sal, escala;
    std::vector<TAfastamento> afast;
    for (int i = 1; i <= n; ++i) {
      func.push_back({0, kEmpresa, i, 0, D(EncodeDate(2020, 1, 6)), 0, 0, 0, 0, 0, 0, 0, 101});
      sal.push_back({kEmpresa, i, 1});
      escala.push_back({kEmpresa, i, D(EncodeDate(2024, 1, 1)), 1});
      TAfastamento licenca;
      licenca.DataAfast = EncodeDate(2024, 6, 4);
      licenca.DataTermino = EncodeDate(2024, 6, 6);
      licenca.CodigoSit = 10;
      licenca.TipoSit = "10";
      licenca.Funcionario = i;
      TAfastamento falta;
      falta.DataAfast = falta.DataTermino = EncodeDate(2024, 6, 12);
      falta.CodigoSit = 99;
      falta.TipoSit = "99";
      falta.PerdeDSR = 1;
      falta.Funcionario = i;
      afast.push_back(licenca);
      afast.push_back(falta);
    }
    using teste_container::Cursor;
    std::vector<TColuna> colunasFunc;
    for (int i = 0; i < 13; ++i) colunasFunc.push_back({"C" + std::to_string(i)});
    colunasFunc[1] = {"CodigoEmpresa"};
    colunasFunc[2] = {"CodigoFuncContr"};
    colunasFunc[4] = {"DataAdm", pl::ftDateTime};
    colunasFunc[11] = {"FormaCalculo"};
    colunasFunc[12] = {"CATEGESOCIAL"};
    c.FcurFuncionario = Cursor(colunasFunc, func, "CodigoEmpresa;CodigoFuncContr");
    c.FcurFuncSalario = Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"TipoSalario"}}, sal,
                               "CodigoEmpresa;CodigoFuncContr");
    c.FcurFuncEscala = Cursor({{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"DATAINICIAL", pl::ftDateTime}, {"CODIGOESCALA"}},
                              escala, "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL");
    std::vector<TDiaEscala> dias = Semana(1, EncodeDate(2024, 1, 1), 13200, 480);
    for (auto& d : dias) d.TabelaFeriado = 1, d.CodigoTabFeriado = 8;
    c.FcurEscala = Escala(dias);
    c.FcurFeriado = Feriado({{8, EncodeDate(2024, 6, 20)}});
    c.FcurCfgEmpresaMox = CfgEmpresa({{"CALCULOFALTAS", 1}, {"PERDEDSRFALTAS", 2}, {"PAGAFERIADO", 1}});
    TSituacao falta{99, "99"};
    falta.DSRAfastamento = 1;
    c.FcurSituacao = Situacao({{1, "01"}, {10, "10"}, falta});
    c.FcurAfastamento = Afastamento(afast);
  }

  void Calcular(int n) {
    auto& c = cen.c;
    for (int i = 1; i <= n; ++i) {
      c.FCodigoFuncContr = i;
      c.FcurFuncionario->GotoKeyAproximado(pl::gkaIG, {kEmpresa, i});
      c.FcurFuncSalario->GotoKeyAproximado(pl::gkaIG, {kEmpresa, i});
      c.FHoraPorSituacao.clear();
      cen.Pre().LimparDados();
      cen.Pre().Calcular();
    }
  }

  TCenario cen;
};

void BM_PreCalculoMensal(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  TEmpresa empresa(n);
  for (auto _ : state) empresa.Calcular(n);
  state.counters["por_funcionario_us"] = benchmark::Counter(
      static_cast<double>(n) * state.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PreCalculoMensal)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
