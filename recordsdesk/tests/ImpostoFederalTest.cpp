// The apuração of the federal taxes and contributions on both databases:
// the DCTFWeb debits of the employer charges, the retention totals, the
// compensation with the competence's credits, the FGTS debits of companies
// and employees and the PIS/PASEP rows for the fiscal module.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/Container.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "recordsdesk/taxdebits/federal/nDPGerarImpostoFederal.h"
#include "recordsdesk/taxdebits/federal/nMoxApurarRetencaoINSSServicosPrestados.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace {

using pl::EncodeDate;
using pl::TDateTime;
using pl::VarArrayOf;
using pl::Variant;

Variant Dia(int a, int m, int d) { return Variant::FromDate(EncodeDate(a, m, d)); }

class TTelaImpFed : public TnDPGerarImpostoFederal {
 public:
  // Raised by the fiscal module's answer for a company (a database failure
  // in the middle of the PIS/PASEP rows).
  int falharApuracaoFiscal = 0;
  // The due-date generations asked for, and the due date they write.
  std::vector<std::string> vencimentos;
  Variant vencimentoGerado = Variant::Null();
  // false: only what vencimentoGerado writes, as a process that leaves no
  // due date would; true: the real process runs after it
  bool processoReal = true;
  // The due-date generation undoes the whole transaction it runs in, as a
  // nested step that rolls back does.
  bool desfazerTransacao = false;
  TTelaImpFed() { AfterConstruction(); }
  ~TTelaImpFed() override { BeforeDestruction(); }
  std::string Rodar(const std::string& compet, const std::string& ind, const std::string& empresas = "1") {
    Item("pCompet").SetAsString(compet);
    Item("pIndApuracao").SetAsString(ind);
    Item("pCodigoEmpresa").SetAsString(empresas);
    Executar();
    return MsgTreeProprio().ParaTexto();
  }

 protected:
  void GerarVencimentos(int imposto, int variacao, TDateTime inicio, TDateTime fim) override {
    if (desfazerTransacao) {
      pl::nDMConexao()->StartTransaction(1);
      pl::nDMConexao()->RollBack(1);
      return;
    }
    vencimentos.push_back(std::to_string(imposto) + "/" + std::to_string(variacao) + " " +
                          pl::FormatDateTime("dd/mm/yyyy", inicio) + "-" +
                          pl::FormatDateTime("dd/mm/yyyy", fim));
    // every month of the range, as the real generation does
    for (TDateTime m = pl::StartOfTheMonth(inicio); !vencimentoGerado.IsNull() && m <= fim;
         m = pl::IncMonth(m))
      pl::ExecutarSQLDireto(
          "INSERT INTO IMPOSTOVENCIMENTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, "
          "VENCIMENTOQUOTA1) VALUES (:A, :B, :C, :D)",
          VarArrayOf({imposto, variacao, Variant::FromDate(m), vencimentoGerado}));
    if (processoReal) TnDPGerarImpostoFederal::GerarVencimentos(imposto, variacao, inicio, fim);
  }
  bool ExisteApuracaoPeriodo(int empresa, int a, int b, TDateTime mes) override {
    if (empresa == falharApuracaoFiscal) throw pl::Exception("falha de leitura do fiscal");
    return TnDPGerarImpostoFederal::ExisteApuracaoPeriodo(empresa, a, b, mes);
  }
};

class ImpFedApuracaoBanco : public teste_regras::BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    pl::nConfig().SetValor("HabilitaFGTSDigital", "0");
    for (int imposto : {1082, 1138, 1099})
      Inserir("REGRAENCARGOESOCIAL", "CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, DATAINICIAL, CODIGOGRUPOIMPOSTO",
              VarArrayOf({imposto, 1, 1, Dia(2020, 1, 1), 80}));
    Inserir("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, VENCIMENTOQUOTA1",
            VarArrayOf({1138, 1, Dia(2025, 6, 1), Dia(2025, 7, 18)}));
    Inserir("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, VENCIMENTOQUOTA1",
            VarArrayOf({1082, 1, Dia(2025, 6, 1), Dia(2025, 7, 18)}));
  }
  void TearDown() override {
    pl::nConfig().LimparValores();
    BancoRegras::TearDown();
  }
  // A charge of a contract in June (or the month given).
  static void Encargo(int empresa, int imposto, int contrato, double valor, int mes = 6, int ind = 1,
                      Variant outraEmpresa = Variant::Null(), int periodo = 10) {
    Inserir(
        "CALCULOENCARGOS",
        "CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, "
        "INDAPURACAO, SEQ, REGRA, ORIGEMLOTACAO, CODIGOOUTEMP, BASECALCULO, VALOR",
        VarArrayOf({imposto, 1, Dia(2025, mes, 1), empresa, periodo, contrato, ind, 1, 1,
                    outraEmpresa.IsNull() ? Variant::Null() : Variant(1), outraEmpresa, valor * 5, valor}));
  }
  static void CreditoESocial(int empresa, int incidencia, double valor, int contrato = 1, int ind = 1,
                             int mes = 6) {
    Inserir(
        "CALCULOESOCIAL",
        "CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CATEGESOCIAL, "
        "INCIDESOCIAL, INDAPURACAO, SEQ, VALOR",
        VarArrayOf({"80", Dia(2025, mes, 1), empresa, 10, contrato, 101, incidencia, ind, 1, valor}));
  }
  static double Soma(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Fields(0)->IsNull() ? 0 : ds->Fields(0)->AsFloat();
  }
  static std::string Linhas(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? "|" : "") + ds->Fields(i)->AsString();
      r += "\n";
    }
    return r;
  }
};

