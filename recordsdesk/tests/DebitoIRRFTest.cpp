// IRRF debits of the payroll: the payment periods, the totals by grouping,
// the minimum DARF value and the gathering of small debits, the origin keys,
// on both databases.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Painel.h"
#include "recordsdesk/taxdebits/irrf/nMoxDPGerarDebitoIRRF.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::VarArrayOf;
using pl::Variant;

std::string DD(pl::TDateTime d) { return pl::FormatDateTime("dd/mm/yyyy", d); }
std::string Valor2(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f", v);
  return b;
}

TEST(DebIRRFPeriodos, PeriodosDePagamentoEDosTotais) {
  struct Caso {
    int a, m, d;
    const char *geracao, *total;
  };
  const Caso casos[] = {
      {2007, 12, 15, "11/12/2007-20/12/2007", "11/12/2007-20/12/2007"},
      {2007, 12, 5, "01/12/2007-10/12/2007", "01/12/2007-10/12/2007"},
      {2007, 12, 25, "21/12/2007-31/12/2007", "21/12/2007-31/12/2007"},
      {2006, 12, 15, "01/12/2006-31/12/2006", "11/12/2006-20/12/2006"},
      {2005, 12, 28, "01/12/2005-31/12/2005", "26/12/2005-01/01/2006"},
      {2005, 12, 31, "01/12/2005-31/12/2005", "01/12/2005-31/12/2005"},
      {2024, 3, 5, "01/03/2024-31/03/2024", "01/03/2024-31/03/2024"},
  };
  for (const Caso& c : casos) {
    const auto g = PeriodoPagamentoIRRF(EncodeDate(c.a, c.m, c.d), EncodeDate(2000, 1, 1));
    const auto t = PeriodoTotalIRRF(EncodeDate(c.a, c.m, c.d));
    EXPECT_EQ(DD(g.first) + "-" + DD(g.second), c.geracao) << c.d << "/" << c.m << "/" << c.a;
    EXPECT_EQ(DD(t.first) + "-" + DD(t.second), c.total) << c.d << "/" << c.m << "/" << c.a;
  }
  // a payment before the run's start falls in the month of the start
  const auto antes = PeriodoPagamentoIRRF(EncodeDate(2025, 5, 28), EncodeDate(2025, 6, 1));
  EXPECT_EQ(DD(antes.first) + "-" + DD(antes.second), "01/06/2025-30/06/2025");
  EXPECT_EQ(TextoTipoIRRF(2), "Tipo IRRF: Férias");
  EXPECT_EQ(TextoTipoIRRF(9), "");
}

class TGerIRRFTeste : public TnMoxDPGerarDebitoIRRFFunc {
 public:
  TGerIRRFTeste() { AfterConstruction(); }
  ~TGerIRRFTeste() override { BeforeDestruction(); }
  void Rodar(const std::string& inicio, const std::string& fim, const std::map<std::string, std::string>& v) {
    Item("pCodigoEmpresa").SetAsString("1");
    Item("pCodigoEstab").SetAsString("1");
    Item("pDataInicial").SetAsString(inicio);
    Item("pDataFinal").SetAsString(fim);
    for (const auto& [k, x] : v) Item(k).SetAsString(x);
    Executar();
  }
  int Totais() { return cdsTotal->RecordCount(); }
  std::string Chave() { return GetChaveOrigemCtr(); }
};

class DebIRRFBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    Inserir("EMPRESA", "CODIGOEMPRESA, NOMEEMPRESA", VarArrayOf({1, "Empresa"}));
    Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, APELIDOESTAB", VarArrayOf({1, 1, "Matriz", "MTZ"}));
    for (auto [c, nome] : {std::pair{123, "Ana"}, {124, "Bia"}}) {
      Inserir("FUNCPESSOA", "CODIGOFUNCPESSOA, NOMEFUNC", VarArrayOf({c, nome}));
      Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM",
              VarArrayOf({1, c, c, 1, D(2020, 1, 1)}));
    }
  }
  static void Irrf(int contrato, int seq, Variant pgto, double valor, int origem = 1, int tipo = 1,
                   Variant base = Variant::Null()) {
    Inserir("IRRFFOLHA",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, COMPET, DATAPGTO, VALORIRRF, TIPOIRRF, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, CODIGOESTAB, BASEIRRF",
            VarArrayOf({1, contrato, seq, origem, pgto, pgto, valor, tipo, 561, 1, 1, base}));
  }
  static std::string Debitos() {
    auto ds = pl::ExecutarSQL(
        "SELECT CHAVEDEBITOFED, DATALCTOCTR, VALORDEBITO, FORMADEBITO, COALESCE(CHAVEACUM, '-') ACUM, CHAVEORIGEM "
        "FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED");
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + " " + DD(ds->Fields(1)->AsDateTime()) + " " +
           Valor2(ds->Fields(2)->AsFloat()) + " f" + ds->Fields(3)->AsString() + " " +
           ds->Fields(4)->AsString() + " " + ds->Fields(5)->AsString() + "\n";
    return r;
  }
};

