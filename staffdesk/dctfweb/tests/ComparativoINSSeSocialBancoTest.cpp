// The INSS comparison of the tax comparison screen over the database, on
// Firebird and PostgreSQL: June 2025 payroll tax rows, payments to third
// parties, the S-5001 returns of the workers and the company's S-5011, read by
// the comparison's own queries and merged per worker and reference month.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"
#include "staffdesk/dctfweb/nMoxORelatorioComparativoeSocial.h"
#include "staffdesk/dctfweb/nMoxSQLRelatorioComparativoImpostosESocial.h"
#include "staffdesk/dctfweb/tests/FixtureConsultaDCTFWeb.h"

namespace {

using consultadctfweb::N;
using consultadctfweb::Sql;

std::string D(double v) { return std::to_string(v); }

class CmpINSSeSocialBanco : public consultadctfweb::TFixtureConsultaDCTFWeb {
 protected:
  // Company 1 with its June monthly period 200, the S-5011 of June (lotação
  // 10, category 101, RAT 2, revenue codes 117001 and 118101: 3.5 to other
  // entities) and contracts 1 to 3.
  static void Base() {
    Empresa();
    Periodo(200, 1, "NULL");
    Retorno5011(900, 8, "2025-06-01");
    BaseRemun(900, 1, 1, 101, 0, 0);
    ValorEmpresa(900, 1, "117001", 10);
    ValorEmpresa(900, 2, "118101", 10);
    for (int c : {1, 2, 3}) Contrato(c, 101);
    for (int c : {1, 2}) Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, " +
                             N(c) + ", 200)");
    Imposto(1, 200, 1000, 200, 35, 20, 75);
    Imposto(2, 200, 2000, 400, 70, 40, 180);
  }
  static void Periodo(int p, int tipo, const char* tipoDcto, const char* compet = "2025-06-01") {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, SEQ, TIPODCTOCOMPL) VALUES (1, " + N(p) + ", " + N(tipo) + ", DATE '" + compet + "', DATE '" +
        compet + "', DATE '2025-06-30', 1, " + tipoDcto + ")");
  }
  static void Imposto(int c, int periodo, double base, double parteEmp, double terc, double sat, double inss,
                      double base13 = 0, double inss13 = 0) {
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSEMP, BASEINSS13EMP, INSSPARTEEMP, "
        "INSSPARTETERC, INSSPARTESAT, VALORINSS, VALORINSS13) VALUES (1, " + N(periodo) + ", " + N(c) + ", 1, 1, 0, 0, "
        "'01', '1', " + D(base) + ", " + D(base13) + ", " + D(parteEmp) + ", " + D(terc) + ", " + D(sat) + ", " +
        D(inss) + ", " + D(inss13) + ")");
  }
  struct TValor {
    const char* perRef;
    int ind13, tpValor;
    double valor;
  };
  // The S-1200 of June of contract `c` (transaction `t`) and its S-5001:
  // establishment 1, lotação 10, category 101, the values by reference month.
  static void S5001(long long t, int c, std::vector<TValor> valores, double vrCpSeg, int origem = 1) {
    const std::string cpf = "'0000000000" + N(c) + "'";
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, ORIGEMDADO) VALUES (1, " +
        N(t) + ", 'S-1200', 8, " + N(origem) + ")");
    Sql("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) VALUES (1, " +
        N(t) + ", DATE '2025-06-01', " + cpf + ", 1)");
    Sql("INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, "
        "CPFTRAB) VALUES (1, " + N(t) + ", 'S-1200', DATE '2025-06-01', 1, " + cpf + ")");
    Sql("INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, "
        "NRINSC, CODLOTACAO) VALUES (1, " + N(t) + ", 'S-1200', 1, 1, '12345678000195', '10')");
    Sql("INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
        "SEQEVENTO, CODCATEG, INDSIMPLES) VALUES (1, " + N(t) + ", 'S-1200', 1, 1, 101, 0)");
    int seq = 0;
    for (const TValor& v : valores)
      Sql("INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, "
          "SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, " + N(t) + ", 'S-1200', 1, 1, " + N(++seq) + ", DATE '" +
          v.perRef + "', " + N(v.ind13) + ", " + N(v.tpValor) + ", " + D(v.valor) + ")");
    Sql("INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, "
        "VRCPSEG, VRDESCSEG) VALUES (1, " + N(t) + ", 'S-1200', 1, '108201', " + D(vrCpSeg) + ", " + D(vrCpSeg) + ")");
  }
  // A payment of June to third party `t` with the services 9062, 9066, 9057.
  static void Terceiro(int t, const char* cpf, int gpsOrigem, double parteEmp, double base, double inss) {
    Sql("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC, CPFTERC, CATEGESOCIAL) VALUES (" + N(t) + ", 'Autônomo " + N(t) +
        "', '" + cpf + "', 701)");
    Sql("INSERT INTO TERCEIROPGTO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOESTAB, GPSORIGEM, ACRESSAT, "
        "CLASSIFORGAN, CODIGOOUTEMP) VALUES (1, " + N(t) + ", DATE '2025-06-01', 1, 1, " + N(gpsOrigem) + ", 0, '01', 0)");
    const std::pair<int, double> servicos[] = {{9062, parteEmp}, {9066, base}, {9057, inss}};
    for (const auto& [s, v] : servicos)
      Sql("INSERT INTO TERCEIROPGTOSERVICO (CODIGOEMPRESA, CODIGOTERC, COMPET, SEQ, CODIGOSERVICO, VALOR, VALORRETIDO) "
          "VALUES (1, " + N(t) + ", DATE '2025-06-01', 1, " + N(s) + ", " + D(v) + ", 0)");
  }

  // Runs the screen in this program (INSS) and copies its result rows.
  struct TLinha {
    std::string cpf;
    pl::TDateTime compet;
    int ind13;
    double baseT, baseE, empT, empE, inssT, inssE;
    int temDif, processado, lotacao, codigo, categ;
    std::string nome;
  };
  static std::vector<TLinha> Rodar(const char* listar = "2", const char* quebra = "2", const char* cpf = "") {
    std::vector<TLinha> linhas;
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(
        pl::CriarDM("TnMoxDPRelatorioComparativoImpostosESocial", nullptr, "TesteCmpINSSBanco"));
    struct TFim {
      ~TFim() { pl::DestruirDM("TnMoxDPRelatorioComparativoImpostosESocial", "TesteCmpINSSBanco"); }
    } fim;
    EXPECT_NE(tela, nullptr);
    if (!tela) return linhas;
    tela->CriarForm();
    tela->SetExecucaoHost(false);
    const std::pair<const char*, const char*> v[] = {
        {"pCompetencia", "06/2025"}, {"pIndApuracao", "1"},    {"pAtualizarRetornoseSocial", "0"},
        {"pTipoRel", "1"},           {"pListar", listar},      {"pValorDesconsiderar", "0,50"},
        {"pImposto", "1"},           {"pDetalharImpostos", "0"}, {"pQuebra", quebra},
        {"pCodigoEmpresa", "1"},     {"pCPF", cpf}};
    for (const auto& [k, val] : v) tela->Item(k).SetAsString(val);
    tela->Executar();
    pl::TnClientDataSet& r = *tela->npqDovodOroza->PegarDataSet("cdsINSSPrincipal");
    for (r.First(); !r.Eof(); r.Next()) {
      auto f = [&](const char* c) { return r.FieldByName(c)->AsFloat(); };
      auto i = [&](const char* c) { return r.FieldByName(c)->AsInteger(); };
      linhas.push_back({r.FieldByName("CPFFUNC")->AsString(), pl::DateOf(r.FieldByName("COMPETREF")->AsDateTime()),
                        i("IND13"), f("BASEEMPRESATOVARIS"), f("BASEEMPRESAESOCIAL"), f("VALOREMPRESATOVARIS"),
                        f("VALOREMPRESAESOCIAL"), f("VALORINSSTOVARIS"), f("VALORINSSESOCIAL"), i("TEMDIFERENCA"),
                        i("PROCESSADO"), i("CODIGOLOTACAO"), i("CODIGOFUNCCONTR"), i("CATEGESOCIAL"),
                        r.FieldByName("NOMEFUNC")->AsString()});
      EXPECT_EQ(i("CODIGOESTAB"), 1);
      EXPECT_DOUBLE_EQ(f("BASEEMPRESADIF"), f("BASEEMPRESATOVARIS") - f("BASEEMPRESAESOCIAL"));
    }
    return linhas;
  }
  static void Conferir(const std::vector<TLinha>& obtidas, const std::vector<TLinha>& esperadas) {
    ASSERT_EQ(obtidas.size(), esperadas.size());
    for (size_t k = 0; k < esperadas.size(); ++k) {
      const TLinha &o = obtidas[k], &e = esperadas[k];
      SCOPED_TRACE(e.cpf + " " + pl::DateToStr(e.compet) + " " + N(e.ind13));
      EXPECT_EQ(o.cpf, e.cpf);
      EXPECT_EQ(o.compet, e.compet);
      EXPECT_EQ(o.ind13, e.ind13);
      EXPECT_NEAR(o.baseT, e.baseT, 1e-6);
      EXPECT_NEAR(o.baseE, e.baseE, 1e-6);
      EXPECT_NEAR(o.empT, e.empT, 1e-6);
      EXPECT_NEAR(o.empE, e.empE, 1e-6);
      EXPECT_NEAR(o.inssT, e.inssT, 1e-6);
      EXPECT_NEAR(o.inssE, e.inssE, 1e-6);
      EXPECT_EQ(o.temDif, e.temDif);
      EXPECT_EQ(o.processado, e.processado);
      EXPECT_EQ(o.lotacao, e.lotacao);
      EXPECT_EQ(o.codigo, e.codigo);
      EXPECT_EQ(o.categ, e.categ);
      EXPECT_EQ(o.nome, e.nome);
    }
  }
  static inline const pl::TDateTime kJun = pl::EncodeDate(2025, 6, 1);
  static inline const pl::TDateTime kMai = pl::EncodeDate(2025, 5, 1);
};

