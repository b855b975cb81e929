#pragma once
// Cases run unchanged on Firebird and on PostgreSQL: rounding of the charges,
// the tax-calculation totals and the service totals of third parties.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalArredondamento.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalImpostoCalculo.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalSQL.h"
#include "wagecore/employercontributions/nMoxOCalculoPatronalTerceiroServico.h"
#include "wagecore/tests/support/DebitosPatronaisApoio.h"
#include "wagecore/tests/support/EncargosPatronaisApoio.h"

namespace teste {

class TImpostoCalculoTeste : public TImpostoCalculo {
 public:
  using TImpostoCalculo::FCDSImpostoCalcEncargos;
  using TImpostoCalculo::FCDSImpostoCalcEsocial;
  using TImpostoCalculo::FCDSImpostoCalculo;
};

class TTerceiroPGTOServicoTeste : public TTerceiroPGTOServico {
 public:
  using TTerceiroPGTOServico::FCDSTerceiroPGTOEncargos;
  using TTerceiroPGTOServico::FCDSTerceiroPGTOServico;
};

class CasosTotaisPatronais : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    SQLCalculoPatronal().Restaurar();
    pl::FecharConexao();
    db_.reset();
  }
  static void Executar(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static double Valor(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsFloat(); }

  std::unique_ptr<pl::TBancoTeste> db_;
};

// --- rounding --------------------------------------------------------------------------------

// The rows of the rounding's detail list, each with its base: company 1,
// January 2024, at factor 100.
inline std::unique_ptr<pl::TnClientDataSet> DetalheINSS() {
  return teste_encargos::Tabela({{"ORIGEM"},
                                 {"CODIGOIMPOSTO"},
                                 {"VARIACAOIMPOSTO"},
                                 {"COMPETPERAPUR", pl::ftDate},
                                 {"CODIGOEMPRESA"},
                                 {"CODIGOPERCALCULO"},
                                 {"PESSOA"},
                                 {"INDAPURACAO"},
                                 {"REGRA"},
                                 {"SEQ"},
                                 {"AGRUPADOR", pl::ftString},
                                 {"ALIQUOTA", pl::ftFloat},
                                 {"FATOR", pl::ftFloat},
                                 {"BASECALCULO", pl::ftFloat},
                                 {"VALOR", pl::ftFloat}});
}

struct CasoArredondamento {
  const char* nome;
  double aliquota;
  std::vector<double> bases;
  std::vector<double> valores;  // as stored before the rounding
  std::vector<double> esperado;
  double total;  // the rate on the summed base, truncated to the cent
};

// Each row's charge on its own base, and the group's difference to the
// charge on its total base spread cent by cent, largest charges first:
// whatever the rows held before.
TEST_P(CasosTotaisPatronais, ArredondamentoDistribuiTodaADiferenca) {
  const CasoArredondamento casos[] = {
      // 20 % of 50,02 ... 250,02: 10,004 ... 50,004, each 10,00 ... 50,00
      // (150,00); 750,10 x 20 % = 150,02: two cents, to 50,00 and 40,00.
      {"dois centavos a mais",
       20,
       {50.02, 250.02, 150.02, 100.02, 200.02},
       {10, 50, 30, 20, 40},
       {10, 50.01, 30, 20, 40.01},
       150.02},
      // 49,98 ... 249,98: 9,996 ... 49,996, each 10,00 ... 50,00; 749,90 x
      // 20 % = 149,98: two cents less, from 50,00 and 40,00.
      {"dois centavos a menos",
       20,
       {49.98, 249.98, 149.98, 99.98, 199.98},
       {10, 50, 30, 20, 40},
       {10, 49.99, 30, 20, 39.99},
       149.98},
      // The same bases with the cents an earlier apportionment left on 30,00
      // and 40,00: the cent goes back to 30,00 and to 50,00 the largest.
      {"centavos de um rateio anterior",
       20,
       {49.98, 249.98, 149.98, 99.98, 199.98},
       {10, 50, 29.99, 20, 39.99},
       {10, 49.99, 30, 20, 39.99},
       149.98},
      // 7,5 % of 333,33 = 24,99975: 25,00 on its own, 24,99 truncated.
      {"uma linha", 7.5, {333.33}, {25}, {24.99}, 24.99},
  };
  using teste_encargos::D;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    Executar("DELETE FROM CALCULOENCARGOS");
    auto detalhe = DetalheINSS();
    for (std::size_t i = 0; i < c.bases.size(); ++i) {
      const int func = static_cast<int>(i) + 1;
      Encargo("CALCULOENCARGOS", 1138, 1, 1, func, c.bases[i], c.valores[i]);
      detalhe->AppendRecord(
          {1, 1138, 1, D(2024, 1, 1), 1, 10, func, 1, 1, 1, "1", c.aliquota, 100.0, c.bases[i], c.valores[i]});
    }
    TArredondamentoEncargos a;
    a.ProcessarArredondamentoINSS(*detalhe);
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, VALOR FROM CALCULOENCARGOS ORDER BY CODIGOFUNCCONTR");
    ASSERT_EQ(ds->RecordCount(), static_cast<int>(c.esperado.size()));
    double depois = 0;
    int i = 0;
    for (ds->First(); !ds->Eof(); ds->Next(), ++i) {
      EXPECT_NEAR(ds->FieldByName("VALOR")->AsFloat(), c.esperado[i], 1e-9) << "linha " << i;
      depois += ds->FieldByName("VALOR")->AsFloat();
    }
    EXPECT_NEAR(depois, c.total, 1e-9);
  }
}

