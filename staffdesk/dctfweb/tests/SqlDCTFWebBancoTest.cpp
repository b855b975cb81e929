// The INSS texts of the DCTFWeb consultation run on both databases against
// one small fixture.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "staffdesk/dctfweb/nmoxSqlDCTFWeb.h"
#include "wagebase/dctfweb/nmoxDCTFWebMap.h"

namespace {

using TSql = TnmoxSqlDCTFWeb;

class SqlDCTFWebBanco : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
  }
  void TearDown() override {
    pl::FecharConexao();
    db_.reset();
  }
  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }
  // Values in the order the texts first name the parameters.
  static pl::Variant Parametros(int escrituracao, const char* comProcesso = "0", int empresa = 1,
                                pl::Variant ini = Dia(2025, 3, 1), pl::Variant fim = Dia(2025, 3, 31)) {
    return pl::Variant{fim, ini, escrituracao, comProcesso, empresa};
  }
  // The values of the parameters the text names (a block alone may not
  // name all five).
  static std::unique_ptr<pl::TnClientDataSet> Abrir(const std::string& sql, const pl::Variant& p) {
    const char* nomes[] = {":PDATAFINAL", ":PDATAINICIAL", ":PESCRITURACAO", ":PCOMPROCESSO", ":PCODIGOEMPRESA"};
    std::string maiusculo = sql;
    for (char& c : maiusculo) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::vector<pl::Variant> valores;
    for (std::size_t i = 0; i < 5; ++i)
      if (maiusculo.find(nomes[i]) != std::string::npos) valores.push_back(p[i]);
    return pl::ExecutarSQL(sql, pl::Variant(valores));
  }

  // Company 1 (classification 99), establishment 1, GPS table 1, lotação 10;
  // March 2025 is the competence looked at.
  static void Empresa() {
    Sql("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa')");
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '12345678000195')");
    Sql("INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB, CODIGOTABGPS) VALUES (1, 1, 1)");
    Sql("INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', 99)");
    Sql("INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO, QUEBRAGPS) VALUES (1, DATE '2020-01-01', 1)");
    Sql("INSERT INTO ORGANOGRAMA (CODIGOEMPRESA, CODIGOESTAB, CLASSIFORGAN, CENTRAL, ATIVIDADESIMPLES) "
        "VALUES (1, 1, '01', 0, 0)");
    Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCDIRAUTON, PERCPARTEEMP) "
        "VALUES (1, 1, DATE '2020-01-01', 20, 20)");
    Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, DATAINICIAL) "
        "VALUES (1, 10, 1, DATE '2020-01-01')");
    Sql("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, TIPOCONTR) VALUES (1, '01')");
    for (int t : {1, 7, 20, 21, 23})
      Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC) VALUES (" + std::to_string(t) + ")");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (1, '05.08.01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (2, '98.02.01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (3, '02.08.01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (4, '96.01.01')");
    Sql("INSERT INTO EVENTO (CODIGOEVENTO, CODIGOESTRUT) VALUES (5, '98.02.04')");
  }
  // A contract (category "NULL" for none) working in establishment 1.
  static void Contrato(int c, const std::string& categoria) {
    const std::string k = std::to_string(c);
    Sql("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + k + ", 'Trabalhador " + k + "')");
    Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
        "CATEGESOCIAL, FORMACALCULO) VALUES (1, " + k + ", " + k + ", 1, DATE '2020-01-01', " + categoria + ", 1)");
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES (1, " +
        k + ", DATE '2020-01-01', 1, '01')");
  }
  static void Periodo(int p, int tipo, const std::string& compet, int tipoCompl = 0, int seq = 1) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, SEQ, TIPODCTOCOMPL) VALUES (1, " + std::to_string(p) + ", " + std::to_string(tipo) +
        ", DATE '" + compet + "', DATE '" + compet + "', " + "{TIMESTAMPADD(DAY, -1, {TIMESTAMPADD(MONTH, 1, DATE '" +
        compet + "')})}, " + std::to_string(seq) + ", " + (tipoCompl ? std::to_string(tipoCompl) : "NULL") + ")");
  }
  // The contract's tax row of a period; `valores` sets further columns.
  static void Imposto(int p, int c, int seq, double baseFunc, double baseEmp, double parteEmp,
                      const std::string& mais = "", const std::string& maisValores = "") {
    const std::string k = std::to_string(c), pp = std::to_string(p);
    if (seq == 1 && pl::ExecutarSQL("SELECT 1 FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = " +
                                    pp + " AND CODIGOFUNCCONTR = " + k)->IsEmpty())
      Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) VALUES (1, " + k +
          ", " + pp + ", DATE '2020-01-01')");
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSFUNC, BASEINSSEMP, BASEINSS13EMP, "
        "INSSPARTEEMP, INSSPARTESAT, ACRESFAP, VALORINSS" + mais + ") VALUES (1, " + pp + ", " + k + ", " +
        std::to_string(seq) + ", 1, " + std::to_string(seq) + ", 0, '01', '0', " + std::to_string(baseFunc) + ", " +
        std::to_string(baseEmp) + ", 0, " + std::to_string(parteEmp) + ", 30, 7.5, 90" + maisValores + ")");
  }
  static void EventoCalculo(int p, int c, int evento, const std::string& coluna, double valor) {
    Sql("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO, " + coluna +
        ") VALUES (1, " + std::to_string(c) + ", " + std::to_string(p) + ", " + std::to_string(evento) + ", " +
        std::to_string(valor) + ")");
  }
  static void Terceiro(int t, int origem, double v9066, double v9057) {
    const std::string k = std::to_string(t);
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CATEGESOCIAL) VALUES (" + k + ", 'Autônomo " + k + "', 701)");
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, PERCGPS, ACRESSAT, "
        "CLASSIFORGAN) VALUES (1, " + k + ", DATE '2025-03-01', 1, 1, " + std::to_string(origem) + ", 5, 2, '01')");
    auto servico = [&](int codigo, double valor, double retido) {
      Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, VALORRETIDO) "
          "VALUES (1, " + k + ", DATE '2025-03-01', 1, " + std::to_string(codigo) + ", " + std::to_string(valor) +
          ", " + std::to_string(retido) + ")");
    };
    servico(9066, v9066, 0);
    servico(9057, v9057, 0);
    servico(9064, 15, 1.5);
    servico(9054, 7, 0.7);
  }
  static void Retorno5011(const std::vector<std::string>& codigos) {
    Sql("INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO) "
        "VALUES (1, 900, 'S-5011', DATE '2025-03-01', 1)");
    int seq = 0;
    for (const std::string& c : codigos)
      Sql("INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR) "
          "VALUES (1, 900, 'S-5011', " + std::to_string(++seq) + ", '" + c + "', 100)");
  }
  // The whole fixture:
  //  1 category 101, monthly of March in two cost centres;
  //  2 category 701, monthly, with maternity pay; 3 without category;
  //  4 category 101, complementary of January homologated in March;
  //  5 terminated on 15 March outside every payroll; 6 terminated on 15 March
  //    inside the March payroll, with a 13th salary of termination (type 23);
  //  7 category 101, monthly, 13th salary and complementary of March;
  //  8 category 101, only a 13th salary (type 21) in March;
  //  third parties 1 (paid, origin 1) and 2 (origin 2).
  static void Fixture() {
    Empresa();
    Contrato(1, "101");
    Contrato(2, "701");
    Contrato(3, "NULL");
    Contrato(4, "101");
    Contrato(5, "101");
    Contrato(6, "101");
    Contrato(7, "101");
    Contrato(8, "101");
    Periodo(100, 1, "2025-03-01");
    Periodo(101, 21, "2025-03-01");
    Periodo(102, 7, "2025-03-01", 1, 1);
    Periodo(103, 7, "2025-01-01", 3, 1);
    Periodo(104, 1, "2025-01-01");
    Periodo(105, 23, "2025-03-01");
    Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 103, "
        "DATE '2025-03-20')");
    Imposto(100, 1, 1, 3000, 3000, 600);
    Imposto(100, 1, 2, 1000, 1000, 200);
    EventoCalculo(100, 1, 1, "VALOREVENTO", 100);
    EventoCalculo(100, 1, 2, "REFEREVENTO", 11);
    Imposto(100, 2, 1, 2000, 2000, 400);
    EventoCalculo(100, 2, 3, "VALOREVENTO", 50);
    Imposto(100, 3, 1, 1500, 1500, 300);
    Imposto(104, 4, 1, 2000, 2000, 400);
    Imposto(103, 4, 1, 2500, 2500, 500);
    Imposto(100, 7, 1, 1000, 1000, 200);
    Imposto(101, 7, 1, 400, 400, 80);
    Imposto(102, 7, 1, 1100, 1100, 20);
    Imposto(101, 8, 1, 900, 900, 180);
    // Contract 6: in the March payroll (no tax row), 13th salary of termination.
    Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, DATALOCAL) "
        "VALUES (1, 6, 100, DATE '2020-01-01')");
    Imposto(105, 6, 1, 800, 800, 160);
    EventoCalculo(105, 6, 5, "REFEREVENTO", 8);
    for (int c : {5, 6})
      Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC) VALUES (1, " +
          std::to_string(c) + ", 0, DATE '2025-03-15')");
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
        "VALOREVENTO) VALUES (1, 5, 0, 2, 1000, 90)");
    Sql("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, BASEEVENTO, "
        "VALOREVENTO) VALUES (1, 5, 0, 4, 200, 10)");
    Terceiro(1, 1, 1000, 110);
    Terceiro(2, 2, 1000, 110);
    Retorno5011({"108201", "108221", "113801"});
  }

  // The rows of a text, each as column name -> value text.
  using TLinha = std::map<std::string, std::string>;
  static std::vector<TLinha> Linhas(const std::string& sql, const pl::Variant& p) {
    auto ds = Abrir(sql, p);
    std::vector<TLinha> r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      TLinha l;
      for (int i = 0; i < ds->FieldCount(); ++i) {
        const pl::TField* f = ds->Fields(i);
        l[f->FieldName()] = f->IsNull() ? "null" : (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime ||
                                                        f->DataType() == pl::ftTimeStamp)
                                                       ? pl::FormatDateTime("yyyy-mm-dd", f->AsDateTime())
                                                       : Numero(f);
      }
      r.push_back(std::move(l));
    }
    return r;
  }
  static std::string Numero(const pl::TField* f) {
    if (f->DataType() == pl::ftString || f->DataType() == pl::ftWideString || f->DataType() == pl::ftFixedChar) return pl::Trim(f->AsString());
    const double v = f->AsFloat();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    std::string s = buf;
    if (s.size() > 3 && s.compare(s.size() - 3, 3, ".00") == 0) s.resize(s.size() - 3);
    return s == "-0" ? "0" : s;
  }
  // The rows whose column `coluna` is `valor`.
  static std::vector<TLinha> Com(const std::vector<TLinha>& linhas, const std::string& coluna, const std::string& valor) {
    std::vector<TLinha> r;
    for (const TLinha& l : linhas)
      if (l.at(coluna) == valor) r.push_back(l);
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(SqlDCTFWebBanco, TextosRodamSemDados) {
  for (const std::string& sql :
       {TSql::SqlResumoINSSDetFuncionario(), TSql::SqlResumoINSSDetFuncionarioDemit(),
        TSql::SqlFuncionarioDemitSemIntegracao(), TSql::SqlResumoINSSDetTerceiroModificado(),
        TSql::SqlResumoINSSAgrupadoFuncionario(), TSql::SqlResumoINSSAgrupadoFuncionarioProcesso(),
        TSql::SqlDetalheINSSFuncionario5001(), TSql::SqlDetalheINSSFuncionarioProcesso5001(),
        TSql::SqlDetalheINSSFuncionario(), TSql::SqlDetalheINSSFuncionarioProcesso()}) {
    std::unique_ptr<pl::TnClientDataSet> ds;
    ASSERT_NO_THROW(ds = Abrir(sql, Parametros(1))) << sql;
    EXPECT_TRUE(ds->IsEmpty());
  }
}

TEST_P(SqlDCTFWebBanco, PeriodosCalculadosPorGrupoDeCategoriaETipoDeCalculo) {
  Fixture();
  const auto mensal = Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1));
  // Contracts 1, 2, 3 and 7 of March, 4 by its homologation; no 13th salary.
  std::vector<std::string> contratos;
  for (const TLinha& l : mensal) contratos.push_back(l.at("CODIGOFUNCCONTR"));
  std::sort(contratos.begin(), contratos.end());
  EXPECT_EQ(contratos, (std::vector<std::string>{"1", "2", "3", "4", "7"}));
  for (const TLinha& l : mensal) {
    EXPECT_EQ(l.size(), 51u);
    EXPECT_EQ(l.at("COMPET"), "2025-03-01") << l.at("CODIGOFUNCCONTR");
    EXPECT_EQ(l.at("TIPOCADASTRO"), "1");
    EXPECT_EQ(l.at("CODIGOLOTACAO"), "10");
    EXPECT_EQ(l.at("CLASSIFTRIB"), "99");
  }
  const TLinha c1 = Com(mensal, "CODIGOFUNCCONTR", "1").at(0);
  EXPECT_EQ(c1.at("CATEGORIAESOCIALAGRUPADO"), "1");
  // Two cost centres summed into one row.
  EXPECT_EQ(c1.at("BASEINSSEMP"), "4000");
  EXPECT_EQ(c1.at("BASEINSS_INSS13"), "4000");
  EXPECT_EQ(c1.at("INSSPARTEEMP"), "800");
  EXPECT_EQ(c1.at("BASEINSSFUNC"), "4000");
  EXPECT_EQ(c1.at("VALORINSS"), "180");
  EXPECT_EQ(c1.at("INSSPARTESAT"), "60");
  EXPECT_EQ(c1.at("RATFAP"), "75");
  EXPECT_EQ(c1.at("APIINSSNORMAL"), "100");
  EXPECT_EQ(c1.at("PERCINSS"), "11");
  EXPECT_EQ(c1.at("BASEINSS_INSS13_SEM_PROCESSO"), "4000");
  EXPECT_EQ(c1.at("REMUNERACAO"), "0");
  EXPECT_EQ(c1.at("VALORSESTRET"), "0");
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "2").at(0).at("CATEGORIAESOCIALAGRUPADO"), "2");
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "2").at(0).at("AUXILIOMATERNIDADE"), "50");
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "3").at(0).at("CATEGORIAESOCIALAGRUPADO"), "2");
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "3").at(0).at("CATEGESOCIAL"), "null");
  // The homologated complementary: its base less the January monthly's.
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "4").at(0).at("BASEINSSFUNC"), "500");
  EXPECT_EQ(Com(mensal, "CODIGOFUNCCONTR", "4").at(0).at("BASEINSSEMP"), "2500");

  // January: contract 4's own monthly only, its complementary counts in March.
  const auto janeiro = Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1, "0", 1, Dia(2025, 1, 1), Dia(2025, 1, 31)));
  ASSERT_EQ(janeiro.size(), 1u);
  EXPECT_EQ(janeiro[0].at("BASEINSSFUNC"), "2000");

  // Annual bookkeeping: the 13th-salary calculations only.
  const auto anual = Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(2));
  contratos.clear();
  for (const TLinha& l : anual) contratos.push_back(l.at("CODIGOFUNCCONTR"));
  std::sort(contratos.begin(), contratos.end());
  EXPECT_EQ(contratos, (std::vector<std::string>{"7", "8"}));
  EXPECT_EQ(Com(anual, "CODIGOFUNCCONTR", "8").at(0).at("BASEINSSEMP"), "900");

  // With a process: no row here has one.
  EXPECT_TRUE(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1, "1")).empty());
  // Another company: nothing.
  EXPECT_TRUE(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1, "0", 2)).empty());
}