// Two runs of June leave one set of generated debits: one per tax of the
// company's own charges, one for the construction work of another company
// with its registration; other origins and the annual form stay.
TEST_P(ImpFedApuracaoBanco, DebitosDosEncargosUmConjuntoPorCompetencia) {
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL, NOMEOUTEMP",
          VarArrayOf({5, 3, "123456789012", "Obra Centro"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOBRA", VarArrayOf({1, 5, 1}));
  Encargo(1, 1138, 1, 100.10);
  Encargo(1, 1138, 2, 50.05);
  Encargo(1, 1082, 1, 20.00);
  Encargo(1, 1138, 3, 30.00, 6, 1, 5);
  Encargo(1, 1099, 1, 7.00);    // no due date
  Encargo(2, 1138, 1, 999.00);  // not selected
  Inserir("DEBITOFEDERAL",
          "CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, DATAFINAL, FORMAPAGAMENTO, CHAVEORIGEM",
          VarArrayOf({1, 7, Dia(2025, 6, 1), Dia(2025, 6, 30), 1, Variant::Null()}));
  Inserir("DEBITOFEDERAL",
          "CODIGOEMPRESA, CHAVEDEBITOFED, DATALCTOCTR, DATAFINAL, FORMAPAGAMENTO, CHAVEORIGEM",
          VarArrayOf({1, 8, Dia(2025, 6, 1), Dia(2025, 6, 30), 4, "MOX-DCTFWEB"}));
  for (int origem : {21, 22, 23, 24, 27})
    Inserir("CREDITOFEDERAL",
            "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, DATALCTOCTR, ORIGEMCREDITO, VALORCREDITO",
            VarArrayOf({1, 7, 1, origem, Dia(2025, 6, 1), origem, 1.0}));
  for (int vez = 0; vez < 2; ++vez) {
    TTelaImpFed t;
    t.processoReal = false;
    const std::string arvore = t.Rodar("06/2025", "1");
    EXPECT_NE(arvore.find("Impostos Federais gerados com sucesso!"), std::string::npos) << arvore;
    EXPECT_NE(arvore.find("imposto 1099/1 na competência 06/2025"), std::string::npos) << arvore;
  }
  EXPECT_EQ(
      Linhas(
          "SELECT CODIGOIMPOSTO, VALORREAL, VALORDEBITO, CODIGOESTAB, NUMEROQUOTA, FORMADEBITO, "
          "SITUACAODEBITO, FORMAPAGAMENTO, DATALCTOCTR, DATAFINAL, DATAVENCIMENTO, INSCRFEDERAL, TIPOINSCR, "
          "OBSERVDEBITO, ORIGEMDADO FROM DEBITOFEDERAL WHERE CHAVEORIGEM = 'MOX-DCTFWEB' AND "
          "FORMAPAGAMENTO = 1 ORDER BY CODIGOIMPOSTO, VALORREAL"),
      "1082|20|20|1|0|0|1|1|01/06/2025|30/06/2025|18/07/2025||0||1\n"
      "1099|7|7|1|0|0|1|1|01/06/2025|30/06/2025|||0||1\n"
      "1138|30|30|1|0|0|1|1|01/06/2025|30/06/2025|18/07/2025|123456789012|3|Obra Centro|1\n"
      "1138|150,15|150,15|1|0|0|1|1|01/06/2025|30/06/2025|18/07/2025||0||1\n");
  // the second run's keys follow the company's highest
  EXPECT_EQ(
      Linhas("SELECT MIN(CHAVEDEBITOFED), MAX(CHAVEDEBITOFED) FROM DEBITOFEDERAL WHERE FORMAPAGAMENTO = 1 "
             "AND CHAVEORIGEM = 'MOX-DCTFWEB'"),
      "9|12\n");
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CHAVEDEBITOFED IN (7, 8)"), 2);
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CODIGOEMPRESA = 2"), 0);
  EXPECT_EQ(
      Linhas("SELECT ORIGEMCREDITO FROM CREDITOFEDERAL WHERE CHAVEDEBITOFED = 7 ORDER BY ORIGEMCREDITO"),
      "23\n27\n");
}

// Each debit carries the base its charges were computed on: the sum of the
// charges' bases of its code (the employees' 1082 and the employer's 1138
// over two contracts each), not 0.
TEST_P(ImpFedApuracaoBanco, DebitoLevaABaseDosEncargos) {
  Encargo(1, 1138, 1, 100.10);  // base 500.50
  Encargo(1, 1138, 2, 50.05);   // base 250.25
  Encargo(1, 1082, 1, 20.00);   // base 100.00
  Encargo(1, 1082, 2, 11.11);   // base 55.55
  TTelaImpFed t;
  t.processoReal = false;
  t.Rodar("06/2025", "1");
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, BASECALCULO, VALORDEBITO FROM DEBITOFEDERAL WHERE CHAVEORIGEM = "
                   "'MOX-DCTFWEB' ORDER BY CODIGOIMPOSTO"),
            "1082|155,55|31,11\n"
            "1138|750,75|150,15\n");
  EXPECT_DOUBLE_EQ(Soma("SELECT SUM(BASECALCULO) FROM DEBITOFEDERAL WHERE CODIGOIMPOSTO = 1138"),
                   Soma("SELECT SUM(BASECALCULO) FROM CALCULOENCARGOS WHERE CODIGOIMPOSTO = 1138"));

  // With the payroll's tax rows the employees' contribution names the
  // employees' INSS base of its contracts (a charge computed on the amounts
  // withheld has them as its own base); a contract without 1082 is left out,
  // and so are the contracts whose 1082 is of another competence (May, its
  // own period) or of the annual indicator.
  for (auto [periodo, contrato, seq, base] : {std::tuple{10, 1, 1, 700.00},
                                              {10, 1, 2, 500.00},
                                              {10, 2, 1, 800.00},
                                              {10, 3, 1, 999.00},
                                              {9, 5, 1, 555.00},
                                              {10, 6, 1, 666.00}})
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC",
            VarArrayOf({1, periodo, contrato, seq, base}));
  Encargo(1, 1082, 5, 7.00, 5, 1, Variant::Null(), 9);
  Encargo(1, 1082, 6, 9.00, 6, 2);
  TTelaImpFed t2;
  t2.processoReal = false;
  t2.Rodar("06/2025", "1");
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, BASECALCULO, VALORDEBITO FROM DEBITOFEDERAL WHERE CHAVEORIGEM = "
                   "'MOX-DCTFWEB' ORDER BY CODIGOIMPOSTO"),
            "1082|2000|31,11\n"
            "1138|750,75|150,15\n");
}

// The indicator: annual outside December stops before anything is written;
// in December it writes form 4 and deletes only the origin-23 credits; a
// value that is not a number is the monthly apuração.
TEST_P(ImpFedApuracaoBanco, IndicadorDeApuracao) {
  Encargo(1, 1138, 1, 100.00);
  Encargo(1, 1138, 1, 40.00, 12, 2);
  {
    TTelaImpFed t;
    EXPECT_EQ(teste_regras::MensagemDe([&] { t.Rodar("06/2025", "2"); }),
              "Só é possível utilizar a Indicação de Apuração Anual na competência Dezembro");
  }
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 0);
  for (int origem : {21, 23})
    Inserir("CREDITOFEDERAL", "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, DATALCTOCTR, ORIGEMCREDITO",
            VarArrayOf({1, 99, 1, origem, Dia(2025, 12, 1), origem}));
  {
    TTelaImpFed t;
    t.Rodar("12/2025", "2");
  }
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, FORMAPAGAMENTO, VALORDEBITO FROM DEBITOFEDERAL"), "1138|4|40\n");
  EXPECT_EQ(Linhas("SELECT ORIGEMCREDITO FROM CREDITOFEDERAL"), "21\n");
  {
    // the indicator not given
    TTelaImpFed t;
    t.Item("pCompet").SetAsString("06/2025");
    t.Item("pCodigoEmpresa").SetAsString("1");
    t.Executar();
    EXPECT_EQ(t.GetIndApuracao(), 1);
  }
  EXPECT_EQ(Contar("DEBITOFEDERAL", "FORMAPAGAMENTO = 1 AND VALORDEBITO = 100"), 1);
}