// The monthly period: a worker equal on both sides, one with payroll values
// only, one with a return only, and two payments to third parties.
TEST_P(CmpINSSeSocialBanco, MensalTrabalhadoresETerceiros) {
  Base();
  S5001(501, 1, {{"2025-06-01", 0, 11, 1000}, {"2025-06-01", 0, 21, 75}}, 75, 4);
  S5001(503, 3, {{"2025-06-01", 0, 11, 500}}, 40);
  Terceiro(1, "99999999999", 1, 200, 1000, 110);
  Terceiro(2, "88888888888", 2, 100, 500, 55);
  const std::vector<TLinha> esperadas = {
      // Employer 1,000 x (20 + 2 + 3.5) %: 255 on both sides.
      {"00000000001", kJun, 0, 1000, 1000, 255, 255, 75, 75, 0, 2, 10, 1, 101, "Trabalhador 1"},
      // No return: the eSocial side counts as 0; no S-5011 row for lotação 0.
      {"00000000002", kJun, 0, 2000, 0, 510, 0, 180, 0, 1, 0, 0, 2, 101, "Trabalhador 2"},
      {"00000000003", kJun, 0, 0, 500, 0, 127.5, 0, 40, 1, 1, 10, 3, 101, "Trabalhador 3"},
      // GPS origin 2: no employer part or base, the insured's INSS stays.
      {"88888888888", kJun, 0, 0, 0, 0, 0, 55, 0, 1, 0, 0, 2, 701, "Autônomo 2"},
      {"99999999999", kJun, 0, 1000, 0, 200, 0, 110, 0, 1, 0, 0, 1, 701, "Autônomo 1"},
  };
  Conferir(Rodar(), esperadas);
  // "Divergentes": the equal worker goes.
  Conferir(Rodar("1"), {esperadas.begin() + 1, esperadas.end()});
  // One CPF.
  Conferir(Rodar("2", "2", "00000000003"), {esperadas[2]});
}

