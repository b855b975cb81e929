// Rules of the vacation recording: events of a receipt inside a
// termination, instalments and date of the bonus voucher, debit split.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/results/nmoxOGravacaoFerias.h"

namespace {

TEST(GravacaoFerias, EventosDoReciboNaRescisao) {
  for (const char* e : {"05.10", "05.11.01", "05.20.03.01"}) EXPECT_TRUE(GravaEventoFeriasNaRescisao(e)) << e;
  for (const char* e : {"05.12", "05.1", "", "98.03.02", "5.10.01"}) EXPECT_FALSE(GravaEventoFeriasNaRescisao(e)) << e;
}

TEST(GravacaoFerias, ParcelasDoAbono) {
  EXPECT_EQ(QuantidadeParcelasAbono(2.5, treDia), 2);
  EXPECT_EQ(QuantidadeParcelasAbono(3.5, treDia), 4);
  EXPECT_EQ(QuantidadeParcelasAbono(2.6, treDia), 3);
  EXPECT_EQ(QuantidadeParcelasAbono(10, treDia), 10);
  EXPECT_EQ(QuantidadeParcelasAbono(2.5, treValor), 1);
  EXPECT_EQ(QuantidadeParcelasAbono(7, treHora), 1);
}

TEST(GravacaoFerias, ValesDoAbonoEDoParcelamento) {
  TReciboValesFerias recibo;
  recibo.InicioFerias = pl::EncodeDate(2024, 9, 1);
  recibo.FimFerias = pl::EncodeDate(2024, 9, 30);
  recibo.DiasAbono = 10;
  recibo.DataAbono = pl::EncodeDate(2024, 9, 21);  // sold at the end
  const pl::TDateTime pgto = pl::EncodeDate(2024, 8, 29);

  auto vales = ValesFerias(recibo, 1500, 2, pgto, 0);
  ASSERT_EQ(vales.size(), 1u);
  EXPECT_EQ(vales[0].CodigoTipoVale, 98);
  EXPECT_EQ(vales[0].NumeroParcelas, 2);
  EXPECT_DOUBLE_EQ(vales[0].DataVale, pl::EncodeDate(2024, 9, 21));
  EXPECT_DOUBLE_EQ(vales[0].CompetInicial, pl::EncodeDate(2024, 9, 21));
  EXPECT_DOUBLE_EQ(vales[0].ValorVale, 1500);

  // Allowance sold at the start, and no allowance: the day after the end.
  recibo.DataAbono = recibo.InicioFerias;
  EXPECT_DOUBLE_EQ(ValesFerias(recibo, 1500, 1, pgto, 0)[0].DataVale, pl::EncodeDate(2024, 10, 1));
  recibo.DiasAbono = 0;
  recibo.DataAbono = 0;
  EXPECT_DOUBLE_EQ(ValesFerias(recibo, 1500, 1, pgto, 0)[0].DataVale, pl::EncodeDate(2024, 10, 1));

  // No bonus; the debit split in 3 instalments with the value of 5020.
  recibo.NumeroParcelasDebito = 3;
  recibo.CompetInicialParcelas = pl::EncodeDate(2024, 10, 1);
  vales = ValesFerias(recibo, 0, 1, pgto, 987.65);
  ASSERT_EQ(vales.size(), 1u);
  EXPECT_EQ(vales[0].CodigoTipoVale, 99);
  EXPECT_EQ(vales[0].NumeroParcelas, 3);
  EXPECT_DOUBLE_EQ(vales[0].CompetInicial, pl::EncodeDate(2024, 10, 1));
  EXPECT_DOUBLE_EQ(vales[0].DataVale, pgto);
  EXPECT_DOUBLE_EQ(vales[0].ValorVale, 987.65);

  recibo.NumeroParcelasDebito = 0;
  EXPECT_TRUE(ValesFerias(recibo, 0, 1, pgto, 987.65).empty());
}

}  // namespace
