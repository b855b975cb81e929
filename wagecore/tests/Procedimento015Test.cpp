// Procedure 015: teachers' class hours by the class-hour table (hours made
// proportional in the admission month, a short termination and a vacation
// month) and by class type (each class type's minutes of the situation).
#include <gtest/gtest.h>

#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento015 = teste::TesteProcedimentos;

constexpr int kAula = 150;
constexpr int kAfastamento = 151;

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

void ColunaEvento(THarnessProcedimento& h, int evento, int coluna, const pl::Variant& valor) {
  for (auto* ds : {h.c.FcurEvento.get(), h.c.FCloneCurEvento.get()}) {
    ASSERT_TRUE(ds->FindKey({pl::Variant(evento)}));
    ds->Edit();
    ds->Fields(coluna)->SetAsVariant(valor);
    ds->Post();
  }
}

// The class-hour table (20.00 an hour for class type 3 and education level
// "5") and, when given, the teacher's own value.
void TabelaHoraAula(THarnessProcedimento& h, double valorProprio) {
  h.c.FUtilCalcProf = true;
  h.c.FcurHoraAula = THarnessProcedimento::CursorPosicional(
      4, {{{0, kAula}, {1, 3}, {2, std::string("5")}, {3, 20.0}}}, false,
      {{0, "CODIGOEVENTO"}, {1, "CODIGOTIPOAULA"}, {2, "GRAUINSTR"}, {3, "VALORHORA"}});
  h.c.FcurHoraAula->SetIndexFieldNames("CODIGOEVENTO;GRAUINSTR;CODIGOTIPOAULA");
  std::vector<TValores> proprio;
  if (valorProprio > 0) proprio.push_back({{2, 3}, {3, std::string("5")}, {4, valorProprio}});
  h.c.FcurFuncAula = THarnessProcedimento::CursorPosicional(5, proprio, true);
}

// The teacher's leave events: situation type, class event, leave event.
void EventosAfastamento(THarnessProcedimento& h, const std::vector<TValores>& linhas) {
  h.c.FcurEvAfastProf = THarnessProcedimento::CursorPosicional(
      6, linhas, false, {{0, "TIPOSIT"}, {1, "CODIGOEVENTOAULA"}, {3, "CODIGOEVENTO"}});
}

struct TCaso015 {
  const char* Nome;
  int TipoCalc;
  int DiaInicial, DiaFinal;  // of April 2024
  int DiaAdmissao;  // of April 2024; 0: admitted in 2020
  bool Lancado;
  double DiasFerias;
  double Afastamentos;
  double ValorProprio;
  double Referencia, Valor, Base;
};
using Casos015 = teste::TesteProcedimentosCasos<TCaso015>;

// 1,200 minutes calculated for the class event; the hour at 20.00 (or the
// teacher's own value).
TEST_P(Casos015, TabelaHoraAula) {
  const TCaso015& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 4, 1));
  h.c.FDataInicial = pl::EncodeDate(2024, 4, k.DiaInicial);
  h.c.FDataFinal = pl::EncodeDate(2024, 4, k.DiaFinal);
  h.Funcionario({{4, k.DiaAdmissao == 0 ? D(2020, 1, 1) : D(2024, 4, k.DiaAdmissao)},
                 {11, 2},
                 {25, std::string("5")}});
  TabelaHoraAula(h, k.ValorProprio);
  h.c.FTemFerias = k.DiasFerias > 0;
  h.c.FDiasFeriasMes = k.DiasFerias;
  h.Evento(kAula, "01.01.04.01", 15, 1);
  h.Evento(kAfastamento, "02.09.01.05", 15, 1);
  if (k.Lancado) h.Lancamentos({{kAula, 1200, 0}});
  EventosAfastamento(h, {{{0, 10}, {1, kAula}, {3, kAfastamento}}, {{0, 99}, {1, kAula}, {3, 152}}});
  h.Calculado(kAfastamento, 0, 0, k.Afastamentos);
  h.Calculado(152, 0, 0, 300);  // an absence: never counted
  h.Calculado(kAula, 0, 0, 1200);
  ColunaEvento(h, kAula, 43, 1);
  h.c.curRescisaoMovim = teste_container::Cursor(
      {{"CODIGOEMPRESA"}, {"CODIGOFUNCCONTR"}, {"CODIGOESTRUT", pl::ftString}, {"CODIGOEVENTO"}, {"COMPLEMENTAR"}}, {},
      "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO;COMPLEMENTAR");
  const auto r = h.Executar(kAula);
  EXPECT_NEAR(r.Referencia, k.Referencia, 0.005) << k.Nome;
  EXPECT_NEAR(r.Valor, k.Valor, 0.005) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Casos015,
    ::testing::Values(
        TCaso015{"mês inteiro", tncfNormal, 1, 30, 0, false, 0, 0, 0, 1200, 400, 20},
        TCaso015{"valor do professor", tncfNormal, 1, 30, 0, false, 0, 0, 25, 1200, 500, 25},
        // Admitted on the 21st of 30 days: 10 days of 30.
        TCaso015{"admissão no dia 21", tncfNormal, 1, 30, 21, false, 0, 0, 0, 400, 133.33, 20},
        // A 28-day period, admitted on its 11th day: 20 days counted as 30 - 10.
        TCaso015{"período de 28 dias", tncfNormal, 1, 28, 11, false, 0, 0, 0, 800, 266.67, 20},
        TCaso015{"admissão lançada no fixo", tncfNormal, 1, 30, 21, true, 0, 0, 0, 1200, 400, 20},
        // Vacation replaces the admission proportion: 25 days less 10.
        TCaso015{"férias", tncfNormal, 1, 30, 0, false, 10, 0, 0, 800, 266.67, 20},
        TCaso015{"admissão e férias", tncfNormal, 1, 30, 6, false, 10, 0, 0, 600, 200, 20},
        // Termination after 10 days with 300 minutes of leave events:
        // (1,200 + 300) / 30 × 10 − 300.
        TCaso015{"rescisão com afastamentos", tncfRescisao, 1, 10, 0, false, 0, 300, 0, 200, 66.67, 20},
        TCaso015{"rescisão sem afastamentos", tncfRescisao, 1, 10, 0, false, 0, 0, 0, 400, 133.33, 20}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// No row of the class-hour table for the event and the education level: no
// base, no value.
TEST_F(Procedimento015, SemLinhaNaTabela) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
  h.Funcionario({{11, 2}, {25, std::string("9")}});
  TabelaHoraAula(h, 0);
  h.Evento(kAula, "01.01.04.01", 15, 1);
  h.Calculado(kAula, 0, 0, 1200);
  ColunaEvento(h, kAula, 43, 1);
  const auto r = h.Executar(kAula);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
}

