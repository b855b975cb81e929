// Income tax of a monthly payroll through the procedure frame: the
// simplified deduction (98.06.01), the tax (98.03.01) and the dependants
// deduction (98.07.01) for 1,000 employees, each with two earlier
// calculations paid in the month and no other contracts, memory of
// calculation off. The baseline runs the same events with a procedure that
// computes nothing; the tax should stay within three times the baseline,
// with no database statement per employee. With FOLHA_BENCH_VALORES naming
// a file, each employee's base, reference and value of the three events are
// written there (to compare two builds).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <tuple>
#include <string>
#include <vector>

#include "bench/CursoresCalculoBench.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/nmoxOProced081.h"

namespace {

using namespace bench_calculo;

constexpr int kINSS = 800, kSimpl = 860, kIRRF = 810, kDepend = 870;
const int kEventosIRRF[] = {kSimpl, kIRRF, kDepend};

class TProc081Vazio : public TmoxOProced081 {
 public:
  bool ExecutarInterno(int) override { return true; }
};

pl::Variant Dt(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

struct TCalculo {
  explicit TCalculo(int empregados) : empregados(empregados) {
    c.FCodigoEmpresa = 1;
    c.FCompet = pl::EncodeDate(2025, 6, 1);
    c.FDataInicial = c.FCompet;
    c.FDataFinal = pl::EncodeDate(2025, 6, 30);
    c.FDataPgto = pl::EncodeDate(2025, 7, 4);
    c.FCodigoTipoCalc = tncfNormal;
    c.FCodigoPerCalc = 100;
    c.RegistrarFormulas();
    std::vector<std::pair<std::string, pl::TFieldType>> campos;
    for (int i = 0; i < 48; ++i)
      campos.push_back({i == 0   ? "ORDEMCALCULO"
                        : i == 1 ? "CODIGOEVENTO"
                        : i == 2 ? "CODIGOPROCED"
                        : i == 3 ? "CODIGOESTRUT"
                                 : "C" + std::to_string(i),
                        i == 3 || i == 25 || i == 42 ? pl::ftString : pl::ftInteger});
    auto eventos = NovoCursor(campos);
    int ordem = 0;
    for (const auto& [codigo, estrut] : std::vector<std::pair<int, std::string>>{
             {kINSS, "98.02.01"}, {kSimpl, "98.06.01"}, {kIRRF, "98.03.01"}, {kDepend, "98.07.01"}}) {
      std::vector<pl::Variant> l(48, pl::Variant(0));
      l[0] = ++ordem;
      l[1] = codigo;
      l[2] = codigo == kINSS ? 80 : 81;
      l[3] = estrut;
      l[4] = 7;
      l[5] = 4;
      l[25] = "1";
      l[42] = "Evento";
      eventos->AppendRecord(l);
    }
    eventos->SetIndexFieldNames("CODIGOEVENTO");
    c.FCloneCurEvento = pl::CloneCDS(*eventos);
    c.FCloneCurEventoEstrut = pl::CloneCDS(*eventos);
    c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT;CODIGOEVENTO");
    c.FcurEvento = std::move(eventos);
    c.FcurEventoTipoCalc = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPOCALC", pl::ftInteger}});
    for (int ev : {kINSS, kSimpl, kIRRF, kDepend}) c.FcurEventoTipoCalc->AppendRecord({ev, int(tncfNormal)});
    c.FcurEventoTipoCalc->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPOCALC");
    c.FcurEventoBase = NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"OPERADOR", pl::ftInteger},
                                   {"CODIGOEVENTOUTIL", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger},
                                   {"CODIGOESTRUT", pl::ftString}, {"VALORCALCULO", pl::ftFloat},
                                   {"CODIGOPROCEDREF", pl::ftInteger}});
    c.FcurEventoBase->SetIndexFieldNames("CODIGOEVENTO");
    c.FcurEventoFormula =
        NovoCursor({{"CODIGOEVENTO", pl::ftInteger}, {"CODIGOTIPO", pl::ftInteger}, {"FORMULA", pl::ftString}});
    c.FcurEventoFormula->SetIndexFieldNames("CODIGOEVENTO;CODIGOTIPO");
    std::vector<std::pair<std::string, pl::TFieldType>> tipo;
    for (int i = 0; i < 13; ++i) tipo.push_back({"C" + std::to_string(i), i == 1 ? pl::ftString : pl::ftInteger});
    c.FcurTipoContrato = NovoCursor(tipo);
    std::vector<pl::Variant> tc(13, pl::Variant(0));
    tc[1] = "01";
    c.FcurTipoContrato->AppendRecord(tc);