// A debit that cannot be written undoes the deletion with it: the earlier
// debits and compensation credits stay, the error is reported and the run
// goes on. A competence without charges is told so, its debits deleted.
TEST_P(ImpFedApuracaoBanco, FalhaNaGravacaoPreservaDebitosAnteriores) {
  Encargo(1, 1138, 1, 100.00);
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  CreditoESocial(1, 51, 10.00);
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  ASSERT_EQ(Contar("CREDITOFEDERAL", "ORIGEMCREDITO = 21"), 1);
  const std::string antes = Linhas("SELECT CHAVEDEBITOFED, VALORDEBITO, SITUACAODEBITO FROM DEBITOFEDERAL");
  // a registration wider than the debit's column
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL, NOMEOUTEMP",
          VarArrayOf({5, 3, "12345678901234567890", "Obra"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOBRA", VarArrayOf({1, 5, 1}));
  Encargo(1, 1138, 2, 30.00, 6, 1, 5);
  {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1");
    EXPECT_NE(arvore.find("Ocorreu um erro ao gerar os Impostos Federais: "), std::string::npos) << arvore;
    EXPECT_EQ(arvore.find("Impostos Federais gerados com sucesso!"), std::string::npos) << arvore;
    EXPECT_NE(arvore.find("As compensações dos Impostos Federais não foram geradas"), std::string::npos)
        << arvore;
    EXPECT_NE(arvore.find("Geração IRRF Terceiros/Outras Empresas"), std::string::npos) << arvore;
  }
  EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED, VALORDEBITO, SITUACAODEBITO FROM DEBITOFEDERAL"), antes);
  EXPECT_EQ(Contar("CREDITOFEDERAL", "ORIGEMCREDITO = 21"), 1);
  pl::ExecutarSQLDireto("DELETE FROM CALCULOENCARGOS");
  {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1");
    EXPECT_NE(arvore.find("Não foram encontrados encargos patronais na competência 06/2025"),
              std::string::npos)
        << arvore;
    EXPECT_EQ(arvore.find("Impostos Federais gerados com sucesso!"), std::string::npos) << arvore;
  }
  EXPECT_EQ(Contar("DEBITOFEDERAL"), 0);
  EXPECT_EQ(Contar("CREDITOFEDERAL"), 0);
}

// Compensation: debits paid in tax priority (1082 before 1138), credits by
// ascending origin, a debit left open continued by the next origin; the
// retention totals (origin 24) come last; each company spends its own
// credits only; a second run gives the same rows.
TEST_P(ImpFedApuracaoBanco, CompensacaoPorPrioridadeEOrigem) {
  Encargo(1, 1138, 1, 300.00);
  Encargo(1, 1082, 1, 100.00);
  Encargo(2, 1138, 1, 80.00);
  CreditoESocial(1, 51, 50.00);
  CreditoESocial(1, 21, 100.00);
  CreditoESocial(1, 22, 20.00, 2);
  CreditoESocial(2, 51, 500.00);
  Inserir("RECEBIMENTO", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM",
          VarArrayOf({1, 1, Dia(2025, 6, 1), 1, 3}));
  Inserir("RECEBIMENTOSERVICO",
          "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, RETENCGPS, VALORSAT15ANOS, VALORSAT20ANOS, "
          "VALORSAT25ANOS",
          VarArrayOf({1, 1, Dia(2025, 6, 1), 1, 1, 10.00, 1.00, 2.00, 3.00}));
  const std::string esperado =
      "1|1082|21|50|3\n1|1082|22|50|3\n1|1138|22|70|2\n1|1138|24|16|2\n2|1138|21|80|3\n";
  for (int vez = 0; vez < 2; ++vez) {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1", "1;2");
    EXPECT_NE(arvore.find("Compensações dos Impostos Federais Mensal gerados com sucesso!"),
              std::string::npos)
        << arvore;
    EXPECT_NE(
        arvore.find("Totalização dos créditos originados pelos serviços prestados concluída com sucesso!"),
        std::string::npos)
        << arvore;
    EXPECT_EQ(
        Linhas("SELECT C.CODIGOEMPRESA, D.CODIGOIMPOSTO, C.ORIGEMCREDITO, C.VALORCREDITO, D.SITUACAODEBITO "
               "FROM CREDITOFEDERAL C JOIN DEBITOFEDERAL D ON D.CODIGOEMPRESA = C.CODIGOEMPRESA AND "
               "D.CHAVEDEBITOFED = C.CHAVEDEBITOFED ORDER BY 1, D.CODIGOIMPOSTO, C.SEQ"),
        esperado);
  }
  EXPECT_EQ(
      Linhas("SELECT TIPOCREDITO, DATALCTOCTR, DATAPAGAMENTO, ORIGEMDADO, SEQ FROM CREDITOFEDERAL WHERE "
             "ORIGEMCREDITO = 22 ORDER BY SEQ"),
      "7|01/06/2025|18/07/2025|1|1\n7|01/06/2025|18/07/2025|1|2\n");
  EXPECT_EQ(
      Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORIGEM, VALORTOTAL FROM TOTALCPPRESTADOS"),
      "1|1|01/06/2025|24|16\n");
  // no receipt any more: the old totals go, and it is said
  pl::ExecutarSQLDireto("DELETE FROM RECEBIMENTOSERVICO");
  TTelaImpFed t;
  const std::string arvore = t.Rodar("06/2025", "1", "1;2");
  EXPECT_NE(
      arvore.find("Não foram encontrados créditos originados pelos serviços prestados para totalização!"),
      std::string::npos)
      << arvore;
  EXPECT_EQ(Contar("TOTALCPPRESTADOS"), 0);
}

// Edge cases of the walk: a credit smaller than the first debit gives one
// row; a debit already paid by hand (remaining 0) met with credit left gets
// a row of 0 and is fully compensated; an annual run without origin 23 is
// no failure.
TEST_P(ImpFedApuracaoBanco, CompensacaoCasosDeBorda) {
  Encargo(1, 1082, 1, 100.00);
  Encargo(1, 1138, 1, 200.00);
  CreditoESocial(1, 51, 30.00);
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  EXPECT_EQ(
      Linhas("SELECT D.CODIGOIMPOSTO, C.VALORCREDITO, D.SITUACAODEBITO FROM DEBITOFEDERAL D LEFT JOIN "
             "CREDITOFEDERAL C ON C.CODIGOEMPRESA = D.CODIGOEMPRESA AND C.CHAVEDEBITOFED = D.CHAVEDEBITOFED "
             "ORDER BY 1"),
      "1082|30|2\n1138||1\n");
  // 1082 paid by hand: 100 - 30 of an origin kept by the run
  const int chave1082 =
      static_cast<int>(Soma("SELECT CHAVEDEBITOFED FROM DEBITOFEDERAL WHERE CODIGOIMPOSTO = 1082"));
  pl::ExecutarSQLDireto("DELETE FROM CREDITOFEDERAL");
  pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL WHERE CODIGOIMPOSTO = 1138");
  pl::ExecutarSQLDireto("DELETE FROM CALCULOENCARGOS");
  Inserir("CREDITOFEDERAL",
          "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, SEQ, DATALCTOCTR, ORIGEMCREDITO, VALORCREDITO",
          VarArrayOf({1, chave1082, 1, 1, Dia(2025, 6, 1), 27, 100.00}));
  // no charges: the debit of 1082 is removed too, so keep it out of the run
  pl::ExecutarSQLDireto("UPDATE DEBITOFEDERAL SET CHAVEORIGEM = 'MOX-MANUAL'");
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  EXPECT_EQ(Linhas("SELECT ORIGEMCREDITO, VALORCREDITO FROM CREDITOFEDERAL ORDER BY SEQ"), "27|100\n21|0\n");
  EXPECT_EQ(Soma("SELECT SITUACAODEBITO FROM DEBITOFEDERAL"), 3);
  // annual, December, credits of origin 24 only (no maternity 13th): the
  // debit stays open, no error
  Encargo(1, 1138, 1, 60.00, 12, 2);
  Inserir("RECEBIMENTO", "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, GPSORIGEM",
          VarArrayOf({1, 1, Dia(2025, 12, 1), 1, 3}));
  Inserir("RECEBIMENTOSERVICO",
          "CODIGOEMPRESA, CODIGOESTAB, COMPET, SEQ, ITEM, RETENCGPS, VALORSAT15ANOS, VALORSAT20ANOS, "
          "VALORSAT25ANOS",
          VarArrayOf({1, 1, Dia(2025, 12, 1), 1, 1, 10.00, 0.0, 0.0, 0.0}));
  TTelaImpFed t;
  const std::string arvore = t.Rodar("12/2025", "2");
  EXPECT_EQ(arvore.find("Ocorreu um erro"), std::string::npos) << arvore;
  EXPECT_NE(arvore.find("Compensações dos Impostos Federais Anual gerados com sucesso!"), std::string::npos)
      << arvore;
  EXPECT_EQ(Contar("DEBITOFEDERAL", "FORMAPAGAMENTO = 4 AND SITUACAODEBITO = 1"), 1);
  EXPECT_EQ(Contar("CREDITOFEDERAL", "DATALCTOCTR = DATE '2025-12-01'"), 0);
}

// FGTS Digital: the company debits (each company from its own next key) and
// the employee rows (consecutive sequences) with the periods they come
// from; a repeated run replaces them; a failure of the employee rows undoes
// the company debits and the deletion; off, nothing is touched.
TEST_P(ImpFedApuracaoBanco, DebitosFGTSDasEmpresasEFuncionarios) {
  Encargo(1, 1000, 1, 80.00, 6, 1, Variant::Null(), 10);
  Encargo(1, 1000, 1, 8.00, 6, 1, Variant::Null(), 11);
  Encargo(1, 1000, 2, 40.00);
  Encargo(2, 1000, 1, 16.00);
  Inserir("DEBITOFGTS", "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOIMPOSTO, DATALCTOCTR",
          VarArrayOf({2, 5, 1002, Dia(2025, 6, 1)}));
  {
    // Off by the office's setting.
    pl::nConfig().SetValor("HabilitaFGTSDigital", "0");
    TTelaImpFed t;
    const std::string desligado = t.Rodar("06/2025", "1", "1;2");
    EXPECT_NE(desligado.find("Débitos de FGTS não gerados: o FGTS Digital está desligado"), std::string::npos)
        << desligado;
  }
  EXPECT_EQ(Contar("DEBITOFGTS"), 1);  // FGTS Digital off
  {
    // Unset: before 03/2024 the law's date keeps it off, and says so.
    pl::nConfig().SetValor("HabilitaFGTSDigital", "");
    TTelaImpFed t;
    const std::string antes = t.Rodar("02/2024", "1", "1;2");
    EXPECT_NE(antes.find("Débitos de FGTS não gerados: a competência 02/2024 é anterior ao FGTS Digital, que "
                         "começa em 03/2024."),
              std::string::npos)
        << antes;
  }
  EXPECT_EQ(Contar("DEBITOFGTS"), 1);
  pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
  for (int vez = 0; vez < 2; ++vez) {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1", "1;2");
    EXPECT_NE(arvore.find("Geração dos Débitos de FGTS dos funcionários gerados com sucesso!"),
              std::string::npos)
        << arvore;
  }
  EXPECT_EQ(
      Linhas("SELECT CODIGOEMPRESA, CHAVEDEBITOFGTS, VALORDEBITO, BASECALCULO, PERIODOCALCULO, CHAVEORIGEM, "
             "SITUACAODEBITO, FORMADEBITO, CODIGOESTAB, DATAFINAL, FORMAGERACAOFGTS FROM DEBITOFGTS WHERE "
             "CODIGOIMPOSTO = 1000 ORDER BY 1"),
      "1|1|128|640|10;11|MOX-FGTS|1|0|1|30/06/2025|1\n2|6|16|80|10|MOX-FGTS|1|0|1|30/06/2025|1\n");
  EXPECT_EQ(Contar("DEBITOFGTS", "CODIGOIMPOSTO = 1000 AND DATAVENCIMENTO IS NOT NULL"), 2);
  EXPECT_EQ(
      Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, VALORDEVIDO, CHAVEDEBITOFGTS, PERIODOCALCULO, "
             "TIPOFGTS FROM DEBITOFGTSFUNC ORDER BY SEQ"),
      "1|1|1|88|1|10;11|6\n1|2|2|40|1|10|6\n2|1|3|16|6|10|6\n");
  // an employee row that collides with a row kept (another code's debit)
  pl::ExecutarSQLDireto("UPDATE DEBITOFGTSFUNC SET CHAVEDEBITOFGTS = 5 WHERE CODIGOEMPRESA = 2");
  pl::ExecutarSQLDireto(
      "UPDATE CALCULOENCARGOS SET VALOR = 99 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  TTelaImpFed t;
  const std::string arvore = t.Rodar("06/2025", "1", "1;2");
  EXPECT_NE(arvore.find("Ocorreu um erro ao gerar os Débitos de FGTS dos funcionários: "), std::string::npos)
      << arvore;
  EXPECT_EQ(
      Linhas("SELECT CODIGOEMPRESA, CHAVEDEBITOFGTS, VALORDEBITO FROM DEBITOFGTS WHERE CODIGOIMPOSTO = 1000 "
             "ORDER BY 1"),
      "1|1|128\n2|6|16\n");
  EXPECT_EQ(Contar("DEBITOFGTSFUNC"), 3);
  EXPECT_EQ(Contar("DEBITOFGTSFUNC", "CHAVEDEBITOFGTS = 1"), 2);
}

// FGTS Digital on, but the month has no FGTS charges: the run says why. A
// month calculated with FGTS Digital off is one to calculate again, its
// debits recorded before kept; nothing calculated in the competence is
// nothing to charge, and the debits recorded before go.
TEST_P(ImpFedApuracaoBanco, DebitosFGTSSemEncargosDizemPorqueEMantemOsAnteriores) {
  Inserir("DEBITOFGTS", "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOIMPOSTO, DATALCTOCTR",
          VarArrayOf({1, 1, 1000, Dia(2025, 6, 1)}));
  pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
  const char* semFGTS =
      "Nenhum débito de FGTS gerado para 06/2025: a competência não tem o FGTS de cada "
      "trabalhador (código 1000)";
  const char* semCalculo =
      "Nenhum débito de FGTS gerado para 06/2025: nenhum período da competência das empresas "
      "da apuração tem resultados calculados, e não há FGTS a cobrar.";
  for (const bool calculado : {false, true}) {
    SCOPED_TRACE(calculado ? "mês calculado sem o FGTS Digital" : "nada calculado na competência");
    if (calculado) {
      Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL", VarArrayOf({1, Dia(2020, 1, 1)}));
      Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL", VarArrayOf({1, Dia(2025, 1, 1)}));
      Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
              VarArrayOf({1, 1, 1, Dia(2025, 6, 1)}));
      Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
              VarArrayOf({1, 1, 1, 1, 1000.00}));
    }
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1", "1");
    EXPECT_EQ(arvore.find(semFGTS) != std::string::npos, calculado) << arvore;
    EXPECT_EQ(arvore.find(semCalculo) != std::string::npos, !calculado) << arvore;
    EXPECT_EQ(arvore.find("calcule o mês de novo") != std::string::npos, calculado) << arvore;
    // Calculated without FGTS Digital, the earlier debits stay for the month
    // calculated again; nothing calculated, they stood for results that no
    // longer exist and go.
    EXPECT_EQ(arvore.find("Os débitos de FGTS gravados antes para a competência foram mantidos.") !=
                  std::string::npos,
              calculado)
        << arvore;
    EXPECT_EQ(arvore.find("de resultados que não existem mais, foram excluídos.") != std::string::npos,
              !calculado)
        << arvore;
    EXPECT_EQ(arvore.find("Nenhum registro encontrado"), std::string::npos) << arvore;
    EXPECT_EQ(Contar("DEBITOFGTS", "CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1000"), calculado ? 1 : 0);
    if (!calculado)
      Inserir("DEBITOFGTS", "CODIGOEMPRESA, CHAVEDEBITOFGTS, CODIGOIMPOSTO, DATALCTOCTR",
              VarArrayOf({1, 1, 1000, Dia(2025, 6, 1)}));
  }
}

