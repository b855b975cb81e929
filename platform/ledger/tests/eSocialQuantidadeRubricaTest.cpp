// The reference of an item to qtdRubr/fatorRubr by the event's reference
// kind and back, as the writers send and the import reads them.
#include <gtest/gtest.h>

#include "platform/ledger/eSocialQuantidadeRubrica.h"

namespace pl {
namespace {

TEST(QuantidadeRubricaeSocial, PorTipoDeReferenciaEDeVolta) {
  const struct {
    int tipo;
    double referencia;  // as stored (hours in minutes)
    double qtd, fator;  // as sent
    double lida;        // read back
  } casos[] = {
      {trevHora, 13200, 220.00, 0, 13200},  // 220 h
      {trevHora, 630, 10.50, 0, 630},       // 10 h 30 min
      {trevHora, 20, 0.33, 0, 19.80},       // 20 min: two decimals of an hour
      {trevMedia, 60, 1.00, 0, 60},
      {trevDia, 30, 30.00, 0, 30},
      {trevUnidade, 2.5, 2.50, 0, 2.5},
      {trevNenhuma, 7, 7.00, 0, 7},
      {trevPercentual, 50, 0, 50.00, 50},
      {trevImposto, 27.5, 0, 27.50, 27.5},
      {trevImposto, 1500, 0, 0, 0},         // beyond the layout's 999.99: left out
      {trevValor, 123.45, 0, 0, 0},
      {trevHora, 0, 0, 0, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.referencia));
    const TnQuantidadeRubricaeSocial q = QuantidadeRubricaeSocial(c.tipo, c.referencia);
    EXPECT_DOUBLE_EQ(q.Qtd, c.qtd);
    EXPECT_DOUBLE_EQ(q.Fator, c.fator);
    if (c.tipo != trevValor) {
      EXPECT_NEAR(ReferenciaRubricaeSocial(c.tipo, q.Qtd, q.Fator), c.lida, 1e-9);
    }
  }
  // another system's file: a rate sent as a quantity is still read as the rate
  EXPECT_DOUBLE_EQ(ReferenciaRubricaeSocial(trevPercentual, 50, 0), 50);
  EXPECT_DOUBLE_EQ(ReferenciaRubricaeSocial(trevValor, 3, 0), 3);
}

TEST(QuantidadeRubricaeSocial, OsAvosDo13SaemComoQuantidadeMesmoNumEventoDeValor) {
  const struct {
    int tipo, natureza;
    double referencia, qtd, fator;
  } casos[] = {
      {trevValor, 5001, 12, 12.00, 0},   // the 13th: twelve twelfths
      {trevValor, 5504, 6, 6.00, 0},     // its advance
      {trevValor, 9214, 6, 6.00, 0},     // the advance's discount
      {trevValor, 6002, 8, 8.00, 0},     // the termination's proportional 13th
      {trevValor, 6001, 1, 1.00, 0},     // the 13th on the notice
      {trevNenhuma, 5001, 7, 7.00, 0},
      {trevValor, 5001, 0, 0, 0},        // no twelfths stored: no tag
      {trevValor, 1000, 123.45, 0, 0},   // any other value event: no quantity
      {trevHora, 5001, 600, 10.00, 0},   // an hour event keeps its hours
      {trevPercentual, 5504, 50, 0, 50.00},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + std::to_string(c.natureza) + " " + std::to_string(c.referencia));
    const TnQuantidadeRubricaeSocial q = QuantidadeRubricaeSocial(c.tipo, c.referencia, c.natureza);
    EXPECT_DOUBLE_EQ(q.Qtd, c.qtd);
    EXPECT_DOUBLE_EQ(q.Fator, c.fator);
  }
  // Read back into a value event, the quantity is the stored reference.
  EXPECT_DOUBLE_EQ(ReferenciaRubricaeSocial(trevValor, 12, 0), 12);
}

}  // namespace
}  // namespace pl
