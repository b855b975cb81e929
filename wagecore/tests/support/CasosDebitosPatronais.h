/*
 * Each case seeds rows in a test database, runs the charge calculation or one of the SQL texts of
 * TSQLDeb, and compares the records read back. SetUp opens the database for the connection type
 * given as parameter, and TearDown undoes the shared state before the next case. Conditions and
 * literals enter a text through pl::Format, while companies, dates and indicators may also go as
 * bound parameters, so both lists must keep the order the text expects. Exact record counts are
 * asserted, so a case depends on finding no rows but those it seeds.
 */
#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: the charges recorded in
// CALCULOENCARGOS, and the texts from which the federal and FGTS debits and
// credits are made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"

#include "platform/core/Format.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"
#include "wagecore/employercontributions/nMoxSQLCalculoPatronaleSocialDebitos.h"
#include "wagecore/tests/support/DebitosPatronaisApoio.h"
#include "wagecore/tests/support/EncargosPatronaisApoio.h"

namespace teste {

using TSQLDeb = TnMoxSQLCalculoPatronaleSocialDebitos;

// The parameter is the connection type. Besides choosing the database in SetUp, it is read again
// by DebitosFGTS, whose aggregate text differs by database.
class CasosDebitosPatronais : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    // A null database means this connection type cannot be tested here, so the case is skipped and
    // not failed. GTEST_SKIP returns from SetUp, which keeps Abrir from being called on null.
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  // GoogleTest runs this even after a skip in SetUp, so db_ may be null here. The connection is
  // closed before the database object is destroyed.
  void TearDown() override {
    SQLCalculoPatronal().Restaurar();
    pl::FecharConexao();
    db_.reset();
  }

  // Static so that the lambdas of the cases can call it without capturing this.
  static void Executar(const std::string& sql) { pl::ExecutarSQLDireto(sql); }

  // The federal debit lines of January 2024 for company 1.
  static std::unique_ptr<pl::TnClientDataSet> Linhas(int indApuracao = 1) {
    // The first two placeholders take the company condition and a list of taxes. The thirteen
    // pairs of patterns added below follow them, 28 arguments in all, in the order of the text's
    // placeholders.
    std::vector<pl::Variant> args{pl::FilterInterval("CE.CODIGOEMPRESA", "1", pl::tiNumeric, 0, false),
                                  "1082, 1099"};
    const char* padroes[] = {"1", "2", "4", "8", "16", "32", "64", "128", "256", "512", "1024", "2048", "4096"};
    // Each value gives two quoted LIKE patterns, for an item after a semicolon and one before it:
    // 2 gives '%;2%' and '%2;%'. Taken alone, '%2;%' also matches "32;64", a list that
    // ConveniosDaLotacaoPorItemInteiro requires to be told apart from one holding the item 2.
    for (const char* v : padroes) {
      args.push_back(pl::ValorParaSQL(std::string("%;") + v + "%"));
      args.push_back(pl::ValorParaSQL(std::string("%") + v + ";%"));
    }
    // The competence and the kind of apuração are bound by position, in this order, after Format
    // has filled in the conditions.
    auto ds = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLEncargosImpostoFederal(), args),
                              pl::Variant{pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), indApuracao});
    // The index fixes the row order, so the cases can compare line by line whatever order the
    // server returns.
    ds->SetIndexFieldNames("CODIGOIMPOSTO;EHOBRA;CODIGOOUTEMP");
    ds->First();
    return ds;
  }

  // Stays null when SetUp skips the case.
  std::unique_ptr<pl::TBancoTeste> db_;
};

// --- charges recorded ---------------------------------------------------------------------

TEST_P(CasosDebitosPatronais, EncargosGravadosEmCentavos) {
  // A named local lives until the end of the case and so covers both the calculation and the
  // recording; an unnamed temporary would be destroyed on this line.
  teste_encargos::TFGTSDigital ligado(true);
  teste_encargos::TCalculoEncargoTeste t;
  teste_encargos::TBase aprendiz;
  aprendiz.Grupo = "82";
  aprendiz.Categ = 103;
  aprendiz.Valor = 1234.59;
  t.Calcular({aprendiz});
  t.inserirCalculoEncargos();
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOIMPOSTO, VARIACAOIMPOSTO, REGRA, SEQ, ALIQUOTA, FATOR, BASECALCULO, VALOR, CODIGOCENTROCUSTO, "
      "ORIGEMDADO FROM CALCULOENCARGOS");
  // ASSERT and not EXPECT: with no record, the field reads below would have nothing to read.
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("CODIGOIMPOSTO")->AsInteger(), 1000);
  EXPECT_EQ(ds->FieldByName("VARIACAOIMPOSTO")->AsInteger(), 15);
  EXPECT_EQ(ds->FieldByName("REGRA")->AsInteger(), 6);
  EXPECT_DOUBLE_EQ(ds->FieldByName("ALIQUOTA")->AsFloat(), 2);
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASECALCULO")->AsFloat(), 1234.59);
  // 1234.59 x 2 / 100 must be stored already rounded to cents. The comparison tolerates only a few
  // units in the last place, so an unrounded value fails.
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 24.69);  // 24.6918
  // The base was given no cost centre, which must be recorded as null and not as zero.
  EXPECT_TRUE(ds->FieldByName("CODIGOCENTROCUSTO")->IsNull());
  EXPECT_EQ(ds->FieldByName("ORIGEMDADO")->AsInteger(), 1);
}