// The FGTS fine of a dismissal (Lei 8.036/1990 art. 18 § 1) is in no FGTS
// Digital debit written here (FGTS Digital charges it by its own termination
// guide): each termination of the competence with a fine is named with the
// fine its events recorded, complements summed; a termination without a
// fine, one of another month or of a company not selected is not.
TEST_P(ImpFedApuracaoBanco, AMultaRescisoriaDoFGTSForaDoDebitoEhNomeada) {
  Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOESTRUT", VarArrayOf({823, 4, "98.01.07"}));
  Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOESTRUT", VarArrayOf({400, 1, "01.01.01"}));
  struct Caso {
    int empresa, contrato, complementar;
    Variant data;
    int evento;
    double valor;
  };
  const Caso casos[] = {{1, 7, 0, Dia(2025, 6, 10), 823, 800.00},  {1, 7, 1, Dia(2025, 6, 10), 823, 40.50},
                        {1, 7, 0, Dia(2025, 6, 10), 400, 2000.00}, {1, 8, 0, Dia(2025, 6, 20), 400, 1500.00},
                        {1, 9, 0, Dia(2025, 7, 5), 823, 300.00},    {2, 4, 0, Dia(2025, 6, 12), 823, 100.00}};
  for (const Caso& k : casos) {
    if (k.evento == 823 || k.contrato == 8)
      Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC",
              VarArrayOf({k.empresa, k.contrato, k.complementar, k.data}));
    Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({k.empresa, k.contrato, k.complementar, k.evento, k.valor}));
  }
  Encargo(1, 1000, 7, 160.00);
  pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
  TTelaImpFed t;
  const std::string arvore = t.Rodar("06/2025", "1", "1");
  const std::string aviso =
      "A multa rescisória do FGTS da rescisão de 10/06/2025 (R$ 840,50 no cálculo da rescisão) não está no débito "
      "do FGTS Digital de 06/2025: recolha-a pela guia rescisória emitida no portal do FGTS Digital, a partir do "
      "desligamento (S-2299) enviado ao eSocial";
  const std::size_t onde = arvore.find(aviso);
  ASSERT_NE(onde, std::string::npos) << arvore;
  EXPECT_NE(arvore.find("(Empresa: 1, Contrato: 7)", onde), std::string::npos) << arvore;
  EXPECT_EQ(arvore.find("A multa rescisória", onde + 1), std::string::npos) << arvore;  // 7 only
  EXPECT_NE(arvore.find("Multa rescisória do FGTS fora dos débitos do FGTS Digital de 06/2025"), std::string::npos)
      << arvore;
  // The debit is the month's FGTS only.
  EXPECT_DOUBLE_EQ(Soma("SELECT SUM(VALORDEBITO) FROM DEBITOFGTS WHERE CODIGOEMPRESA = 1 AND CODIGOIMPOSTO = 1000"),
                   160.00);

  // A month without terminations with a fine says nothing of it.
  TTelaImpFed outra;
  const std::string maio = outra.Rodar("05/2025", "1", "1");
  EXPECT_EQ(maio.find("multa rescisória"), std::string::npos) << maio;
}