// A labour claim homologated in June: the complementary return gives 10.00 to
// May and 100.00 of the 110.00 to June; the company's monthly rows come
// through the complementary cursor and keep their values.
TEST_P(CmpINSSeSocialBanco, ComplementarDivideOSeguradoPorMes) {
  Base();
  Contrato(4, 101);
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 4, 200)");
  Sql("INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 4, 300)");
  Periodo(300, 7, "3");
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 300, "
      "DATE '2025-06-15')");
  Imposto(4, 200, 1000, 200, 35, 20, 90);
  Imposto(4, 300, 0, 0, 0, 0, 10);
  S5001(501, 1, {{"2025-06-01", 0, 11, 1000}, {"2025-06-01", 0, 21, 75}}, 75);
  S5001(504, 4, {{"2025-05-01", 0, 21, 10}, {"2025-06-01", 0, 11, 1000}, {"2025-06-01", 0, 21, 110}}, 110);
  Conferir(Rodar(), {
                        {"00000000001", kJun, 0, 1000, 1000, 255, 255, 75, 75, 0, 1, 10, 1, 101, "Trabalhador 1"},
                        {"00000000002", kJun, 0, 2000, 0, 510, 0, 180, 0, 1, 0, 0, 2, 101, "Trabalhador 2"},
                        {"00000000004", kMai, 0, 0, 0, 0, 0, 0, 10, 1, 1, 10, 4, 101, "Trabalhador 4"},
                        {"00000000004", kJun, 0, 1000, 1000, 255, 255, 100, 100, 0, 1, 10, 4, 101, "Trabalhador 4"},
                    });
}