TEST_P(CasosDebitosPatronais, FalhaNaGravacaoNaoDeixaMetadeDosEncargos) {
  teste_encargos::TCalculoEncargoTeste t;
  t.Regras({teste_encargos::TRegra{}});
  teste_encargos::TBase a, b;
  // The different cost centre keeps b from being added to a, so there are two charges and the
  // second one can collide.
  b.CentroCusto = 5;
  t.Calcular({a, b});
  // A row already holding the key of the second charge: the insert fails,
  // is not skipped, and the first charge is undone with it.
  Encargo("CALCULOENCARGOS", 1138, 1, 1, 7, 1, 1, 1, 0, 3, 100, 1, 1, 2);
  EXPECT_THROW(t.inserirCalculoEncargos(), std::exception);
  auto ds = pl::ExecutarSQL("SELECT SEQ, VALOR FROM CALCULOENCARGOS");
  // One row is left, the one planted above with SEQ 2 and VALOR 1. Two rows would mean the first
  // charge had stayed, and another VALOR that the planted row had been overwritten.
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_EQ(ds->FieldByName("SEQ")->AsInteger(), 2);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 1);
}

TEST_P(CasosDebitosPatronais, EncargosDeTerceiroSomadosEGravados) {
  teste_encargos::TCalculoEncargoTeste t;
  t.Regras({teste_encargos::TRegra{}});
  teste_encargos::TBase a, b;
  // The same contractor in both bases makes them one record. a keeps its default value and b
  // brings 500: 1000 + 500 = 1500, and 20% of that is 300.
  a.Func = b.Func = 5;
  b.Valor = 500;
  auto base = teste_encargos::TCalculoEncargoTeste::BasesTerceiro({a, b});
  // Only a raw pointer is handed over; the dataset still belongs to base.
  t.InserirTerceiroPgtoEncargos(base.get());
  auto ds = pl::ExecutarSQL("SELECT CODIGOTERC, SEQ, BASECALCULO, VALOR FROM TERCEIROPGTOENCARGOS");
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASECALCULO")->AsFloat(), 1500);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 300);
}

// The window is the twelve months before the competence, here January to December 2023, both
// included. A wrong bound changes the result: counting December 2022 would give 20 / 11000 x
// 10000, about 18.18, and counting January 2024 would give 20 / 7000 x 6000, about 17.14, instead
// of 10.
TEST_P(CasosDebitosPatronais, DesoneracaoAnualPelasReceitasDosDozeMeses) {
  auto receita = [](const char* compet, int seq, double total, double base) {
    pl::ExecutarSQLDireto(std::string("INSERT INTO INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, "
                                      "RECEITABASECALCINSS, CODIGOESTAB) VALUES (1, DATE '") +
                          compet + "', " + std::to_string(seq) + ", " + pl::ValorParaSQL(total) + ", " +
                          pl::ValorParaSQL(base) + ", 1)");
  };
  receita("2022-12-01", 1, 9000, 0);  // before the window
  // The two rows inside the window sit on its first and last months. Together they give a total of
  // 2000 and a base of 1000.
  receita("2023-01-01", 1, 1000, 400);
  receita("2023-12-01", 1, 1000, 600);
  receita("2024-01-01", 1, 5000, 0);  // the competence itself: outside
  const pl::TDateTime compet = pl::EncodeDate(2024, 1, 1);
  // 20 / 2000 x (2000 - 1000)
  EXPECT_DOUBLE_EQ(TCalculoEncargo::BuscarAliquotaFatorDesoneracaoAnual(20, compet, 1, 1), 10);
  // No revenue: the rule's rate.
  EXPECT_DOUBLE_EQ(TCalculoEncargo::BuscarAliquotaFatorDesoneracaoAnual(20, compet, 2, 1), 20);
}

// --- federal debit lines -----------------------------------------------------------------------

