#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the whole
// employer-contribution run of a small company, from the calculated events
// to the stored bases, the charges and their rounding to the cent.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/StrUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Aviso.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronal.h"
#include "wagecore/procedures/base/ConfigEmpresaSubstituto.h"

namespace teste {

class CasosCalculoPatronalCompleto : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    UsarCalculoPatronaleSocialAtual() = [](int, pl::TDateTime) { return true; };
    pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
    Cenario();
  }
  void TearDown() override {
    UsarCalculoPatronaleSocialAtual() = nullptr;
    pl::nConfig().LimparValores();
    pl::LimparExternalVars();
    pl::FecharConexao();
  }

  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }
  static pl::Variant D(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

  // An establishment with its lotação and FAP/RAT rates.
  static void Estab(int estab) {
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, TIPOINSCR) VALUES (1, :S, 1)", pl::Variant(estab));
    Sql("INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, ORIGEMLOTACAO, CODIGOFPAS, "
        "TIPOLOTACAO, CODIGOLOTACAO) VALUES (1, :S, :D, 3, 515, 1, :L)",
        pl::Variant{estab, D(2020, 1, 1), 100 + estab});
    Sql("INSERT INTO INTEGRACAOFAPESTAB (CODIGOEMPRESA, CODIGOESTAB, ANO, MES, PERCENTUALFAP, PERCENTUALRAT) "
        "VALUES (1, :S, 2024, 1, 1, 2)",
        pl::Variant(estab));
  }
  // An employee of category 101 in `estab` with the salary `valor` in the
  // monthly period of March 2024.
  static void Funcionario(int contrato, int estab, double valor) {
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL) VALUES (1, :C, :C, 1, :D, 101)",
        pl::Variant{contrato, D(2020, 1, 1)});
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
        "VALUES (1, :C, :D, :S, '01')",
        pl::Variant{contrato, D(2020, 1, 1), estab});
    Sql("INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES (1, :C, :D, 1)",
        pl::Variant{contrato, D(2020, 1, 1)});
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
        "VALUES (1, :C, 1, :D)",
        pl::Variant{contrato, D(2020, 1, 1)});
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, :C, 1, 1, :V)",
        pl::Variant{contrato, valor});
  }

  // Company 1, competence March 2024, monthly period 1, event 1 a salary
  // with INSS and FGTS incidence 11. Employer INSS: one rule of 7.5 % on
  // incidence 11. Contract 1 (establishment 1) earns 1,000.00; contract 2
  // (establishment 2, a group of its own) 333.33.
  void Cenario() {
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA) VALUES (1)");
    Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB, INDTRIBFOLHAPIS) VALUES (1, :D, 1, 0)",
        D(2020, 1, 1));
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
        "CODIGOEVENTOESOCIAL) VALUES (1, 1, 11, 11, '00', 1000)");
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 1, 1, :C)",
        D(2024, 3, 1));
    Sql("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, CODIGOGRUPOIMPOSTO, "
        "INDAPURACAO, INCIDESOCIALSOMA, TIPOALIQUOTA, ALIQUOTA) VALUES (1138, 1, 1, :D, 80, 1, '11', 1, 7.5)",
        D(2020, 1, 1));
    // The FGTS rule of the table in force (monthly, category 101) listed
    // among the rules too: its group is what the FGTS rounding reads.
    Sql("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, CODIGOGRUPOIMPOSTO, "
        "INDAPURACAO, INCIDESOCIALSOMA, TIPOALIQUOTA, ALIQUOTA) VALUES (1000, 11, 2, :D, 82, 1, '11', 1, 8)",
        D(2020, 1, 1));
    Estab(1);
    Estab(2);
    Funcionario(1, 1, 1000.00);
    Funcionario(2, 2, 333.33);
  }

  static std::unique_ptr<TCalculoPatronal> Execucao() {
    auto c = std::make_unique<TCalculoPatronal>();
    c->Compet = pl::EncodeDate(2024, 3, 1);
    c->Empresas = "1";
    return c;
  }

  // Rows of a query as texts: the columns joined by "/", the last
  // `valores` as amounts, the very last after "=".
  static std::vector<std::string> Linhas(const std::string& sql, int valores = 1) {
    auto q = pl::ExecutarSQL(sql);
    std::vector<std::string> r;
    const int n = q->FieldCount();
    for (q->First(); !q->Eof(); q->Next()) {
      std::string l;
      for (int i = 0; i < n - valores; ++i) l += (i ? "/" : "") + pl::Trim(q->Fields(i)->AsString());
      for (int i = n - valores; i < n; ++i) {
        char valor[32];
        std::snprintf(valor, sizeof valor, "%.2f", q->Fields(i)->AsFloat());
        l += std::string(i == n - 1 ? "=" : "/") + valor;
      }
      r.push_back(l);
    }
    return r;
  }
  static std::vector<std::string> Bases() {
    return Linhas(
        "SELECT CODIGOGRUPOIMPOSTO, CODIGOFUNCCONTR, INCIDESOCIAL, VALOR FROM CALCULOESOCIAL "
        "ORDER BY CODIGOGRUPOIMPOSTO, CODIGOFUNCCONTR, INCIDESOCIAL");
  }
  static std::vector<std::string> Encargos() {
    return Linhas(
        "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOFUNCCONTR, BASECALCULO, VALOR FROM CALCULOENCARGOS "
        "ORDER BY CODIGOIMPOSTO, CODIGOFUNCCONTR",
        2);
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosCalculoPatronalCompleto, RunRecordsBasesAndChargesRoundedToTheChargeOnTheTotal) {
  pl::TnAviso aviso;
  auto c = Execucao();
  c->Aviso = &aviso;
  c->ExecutarCalculo();
  EXPECT_NE(aviso.ParaTexto().find("Cálculo Patronal eSocial Concluído"), std::string::npos) << aviso.ParaTexto();
  EXPECT_EQ(Bases(), (std::vector<std::string>{"80/1/11=1000.00", "80/2/11=333.33", "82/1/11=1000.00",
                                               "82/2/11=333.33"}));
  // FGTS 8 %: 80.00; 26.6664 kept to the truncated 26.66. INSS 7.5 %:
  // 75.00; 24.99975 kept to the truncated 24.99.
  EXPECT_EQ(Encargos(), (std::vector<std::string>{"1000/11/1/1000.00=80.00", "1000/11/2/333.33=26.66",
                                                  "1138/1/1/1000.00=75.00", "1138/1/2/333.33=24.99"}))
      << aviso.ParaTexto();
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
}

