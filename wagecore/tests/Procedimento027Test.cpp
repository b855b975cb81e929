/*
 * Checks both directions of procedure 027: the change that rounds a positive net pay up to a
 * multiple of the company's rounding value, and the later event that takes the last calculation's
 * change back. Each test fills a fresh harness with the events, earlier calculations and index
 * cursors it needs before running the event. Runs on one harness share its calculated events, so a
 * change already taken back stays recorded in event 13967 and affects the next run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

using pl::EncodeDate;
using teste::TCalc13Anterior;
using teste::THarnessProcedimento;
constexpr int kEvento = 270;
// Event that records the change taken back. Procedure 027's tests read the amount from its Base,
// while those of procedure 028 read the carried balance from Valor of the same event code.
constexpr int kTransporte = 13967;

// Builds the net from its parts: earnings of liquido + 100 in 5021 and deductions of 100 in 5023.
// A net of -50.25 thus becomes 49.75 of earnings less 100. Column 9 of the company configuration
// holds the rounding value.
void Liquido(THarnessProcedimento& h, double liquido, double arred) {
  h.CfgEmpresa({{9, arred}});
  h.Evento(5021, "99.01.01.21", 0);
  h.Evento(5023, "99.01.01.23", 0);
  h.Calculado(5021, liquido + 100);
  h.Calculado(5023, 100);
}

struct TCasoTroco {
  const char* Nome;
  double Liquido, Arred;
  double Valor;
};
using Procedimento027Troco = teste::TesteProcedimentosCasos<TCasoTroco>;
using Procedimento027 = teste::TesteProcedimentos;

TEST_P(Procedimento027Troco, TrocoDoLiquido) {
  const TCasoTroco& k = GetParam();
  THarnessProcedimento h;
  Liquido(h, k.Liquido, k.Arred);
  h.Evento(kEvento, "01.01.16.01", 27);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// The change is the rounding value less the remainder of the net: 17.99 by 5.00 leaves 2.99, so
// 2.01. A zero remainder gives 0, not a whole rounding unit. For 0.30 by 0.10 the net comes from
// 100.30 - 100, slightly off 0.30 in binary, so plain truncation of the quotient would give 2
// instead of 3.
INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento027Troco,
                         ::testing::Values(TCasoTroco{"1234,56 por 1,00", 1234.56, 1.00, 0.44},
                                           TCasoTroco{"1234,00 por 1,00", 1234.00, 1.00, 0},
                                           TCasoTroco{"100,20 por 0,50", 100.20, 0.50, 0.30},
                                           TCasoTroco{"0,30 por 0,10: múltiplo exato", 0.30, 0.10, 0},
                                           TCasoTroco{"17,99 por 5,00", 17.99, 5.00, 2.01},
                                           TCasoTroco{"líquido zero", 0, 1.00, 0},
                                           TCasoTroco{"líquido negativo", -50.25, 1.00, 0}));

TEST_F(Procedimento027, MemoriaDoTroco) {
  THarnessProcedimento h;
  h.Memoria(true);
  Liquido(h, 1234.56, 1.00);
  h.Evento(kEvento, "01.01.16.01", 27);
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Fórmula: Valor Arred - ((Proventos + Vantagens - Descontos) - (Valor Arred * "
                           "Truncar(Proventos + Vantagens - Descontos / Valor Arred)))"),
            std::string::npos)
      << r.Memoria;
  // Both searches stop at the integer part, so they do not fix how the decimals are printed:
  // 1234.56 + 100 of earnings appears as 1334 and whatever follows.
  EXPECT_NE(r.Memoria.find("Cálculo: 1 - ((1234"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Proventos = 1334"), std::string::npos) << r.Memoria;
}

TEST_F(Procedimento027, RescisaoComplementarComIRRFDoRascunhoNaoTemTroco) {
  for (double irrfRascunho : {0.0, 35.0}) {
    THarnessProcedimento h(tncfRescisaoCompl);
    h.c.FCodigoSindDissidioEmp = 3;
    Liquido(h, 1234.56, 1.00);
    h.Evento(kEvento, "01.01.16.01", 27);
    teste::CalculosAnteriores13(
        h, {{"01.01.16.09", 279, EncodeDate(2024, 3, 1), 4, irrfRascunho, tncfFolhaApurDifSalRascunhoCalc}});
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, irrfRascunho > 0 ? 0 : 0.44) << irrfRascunho;
  }
}

// The dismissal date in column 5 removes the change from a complementary payroll when the
// wage-agreement code is 0; with code 3 the same employee gets 0.44.
TEST_F(Procedimento027, DemitidoEmFolhaComplementarSemDissidio) {
  for (int dissidio : {0, 3}) {
    THarnessProcedimento h(tncfFolhaCompl);
    h.c.FCodigoSindDissidioEmp = dissidio;
    h.Funcionario({{5, teste_container::D(EncodeDate(2024, 2, 10))}});
    Liquido(h, 1234.56, 1.00);
    h.Evento(kEvento, "01.01.16.01", 27);
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, dissidio == 0 ? 0 : 0.44) << dissidio;
  }
}

// ---- Change taken back -----------------------------------------------------------------------------

void EventosPorEstrutura(THarnessProcedimento& h, bool habilitado) {
  std::vector<teste_container::TEventoCfg> eventos = {teste_container::Evento(1, 276, "99.02.01.02.020", 2, 27)};
  if (habilitado) eventos.push_back(teste_container::Evento(2, 275, "01.01.16.02", 2, 27));
  h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(eventos, "CODIGOESTRUT");
}

// Earlier changes of February under two calculations, 76 and 77. FcurFuncPerCalculo names 77 as
// the last one, so the 0.15 of 76 stays out and the rest adds up to 0.44 + 0.10 + 0.05 = 0.59.
void Anteriores(THarnessProcedimento& h) {
  const pl::TDateTime fev = EncodeDate(2024, 2, 1);
  teste::CalculosAnteriores13(h, {{"01.01.16.01", 271, fev, 1, 0.15, tncfNormal, 0, 76},
                                  {"01.01.16.01", 271, fev, 2, 0.44, tncfNormal, 0, 77},
                                  {"03.01.16.01", 272, fev, 2, 0.10, tncfNormal, 0, 77},
                                  {"99.02.01.02.020", 273, fev, 2, 0.05, tncfNormal, 0, 77}});
  h.c.FcurFuncPerCalculo = THarnessProcedimento::CursorPosicional(4, {{{3, 77}}}, true);
}

TEST_F(Procedimento027, DevolveOTrocoDoUltimoCalculo) {
  THarnessProcedimento h;
  h.Evento(275, "01.01.16.02", 27);
  h.Evento(276, "99.02.01.02.020", 27);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  EXPECT_DOUBLE_EQ(h.Executar(275).Valor, 0.59);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kTransporte, e));
  EXPECT_DOUBLE_EQ(e->Base, 0.59);
  EXPECT_DOUBLE_EQ(h.Executar(276).Valor, 0);
  // Without an enabled 01.01.16.02 the change already taken is not taken again.
  EventosPorEstrutura(h, false);
  EXPECT_DOUBLE_EQ(h.Executar(276).Valor, 0);
}

TEST_F(Procedimento027, SemEvento0102O99TomaOTroco) {
  THarnessProcedimento h;
  h.Evento(276, "99.02.01.02.020", 27);
  Anteriores(h);
  EventosPorEstrutura(h, false);
  EXPECT_DOUBLE_EQ(h.Executar(276).Valor, 0.59);
}

TEST_F(Procedimento027, FeriasNaoDevolvem) {
  THarnessProcedimento h(tncfFerias);
  h.Evento(275, "01.01.16.02", 27);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  EXPECT_DOUBLE_EQ(h.Executar(275).Valor, 0);
}

// With FRescisaoComplementar 1, the rows of complement 1 are summed: 0.10 of vacation + 0.30 +
// 0.20 = 0.60. The 9.00 of complement 2, and the 0.44 and 0.05 of the last calculation, do not
// enter.
TEST_F(Procedimento027, FolhaComplementarComTrocoDaRescisao) {
  THarnessProcedimento h(tncfFolhaCompl);
  h.c.FRescisaoComplementar = 1;
  h.Evento(275, "01.01.16.02", 27);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  auto linha = [](int compl_, const char* estrut, double valor) {
    return teste::TValores{{2, compl_}, {3, std::string(estrut)}, {4, 290}, {8, valor}};
  };
  h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(
      19, {linha(1, "01.01.16.02", 0.30), linha(1, "01.01.16.02", 0.20), linha(2, "01.01.16.02", 9)}, true);
  // Orders the rows by company, contract, complement and structure, so that several rows of one
  // complement and structure lie together and can be added.
  h.c.curRescisaoEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2;C3");
  // The vacation change of the last calculation, then the termination's;
  // nothing else is taken back.
  EXPECT_DOUBLE_EQ(h.Executar(275).Valor, 0.60);
  TDadosEvento* e = nullptr;
  EXPECT_FALSE(h.c.GetEvento(kTransporte, e));
}

TEST_F(Procedimento027, RescisaoComplementarTomaOTrocoDaAnterior) {
  THarnessProcedimento h(tncfRescisaoCompl);
  h.c.FRescisaoComplementar = 2;
  h.Evento(275, "01.01.16.02", 27);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  auto linha = [](int compl_, const char* estrut, double valor) {
    return teste::TValores{{2, compl_}, {3, std::string(estrut)}, {4, 290}, {8, valor}};
  };
  h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(
      19, {linha(1, "01.01.16.01", 0.70), linha(2, "01.01.16.01", 9)}, true);
  h.c.curRescisaoEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2;C3");
  EXPECT_DOUBLE_EQ(h.Executar(275).Valor, 0.80);
}

}  // namespace

namespace {

TEST_F(Procedimento027, ProfessorDevolveOTrocoSoNoPrimeiroTipoDeAula) {
  THarnessProcedimento h;
  h.ContratoTipoAula(1, "Regular");
  h.ContratoTipoAula(2, "Extra");
  h.Evento(275, "01.01.16.02", 27);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  // The last calculation's change per class type: event, class type, period.
  h.c.FcurFuncContratoProfHoras =
      teste_container::Cursor({{"C0"}, {"C1"}, {"C2"}, {"C3", pl::ftFloat}, {"C4", pl::ftFloat}, {"C5", pl::ftFloat}},
                              {{271, 1, 2, 0.0, 0.0, 0.30}, {271, 2, 2, 0.0, 0.0, 0.14}}, "C0;C1;C2");
  // The class types split the 0.44 of event 271 into 0.30 and 0.14. The result is the share of
  // type 1 alone, without the 0.14 or the last calculation's 0.10 and 0.05.
  EXPECT_DOUBLE_EQ(h.Executar(275).Valor, 0.30);
}

}  // namespace