TEST_P(CasosDebitosPatronais, ObraDeConstrucaoCivil) {
  // The tax, variation and rule number given here are repeated in the charges below, which ties
  // each charge to its rule.
  Regra(1082, 1, 1);
  Regra(1138, 1, 2);
  Regra(1000, 11, 2, "82");
  Executar("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, TIPOINSCR) VALUES (40, 3)");
  Executar("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA) VALUES (1, 40, 1, 1)");
  // This charge names work 40 and location 300, yet its line is expected under the company itself,
  // with zeros in both. The 1138 charge with the same work and location gets a line of its own.
  Encargo("CALCULOENCARGOS", 1082, 1, 1, 7, 1000, 110, 1, 40, 1, 300);
  Encargo("CALCULOENCARGOS", 1138, 1, 2, 7, 1000, 200, 1, 40, 1, 300);
  // The same tax without a work must not be added to the work's line, so 1138 gives two lines: 500
  // for the company and 1000 for work 40.
  Encargo("CALCULOENCARGOS", 1138, 1, 2, 8, 500, 100);
  Encargo("CALCULOENCARGOS", 1000, 11, 2, 8, 500, 40);  // FGTS never becomes a federal debit
  auto ds = Linhas();
  ASSERT_EQ(ds->RecordCount(), 3);
  // Listed in the order of the index set in Linhas: tax, then EHOBRA, then other company. The loop
  // relies on the count asserted above to keep i inside the array.
  struct {
    int imposto, ehObra, outEmp, lotacao;
    double base, valor;
  } esperado[] = {{1082, 0, 0, 0, 1000, 110}, {1138, 0, 0, 0, 500, 100}, {1138, 1, 40, 300, 1000, 200}};
  int i = 0;
  for (ds->First(); !ds->Eof(); ds->Next(), ++i) {
    EXPECT_EQ(ds->FieldByName("CODIGOIMPOSTO")->AsInteger(), esperado[i].imposto);
    EXPECT_EQ(ds->FieldByName("EHOBRA")->AsInteger(), esperado[i].ehObra);
    EXPECT_EQ(ds->FieldByName("CODIGOOUTEMP")->AsInteger(), esperado[i].outEmp);
    EXPECT_EQ(ds->FieldByName("CODIGOLOTACAO")->AsInteger(), esperado[i].lotacao);
    EXPECT_DOUBLE_EQ(ds->FieldByName("BASECALCULO")->AsFloat(), esperado[i].base);
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), esperado[i].valor);
    EXPECT_EQ(ds->FieldByName("INDAPURACAO")->AsInteger(), 1);
  }
}

TEST_P(CasosDebitosPatronais, ConveniosDaLotacaoPorItemInteiro) {
  Regra(1176, 1, 1);
  Regra(1170, 1, 2);
  // A 1176 charge is dropped when the list holds the item 2, and a 1170 charge when it holds the
  // item 1, whether the item is alone, first or last. "32;64" contains the digit 2 and "4;16" the
  // digit 1, but not as whole items, so those charges stay.
  struct {
    const char* convenios;
    int imposto;
    bool fica;
  } casos[] = {{"2", 1176, false},   {"4;2", 1176, false}, {"2;8", 1176, false}, {"4;8", 1176, true},
               {"32;64", 1176, true}, {"4;16", 1170, true}, {"1", 1170, false},  {"16;1", 1170, false}};
  int lotacao = 500;
  for (const auto& c : casos) {
    // Each round must count its own charge only.
    Executar("DELETE FROM CALCULOENCARGOS");
    // The location rows of earlier rounds are not deleted, so every round takes a new code, from
    // 501 to 508, and sees just its own list.
    ++lotacao;
    Executar("INSERT INTO LOTACAOTRIBUTARIADET (CODIGOEMPRESA, CODIGOLOTACAO, TIPOLOTACAO, SEQ, CONVENIOS) "
             "VALUES (1, " + std::to_string(lotacao) + ", 1, 1, '" + c.convenios + "')");
    // The rule number follows the tax, to match the two rules inserted at the start.
    Encargo("CALCULOENCARGOS", c.imposto, 1, c.imposto == 1176 ? 1 : 2, 7, 1000, 2, 1, 0, 3, lotacao);
    EXPECT_EQ(Linhas()->RecordCount(), c.fica ? 1 : 0) << c.convenios << " / " << c.imposto;
  }
}