TEST_P(SqlDCTFWebBanco, CalculosAnterioresDaCompetenciaContamUmaVez) {
  Fixture();
  // Contract 7: monthly (base 1000, employer 200), 13th salary (400) and a
  // complementary (1100, employer 20) of March. Each tax row counts once:
  // the monthly's base less the 13th salary's, the complementary's whole.
  const auto c7 = Com(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1)), "CODIGOFUNCCONTR", "7");
  ASSERT_EQ(c7.size(), 1u);
  EXPECT_EQ(c7[0].at("INSSPARTEEMP"), "220");
  EXPECT_EQ(c7[0].at("BASEINSSEMP"), "2100");
  EXPECT_EQ(c7[0].at("BASEINSSFUNC"), "1700");
}

TEST_P(SqlDCTFWebBanco, LinhaDaEmpresaUmaVezPorBloco) {
  auto contar = [](const std::string& sql, const std::string& linha) {
    int n = 0;
    for (std::size_t p = sql.find(linha); p != std::string::npos; p = sql.find(linha, p + 1)) {
      ++n;
      // Alone on its line.
      EXPECT_EQ(sql[p - 1], '\n');
      EXPECT_EQ(sql[p + linha.size()], '\n');
    }
    return n;
  };
  const std::string linha = "AND E.CODIGOEMPRESA = :pCodigoEmpresa";
  EXPECT_EQ(contar(TSql::SqlResumoINSSDetFuncionario(), linha), 1);
  EXPECT_EQ(contar(TSql::SqlResumoINSSDetFuncionarioDemit(), linha), 1);
  EXPECT_EQ(contar(TSql::SqlFuncionarioDemitSemIntegracao(), linha), 1);
  EXPECT_EQ(contar(TSql::SqlResumoINSSDetTerceiroModificado(), "AND Tpgto.CODIGOEMPRESA = :pCodigoEmpresa"), 1);
  EXPECT_EQ(contar(TSql::SqlDetalheINSSFuncionario5001(), linha), 3);
  // The filter a caller puts in place of the line is what restricts the rows.
  Fixture();
  std::string sql = TSql::SqlResumoINSSDetFuncionario();
  sql.replace(sql.find(linha), linha.size(), "AND E.CODIGOEMPRESA = 1 AND FC.CODIGOFUNCCONTR IN (2, 3)");
  auto ds = pl::ExecutarSQL(sql, pl::Variant{Dia(2025, 3, 31), Dia(2025, 3, 1), 1, "0"});
  EXPECT_EQ(ds->RecordCount(), 2);
}

