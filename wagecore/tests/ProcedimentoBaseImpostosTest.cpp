/*
 * Checks that a tax-base procedure runs even when its event has a launched value, keeps that value
 * and still delivers base and reference. Two procedures that compute the same numbers are
 * compared, one on TmoxOProcedBaseImpostos and one on TmoxOProcedBase, which does not run for a
 * launched event. The harness supplies events and launches, executes one event and returns its
 * results. A second table checks RescComplMesDif, which tells whether a complementary termination
 * is paid in a month other than that of the competence.
 */
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProcedBaseImpostos.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

// A tax procedure of the tests: base 1,000, reference 30 and value 300, and
// it notes whether it ran and whether the event had a launched value.
class TmoxOProced982 : public TmoxOProcedBaseImpostos {
 public:
  // The 300 is only the calculated value: a launch or the event's maximum may still take its
  // place, as the table of cases shows.
  bool ExecutarInterno(int ACodigoEvento) override {
    Rodou = true;
    Lancado = FEventoLancado;
    SetResultadoBase(1000);
    SetResultadoReferencia(30);
    SetResultadoValor(300);
    IntegraValorAcrescentar(ACodigoEvento);
    return true;
  }
  // Stays true once set, so it speaks for the whole life of the object, while Lancado is written
  // again by each run.
  bool Rodou = false;
  bool Lancado = false;
};
PL_REGISTER_CLASS(TmoxOProced982);

// The same procedure on the plain base, for contrast.
class TmoxOProced981 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int ACodigoEvento) override {
    SetResultadoBase(1000);
    SetResultadoReferencia(30);
    SetResultadoValor(300);
    IntegraValorAcrescentar(ACodigoEvento);
    return true;
  }
};
PL_REGISTER_CLASS(TmoxOProced981);

namespace {

using teste::THarnessProcedimento;
constexpr int kEvento = 100;

struct TCasoLancamento {
  const char* Nome;
  int Proced;
  double Lancado;  // launched value; 0: none
  double Maximo;   // event's maximum value; 0: none
  double Valor, Base, Referencia;
  bool Rodou, Lancou;
};
using BaseImpostosLancamento = teste::TesteProcedimentosCasos<TCasoLancamento>;
class BaseImpostos : public teste::TesteProcedimentos {};

TEST_P(BaseImpostosLancamento, ValorLancadoPermanece) {
  const TCasoLancamento& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, "98.02.01.01", k.Proced, 2).Maximo = k.Maximo;
  // For 0 no launch row is created, so the case tests a missing launch and not a launch of zero.
  if (k.Lancado != 0) h.Lancamentos({{kEvento, 0, k.Lancado}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  // The cast gives null for procedure 981, which lacks these fields; there the base and reference
  // of 0 show that it did not run.
  if (auto* p = dynamic_cast<TmoxOProced982*>(&h.Procedimento(k.Proced))) {
    EXPECT_EQ(p->Rodou, k.Rodou) << k.Nome;
    EXPECT_EQ(p->Lancado, k.Lancou) << k.Nome;
  }
}

// With a maximum of 200 the calculated 300 is cut to 200, but a launched 250 stays 250. Base 1,000
// and reference 30 come through in both cases because the procedure ran.
INSTANTIATE_TEST_SUITE_P(
    Tabela, BaseImpostosLancamento,
    ::testing::Values(
        TCasoLancamento{"sem lançamento: o cálculo vale", 982, 0, 0, 300, 1000, 30, true, false},
        TCasoLancamento{"lançado: roda, mas o valor lançado fica", 982, 250.5, 0, 250.5, 1000, 30, true, true},
        TCasoLancamento{"sem lançamento: o máximo do evento limita", 982, 0, 200, 200, 1000, 30, true, false},
        TCasoLancamento{"lançado acima do máximo: o limite não o troca", 982, 250, 200, 250, 1000, 30, true,
                        true},
        TCasoLancamento{"base comum lançada: não roda", 981, 250, 0, 250, 0, 0, false, false}));

// The flag belongs to the event checked last: an event without a launch
// after one with a launch takes its calculated value.
TEST_F(BaseImpostos, LancamentoNaoPassaAoEventoSeguinte) {
  THarnessProcedimento h;
  h.Evento(kEvento, "98.02.01.01", 982, 2);
  h.Evento(kEvento + 1, "98.02.01.02", 982, 2);
  h.Lancamentos({{kEvento, 0, 250}});
  // The launched event has to run first, or the second would have no earlier flag to inherit.
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 250);
  const auto r = h.Executar(kEvento + 1);
  EXPECT_DOUBLE_EQ(r.Valor, 300);
  EXPECT_FALSE(dynamic_cast<TmoxOProced982&>(h.Procedimento(982)).Lancado);
}

struct TCasoRescCompl {
  const char* Nome;
  int TipoCalculo;
  pl::TDateTime Pagamento;
  bool Esperado;
};
using BaseImpostosRescCompl = teste::TesteProcedimentosCasos<TCasoRescCompl>;

TEST_P(BaseImpostosRescCompl, PagaEmOutroMes) {
  const TCasoRescCompl& k = GetParam();
  THarnessProcedimento h(k.TipoCalculo, pl::EncodeDate(2024, 2, 1));
  h.c.FDataPgto = k.Pagamento;
  auto& p = dynamic_cast<TmoxOProcedBaseImpostos&>(h.Procedimento(982));
  // The method is called without Executar, so the test attaches the container itself.
  p.Container = &h.c;
  EXPECT_EQ(p.RescComplMesDif(), k.Esperado) << k.Nome;
}

// The competence is February 2024. For the complementary type, payment on 1 or 20 February gives
// false and on 5 March true; a common termination gives false even in March.
INSTANTIATE_TEST_SUITE_P(
    Tabela, BaseImpostosRescCompl,
    ::testing::Values(TCasoRescCompl{"complementar paga em março", tncfRescisaoCompl, pl::EncodeDate(2024, 3, 5), true},
                      TCasoRescCompl{"complementar paga em fevereiro", tncfRescisaoCompl, pl::EncodeDate(2024, 2, 20),
                                     false},
                      TCasoRescCompl{"complementar paga no 1º dia", tncfRescisaoCompl, pl::EncodeDate(2024, 2, 1),
                                     false},
                      TCasoRescCompl{"rescisão comum", tncfRescisao, pl::EncodeDate(2024, 3, 5), false}));

}  // namespace