// Charges of employees and of third parties come from two tables and are added into one line. With
// equal base and value, a union that removes duplicates would lose one of them and give 1000 and
// 200 instead of 2000 and 400.
TEST_P(CasosDebitosPatronais, FuncionariosETerceirosComSomasIguaisNaoSeFundem) {
  Regra(1138, 1, 1);
  Encargo("CALCULOENCARGOS", 1138, 1, 1, 7, 1000, 200);
  Encargo("TERCEIROPGTOENCARGOS", 1138, 1, 1, 5, 1000, 200);
  auto ds = Linhas();
  ASSERT_EQ(ds->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASECALCULO")->AsFloat(), 2000);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 400);
}

// Each apuração must return its own charge and not the other's: the annual one of 200 from the
// employees' table, the monthly one of 60 from the third parties'.
TEST_P(CasosDebitosPatronais, ApuracaoAnualETerceiroDeOutraEmpresa) {
  Regra(1138, 1, 1);
  Encargo("CALCULOENCARGOS", 1138, 1, 1, 7, 1000, 200, 2);
  Encargo("TERCEIROPGTOENCARGOS", 1138, 1, 1, 5, 300, 60, 1, 40, 1, 300);
  auto anual = Linhas(2);
  ASSERT_EQ(anual->RecordCount(), 1);
  // An annual charge is recorded with INDAPURACAO 2, but its debit line carries 4. That is also
  // the FORMAPAGAMENTO which marks an annual debit in TotaisDosDebitosParaADCTFWeb.
  EXPECT_EQ(anual->FieldByName("INDAPURACAO")->AsInteger(), 4);
  auto mensal = Linhas(1);
  ASSERT_EQ(mensal->RecordCount(), 1);
  EXPECT_EQ(mensal->FieldByName("EHOBRA")->AsInteger(), 1);
  EXPECT_EQ(mensal->FieldByName("CODIGOOUTEMP")->AsInteger(), 40);
}

// --- debits and credits ------------------------------------------------------------------------

TEST_P(CasosDebitosPatronais, DebitosCreditosESaldoEmAberto) {
  // The column carries the alias DF because this condition goes into a SELECT that names the table
  // so. The deletes further down use the bare column name.
  const std::string empresa = pl::FilterInterval("DF.CODIGOEMPRESA", "1", pl::tiNumeric, 0, false);
  // The values are ready SQL, with NULL and the date literals written out, and their order must be
  // that of the text's placeholders. None of them is the debit's key: the insert text numbers it.
  auto debito = [](int imposto, double valor) {
    std::vector<pl::Variant> v{"1", "1", "1", std::to_string(imposto), "1", "1", "NULL", "DATE '2024-01-01'",
                               "DATE '2024-01-31'", pl::ValorParaSQL(valor), pl::ValorParaSQL(valor), "0", "0", "0",
                               "0", "0", "0", "DATE '2024-02-20'", "NULL", "NULL", "NULL", "0", "1", "'MOX-DCTFWEB'",
                               "1", "TIMESTAMP '2024-02-01 10:00:00'", "1"};
    Executar(pl::Format(TSQLDeb::GetSQLInsertEncargosImpostoFederal(), v));
  };
  // The keys follow the order of insertion: 1225 gets 1, 1138 gets 2 and 1170 gets 3. The credits
  // below refer to key 2, so changing this order would move them to another tax.
  debito(1225, 50);
  debito(1138, 1000);
  debito(1170, 80);
  // As with the debits, the sequence within a debit is numbered by the text and not passed in.
  auto credito = [](int chave, double valor) {
    Executar(pl::Format(TSQLDeb::GetSQLInsertCreditoFederal(),
                        {"1", std::to_string(chave), "1", "7", "DATE '2024-01-01'", "DATE '2024-02-20'",
                         pl::ValorParaSQL(valor), "0", "0", "21", "1", "TIMESTAMP '2024-02-01 10:00:00'", "1"}));
  };
  // Two credits on one debit must be added before they are subtracted: 1000 - (300 + 200) = 500.
  // Joined row by row, 1138 would appear twice and break the count of three.
  credito(2, 300);
  credito(2, 200);
  auto chaves = pl::ExecutarSQL("SELECT CHAVEDEBITOFED, CODIGOIMPOSTO FROM DEBITOFEDERAL ORDER BY CHAVEDEBITOFED");
  ASSERT_EQ(chaves->RecordCount(), 3);
  chaves->Last();
  EXPECT_EQ(chaves->FieldByName("CHAVEDEBITOFED")->AsInteger(), 3);
  auto seq = pl::ExecutarSQL("SELECT SEQ FROM CREDITOFEDERAL ORDER BY SEQ");
  seq->Last();
  EXPECT_EQ(seq->FieldByName("SEQ")->AsInteger(), 2);

  auto ds = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLDebitoFederal(), {empresa}),
                            pl::Variant{pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 1});
  ASSERT_EQ(ds->RecordCount(), 3);
  // Rows come in ascending ORDEM and not in the order of the keys. 1170 and 1225 have no credits
  // and must still appear, with their full value open.
  struct {
    int imposto, ordem;
    double aberto;
  } esperado[] = {{1138, 4, 500}, {1170, 11, 80}, {1225, 23, 50}};
  int i = 0;
  for (ds->First(); !ds->Eof(); ds->Next(), ++i) {
    EXPECT_EQ(ds->FieldByName("CODIGOIMPOSTO")->AsInteger(), esperado[i].imposto);
    EXPECT_EQ(ds->FieldByName("ORDEM")->AsInteger(), esperado[i].ordem);
    EXPECT_DOUBLE_EQ(ds->FieldByName("VALORDEBITO")->AsFloat(), esperado[i].aberto);
  }

  Executar(pl::Format(TSQLDeb::GetSQLUpdateDebitoFederal(), {"2", "1", "2"}));
  EXPECT_EQ(pl::ExecutarSQL("SELECT SITUACAODEBITO FROM DEBITOFEDERAL WHERE CHAVEDEBITOFED = 2")
                ->FieldByName("SITUACAODEBITO")
                ->AsInteger(),
            2);
  // Both credits were inserted with origin 21, which is in this list, so none may remain.
  Executar(pl::Format(TSQLDeb::GetSQLDeleteCreditoFederal(),
                      {pl::FilterInterval("CODIGOEMPRESA", "1", pl::tiNumeric, 0, false),
                       " ORIGEMCREDITO IN (21,22,24) ", "DATE '2024-01-01'"}));
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM CREDITOFEDERAL")->FieldByName("N")->AsInteger(), 0);
  Executar(pl::Format(TSQLDeb::GetSQLDeleteEncargosImpostoFederal(),
                      {pl::FilterInterval("CODIGOEMPRESA", "1", pl::tiNumeric, 0, false), "DATE '2024-01-01'",
                       "DATE '2024-01-31'", "1"}));
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM DEBITOFEDERAL")->FieldByName("N")->AsInteger(), 0);
}

