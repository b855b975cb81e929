#include <gtest/gtest.h>

#include <map>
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

constexpr int kFerias = 100;
constexpr int kAbono = 101;

class FeriasMensal : public ::testing::Test {
 protected:
  void SetUp() override {
    s.c.FCodigoTipoCalc = 50;
    s.c.FCargaDiaria = 440;
  }
  void Recibo(pl::TDateTime inicioFerias, int diasFerias, int diasAbono = 0, pl::TDateTime dataAbono = 0) {
    std::vector<TColuna> c;
    for (int i = 0; i < 28; ++i)
      c.push_back({"C" + std::to_string(i), i == 4 || i == 5 || i == 8 ? pl::ftDate : pl::ftInteger});
    std::vector<pl::Variant> l(28, pl::Variant(0));
    l[0] = 1;
    l[1] = 7;
    l[4] = D(inicioFerias);
    l[5] = D(EncodeDate(2023, 1, 1));
    l[6] = 1;
    l[7] = diasAbono;
    l[8] = dataAbono != 0 ? D(dataAbono) : pl::Variant();
    l[13] = diasFerias;
    s.c.curReciboFerias = Cursor(c, {l});
  }
  void Periodo(pl::TDateTime de, pl::TDateTime ate) {
    s.c.FDataInicial = de;
    s.c.FDataFinal = ate;
  }
  double Proporcionalizar(int evento, double valor) {
    return s.pack()._ProporcionalizarValorFerias(evento, valor, false);
  }

  TCenario s{{{.Codigo = kFerias, .Estrut = "03.01.01.01"}, {.Codigo = kAbono, .Estrut = "03.02.01.01"}}};
};

TEST_F(FeriasMensal, JanelaEmDoisMesesGuardaUmaFatiaPorMes) {
  Periodo(EncodeDate(2024, 3, 20), EncodeDate(2024, 4, 8));
  Recibo(EncodeDate(2024, 3, 20), 20);
  const double r = Proporcionalizar(kFerias, 3000);
  EXPECT_NEAR(r, 3000.0 / 31 * 12 + 3000.0 / 30 * 8, 1e-9);
  const TDadosEvento& e = s.Evento(kFerias);
  ASSERT_TRUE(e.EventosProporcionais.has_value());
  ASSERT_EQ(e.EventosProporcionais->size(), 2u);
  EXPECT_EQ((*e.EventosProporcionais)[0].Competencia, EncodeDate(2024, 3, 1));
  EXPECT_NEAR((*e.EventosProporcionais)[0].ValorCalculo, 3000.0 / 31 * 12, 1e-9);
  EXPECT_NEAR((*e.EventosProporcionais)[1].ValorCalculo, 3000.0 / 30 * 8, 1e-9);
  EXPECT_DOUBLE_EQ((*e.EventosProporcionais)[1].DiasCompet, 8 * 440);
  EXPECT_NEAR((*e.EventosProporcionais)[0].Percentual + (*e.EventosProporcionais)[1].Percentual, 1, 1e-9);
}

TEST_F(FeriasMensal, DezembroAJaneiroPeloMesDe31Dias) {
  Periodo(EncodeDate(2024, 12, 20), EncodeDate(2025, 1, 8));
  Recibo(EncodeDate(2024, 12, 20), 20);
  EXPECT_NEAR(Proporcionalizar(kFerias, 3000), 3000.0 / 31 * 20, 1e-9);
  EXPECT_FALSE(s.Evento(kFerias).EventosProporcionais.has_value());
}

TEST_F(FeriasMensal, FevereiroTem30DiasSoNaProvisao) {
  Periodo(EncodeDate(2024, 2, 20), EncodeDate(2024, 3, 10));
  Recibo(EncodeDate(2024, 2, 20), 20);
  EXPECT_NEAR(Proporcionalizar(kFerias, 2900), 2900.0 / 29 * 10 + 2900.0 / 31 * 10, 1e-9);
  s.c.LimparDadosParaReprocessar();
  s.c.FCalculandoProvisao = true;
  EXPECT_NEAR(Proporcionalizar(kFerias, 2900), 2900.0 / 30 * 10 + 2900.0 / 31 * 10, 1e-9);
}

TEST_F(FeriasMensal, SemDiasDoTipoOuForaDasFeriasNada) {
  Periodo(EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31));
  Recibo(EncodeDate(2024, 3, 1), 0, 10, EncodeDate(2024, 3, 21));
  EXPECT_DOUBLE_EQ(Proporcionalizar(kFerias, 3000), 0);
  Recibo(EncodeDate(2024, 3, 1), 20);
  EXPECT_DOUBLE_EQ(Proporcionalizar(kAbono, 3000), 0);
  // In the monthly payroll only abono events.
  s.c.FCodigoTipoCalc = 1;
  EXPECT_DOUBLE_EQ(Proporcionalizar(kFerias, 3000), 0);
  Recibo(EncodeDate(2024, 3, 1), 20, 10, EncodeDate(2024, 3, 21));
  EXPECT_NEAR(Proporcionalizar(kAbono, 3100), 3100.0 / 31 * 10, 1e-9);
}

TEST_F(FeriasMensal, TrocoDasFeriasParceladas) {
  s.c.FcurFeriasEventoParcelado = Cursor(
      {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"ValorEvento", pl::ftFloat}},
      {{1, 7, std::string("03.01.16.01"), 100.0},
       {1, 7, std::string("03.01.01.01"), 900.0},
       {1, 7, std::string("03.01.16.01"), 50.0},
       {1, 8, std::string("03.01.16.01"), 70.0}},
      "CodigoEmpresa;CodigoFuncContr");
  EXPECT_DOUBLE_EQ(pack_passos::PegarValorTrocoFeriasParceladas(s.pack()), 150);
  s.c.FCodigoFuncContr = 9;
  EXPECT_DOUBLE_EQ(pack_passos::PegarValorTrocoFeriasParceladas(s.pack()), 0);
}

}  // namespace
