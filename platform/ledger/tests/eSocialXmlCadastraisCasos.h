#pragma once
// The table and non-periodic events in the published layouts, recorded by
// the writers from the demo companies and contracts (with the eSocial
// registration the demo does not fill: configuration, race, union CNPJ,
// registration numbers, activity codes, tax allocations), validated against
// the official schema of each layout version, and their values against the
// registration rows they come from.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/ledger/eSocialEventos.h"
#include "platform/ledger/eSocialExclusao.h"
#include "platform/ledger/eSocialGravacao.h"
#include "platform/ledger/eSocialMox.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/ledger/eSocialXmlNaoPeriodicos.h"
#include "platform/ledger/eSocialXmlTabelas.h"
#include "platform/ledger/tests/ValidarXSDeSocial.h"

namespace pl::teste {

struct XmlCadVersao {
  int Codigo;         // VERSAOLEIAUTEESOCIAL
  const char* Pasta;  // schema folder
};

class XmlCadastraiseSocial : public ::testing::TestWithParam<std::tuple<TTipoCon, XmlCadVersao>> {
 protected:
  using Op = TneSocialTipoOperacao;

  void SetUp() override {
    db_ = TBancoTeste::Novo(std::get<0>(GetParam()));
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    if (PastaXSDeSocial().empty()) GTEST_SKIP() << "esquemas do eSocial não encontrados";
    db_->Abrir();
    SetDataHoraFixa(EncodeDate(2025, 8, 20) + 0.5);
    RegistrarMontadoresXMLTabelaseSocial();
    RegistrarMontadoresXMLNaoPeriodicoseSocial();
    CarregarDemo();
    // These cases give the demo companies a registration of their own (a
    // configuration from 11/2021 per layout version, company 2's tax
    // allocation only): the demo's own is taken out first.
    for (const char* t : {"CFGESTABMOXLOTACAO", "LOTACAO", "ESOCIALCFG"}) Exec(std::string("DELETE FROM ") + t);
    for (int e = 1; e <= 2; ++e)
      ExecutarSQLDireto(
          "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, CLASSIFTRIB, DESNONERAFOLHA, "
          "INDCOOPERATIVA, INDCONSTRUTORA, INDTRIBFOLHAPIS, VERSAOLEIAUTEESOCIAL, MATRIZ) VALUES (:E, DATE "
          "'2021-11-01', 2, 1, 99, :D, 0, :C, 1, :V, '1')",
          VarArrayOf({e, e == 1 ? 0 : 1, e == 1 ? 0 : 1, std::get<1>(GetParam()).Codigo}));
    Exec("UPDATE FUNCPESSOA SET RACACOR = 1");
    Exec("UPDATE FUNCPESSOA SET RACACOR = 3, ENDERECO = 'Rua das Flores', NUMEROENDER = '120', BAIRRO = 'Centro', "
         "CEP = '01001-000', CODIGOMUNIC = 3550308, SIGLAESTADO = 'SP', DDDFONE = '11', NUMEROFONE = '987654321', "
         "ENDERELETR = 'ana@exemplo.com.br' WHERE CODIGOFUNCPESSOA = 2");
    Exec("UPDATE SINDICATO SET INSCRFEDERAL = '60746948000112', MESDATABASE = 1 WHERE CODIGOSIND = 1");
    Exec("UPDATE SINDICATO SET INSCRFEDERAL = '61082582000160' WHERE CODIGOSIND = 2");
    Exec("UPDATE ESTAB SET CODIGOATIVFEDERAL = '4711-3/02' WHERE CODIGOEMPRESA = 1");
    Exec("UPDATE ESTAB SET CODIGOATIVFEDERAL = '2599399' WHERE CODIGOEMPRESA = 2");
    Exec("UPDATE GPS SET TERCEIROS = 115");
    for (int e = 1; e <= 2; ++e)
      for (int k = 1; k <= 7; ++k)
        ExecutarSQLDireto("UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :K",
                          VarArrayOf({"E" + std::to_string(e) + "-" + std::to_string(k), e, k}));
    // The payroll events of the rubric table with their eSocial nature and incidences.
    Exec("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 1000, INCIDESOCIALCP = 11, INCIDESOCIALIRRF = 11, "
         "INCIDESOCIALFGTS = 11, CODINCPISPASEP = '11', TETOREMUN = 'S' WHERE CODIGOEVENTO = 1");
    Exec("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 9201, INCIDESOCIALCP = 31, INCIDESOCIALIRRF = 9, "
         "INCIDESOCIALFGTS = 0, CODINCPISPASEP = NULL, TETOREMUN = NULL WHERE CODIGOEVENTO = 800");
    for (int e = 1; e <= 2; ++e)
      ExecutarSQLDireto("INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, DESCRLOTACAO, TIPOLOTACAO, CODIGOTABGPS, "
                        "CODIGOOUTEMP) VALUES (:E, 10, 'Lotação geral', 1, 1, 0)",
                        VarArrayOf({e}));
    for (int s = 1; s <= 2; ++s)
      ExecutarSQLDireto("INSERT INTO CFGESTABMOXLOTACAO (CODIGOEMPRESA, CODIGOESTAB, COMPETINICIAL, CODIGOLOTACAO) "
                        "VALUES (2, :S, DATE '2021-11-01', 10)",
                        VarArrayOf({s}));
    // A director without employment bond (category 721) of company 1.
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, TIPOCONTR, CATEGORIA, CATEGESOCIAL, VINCULO) "
         "VALUES (3, 'Diretor não empregado', '2', 2, 721, 0)");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, DATANASC, SEXO, GRAUINSTR, RACACOR, ENDERECO, "
         "CEP, CODIGOMUNIC, SIGLAESTADO) VALUES (13, 'Regina Moraes', '39053344705', DATE '1970-02-10', 'F', '10', 2, "
         "'Avenida Paulista', '01310100', 3550308, 'SP')");
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
         "CATEGESOCIAL, MATRICULAESOCIAL) VALUES (1, 8, 13, 3, DATE '2025-07-01', 721, 'DIR-8')");
    Exec("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, 8, DATE "
         "'2025-07-01', 1)");
    Exec("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES (1, "
         "8, DATE '2025-07-01', 1, 1, 12000.00)");
    Exec("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, 8, DATE "
         "'2025-07-01', 5)");
    // Contract 1/1's salary change in July.
    Exec("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, VALORSAL) VALUES (1, "
         "1, DATE '2025-07-01', 1, 1, 5100.00)");
    eSocialMox().AtualizarEmpresas();
  }
  void TearDown() override {
    SetDataHoraFixa(0);
    LimparExternalVars();
    eSocialMox().AtualizarEmpresas();
    if (!db_) return;
    FecharConexao();
    db_.reset();
  }

  static void CarregarDemo() {
    namespace fs = std::filesystem;
    std::vector<fs::path> arquivos;
    for (const auto& e : fs::directory_iterator(fs::path(FOLHA_FONTES) / "db" / "demo"))
      if (e.path().extension() == ".sql") arquivos.push_back(e.path());
    std::sort(arquivos.begin(), arquivos.end());
    TTransacao t;
    for (const fs::path& a : arquivos) {
      std::ifstream f(a, std::ios::binary);
      std::stringstream texto;
      texto << f.rdbuf();
      for (const std::string& cmd : SepararComandos(texto.str())) ExecutarSQLDireto(cmd);
    }
    t.Commit();
  }
  static void Exec(const std::string& sql) { ExecutarSQLDireto(sql); }
  static int Contar(const std::string& sql) { return ExecutarSQL(sql)->Fields(0)->AsInteger(); }
  static std::string XmlDe(std::int64_t codigo) {
    return DescompactarXML(ExecutarSQL("SELECT XML FROM ESOCIALXML WHERE CODIGOESOCIALTRANSACAO = :C",
                                       VarArrayOf({static_cast<long long>(codigo)}))
                               ->Fields(0)
                               ->AsString());
  }
  static std::string Valido(const std::string& xml, const char* elemento) {
    return ValidarXMLeSocial(xml, std::get<1>(GetParam()).Pasta, elemento);
  }
  static std::string Pasta() { return std::get<1>(GetParam()).Pasta; }
  static bool Ate11() { return Pasta() == "v_S_01_00_00" || Pasta() == "v_S_01_01_00"; }
  using Lista = std::vector<std::string>;
  static Lista Valores(const std::string& xml, const std::string& tag) {
    Lista r;
    const std::string a = "<" + tag + ">", f = "</" + tag + ">";
    for (auto p = xml.find(a); p != std::string::npos; p = xml.find(a, p + 1)) {
      const auto q = xml.find(f, p);
      r.push_back(xml.substr(p + a.size(), q - p - a.size()));
    }
    return r;
  }
  // Records a table event for each row of the query; the codes.
  static std::vector<std::int64_t> Tabela(const std::string& sql, const char* evento, Op op = Op::ntoCargaInicial) {
    auto ds = ExecutarSQL(sql);
    std::vector<std::int64_t> r;
    for (ds->First(); !ds->Eof(); ds->Next())
      r.push_back(eSocialMox().GravarOperacao(*ds, evento, op, EncodeDate(2025, 8, 1), "EVENTOS_INICIAIS"));
    return r;
  }
  // The message of the failing call ("" when it did not fail).
  template <class F>
  static std::string Erro(F f) {
    try {
      f();
    } catch (const Exception& e) {
      return e.what();
    }
    return {};
  }

  std::unique_ptr<TBancoTeste> db_;
};