TEST_P(CasosCalculoPatronalCompleto, TheTaxRowsOfThePeriodTakeTheNewTotals) {
  Sql("INSERT INTO IMPOSTODETALHE (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTO, VARIACAOIMPOSTODCTFWEB) VALUES (1138, 1, 1)");
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
      "BASEINSSEMP, INSSPARTEEMP) VALUES (1, 1, 1, 1, 1, '1', 5, 5)");
  Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, "
      "BASEINSSEMP, INSSPARTEEMP) VALUES (1, 1, 2, 1, 2, '1', 5, 5)");
  auto c = Execucao();
  c->CodigoPerCalculo = 1;
  c->ExecutarCalculo();
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, BASEINSSEMP, INSSPARTEEMP FROM IMPOSTOCALCULO ORDER BY CODIGOFUNCCONTR",
                   2),
            (std::vector<std::string>{"1/1000.00=75.00", "2/333.33=24.99"}));
}

TEST_P(CasosCalculoPatronalCompleto, ARunAgainReplacesTheChargesOfTheCompetence) {
  Execucao()->ExecutarCalculo();
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 2000 WHERE CODIGOFUNCCONTR = 1");
  Execucao()->ExecutarCalculo();
  EXPECT_EQ(Encargos(), (std::vector<std::string>{"1000/11/1/2000.00=160.00", "1000/11/2/333.33=26.66",
                                                  "1138/1/1/2000.00=150.00", "1138/1/2/333.33=24.99"}));
}