// 5.00 below the minimum of 10.00 stays open; 7.00 the next month gathers it
// into 12.00; running the later month again frees the gathered debit first.
TEST_P(DebIRRFBanco, DebIRRFMinimoEAcumulacao) {
  Irrf(123, 1, D(2025, 6, 5), 5.00);
  Irrf(123, 2, D(2025, 7, 5), 7.00);
  const std::map<std::string, std::string> p{{"pGeraDarf", "3"}, {"pFormaGeracaoDarf", "1"}};
  TGerIRRFTeste g;
  g.Rodar("01/06/2025", "30/06/2025", p);
  EXPECT_EQ(Debitos(), "1 01/06/2025 5.00 f1 - MOX-IRRF(EMP)\n");
  g.Rodar("01/07/2025", "31/07/2025", p);
  EXPECT_EQ(Debitos(),
            "1 01/06/2025 5.00 f1 1|2 MOX-IRRF(EMP)\n"
            "2 01/07/2025 12.00 f2 - MOX-IRRF(EMP)\n");
  EXPECT_EQ(Contar("IRRFFOLHADEBITO", "CHAVEDEBITOFED = 2 AND SEQ = 2"), 1);
  // again: the earlier July debit goes and frees June; the new July debit
  // was worked out before the old one left, so it stays on its own, and a
  // later month gathers both
  g.Rodar("01/07/2025", "31/07/2025", p);
  EXPECT_EQ(Debitos(),
            "1 01/06/2025 5.00 f1 - MOX-IRRF(EMP)\n"
            "2 01/07/2025 7.00 f1 - MOX-IRRF(EMP)\n");
}

// A month that together with the open small debits stays below the minimum
// keeps its own small debit; the month that reaches it gathers all of them.
TEST_P(DebIRRFBanco, DebIRRFAbaixoDoMinimoComAcumuladoGravaOProprio) {
  Irrf(123, 1, D(2025, 6, 5), 3.00);
  Irrf(123, 2, D(2025, 7, 5), 4.00);
  Irrf(123, 3, D(2025, 8, 5), 5.00);
  const std::map<std::string, std::string> p{{"pGeraDarf", "3"}, {"pFormaGeracaoDarf", "1"}};
  TGerIRRFTeste g;
  g.Rodar("01/06/2025", "30/06/2025", p);
  g.Rodar("01/07/2025", "31/07/2025", p);
  EXPECT_EQ(Debitos(),
            "1 01/06/2025 3.00 f1 - MOX-IRRF(EMP)\n"
            "2 01/07/2025 4.00 f1 - MOX-IRRF(EMP)\n");
  g.Rodar("01/08/2025", "31/08/2025", p);
  EXPECT_EQ(Debitos(),
            "1 01/06/2025 3.00 f1 1|3 MOX-IRRF(EMP)\n"
            "2 01/07/2025 4.00 f1 1|3 MOX-IRRF(EMP)\n"
            "3 01/08/2025 12.00 f2 - MOX-IRRF(EMP)\n");
}

// An open small debit is gathered by one total only, even when several
// totals of the month share its origin key.
TEST_P(DebIRRFBanco, DebIRRFAcumuladoEntraEmUmTotalSo) {
  Irrf(123, 1, D(2025, 5, 5), 3.00);
  TGerIRRFTeste g;
  g.Rodar("01/05/2025", "31/05/2025", {{"pGeraDarf", "3"}, {"pFormaGeracaoDarf", "1"}});
  Irrf(123, 2, D(2025, 6, 5), 20.00);
  Irrf(124, 1, D(2025, 6, 5), 15.00);
  g.Rodar("01/06/2025", "30/06/2025", {{"pGeraDarf", "1"}, {"pFormaGeracaoDarf", "1"}});
  EXPECT_EQ(Debitos(),
            "1 01/05/2025 3.00 f1 1|3 MOX-IRRF(EMP)\n"
            "2 01/06/2025 15.00 f0 - MOX-IRRF(EMP)\n"
            "3 01/06/2025 23.00 f2 - MOX-IRRF(EMP)\n");
}

