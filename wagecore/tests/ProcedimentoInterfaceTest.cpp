#include <gtest/gtest.h>

#include <set>
#include <string>

#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;

// Overrides every step a procedure may replace and notes each call.
class TProcEspiao : public TmoxOProcedBase {
 public:
  std::multiset<std::string> Chamadas;
  void Nota(const char* n) { Chamadas.insert(n); }

  bool CalcularEvento(int) override { return Nota("CalcularEvento"), true; }
  TTipoPropFerias GetPropBaseFerias() override { return Nota("GetPropBaseFerias"), tpfFerias; }
  TTipoPropFerias GetPropRefernciaFerias() override { return Nota("GetPropRefernciaFerias"), tpfFerias; }
  bool AntesExecutar(int e) override { return Nota("AntesExecutar"), TmoxOProcedBase::AntesExecutar(e); }
  void AplicarPercRateio(TDadosRateio&, TDadosEvento&, double) override { Nota("AplicarPercRateio"); }
  void CalcularRateio(int) override { Nota("CalcularRateio"); }
  void CalcularTipo(int r, int u, int t, std::int8_t s) override {
    Nota("CalcularTipo");
    TmoxOProcedBase::CalcularTipo(r, u, t, s);
  }
  bool ChecarEventoLancamento(int e) override {
    return Nota("ChecarEventoLancamento"), TmoxOProcedBase::ChecarEventoLancamento(e);
  }
  void DepoisExecutar(int e) override {
    Nota("DepoisExecutar");
    TmoxOProcedBase::DepoisExecutar(e);
  }
  bool ExecutarInterno(int) override {
    Nota("ExecutarInterno");
    SetResultadoValor(10);
    return true;
  }
  void MontarBase(int e) override {
    Nota("MontarBase");
    TmoxOProcedBase::MontarBase(e);
  }
  void SetEstruturaEvento(const std::string& v) override {
    Nota("SetEstruturaEvento");
    TmoxOProcedBase::SetEstruturaEvento(v);
  }
  void SetResultadoValor(double v) override {
    Nota("SetResultadoValor");
    TmoxOProcedBase::SetResultadoValor(v);
  }
  TnQuebraCaixa PegarTipoQuebraCaixa() override { return Nota("PegarTipoQuebraCaixa"), tnqcPercentual; }
  double PegarTetoMaximoQuebraCaixa() override { return Nota("PegarTetoMaximoQuebraCaixa"), 0; }
  double PegarTetoMinimoQuebraCaixa() override { return Nota("PegarTetoMinimoQuebraCaixa"), 0; }
};

// Every virtual step is reached through its callback: the frame and the pack
// call the procedure's override, never the pack's own step.
TEST(InterfaceBasePack, OFrameChamaAsSubstituicoesDoProcedimento) {
  TCenario s({{.Codigo = 100, .Proced = 11}, {.Codigo = 10}});
  TProcEspiao proc;
  proc.SetContainer()(&s.c);
  // Only the steps of other units get stand-ins; the replaceable ones stay bound to the procedure.
  TmoxOProcedBasePack& pack = proc.BasePack();
  for (auto* f : {&pack.FRecalcularImpostos, &pack.FCalcular13AdtoFerias, &pack.FCalcularValorAnterior,
                  &pack.FCalcularPropFerias})
    *f = [](int) { return true; };
  pack.FCalcularAcumuladores = [](int) {};
  pack.FMontarRateio = [](int) {};
  pack.FMontarRateioBase = [](int, int, std::int8_t) {};
  pack.FEventoTipoAulaSeparado = [] { return false; };
  pack.FCalculoEstaIntegralizandoResilicao = [](int) { return false; };
  pack.FPegarAvosCalculado = [] { return TInformAvos{}; };

  s.c.FUtilRateio = true;
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 16, 11}});
  s.c.FcurEvento->FindKey({pl::Variant(100)});
  proc.Executar()(100);

  TDadosRateio rateio;
  TDadosEvento evento;
  pack.FAplicarPercRateio(rateio, evento, 0.5);
  EXPECT_EQ(pack.GetPropBaseFeriasPack(), tpfFerias);
  EXPECT_EQ(pack.GetPropReferenciaFeriasPack(), tpfFerias);
  pack.FPegarTetoMaximoQuebraCaixa();
  pack.FPegarTetoMinimoQuebraCaixa();

  const char* passos[] = {"CalcularEvento",
                          "GetPropBaseFerias",
                          "GetPropRefernciaFerias",
                          "AntesExecutar",
                          "AplicarPercRateio",
                          "CalcularRateio",
                          "CalcularTipo",
                          "ChecarEventoLancamento",
                          "DepoisExecutar",
                          "ExecutarInterno",
                          "MontarBase",
                          "SetEstruturaEvento",
                          "SetResultadoValor",
                          "PegarTipoQuebraCaixa",
                          "PegarTetoMaximoQuebraCaixa",
                          "PegarTetoMinimoQuebraCaixa"};
  for (const char* passo : passos) EXPECT_GE(proc.Chamadas.count(passo), 1u) << passo;
  EXPECT_DOUBLE_EQ(s.Evento(100).Valor, 10);
}

}  // namespace

namespace {

using namespace teste_procedimento;

// The steps that a procedure cannot replace are still reached through their
// callbacks, so that the later units that fill them are seen by the frame.
TEST(InterfaceBasePack, PassosFixosTambemPassamPeloCallback) {
  TCenario s({{.Codigo = 100}, {.Codigo = 10}});
  TmoxOProcedBasePack& p = s.pack();
  std::multiset<std::string> chamadas;
  auto espiar = [&chamadas](auto& campo, const char* nome) {
    auto original = campo;
    campo = [&chamadas, nome, original](auto... a) {
      chamadas.insert(nome);
      return original(a...);
    };
  };
  espiar(p.FValidaResultadoEvento, "ValidaResultadoEvento");
  espiar(p.FCalcularAcumuladores, "CalcularAcumuladores");
  espiar(p.FPegarValoresLancamento, "PegarValoresLancamento");
  espiar(p.FGetTotalTipoBase, "GetTotalTipoBase");
  espiar(p.FCalcularValorTipo, "CalcularValorTipo");
  espiar(p.FCalcularTiposFormula, "CalcularTiposFormula");
  espiar(p.FMontarRateioBase, "MontarRateioBase");
  espiar(p.FRecalcularImpostos, "RecalcularImpostos");
  espiar(p.FCalcular13AdtoFerias, "Calcular13AdtoFerias");
  espiar(p.FCalcularValorAnterior, "CalcularValorAnterior");
  espiar(p.FSetEstruturaEvento, "SetEstruturaEvento");
  s.c.FUtilRateio = true;
  s.c.SetOpcoesFiltroImpostos(1);
  s.c.FcurEventoBase = CursorBase({{100, 1, 10, 1}});
  s.c.FcurEventoFormula = CursorFormula({{100, 91, "1"}});
  s.Executar(100);
  const char* passos[] = {"ValidaResultadoEvento", "CalcularAcumuladores", "PegarValoresLancamento",
                          "GetTotalTipoBase",      "CalcularValorTipo",    "CalcularTiposFormula",
                          "MontarRateioBase",      "RecalcularImpostos",   "Calcular13AdtoFerias",
                          "CalcularValorAnterior", "SetEstruturaEvento"};
  for (const char* passo : passos) EXPECT_GE(chamadas.count(passo), 1u) << passo;
}

}  // namespace