// A 13th-salary part: the monthly row takes the month's and the 13th's
// employee INSS, the 13th-salary row its own base.
TEST_P(CmpINSSeSocialBanco, DecimoTerceiroNaLinhaPropria) {
  Base();
  Sql("DELETE FROM IMPOSTOCALCULO WHERE CODIGOFUNCCONTR = 2");
  Imposto(2, 200, 2000, 400, 70, 40, 180, 500, 45);
  S5001(502, 2, {{"2025-06-01", 0, 11, 2000}, {"2025-06-01", 1, 12, 500}}, 225);
  const auto linhas = Rodar("2", "1", "00000000002");
  // eSocial: the 13th-salary base of kind 12 adds 12 % (60.00) to the monthly
  // row's employer value through the 13th row, and its base joins the
  // monthly base for the rates: (2,000 + 500) x 25.5 % = 637.50.
  Conferir(linhas, {
                       {"00000000002", kJun, 0, 2000, 2000, 510, 637.5, 225, 225, 1, 1, 10, 2, 101, "Trabalhador 2"},
                       {"00000000002", kJun, 1, 500, 500, 0, 60, 0, 0, 1, 1, 10, 2, 101, "Trabalhador 2"},
                   });
}

// A company on revenue-based contribution: the employer part of a payment
// to a third party is the calculator's result (factor (1,000 - 400) / 1,000),
// an employee's stays the payroll's.
TEST_P(CmpINSSeSocialBanco, TerceiroPelaCalculadoraDaReceita) {
  Base();
  Sql("UPDATE CFGEMPRESAMOXOPCAO SET PORTEEMP = 10");
  Sql("INSERT INTO INSSRECEITA (CODIGOEMPRESA, COMPET, SEQ, RECEITATOTAL, RECEITABASECALCINSS) VALUES (1, "
      "DATE '2025-06-01', 1, 1000, 400)");
  Terceiro(1, "99999999999", 1, 200, 1000, 110);
  const auto linhas = Rodar();
  ASSERT_EQ(linhas.size(), 3u);
  EXPECT_NEAR(linhas[0].empT, 255, 1e-6);
  EXPECT_EQ(linhas[2].cpf, "99999999999");
  EXPECT_NEAR(linhas[2].empT, 120, 1e-6);
  EXPECT_NEAR(linhas[2].baseT, 1000, 1e-6);
}