// Exactly the minimum is form 0, a cent less form 1; grouping 1 sums one
// employee's payments of a month, grouping 4 keeps every row.
TEST_P(DebIRRFBanco, DebIRRFFormaEAgrupamentos) {
  Irrf(123, 1, D(2024, 3, 5), 4.00);
  Irrf(123, 2, D(2024, 3, 25), 6.00);
  Irrf(124, 1, D(2024, 3, 10), 9.99);
  TGerIRRFTeste g;
  g.Rodar("01/03/2024", "31/03/2024", {{"pGeraDarf", "1"}, {"pFormaGeracaoDarf", "1"}});
  EXPECT_EQ(g.Totais(), 2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) FROM DEBITOFEDERAL WHERE VALORDEBITO = 10 AND FORMADEBITO = 0 "
                            "AND DATALCTOCTR = DATE '2024-03-01' AND DATAFINAL = DATE '2024-03-31' AND OBSERVDEBITO = 'Ana'")
                ->Fields(0)
                ->AsInteger(),
            1)
      << Debitos();
  EXPECT_EQ(Contar("DEBITOFEDERAL", "VALORDEBITO = 9.99 AND FORMADEBITO = 1"), 1) << Debitos();
  TGerIRRFTeste g4;
  g4.Rodar("01/03/2024", "31/03/2024", {{"pGeraDarf", "4"}, {"pFormaGeracaoDarf", "1"}});
  EXPECT_EQ(g4.Totais(), 3);
}

// Origin keys: form 3 with grouping 1 and the termination origins carries
// the contract in ten digits; grouping 5 notes the name and the IRRF type;
// a row paid before the employee's transfer into the company is left out.
TEST_P(DebIRRFBanco, DebIRRFChaveDeOrigemNotaETransferencia) {
  Irrf(123, 1, D(2025, 6, 5), 50.00, 8, 2);
  Irrf(124, 1, D(2025, 6, 3), 30.00, 9, 1);
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATATRANSFEMP = DATE '2025-06-04' WHERE CODIGOFUNCCONTR = 124");
  TGerIRRFTeste g;
  g.Rodar("01/06/2025", "30/06/2025", {{"pGeraDarf", "5"}, {"pFormaGeracaoDarf", "3"}, {"pOrigemIRRF", "8;9"}});
  EXPECT_EQ(Debitos(), "1 01/06/2025 50.00 f0 - MOX-IRRF(RESC-FUNC)0000000123\n");
  EXPECT_EQ(Contar("DEBITOFEDERAL", "OBSERVDEBITO = 'Ana - Tipo IRRF: Férias'"), 1);
  // rows already in a debit are left out when asked for the ones not generated
  Irrf(123, 2, D(2025, 6, 20), 40.00, 8, 2);
  TGerIRRFTeste g2;
  g2.Rodar("01/06/2025", "30/06/2025",
           {{"pGeraDarf", "4"}, {"pFormaGeracaoDarf", "4"}, {"pOrigemIRRF", "8;9"}, {"pIRRFGerado", "0"}});
  EXPECT_EQ(g2.Totais(), 1);
  EXPECT_EQ(Contar("DEBITOFEDERAL", "VALORDEBITO = 40 AND CHAVEORIGEM = 'MOX-IRRF(FER-FUNC)0000000123'"), 1)
      << Debitos();
}

