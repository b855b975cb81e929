// The event grid's listing rules and the footer totals, without a database.
#include <gtest/gtest.h>

#include "staffdesk/frame/GradeEventosCalculo.h"

namespace {

using staffdesk::TnLinhaEventoCalculo;
using staffdesk::TnMembroTotal;
using staffdesk::TnTotaisEventosCalculo;

TnLinhaEventoCalculo Linha(int evento, const char* estrutura, double base, double valor = 0) {
  TnLinhaEventoCalculo l;
  l.CodigoEvento = evento;
  l.CodigoEstrut = estrutura;
  l.Base = base;
  l.Valor = valor;
  return l;
}

TEST(GradeEventosCalculo, RowsEnterTheGridByValueStructureAndCode) {
  struct Caso {
    double valor;
    const char* estrutura;
    int evento;
    bool entra;
  } casos[] = {{0, "07.02.02", 10, true},   {-5, "07.01.01", 10, true}, {0, "01.01.01", 10, false},
               {0.01, "01.01.01", 10, true}, {100, "01.01.01", 5000, false}, {100, "07.02.01", 4999, true}};
  for (const Caso& c : casos)
    EXPECT_EQ(staffdesk::EntraNaGrade(c.valor, c.estrutura, c.evento), c.entra) << c.estrutura << " " << c.valor;
  struct Estrutura {
    const char* codigo;
    bool listada;
  } estruturas[] = {{"01.01.14.01", false}, {"01.01.16.09", false}, {"97.05.01", false}, {"98.03.06", false},
                    {"01.02.01", false},    {"98.07", false},       {"98.01.01", true},  {"01.01.12.03", true},
                    {"01.01.1", true},      {"", true}};
  for (const Estrutura& e : estruturas)
    EXPECT_EQ(staffdesk::EstruturaListadaNoRascunho(e.codigo), e.listada) << e.codigo;
}

TEST(GradeEventosCalculo, TotalsKeepTheLargerBasesAndTakeTheDeductions) {
  TnTotaisEventosCalculo t;
  t.Zerar();
  double deducao = 1200;
  t.DeducoesBaseIRRFNormal = [&] { return deducao; };
  t.DeducoesBaseIRRF13 = [] { return 100.0; };
  for (const TnLinhaEventoCalculo& l : {Linha(40, "98.02.01", 1000), Linha(41, "98.02.01", 1200),
                                        Linha(42, "98.02.02", 300), Linha(43, "98.02.04", 10),
                                        Linha(44, "98.02.05", 20), Linha(45, "98.03.01", 1000),
                                        Linha(46, "98.03.03", 500), Linha(47, "98.03.03", 450),
                                        Linha(48, "98.03.03", 300), Linha(49, "98.03.06", 700)})
    t.Acumular(l, 1, true);
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseInssNor), "1.500,00");  // the larger 98.02.01 and the 98.02.02
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseInssDec), "30,00");
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseIrrfNor), "0,00");  // deductions above the base
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseIrrfDec), "350,00");  // 450 above 400 takes its deduction too
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseIrrfLucro), "0,00");  // no profit-sharing event
  deducao = 200;
  t.Acumular(Linha(45, "98.03.01", 1000), 1, true);
  t.Acumular(Linha(50, "01.01.12.03", 0, 10), 1, true);
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseIrrfNor), "800,00");
  EXPECT_EQ(t.Texto(TnMembroTotal::BaseIrrfLucro), "700,00");
  // Without income tax neither the bases nor the profit sharing count.
  TnTotaisEventosCalculo r;
  r.Zerar();
  r.Acumular(Linha(45, "98.03.01", 1000), 1, false);
  r.Acumular(Linha(5020, "99.02", 2, 900), 1, false);
  EXPECT_DOUBLE_EQ(r.Valor(TnMembroTotal::BaseIrrfNor), 0);
  EXPECT_DOUBLE_EQ(r.Valor(TnMembroTotal::DependIR), 0);
  EXPECT_DOUBLE_EQ(r.Valor(TnMembroTotal::Liquido), 900);
  const TnMembroTotal membros[] = {TnMembroTotal::Liquido, TnMembroTotal::BaseInssNor2};
  EXPECT_EQ(r.Documento(membros, "A", true).Json(), "{\"ALiquido\":\"900,00\",\"ABaseInssNor2\":0}");
}

}  // namespace