// The incidence code decides the origin. Monthly, 51 goes to origin 21 (60 + 40 = 100), and 21 and
// 22 go together to origin 22 (1000 + 500 = 1500). The annual 22 goes to origin 23 with 300. The
// 5000 of incidence 11 gives no credit.
TEST_P(CasosDebitosPatronais, CreditosPorOrigem) {
  auto base = [](int incid, int ind, double valor, int func) {
    Executar("INSERT INTO CALCULOESOCIAL (CODIGOGRUPOIMPOSTO, COMPETPERAPUR, CODIGOEMPRESA, CODIGOPERCALCULO, "
             "CODIGOFUNCCONTR, CATEGESOCIAL, INCIDESOCIAL, INDAPURACAO, SEQ, VALOR) VALUES ('80', DATE '2024-01-01', "
             "1, 10, " + std::to_string(func) + ", 101, " + std::to_string(incid) + ", " + std::to_string(ind) +
             ", 1, " + pl::ValorParaSQL(valor) + ")");
  };
  base(51, 1, 60, 7);
  base(51, 1, 40, 8);
  base(21, 1, 1000, 7);
  base(22, 1, 500, 8);
  base(22, 2, 300, 7);
  base(11, 1, 5000, 7);
  // Origin 24 does not come from the calculation bases but from this table, where the row already
  // carries its origin.
  Executar("INSERT INTO TOTALCPPRESTADOS (CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ORIGEM, VALORTOTAL) "
           "VALUES (1, 1, DATE '2024-01-01', 24, 77)");
  const std::string empresa = pl::FilterInterval("CODIGOEMPRESA", "1", pl::tiNumeric, 0, false);
  auto mensal = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLValorCreditoOrigem(), {empresa}),
                                pl::Variant{pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 1});
  ASSERT_EQ(mensal->RecordCount(), 3);
  double esperadoMensal[][2] = {{21, 100}, {22, 1500}, {24, 77}};
  int i = 0;
  for (mensal->First(); !mensal->Eof(); mensal->Next(), ++i) {
    EXPECT_EQ(mensal->FieldByName("ORIGEMCREDITO")->AsInteger(), esperadoMensal[i][0]);
    EXPECT_DOUBLE_EQ(mensal->FieldByName("VALORCREDITO")->AsFloat(), esperadoMensal[i][1]);
  }
  auto anual = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLValorCreditoOrigem(), {empresa}),
                               pl::Variant{pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 2});
  ASSERT_EQ(anual->RecordCount(), 2);
  anual->First();
  EXPECT_EQ(anual->FieldByName("ORIGEMCREDITO")->AsInteger(), 23);
  EXPECT_DOUBLE_EQ(anual->FieldByName("VALORCREDITO")->AsFloat(), 300);
}