// A company calculated in the month without the eSocial configuration the
// employer calculation needs (a client registered without it): the FGTS and
// the federal debits name what it lacks, not the FGTS Digital setting.
TEST_P(ImpFedApuracaoBanco, SemConfiguracaoDoCalculoPatronalOsDebitosDizemOQueFalta) {
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          VarArrayOf({1, 99, 1, Dia(2025, 6, 1)}));
  pl::nConfig().SetValor("HabilitaFGTSDigital", "1");
  TTelaImpFed t;
  const std::string arvore = t.Rodar("06/2025", "1", "1");
  EXPECT_NE(arvore.find("Nenhum débito de FGTS gerado para 06/2025: a empresa 1 não tem a configuração do eSocial "
                        "(ESOCIALCFG) em vigor na competência"),
            std::string::npos)
      << arvore;
  EXPECT_NE(arvore.find("Não foram encontrados encargos patronais na competência 06/2025 para a geração dos "
                        "Impostos Federais! Sem o cálculo patronal eSocial: a empresa 1 não tem"),
            std::string::npos)
      << arvore;
  EXPECT_EQ(arvore.find("calcule o mês de novo"), std::string::npos) << arvore;
}

// A calculated period of the run's apuração whose contributions reached no
// debit is an error naming it and what it lacks: the employer calculation's
// configuration, the bases that calculation records, or a charge rule of
// the apuração; a period with charges, one of the other apuração and the
// 13th's advance (no INSS base) are no error, and with no charge at all one
// information line says which periods were calculated and why none was
// taken.
TEST_P(ImpFedApuracaoBanco, PeriodoCalculadoSemEncargosEhNomeadoComOMotivo) {
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL", VarArrayOf({1, Dia(2020, 1, 1)}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL", VarArrayOf({1, Dia(2025, 1, 1)}));
  Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP",
          VarArrayOf({310, 1, 5001, 12, 12, "12"}));
  Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP",
          VarArrayOf({300, 1, 5001, 0, 12, "12"}));
  // The 13th's advance in November (type 20), the 13th in December (21).
  for (auto [periodo, tipo, mes, evento] : {std::tuple{6, 20, 11, 300}, {7, 21, 12, 310}}) {
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            VarArrayOf({1, periodo, tipo, Dia(2025, mes, 1)}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, periodo, 1, evento, 4850.00}));
  }
  const std::string periodo7 =
      "[Erro] O período 7 da empresa 1 (tipo 21) foi calculado na competência 12/2025, da apuração Anual "
      "(13º "
      "salário), e nenhum encargo patronal dele entrou nos Impostos Federais: ";
  struct TCaso {
    const char* oque;
    std::function<void()> preparar;
    std::string motivo;  // "": no error
  };
  const TCaso casos[] = {
      {"sem o cálculo patronal do período", [] {},
       "o cálculo patronal eSocial não gravou as bases dele (CALCULOESOCIAL): rode-o para o período 7 "
       "(TnMoxDPCalculoPatronaleSocial) e a apuração de novo."},
      {"bases sem regra da apuração",
       [] {
         Inserir("CALCULOESOCIAL",
                 "CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, "
                 "CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR",
                 VarArrayOf({"80", Dia(2025, 12, 1), 1, 7, 1, 101, 12, 2, 1, 4850.00}));
       },
       "as suas bases do INSS (CALCULOESOCIAL) não têm regra de encargo patronal (REGRAENCARGOESOCIAL, grupo "
       "80) "
       "da apuração Anual (13º salário) (INDAPURACAO 2) em vigor em 12/2025: cadastre as regras dessa "
       "apuração e "
       "rode o cálculo patronal eSocial do período e a apuração de novo."},
      {"empresa sem a opção do cálculo patronal",
       [] { pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = NULL"); },
       "a empresa 1 não usa o cálculo patronal eSocial na competência (CFGEMPRESAMOX.COMPETOPCAOCALCPATRONAL "
       "vazia ou posterior): configure-a e rode o cálculo patronal eSocial do período."},
      {"com encargo",
       [] {
         pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = DATE '2025-01-01'");
         Encargo(1, 1138, 1, 970.00, 12, 2, Variant::Null(), 7);
       },
       ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.oque);
    c.preparar();
    TTelaImpFed t;
    t.processoReal = false;
    const std::string arvore = t.Rodar("12/2025", "2");
    if (c.motivo.empty()) {
      EXPECT_EQ(arvore.find("[Erro] O período"), std::string::npos) << arvore;
      EXPECT_NE(arvore.find("Impostos Federais gerados com sucesso!"), std::string::npos) << arvore;
    } else {
      EXPECT_NE(arvore.find(periodo7 + c.motivo), std::string::npos) << arvore;
      EXPECT_EQ(arvore.find("Não foram encontrados encargos"), std::string::npos) << arvore;
    }
  }
  // Due on 20/12/2025, a Saturday: Friday 19/12.
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, FORMAPAGAMENTO, VALORDEBITO FROM DEBITOFEDERAL"), "1138|4|970\n");
  EXPECT_EQ(Contar("DEBITOFEDERAL", "DATAVENCIMENTO = DATE '2025-12-19'"), 1);

  // The month's apurações: November's advance bears no INSS, December's 13th
  // is the annual apuração's; neither is an error.
  for (auto [compet, motivo] :
       {std::pair{"11/2025",
                  "período 6 da empresa 1 (tipo 20): não tem evento de base ou de desconto do INSS "
                  "(incidência do eSocial de 11 a 22, 31 ou 32)."},
        {"12/2025",
         "período 7 da empresa 1 (tipo 21): é da apuração Anual (13º salário) (pIndApuracao=2)."}}) {
    SCOPED_TRACE(compet);
    TTelaImpFed t;
    t.processoReal = false;
    const std::string arvore = t.Rodar(compet, "1");
    EXPECT_EQ(arvore.find("[Erro] O período"), std::string::npos) << arvore;
    EXPECT_NE(
        arvore.find(std::string("[Informação] Não foram encontrados encargos patronais na competência ") +
                    compet +
                    " para a geração dos Impostos Federais! Períodos calculados na competência, "
                    "nenhum com encargo da apuração Mensal: " +
                    motivo),
        std::string::npos)
        << arvore;
  }
}

// A termination period (a termination, 60, or its complement, 61)
// calculated without charges is calculated results left out, named as an
// error with its road: the employer step takes the period's terminations.
TEST_P(ImpFedApuracaoBanco, PeriodoDeRescisaoSemEncargosEhNomeadoComOMotivo) {
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL", VarArrayOf({1, Dia(2020, 1, 1)}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL", VarArrayOf({1, Dia(2025, 1, 1)}));
  Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP",
          VarArrayOf({400, 1, 1000, 11, 11, "11"}));
  for (auto [periodo, tipo, complementar] : {std::tuple{12, 60, 0}, {13, 61, 1}}) {
    SCOPED_TRACE(tipo);
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, DATAFINALFOLHA",
            VarArrayOf({1, periodo, tipo, Dia(2025, 8, 1), Dia(2025, 8, 1), Dia(2025, 8, 31)}));
    Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, TIPORESCISAO, "
            "CODIGOPERCALCULO",
            VarArrayOf({1, 4, complementar, Dia(2025, 8, 15), Dia(2025, 8, 25), 1, periodo}));
    Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, 4, complementar, 400, 1800.00}));
    TTelaImpFed t;
    t.processoReal = false;
    const std::string arvore = t.Rodar("08/2025", "1");
    EXPECT_NE(arvore.find("[Erro] O período " + std::to_string(periodo) + " da empresa 1 (tipo " +
                          std::to_string(tipo) +
                          ") foi calculado na competência 08/2025, da apuração Mensal, e nenhum encargo patronal "
                          "dele entrou nos Impostos Federais: o cálculo patronal eSocial não gravou as bases dele "
                          "(CALCULOESOCIAL): rode-o para o período " +
                          std::to_string(periodo)),
              std::string::npos)
        << arvore;
    for (const char* tabela : {"RESCISAOEVENTO", "RESCISAO", "PERIODOCALCULO"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
  }
}