TEST_P(SqlDCTFWebBanco, TabelaGPSELotacaoPelaObraEPelaQuebra) {
  Fixture();
  // Contract 1's second cost centre works at a construction site (other
  // company 5, with a GPS of its own: table 2 and the work's lotação 20).
  Sql("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, INSCRFEDERAL) VALUES (5, 'Obra', '99999999000199')");
  Sql("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP, TIPOOUTEMP, TIPOOBRA, POSSUIGPS, CODIGOTABGPS) "
      "VALUES (1, 5, 1, 1, '1', 2)");
  Sql("INSERT INTO GPS (CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCDIRAUTON) VALUES (1, 2, DATE '2020-01-01', 20)");
  Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, CODIGOOUTEMP, DATAINICIAL) "
      "VALUES (1, 20, 2, 5, DATE '2020-01-01')");
  Sql("UPDATE IMPOSTOCALCULO SET CODIGOOUTEMP = 5 WHERE CODIGOFUNCCONTR = 1 AND SEQ = 2");
  auto c1 = Com(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1)), "CODIGOFUNCCONTR", "1");
  ASSERT_EQ(c1.size(), 2u);
  const TLinha obra = Com(c1, "CODIGOOUTEMP", "5").at(0);
  EXPECT_EQ(obra.at("GRUPOOBRA"), "5");
  EXPECT_EQ(obra.at("CODIGOLOTACAO"), "20");
  EXPECT_EQ(obra.at("BASEINSSEMP"), "1000");
  EXPECT_EQ(Com(c1, "CODIGOOUTEMP", "0").at(0).at("CODIGOLOTACAO"), "10");

  // Split 3 without a work and without an organogram table: no rule gives
  // a GPS table, the rows drop out; with an organogram table they come back.
  Sql("UPDATE CFGEMPRESAMOXOPCAO SET QUEBRAGPS = 3");
  c1 = Com(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1)), "CODIGOFUNCCONTR", "1");
  ASSERT_EQ(c1.size(), 1u);
  EXPECT_EQ(c1[0].at("CODIGOOUTEMP"), "5");
  Sql("UPDATE ORGANOGRAMA SET CODIGOTABGPS = 1");
  EXPECT_EQ(Com(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1)), "CODIGOFUNCCONTR", "1").size(), 2u);
}