// The initial table load of both companies: employer, establishments,
// rubrics and tax allocations, each valid; values from their rows.
TEST_P(XmlCadastraiseSocial, TabelasCargaInicial) {
  auto s1000 = Tabela("SELECT * FROM ESTAB WHERE CODIGOESTAB = 1 ORDER BY CODIGOEMPRESA", "S-1000");
  ASSERT_EQ(s1000.size(), 2u);
  const struct {
    const char* classTrib;
    const char* indDesFolha;
    Lista indConstr;
  } esperado1000[] = {{"99", "0", {"0"}}, {"99", "1", {"1"}}};
  for (int i = 0; i < 2; ++i) {
    const std::string x = XmlDe(s1000[i]);
    EXPECT_EQ(Valido(x, "evtInfoEmpregador"), "") << x;
    // the configuration starts in 11/2021, but bonds older than the
    // obligation (01/03/2018) are received at it: the tables from there
    EXPECT_EQ(Valores(x, "iniValid"), Lista{"2018-03"}) << x;
    EXPECT_EQ(Valores(x, "classTrib"), Lista{esperado1000[i].classTrib});
    EXPECT_EQ(Valores(x, "indDesFolha"), Lista{esperado1000[i].indDesFolha});
    EXPECT_EQ(Valores(x, "indConstr"), esperado1000[i].indConstr);
    EXPECT_EQ(Valores(x, Pasta() == "v_S_01_03_00" ? "indTribFolhaPisPasep" : "indTribFolhaPisCofins"),
              Pasta() == "v_S_01_00_00" ? Lista{} : Lista{"S"});
    EXPECT_NE(x.find("<inclusao>"), std::string::npos);
    EXPECT_EQ(Valores(x, "indRetif"), Lista{});
  }
  EXPECT_EQ(Valores(XmlDe(s1000[0]), "nrInsc"), Lista{"12345678"});

  auto s1005 = Tabela("SELECT * FROM ESTAB ORDER BY CODIGOEMPRESA, CODIGOESTAB", "S-1005");
  ASSERT_EQ(s1005.size(), 3u);
  const struct {
    Lista nrInsc, cnae, aliqRat, fap;
  } esperado1005[] = {{{"12345678", "12345678000195"}, {"4711302"}, {"1"}, {"1.0000"}},
                      {{"98765432", "98765432000198"}, {"2599399"}, {"3"}, {"1.0000"}},
                      {{"98765432", "98765432000279"}, {"2599399"}, {"3"}, {"1.0000"}}};
  for (int i = 0; i < 3; ++i) {
    const std::string x = XmlDe(s1005[i]);
    EXPECT_EQ(Valido(x, "evtTabEstab"), "") << x;
    EXPECT_EQ(Valores(x, "nrInsc"), esperado1005[i].nrInsc);
    EXPECT_EQ(Valores(x, "cnaePrep"), esperado1005[i].cnae);
    EXPECT_EQ(Valores(x, "aliqRat"), esperado1005[i].aliqRat);
    EXPECT_EQ(Valores(x, "fap"), esperado1005[i].fap);
    EXPECT_EQ(Valores(x, "tpInsc"), (Lista{"1", "1"}));
  }

  auto s1010 = Tabela(
      "SELECT E.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, X.CODIGOEMPRESA FROM EVENTOEMP X JOIN EVENTO E ON "
      "E.CODIGOEVENTO = X.CODIGOEVENTO WHERE X.CODIGOEMPRESA = 1 AND E.CODIGOEVENTO IN (1, 800) ORDER BY "
      "E.CODIGOEVENTO",
      "S-1010");
  ASSERT_EQ(s1010.size(), 2u);
  const struct {
    const char *codRubr, *natRubr, *tpRubr, *cp, *irrf, *fgts;
    Lista pis, teto;
  } esperado1010[] = {{"1", "1000", "1", "11", "11", "11", {"11"}, {"S"}},
                      {"800", "9201", "2", "31", "9", "00", {}, {}}};
  for (int i = 0; i < 2; ++i) {
    const std::string x = XmlDe(s1010[i]);
    EXPECT_EQ(Valido(x, "evtTabRubrica"), "") << x;
    EXPECT_EQ(Valores(x, "codRubr"), Lista{esperado1010[i].codRubr});
    EXPECT_EQ(Valores(x, "ideTabRubr"), Lista{"1"});
    EXPECT_EQ(Valores(x, "natRubr"), Lista{esperado1010[i].natRubr});
    EXPECT_EQ(Valores(x, "tpRubr"), Lista{esperado1010[i].tpRubr});
    EXPECT_EQ(Valores(x, "codIncCP"), Lista{esperado1010[i].cp});
    EXPECT_EQ(Valores(x, "codIncIRRF"), Lista{esperado1010[i].irrf});
    EXPECT_EQ(Valores(x, "codIncFGTS"), Lista{esperado1010[i].fgts});
    EXPECT_EQ(Valores(x, "codIncPisPasep"), Pasta() == "v_S_01_03_00" ? esperado1010[i].pis : Lista{});
    EXPECT_EQ(Valores(x, "tetoRemun"), esperado1010[i].teto);
  }

  auto s1020 = Tabela(
      "SELECT CODIGOEMPRESA, 1 AS CODIGOESTAB, CODIGOLOTACAO, CAST(TIPOLOTACAO AS VARCHAR(2)) AS TIPOLOTACAO, "
      "CODIGOTABGPS, CODIGOOUTEMP, 'LOTACAO' AS TABELA FROM LOTACAO ORDER BY CODIGOEMPRESA",
      "S-1020");
  ASSERT_EQ(s1020.size(), 2u);
  const char* fpas[] = {"515", "507"};
  for (int i = 0; i < 2; ++i) {
    const std::string x = XmlDe(s1020[i]);
    EXPECT_EQ(Valido(x, "evtTabLotacao"), "") << x;
    EXPECT_EQ(Valores(x, "codLotacao"), Lista{"10"});
    EXPECT_EQ(Valores(x, "tpLotacao"), Lista{"01"});
    EXPECT_EQ(Valores(x, "fpas"), Lista{fpas[i]});
    EXPECT_EQ(Valores(x, "codTercs"), Lista{"0115"});
  }
}