    // The IRRF table in force from May 2025.
    std::vector<std::pair<std::string, pl::TFieldType>> ti;
    const char* nomes[] = {"TIPOALIQUOTA", "LIMITEDE", "LIMITEATE", "DEDUCAODEPEND", "VALORMINRECOL",
                           "VALORMINRECOL13", "ALIQUOTA", "DEDUZIR"};
    for (int i = 0; i < 22; ++i)
      ti.push_back({i < 8 ? nomes[i] : i == 21 ? "DEDUCAOSIMPLIFICADA" : "C" + std::to_string(i),
                    i == 0 ? pl::ftInteger : pl::ftFloat});
    c.curTabelaIRRF = NovoCursor(ti);
    const double faixas[][4] = {{0, 2428.80, 0, 0},
                                {2428.81, 2826.65, 7.5, 182.16},
                                {2826.66, 3751.05, 15, 394.16},
                                {3751.06, 4664.68, 22.5, 675.49},
                                {4664.69, 0, 27.5, 908.73}};
    for (const auto& f : faixas) {
      std::vector<pl::Variant> l(22, pl::Variant(0.0));
      l[0] = 1;
      l[1] = f[0];
      l[2] = f[1];
      l[3] = 189.59;
      l[4] = 10.0;
      l[5] = 10.0;
      l[6] = f[2];
      l[7] = f[3];
      l[21] = 607.20;
      c.curTabelaIRRF->AppendRecord(l);
    }
    c.curTabelaIRRF->SetIndexFieldNames("TIPOALIQUOTA;LIMITEDE");

    // Two earlier calculations of the month.
    c.FcurCalculoEvento = NovoCursor({{"CodigoEstrut", pl::ftString}, {"CodigoEvento", pl::ftInteger},
                                      {"Compet", pl::ftDate}, {"CodigoPerCalculo", pl::ftInteger},
                                      {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat},
                                      {"ValorEvento", pl::ftFloat}, {"CodigoTipoCalc", pl::ftInteger},
                                      {"DataPgto", pl::ftDate}, {"DataInicialFolha", pl::ftDate},
                                      {"DataFinalFolha", pl::ftDate}, {"CodigoPerCalcCompl", pl::ftInteger},
                                      {"CodigoEmpresaImp", pl::ftInteger}, {"CodigoPerCalcImp", pl::ftInteger},
                                      {"SeqCalculo", pl::ftInteger}});
    int seq = 0;
    for (int per : {11, 12})
      for (const auto& [estrut, evento, base, valor] : std::vector<std::tuple<std::string, int, double, double>>{
               {"98.03.01", kIRRF, 0.0, 5.0}, {"99.02.01.03.013", 5031, 0.0, 500.0}})
        c.FcurCalculoEvento->AppendRecord({estrut, evento, Dt(2025, 6, 1), per, base, 0.0, valor, 1,
                                           Dt(2025, 7, 1 + per - 11), Dt(2025, 6, 1), Dt(2025, 6, 30), 0, 0, 0,
                                           ++seq});
    c.FcurCalculoEvento->SetIndexFieldNames("CodigoEstrut;CodigoEvento;Compet;CodigoPerCalculo");
    c.curCalculoEventoSeq = pl::CloneCDS(*c.FcurCalculoEvento);
    c.curCalculoEventoSeq->SetIndexFieldNames("CodigoEvento;DataPgto;SeqCalculo");

