// Procedure 080 for people with two employments each (orders 1 and 2, 2025
// bands, monthly INSS), a third of them also with an employment outside the
// system or a payment as a service provider, through the procedure frame
// with the run-wide holder as a run fills it. One run of 1,000 CPFs and one
// of 2,000 in the same program, timed in the thread's CPU time; the counter
// "razao" is the second's time over the first's (linear: about 2).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/CursoresCalculoBench.h"
#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/nmoxOCalculoMultiploVinculo.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

constexpr int kINSS = 300;
const char* const kEstrut = "98.02.01.01";

std::string Cpf(int i) {
  std::string s = std::to_string(i);
  return std::string(11 - s.size(), '0') + s;
}
int Contrato(int cpf, int ordem) { return 2 * cpf - 2 + ordem; }
double Base(int cpf, int ordem) { return ordem == 1 ? 1500 + (cpf * 37) % 2500 : 900 + (cpf * 53) % 3000; }

// The run's multiple-employment cursors for `n` CPFs: every CPF has
// contracts of orders 1 and 2 in company 1; CPFs 3, 9, 15... an employment
// outside the system (order 0) and CPFs 6, 12, 18... a service provider
// (order 0), both taken by the employment of order 1.
struct TCursores {
  explicit TCursores(int n) {
    std::vector<std::vector<pl::Variant>> func, terc, fora;
    const pl::Variant jan = teste_container::D(pl::EncodeDate(2024, 1, 1));
    for (int i = 1; i <= n; ++i)
      for (int ordem : {1, 2}) func.push_back({1, Cpf(i), Contrato(i, ordem), jan, 0, 1, ordem, 0, 101});
    for (int i = 3; i <= n; i += 3) {
      if (i % 6 == 0)
        terc.push_back({Cpf(i), jan, 0, 0, 701, 400.0});
      else
        fora.push_back({1, Contrato(i, 1), jan, 0, 1, 0, 101, 700.0, 0.0});
    }
    mvFunc = teste_container::Cursor({{"CODIGOEMPRESA"},
                                      {"INSCRFEDERAL", pl::ftString},
                                      {"CODIGOFUNCCONTR"},
                                      {"COMPETINI", pl::ftDate},
                                      {"COMPETFIM"},
                                      {"TIPOVINCULO"},
                                      {"ORDEMCALCULO"},
                                      {"DATADEM"},
                                      {"CATEGESOCIAL"}},
                                     func, "CODIGOEMPRESA;INSCRFEDERAL;CODIGOFUNCCONTR");
    clone = pl::CloneCDS(*mvFunc, true);
    clone->SetIndexFieldNames("INSCRFEDERAL;ORDEMCALCULO");
    mvTerc = teste_container::Cursor({{"InscrFederal", pl::ftString},
                                      {"CompetIni", pl::ftDate},
                                      {"CompetFim", pl::ftDate},
                                      {"OrdemCalculo"},
                                      {"CategeSocial"},
                                      {"Valor", pl::ftFloat}},
                                     terc, "InscrFederal");
    mvFora = teste_container::Cursor({{"CODIGOEMPRESA"},
                                      {"CODIGOFUNCCONTR"},
                                      {"COMPETINICIAL", pl::ftDate},
                                      {"COMPETFINAL", pl::ftDate},
                                      {"ORDEMCALCULO"},
                                      {"ORDEMCALCULOFORATOVARIS"},
                                      {"CATEGESOCIAL"},
                                      {"INSSBASEMENSAL", pl::ftFloat},
                                      {"INSSBASE13", pl::ftFloat}},
                                     fora, "CODIGOEMPRESA;CODIGOFUNCCONTR");
  }
  std::unique_ptr<pl::TnClientDataSet> mvFunc, clone, mvTerc, mvFora;
};

// One run: every employment of order 1, then every one of order 2, the
// holder emptied first as the run does. The sum of the INSS withheld.
double Rodar(int n, TCursores& k) {
  CalculoMultiploVinculo().FListaBaseINSSTerceiroEForaTovaris.clear();
  CalculoMultiploVinculo().FListaBaseINSSMultiVinculadoOrdemCalculo.clear();
  CalculoMultiploVinculo().FListaFaixaINSSMultVinc.clear();
  teste::THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 3, 1));
  h.c.FcurMultVinculoFunc = std::move(k.mvFunc);
  h.c.FClonecurMultVinculoFunc = std::move(k.clone);
  h.c.FcurMultVinculoTerc = std::move(k.mvTerc);
  h.c.FcurMultVinculoForaTovarisBase = std::move(k.mvFora);
  h.c.FCalculoComProcessos = true;
  h.c.FCalculandoMultiploVinculo = true;
  h.TipoContrato({{10, 1}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(teste::kFaixas2025);
  h.c.FCodigoPerCalc = 1;
  h.c.FcurCalculoEvento = teste::CursorCalculados({});
  h.Evento(kINSS, kEstrut, 80, 3);
  double soma = 0;
  for (int ordem : {1, 2})
    for (int i = 1; i <= n; ++i) {
      h.c.FCodigoFuncContr = Contrato(i, ordem);
      h.Funcionario({{0, ordem}, {1, 1}, {2, Contrato(i, ordem)}, {46, 101}, {47, Cpf(i)}});
      h.c.FEventoCalculado.clear();
      h.c.FTotaisTipo.clear();
      h.Calculado(14000, 0, Base(i, ordem));
      soma += h.Executar(kINSS).Valor;
    }
  k.mvFunc = std::move(h.c.FcurMultVinculoFunc);
  k.clone = std::move(h.c.FClonecurMultVinculoFunc);
  k.mvTerc = std::move(h.c.FcurMultVinculoTerc);
  k.mvFora = std::move(h.c.FcurMultVinculoForaTovarisBase);
  return soma;
}

void BM_MultiploVinculo1000e2000(benchmark::State& state) {
  // The frame reads a few settings from a database; an empty one serves.
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  TCursores mil(1000), doisMil(2000);
  double t1 = 0, t2 = 0, s1 = 0, s2 = 0;
  for (auto _ : state) {
    const double a = bench_calculo::TempoCpuMs();
    s1 = Rodar(1000, mil);
    const double b = bench_calculo::TempoCpuMs();
    s2 = Rodar(2000, doisMil);
    const double d = bench_calculo::TempoCpuMs();
    t1 += b - a;
    t2 += d - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_cpu_1000"] = t1 / n;
  state.counters["ms_cpu_2000"] = t2 / n;
  state.counters["razao"] = t2 / t1;
  state.counters["inss_1000"] = s1;
  state.counters["inss_2000"] = s2;
  pl::FecharConexao();
}
BENCHMARK(BM_MultiploVinculo1000e2000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