// codTercs by the company's tax class and its GPS table: 0000 only for the
// classes 01 to 04; the others send the table's third-party code of the
// FPAS (515 commerce: full code 0115; 507 industry: full code 0079, 0075
// with an agreement with SENAI) and are refused without one.
TEST_P(XmlCadastraiseSocial, S1020CodigoDeTerceiros) {
  const std::string lotacao =
      "SELECT CODIGOEMPRESA, 1 AS CODIGOESTAB, CODIGOLOTACAO, CAST(TIPOLOTACAO AS VARCHAR(2)) AS TIPOLOTACAO, "
      "CODIGOTABGPS, CODIGOOUTEMP, 'LOTACAO' AS TABELA FROM LOTACAO WHERE CODIGOEMPRESA = ";
  const struct {
    int empresa, classTrib;
    const char* terceiros;  // GPS.TERCEIROS
    const char* codTercs;   // nullptr: refused
  } casos[] = {
      {1, 99, "115", "0115"}, {2, 99, "79", "0079"}, {2, 99, "75", "0075"}, {1, 1, "115", "0000"},
      {1, 4, "NULL", "0000"}, {1, 99, "NULL", nullptr}, {2, 99, "0", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::to_string(c.empresa) + " classe " + std::to_string(c.classTrib) + " terceiros " + c.terceiros);
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = :C", VarArrayOf({c.classTrib}));
    eSocialMox().AtualizarEmpresas();
    Exec(std::string("UPDATE GPS SET TERCEIROS = ") + c.terceiros);
    const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
    if (c.codTercs == nullptr) {
      const std::string e = Erro([&] { Tabela(lotacao + std::to_string(c.empresa), "S-1020"); });
      EXPECT_NE(e.find("código de terceiros"), std::string::npos) << e;
      EXPECT_NE(e.find(c.empresa == 1 ? "FPAS 515" : "FPAS 507"), std::string::npos) << e;
      EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
      continue;
    }
    const std::string x = XmlDe(Tabela(lotacao + std::to_string(c.empresa), "S-1020").at(0));
    EXPECT_EQ(Valido(x, "evtTabLotacao"), "") << x;
    EXPECT_EQ(Valores(x, "codTercs"), Lista{c.codTercs});
  }
}