// The cursors of one run, loaded as the comparison loads them.
struct TCursoresCmp {
  TnMoxORelatorioComparativoINSSESocial c;
  explicit TCursoresCmp(int quebra = 2) {
    c.FParamCodigoEmpresa = "1";
    c.FParamCompet = pl::EncodeDate(2025, 6, 1);
    c.FParamIndApuracao = 1;
    c.FParamQuebra = quebra;
    c.MontarFiltros();
    c.CarregarCursores();
  }
  ~TCursoresCmp() { c.DestruirCursores(); }
};

std::string Linhas(pl::TnClientDataSet& ds, std::initializer_list<const char*> campos) {
  std::string s;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    for (const char* c : campos) {
      pl::TField* f = ds.FieldByName(c);
      s += (f->DataType() == pl::ftDate || f->DataType() == pl::ftDateTime) ? pl::DateToStr(f->AsDateTime())
                                                                             : f->AsString();
      s += ' ';
    }
    s += '\n';
  }
  return s;
}

// The six kinds of complementary period of the payroll side, each with its
// reference month, calculation type and difference flag.
TEST_P(CmpINSSeSocialBanco, TovarisDissidioSeisVariantes) {
  Empresa();
  for (int c = 1; c <= 5; ++c) Contrato(c, 101);
  auto periodo = [](int p, int tipo, const char* compet, const char* extra, const char* valores) {
    Sql("INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET" + std::string(extra) +
        ") VALUES (1, " + N(p) + ", " + N(tipo) + ", DATE '" + compet + "'" + valores + ")");
  };
  periodo(200, 1, "2025-06-01", "", "");
  // 1: agreement 5 grouped under 310, whose provisional period 302 has the values.
  periodo(301, 7, "2025-06-01", ", CODIGOSINDDISSIDIOEMP, CODIGOPERCALCULOAGRUPADOR", ", 5, 310");
  periodo(302, 5, "2025-05-01", ", CODIGOPERCALCULOAGRUPADOR", ", 310");
  // 3: grouping period of June and a complementary period of March under it.
  periodo(320, 9, "2025-06-01", "", "");
  periodo(321, 7, "2025-03-01", ", CODIGOPERCALCULOAGRUPADOR", ", 320");
  // 4: labour claims of February, homologated in June and in July.
  periodo(331, 7, "2025-02-01", ", TIPODCTOCOMPL", ", 3");
  periodo(332, 7, "2025-02-01", ", TIPODCTOCOMPL", ", 3");
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 331, DATE '2025-06-10')");
  Sql("INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, 332, DATE '2025-07-01')");
  // 5: payroll difference of June.
  periodo(341, 7, "2025-06-01", ", TIPODCTOCOMPL", ", 1");
  auto imposto = [](int c, int p, int seq, double base, const char* processo = "1") {
    Sql("INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
        "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSEMP) VALUES (1, " + N(p) + ", " + N(c) +
        ", " + N(seq) + ", 1, 0, 0, '01', '" + processo + "', " + D(base) + ")");
  };
  imposto(1, 302, 1, 11);
  imposto(1, 200, 1, 66);  // 6: monthly values of a company with complementary periods
  imposto(2, 301, 1, 22);  // 2: agreement reaching a termination of April
  Sql("INSERT INTO RESCISAORATEIO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, SEQ, CODIGOOUTEMP, "
      "CODIGOCENTROCUSTO) VALUES (1, 2, 2, 1, 1, 0, 0)");
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO, "
      "CODIGOSINDDISSIDIOEMP) VALUES (1, 2, 2, DATE '2025-04-20', 5, 5)");
  imposto(3, 321, 1, 33);
  imposto(4, 331, 1, 44);
  imposto(4, 332, 1, 45);
  imposto(5, 341, 1, 55);
  imposto(5, 341, 2, 56, "0");  // calculated without the judicial processes
  TCursoresCmp cur;
  EXPECT_EQ(Linhas(*cur.c.FCursorTovarisDissidio, {"CPFFUNC", "COMPETREF", "CODIGOTIPOCALC", "BASEINSSEMP",
                                                   "TEMFOLHADIFERENCA"}),
            "00000000001 01/05/2025 5 11 0 \n"
            "00000000001 01/06/2025 1 66 0 \n"
            "00000000002 01/04/2025 7 22 0 \n"
            "00000000003 01/03/2025 7 33 0 \n"
            "00000000004 01/02/2025 7 44 0 \n"
            "00000000005 01/06/2025 7 55 1 \n");
}