TEST_P(CasosCalculoPatronalCompleto, AnEmployeeWithoutFapIsSkippedWithItsNotice) {
  Sql("DELETE FROM INTEGRACAOFAPESTAB WHERE CODIGOESTAB = 2");
  pl::TnAviso aviso;
  auto c = Execucao();
  c->Aviso = &aviso;
  c->ExecutarCalculo();
  EXPECT_NE(aviso.ParaTexto().find("Necessário Informar Percentual RAT e FAP"), std::string::npos);
  EXPECT_EQ(Encargos(), (std::vector<std::string>{"1000/11/1/1000.00=80.00", "1138/1/1/1000.00=75.00"}));
}

// Contract 3 (establishment 1, 1.333,33) shares contract 1's groups. A run
// of the company, then contract 1 raised from 1.000,00 to 2.000,00 and run
// again by each road: one pass on the raised data leaves the same cents.
//   INSS 7,5 %: 2.000,00 -> 150,00 and 1.333,33 -> 99,99975 = 100,00; the
//   group 3.333,33 x 7,5 % = 249,99975, truncated 249,99: a cent less, to
//   the largest charge, contract 1's: 149,99 and 100,00. (Before the raise:
//   75,00 and 100,00 on 2.333,33 -> 174,99, the cent from contract 3:
//   99,99; a run of contract 1 alone used to keep that 99,99 and leave
//   150,00.)
//   FGTS 8 %: 160,00 and 106,6664 = 106,67; 3.333,33 x 8 % = 266,6664,
//   truncated 266,66: contract 1's 159,99 and 106,67 (before: 106,66).
//   Contract 2 alone in establishment 2: 333,33 -> 24,99 and 26,66.
TEST_P(CasosCalculoPatronalCompleto, TheGroupsCentsAreTheSameWhicheverContractsARunCalculates) {
  Funcionario(3, 1, 1333.33);
  struct TCaso {
    const char* caminho;
    std::vector<const char*> execucoes;  // each a selection of contracts, "" all of them
  };
  const TCaso casos[] = {
      {"a empresa toda", {""}},
      {"o contrato 1", {"1"}},
      {"o contrato 3, depois o 1", {"3", "1"}},
      {"os contratos 1 e 2", {"1;2"}},
  };
  const std::vector<std::string> umaPassagem{"1000/11/1/2000.00=159.99", "1000/11/2/333.33=26.66",
                                             "1000/11/3/1333.33=106.67", "1138/1/1/2000.00=149.99",
                                             "1138/1/2/333.33=24.99",   "1138/1/3/1333.33=100.00"};
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.caminho);
    Sql("DELETE FROM CALCULOENCARGOS");
    Sql("DELETE FROM CALCULOESOCIAL");
    Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 1000 WHERE CODIGOFUNCCONTR = 1");
    Execucao()->ExecutarCalculo();
    ASSERT_EQ(Encargos(), (std::vector<std::string>{"1000/11/1/1000.00=80.00", "1000/11/2/333.33=26.66",
                                                    "1000/11/3/1333.33=106.66", "1138/1/1/1000.00=75.00",
                                                    "1138/1/2/333.33=24.99", "1138/1/3/1333.33=99.99"}));
    Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 2000 WHERE CODIGOFUNCCONTR = 1");
    for (const char* funcs : caso.execucoes) {
      auto c = Execucao();
      c->Funcs = funcs;
      c->ExecutarCalculo();
    }
    EXPECT_EQ(Encargos(), umaPassagem);
  }
}