// Alteration with a new validity, exclusion, a judicial process (S-1070),
// and the events the S-1.x layouts do not have.
TEST_P(XmlCadastraiseSocial, TabelasOperacoesEProcesso) {
  const std::string rubrica =
      "SELECT E.CODIGOEVENTO, E.CODIGOEVENTOESOCIAL, E.DESCREVENTO, X.CODIGOEMPRESA, DATE '2025-09-01' AS "
      "DATAESPECIFICAINICIOVALIDADE FROM EVENTOEMP X JOIN EVENTO E ON E.CODIGOEVENTO = X.CODIGOEVENTO WHERE "
      "X.CODIGOEMPRESA = 1 AND E.CODIGOEVENTO = 1";
  const std::string alt = XmlDe(Tabela(rubrica, "S-1010", Op::ntoAlteracao).at(0));
  EXPECT_EQ(Valido(alt, "evtTabRubrica"), "") << alt;
  EXPECT_NE(alt.find("<alteracao><ideRubrica>"), std::string::npos) << alt;
  EXPECT_EQ(Valores(alt, "iniValid"), (Lista{"2018-03", "2025-09"}));
  EXPECT_NE(alt.find("<novaValidade><iniValid>2025-09</iniValid></novaValidade>"), std::string::npos) << alt;
  const std::string inc = XmlDe(Tabela(rubrica, "S-1010", Op::ntoInclusao).at(0));
  EXPECT_EQ(Valores(inc, "iniValid"), Lista{"2025-09"});
  const std::string exc = XmlDe(Tabela(rubrica, "S-1010", Op::ntoExclusao).at(0));
  EXPECT_EQ(Valido(exc, "evtTabRubrica"), "") << exc;
  EXPECT_NE(exc.find("<exclusao><ideRubrica>"), std::string::npos);
  EXPECT_EQ(Valores(exc, "natRubr"), Lista{});
  const std::string estab = XmlDe(Tabela("SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1", "S-1005", Op::ntoExclusao).at(0));
  EXPECT_EQ(Valido(estab, "evtTabEstab"), "") << estab;
  EXPECT_EQ(Valores(estab, "cnaePrep"), Lista{});

  Exec("INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROCESSO, DATAINICIALVAL, TIPOPROCESSO) "
       "VALUES (1, 1, '0001234-56.2024.5.02.0001', DATE '2024-03-01', 2)");
  const std::string proc = XmlDe(Tabela(
      "SELECT P.*, 'SP' AS UFVARA, 3550308 AS CODIGOMUNICVARA, 12 AS IDVARA, 1 AS MATPROC, 1 AS "
      "AUTORIA FROM PROCESSOJUDADM P",
      "S-1070").at(0));
  EXPECT_EQ(Valido(proc, "evtTabProcesso"), "") << proc;
  EXPECT_EQ(Valores(proc, "nrProc"), Lista{"00012345620245020001"});
  EXPECT_EQ(Valores(proc, "iniValid"), Lista{"2024-03"});
  EXPECT_EQ(Valores(proc, "ufVara"), Lista{"SP"});
  EXPECT_EQ(Valores(proc, "indAutoria"), Lista{"1"});

  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  const std::string e1080 = Erro([&] { Tabela("SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 1", "S-1080"); });
  EXPECT_NE(e1080.find("S-1080"), std::string::npos) << e1080;
  const std::string e2260 = Erro([&] {
    TnMoxeSocialGravarEventoS2260::GravarEventoS2260(1, 1, 1, EncodeDate(2025, 8, 1), Op::ntoInclusao);
  });
  EXPECT_NE(e2260.find("S-2260"), std::string::npos) << e2260;
  // a rubric without its incidences and an establishment without its activity
  Exec("UPDATE EVENTO SET INCIDESOCIALFGTS = NULL WHERE CODIGOEVENTO = 1");
  const std::string e1010 = Erro([&] { Tabela(rubrica, "S-1010"); });
  EXPECT_NE(e1010.find("codIncFGTS"), std::string::npos) << e1010;
  EXPECT_NE(e1010.find("evento 1"), std::string::npos) << e1010;
  Exec("UPDATE ESTAB SET CODIGOATIVFEDERAL = NULL WHERE CODIGOEMPRESA = 2 AND CODIGOESTAB = 2");
  const std::string e1005 = Erro([&] { Tabela("SELECT * FROM ESTAB WHERE CODIGOEMPRESA = 2", "S-1005"); });
  EXPECT_NE(e1005.find("cnaePrep"), std::string::npos) << e1005;
  EXPECT_NE(e1005.find("estabelecimento 2"), std::string::npos) << e1005;
  // the first establishment's transaction went with the failing call's? No:
  // each call records its own row; only the failing one is missing.
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes + 1);
}

