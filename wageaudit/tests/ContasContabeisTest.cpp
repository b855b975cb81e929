// The payroll value of each credit account that the GPS and union
// audits compare with the accounting movement.
#include <gtest/gtest.h>

#include <vector>

#include "wageaudit/audits/accounting/nMoxAuditoriaMovimentoContabil.h"

using namespace auditoria;

TEST(ContasContabeis, INSSGuardaATabelaDoPrimeiroLancamentoEOPrimeiroTipoDeGPS) {
  const std::vector<TDebitoTabela> debitos = {{1, 2004, "1", 1, 100}, {1, 2004, "2", 3, 50},
                                              {1, 2005, "3", 1, 70},  {1, 2005, "4", 1, 5},
                                              {2, 2004, "1", 1, 30}};
  const std::vector<TLancamentoReplay> lancamentos = {{1, 800, 9, 2004}, {1, 800, 9, 2005}, {1, 801, 9, 2005},
                                                      {1, 0, 9, 2004},   {1, 900, 9, 9999}, {2, 800, 9, 2004}};
  EXPECT_EQ(ContasINSS(debitos, lancamentos),
            (std::vector<TContaFolha>{{1, 800, 2004, 100}, {1, 801, 2005, 75}, {0, 0, 0, 0}, {2, 800, 2004, 30}}));
  EXPECT_TRUE(ContasINSS(debitos, {}).empty());
  EXPECT_TRUE(ContasINSS({}, lancamentos).empty());
}

TEST(ContasContabeis, SindicalSomaCadaTabelaUmaVezPorConta) {
  // Two debits of equal value both count; a table posted twice to one
  // account (per place or cost centre) adds its debits once.
  const std::vector<TDebitoTabela> debitos = {{1, 2010, "1", 0, 40}, {1, 2010, "2", 0, 40}, {1, 2011, "3", 0, 25}};
  const std::vector<TLancamentoReplay> lancamentos = {
      {1, 700, 9, 2010}, {1, 700, 9, 2010}, {1, 700, 9, 2011}, {1, 701, 9, 2011}, {1, 700, 9, 2011}};
  EXPECT_EQ(ContasSindical(debitos, lancamentos),
            (std::vector<TContaFolha>{{1, 700, 2010, 105}, {1, 701, 2011, 25}}));
}