TEST_P(SqlDCTFWebBanco, ComProcessoLeAsBasesSemProcessoDoContrato) {
  Fixture();
  // Contract 2's March calculation also has a tax row under a process.
  Imposto(100, 2, 2, 2000, 1200, 240);
  Sql("UPDATE IMPOSTOCALCULO SET COMPROCESSO = '1', CODIGOCENTROCUSTO = 1, BASEINSSCVA = 5 "
      "WHERE CODIGOFUNCCONTR = 2 AND SEQ = 2");
  Sql("UPDATE IMPOSTOCALCULO SET BASEINSS13EMP = 100, BASEINSSCVA = 30 WHERE CODIGOFUNCCONTR = 2 AND SEQ = 1");
  const auto com = Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1, "1"));
  ASSERT_EQ(com.size(), 1u);
  EXPECT_EQ(com[0].at("CODIGOFUNCCONTR"), "2");
  EXPECT_EQ(com[0].at("BASEINSSEMP"), "1200");
  EXPECT_EQ(com[0].at("BASEINSSCVA"), "5");
  EXPECT_EQ(com[0].at("BASEINSS_INSS13_SEM_PROCESSO"), "2100");
  EXPECT_EQ(com[0].at("BASEINSSCVA_SEM_PROCESSO"), "30");
  const auto sem = Com(Linhas(TSql::SqlResumoINSSDetFuncionario(), Parametros(1, "0")), "CODIGOFUNCCONTR", "2");
  ASSERT_EQ(sem.size(), 1u);
  EXPECT_EQ(sem[0].at("BASEINSSEMP"), "2000");
}