TEST_P(CasosTotaisPatronais, ArredondamentoDeTerceiroNaSuaTabela) {
  using teste_encargos::D;
  // Group 1 of the month: 20 % of 149,98 (a third party) = 29,996 and of
  // 99,98 = 19,996, each 30,00 and 20,00; 249,96 x 20 % = 49,992, 49,99: the
  // cent from the third party's 30,00, and the contract's 20,01 of an
  // earlier run back to its 20,00.
  Encargo("CALCULOENCARGOS", 1138, 1, 1, 7, 99.98, 20.01);
  Encargo("TERCEIROPGTOENCARGOS", 1138, 1, 1, 5, 149.98, 30);
  Encargo("CALCULOENCARGOS", 1138, 1, 2, 9, 490, 98, 2);
  auto detalhe = DetalheINSS();
  const pl::Variant semPeriodo = pl::Variant::Null();
  detalhe->AppendRecord({2, 1138, 1, D(2024, 1, 1), 1, semPeriodo, 5, 1, 1, 1, "1", 20.0, 100.0, 149.98, 30.0});
  detalhe->AppendRecord({1, 1138, 1, D(2024, 1, 1), 1, 10, 7, 1, 1, 1, "1", 20.0, 100.0, 99.98, 20.01});
  // another grouping key, and the 13th's apuração of the same key: each its
  // own group, 20 % of 495,00 and of 490,00 exact
  detalhe->AppendRecord({1, 1138, 1, D(2024, 1, 1), 1, 10, 8, 1, 1, 1, "A", 20.0, 100.0, 495.0, 99.0});
  detalhe->AppendRecord({1, 1138, 1, D(2024, 1, 1), 1, 10, 9, 2, 2, 1, "1", 20.0, 100.0, 490.0, 98.0});
  TArredondamentoEncargos a;
  a.ProcessarArredondamentoINSS(*detalhe);
  EXPECT_DOUBLE_EQ(Valor("SELECT VALOR FROM TERCEIROPGTOENCARGOS"), 29.99);
  EXPECT_DOUBLE_EQ(Valor("SELECT VALOR FROM CALCULOENCARGOS WHERE CODIGOFUNCCONTR = 7"), 20);
  EXPECT_DOUBLE_EQ(Valor("SELECT VALOR FROM CALCULOENCARGOS WHERE CODIGOFUNCCONTR = 9"), 98);
}

TEST_P(CasosTotaisPatronais, ArredondamentoFGTSPorTipoDePeriodo) {
  using teste_encargos::D;
  Encargo("CALCULOENCARGOS", 1000, 11, 2, 7, 333.33, 26.67);
  Encargo("CALCULOENCARGOS", 1000, 11, 2, 8, 500, 40);
  auto detalhe = teste_encargos::Tabela(
      {{"CODIGOIMPOSTO"}, {"VARIACAOIMPOSTO"}, {"COMPETPERAPUR", pl::ftDate}, {"CODIGOEMPRESA"},
       {"CODIGOPERCALCULO"}, {"PESSOA"}, {"INDAPURACAO"}, {"REGRA"}, {"SEQ"}, {"AGRUPADOR", pl::ftString},
       {"TIPOPERIODO", pl::ftString}, {"ALIQUOTA", pl::ftFloat}, {"FATOR", pl::ftFloat},
       {"BASECALCULO", pl::ftFloat}, {"VALOR", pl::ftFloat}},
      {{1000, 11, D(2024, 1, 1), 1, 10, 8, 1, 2, 1, "1", "0", 8.0, 100.0, 500.0, 40.0},
       {1000, 11, D(2024, 1, 1), 1, 10, 7, 1, 2, 1, "1", "1", 8.0, 100.0, 333.33, 26.67}});
  TArredondamentoEncargos a;
  a.ProcessarArredondamentoFGTS(*detalhe);
  // Each period kind its own group: 8 % of 333,33 = 26,6664, 26,67 on its
  // own, 26,66 truncated; 40,00 exact. One group of 833,33 would have taken
  // the cent from the larger 40,00.
  EXPECT_DOUBLE_EQ(Valor("SELECT VALOR FROM CALCULOENCARGOS WHERE CODIGOFUNCCONTR = 7"), 26.66);
  EXPECT_DOUBLE_EQ(Valor("SELECT VALOR FROM CALCULOENCARGOS WHERE CODIGOFUNCCONTR = 8"), 40);
}

