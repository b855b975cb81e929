// Acceptance of the procedure harness: the frame's totals by base kind, the
// storing of an event's result, the class-type and 13th-divisor answers and
// the memory tree, each seen once through a procedure run by name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using HarnessProcedimento = teste::TesteProcedimentos;

constexpr int kEvento = 300;

TEST_F(HarnessProcedimento, TotaisPorTipoDeBase) {
  THarnessProcedimento h;
  h.Evento(kEvento, "01.01.04.01", 2);
  // Kind 95's 600 exceeds all the other amounts together (134.5), so 116 for tbValores proves it
  // is left out, and tbValoresDiv6 gives the 600 back undivided.
  for (auto [tipo, valor] : std::initializer_list<std::pair<int, double>>{
           {1, 100}, {10, 1}, {11, 7}, {91, 10}, {95, 600}, {98, 5}, {16, 2}, {30, 3}, {100, 4}, {61, 2.5}})
    h.Total(kEvento, tipo, valor);
  auto& p = h.Procedimento(2);
  // No Executar runs in this test, so the procedure gets its container by hand; the tests below
  // take a Procedimento only after a run.
  p.SetContainer()(&h.c);
  EXPECT_DOUBLE_EQ(p.GetTotalTipoBase(kEvento, 0, tbValores), 116);
  EXPECT_DOUBLE_EQ(p.GetTotalTipoBase(kEvento, 0, tbValoresDiv6), 600);
  EXPECT_DOUBLE_EQ(p.GetTotalTipoBase(kEvento, 0, tbValoresHora), 9);
  EXPECT_DOUBLE_EQ(p.GetTotalTipoBase(kEvento, 0, tbMediasHora), 2);  // 2.5 to the even neighbour
  EXPECT_DOUBLE_EQ(p.GetTotalTipoBase(kEvento, 0, tbAvos), 7);
  EXPECT_DOUBLE_EQ(pl::Dividir(5, 0), 0);
}

struct TCasoGuarda {
  const char* Nome;
  int Evento;
  double ValorHora;  // 60 minutes at this hour value: the value before limits
  double Minimo, Maximo;
  double Valor;
  bool Gravar;
};
using HarnessGuarda = teste::TesteProcedimentosCasos<TCasoGuarda>;