// The holiday tables of a company's contracts read at once are those of
// the look-up of each contract: the schedule's own table where it says so,
// else the table of the establishment where the contract works.
TEST_P(DebIRRFBanco, DebIRRFTabelasFeriadoDaEmpresa) {
  Inserir("ESTAB", "CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB", VarArrayOf({1, 2, "Filial"}));
  for (auto [s, t] : {std::pair{1, 7}, {2, 8}})
    Inserir("CFGESTABMOX", "CODIGOEMPRESA, CODIGOESTAB, CODIGOTABFERESCALA", VarArrayOf({1, s, t}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", VarArrayOf({1, 123, D(2020, 1, 1), 1}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", VarArrayOf({1, 123, D(2025, 7, 1), 2}));
  Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB", VarArrayOf({1, 124, D(2020, 1, 1), 1}));
  Inserir("ESCALA", "CODIGOESCALA, TABELAFERIADO, CODIGOTABFERIADO", VarArrayOf({5, 1, 9}));
  Inserir("FUNCESCALA", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA", VarArrayOf({1, 124, D(2024, 1, 1), 5}));
  for (const auto& data : {pl::EncodeDate(2025, 6, 1), pl::EncodeDate(2025, 8, 1)}) {
    const auto todas = PegarTabelasFeriadoEmpresa(1, data);
    for (int c : {123, 124}) {
      const auto it = todas.find(c);
      EXPECT_EQ(it == todas.end() ? 0 : it->second, PegarTabelaFeriado(1, c, data)) << c;
    }
  }
  EXPECT_EQ(PegarTabelasFeriadoEmpresa(1, pl::EncodeDate(2025, 8, 1)).at(123), 8);
  EXPECT_EQ(PegarTabelasFeriadoEmpresa(1, pl::EncodeDate(2025, 8, 1)).at(124), 9);
}

// IRRF withheld in June (vacation paid on 05/06/2025, wages on 20/06) falls
// due on the 20th of July, a Sunday: Friday 18/07/2025, never in June itself;
// the debit carries the IRRF bases. A row recorded without its DARF code is
// the employee's 0561; a director's is left out and named, the other rows
// still make their debits.
TEST_P(DebIRRFBanco, DebIRRFVencimentoNoMesSeguinteESemCodigoRecusado) {
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR", VarArrayOf({1, "Empregado", "1"}));
  Inserir("TIPOCONTRATO", "CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR", VarArrayOf({2, "Diretor", "04"}));
  pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOTIPOCONTR = 2 WHERE CODIGOFUNCCONTR = 124");
  Irrf(123, 1, D(2025, 6, 5), 50.00, 5, 1, 3200.00);
  Irrf(123, 2, D(2025, 6, 20), 10.00, 1, 1, 1800.00);
  // code 0: the employee's is the legal 0561, the director's cannot be told
  for (const auto& [contrato, valor, base] : {std::tuple{123, 5.00, 400.00}, std::tuple{124, 30.00, 900.00}})
    Inserir("IRRFFOLHA",
            "CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, ORIGEMIRRF, COMPET, DATAPGTO, VALORIRRF, TIPOIRRF, CODIGOIMPOSTO, "
            "VARIACAOIMPOSTO, CODIGOESTAB, BASEIRRF",
            VarArrayOf({1, contrato, 3, 5, D(2025, 6, 10), D(2025, 6, 10), valor, 1, 0, 0, 1, base}));
  TGerIRRFTeste g;
  g.Rodar("01/06/2025", "30/06/2025", {{"pGeraDarf", "3"}, {"pFormaGeracaoDarf", "1"}});
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, VALORDEBITO, DATAVENCIMENTO, BASECALCULO FROM DEBITOFEDERAL "
      "ORDER BY VARIACAOIMPOSTO");
  // the employee's code-0 row: 561/0, its own debit
  ASSERT_FALSE(ds->Eof());
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 561);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 0);
  EXPECT_EQ(Valor2(ds->Fields(2)->AsFloat()), "5.00");
  EXPECT_EQ(DD(ds->Fields(3)->AsDateTime()), "18/07/2025");
  EXPECT_EQ(Valor2(ds->Fields(4)->AsFloat()), "400.00");
  // the rows recorded with 561/1
  ds->Next();
  ASSERT_FALSE(ds->Eof());
  EXPECT_EQ(ds->Fields(0)->AsInteger(), 561);
  EXPECT_EQ(ds->Fields(1)->AsInteger(), 1);
  EXPECT_EQ(Valor2(ds->Fields(2)->AsFloat()), "60.00");  // 50.00 + 10.00
  EXPECT_EQ(DD(ds->Fields(3)->AsDateTime()), "18/07/2025");
  EXPECT_EQ(Valor2(ds->Fields(4)->AsFloat()), "5000.00");  // bases 3200.00 + 1800.00
  ds->Next();
  EXPECT_TRUE(ds->Eof());
  const std::string arvore = g.MsgTreeProprio().ParaTexto();
  EXPECT_NE(arvore.find("IRRF de Bia (contrato 124, pagamento 10/06/2025) sem código de recolhimento"),
            std::string::npos)
      << arvore;
}

INSTANTIATE_TEST_SUITE_P(Firebird, DebIRRFBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, DebIRRFBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