// --- tax-calculation totals ---------------------------------------------------------------------

namespace {

std::unique_ptr<pl::TnClientDataSet> Totais(const std::vector<std::string>& colunas, double valor,
                                            const std::vector<std::vector<long long>>& chaves) {
  std::vector<teste_encargos::TCol> cols{{"CODIGOEMPRESA"}, {"CODIGOPERCALCULO"},  {"CODIGOFUNCCONTR"},
                                         {"CODIGOESTAB"},   {"CODIGOCENTROCUSTO"}, {"CODIGOPROFTIPOAULA"},
                                         {"CODIGOOUTEMP"}};
  for (const auto& c : colunas) cols.push_back({c, pl::ftFloat});
  auto ds = teste_encargos::Tabela(cols);
  for (const auto& k : chaves) {
    std::vector<pl::Variant> l;
    for (long long v : k) l.push_back(v);
    for (std::size_t i = 0; i < colunas.size(); ++i) l.push_back(valor + static_cast<double>(i));
    ds->AppendRecord(l);
  }
  return ds;
}

const std::vector<std::string> kColsESocial{"BASEINSSEMP", "BASEINSS13EMP", "VALORINSS",
                                            "VALORINSS13", "SALFAMILIA",    "DEDUCAO"};
const std::vector<std::string> kColsEncargos{
    "ACRESSAT",  "INSSPARTEEMP", "INSSENTFINANC", "INSSPARTESAT", "INSSPARTETERC", "INSSDIRAUTON",
    "INSSSALEDUCACAO", "INSSINCRA", "INSSSENAI",   "INSSSESI",     "INSSSENAC",     "INSSSEST",
    "INSSSESC",  "INSSSENAT",    "INSSSEBRAE",    "INSSDPC",      "INSSFAER",      "INSSSESCOOP",
    "INSSSENAR", "ISENCAOFILANTROPICA", "ACRESFAP", "ISENCAOCONVENIOS", "VALORRETSEST", "VALORRETSENAT"};

}  // namespace

TEST_P(CasosTotaisPatronais, TotaisDaImpostoCalculo) {
  // Contract 7: with process, null cost centre; 8: without process, cost
  // centre 12; 9: based and charged nothing in the period (its events gone,
  // or no base): its bases written, its charges none, not the payroll's own
  // figures the apuração does not declare; 10: not based, keeps its values.
  Executar("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
           "CODIGOCENTROCUSTO, COMPROCESSO, INSSPARTEEMP, INSSINCRA) VALUES (1, 10, 7, 1, 1, NULL, '1', 5, 5)");
  Executar("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
           "CODIGOCENTROCUSTO, COMPROCESSO, INSSPARTEEMP) VALUES (1, 10, 8, 1, 1, 12, '0', 5)");
  Executar("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
           "CODIGOCENTROCUSTO, COMPROCESSO, INSSPARTEEMP) VALUES (1, 10, 9, 1, 1, NULL, '1', 5)");
  Executar("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
           "CODIGOCENTROCUSTO, COMPROCESSO, INSSPARTEEMP) VALUES (1, 10, 10, 1, 1, NULL, '1', 5)");
  TImpostoCalculoTeste t;
  t.FCDSImpostoCalculo = pl::ExecutarSQL(
      "SELECT CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOESTAB, COALESCE(CODIGOCENTROCUSTO, 0) AS "
      "CODIGOCENTROCUSTO, COALESCE(CODIGOPROFTIPOAULA, 0) AS CODIGOPROFTIPOAULA, COALESCE(CODIGOOUTEMP, 0) AS "
      "CODIGOOUTEMP, COMPROCESSO, SEQ FROM IMPOSTOCALCULO ORDER BY CODIGOFUNCCONTR");
  t.FCDSImpostoCalcEsocial = Totais(kColsESocial, 1000, {{1, 10, 7, 1, 0, 0, 0}, {1, 10, 8, 1, 12, 0, 0},
                                                         {1, 10, 9, 1, 0, 0, 0}});
  t.FCDSImpostoCalcEncargos = Totais(kColsEncargos, 10, {{1, 10, 7, 1, 0, 0, 0}, {1, 10, 8, 1, 12, 0, 0}});
  t.AtualizarImpostoCalculo();
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOFUNCCONTR, BASEINSSEMP, DEDUCAO, INSSPARTEEMP, INSSPARTETERC, INSSINCRA, INSSSENAR, "
      "VALORRETSENAT FROM IMPOSTOCALCULO ORDER BY CODIGOFUNCCONTR");
  ASSERT_EQ(ds->RecordCount(), 4);
  ds->First();
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASEINSSEMP")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(ds->FieldByName("DEDUCAO")->AsFloat(), 1005);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 11);
  // The thirteen entities (16 .. 28) summed into INSSPARTETERC, 0 each.
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTETERC")->AsFloat(), 286);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSINCRA")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSSENAR")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORRETSENAT")->AsFloat(), 33);
  ds->Next();
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASEINSSEMP")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORRETSENAT")->AsFloat(), 0);
  ds->Next();
  EXPECT_DOUBLE_EQ(ds->FieldByName("BASEINSSEMP")->AsFloat(), 1000);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTETERC")->AsFloat(), 0);
  ds->Next();
  EXPECT_DOUBLE_EQ(ds->FieldByName("INSSPARTEEMP")->AsFloat(), 5);
  EXPECT_TRUE(ds->FieldByName("BASEINSSEMP")->IsNull());
}

