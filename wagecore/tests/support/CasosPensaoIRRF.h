#pragma once
// The income tax of an alimony net of tax, found by the iteration over the
// bands of FAIXAIRRF, and the alimony test screen that runs it. The cases run
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "wagecore/procedures/nMoxDPCalculoPensao.h"
#include "wagecore/procedures/nMoxIteracaoPensaoIRRF.h"

namespace teste_pensao {

inline pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

inline void Faixa(const pl::Variant& data, int tipo, double de, double ate, double aliquota, double deduzir) {
  pl::ExecutarSQLDireto(
      "INSERT INTO FAIXAIRRF (DATAINICIAL, TIPOALIQUOTA, LIMITEDE, LIMITEATE, ALIQUOTA, DEDUZIR) "
      "VALUES (:D, :T, :DE, :ATE, :A, :R)",
      pl::VarArrayOf({data, tipo, de, ate > 0 ? pl::Variant(ate) : pl::Variant(), aliquota, deduzir}));
}

// Monthly and profit-sharing bands from 02/2024 (the monthly ones again from
// 01/2026, with a reduction to the end of 2026), monthly ones of 05/2023,
// a profit-sharing-only table from 06/2025, and from 2030 a table whose
// second band deducts more than the first one leaves (the tax falls at 1000).
inline void CarregarFaixas() {
  const double mensal[][4] = {{0, 2259.20, 0, 0},
                              {2259.21, 2826.65, 7.5, 169.44},
                              {2826.66, 3751.05, 15, 381.44},
                              {3751.06, 4664.68, 22.5, 662.77},
                              {4664.69, 0, 27.5, 896.00}};
  for (const auto& f : mensal) Faixa(D(2024, 2, 1), 1, f[0], f[1], f[2], f[3]);
  for (const auto& f : mensal) Faixa(D(2026, 1, 1), 1, f[0], f[1], f[2], f[3]);
  const double plr[][4] = {{0, 7640.80, 0, 0},
                           {7640.81, 9922.28, 7.5, 573.06},
                           {9922.29, 13167.00, 15, 1317.23},
                           {13167.01, 16380.38, 22.5, 2304.76},
                           {16380.39, 0, 27.5, 3123.78}};
  for (const auto& f : plr) Faixa(D(2024, 2, 1), 2, f[0], f[1], f[2], f[3]);
  Faixa(D(2023, 5, 1), 1, 0, 2112, 0, 0);
  Faixa(D(2023, 5, 1), 1, 2112.01, 0, 7.5, 158.40);
  Faixa(D(2025, 6, 1), 2, 0, 0, 10, 0);
  Faixa(D(2030, 1, 1), 1, 0, 999.99, 10, 0);
  Faixa(D(2030, 1, 1), 1, 1000, 0, 11, 210);
  // The reduction of the monthly tax of 2026 (Lei 15.270/2025), in force here
  // to the end of 2026 only.
  pl::ExecutarSQLDireto(
      "INSERT INTO REDUCAOIRRF (DATAINICIAL, DATAFINAL, LIMITEISENCAO, REDUCAOMAXIMA, LIMITEREDUCAO, PARCELAREDUCAO, "
      "FATORREDUCAO) VALUES (DATE '2026-01-01', DATE '2026-12-31', 5000.00, 312.89, 7350.00, 978.62, 0.133145)");
}

struct TCasoPensaoIRRF {
  const char* Nome;
  const char* Data;
  double Renda, Base, INSS, Dependentes, Perc, PensaoInicial;
  int TipoAliquota;
  const char* IRRFInicial;
  int Iteracoes;  // 0: no band applied
  double IRRF;    // "pValorIRRF" read back (the initial text when nothing ran)
};

inline const TCasoPensaoIRRF kCasosPensaoIRRF[] = {
    {"base abaixo da primeira faixa: nada muda", "15/03/2024", 2000, 2000, 0, 0, 30, 0, 1, "7", 0, 7},
    {"percentual 0 converge na 2a iteração com o imposto da base inteira", "15/03/2024", 5000, 5000, 0, 0, 0,
     100, 1, "", 2, 5000 * 0.275 - 896},
    {"percentual 0, pensão e imposto 0: converge na 1a", "15/03/2024", 2259.21, 2259.21, 0, 0, 0, 0, 1, "", 1,
     2259.21 * 0.075 - 169.44},
    {"30% do líquido: pensão e imposto convergem", "15/03/2024", 5000, 5000, 0, 0, 30, 0, 1, "", 6,
     (5000 - (5000 - 150.32) * 0.3) * 0.15 - 381.44},
    {"INSS sai da renda e da base", "15/03/2024", 5000, 5000, 500, 0, 30, 0, 1, "", 5,
     (5000 - 500 - (5000 - 500 - 95.35) * 0.3) * 0.15 - 381.44},
    {"dependentes só baixam a base", "15/03/2024", 5000, 5000, 0, 189.59, 30, 0, 1, "", 5,
     (5000 - 189.59 - (5000 - 120.55) * 0.3) * 0.15 - 381.44},
    {"tipo 2: faixas de participação nos lucros", "15/03/2024", 10000, 10000, 0, 0, 0, 0, 2, "", 2,
     10000 * 0.15 - 1317.23},
    {"tabela anterior pela data", "10/06/2023", 3000, 3000, 0, 0, 0, 0, 1, "", 2, 3000 * 0.075 - 158.40},
    {"data vazia: nenhuma tabela", "", 5000, 5000, 0, 0, 0, 0, 1, "3", 0, 3},
    {"data inválida lida como 0", "xx/yy", 5000, 5000, 0, 0, 0, 0, 1, "3", 0, 3},
    {"a última tabela é de outro tipo: sem imposto", "10/07/2025", 5000, 5000, 0, 0, 0, 0, 1, "3", 0, 3},
    {"alíquota que alterna entre duas faixas para na 16a iteração", "10/01/2030", 3000, 3950, 0, 0, 100, 0, 1,
     "", 16, -96.1071},
    // 2026: the tax of the table less the reduction over the taxable income
    // (5,000.00: 479.00 - 312.89; 6,000.00: 754.00 - (978.62 - 798.87 =
    // 179.75)).
    {"2026: até 5.000,00 a redução de até 312,89", "15/03/2026", 5000, 5000, 0, 0, 0, 100, 1, "", 2,
     5000 * 0.275 - 896 - 312.89},
    {"2026: entre 5.000,00 e 7.350,00 a redução pela fórmula", "15/03/2026", 6000, 6000, 0, 0, 0, 100, 1, "", 2,
     6000 * 0.275 - 896 - 179.75},
    // 2026, 7,300.00 with INSS 823.51, two dependants and 30 % of the net:
    // the reduction on the taxable income before INSS, dependants and
    // alimony (978.62 - 0.133145 x 7,300.00 = 6.66); the base 7,300.00 -
    // 379.18 - 823.51 - 0.3 (6,476.49 - T) = 4,154.363 + 0.3 T at 22.5 %.
    {"2026: a redução sobre a renda antes do INSS, dos dependentes e da pensão", "15/03/2026", 7300, 7300,
     823.51, 379.18, 30, 0, 1, "", 7, (4154.363 * 0.225 - 662.77 - 6.66) / 0.9325},
};

class CasosPensaoIRRF : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    CarregarFaixas();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static void Preencher(TnIteracaoPensaoIRRF& it, const TCasoPensaoIRRF& k) {
    it.SetParam("pDataBase", k.Data);
    it.SetParam("pRendaBruta", pl::FloatToStr(k.Renda));
    it.SetParam("pBaseIRRF", pl::FloatToStr(k.Base));
    it.SetParam("pValorINSS", pl::FloatToStr(k.INSS));
    it.SetParam("pValorDependente", pl::FloatToStr(k.Dependentes));
    it.SetParam("pPercPensao", pl::FloatToStr(k.Perc));
    it.SetParam("pValorPesao", pl::FloatToStr(k.PensaoInicial));
    it.SetParam("pTipoAliquota", std::to_string(k.TipoAliquota));
    it.SetParam("pValorIRRF", k.IRRFInicial);
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosPensaoIRRF, IteracaoPelasFaixasDoBanco) {
  TnIteracaoPensaoIRRF it;  // one module, its band cursor reused from case to case
  for (const TCasoPensaoIRRF& k : kCasosPensaoIRRF) {
    Preencher(it, k);
    it.Executar();
    EXPECT_EQ(it.Iteracoes(), k.Iteracoes) << k.Nome;
    EXPECT_NEAR(pl::StrToFloatDef(it.Param("pValorIRRF"), -1), k.IRRF, 0.005) << k.Nome;
    if (k.Iteracoes == 16) {
      // The last two taxes are the two bands' values, far apart.
      ASSERT_EQ(it.Historico().size(), 16u) << k.Nome;
      const auto& h = it.Historico();
      EXPECT_GT(std::abs(h[15].ValorIrrf - h[14].ValorIrrf), 100) << k.Nome;
    }
  }
}

// The alimony is a share of the income net of tax, never of the lowered base.
TEST_P(CasosPensaoIRRF, PensaoSobreARendaLiquidaEDependentesSoNaBase) {
  TnIteracaoPensaoIRRF it;
  Preencher(it, kCasosPensaoIRRF[5]);
  it.Executar();
  const TDadoPensao& ultimo = it.Historico().back();
  EXPECT_NEAR(it.ValorPensao(), (5000 - ultimo.ValorIrrf) * 0.3, 1e-9);
  EXPECT_DOUBLE_EQ(ultimo.BaseIrrf, 5000 - 189.59);
}

// The screen created by class name, as the alimony procedure creates it.
TEST_P(CasosPensaoIRRF, TelaCriadaPeloNomeDevolveOImpostoNoPainel) {
  auto* dm = pl::CriarDMTipo<TnMoxDPCalculoPensao>("TnMoxDPCalculoPensao");
  const TCasoPensaoIRRF& k = kCasosPensaoIRRF[3];
  dm->Item("pRendaBruta").SetValue("5000");
  dm->Item("pBaseIRRF").SetValue("5000");
  dm->Item("pPercPensao").SetValue("30");
  dm->Item("pDataBase").SetValue("15/03/2024");
  dm->Item("pTipoAliquota").SetAsInteger(1);
  dm->Executar();
  EXPECT_NEAR(dm->Item("pValorIRRF").GetAsFloat(), k.IRRF, 0.005);
  // Below the first band the panel keeps what it had.
  dm->Item("pBaseIRRF").SetValue("1000");
  dm->Item("pValorIRRF").SetValue("12,5");
  dm->Executar();
  EXPECT_EQ(dm->Param("pValorIRRF"), "12,5");
  pl::TnComponent* c = dm;
  pl::DestruirDMDefinitivo(c);
}

}  // namespace teste_pensao