// Each kind of period that alone reaches the complementary-period cursor
// (and its S-5001 counterpart), and competences with none of them: a
// monthly period only, a claim homologated in another month.
TEST_P(CmpINSSeSocialBanco, TovarisDissidioCadaVarianteSozinha) {
  Empresa();
  for (int c = 1; c <= 4; ++c) Contrato(c, 101);
  struct TCaso {
    const char* nome;
    std::vector<std::string> sql;
    const char* linhas;
  };
  const std::string periodo =
      "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, CODIGOPERCALCULOAGRUPADOR, "
      "TIPODCTOCOMPL) VALUES (1, ";
  const std::string imposto =
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, SEQ, CODIGOESTAB, "
      "CODIGOCENTROCUSTO, CODIGOOUTEMP, CLASSIFORGAN, COMPROCESSO, BASEINSSEMP) VALUES (1, ";
  const std::string outInf = "INSERT INTO PERIODOCALCULOOUTINF (CODIGOEMPRESA, CODIGOPERCALCULO, DATAHOMOLG) VALUES (1, ";
  const TCaso casos[] = {
      {"grouping period of June, complementary of March under it",
       {periodo + "320, 9, DATE '2025-06-01', NULL, NULL)", periodo + "321, 7, DATE '2025-03-01', 320, NULL)",
        imposto + "321, 3, 1, 1, 0, 0, '01', '1', 33)"},
       "00000000003 01/03/2025 7 33 0 \n"},
      {"claim of February homologated in June",
       {periodo + "331, 7, DATE '2025-02-01', NULL, 3)", outInf + "331, DATE '2025-06-10')",
        imposto + "331, 4, 1, 1, 0, 0, '01', '1', 44)"},
       "00000000004 01/02/2025 7 44 0 \n"},
      {"payroll difference of June",
       {periodo + "341, 7, DATE '2025-06-01', NULL, 1)", imposto + "341, 2, 1, 1, 0, 0, '01', '1', 55)"},
       "00000000002 01/06/2025 7 55 1 \n"},
      {"claim of February homologated in July",
       {periodo + "332, 7, DATE '2025-02-01', NULL, 3)", outInf + "332, DATE '2025-07-01')",
        imposto + "332, 4, 1, 1, 0, 0, '01', '1', 45)"},
       ""},
      {"a monthly period only",
       {periodo + "200, 1, DATE '2025-06-01', NULL, NULL)", imposto + "200, 1, 1, 1, 0, 0, '01', '1', 66)"},
       ""},
  };
  for (const TCaso& caso : casos) {
    for (const char* t : {"IMPOSTOCALCULO", "PERIODOCALCULOOUTINF", "PERIODOCALCULO"})
      Sql(std::string("DELETE FROM ") + t + " WHERE CODIGOEMPRESA = 1");
    for (const std::string& s : caso.sql) Sql(s);
    TCursoresCmp cur;
    const auto linhas = [](pl::TnClientDataSet* ds) {
      return ds ? Linhas(*ds, {"CPFFUNC", "COMPETREF", "CODIGOTIPOCALC", "BASEINSSEMP", "TEMFOLHADIFERENCA"})
                : std::string();
    };
    EXPECT_EQ(linhas(cur.c.FCursorINSSTovarisDissidio), caso.linhas) << caso.nome;
    // No S-1200 in any case: the S-5001 side of the same periods is empty.
    EXPECT_TRUE(!cur.c.FCursorINSSeSocialDissidio || cur.c.FCursorINSSeSocialDissidio->RecordCount() == 0)
        << caso.nome;
  }
}