// A leave event is priced as the class event it belongs to.
TEST_F(Procedimento015, EventoDeAfastamentoPeloEventoDaAula) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
  h.Funcionario({{11, 2}, {25, std::string("5")}});
  TabelaHoraAula(h, 0);
  h.Evento(kAula, "01.01.04.01", 15, 1);
  h.Evento(kAfastamento, "02.09.01.05", 15, 1);
  EventosAfastamento(h, {{{0, 10}, {1, kAula}, {3, kAfastamento}}});
  h.Calculado(kAfastamento, 0, 0, 300);
  ColunaEvento(h, kAfastamento, 43, 1);
  const auto r = h.Executar(kAfastamento);
  EXPECT_DOUBLE_EQ(r.Base, 20);
  EXPECT_DOUBLE_EQ(r.Valor, 100);
}

// Not a teacher of the class-hour table: the event is not calculated.
TEST_F(Procedimento015, ForaDoCalculoDeProfessor) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
  h.Funcionario({{11, 1}, {25, std::string("5")}});
  TabelaHoraAula(h, 0);
  h.Evento(kAula, "01.01.04.01", 15, 1);
  h.Calculado(kAula, 0, 0, 1200);
  ColunaEvento(h, kAula, 43, 1);
  EXPECT_DOUBLE_EQ(h.Executar(kAula).Valor, 0);
}

// By class type: each class type's night minutes of maternity leave at its
// class value; with maternity aid the structure is none of the table's.
TEST_F(Procedimento015, PorTipoDeAula) {
  for (int auxMatern : {2, 1}) {
    THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 4, 1));
    h.c.FAuxMatern = auxMatern;
    h.ContratoTipoAula(1, "Teórica");
    h.ContratoTipoAula(2, "Prática");
    h.c.FcurFuncContratoProf = THarnessProcedimento::CursorPosicional(
        11, {{{2, 1}, {9, 30.0}, {10, std::string("Teórica")}}, {{2, 2}, {9, 40.0}, {10, std::string("Prática")}}},
        true);
    h.SituacaoTipoAula(1, 6, 100, 600);
    h.SituacaoTipoAula(2, 6, 100, 300);
    h.Evento(kAula, "02.09.02.04", 15, 1);
    h.Calculado(kAula, 0);
    ColunaEvento(h, kAula, 43, 2);
    h.Executar(kAula);
    TEventoTipoAula* t1 = h.c.GetEventoTipoAula(kAula, 1);
    TEventoTipoAula* t2 = h.c.GetEventoTipoAula(kAula, 2);
    if (auxMatern == 2) {
      ASSERT_NE(t1, nullptr);
      ASSERT_NE(t2, nullptr);
      EXPECT_DOUBLE_EQ(t1->Referencia, 600);
      EXPECT_DOUBLE_EQ(t1->Valor, 300);
      EXPECT_DOUBLE_EQ(t1->ValorAula, 30);
      EXPECT_DOUBLE_EQ(t2->Valor, 200);
    } else {
      EXPECT_TRUE(t1 == nullptr || t1->Valor == 0);
    }
  }
}

}  // namespace