// The debits are made of charges that stand for the month's results: the
// apuração refuses, writing nothing, charges older than their contract's
// results (the employer step refused or did not run after a calculation),
// charges whose results are gone (a period deleted), results with a social
// security base and no base of the employer step, a competence the employer
// step refuses (an event without its nature), and a termination's FGTS bases
// of a termination withdrawn. Charges recorded after the results, or without
// stamps (an earlier version), a row no base takes written after them,
// and a company without the employer calculation stand. Contract 1, June: salary 3,000.00 recorded at 10:00,
// its bases and charges at 10:01.
TEST_P(ImpFedApuracaoBanco, EncargosQueNaoSaoOsDosResultadosRecusamAApuracao) {
  Inserir("ESOCIALCFG", "CODIGOEMPRESA, DATAINICIAL", VarArrayOf({1, Dia(2020, 1, 1)}));
  Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, COMPETOPCAOCALCPATRONAL", VarArrayOf({1, Dia(2025, 1, 1)}));
  Inserir("EVENTO",
          "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, "
          "CODINCPISPASEP",
          VarArrayOf({1, "Salário", 1, 1000, 11, 11, "11"}));
  // A discount no base takes (the net a vacation receipt paid before the payroll).
  Inserir("EVENTO",
          "CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, "
          "CODINCPISPASEP",
          VarArrayOf({2, "Líquido de férias pago", 3, 1000, 0, 0, "00"}));
  for (int contrato : {1, 2})
    Inserir("FUNCCONTRATO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, CATEGESOCIAL",
            VarArrayOf({1, contrato, contrato, 1, Dia(2020, 1, 1), 101}));
  Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
          VarArrayOf({1, 10, 1, Dia(2025, 6, 1)}));
  const char* resultados = "TIMESTAMP '2025-07-01 10:00:00'";
  const char* encargos = "TIMESTAMP '2025-07-01 10:01:00'";
  auto base = [&] {
    for (const char* t : {"CALCULOEVENTO", "CALCULOESOCIAL", "CALCULOENCARGOS", "CALCULORESCISAOESOCIAL"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 1000");
    pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = DATE '2025-01-01'");
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, 10, 1, 1, 3000.00}));
    CreditoESocial(1, 11, 3000.00);
    Encargo(1, 1138, 1, 600.00);
    pl::ExecutarSQLDireto(std::string("UPDATE CALCULOEVENTO SET DATAHORALCTO = ") + resultados);
    for (const char* t : {"CALCULOESOCIAL", "CALCULOENCARGOS"})
      pl::ExecutarSQLDireto(std::string("UPDATE ") + t + " SET DATAHORALCTO = " + encargos);
  };
  struct TCaso {
    const char* Nome;
    std::vector<std::string> Sql;
    const char* Motivo;  // "" the apuração runs
  };
  const TCaso casos[] = {
      {"encargos gravados depois dos resultados", {}, ""},
      {"sem carimbos, de uma versão anterior",
       {"UPDATE CALCULOEVENTO SET DATAHORALCTO = NULL", "UPDATE CALCULOENCARGOS SET DATAHORALCTO = NULL",
        "UPDATE CALCULOESOCIAL SET DATAHORALCTO = NULL"},
       ""},
      {"resultados gravados depois dos encargos",
       {"UPDATE CALCULOEVENTO SET DATAHORALCTO = TIMESTAMP '2025-07-01 10:02:00'"},
       "período 10 (folha mensal de 06/2025): os resultados do contrato 1 foram gravados depois dos encargos "
       "patronais"},
      {"um evento sem base gravado depois dos encargos",
       {"INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO, "
        "DATAHORALCTO) VALUES (1, 10, 1, 2, 1500.00, TIMESTAMP '2025-07-01 10:02:00')"},
       ""},
      {"encargos de resultados excluídos", {"DELETE FROM CALCULOEVENTO"},
       "período 10 (folha mensal de 06/2025): encargos patronais do contrato 1 sem os resultados de que foram feitos"},
      {"encargos de um período excluído", {"UPDATE CALCULOENCARGOS SET CODIGOPERCALCULO = 11"},
       "período 11 (excluído): encargos patronais do contrato 1 sem os resultados"},
      {"resultados sem base do cálculo patronal",
       {"INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO) "
        "VALUES (1, 10, 2, 1, 2000.00)"},
       "período 10 (folha mensal de 06/2025): os resultados do contrato 2 têm eventos com base do INSS e nenhuma "
       "base do cálculo patronal eSocial"},
      {"um evento sem a natureza", {"UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL"},
       "o evento 1 (Salário) tem valor calculado e o cadastro dele não tem a natureza da rubrica "
       "(CODIGOEVENTOESOCIAL) do eSocial: o cálculo patronal eSocial recusa a competência"},
      {"bases do FGTS de uma rescisão retirada",
       {"INSERT INTO CALCULORESCISAOESOCIAL (COMPETPERAPUR, CODIGOEMPRESA, COMPLEMENTAR, CODIGOFUNCCONTR, "
        "CATEGESOCIAL, INCIDESOCIAL, SEQ, INDAPURACAO, VALOR) VALUES (DATE '2025-06-01', 1, 0, 3, 101, 11, 1, 1, "
        "1800.00)"},
       "bases do FGTS da rescisão do contrato 3, que não existe mais (a rescisão foi retirada)"},
      {"empresa sem o cálculo patronal eSocial",
       {"UPDATE CFGEMPRESAMOX SET COMPETOPCAOCALCPATRONAL = NULL",
        "UPDATE CALCULOEVENTO SET DATAHORALCTO = TIMESTAMP '2025-07-01 10:02:00'"},
       ""},
  };
  for (const TCaso& k : casos) {
    SCOPED_TRACE(k.Nome);
    base();
    pl::ExecutarSQLDireto("DELETE FROM DEBITOFEDERAL");
    Inserir("DEBITOFEDERAL", "CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOIMPOSTO, DATALCTOCTR, DATAFINAL, FORMAPAGAMENTO, "
            "VALORDEBITO, SITUACAODEBITO, CHAVEORIGEM",
            VarArrayOf({1, 1, 1138, Dia(2025, 6, 1), Dia(2025, 6, 30), 1, 500.00, 1, "MOX-DCTFWEB"}));
    for (const std::string& sql : k.Sql) pl::ExecutarSQLDireto(sql);
    TTelaImpFed t;
    t.processoReal = false;
    std::string arvore;
    const std::string recusa = teste_regras::MensagemDe([&] { arvore = t.Rodar("06/2025", "1"); });
    if (*k.Motivo == '\0') {
      EXPECT_EQ(recusa, "");
      EXPECT_NE(arvore.find("Impostos Federais gerados com sucesso!"), std::string::npos) << arvore;
      EXPECT_EQ(Linhas("SELECT VALORDEBITO FROM DEBITOFEDERAL WHERE CHAVEORIGEM = 'MOX-DCTFWEB'"), "600\n");
    } else {
      EXPECT_EQ(recusa.rfind("A apuração dos impostos e contribuições de 06/2025 recusada: os encargos patronais "
                             "gravados não são os dos resultados da folha. Empresa 1, competência 06/2025: ",
                             0),
                0u)
          << recusa;
      EXPECT_NE(recusa.find(k.Motivo), std::string::npos) << recusa;
      EXPECT_NE(recusa.find("Nada foi gravado."), std::string::npos) << recusa;
      // The debit of the earlier run, as it was.
      EXPECT_EQ(Linhas("SELECT CHAVEDEBITOFED, VALORDEBITO FROM DEBITOFEDERAL"), "1|500\n");
    }
  }
}