// Contract 3 (1.333,33) paid in period 2, a complementary payroll (kind 7)
// of the competence: its rows share contract 1's groups. Period 2's run,
// contract 1 at 1.000,00: 75,00 and 99,99 (the cent of 2.333,33 x 7,5 % =
// 174,99 from the larger 100,00). Contract 1 raised to 2.000,00 and period
// 1 run: the cent goes to 150,00 (149,99) and contract 3's row is back to
// 100,00, and period 2's tax row follows it, as period 1's does.
TEST_P(CasosCalculoPatronalCompleto, TheTaxRowsOfAnotherPeriodFollowTheCentsTheRoundingMoved) {
  Sql("INSERT INTO IMPOSTODETALHE (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTO, VARIACAOIMPOSTODCTFWEB) VALUES (1138, 1, 1)");
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, TIPODCTOCOMPL, COMPET) "
      "VALUES (1, 2, 7, 1, :C)",
      D(2024, 3, 1));
  Funcionario(3, 1, 1333.33);
  Sql("UPDATE FUNCPERCALCULO SET CODIGOPERCALCULO = 2 WHERE CODIGOFUNCCONTR = 3");
  Sql("UPDATE CALCULOEVENTO SET CODIGOPERCALCULO = 2 WHERE CODIGOFUNCCONTR = 3");
  for (const auto& [periodo, contrato, estab] : std::vector<std::tuple<int, int, int>>{{1, 1, 1}, {2, 3, 1}})
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "COMPROCESSO, BASEINSSEMP, INSSPARTEEMP) VALUES (1, :P, :F, 1, :S, '1', 5, 5)",
        pl::Variant{periodo, contrato, estab});
  const auto rodar = [](int periodo, const char* funcs) {
    auto c = Execucao();
    c->CodigoPerCalculo = periodo;
    c->Funcs = funcs;
    c->ExecutarCalculo();
  };
  const char* const totais =
      "SELECT CODIGOPERCALCULO, CODIGOFUNCCONTR, BASEINSSEMP, INSSPARTEEMP FROM IMPOSTOCALCULO ORDER BY 1, 2";
  rodar(2, "");
  // Period 1's tax row too: the rounding wrote its contract 2's 24,99.
  ASSERT_EQ(Linhas(totais, 2), (std::vector<std::string>{"1/1/1000.00=75.00", "2/3/1333.33=99.99"}));
  Sql("UPDATE CALCULOEVENTO SET VALOREVENTO = 2000 WHERE CODIGOFUNCCONTR = 1");
  rodar(1, "1");
  EXPECT_EQ(Linhas(totais, 2), (std::vector<std::string>{"1/1/2000.00=149.99", "2/3/1333.33=100.00"}));
}

// A 13th-salary period (type 21) of the competence beside the month's, its
// employee in establishment 2 with the month's contract 2: the 13th's base
// is of the annual apuração, its charge by the annual rule. Each apuração
// is declared on its own, so each group of the rounding is of one apuração:
// 333.33 x 7.5 % = 24.99975 in each keeps the truncated 24.99 in each (the
// two together, 49.99 on 666.66, took a cent from one of them only).
TEST_P(CasosCalculoPatronalCompleto, TheMonthsAndThe13thsChargesAreRoundedEachInItsApuracao) {
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
      "CODIGOEVENTOESOCIAL) VALUES (5, 1, 12, 0, '00', 1000)");
  Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET) VALUES (1, 2, "
      "21, :C)",
      D(2024, 3, 1));
  Sql("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, "
      "CODIGOGRUPOIMPOSTO, "
      "INDAPURACAO, INCIDESOCIALSOMA, TIPOALIQUOTA, ALIQUOTA) VALUES (1138, 1, 3, :D, 80, 2, '12', 1, 7.5)",
      D(2020, 1, 1));
  Funcionario(4, 2, 0);
  Sql("DELETE FROM CALCULOEVENTO WHERE CODIGOFUNCCONTR = 4");
  Sql("UPDATE FUNCPERCALCULO SET CODIGOPERCALCULO = 2 WHERE CODIGOFUNCCONTR = 4");
  Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, "
      "VALOREVENTO) "
      "VALUES (1, 4, 2, 5, 333.33)");
  Execucao()->ExecutarCalculo();
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, INDAPURACAO, REGRA, CODIGOFUNCCONTR, BASECALCULO, VALOR FROM "
                   "CALCULOENCARGOS WHERE CODIGOIMPOSTO = 1138 ORDER BY CODIGOFUNCCONTR",
                   2),
            (std::vector<std::string>{"1138/1/1/1/1000.00=75.00", "1138/1/1/2/333.33=24.99",
                                      "1138/2/3/4/333.33=24.99"}));
}

