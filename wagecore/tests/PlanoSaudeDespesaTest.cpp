// Health-plan expense list: one item per employee, operator, dependant and
// expense kind, the employee and company amounts kept apart.
#include <gtest/gtest.h>

#include <vector>

#include "wagecore/services/healthplan/nPlanoSaude.h"

namespace {

// One AddItem call. The field order differs from TItemEsperado, where the dependant comes third,
// so take care with the positional initialisers.
struct TLancamento {
  int contrato, operadora;
  TTipoDespesaPlanoSaude tipo;
  TTipoCalcPlanoSaude calc;
  double valor;
  int dependente;
};

// The calculation kind is missing here because it is not part of the key: it only chooses which of
// the two amounts receives the value.
struct TItemEsperado {
  int contrato, operadora, dependente;
  TTipoDespesaPlanoSaude tipo;
  double valor, benefEmp;
};

// In the last case 10.10 and 0.20 meet in the first item although another key was entered between
// them, so the whole list is searched, not just its last item.
TEST(PlanoSaudeDespesa, ItensPorChaveComValoresDoEmpregadoEDaEmpresaSeparados) {
  const struct {
    const char* nome;
    std::vector<TLancamento> lancamentos;
    std::vector<TItemEsperado> itens;
  } casos[] = {
      {"empregado e empresa na mesma chave",
       {{1, 50, tdMensalidade, tcpsEmpregado, 100, 0}, {1, 50, tdMensalidade, tcpsBenefEmpresa, 40, 0}},
       {{1, 50, 0, tdMensalidade, 100, 40}}},
      {"dois dependentes",
       {{1, 50, tdMensalidade, tcpsEmpregado, 100, 1}, {1, 50, tdMensalidade, tcpsEmpregado, 100, 2}},
       {{1, 50, 1, tdMensalidade, 100, 0}, {1, 50, 2, tdMensalidade, 100, 0}}},
      {"soma na mesma chave, outras chaves na ordem de entrada",
       {{2, 50, tdOutros, tcpsEmpregado, 10.10, 0},
        {1, 60, tdMensalidade, tcpsEmpregado, 5, 0},
        {2, 50, tdOutros, tcpsEmpregado, 0.20, 0},
        {2, 50, tdAdesao, tcpsBenefEmpresa, 7, 0}},
       {{2, 50, 0, tdOutros, 10.30, 0}, {1, 60, 0, tdMensalidade, 5, 0}, {2, 50, 0, tdAdesao, 0, 7}}},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.nome);
    TGerentePlanoSaude g;
    for (const auto& l : k.lancamentos)
      g.AddItem(l.contrato, l.operadora, l.tipo, l.calc, l.valor, l.dependente);
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(g.PlanoSaude.size(), k.itens.size());
    for (std::size_t i = 0; i < k.itens.size(); ++i) {
      const TPlanoSaude& p = *g.PlanoSaude[i];
      const TItemEsperado& e = k.itens[i];
      EXPECT_EQ(p.CodigoFuncContr, e.contrato);
      EXPECT_EQ(p.CodigoOutEmp, e.operadora);
      EXPECT_EQ(p.CodigoDepend, e.dependente);
      EXPECT_EQ(p.TipoDespesa, e.tipo);
      EXPECT_DOUBLE_EQ(p.Valor, e.valor);
      EXPECT_DOUBLE_EQ(p.ValorBenefEmp, e.benefEmp);
    }
  }
}

// Totals run across contracts, operators and dependants: 100 + 60 = 160 for the employees and 40 +
// 15 = 55 for the company.
TEST(PlanoSaudeDespesa, TotalPorTipoDeDespesaEListaLimpa) {
  TGerentePlanoSaude g;
  EXPECT_EQ(g.TotalDespesa(tdMensalidade, tcpsEmpregado), 0);
  g.AddItem(1, 50, tdMensalidade, tcpsEmpregado, 100, 0);
  // Joins the item of the line above, so the five AddItem calls leave four items.
  g.AddItem(1, 50, tdMensalidade, tcpsBenefEmpresa, 40, 0);
  g.AddItem(1, 50, tdMensalidade, tcpsEmpregado, 60, 3);
  g.AddItem(2, 70, tdMensalidade, tcpsBenefEmpresa, 15, 0);
  g.AddItem(1, 50, tdReembolsoAno, tcpsEmpregado, -30, 0);
  EXPECT_DOUBLE_EQ(g.TotalDespesa(tdMensalidade, tcpsEmpregado), 160);
  EXPECT_DOUBLE_EQ(g.TotalDespesa(tdMensalidade, tcpsBenefEmpresa), 55);
  EXPECT_DOUBLE_EQ(g.TotalDespesa(tdReembolsoAno, tcpsEmpregado), -30);
  EXPECT_EQ(g.TotalDespesa(tdAdesao, tcpsEmpregado), 0) << "tipo sem item";
  // Finding an item does not add to it; an absent key is created empty.
  TPlanoSaude& p = g.PegarPlanoSaude(1, 50, tdMensalidade, tcpsEmpregado, 0);
  EXPECT_DOUBLE_EQ(p.Valor, 100);
  // The same address shows that the caller gets the stored item and not a copy. The list owns it,
  // so p must not be used after Clear.
  EXPECT_EQ(&p, g.PlanoSaude.front().get());
  g.PegarPlanoSaude(9, 50, tdOutros, tcpsEmpregado, 0);
  // Four items from AddItem plus the empty one just created for contract 9.
  EXPECT_EQ(g.PlanoSaude.size(), 5u);
  g.Clear();
  EXPECT_TRUE(g.PlanoSaude.empty());
  EXPECT_EQ(g.TotalDespesa(tdMensalidade, tcpsEmpregado), 0);
}

}  // namespace