// The 1082 debit of the annual apuração names the employees' INSS base of
// the 13th (the month's base is another apuração's); the month's names the
// month's and the 13th a termination paid in it.
TEST_P(ImpFedApuracaoBanco, O1082TemABaseDoINSSDaSuaApuracao) {
  for (auto [periodo, contrato, mensal, decimo] :
       {std::tuple{10, 1, 3000.00, 0.00}, {10, 2, 1050.00, 1400.00}, {7, 1, 0.00, 4850.00}})
    Inserir("IMPOSTOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC, BASEINSS13FUNC",
            VarArrayOf({1, periodo, contrato, 1, mensal, decimo}));
  Encargo(1, 1082, 1, 240.00, 6);
  Encargo(1, 1082, 2, 183.75, 6);
  Encargo(1, 1082, 1, 488.60, 12, 2, Variant::Null(), 7);
  for (auto [compet, ind, esperado] :
       {std::tuple{"06/2025", "1", "1082|1|5450|423,75\n"}, {"12/2025", "2", "1082|4|4850|488,6\n"}}) {
    TTelaImpFed t;
    t.processoReal = false;
    t.Rodar(compet, ind);
    EXPECT_EQ(Linhas(std::string("SELECT CODIGOIMPOSTO, FORMAPAGAMENTO, BASECALCULO, VALORDEBITO FROM "
                                 "DEBITOFEDERAL WHERE FORMAPAGAMENTO = ") +
                     (ind[0] == '2' ? "4" : "1")),
              esperado);
  }
}

// December's payroll that revises the 13th (period 14, its 13th's INSS in
// the annual apuração) holds the whole revised 13th as its 13th's base, on
// two tax rows (an apportionment): the annual 1082 takes the 13th's base of
// the 2nd instalment (period 7) plus the difference the revision pays (311)
// or takes back (321), once; the month's 1082 the month's INSS base alone.
// Paid: 3,181.55 + 7.18 = 3,188.73, 275.20 + 0.86 = 276.06; the month
// 2,000.00 + 1,246.18 = 3,246.18 (282.96). Taken back: 3,183.50 - 1.95 =
// 3,181.55, 275.43 - 0.23 = 275.20; the month 2,000.00 + 1,160.00 =
// 3,160.00 (272.61).
TEST_P(ImpFedApuracaoBanco, O1082DaRevisaoDoDecimoTerceiroTemADiferencaDaBase) {
  Inserir("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO, VARIACAOIMPOSTO, PERIODOAPURACAOINICIAL, VENCIMENTOQUOTA1",
          VarArrayOf({1082, 1, Dia(2025, 12, 1), Dia(2026, 1, 20)}));
  for (auto [periodo, tipo] : {std::pair{7, 21}, {14, 1}})
    Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
            VarArrayOf({1, periodo, tipo, Dia(2025, 12, 1)}));
  for (auto [evento, tipo] : {std::pair{311, 1}, {321, 3}})
    Inserir("EVENTO", "CODIGOEVENTO, TIPOEVENTO, CODIGOEVENTOESOCIAL, INCIDESOCIALCP, INCIDESOCIALFGTS, CODINCPISPASEP",
            VarArrayOf({evento, tipo, 5005, 12, 12, "00"}));
  const struct {
    const char* Nome;
    int Evento;
    double Diferenca, Base13, Inss13, InssDiferenca, Mes2, Revisto2;
    const char* Anual;
    const char* Mensal;
    double InssMes;
  } casos[] = {
      {"a diferença paga", 311, 7.18, 3181.55, 275.20, 0.86, 1246.18, 1188.73, "1082|4|3188,73|276,06\n",
       "1082|1|3246,18|282,96\n", 282.96},
      {"a diferença descontada", 321, 1.95, 3183.50, 275.43, -0.23, 1160.00, 0.00, "1082|4|3181,55|275,2\n",
       "1082|1|3160|272,61\n", 272.61},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.Nome);
    for (const char* t : {"IMPOSTOCALCULO", "CALCULOEVENTO", "CALCULOENCARGOS"})
      pl::ExecutarSQLDireto(std::string("DELETE FROM ") + t);
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC, BASEINSS13FUNC",
            VarArrayOf({1, 7, 1, 1, 0.00, k.Base13}));
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC, BASEINSS13FUNC",
            VarArrayOf({1, 14, 1, 1, 2000.00, k.Revisto2 == 0 ? 0.00 : 2000.00}));
    Inserir("IMPOSTOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, BASEINSSFUNC, BASEINSS13FUNC",
            VarArrayOf({1, 14, 1, 2, k.Mes2, k.Revisto2}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({1, 14, 1, k.Evento, k.Diferenca}));
    Encargo(1, 1082, 1, k.Inss13, 12, 2, Variant::Null(), 7);
    Encargo(1, 1082, 1, k.InssDiferenca, 12, 2, Variant::Null(), 14);
    Encargo(1, 1082, 1, k.InssMes, 12, 1, Variant::Null(), 14);
    for (auto [ind, forma, esperado] : {std::tuple{"2", "4", k.Anual}, {"1", "1", k.Mensal}}) {
      TTelaImpFed t;
      t.processoReal = false;
      t.Rodar("12/2025", ind);
      EXPECT_EQ(Linhas(std::string("SELECT CODIGOIMPOSTO, FORMAPAGAMENTO, BASECALCULO, VALORDEBITO FROM "
                                   "DEBITOFEDERAL WHERE CODIGOIMPOSTO = 1082 AND FORMAPAGAMENTO = ") +
                       forma),
                esperado);
    }
  }
}

// PIS/PASEP: a row per establishment with payroll of companies with a rate
// that opt for EFD; the second run updates its rows, never the fiscal
// module's; a closed apuração, a missing fiscal configuration (of the row's
// own company) and a rate of 0 each keep their company out; a failure
// undoes the step and reaches the caller.
TEST_P(ImpFedApuracaoBanco, PISPASEPParaOFiscal) {
  for (int empresa : {1, 2, 3, 4}) {
    Inserir("PERIODOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAPGTO, DATAFINALFOLHA",
            VarArrayOf({empresa, 10, 1, Dia(2025, 6, 1), Dia(2025, 7, 5), Dia(2025, 6, 30)}));
    Inserir("FUNCLOCAL", "CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB",
            VarArrayOf({empresa, 1, Dia(2020, 1, 1), 1}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({empresa, 10, 1, 5021, 1000.00}));
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, VALOREVENTO",
            VarArrayOf({empresa, 10, 1, 5022, 200.00}));
    Inserir("IMPOSTOCALCULO",
            "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, COMPROCESSO, BASEPISNORM, "
            "BASEPIS13, VALORPISNORM, VALORPIS13",
            VarArrayOf({empresa, 10, 1, 1, 1, "1", 1250.00, 0.0, 12.50, 0.0}));
    Inserir("CFGEMPRESAMOX", "CODIGOEMPRESA, PERCPIS", VarArrayOf({empresa, empresa == 4 ? 0.0 : 1.0}));
    Inserir("FISCALOPCAOEFD", "CODIGOEMPRESA, DATAINICIAL, OPTANTEEFD",
            VarArrayOf({empresa, Dia(2020, 1, 1), "1"}));
    if (empresa != 3) Inserir("CFGESTABFIS", "CODIGOEMPRESA, CODIGOESTAB", VarArrayOf({empresa, 1}));
  }
  const std::string todas = "1..4";
  {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1", todas);
    EXPECT_NE(arvore.find("Filial 1 sem a configuração de impostos necessária"), std::string::npos) << arvore;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOESTAB, PERIODO, TOTALFOLHA, EXCLUSAO, BASECALCULO, ALIQUOTA, "
                   "VALORPISPASEP, ORIGEMDADO FROM EFDPISPASEPFOLHA ORDER BY 1"),
            "1|1|01/06/2025|1200|-50|1250|1|12,5|1\n2|1|01/06/2025|1200|-50|1250|1|12,5|1\n");
  // a second run updates the payroll's rows, never the fiscal module's; a
  // closed apuração keeps the company out
  pl::ExecutarSQLDireto("UPDATE IMPOSTOCALCULO SET BASEPISNORM = 1000, VALORPISNORM = 10");
  pl::ExecutarSQLDireto("UPDATE EFDPISPASEPFOLHA SET ORIGEMDADO = 2 WHERE CODIGOEMPRESA = 2");
  Inserir("FISCALAPURACAO", "CODIGOEMPRESA, TIPOAPURACAO, CODIGOOBRIGACAO, PERIODO",
          VarArrayOf({1, 1, 76, Dia(2025, 6, 1)}));
  {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1", todas);
    EXPECT_NE(arvore.find("pois o EFD Contribuições já foi apurado no período 06/2025"), std::string::npos)
        << arvore;
    EXPECT_NE(arvore.find("pois já existem informações no período 06/2025"), std::string::npos) << arvore;
  }
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, BASECALCULO, ORIGEMDADO FROM EFDPISPASEPFOLHA ORDER BY 1"),
            "1|1250|1\n2|1250|2\n");
  pl::ExecutarSQLDireto("DELETE FROM FISCALAPURACAO");
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1", todas);
  }
  EXPECT_EQ(
      Linhas("SELECT CODIGOEMPRESA, EXCLUSAO, BASECALCULO, VALORPISPASEP FROM EFDPISPASEPFOLHA ORDER BY 1"),
      "1|200|1000|10\n2|-50|1250|12,5\n");
  // a failure after company 1's row: nothing of the step stays
  pl::ExecutarSQLDireto("DELETE FROM EFDPISPASEPFOLHA");
  TTelaImpFed t;
  t.falharApuracaoFiscal = 2;
  EXPECT_EQ(teste_regras::MensagemDe([&] { t.Rodar("06/2025", "1", todas); }), "falha de leitura do fiscal");
  EXPECT_EQ(Contar("EFDPISPASEPFOLHA"), 0);
}