// The admission of every demo contract: valid, and the worker's and bond's
// values from the registration rows.
TEST_P(XmlCadastraiseSocial, S2200ContratosDemo) {
  auto contratos = ExecutarSQL(
      "SELECT F.CODIGOEMPRESA, F.CODIGOFUNCCONTR, F.DATAADM FROM FUNCCONTRATO F JOIN TIPOCONTRATO TC ON "
      "TC.CODIGOTIPOCONTR = F.CODIGOTIPOCONTR WHERE COALESCE(TC.VINCULO, 1) = 1 ORDER BY 1, 2");
  int n = 0;
  for (contratos->First(); !contratos->Eof(); contratos->Next(), ++n) {
    const int e = contratos->Fields(0)->AsInteger(), k = contratos->Fields(1)->AsInteger();
    const std::int64_t t = TnMoxeSocialGravarEventoS2200::GravarEventoS2200(e, k, contratos->Fields(2)->AsDateTime(),
                                                                           Op::ntoCargaInicial);
    const std::string x = XmlDe(t);
    EXPECT_EQ(Valido(x, "evtAdmissao"), "") << e << "/" << k << ": " << x;
    EXPECT_EQ(Valores(x, "matricula"), Lista{"E" + std::to_string(e) + "-" + std::to_string(k)});
    // cadIni S only for the bonds started before the non-periodic events'
    // obligation of the companies' phasing group (01/03/2018)
    const bool inicial = (e == 1 && (k == 1 || k == 2)) || (e == 2 && (k == 1 || k == 3 || k == 4));
    EXPECT_EQ(Valores(x, "cadIni"), Lista{inicial ? "S" : "N"}) << e << "/" << k;
  }
  EXPECT_EQ(n, 12);
  // Contract 1/2: the worker with address, contact and two IRRF dependants.
  const std::string x = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 2, EncodeDate(2015, 6, 15),
                                                                               Op::ntoInclusao));
  EXPECT_EQ(Valido(x, "evtAdmissao"), "") << x;
  auto p = ExecutarSQL("SELECT P.CPFFUNC, P.NOMEFUNC, P.SEXO, P.GRAUINSTR FROM FUNCPESSOA P WHERE CODIGOFUNCPESSOA = 2");
  EXPECT_EQ(Valores(x, "cpfTrab"), Lista{p->Fields(0)->AsString()});
  EXPECT_EQ(Valores(x, "nmTrab"), Lista{p->Fields(1)->AsString()});
  EXPECT_EQ(Valores(x, "sexo"), Lista{p->Fields(2)->AsString()});
  EXPECT_EQ(Valores(x, "racaCor"), Lista{"3"});
  EXPECT_EQ(Valores(x, "cep"), Lista{"01001000"});
  EXPECT_EQ(Valores(x, "codMunic"), Lista{"3550308"});
  EXPECT_EQ(Valores(x, "fonePrinc"), Lista{"11987654321"});
  EXPECT_EQ(Valores(x, "nmDep"), (Lista{"Lucas Pereira", "Sofia Pereira"}));
  EXPECT_EQ(Valores(x, "tpDep"), (Lista{"03", "03"}));
  EXPECT_EQ(Valores(x, "depIRRF"), (Lista{"S", "S"}));
  EXPECT_EQ(Valores(x, "depSF"), (Lista{"S", "S"}));
  // admitted before the obligation (01/03/2018): an initial registration
  // whatever the operation
  EXPECT_EQ(Valores(x, "cadIni"), Lista{"S"});
  EXPECT_EQ(Valores(x, "dtAdm"), Lista{"2015-06-15"});
  EXPECT_EQ(Valores(x, "cnpjSindCategProf"), Lista{"60746948000112"});
  EXPECT_EQ(Valores(x, "dtBase"), Lista{"1"});
  EXPECT_EQ(Valores(x, "codCateg"), Lista{"101"});
  EXPECT_EQ(Valores(x, "nmCargo"), Lista{"Auxiliar Administrativo"});
  EXPECT_EQ(Valores(x, "CBOCargo"), Lista{"411005"});
  EXPECT_EQ(Valores(x, "tpContr"), Lista{"1"});
  EXPECT_EQ(Valores(x, "nrInsc"), (Lista{"12345678", "12345678000195"}));
  // Contract 1/1 at admission: the salary of the time; 1/3 paid by the hour.
  const std::string x1 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 1, EncodeDate(2018, 2, 1), Op::ntoInclusao));
  EXPECT_EQ(Valores(x1, "vrSalFx"), Lista{"4850.00"});
  EXPECT_EQ(Valores(x1, "undSalFixo"), Lista{"5"});
  EXPECT_EQ(Valores(x1, "qtdHrsSem"), Lista{"44.00"});
  EXPECT_EQ(Valores(x1, "tmpParc"), Lista{"0"});
  EXPECT_EQ(Valores(x1, "dscJorn"), Lista{"Comercial 220 horas"});
  const std::string x3 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 3, EncodeDate(2022, 9, 1), Op::ntoInclusao));
  EXPECT_EQ(Valores(x3, "undSalFixo"), Lista{"1"});
  // The apprentice 1/4.
  const std::string x4 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 4, EncodeDate(2024, 8, 1), Op::ntoInclusao));
  EXPECT_EQ(Valido(x4, "evtAdmissao"), "") << x4;
  EXPECT_EQ(Valores(x4, "codCateg"), Lista{"103"});
  // hired directly (no contracting employer registered): the older layouts
  // leave the optional group out
  EXPECT_EQ(Valores(x4, "indAprend"), Ate11() ? Lista{} : Lista{"1"});
  EXPECT_EQ(x4.find("<aprend>") != std::string::npos, !Ate11());
  // Company 2, contract 3: dismissed on 15/08/2025, after the eSocial start
  // (its S-2299 tells the end); 2/4 dismissed before it, in the initial load.
  const std::string x23 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(2, 3, EncodeDate(2017, 7, 3),
                                                                                Op::ntoCargaInicial));
  EXPECT_EQ(Valores(x23, "dtDeslig"), Lista{});
  EXPECT_EQ(Valores(x23, "cnpjSindCategProf"), Lista{"61082582000160"});
  Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2021-06-30' WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 4");
  const std::string x24 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(2, 4, EncodeDate(2008, 1, 7),
                                                                                Op::ntoCargaInicial));
  EXPECT_EQ(Valido(x24, "evtAdmissao"), "") << x24;
  EXPECT_EQ(Valores(x24, "dtDeslig"), Lista{"2021-06-30"});
  const std::string x24n = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(2, 4, EncodeDate(2008, 1, 7),
                                                                                 Op::ntoInclusao));
  EXPECT_EQ(Valores(x24n, "dtDeslig"), Lista{});
}

// The registration's social security regime, a dependant's incapacity for
// work and an apprentice's contracting employer, stored as the admission
// import stores them (REGIMEPREV, INCAPAZTRABALHAR "1", the other company's
// code), go out as registered; S-1202 takes the contracts of the own regime.
TEST_P(XmlCadastraiseSocial, S2200RegimeIncapacidadeEAprendiz) {
  Exec("UPDATE DEPENDENTE SET INCAPAZTRABALHAR = '1' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2 AND "
       "NOMEDEPEND = 'Sofia Pereira'");
  Exec("UPDATE FUNCCONTRATO SET REGIMEPREV = 3 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2");
  const std::string x = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 2, EncodeDate(2015, 6, 15),
                                                                               Op::ntoInclusao));
  EXPECT_EQ(Valido(x, "evtAdmissao"), "") << x;
  EXPECT_EQ(Valores(x, "nmDep"), (Lista{"Lucas Pereira", "Sofia Pereira"}));
  EXPECT_EQ(Valores(x, "incTrab"), (Lista{"N", "S"}));
  EXPECT_EQ(Valores(x, "tpRegPrev"), Lista{"3"});
  // The apprentice 1/4 hired through an entity for the registered employer.
  Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP, TIPOINSCR, INSCRFEDERAL) VALUES (900, 'Contratante', 1, "
       "'11.222.333/0001-81')");
  Exec("UPDATE FUNCCONTRATO SET CODIGOEMPCONTRATAAPRENDIZ = 900 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4");
  const std::string x4 = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 4, EncodeDate(2024, 8, 1),
                                                                                Op::ntoInclusao));
  EXPECT_EQ(Valido(x4, "evtAdmissao"), "") << x4;
  const auto a = x4.find("<aprend>");
  ASSERT_NE(a, std::string::npos) << x4;
  const std::string aprend = x4.substr(a, x4.find("</aprend>") - a);
  EXPECT_EQ(Valores(aprend, "indAprend"), Ate11() ? Lista{} : Lista{"2"});
  EXPECT_EQ(Valores(aprend, "tpInsc"), Lista{"1"});
  EXPECT_EQ(Valores(aprend, "nrInsc"), Lista{"11222333000181"});
  // Its contract change (S-2206) carries the regime too.
  const std::string x6 = XmlDe(TnMoxeSocialGravarEventoS2206::GravarEventoS2206(1, 2, EncodeDate(2025, 7, 1),
                                                                               "FUNCSALARIO", Op::ntoInclusao));
  EXPECT_EQ(Valido(x6, "evtAltContratual"), "") << x6;
  EXPECT_EQ(Valores(x6, "tpRegPrev"), Lista{"3"});
}