TEST_P(HarnessGuarda, ResultadoGuardado) {
  const TCasoGuarda& k = GetParam();
  THarnessProcedimento h;
  auto& e = h.Evento(k.Evento, "01.01.04.01", 2);
  e.Minimo = k.Minimo;
  e.Maximo = k.Maximo;
  h.Total(k.Evento, 41, 60);
  // Kind 41 holds minutes and kind 16 the hour value: 60 minutes at 10.004 make 10.004, kept as 10
  // at two decimal places.
  h.Total(k.Evento, 16, k.ValorHora);
  const auto r = h.Executar(k.Evento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome;
}

// A limit replaces the value: 10 becomes 50 under a minimum of 50, and 8 over a maximum of 8.
// Gravar is a separate answer: event 13001 still computes 10 but is not stored.
INSTANTIATE_TEST_SUITE_P(Tabela, HarnessGuarda,
                         ::testing::Values(TCasoGuarda{"duas casas", kEvento, 10.004, 0, 0, 10, true},
                                           TCasoGuarda{"mínimo eleva", kEvento, 10, 50, 0, 50, true},
                                           TCasoGuarda{"máximo limita", kEvento, 10, 0, 8, 8, true},
                                           TCasoGuarda{"máximo 0 não limita", kEvento, 10, 0, 0, 10, true},
                                           TCasoGuarda{"negativo vira 0", kEvento, -10, 0, 0, 0, false},
                                           TCasoGuarda{"acima de 13000 não grava", 13001, 10, 0, 0, 10, false}));

TEST_F(HarnessProcedimento, AcumuladoresDoEvento) {
  THarnessProcedimento h;
  // The operator signs the value on its way to event 14000: -1 × 25 arrives in DiferencaBase as
  // -25, while 5021 receives +25.
  h.Evento(kEvento, "01.01.04.01", 2).OperadorINSS = -1;
  h.Evento(14000, "99.01.01.01", 0);
  h.Evento(5021, "99.02.01.01", 0);
  h.Total(kEvento, 41, 60);
  h.Total(kEvento, 16, 25);
  h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(h.c.GetEvento(14000)->DiferencaBase, -25);
  // An earning adds its value to the earnings total.
  EXPECT_DOUBLE_EQ(h.c.GetEvento(5021)->Valor, 25);
}

TEST_F(HarnessProcedimento, TipoAulaSeparadoEDivisorDo13) {
  const std::set<int> juntos = {14, 18, 29, 50, 51, 52, 53, 55, 68, 80, 81, 82, 83, 99};
  // Besides members of the set, this tries neighbours such as 13, 49, 54 and 84, which must answer
  // true.
  for (int proced : {1, 2, 13, 14, 18, 29, 49, 50, 53, 54, 55, 68, 80, 83, 84, 99}) {
    THarnessProcedimento h;
    h.c.FUtilCalcProfNovo = true;
    h.Evento(kEvento, "01.01.01.01", proced);
    h.Evento(kEvento + 1, "01.01.01.02", 2);
    h.Executar(kEvento + 1);  // builds the cursors
    // The answer follows the event cursor's current row, not the procedure object asked: p is
    // procedure 2 throughout, and only event 300 carries the number under test.
    h.c.FcurEvento->FindKey({pl::Variant(kEvento)});
    auto& p = h.Procedimento(2);
    EXPECT_EQ(p.EventoTipoAulaSeparado(), !juntos.contains(proced)) << proced;
  }
  // Column 12 of the contract type picks the divisor: "1" gives 365 and "0" gives 12.
  for (auto [porDias, divisor] : {std::pair<const char*, int>{"1", 365}, {"0", 12}, {"", 12}}) {
    THarnessProcedimento h(tncfRescisao);
    h.TipoContrato({{12, std::string(porDias)}});
    h.Evento(kEvento, "05.07.02.01", 22, 2);
    h.Rescisao({{6, 45}});
    h.Executar(kEvento);
    EXPECT_EQ(h.Procedimento(22).GetDividir13(), divisor) << porDias;
  }
}

TEST_F(HarnessProcedimento, ArvoreDaMemoria) {
  pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
  {
    // Memory off: the run writes no line.
    THarnessProcedimento h;
    h.Evento(kEvento, "01.01.01.01", 1);
    h.Situacao(1, 600);
    h.Total(kEvento, 16, 10);
    // The memory tree is reached through a global accessor and may already hold lines, so the
    // count is compared with its value before the run, not with zero.
    const int antes = m.Quantidade();
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Valor, 100);
    EXPECT_EQ(m.Quantidade(), antes);
    EXPECT_TRUE(r.Memoria.empty());
  }
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "01.01.01.01", 1);
  h.Situacao(1, 600);
  h.Total(kEvento, 16, 10);
  const auto r = h.Executar(kEvento);
  // The event's lines hang under it: base, reference and value.
  EXPECT_EQ(r.Memoria.rfind(std::to_string(kEvento) + " - Evento " + std::to_string(kEvento), 0), 0u) << r.Memoria;
  // 600 minutes are 10 hours, at 10 each: 100. The two leading spaces show a child line, and the
  // line breaks on both sides force a whole-line match.
  EXPECT_NE(r.Memoria.find("\n  Referência = 600\n"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("\n  Valor = 100\n"), std::string::npos) << r.Memoria;
  const int evento = m.IdEvento;
  const int linha = m.AddMemCalc(0, "parte", 1, 1, m.IdValor);
  EXPECT_EQ(m.Linha(linha)->IdPai, m.IdValor);
  // The added line is a child of the value line, itself below the event, so the removal has to
  // reach deeper than the event's direct children.
  m.ExcluirMemCalculo(evento);
  EXPECT_EQ(m.Linha(evento), nullptr);
  EXPECT_EQ(m.Linha(linha), nullptr);
}

}  // namespace