// A month whose only calculation bears FGTS and no INSS (the 13th's
// advance, type 20: its INSS is due with the 13th) has its FGTS bases and
// charges: the company is taken by the FGTS incidence too.
TEST_P(CasosCalculoPatronalCompleto, AMonthWithOnlyTheAdvanceOfThe13thHasItsFGTS) {
  Sql("UPDATE EVENTO SET INCIDESOCIALCP = 0, INCIDESOCIALFGTS = 12");
  Sql("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 20");
  Sql("INSERT INTO REGRAENCARGOESOCIAL (CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, "
      "CODIGOGRUPOIMPOSTO, "
      "INDAPURACAO, INCIDESOCIALSOMA, TIPOALIQUOTA, ALIQUOTA) VALUES (1000, 12, 4, :D, 82, 1, '12', 1, 8)",
      D(2020, 1, 1));
  Execucao()->ExecutarCalculo();
  EXPECT_EQ(Bases(), (std::vector<std::string>{"82/1/12=1000.00", "82/2/12=333.33"}));
  EXPECT_EQ(Encargos(), (std::vector<std::string>{"1000/12/1/1000.00=80.00", "1000/12/2/333.33=26.66"}));
}

// The bases step alone over events whose incidences differ per tax group:
// each group sums the events its own incidence admits with its own sign
// (group 80 turns incidence 31 round), group 82 leaves out the categories
// outside its list, negative sums are dropped, and the contract's work
// place is the latest up to the end of the competence (the filter by
// establishment reads it; a contract placed only later has no bases).
TEST_P(CasosCalculoPatronalCompleto, EachGroupTakesItsOwnIncidencesCategoriesAndLatestPlace) {
  Sql("UPDATE ESOCIALCFG SET INDTRIBFOLHAPIS = 1");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
      "CODIGOEVENTOESOCIAL) VALUES (2, 3, 31, 11, '00', 1000)");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
      "CODIGOEVENTOESOCIAL) VALUES (3, 1, 0, 12, '00', 1000)");
  Sql("INSERT INTO EVENTO (CODIGOEVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP, "
      "CODIGOEVENTOESOCIAL) VALUES (4, 1, 0, 0, '51', 1000)");
  for (const auto& [evento, valor] : std::vector<std::pair<int, double>>{{2, 100.00}, {3, 50.00}, {4, 70.00}})
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 1, 1, :E, :V)",
        pl::Variant{evento, valor});
  // Contract 2: category 305 (not in group 82's list), moved to
  // establishment 1 only after the competence.
  Sql("UPDATE FUNCCONTRATO SET CATEGESOCIAL = 305 WHERE CODIGOFUNCCONTR = 2");
  Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) "
      "VALUES (1, 2, :D, 1, '01')",
      D(2024, 4, 10));
  // Contract 3: placed only from April.
  Funcionario(3, 1, 500.00);
  Sql("UPDATE FUNCLOCAL SET DATATRANSF = :D WHERE CODIGOFUNCCONTR = 3", D(2024, 4, 1));

  struct TCaso {
    const char* estabs;
    std::vector<std::string> bases;
  };
  // Contract 1, group 80: 1,000.00 (11) and the discount of incidence 31
  // turned positive, 100.00; group 82: 1,000.00 - 100.00 (11) and 50.00
  // (12); group 83: 70.00 (51), the discount's '00' left out.
  const TCaso casos[] = {
      {"", {"80/1/11=1000.00", "80/1/31=100.00", "80/2/11=333.33", "82/1/11=900.00", "82/1/12=50.00", "83/1/51=70.00"}},
      {"2", {"80/2/11=333.33"}},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(std::string("estabelecimentos '") + caso.estabs + "'");
    Sql("DELETE FROM CALCULOESOCIAL");
    TBaseCalculo b;
    b.Compet = pl::EncodeDate(2024, 3, 1);
    b.Empresas = "1";
    b.Estabs = caso.estabs;
    b.CalcularTerceiros = false;
    b.ExecutarCalculo();
    EXPECT_EQ(Bases(), caso.bases);
  }
}

}  // namespace teste