// Inside a recording batch (the registration read once per table) every
// admission is the same document as recorded alone.
TEST_P(XmlCadastraiseSocial, S2200LoteMesmoDocumento) {
  auto semId = [](std::string x) {
    const auto p = x.find(" Id=\"");
    return x.erase(p, x.find('"', p + 5) - p + 1);
  };
  const char sql[] = "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATAADM FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR <> 8 ORDER BY 1, 2";
  std::vector<std::string> sozinhos;
  auto ds = ExecutarSQL(sql);
  for (ds->First(); !ds->Eof(); ds->Next())
    sozinhos.push_back(semId(XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(
        ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsDateTime(), Op::ntoCargaInicial))));
  std::vector<std::int64_t> codigos;
  {
    TTransacao tr;
    TnLoteGravacaoeSocial lote;
    for (ds->First(); !ds->Eof(); ds->Next())
      codigos.push_back(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(
          ds->Fields(0)->AsInteger(), ds->Fields(1)->AsInteger(), ds->Fields(2)->AsDateTime(), Op::ntoCargaInicial));
    lote.Concluir();
    tr.Commit();
  }
  ASSERT_EQ(codigos.size(), sozinhos.size());
  for (std::size_t i = 0; i < codigos.size(); ++i) EXPECT_EQ(semId(XmlDe(codigos[i])), sozinhos[i]) << i;
}

// A required value the registration lacks stops the event with the worker,
// event and field named, and nothing is recorded.
TEST_P(XmlCadastraiseSocial, S2200CampoFaltando) {
  const int antes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  const int xmls = Contar("SELECT COUNT(*) FROM ESOCIALXML");
  const struct {
    const char* sql;
    const char* campo;
  } casos[] = {
      {"UPDATE FUNCPESSOA SET RACACOR = NULL WHERE CODIGOFUNCPESSOA = 1", "racaCor"},
      {"UPDATE FUNCPESSOA SET CARTRNE = 'V123456' WHERE CODIGOFUNCPESSOA = 1", "paisNascto"},
      {"UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = NULL WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1", "matricula"},
      {"UPDATE SINDICATO SET INSCRFEDERAL = NULL WHERE CODIGOSIND = 1", "cnpjSindCategProf"},
  };
  for (const auto& caso : casos) {
    TTransacao tr;  // undone at the end of the case
    Exec(caso.sql);
    const std::string e = Erro([] {
      TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 1, EncodeDate(2018, 2, 1), Op::ntoInclusao);
    });
    EXPECT_NE(e.find(caso.campo), std::string::npos) << e;
    EXPECT_NE(e.find("S-2200"), std::string::npos) << e;
    EXPECT_NE(e.find("52998224725"), std::string::npos) << e;
  }
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), antes);
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), xmls);
}