TEST_P(SqlDCTFWebBanco, RescisoesSemFolhaEDecimoTerceiroDeRescisao) {
  Fixture();
  const auto sem = Linhas(TSql::SqlFuncionarioDemitSemIntegracao(), Parametros(1));
  // Contract 6 was in the March payroll; contract 5 was not.
  ASSERT_EQ(sem.size(), 1u);
  EXPECT_EQ(sem[0].at("CODIGOFUNCCONTR"), "5");
  EXPECT_EQ(sem[0].at("COMPET"), "2025-03-01");
  EXPECT_EQ(sem[0].at("BASEINSSEMP"), "800");
  EXPECT_EQ(sem[0].at("VALORINSS"), "80");
  EXPECT_EQ(sem[0].at("BASEINSS13EMP"), "null");
  EXPECT_EQ(sem[0].at("BASEINSS_INSS13"), "null");
  EXPECT_EQ(sem[0].at("CATEGORIAESOCIALAGRUPADO"), "1");
  EXPECT_EQ(sem[0].at("CODIGOLOTACAO"), "10");
  EXPECT_TRUE(Linhas(TSql::SqlFuncionarioDemitSemIntegracao(), Parametros(2)).empty());

  // The 13th salary of termination comes for both indicators, group 100.
  for (int escrituracao : {1, 2}) {
    // The block repeats its row for every March period holding 15 March
    // (the assemblies' UNION keeps one).
    const auto demit = Linhas(TSql::SqlResumoINSSDetFuncionarioDemit(), Parametros(escrituracao));
    ASSERT_EQ(demit.size(), 4u) << escrituracao;
    for (const TLinha& l : demit) EXPECT_EQ(l, demit[0]);
    EXPECT_EQ(demit[0].at("CODIGOFUNCCONTR"), "6");
    EXPECT_EQ(demit[0].at("CATEGORIAESOCIALAGRUPADO"), "100");
    EXPECT_EQ(demit[0].at("BASEINSSEMP"), "800");
    EXPECT_EQ(demit[0].at("DECTERCPERCINSS"), "8");
    EXPECT_EQ(demit[0].at("APIINSSNORMAL"), "0");
  }
  // A termination in December contributes none.
  Sql("UPDATE RESCISAO SET DATARESC = DATE '2025-12-15' WHERE CODIGOFUNCCONTR = 6");
  Periodo(106, 1, "2025-12-01");
  EXPECT_TRUE(Linhas(TSql::SqlResumoINSSDetFuncionarioDemit(),
                     Parametros(1, "0", 1, Dia(2025, 12, 1), Dia(2025, 12, 31))).empty());
}

