// Procedure 030: vacation and cash-bonus days paid in double, through the
// procedure harness.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using Procedimento030 = teste::TesteProcedimentos;

// Checks how doubled vacation and bonus days are counted and priced from a 3000 base. In a
// vacation calculation the days come from the receipt cursor; in a termination and in the monthly
// payroll they come from the FDadosFeriasRecibo list. The event's structure code decides between
// vacation days and bonus days, and the calculation type decides which receipts count.
constexpr int kEvento = 300;
constexpr int kTipoValores = 1;

struct TCaso030 {
  const char* Nome;
  const char* Estrut;
  // The full days divide the base and the doubled days multiply it: 3000 / 30 * 10 = 1000 for
  // vacation, 3000 / 10 * 10 = 3000 for the bonus.
  double DiasFerias, DiasDobroFerias, DiasAbono, DiasDobroAbono;
  double Referencia, Valor;
};
using Procedimento030Ferias = teste::TesteProcedimentosCasos<TCaso030>;

// The receipt being calculated: bonus days 7, doubled days 11 and 12,
// vacation days 13.
TEST_P(Procedimento030Ferias, ReciboDoCalculo) {
  const TCaso030& k = GetParam();
  THarnessProcedimento h(tncfFerias);
  h.Evento(kEvento, k.Estrut, 30);
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(
      31, {{{7, k.DiasAbono}, {11, k.DiasDobroFerias}, {12, k.DiasDobroAbono}, {13, k.DiasFerias}}}, true);
  h.Total(kEvento, kTipoValores, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  // An unpaid event must not show the 3000 it was given as base. This holds even in the row
  // without bonus days, where the reference stays at 10.
  if (k.Valor == 0) { EXPECT_DOUBLE_EQ(r.Base, 0) << k.Nome; }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento030Ferias,
    ::testing::Values(TCaso030{"férias em dobro", "03.01.51.01", 30, 10, 0, 0, 10, 1000},
                      TCaso030{"abono em dobro", "03.02.51.01", 30, 10, 10, 10, 10, 3000},
                      TCaso030{"abono sem dias: divisão por zero dá 0", "03.02.51.01", 30, 10, 0, 10, 10, 0},
                      TCaso030{"outra estrutura", "03.01.51.09", 30, 10, 10, 10, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// Each receipt covers the same 30 days of March 2024, so tests differ only in type, doubled days
// and days in the month. The caller owns the result and moves it into the calculation's list.
std::unique_ptr<TDadosFerias> Recibo(int tipo, double dobroFerias, double dobroAbono, double diasMes) {
  auto r = std::make_unique<TDadosFerias>();
  r->TipoRecibo = tipo;
  r->DiasFerias = 30;
  r->DataInicialFerias = pl::EncodeDate(2024, 3, 1);
  r->DataFinalFerias = pl::EncodeDate(2024, 3, 30);
  r->DiasDobroFerias = dobroFerias;
  r->DiasDobroAbono = dobroAbono;
  r->DiasMesFerias = diasMes;
  return r;
}

// Only the two receipts of type 3 count, 10 + 5 = 15 days; the 7 days of type 1 stay out. The
// situation's 14400 minutes are 30 days at 480 a day, giving 3000 / 30 * 15 = 1500.
TEST_F(Procedimento030, RescisaoSomaOsDiasEmDobroDosRecibosVencidos) {
  THarnessProcedimento h(tncfRescisao);
  h.Evento(kEvento, "05.10.51.01", 30);
  h.c.FCargaDiaria = 480;
  h.Situacao(tntsFeriasVencidasRescisao, 30 * 480);
  h.c.FDadosFeriasRecibo.push_back(Recibo(3, 10, 0, 0));
  h.c.FDadosFeriasRecibo.push_back(Recibo(3, 5, 0, 0));
  h.c.FDadosFeriasRecibo.push_back(Recibo(1, 7, 0, 0));
  h.Total(kEvento, kTipoValores, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Referencia, 15);
  EXPECT_DOUBLE_EQ(r.Valor, 1500);
}

TEST_F(Procedimento030, FolhaMensalPelosRecibosDoCalculo) {
  for (const char* estrut : {"03.01.51.01", "03.02.51.01"}) {
    THarnessProcedimento h;
    h.Evento(kEvento, estrut, 30);
    h.c.FDadosFeriasRecibo.push_back(Recibo(1, 10, 4, 20));
    h.c.FDadosFeriasRecibo.push_back(Recibo(3, 5, 5, 0));  // not a termination: counted too
    h.Total(kEvento, kTipoValores, 3000);
    const auto r = h.Executar(kEvento);
    // Vacation adds 10 + 5 and the bonus 4 + 5, from the same two receipts. Each doubled day is
    // worth 3000 / 30 = 100.
    const double R = std::string(estrut) == "03.01.51.01" ? 15 : 9;
    EXPECT_DOUBLE_EQ(r.Referencia, R) << estrut;
    EXPECT_DOUBLE_EQ(r.Valor, R * 100) << estrut;
  }
}

// The total of 3000 is supplied, so a base of 0 shows that it was cleared and not merely absent.
TEST_F(Procedimento030, FolhaSemRecibosNaoPagaEZeraABase) {
  THarnessProcedimento h;
  h.Evento(kEvento, "03.01.51.01", 30);
  h.Total(kEvento, kTipoValores, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 0);
  EXPECT_DOUBLE_EQ(r.Base, 0);
}

}  // namespace