// The contract change, the sick leave and its end, both terminations and the
// preliminary admission of the month's admission.
TEST_P(XmlCadastraiseSocial, EventosDoContrato) {
  const std::string alt = XmlDe(TnMoxeSocialGravarEventoS2206::GravarEventoS2206(1, 1, EncodeDate(2025, 7, 1),
                                                                                 "FUNCSALARIO", Op::ntoInclusao));
  EXPECT_EQ(Valido(alt, "evtAltContratual"), "") << alt;
  EXPECT_EQ(Valores(alt, "dtAlteracao"), Lista{"2025-07-01"});
  EXPECT_EQ(Valores(alt, "vrSalFx"), Lista{"5100.00"});
  EXPECT_EQ(Valores(alt, "tpJornada"), Lista{"9"});
  EXPECT_EQ(Valores(alt, "matricula"), Lista{"E1-1"});
  EXPECT_EQ(Valores(alt, "indRetif"), Lista{"1"});

  const std::int64_t af = TnMoxeSocialGravarEventoS2230::GravarEventoS2230(2, 3, EncodeDate(2025, 5, 20), Op::ntoInclusao);
  const std::string xa = XmlDe(af);
  EXPECT_EQ(Valido(xa, "evtAfastTemp"), "") << xa;
  EXPECT_EQ(Valores(xa, "dtIniAfast"), Lista{"2025-05-20"});
  // a common sickness (03, not a work accident): the employer's 15 days and
  // the aid that goes on the next day are one leave, to its last day
  EXPECT_EQ(Valores(xa, "codMotAfast"), Lista{"03"});
  EXPECT_EQ(Valores(xa, "dtTermAfast"), Lista{"2025-06-10"});
  const std::string xs = XmlDe(TnMoxeSocialGravarEventoS2230::GravarEventoS2230(2, 3, EncodeDate(2025, 6, 4), Op::ntoInclusao));
  EXPECT_EQ(Valido(xs, "evtAfastTemp"), "") << xs;
  EXPECT_EQ(Valores(xs, "codMotAfast"), Lista{"03"});
  // A vacation sent as a leave (code 15) names the acquisition period of the
  // receipt whose enjoyment holds its start (1/7: 01/07 to 30/07, period
  // 01/03/2024 to 28/02/2025); without that receipt nothing is recorded.
  Exec("UPDATE SITUACAO SET AFASTAMENTOESOCIAL = '15' WHERE CODIGOSIT = 2");
  const std::string xv =
      XmlDe(TnMoxeSocialGravarEventoS2230::GravarEventoS2230(1, 7, EncodeDate(2025, 7, 1), Op::ntoInclusao));
  EXPECT_EQ(Valido(xv, "evtAfastTemp"), "") << xv;
  EXPECT_EQ(Valores(xv, "codMotAfast"), Lista{"15"});
  EXPECT_EQ(Valores(xv, "dtInicio"), Lista{"2024-03-01"});
  EXPECT_EQ(Valores(xv, "dtFim"), Lista{"2025-02-28"});
  Exec("DELETE FROM RECIBOFERIAS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1");
  const int transacoes = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
  const std::string semRecibo = Erro([] {
    TnMoxeSocialGravarEventoS2230::GravarEventoS2230(1, 1, EncodeDate(2025, 7, 11), Op::ntoInclusao);
  });
  EXPECT_NE(
      semRecibo.find("o campo perAquis é obrigatório e a folha não o informa (nenhum recibo de férias com "
                     "período aquisitivo cobre o afastamento de 11/07/2025)"),
      std::string::npos)
      << semRecibo;
  EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), transacoes);
  // the end by rectification of the processed leave
  ExecutarSQLDireto("UPDATE ESOCIALTRANSACAO SET STATUS = 8, RECIBO = '1.1.0000000000012345678' WHERE "
                    "CODIGOESOCIALTRANSACAO = :C",
                    VarArrayOf({static_cast<long long>(af)}));
  const std::string xf = XmlDe(TnMoxeSocialGravarEventoS2230::GravarEventoS2230DataFim(2, 3, af, EncodeDate(2025, 6, 3)));
  EXPECT_EQ(Valido(xf, "evtAfastTemp"), "") << xf;
  EXPECT_EQ(Valores(xf, "indRetif"), Lista{"2"});
  EXPECT_EQ(Valores(xf, "nrRecibo"), Lista{"1.1.0000000000012345678"});
  EXPECT_EQ(Valores(xf, "dtIniAfast"), Lista{"2025-05-20"});
  EXPECT_EQ(Valores(xf, "dtTermAfast"), Lista{"2025-06-03"});

  // 2/3's termination as the termination calculation records it: its
  // events under the termination row (RESCISAOEVENTO, no period): the
  // dmDev of the event, in the tax allocation of the branch; the hours of
  // "Horas Normais" (kind hours, 6 600 min = 110 h) as qtdRubr, the INSS
  // rate (kind tax, 9 %) as fatorRubr; informative events (5000 on) left out.
  for (const auto& [evento, ref, valor] :
       std::vector<std::tuple<int, double, double>>{{1, 6600, 2250.50}, {800, 9, 202.55}, {5020, 0, 2047.95}})
    ExecutarSQLDireto("INSERT INTO RESCISAOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO, "
                      "REFEREVENTO, VALOREVENTO) VALUES (2, 3, 0, :E, :R, :V)",
                      VarArrayOf({evento, ref, valor}));
  const struct {
    int contrato;
    Lista rubricas, valores, dmDev;
    const char *mtv, *api;
    Lista avPrv, projecao;
  } deslig[] = {{3, {"1", "800"}, {"2250.50", "202.55"}, {"RESC-3-0"}, "02", "S", {}, {"2025-10-08"}},
                {2, {}, {}, {}, "07", "N", {"2025-07-16"}, {}}};
  for (const auto& d : deslig) {
    const std::string x = XmlDe(
        TnMoxeSocialGravarEventoS2299::GravarEventoS2299(2, d.contrato, 0, EncodeDate(2025, 8, 15), Op::ntoInclusao));
    EXPECT_EQ(Valido(x, "evtDeslig"), "") << x;
    EXPECT_EQ(Valores(x, "mtvDeslig"), Lista{d.mtv});
    EXPECT_EQ(Valores(x, "dtDeslig"), Lista{"2025-08-15"});
    EXPECT_EQ(Valores(x, "indPagtoAPI"), Lista{d.api});
    EXPECT_EQ(Valores(x, "dtAvPrv"), d.avPrv);
    EXPECT_EQ(Valores(x, "dtProjFimAPI"), d.projecao);
    EXPECT_EQ(Valores(x, "matricula"), Lista{"E2-" + std::to_string(d.contrato)});
    EXPECT_EQ(Valores(x, "codRubr"), d.rubricas);
    EXPECT_EQ(Valores(x, "vrRubr"), d.valores);
    EXPECT_EQ(Valores(x, "ideDmDev"), d.dmDev);
    EXPECT_EQ(Valores(x, "codLotacao"), d.rubricas.empty() ? Lista{} : Lista{"10"});
    // verbasResc (OC for motive 02 and 07) holds infoPerApur when it holds a payslip
    EXPECT_EQ(Valores(x, "infoPerApur").size(), d.rubricas.empty() ? 0u : 1u);
    EXPECT_EQ(Valores(x, "qtdRubr"), d.rubricas.empty() ? Lista{} : Lista{"110.00"});
    EXPECT_EQ(Valores(x, "fatorRubr"), d.rubricas.empty() ? Lista{} : Lista{"9.00"});
    // the general regime's worker: his exposure to harmful agents (none: 1)
    EXPECT_EQ(Valores(x, "grauExp"), d.rubricas.empty() ? Lista{} : Lista{"1"});
  }

  const std::string pre = XmlDe(TnMoxeSocialGravarEventoS2190::GravarEventoS2190(1, 6, EncodeDate(2025, 6, 16), Op::ntoInclusao));
  EXPECT_EQ(Valido(pre, "evtAdmPrelim"), "") << pre;
  EXPECT_EQ(Valores(pre, "dtAdm"), Lista{"2025-06-16"});
  EXPECT_EQ(Valores(pre, "matricula"), Lista{"E1-6"});
  EXPECT_EQ(Valores(pre, "codCateg"), Lista{"101"});

  const std::string e2240 = Erro([] {
    TnMoxeSocialGravarEventoS2240::GravarEventoS2240(2, 1, EncodeDate(2025, 8, 1), Op::ntoInclusao);
  });
  EXPECT_NE(e2240.find("infoAmb"), std::string::npos) << e2240;
}

// The start of the tables follows the bonds: the obligation's date when a
// bond is older, the first admission when all are later (and none before
// the phasing group's table date), the configuration's start when no bond
// comes before it; a register begun after that start keeps its own.
TEST_P(XmlCadastraiseSocial, TabelasValidasDesdeOPrimeiroVinculo) {
  const struct {
    const char* admissoes;  // every contract of company 1 admitted on this day
    const char* iniValid;
  } casos[] = {
      {"2017-05-02", "2018-03"},
      {"2018-03-01", "2018-03"},
      {"2020-05-10", "2020-05"},
      {"2023-01-16", "2021-11"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.admissoes);
    Exec(std::string("UPDATE FUNCCONTRATO SET DATAADM = DATE '") + c.admissoes + "' WHERE CODIGOEMPRESA = 1");
    const std::string x = XmlDe(Tabela("SELECT * FROM ESTAB WHERE CODIGOESTAB = 1 AND CODIGOEMPRESA = 1", "S-1000").at(0));
    EXPECT_EQ(Valores(x, "iniValid"), Lista{c.iniValid}) << x;
  }
  // A bond ended before the obligation is received at no date.
  Exec("UPDATE FUNCCONTRATO SET DATAADM = DATE '2010-01-04', DATADEM = DATE '2017-12-29' WHERE CODIGOEMPRESA = 1 AND "
       "CODIGOFUNCCONTR = 1");
  EXPECT_EQ(Valores(XmlDe(Tabela("SELECT * FROM ESTAB WHERE CODIGOESTAB = 1 AND CODIGOEMPRESA = 1", "S-1000").at(0)),
                    "iniValid"),
            Lista{"2021-11"});
  // A judicial process begun after the configuration's start keeps its own.
  Exec("INSERT INTO PROCESSOJUDADM (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, NUMEROPROCESSO, DATAINICIALVAL, TIPOPROCESSO) "
       "VALUES (1, 1, '0001234-56.2024.5.02.0001', DATE '2024-03-01', 2)");
  const std::string proc = XmlDe(Tabela(
      "SELECT P.*, 'SP' AS UFVARA, 3550308 AS CODIGOMUNICVARA, 12 AS IDVARA, 1 AS MATPROC, 1 AS "
      "AUTORIA FROM PROCESSOJUDADM P",
      "S-1070").at(0));
  EXPECT_EQ(Valores(proc, "iniValid"), Lista{"2024-03"});
}

