// The payroll value of each credit account that the GPS and union
// audits compare with the accounting movement.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "wageaudit/audits/accounting/nCtbDPGerarSaldoCtbIndividual.h"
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

// The stand-in of the accounting balance screen: its parameters as texts
// and its fifteen result columns (the balances read from the stored entries
// are covered by the database cases).
TEST(SaldoContabilIndividual, ParametrosEmTextoEColunasDoResultado) {
  auto executar = [](const std::string& contas) {
    pl::TnComponent* c = pl::CriarDMNovo("TnCtbDPGerarSaldoCtbIndividual");
    auto* dm = dynamic_cast<TnCtbDPGerarSaldoCtbIndividual*>(c);
    EXPECT_NE(dm, nullptr);
    dm->Item("pCodigoEmpresa").SetAsString("7");
    dm->Item("pDataInicial").SetAsString("01/03/2024");
    dm->Item("pDataFinal").SetAsString("31/03/2024");
    dm->Item("pContaCtb").SetAsString(contas);
    struct TLiberar {
      pl::TnComponent*& c;
      ~TLiberar() { pl::DestruirDMDefinitivo(c); }
    } liberar{c};
    dm->Executar();
    std::vector<std::string> linhas;
    for (pl::TnClientDataSet& ds = *dm->nClientDataSet(); !ds.Eof(); ds.Next())
      linhas.push_back(ds.FieldByName("ContaCTB")->AsString() + " " + ds.FieldByName("Movimento")->AsString() + " " +
                       ds.FieldByName("SaldoAtual")->AsString() + " " + ds.FieldByName("SaldoAnterior")->AsString());
    EXPECT_EQ(dm->nClientDataSet()->FieldCount(), 15);
    return linhas;
  };
  auto& fonte = TnCtbDPGerarSaldoCtbIndividual::Fonte();
  const auto original = fonte;
  std::string pedido;
  fonte = [&](const std::string& empresas, const std::vector<std::int64_t>& contas, pl::TDateTime ini,
              pl::TDateTime fim) {
    pedido = empresas + ":" + std::to_string(contas.size()) + ":" + pl::DateToStr(ini) + "-" + pl::DateToStr(fim);
    std::vector<TnCtbDPGerarSaldoCtbIndividual::TSaldo> r;
    for (std::int64_t c : contas) {
      TnCtbDPGerarSaldoCtbIndividual::TSaldo s;
      s.ContaCTB = c;
      s.Movimento = 10;
      s.SaldoAtual = 25;
      r.push_back(s);
    }
    return r;
  };
  EXPECT_EQ(executar("500; 12345678901"), (std::vector<std::string>{"500 10 25 15", "12345678901 10 25 15"}));
  EXPECT_EQ(pedido, "7:2:01/03/2024-31/03/2024");
  EXPECT_THROW(executar("500;5x"), pl::Exception);
  fonte = original;
}