TEST_P(SqlDCTFWebBanco, TerceirosPagosEDeOrigemDois) {
  Fixture();
  const auto t = Linhas(TSql::SqlResumoINSSDetTerceiroModificado(), Parametros(1));
  ASSERT_EQ(t.size(), 2u);
  const TLinha pago = Com(t, "CODIGOFUNCCONTR", "1").at(0);
  EXPECT_EQ(pago.at("TIPOCADASTRO"), "2");
  EXPECT_EQ(pago.at("NOMEFUNC"), "Autônomo 1");
  EXPECT_EQ(pago.at("CATEGORIAESOCIALAGRUPADO"), "2");
  EXPECT_EQ(pago.at("INSSPARTEEMP"), "200");
  EXPECT_EQ(pago.at("REMUNERACAO"), "1000");
  EXPECT_EQ(pago.at("BASEINSSEMP"), "1000");
  EXPECT_EQ(pago.at("VALORINSS"), "110");
  EXPECT_EQ(pago.at("INSSPARTETERC"), "0");
  EXPECT_EQ(pago.at("RATFAP"), "2");
  EXPECT_EQ(pago.at("INSSPARTESAT"), "0");
  EXPECT_EQ(pago.at("PERCINSS"), "11");
  EXPECT_EQ(pago.at("CODIGOLOTACAO"), "10");
  const TLinha origem2 = Com(t, "CODIGOFUNCCONTR", "2").at(0);
  for (const char* c : {"INSSPARTEEMP", "REMUNERACAO", "BASEINSSEMP", "INSSPARTETERC", "VALORINSS"})
    EXPECT_EQ(origem2.at(c), "0") << c;
  // Its SEST and rural amounts stay.
  EXPECT_EQ(origem2.at("VALORSEST"), "15");
  EXPECT_EQ(origem2.at("VALORSESTRET"), "1.50");
  EXPECT_EQ(origem2.at("PERCPREVSOCIAL"), "7");
  EXPECT_EQ(origem2.at("PERCPREVSOCIALRET"), "0.70");
  // Origin 3: the other entities' share on the payment's rate.
  Sql("UPDATE TERCEIROPGTO SET GPSORIGEM = 3 WHERE CODIGOTERC = 1");
  EXPECT_EQ(Com(Linhas(TSql::SqlResumoINSSDetTerceiroModificado(), Parametros(1)), "CODIGOFUNCCONTR", "1")
                .at(0).at("INSSPARTETERC"), "50");
  // The GPS row must start strictly before the competence.
  Sql("UPDATE GPS SET DATAINICIAL = DATE '2025-03-01'");
  EXPECT_TRUE(Linhas(TSql::SqlResumoINSSDetTerceiroModificado(), Parametros(1)).empty());
  EXPECT_TRUE(Linhas(TSql::SqlResumoINSSDetTerceiroModificado(), Parametros(2)).empty());
}