    std::vector<std::pair<std::string, pl::TFieldType>> dep;
    for (int i = 0; i < 13; ++i)
      dep.push_back({i == 0 ? "CODIGOEMPRESA" : i == 1 ? "CODIGOFUNCCONTR" : "C" + std::to_string(i),
                     i == 3 ? pl::ftDate : pl::ftInteger});
    c.FcurDependente = NovoCursor(dep);
    for (int f = 1; f <= empregados; ++f) {
      std::vector<pl::Variant> l(13, pl::Variant(0));
      l[0] = 1;
      l[1] = f;
      l[2] = 1;
      l[3] = Dt(2015, 1, 1);
      l[6] = 21;
      c.FcurDependente->AppendRecord(l);
    }
    c.FcurDependente->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR");
    std::vector<std::pair<std::string, pl::TFieldType>> fu;
    for (int i = 0; i < 50; ++i) fu.push_back({i == 0 ? "ORDEMCALCULO" : "C" + std::to_string(i), pl::ftInteger});
    c.FcurFuncionario = NovoCursor(fu);
    c.FcurFuncionario->AppendRecord(std::vector<pl::Variant>(50, pl::Variant(0)));
    for (TmoxOProced081* p : {static_cast<TmoxOProced081*>(&imposto), static_cast<TmoxOProced081*>(&vazio)}) {
      p->SetContainer()(&c);
      SubstituirPassosExternos(p->BasePack());
    }
  }
  void Funcionario(int f, TmoxOProced081& p) {
    c.FCodigoFuncContr = f;
    c.FEventoCalculado.clear();
    c.FTotaisTipo.clear();
    TDadosEvento* e = nullptr;
    c.EncontrarEvento(kINSS, e, true);
    e->Valor = 373.12;
    c.EncontrarEvento(13997, e, true);
    e->Base = 3626.88;
    for (int ev : kEventosIRRF) {
      c.FcurEvento->FindKey({pl::Variant(ev)});
      p.Executar()(ev);
    }
  }
  void Todos(TmoxOProced081& p) {
    for (int f = 1; f <= empregados; ++f) Funcionario(f, p);
  }
  int empregados;
  TCalculoContainer c;
  TmoxOProced081 imposto;
  TProc081Vazio vazio;
};

void BM_IRRFMensal(benchmark::State& state) {
  TCalculo calc(1000);
  calc.Funcionario(1, calc.imposto);
  TDadosEvento* e = nullptr;
  if (!calc.c.GetEvento(kIRRF, e) || e->Valor <= 0) {
    state.SkipWithError("o imposto não foi calculado");
    return;
  }
  state.counters["irrf"] = e->Valor;
  if (const char* arquivo = std::getenv("FOLHA_BENCH_VALORES")) {
    if (std::FILE* saida = std::fopen(arquivo, "w")) {
      for (int f = 1; f <= 1000; ++f) {
        calc.Funcionario(f, calc.imposto);
        for (int ev : kEventosIRRF) {
          TDadosEvento* r = nullptr;
          if (calc.c.GetEvento(ev, r))
            std::fprintf(saida, "%d %d %.17g %.17g %.17g\n", f, ev, r->Base, r->Referencia, r->Valor);
        }
      }
      std::fclose(saida);
    }
  }
  for (auto _ : state) calc.Todos(calc.imposto);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_IRRFMensal)->Unit(benchmark::kMillisecond);

void BM_IRRFMensalBase(benchmark::State& state) {
  TCalculo calc(1000);
  for (auto _ : state) calc.Todos(calc.vazio);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_IRRFMensalBase)->Unit(benchmark::kMillisecond);

// Both timed side by side and their ratio, in the thread's CPU time.
void BM_RazaoIRRF(benchmark::State& state) {
  TCalculo calc(1000);
  double t1 = 0, t2 = 0;
  for (auto _ : state) {
    const double a = TempoCpuMs();
    calc.Todos(calc.vazio);
    const double b = TempoCpuMs();
    calc.Todos(calc.imposto);
    const double d = TempoCpuMs();
    t1 += b - a;
    t2 += d - b;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["ms_cpu_base"] = t1 / n;
  state.counters["ms_cpu_irrf"] = t2 / n;
  state.counters["razao"] = t2 / t1;
}
BENCHMARK(BM_RazaoIRRF)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// The tax reduction in force at the payment (from 2026) is read once per
// payment date from the database: a fresh embedded one, whose table holds no
// row for this 2025 payroll.
int main(int argc, char** argv) {
  auto banco = pl::TBancoTeste::Novo(pl::TTipoCon::FireBird);
  banco->Abrir();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  pl::FecharConexao();
  return 0;
}