// The eSocial side: a termination of the month through its S-2299, a
// rectified transaction left out, a worker matched by the lotação of the
// other company he is assigned to and one whose establishment matches
// neither way.
TEST_P(CmpINSSeSocialBanco, ESocialMensalDesligadoRetificadoELotacao) {
  Empresa();
  for (int c = 1; c <= 4; ++c) Contrato(c, 101);
  Sql("INSERT INTO FUNCOUTRAEMP (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOOUTEMP) VALUES (1, 3, "
      "DATE '2025-01-01', 7)");
  Sql("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOOUTEMP) VALUES (1, 77, 7)");
  auto retorno = [](long long t, const char* evento, const char* cpf, const char* nrInsc, const char* lotacao,
                    double valor, const char* retif = "NULL") {
    Sql("INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS, "
        "CODIGOESOCIALTRANSACAORETIF) VALUES (1, " + N(t) + ", '" + evento + "', 8, " + retif + ")");
    Sql("INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, "
        "CPFTRAB) VALUES (1, " + N(t) + ", '" + evento + "', DATE '2025-06-01', 1, '" + cpf + "')");
    Sql("INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, "
        "NRINSC, CODLOTACAO) VALUES (1, " + N(t) + ", '" + evento + "', 1, 1, '" + nrInsc + "', '" + lotacao + "')");
    Sql("INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, "
        "SEQEVENTO, CODCATEG) VALUES (1, " + N(t) + ", '" + evento + "', 1, 1, 101)");
    Sql("INSERT INTO ESOCIALRET5001INFOPERREF (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, "
        "SEQ, PERREF, IND13, TPVALOR, VALOR) VALUES (1, " + N(t) + ", '" + evento + "', 1, 1, 1, DATE '2025-06-01', 0, "
        "11, " + D(valor) + ")");
  };
  auto s1200 = [](long long t, const char* cpf) {
    Sql("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO) VALUES "
        "(1, " + N(t) + ", DATE '2025-06-01', '" + cpf + "', 1)");
  };
  // Contract 1: 601 rectified by 602.
  retorno(601, "S-1200", "00000000001", "12345678000195", "10", 100);
  s1200(601, "00000000001");
  retorno(602, "S-1200", "00000000001", "12345678000195", "10", 110, "601");
  s1200(602, "00000000001");
  // Contract 2 terminated on 12 June.
  Sql("INSERT INTO RESCISAO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, TIPORESCISAO) VALUES (1, 2, 1, "
      "DATE '2025-06-12', 1)");
  retorno(603, "S-2299", "00000000002", "12345678000195", "10", 220);
  Sql("INSERT INTO ESOCIALDADOSS2299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, COMPLEMENTAR) VALUES "
      "(1, 603, 2, 1)");
  // Contract 3 assigned to other company 7 (lotação 77); contract 4 has no
  // assignment and a return of another establishment.
  retorno(604, "S-1200", "00000000003", "99999999000199", "77", 330);
  s1200(604, "00000000003");
  retorno(605, "S-1200", "00000000004", "99999999000199", "77", 440);
  s1200(605, "00000000004");
  TCursoresCmp cur;
  EXPECT_EQ(Linhas(*cur.c.FCursoreSocialMensal, {"CPFFUNC", "COMPETREF", "CODLOTACAO", "INDAPURACAO", "VALOR",
                                                 "INDRETIF"}),
            "00000000001 01/06/2025 10 1 110 1 \n"
            "00000000002 01/06/2025 10 1 220 0 \n"
            "00000000003 01/06/2025 77 1 330 0 \n");
  // The counted, unrectified transactions of the month (the S-2299 with the
  // first day of the month and indicator 1).
  EXPECT_EQ(Linhas(*cur.c.FCursorTransacoes, {"CPFFUNC", "COMPET", "INDAPURACAO"}),
            "00000000001 01/06/2025 1 \n"
            "00000000002 01/06/2025 1 \n"
            "00000000003 01/06/2025 1 \n"
            "00000000004 01/06/2025 1 \n");
}

