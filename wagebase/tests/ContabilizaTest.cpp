// The accounting entry container and the run's fixed provision pairs.
#include <gtest/gtest.h>

#include "wagebase/accounting/Dadoscontabiliza.h"
#include "wagebase/accounting/run/nmoxOContabilizacao.h"

namespace {

TContabilizaLctCtb Lancamento(const std::string& chave, double valor, int empresa = 1) {
  TContabilizaLctCtb e;
  e.Chave = chave;
  e.ValorLcto = valor;
  e.CodigoEmpresa = empresa;
  e.ContaDebito = 1101;
  return e;
}

// Equal keys merge with the values summed and the first entry's other
// fields kept; enumeration keeps the order in which keys first came.
TEST(Contabiliza, MesclaPorChaveSomandoValoresNaOrdemDeChegada) {
  TContabiliza c;
  EXPECT_EQ(c.AddOrUpdate(Lancamento("C1000E0001", 100)), 0);
  EXPECT_EQ(c.AddOrUpdate(Lancamento("C0042E0001", 5)), 1);
  auto outra = Lancamento("C1000E0001", -30.5, 2);
  outra.ContaDebito = 9;
  EXPECT_EQ(c.AddOrUpdate(outra), 0);
  ASSERT_EQ(c.Count(), 2);
  EXPECT_DOUBLE_EQ(c.GetLctCtb(0).ValorLcto, 69.5);
  EXPECT_EQ(c.GetLctCtb(0).CodigoEmpresa, 1);
  EXPECT_EQ(c.GetLctCtb(0).ContaDebito, 1101);
  EXPECT_EQ(c.GetLctCtb(1).Chave, "C0042E0001");
  EXPECT_EQ(c.FindLctCtb("C0042E0001"), 1);
  EXPECT_EQ(c.FindLctCtb("C9999"), -1);
  EXPECT_THROW(c.GetLctCtb(2), pl::Exception);

  // A cancelled entry takes no more merges under its old key.
  c.SetChave(0, "Continua");
  EXPECT_TRUE(c.GetLctCtb(0).Cancelado());
  EXPECT_EQ(c.FindLctCtb("C1000E0001"), -1);
  EXPECT_EQ(c.AddOrUpdate(Lancamento("C1000E0001", 1)), 2);
  EXPECT_DOUBLE_EQ(c.GetLctCtb(0).ValorLcto, 69.5);

  c.Clear();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(c.FindLctCtb("C0042E0001"), -1);
}

// Sub-entries merge per side and cost centre; the container copies an
// entry's own fields, never sub-entries of the data it is given.
TEST(Contabiliza, SubLancamentosPorLadoECentroDeCusto) {
  TContabiliza c;
  int i = c.AddOrUpdate(Lancamento("C1", 300));
  TContabilizaLctCtb& e = c.GetLctCtb(i);
  EXPECT_EQ(e.AddOrUpdate(1, "1.01", 10, 100, true, false, true), 0);
  EXPECT_EQ(e.AddOrUpdate(-1, "1.01", 10, 100, true, true, false), 1);
  EXPECT_EQ(e.AddOrUpdate(1, "1.02", 11, 150, true, false, true), 2);
  EXPECT_EQ(e.AddOrUpdate(1, "1.01", 10, 50, true, false, true), 0);
  EXPECT_EQ(e.GetLctGerCount(), 3);
  EXPECT_DOUBLE_EQ(e.GetLctGer(0).ValorLcto, 150);
  EXPECT_EQ(e.GetLctGer(1).TipoConta, tcCredito);
  EXPECT_EQ(e.GetLctGer(0).TipoConta, tcDebito);
  EXPECT_TRUE(e.TemLctoGer(-1));
  e.AddVlrLctoGerRateio(2, 33.34);
  EXPECT_DOUBLE_EQ(e.GetLctGer(2).PercentualCentroCusto, 33.34);
  EXPECT_THROW(e.GetLctGer(3), pl::Exception);

  TContabilizaLctCtb comSub = Lancamento("C2", 10);
  comSub.AddOrUpdate(1, "", 1, 10, false, false, false);
  EXPECT_EQ(c.GetLctCtb(c.AddOrUpdate(comSub)).GetLctGerCount(), 0);
  EXPECT_FALSE(c.GetLctCtb(0).TemLctoGer(-2));
}

// Exactly 17 fixed pairs of provision codes; 1524 to 1533 have none.
TEST(Contabiliza, DezessetePareDeProvisao) {
  TmoxOContabilizacao run;
  run.CarregarPosicoes();
  const int esperado[2][17] = {
      {1501, 1503, 1505, 1507, 1509, 1510, 1512, 1513, 1511, 1601, 1603, 1605, 1607, 1608, 1609, 1610, 1611},
      {1518, 1519, 1520, 1521, 1522, 1514, 1515, 1516, 1517, 1616, 1617, 1618, 1619, 1612, 1613, 1614, 1615}};
  for (int i = 0; i < 17; ++i) {
    EXPECT_EQ(run.FPosicoes[0][i], esperado[0][i]) << i;
    EXPECT_EQ(run.FPosicoes[1][i], esperado[1][i]) << i;
  }
  for (int codigo = 1524; codigo <= 1533; ++codigo)
    for (int l = 0; l < 2; ++l)
      for (int i = 0; i < 17; ++i) EXPECT_NE(run.FPosicoes[l][i], codigo);
  for (int v : run.FContaCtb1500) EXPECT_EQ(v, -1);
  for (int v : run.FContaCtb1600) EXPECT_EQ(v, -1);
  // A run object starts with the listing flags on and no filters.
  EXPECT_TRUE(run.ListarOutrasEmp && run.ListarTerceiros && run.ListarCompensacao);
  EXPECT_TRUE(run.OutraEmpresa.empty() && run.LocalContab.empty() && run.CentroCusto.empty());
  EXPECT_FALSE(run.TemErro());
  EXPECT_TRUE(run.OutraEmpresaEhDesonerada(10, 1000, 1000) == false);  // no other company
  run.FCodigoOutEmp = 4;
  EXPECT_TRUE(run.OutraEmpresaEhDesonerada(11, 1000, 1001));
  EXPECT_FALSE(run.OutraEmpresaEhDesonerada(11, 1000, 999));
  EXPECT_FALSE(run.OutraEmpresaEhDesonerada(1, 1000, 1001));
}

}  // namespace