TEST_P(CasosDebitosPatronais, DebitosFGTS) {
  auto fgts = [](int periodo, int func, double base, double valor, int empresa = 1, const char* compet = "2024-01-01") {
    Executar(std::string("INSERT INTO CALCULOENCARGOS (CODIGOIMPOSTO, VARIACAOIMPOSTO, COMPETPERAPUR, "
                         "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, INDAPURACAO, SEQ, REGRA, BASECALCULO, "
                         "VALOR) VALUES (1000, 11, DATE '") +
             compet + "', " + std::to_string(empresa) + ", " + std::to_string(periodo) + ", " + std::to_string(func) +
             ", 1, 1, 2, " + pl::ValorParaSQL(base) + ", " + pl::ValorParaSQL(valor) + ")");
  };
  // Employee 7 has charges in two calculation periods and employee 8 in one. The company's line
  // adds all three, 1000 + 500 + 2000 = 3500 and 80 + 40 + 160 = 280, while the text by employee
  // gives two lines.
  fgts(10, 7, 1000, 80);
  fgts(11, 7, 500, 40);
  fgts(10, 8, 2000, 160);
  // Joining the period codes into one string needs a different aggregate on each database, so that
  // piece is made for the connection type and passed as the first placeholder.
  const std::string agregado = TSQLDeb::GetSQLAgregadoPeriodos(GetParam());
  const std::string empresa = pl::FilterInterval("CODIGOEMPRESA", "1", pl::tiNumeric, 0, false);
  const pl::Variant params{pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 1000};
  auto emp = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLDebitoFGTS(), {agregado, empresa}), params);
  ASSERT_EQ(emp->RecordCount(), 1);
  EXPECT_DOUBLE_EQ(emp->FieldByName("BASECALCULO")->AsFloat(), 3500);
  EXPECT_DOUBLE_EQ(emp->FieldByName("VALOR")->AsFloat(), 280);
  // Period 10 occurs in two charges but must be listed once. The order inside the aggregate is not
  // fixed, so both are accepted.
  std::string periodos = emp->FieldByName("PERIODOCALCULO")->AsString();
  EXPECT_TRUE(periodos == "10;11" || periodos == "11;10") << periodos;
  auto func = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLDebitoFGTSFuncionario(), {agregado, empresa}), params);
  ASSERT_EQ(func->RecordCount(), 2);

  // Company 1 January and February, company 2 January with the same key.
  auto debito = [](int empresa, int chave, const char* data) {
    Executar(pl::Format(TSQLDeb::GetSQLInsertDebitoFGTS(),
                        {std::to_string(empresa), std::to_string(chave), "1", "1000", "11", data,
                         "DATE '2024-01-31'", "3500", "280", "DATE '2024-02-07'", "0", "1", "'MOX-FGTS'", "1",
                         "TIMESTAMP '2024-02-01 10:00:00'", "1", "1", "'10;11'"}));
    Executar(pl::Format(TSQLDeb::GetSQLInsertDebitoFGTSFunc(),
                        {std::to_string(empresa), "7", data, "6", "1", "1", "11", "1500", "120", "0",
                         std::to_string(chave), "'10;11'"}));
  };
  debito(1, 1, "DATE '2024-01-01'");
  debito(1, 2, "DATE '2024-02-01'");
  debito(2, 1, "DATE '2024-01-01'");
  const std::string cond = pl::FilterInterval("CODIGOEMPRESA", "1", pl::tiNumeric, 0, false);
  // The employee rows are inserted without the tax, yet their delete takes 1000 and the company
  // condition twice, so the tax has to be found through DEBITOFGTS. They must therefore go before
  // the debits they belong to.
  Executar(pl::Format(TSQLDeb::GetSQLDeleteDebitoFGTSFunc(), {cond, cond, "1000", "DATE '2024-01-01'", "6"}));
  Executar(pl::Format(TSQLDeb::GetSQLDeleteDebitoFGTS(), {cond, "1000", "DATE '2024-01-01'"}));
  auto resto = pl::ExecutarSQL("SELECT CODIGOEMPRESA, CHAVEDEBITOFGTS FROM DEBITOFGTSFUNC ORDER BY CODIGOEMPRESA, "
                               "CHAVEDEBITOFGTS");
  // February's debit of company 1 stays because of its date. Company 2's stays although its key,
  // 1, equals that of the deleted debit, which shows that the key counts only together with the
  // company.
  ASSERT_EQ(resto->RecordCount(), 2);
  EXPECT_EQ(resto->FieldByName("CODIGOEMPRESA")->AsInteger(), 1);
  EXPECT_EQ(resto->FieldByName("CHAVEDEBITOFGTS")->AsInteger(), 2);
  resto->Next();
  EXPECT_EQ(resto->FieldByName("CODIGOEMPRESA")->AsInteger(), 2);
  EXPECT_EQ(pl::ExecutarSQL("SELECT COUNT(*) AS N FROM DEBITOFGTS")->FieldByName("N")->AsInteger(), 2);
}

// --- eSocial returns and DCTFWeb totals ----------------------------------------------------

