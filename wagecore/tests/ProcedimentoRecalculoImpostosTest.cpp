/*
 * Checks a recalculation of taxes over results that were already recorded: ordinary events take
 * over the recorded figures, while tax events can be executed again. The fixture replaces the
 * execution and accumulator hooks with stubs that count or log their calls, so a test can tell a
 * copied result from a computed one. Gravados supplies the recorded rows, and Recalcular places
 * the event cursor before calling _RecalcularImpostos. The last test calls the step that adds
 * earlier periods directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

// Recorded results: event, base, reference, value.
std::unique_ptr<pl::TnClientDataSet> Gravados(const std::vector<std::vector<double>>& linhas) {
  // Company 1 and employee 7 are put in front of the four figures, so that the rows fit the
  // three-column key on which they are looked up.
  std::vector<std::vector<pl::Variant>> l;
  for (const auto& r : linhas) l.push_back({1, 7, static_cast<int>(r[0]), r[1], r[2], r[3]});
  return Cursor({{"E"}, {"F"}, {"V"}, {"B", pl::ftFloat}, {"R", pl::ftFloat}, {"X", pl::ftFloat}}, l,
                "E;F;V");
}

class RecalculoImpostos : public ::testing::Test {
 protected:
  // The execution stub yields a base of 2500 and a value of 0. Since the recorded rows hold other
  // bases, a 2500 in the event proves that it was executed.
  void SetUp() override {
    s.c.FOpcoesFiltroImpostos = 1;
    s.c.FCodigoTipoCalc = 1;
    s.pack().FCalcularAcumuladores = [this](int e) { acumulados.push_back(e); };
    s.pack().FCalcularEvento = [](int) { return true; };
    s.pack().FExecutarInterno = [this](int) {
      s.pack().FResultadoBase = 2500;
      s.pack().FResultadoReferencia = 0;
      s.pack().SetResultadoValorPack(0);
      ++executados;
      return true;
    };
  }
  bool Recalcular(int evento) {
    s.c.FcurEvento->FindKey({pl::Variant(evento)});
    return s.pack()._RecalcularImpostos(evento);
  }

  TCenario s{{{.Codigo = 100, .Refer = 1},
              {.Codigo = 200, .Proced = 80, .Estrut = "98.01.05"},
              {.Codigo = 300, .Proced = 80, .Estrut = "98.01.01"},
              {.Codigo = 400},
              {.Codigo = 870, .Proced = 81, .Estrut = "98.07.01"}}};
  std::vector<int> acumulados;
  int executados = 0;
};

// False is returned although the event is filled in and marked for recording. The accumulators run
// once, and the procedure doesn't run at all.
TEST_F(RecalculoImpostos, EventoComumTomaOGravadoSemCalcular) {
  s.c.curCalculoEventoRecalcImp = Gravados({{100, 1000, 90, 450}});
  EXPECT_FALSE(Recalcular(100));
  const TDadosEvento& e = s.Evento(100);
  EXPECT_DOUBLE_EQ(e.Base, 1000);
  EXPECT_DOUBLE_EQ(e.Referencia, 90);
  EXPECT_DOUBLE_EQ(e.Valor, 450);
  EXPECT_TRUE(e.Gravar);
  EXPECT_EQ(acumulados, std::vector<int>{100});
  EXPECT_EQ(executados, 0);
}

// The expected figure fits a reference kept in minutes: 90 is 1.50 hours, and reading the digits
// after the point as minutes gives 1h50, or 110. Value and base are not part of this check.
TEST_F(RecalculoImpostos, ReferenciaCentesimalParaSexagesimal) {
  s.c.curCalculoEventoRecalcImp = Gravados({{100, 1000, 90, 450}});
  s.c.curEventoRecalcImp = Cursor({{"E"}, {"F"}, {"V"}, {"T"}}, {{1, 7, 100, 3}}, "E;F;V");
  s.c.FRecalcBaseReferImpostos = true;
  s.c.FTipoCorrecaoRecalImp = tcriTransfCentesimalParaSexagesimal;
  Recalcular(100);
  EXPECT_NEAR(s.Evento(100).Referencia, 110, 1e-9);
}

// Both events run the same procedure and end with base 2500 and value 0, so the structure alone
// decides: 98.01.05 is not marked for recording, 98.01.01 is.
TEST_F(RecalculoImpostos, ImpostoSemValorNaoEGravado) {
  s.c.FRecalcBaseImpostos = true;
  s.c.curCalculoEventoRecalcImp = Gravados({{200, 2000, 0, 0}, {300, 2000, 0, 0}});
  EXPECT_FALSE(Recalcular(200));
  EXPECT_EQ(executados, 1);
  EXPECT_FALSE(s.Evento(200).Gravar);
  EXPECT_DOUBLE_EQ(s.Evento(200).Base, 2500);
  // Other tax structures are recorded with a base alone.
  EXPECT_FALSE(Recalcular(300));
  EXPECT_TRUE(s.Evento(300).Gravar);
}

// The rows hold event 100 alone. Event 400 finds nothing, keeps value 0 and still passes through
// the accumulators.
TEST_F(RecalculoImpostos, SemResultadoGravadoSoAcumula) {
  s.c.curCalculoEventoRecalcImp = Gravados({{100, 1000, 90, 450}});
  EXPECT_FALSE(Recalcular(400));
  EXPECT_EQ(acumulados, std::vector<int>{400});
  EXPECT_DOUBLE_EQ(s.Evento(400).Valor, 0);
  EXPECT_EQ(executados, 0);
}

// The dependants' deduction (two dependants, 379.18 recorded): when its IRRF
// event ran before it in the recalculation it already holds the count, and
// the recorded base is not added again; else it takes the recorded one.
TEST_F(RecalculoImpostos, DeducaoDeDependentesContaABaseUmaVez) {
  // This stub hands back what the event already holds, so a base counted twice would show up as 4
  // instead of 2.
  s.pack().FExecutarInterno = [this](int e) {
    s.pack().FResultadoBase = s.Evento(e).Base;
    s.pack().FResultadoReferencia = 0;
    s.pack().SetResultadoValorPack(s.Evento(e).Valor);
    return true;
  };
  struct Caso {
    bool imposto;     // the IRRF event filled it before its turn
    bool recalcBase;  // bases of the tax events recalculated
  } casos[] = {{true, true}, {true, false}, {false, true}, {false, false}};
  s.c.FLeiauteSimplificadoEmpresa[s.c.FCodigoEmpresa] = false;  // no eSocial layout to read
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::to_string(k.imposto) + std::to_string(k.recalcBase));
    s.c.FRecalcBaseImpostos = k.recalcBase;
    s.c.curCalculoEventoRecalcImp = Gravados({{870, 2, 0, 379.18}});
    TDadosEvento* e = nullptr;
    // The four cases share one container, so the event's base, value and mark are reset in each
    // round; otherwise the figures of the previous case would carry over.
    s.c.EncontrarEvento(870, e, true);
    e->Base = k.imposto ? 2 : 0;
    e->Valor = k.imposto ? 2 * 189.59 : 0;
    e->Gravar = false;
    EXPECT_FALSE(Recalcular(870));
    EXPECT_DOUBLE_EQ(s.Evento(870).Base, 2);
    EXPECT_NEAR(s.Evento(870).Valor, 379.18, 1e-9);
    EXPECT_TRUE(s.Evento(870).Gravar);
  }
}

// Event 400 gets the 120 of the earlier period. The other two have matching rows as well, 80 and
// 70, but stay at 0: one because of its structure 97.02.03, the other because of procedure 81.
TEST_F(RecalculoImpostos, ComplementarSomaOsPeriodosAnteriores) {
  s.c.FCodigoTipoCalc = 5;
  s.c.FCompet = EncodeDate(2024, 3, 1);
  s.c.FcurPerCalculoCalcs = Cursor({{"X"}, {"P"}, {"F"}}, {{0, 31, 0}});
  // A row has to agree with the competence and with period 31 of the period cursor above. Columns
  // 4 and 6 hold base and value, and the base is set to twice the value so that the two can't be
  // confused.
  auto calc = [&](const std::string& estrut, int evento, double valor) {
    std::vector<pl::Variant> l(7, pl::Variant(0));
    l[0] = estrut;
    l[1] = evento;
    l[2] = D(EncodeDate(2024, 3, 1));
    l[3] = 31;
    l[4] = valor * 2;
    l[6] = valor;
    return l;
  };
  s.c.FcurCalculoEvento = Cursor(
      {{"S", pl::ftString}, {"V"}, {"C", pl::ftDate}, {"P"}, {"B", pl::ftFloat}, {"R"}, {"X", pl::ftFloat}},
      {calc("01.01.01.01", 400, 120), calc("97.02.03", 500, 80), calc("01.01.01.01", 600, 70)}, "S;V;C;P");
  TDadosEvento e(400);
  e.CodigoEstrut = "01.01.01.01";
  pack_passos::SomarCalculoComplementar(s.pack(), e);
  EXPECT_DOUBLE_EQ(e.Valor, 120);
  TDadosEvento pensao(500);
  pensao.CodigoEstrut = "97.02.03";
  pack_passos::SomarCalculoComplementar(s.pack(), pensao);
  EXPECT_DOUBLE_EQ(pensao.Valor, 0);
  TDadosEvento irrf(600);
  irrf.CodigoEstrut = "01.01.01.01";
  irrf.CodigoProced = 81;
  pack_passos::SomarCalculoComplementar(s.pack(), irrf);
  EXPECT_DOUBLE_EQ(irrf.Valor, 0);
}

}  // namespace