// --- service totals of third parties ---------------------------------------------------------------

TEST_P(CasosTotaisPatronais, ServicoDoTerceiroComASomaDosEncargos) {
  Executar("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, "
           "CODIGOPROCESSOJUDADM, VALOR, VALORRETIDO, COMPENSACAOSEFIP) VALUES (1, 6, DATE '2024-01-01', 1, 9062, "
           "33, 1, 10, 0)");
  Executar("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, "
           "CODIGOPROCESSOJUDADM, VALOR, VALORRETIDO, COMPENSACAOSEFIP) VALUES (1, 9, DATE '2024-01-01', 1, 9062, "
           "NULL, 77, 0, 0)");
  TTerceiroPGTOServicoTeste t;
  using teste_encargos::D;
  t.FCDSTerceiroPGTOEncargos = teste_encargos::Tabela(
      {{"CODIGOEMPRESA"}, {"CODIGOTERC"}, {"SEQ"}, {"COMPETPERAPUR", pl::ftDate}, {"VALOR", pl::ftFloat}},
      {{1, 5, 1, D(2024, 1, 1), 123.45}, {1, 6, 1, D(2024, 1, 1), 100.0}, {1, 6, 1, D(2024, 1, 1), 20.0}});
  t.FCDSTerceiroPGTOServico = pl::ExecutarSQL(
      "SELECT * FROM TERCEIROPGTOSERVICO WHERE CODIGOSERVICO = 9062 ORDER BY CODIGOEMPRESA, CODIGOTERC, SEQ");
  t.AtualizarTerceiroPGTOServico();
  auto ds = pl::ExecutarSQL("SELECT CODIGOTERC, CODIGOPROCESSOJUDADM, VALOR, VALORRETIDO, COMPENSACAOSEFIP, ORIGEMDADO "
                            "FROM TERCEIROPGTOSERVICO ORDER BY CODIGOTERC");
  ASSERT_EQ(ds->RecordCount(), 3);
  ds->First();  // new row
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 123.45);
  EXPECT_TRUE(ds->FieldByName("CODIGOPROCESSOJUDADM")->IsNull());
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORRETIDO")->AsFloat(), 0);
  EXPECT_DOUBLE_EQ(ds->FieldByName("COMPENSACAOSEFIP")->AsFloat(), 0);
  EXPECT_EQ(ds->FieldByName("ORIGEMDADO")->AsInteger(), 2);
  ds->Next();  // replaced: the sum of both charges, process and withheld value kept
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 120);
  EXPECT_EQ(ds->FieldByName("CODIGOPROCESSOJUDADM")->AsInteger(), 33);
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALORRETIDO")->AsFloat(), 10);
  ds->Next();  // no 1138 charge: kept as it was
  EXPECT_DOUBLE_EQ(ds->FieldByName("VALOR")->AsFloat(), 77);
}

}  // namespace teste