// The credit lines of the returns of January 2024's closing: the S-5011's, the
// S-5012's contribution lines or, without them, its monthly codes; a closing
// rectified by a later accepted one, one not accepted, another apuração and
// another company are not read.
TEST_P(CasosDebitosPatronais, RetornosDoFechamento) {
  // Statuses 8 and 15 stand for accepted in this case, and 3 for not accepted. A retifica of 0 is
  // written as NULL, meaning that the transaction rectifies none.
  auto transacao = [](int empresa, int codigo, int status, int retifica = 0) {
    Executar("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
             "CODIGOESOCIALTRANSACAORETIF) VALUES (" + std::to_string(empresa) + ", " + std::to_string(codigo) +
             ", 'S-1299', " + std::to_string(status) + ", " + (retifica ? std::to_string(retifica) : "NULL") + ")");
  };
  auto fechamento = [](int empresa, int codigo, int ind) {
    Executar("INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (" +
             std::to_string(empresa) + ", " + std::to_string(codigo) + ", DATE '2024-01-01', " +
             std::to_string(ind) + ")");
  };
  auto retorno = [](const char* tabela, int empresa, int codigo) {
    Executar(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR) " +
             "VALUES (" + std::to_string(empresa) + ", " + std::to_string(codigo) + ", 'S-1299', DATE '2024-01-01')");
  };
  // The code and value columns have other names in the monthly table, so the caller passes them,
  // code first.
  auto linha = [](const char* tabela, const char* colunas, int empresa, int codigo, int seq, const char* codigoCR,
                  double valor) {
    Executar(std::string("INSERT INTO ") + tabela + " (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, " +
             colunas + ") VALUES (" + std::to_string(empresa) + ", " + std::to_string(codigo) + ", 'S-1299', " +
             std::to_string(seq) + ", '" + codigoCR + "', " + pl::ValorParaSQL(valor) + ")");
  };
  const char* k5011 = "ESOCIALRET5011INFOCRCONTRIB";
  const char* k5012 = "ESOCIALRET5012INFOCRCONTRIB";
  const char* kMen = "ESOCIALRET5012INFOCRMEN";
  // 900: accepted, with both returns; its S-5012 has contribution lines, so
  // its monthly codes are not read.
  transacao(1, 900, 8);
  fechamento(1, 900, 1);
  retorno("ESOCIALEVENTORETORNO5011", 1, 900);
  linha(k5011, "TPCR, VRCR", 1, 900, 1, "108201", 1000);
  linha(k5011, "TPCR, VRCR", 1, 900, 2, "109901", 200);
  retorno("ESOCIALEVENTORETORNO5012", 1, 900);
  linha(k5012, "TPCR, VRCR", 1, 900, 1, "056107", 300);
  // Were the monthly codes read as well, 056152 would also come out with 999.
  linha(kMen, "CRMEN, VRCRMEN", 1, 900, 1, "056152", 999);
  // 901 rectified by 905 (accepted): only 905's return, an S-5012 with
  // monthly codes only.
  transacao(1, 901, 15);
  fechamento(1, 901, 1);
  retorno("ESOCIALEVENTORETORNO5011", 1, 901);
  linha(k5011, "TPCR, VRCR", 1, 901, 1, "108202", 50);
  // The last argument names 901 as the closing being rectified. 901 was itself accepted, so it is
  // this link that excludes its 108202 line.
  transacao(1, 905, 15, 901);
  fechamento(1, 905, 1);
  retorno("ESOCIALEVENTORETORNO5012", 1, 905);
  linha(kMen, "CRMEN, VRCRMEN", 1, 905, 1, "056152", 120);
  linha(kMen, "CRMEN, VRCRMEN", 1, 905, 2, "188951", 30);
  // 906 not accepted, 907 of the annual apuração, company 2.
  transacao(1, 906, 3);
  fechamento(1, 906, 1);
  retorno("ESOCIALEVENTORETORNO5011", 1, 906);
  linha(k5011, "TPCR, VRCR", 1, 906, 1, "108203", 60);
  transacao(1, 907, 8);
  fechamento(1, 907, 2);
  retorno("ESOCIALEVENTORETORNO5011", 1, 907);
  linha(k5011, "TPCR, VRCR", 1, 907, 1, "108204", 70);
  // Company 2 reuses transaction code 900, so a join on the code without the company would mix
  // 108205 into company 1's lines.
  transacao(2, 900, 8);
  fechamento(2, 900, 1);
  retorno("ESOCIALEVENTORETORNO5011", 2, 900);
  linha(k5011, "TPCR, VRCR", 2, 900, 1, "108205", 80);

  // Here the company is a bound parameter too, ahead of the competence and the apuração; the text
  // takes no Format arguments.
  auto ds = pl::ExecutarSQL(TSQLDeb::GetSQLRetornoValorDebitos(),
                            pl::Variant{1, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 1});
  // Each row becomes one string, read by column position, so a single comparison checks content,
  // order and count. The code is trimmed because its column may come padded with blanks.
  std::vector<std::string> lidas;
  for (ds->First(); !ds->Eof(); ds->Next())
    lidas.push_back(ds->Fields(0)->AsString() + " " + pl::FormatDateTime("mm/yyyy", ds->Fields(1)->AsDateTime()) +
                    " " + ds->Fields(2)->AsString() + " " + pl::Trim(ds->Fields(3)->AsString()) + " " +
                    pl::FormatFloat("0.00", ds->Fields(4)->AsFloat()));
  // Lines of 900 and 905 come merged in order of code: 056107 from the contribution lines of 900,
  // 056152 and 188951 from the monthly codes of 905.
  EXPECT_EQ(lidas, (std::vector<std::string>{"1 01/2024 1 056107 300,00", "1 01/2024 1 056152 120,00",
                                             "1 01/2024 1 108201 1000,00", "1 01/2024 1 109901 200,00",
                                             "1 01/2024 1 188951 30,00"}));
  auto anual = pl::ExecutarSQL(TSQLDeb::GetSQLRetornoValorDebitos(),
                               pl::Variant{1, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)), 2});
  ASSERT_EQ(anual->RecordCount(), 1);
  EXPECT_EQ(pl::Trim(anual->Fields(3)->AsString()), "108204");
}