// Driven by another screen inside its transaction, a failing step undoes
// only its own work: the caller's rows and transaction stay.
TEST_P(ImpFedApuracaoBanco, FalhaDentroDaTransacaoDoChamador) {
  Encargo(1, 1138, 1, 100.00);
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL, NOMEOUTEMP",
          VarArrayOf({5, 3, "12345678901234567890", "Obra"}));
  Inserir("OUTRAEMPEMP", "CODIGOEMPRESA, CODIGOOUTEMP, TIPOOBRA", VarArrayOf({1, 5, 1}));
  Encargo(1, 1138, 2, 30.00, 6, 1, 5);
  pl::TnDMConexao& con = *pl::nDMConexao();
  con.StartTransaction(1);
  Inserir("OUTRAEMPRESA", "CODIGOOUTEMP, NOMEOUTEMP", VarArrayOf({77, "do chamador"}));
  {
    TTelaImpFed t;
    const std::string arvore = t.Rodar("06/2025", "1");
    EXPECT_NE(arvore.find("Ocorreu um erro ao gerar os Impostos Federais: "), std::string::npos) << arvore;
  }
  EXPECT_EQ(con.NivelTransacao(1), 1);
  con.Commit(1);
  EXPECT_EQ(Contar("OUTRAEMPRESA", "CODIGOOUTEMP = 77"), 1);
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO FROM DEBITOFEDERAL"), "1138|100\n");
}

// A tax without a due date gets its due dates generated once, for the year
// of a monthly row and the month of an annual one, and the debit takes the
// date generated.
TEST_P(ImpFedApuracaoBanco, VencimentosGeradosPorLinha) {
  Encargo(1, 1099, 1, 7.00);
  Encargo(2, 1099, 1, 3.00);  // a second row of the tax
  Encargo(1, 1099, 1, 5.00, 12, 2);
  {
    TTelaImpFed t;
    t.processoReal = false;
    t.vencimentoGerado = Dia(2025, 7, 20);
    const std::string arvore = t.Rodar("06/2025", "1", "1;2");
    EXPECT_EQ(t.vencimentos, std::vector<std::string>{"1099/1 01/01/2025-31/12/2025"});
    EXPECT_EQ(arvore.find("data de vencimento"), std::string::npos) << arvore;
  }
  EXPECT_EQ(Contar("DEBITOFEDERAL", "DATAVENCIMENTO = DATE '2025-07-20'"), 2);
  // the year was generated, December included
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1099"), 12);
  pl::ExecutarSQLDireto("DELETE FROM IMPOSTOVENCIMENTO WHERE CODIGOIMPOSTO = 1099");
  // the annual (13th salary) row shares December's key with the monthly one:
  // it asks no generation and is due on 20 December, a Saturday in 2025,
  // brought forward to Friday 19/12/2025
  TTelaImpFed t;
  t.Rodar("12/2025", "2");
  EXPECT_TRUE(t.vencimentos.empty());
  EXPECT_EQ(Contar("DEBITOFEDERAL", "FORMAPAGAMENTO = 4 AND DATAVENCIMENTO = DATE '2025-12-19'"), 1);
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1099"), 0);
}

// With nothing in the table, the due-date process itself writes the year of
// a monthly row: the 20th of the next month, brought forward to the banking
// day before (July 2025's 20th is a Sunday: Friday 18/07; December's falls on
// Tuesday 20/01/2026).
TEST_P(ImpFedApuracaoBanco, VencimentoSemCadastroGeradoPeloProcesso) {
  Encargo(1, 1099, 1, 7.00);
  {
    TTelaImpFed t;  // vencimentoGerado null: only the real process writes
    t.Rodar("06/2025", "1");
    EXPECT_EQ(t.vencimentos, std::vector<std::string>{"1099/1 01/01/2025-31/12/2025"});
  }
  EXPECT_EQ(Contar("DEBITOFEDERAL", "CODIGOIMPOSTO = 1099 AND DATAVENCIMENTO = DATE '2025-07-18'"), 1);
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1099"), 12);
  EXPECT_EQ(Contar("IMPOSTOVENCIMENTO", "CODIGOIMPOSTO = 1099 AND PERIODOAPURACAOINICIAL = DATE '2025-12-01' AND "
                                        "VENCIMENTOQUOTA1 = DATE '2026-01-20'"),
            1);
}

// A step that undid the run's transaction (a nested one rolled back) stops
// the run before the next step: nothing is written outside the transaction,
// the debits of the earlier run stay, and the run says nothing was written,
// no step told done.
TEST_P(ImpFedApuracaoBanco, UmaEtapaQueDesfezATransacaoParaAApuracao) {
  Encargo(1, 1138, 1, 100.00);
  {
    TTelaImpFed t;
    t.Rodar("06/2025", "1");
  }
  const std::string antes = Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO, DATAHORADEBITO FROM DEBITOFEDERAL");
  ASSERT_EQ(antes.substr(0, 9), "1138|100|");
  Encargo(1, 1099, 1, 7.00);  // no due date: the generation is asked for
  TTelaImpFed t;
  t.desfazerTransacao = true;
  const std::string msg = teste_regras::MensagemDe([&] { t.Rodar("06/2025", "1"); });
  EXPECT_EQ(msg, "A transação da apuração foi desfeita por uma falha de uma etapa.");
  const std::string arvore = t.MsgTreeProprio().ParaTexto();
  EXPECT_NE(
      arvore.find("Apuração dos Impostos e Contribuições de 06/2025 não gravada: nada foi gravado, nenhuma "
                  "das etapas; os débitos e créditos da competência ficaram como estavam."),
      std::string::npos)
      << arvore;
  EXPECT_EQ(arvore.find("com sucesso"), std::string::npos) << arvore;
  // The steps after it did not run.
  EXPECT_EQ(arvore.find("Geração IRRF Folha"), std::string::npos) << arvore;
  EXPECT_EQ(Linhas("SELECT CODIGOIMPOSTO, VALORDEBITO, DATAHORADEBITO FROM DEBITOFEDERAL"), antes);
  EXPECT_FALSE(pl::nDMConexao()->InTransaction(1));
}

// The retention service is found in the dependency container: without its
// registration the run stops with the container's words.
TEST_P(ImpFedApuracaoBanco, ServicoDeRetencaoPeloConteiner) {
  pl::Container().Remover(kIIDApurarRetencaoINSSServicosPrestados);
  TTelaImpFed t;
  const std::string msg = teste_regras::MensagemDe([&] { t.Rodar("06/2025", "1"); });
  pl::Container().Registrar<IApurarRetencaoINSSServicosPrestados, TnMoxApurarRetencaoINSSServicosPrestados>(
      kIIDApurarRetencaoINSSServicosPrestados);
  EXPECT_EQ(msg.rfind("TContainerDependencia: Erro ao buscar Classe \"", 0), 0u) << msg;
  EXPECT_NE(msg.find("\". Verifique se a unit da classe está sendo inicializada"), std::string::npos) << msg;
  // the steps after it did not run
  EXPECT_EQ(t.MsgTreeProprio().ParaTexto().find("TnMoxDPCalculoIRRF"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Firebird, ImpFedApuracaoBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ImpFedApuracaoBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