// cadIni at the obligation's boundary (the companies' phasing group sends
// the non-periodic events from 01/03/2018): a bond started on that day is
// no initial registration, one started the day before is; the admission
// (S-2200) and the start without bond (S-2300) share the rule, whatever
// the operation.
TEST_P(XmlCadastraiseSocial, CadIniNoDiaDaObrigacao) {
  // contract 1/8's records from before both dates
  for (const char* tabela : {"FUNCSALARIO SET DATAINICIAL", "FUNCCARGO SET DATAINICIAL", "FUNCLOCAL SET DATATRANSF"})
    Exec(std::string("UPDATE ") + tabela + " = DATE '2018-02-01' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 8");
  const struct {
    const char* admissao;
    int dia, mes;
    const char* cadIni;
  } casos[] = {{"2018-03-01", 1, 3, "N"}, {"2018-02-28", 28, 2, "S"}};
  for (const auto& c : casos) {
    for (const Op op : {Op::ntoCargaInicial, Op::ntoInclusao}) {
      SCOPED_TRACE(std::string(c.admissao) + " " + std::to_string(static_cast<int>(op)));
      Exec(std::string("UPDATE FUNCCONTRATO SET DATAADM = DATE '") + c.admissao +
           "' WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR IN (1, 8)");
      const TDateTime d = EncodeDate(2018, c.mes, c.dia);
      const std::string adm = XmlDe(TnMoxeSocialGravarEventoS2200::GravarEventoS2200(1, 1, d, op));
      EXPECT_EQ(Valido(adm, "evtAdmissao"), "") << adm;
      EXPECT_EQ(Valores(adm, "dtAdm"), Lista{c.admissao});
      EXPECT_EQ(Valores(adm, "cadIni"), Lista{c.cadIni});
      const std::string tsv = XmlDe(TnMoxeSocialGravarEventoS2300::GravarEventoS2300(1, 8, d, op));
      EXPECT_EQ(Valido(tsv, "evtTSVInicio"), "") << tsv;
      EXPECT_EQ(Valores(tsv, "dtInicio"), Lista{c.admissao});
      EXPECT_EQ(Valores(tsv, "cadIni"), Lista{c.cadIni});
    }
  }
}

// The worker without employment bond: start, change and end.
TEST_P(XmlCadastraiseSocial, TrabalhadorSemVinculo) {
  const std::string ini = XmlDe(TnMoxeSocialGravarEventoS2300::GravarEventoS2300(1, 8, EncodeDate(2025, 7, 1),
                                                                                 Op::ntoCargaInicial));
  EXPECT_EQ(Valido(ini, "evtTSVInicio"), "") << ini;
  EXPECT_EQ(Valores(ini, "cpfTrab"), Lista{"39053344705"});
  EXPECT_EQ(Valores(ini, "codCateg"), Lista{"721"});
  EXPECT_EQ(Valores(ini, "dtInicio"), Lista{"2025-07-01"});
  EXPECT_EQ(Valores(ini, "matricula"), Lista{"DIR-8"});
  EXPECT_EQ(Valores(ini, "vrSalFx"), Lista{"12000.00"});
  EXPECT_EQ(Valores(ini, "nmCargo"), Lista{"Gerente Comercial"});
  // started in 2025, after the obligation: not an initial registration
  // though it comes from the initial load
  EXPECT_EQ(Valores(ini, "cadIni"), Lista{"N"});
  EXPECT_EQ(Valores(ini, "nrLograd"), Lista{"S/N"});
  // before S-1.2 the address of a worker without bond is required
  Exec("UPDATE FUNCPESSOA SET CEP = NULL WHERE CODIGOFUNCPESSOA = 13");
  const std::string semEndereco = Erro([] {
    TnMoxeSocialGravarEventoS2300::GravarEventoS2300(1, 8, EncodeDate(2025, 7, 1), Op::ntoInclusao);
  });
  EXPECT_EQ(semEndereco.find("endereco") != std::string::npos, Ate11()) << semEndereco;
  Exec("UPDATE FUNCPESSOA SET CEP = '01310100' WHERE CODIGOFUNCPESSOA = 13");
  const std::string alt = XmlDe(TnMoxeSocialGravarEventoS2306::GravarEventoS2306(1, 8, EncodeDate(2025, 8, 1), "FUNCSALARIO",
                                                                                 Op::ntoInclusao));
  EXPECT_EQ(Valido(alt, "evtTSVAltContr"), "") << alt;
  EXPECT_EQ(Valores(alt, "dtAlteracao"), Lista{"2025-08-01"});
  const std::string fim = XmlDe(TnMoxeSocialGravarEventoS2399::GravarEventoS2399(1, 8, 0, EncodeDate(2025, 8, 31),
                                                                                 Op::ntoInclusao));
  EXPECT_EQ(Valido(fim, "evtTSVTermino"), "") << fim;
  EXPECT_EQ(Valores(fim, "dtTerm"), Lista{"2025-08-31"});
}

inline std::string NomeXmlCad(const ::testing::TestParamInfo<std::tuple<TTipoCon, XmlCadVersao>>& i) {
  return std::string(std::get<1>(i.param).Pasta).substr(2);
}

inline const XmlCadVersao kXmlCadVersoes[] = {
    {12, "v_S_01_03_00"}, {11, "v_S_01_02_00"}, {9, "v_S_01_01_00"}, {7, "v_S_01_00_00"}};

}  // namespace pl::teste