// The persons of a CPF: the active contract beside an earlier terminated one;
// two active contracts, the higher code first.
TEST_P(CmpINSSeSocialBanco, PessoasContratoAtivoECodigoDecrescente) {
  Empresa();
  Contrato(1, 101);
  Contrato(2, 101);
  Sql("UPDATE FUNCPESSOA SET NOMESOCIAL = 'Nome Social' WHERE CODIGOFUNCPESSOA = 2");
  // Contract 11 of person 1, terminated in 2024; contracts 12 and 13 of
  // person 2, both active.
  Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, DATADEM, "
      "CATEGESOCIAL) VALUES (1, 11, 1, 1, DATE '2019-01-01', DATE '2024-01-31', 103)");
  Sql("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
      "CATEGESOCIAL) VALUES (1, 12, 2, 1, DATE '2019-01-01', 701)");
  TCursoresCmp cur;
  EXPECT_EQ(Linhas(*cur.c.FCursorPessoasCarregado, {"CPFFUNC", "CODIGO", "NOME", "CATEGESOCIAL"}),
            "00000000001 1 Trabalhador 1 101 \n"
            "00000000002 12 Nome Social 701 \n"
            "00000000002 2 Nome Social 101 \n");
  ASSERT_TRUE(cur.c.FCursorPessoas->FindKey({pl::Variant(1), pl::Variant("00000000002")}));
  EXPECT_EQ(cur.c.FCursorPessoas->FieldByName("CODIGO")->AsInteger(), 12);
}

// A return lotação that is not a whole number ends the run naming it; the
// rows already written stay, none is half-written.
TEST_P(CmpINSSeSocialBanco, LotacaoNaoNumericaEncerraARodada) {
  Base();
  S5001(501, 1, {{"2025-06-01", 0, 11, 1000}}, 75);
  Sql("UPDATE ESOCIALRET5001IDEESTABLOT SET CODLOTACAO = 'L-10'");
  Sql("UPDATE ESOCIALRET5011IDELOTACAO SET CODLOTACAO = 'L-10'");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(
      pl::CriarDM("TnMoxDPRelatorioComparativoImpostosESocial", nullptr, "TesteCmpINSSLotacao"));
  ASSERT_NE(tela, nullptr);
  tela->CriarForm();
  tela->SetExecucaoHost(false);
  for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
           {"pCompetencia", "06/2025"}, {"pIndApuracao", "1"}, {"pAtualizarRetornoseSocial", "0"}, {"pListar", "2"},
           {"pValorDesconsiderar", "0"}, {"pImposto", "1"}, {"pQuebra", "2"}, {"pCodigoEmpresa", "1"},
           {"pTipoRel", "1"}, {"pDetalharImpostos", "0"}})
    tela->Item(k).SetAsString(v);
  try {
    tela->Executar();
    ADD_FAILURE() << "a lotação L-10 passou";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find("L-10"), std::string::npos) << e.what();
  }
  pl::TnClientDataSet& r = *tela->npqDovodOroza->PegarDataSet("cdsINSSPrincipal");
  // The payroll rows of contracts 1 and 2 were posted; the eSocial row was not.
  EXPECT_EQ(r.RecordCount(), 2);
  for (r.First(); !r.Eof(); r.Next()) EXPECT_TRUE(r.FieldByName("BASEEMPRESAESOCIAL")->IsNull());
  pl::DestruirDM("TnMoxDPRelatorioComparativoImpostosESocial", "TesteCmpINSSLotacao");
}

INSTANTIATE_TEST_SUITE_P(Firebird, CmpINSSeSocialBanco, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, CmpINSSeSocialBanco, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