TEST_P(SqlDCTFWebBanco, CodigosDasRegrasAEB) {
  Fixture();
  // Summed: the category-101 row of each competence key comes once per code
  // A1 gives (the company's returns hold 108201, 108221 and 113801).
  const auto soma = Linhas(TSql::SqlResumoINSSAgrupadoFuncionario(), Parametros(1));
  std::vector<std::string> codigos;
  for (const TLinha& l : soma)
    if (l.at("CATEGESOCIAL") == "101" && l.at("CATEGORIAESOCIALAGRUPADO") == "1") codigos.push_back(l.at("TPCR"));
  EXPECT_EQ(codigos, (std::vector<std::string>{"108201", "108221", "113801"}));
  for (const TLinha& l : soma) EXPECT_EQ(l.size(), 45u);
  // Contracts 1, 4 and 7 of category 101 summed in one row.
  const TLinha s101 = Com(Com(soma, "CATEGESOCIAL", "101"), "TPCR", "108201").at(0);
  EXPECT_EQ(s101.at("BASEINSSEMP"), "8600");
  EXPECT_EQ(s101.at("VALORRATRET"), "0");
  // The third parties (category 701) fit none of the codes held.
  EXPECT_TRUE(Com(soma, "CATEGESOCIAL", "701").empty());
  EXPECT_EQ(Linhas(TSql::SqlResumoINSSAgrupadoFuncionarioProcesso(), Parametros(1)).size(), soma.size());

  // Per worker (S-5001): one row per worker, the code of the indicator.
  for (int escrituracao : {1, 2}) {
    const auto det = Linhas(TSql::SqlDetalheINSSFuncionario5001(), Parametros(escrituracao));
    const auto c = Com(Com(det, "CODIGOFUNCCONTR", escrituracao == 1 ? "1" : "8"), "TIPOCADASTRO", "1");
    ASSERT_EQ(c.size(), 1u) << escrituracao;
    EXPECT_EQ(c[0].at("TPCR"), escrituracao == 1 ? "108201" : "108221");
    EXPECT_EQ(c[0].size(), 48u);
    EXPECT_EQ(c[0].at("ATIVIDADESIMPLES"), "0");
  }
  const auto det = Linhas(TSql::SqlDetalheINSSFuncionario5001(), Parametros(1));
  // Without a fitting code the row stays with an empty TPCR: category 701
  // (no 109901 in the returns), the termination of contract 5 brings its row.
  EXPECT_EQ(Com(Com(det, "CODIGOFUNCCONTR", "2"), "TIPOCADASTRO", "1").at(0).at("TPCR"), "null");
  // The 13th salary of termination once, though its block repeats it.
  EXPECT_EQ(Com(det, "CATEGORIAESOCIALAGRUPADO", "100").size(), 1u);
  EXPECT_EQ(Com(Com(det, "CODIGOFUNCCONTR", "5"), "TIPOCADASTRO", "1").at(0).at("BASEINSSEMP"), "800");
  EXPECT_EQ(Com(Com(det, "CODIGOFUNCCONTR", "1"), "TIPOCADASTRO", "2").size(), 1u);
  // Every member of the per-worker map finds its column.
  auto ds = Abrir(TSql::SqlDetalheINSSFuncionario5001(), Parametros(1));
  auto& mapa = ds->Map<TMapDetalheINSS>();
  for (const pl::MapField* m : mapa.Members()) EXPECT_TRUE(m->Bound()) << m->Name();
  auto ds2 = Abrir(TSql::SqlResumoINSSAgrupadoFuncionario(), Parametros(1));
  auto& mapa2 = ds2->Map<TMapDadoINSSAgrupadoTovaris>();
  for (const pl::MapField* m : mapa2.Members()) EXPECT_TRUE(m->Bound()) << m->Name();

  // A company of classification 4: only the A6 codes, none of them held.
  Sql("UPDATE ESOCIALCFG SET CLASSIFTRIB = 4");
  EXPECT_TRUE(Com(Linhas(TSql::SqlResumoINSSAgrupadoFuncionario(), Parametros(1)), "CATEGESOCIAL", "101").empty());
  EXPECT_EQ(Com(Com(Linhas(TSql::SqlDetalheINSSFuncionario5001(), Parametros(1)), "CODIGOFUNCCONTR", "1"),
                "TIPOCADASTRO", "1").at(0).at("TPCR"), "null");
  Sql("INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR) "
      "VALUES (1, 900, 'S-5011', 9, '164601')");
  // One row per category group (1, and 100 of the 13th salary of termination).
  const auto a6 = Com(Linhas(TSql::SqlResumoINSSAgrupadoFuncionario(), Parametros(1)), "CATEGESOCIAL", "101");
  ASSERT_EQ(a6.size(), 2u);
  for (const TLinha& l : a6) EXPECT_EQ(l.at("TPCR"), "164601");
  // The contribuinte individual of a classification-99 company: A3 and A4.
  Sql("UPDATE ESOCIALCFG SET CLASSIFTRIB = 99");
  for (const char* c : {"121802", "122102", "109901", "113804", "113806", "113807"})
    Sql(std::string("INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, "
                    "TPCR) VALUES (1, 901, 'S-5011', 1") + c + ", '" + c + "')");
  codigos.clear();
  for (const TLinha& l : Com(Com(Linhas(TSql::SqlDetalheINSSFuncionario(), Parametros(1)), "CODIGOFUNCCONTR", "2"),
                             "TIPOCADASTRO", "1"))
    codigos.push_back(l.at("TPCR"));
  EXPECT_EQ(codigos, (std::vector<std::string>{"109901", "113804", "113806", "113807", "121802", "122102"}));
  EXPECT_EQ(Com(Com(Linhas(TSql::SqlDetalheINSSFuncionario5001(), Parametros(1)), "CODIGOFUNCCONTR", "2"),
                "TIPOCADASTRO", "1").at(0).at("TPCR"), "109901");
}

INSTANTIATE_TEST_SUITE_P(Firebird, SqlDCTFWebBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, SqlDCTFWebBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