// The DCTFWeb totals of company 1's monthly debits from January to March
// 2024: both bounds of the range count; a debit made for a construction work
// (other company of inscription type 3 with charges of that tax) has a line
// of its own; the caller's condition on the tax applies.
TEST_P(CasosDebitosPatronais, TotaisDosDebitosParaADCTFWeb) {
  Executar("INSERT INTO IMPOSTOGRUPO (CODIGOGRUPOIMPOSTO, DESCRGRUPOIMPOSTO) VALUES (1, 'Previdência')");
  for (const char* i : {"(1082, 1, 1)", "(1138, 1, 2)"})
    Executar(std::string("INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES ") + i);
  // The same triples mean something else here: the last number is the DCTFWeb variation, not the
  // group. Variation 1 of tax 1138 is therefore reported as 1138-2.
  for (const char* i : {"(1082, 1, 1)", "(1138, 1, 2)"})
    Executar(std::string("INSERT INTO IMPOSTODETALHE (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTO, VARIACAOIMPOSTODCTFWEB) "
                         "VALUES ") + i);
  Executar("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (50, 3, '12345678000190')");
  Executar("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (51, 1, '11111111000111')");
  // Work 50 has charges of 1082 only. That is what separates its 1082 debit from its 1138 debit
  // below.
  Encargo("CALCULOENCARGOS", 1082, 1, 1, 7, 1000, 200, 1, 50, 1);
  int chave = 0;
  // Captures by reference so that chave grows with each call and no two debits share a key. inscr
  // is put in as SQL, so the caller supplies the quotes or NULL.
  auto debito = [&](int empresa, int imposto, const char* data, double valor, const char* inscr = "NULL",
                    int forma = 1) {
    Executar("INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, "
             "FORMAPAGAMENTO, DATALCTOCTR, VALORDEBITO, INSCRFEDERAL) VALUES (" + std::to_string(empresa) + ", " +
             std::to_string(++chave) + ", 1, " + std::to_string(imposto) + ", 1, " + std::to_string(forma) +
             ", DATE '" + data + "', " + pl::ValorParaSQL(valor) + ", " + inscr + ")");
  };
  // Added to the 25 below, whose inscription belongs to a company of type 1, this makes the 125 of
  // the company's own line.
  debito(1, 1082, "2024-01-01", 100);
  debito(1, 1082, "2024-01-01", 25, "'11111111000111'");  // other company not of type 3
  debito(1, 1082, "2024-01-01", 40, "'12345678000190'");  // the construction work
  debito(1, 1138, "2024-01-01", 70, "'12345678000190'");  // no 1138 charges of the work
  // Falls exactly on the upper bound and must count. The next two debits lie one month outside the
  // range on either side.
  debito(1, 1082, "2024-03-01", 10);
  debito(1, 1082, "2023-12-01", 11);
  debito(1, 1082, "2024-04-01", 12);
  debito(1, 1082, "2024-01-01", 13, "NULL", 4);  // annual apuração
  debito(1, 1099, "2024-01-01", 14);             // a tax without its row
  debito(2, 1082, "2024-01-01", 15);

  auto totais = [](const char* condicao) {
    auto ds = pl::ExecutarSQL(pl::Format(TSQLDeb::GetSQLTotalValorDebitos(), {condicao}),
                              pl::Variant{1, pl::Variant::FromDate(pl::EncodeDate(2024, 1, 1)),
                                          pl::Variant::FromDate(pl::EncodeDate(2024, 3, 1)), 1});
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(ds->FieldByName("CODIGOEMPRESA")->AsString() + " " +
                  pl::FormatDateTime("mm/yyyy", ds->FieldByName("DATALCTOCTR")->AsDateTime()) + " " +
                  ds->FieldByName("CODIGOIMPOSTO")->AsString() + "-" +
                  ds->FieldByName("VARIACAOIMPOSTODCTFWEB")->AsString() + " " +
                  ds->FieldByName("CODIGOOUTEMP")->AsString() + " " +
                  pl::FormatFloat("0.00", ds->FieldByName("VALORDEBITO")->AsFloat()));
    return r;
  };
  // Other company 0 marks the company's own lines. The 70 of 1138 is among them despite carrying
  // the work's inscription.
  EXPECT_EQ(totais("1 = 1"), (std::vector<std::string>{"1 01/2024 1082-1 0 125,00", "1 01/2024 1082-1 50 40,00",
                                                       "1 01/2024 1138-2 0 70,00", "1 03/2024 1082-1 0 10,00"}));
  // Tax 1138 was put in group 2, so this condition removes its line and leaves the 1082 lines
  // unchanged.
  EXPECT_EQ(totais("I.CODIGOGRUPOIMPOSTO = '1'"),
            (std::vector<std::string>{"1 01/2024 1082-1 0 125,00", "1 01/2024 1082-1 50 40,00",
                                      "1 03/2024 1082-1 0 10,00"}));
}

}  // namespace teste
