// The initial eSocial load of the demo companies run from the command line:
// the table events and the admissions of the demo contracts, then a second
// run that records nothing new.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ledger/eSocialUtil.h"
#include "platform/testmain/DemoModelo.h"
#include "staffdesk/tests/support/DadosDemo.h"

namespace {

namespace fs = std::filesystem;

struct SaidaCargaInicial {
  int codigo = -1;
  std::string out, err;
};

constexpr const char* kCargaInicial =
    "run TnMoxDPeSocialGerarEventosCargaInicial 'pCodigoEmpresa=1;2' pDataLimite=01/08/2025 "
    "'pEventoInicialTabela=1000;1005;1010' pEventoInicialNaoPeriodico=2200 --yes";

class CargaInicialeSocialFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-cargainicial-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "demo.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
    // The demo companies start on eSocial: head office 1 and 2, group 1,
    // their contract types are employment bonds and their establishments
    // are configured in the payroll.
    NoBanco([] {
      // in place of the demo's own registration (restricted production,
      // calendar sent on the generation dates)
      teste::RetirarRegistroeSocialDemo();
      for (int e : {1, 2})
        pl::ExecutarSQLDireto(
            "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE, FASEAMENTO, "
            "CLASSIFTRIB, VERSAOLEIAUTEESOCIAL, MATRIZ, GEROUINICIAIS) VALUES (:E, DATE '2025-01-01', "
            "1, 1, 99, 12, '1', '0')",
            pl::VarArrayOf({e}));
      for (int t : {1, 2})
        pl::ExecutarSQLDireto(
            "INSERT INTO ESOCIALFASEAMENTO (TIPOAMBIENTE, CODIGOFASEAMENTO, TIPOEVENTO, DATA, "
            "DATAENVIO) VALUES (1, 1, :T, DATE '2018-01-08', DATE '2018-03-01')",
            pl::VarArrayOf({t}));
      pl::ExecutarSQLDireto("UPDATE TIPOCONTRATO SET VINCULO = 1");
      pl::ExecutarSQLDireto("UPDATE CFGESTABMOX SET CODIGOTABFERESCALA = 1");
      // the salary has its nature of the rubric; the other events are reported
      pl::ExecutarSQLDireto("UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO <> 1");
      pl::ExecutarSQLDireto(
          "UPDATE EVENTO SET CODIGOEVENTOESOCIAL = 1000, GERARESOCIAL = '1', INCIDESOCIALCP = 11, INCIDESOCIALIRRF "
          "= 11, INCIDESOCIALFGTS = 11 WHERE CODIGOEVENTO = 1");
      // The registration the published layouts need and the demo leaves out:
      // race, the unions' CNPJ, the establishments' CNAE, the registration
      // numbers and the tax allocation.
      for (const char* sql : {"UPDATE FUNCPESSOA SET RACACOR = 1",
                              "UPDATE SINDICATO SET INSCRFEDERAL = '60746948000112', MESDATABASE = 1 WHERE "
                              "CODIGOSIND = 1",
                              "UPDATE SINDICATO SET INSCRFEDERAL = '61082582000160' WHERE CODIGOSIND = 2",
                              "UPDATE ESTAB SET CODIGOATIVFEDERAL = '4711302' WHERE CODIGOEMPRESA = 1",
                              "UPDATE ESTAB SET CODIGOATIVFEDERAL = '2599399' WHERE CODIGOEMPRESA = 2",
                              "UPDATE GPS SET TERCEIROS = 115"})
        pl::ExecutarSQLDireto(sql);
      for (int e : {1, 2})
        for (int k = 1; k <= 7; ++k)
          pl::ExecutarSQLDireto(
              "UPDATE FUNCCONTRATO SET MATRICULAESOCIAL = :M WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :K",
              pl::VarArrayOf({"E" + std::to_string(e) + "-" + std::to_string(k), e, k}));
    });
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  SaidaCargaInicial Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() +
                              " --db fb:" + banco_ + " " + args + " 2>" + err.string();
    SaidaCargaInicial s;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return s;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) s.out.append(buf.data(), n);
    const int st = ::pclose(p);
    s.codigo = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    std::ifstream f(err, std::ios::binary);
    std::stringstream t;
    t << f.rdbuf();
    s.err = t.str();
    return s;
  }
  void NoBanco(const std::function<void()>& f) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
    f();
    pl::FecharConexao();
  }
  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  fs::path pasta_;
  std::string banco_;
};

TEST_F(CargaInicialeSocialFolha, CargaDasEmpresasDemoESegundaExecucaoSemNovidades) {
  SaidaCargaInicial s = Rodar(kCargaInicial);
  ASSERT_EQ(s.codigo, 0) << s.out << s.err;
  int total = 0, contratos = 0;
  NoBanco([&] {
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1000'"), 2);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-1005'"),
              Contar("SELECT COUNT(*) FROM ESTAB"));
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALDADOSS1010 WHERE CODIGOEVENTO = 1"), 2);
    contratos =
        Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE DATADEM IS NULL OR DATADEM >= DATE '2025-08-01'");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2200'"), contratos);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALCFG WHERE GEROUINICIAIS = '2'"), 2);
    total = Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO");
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALXML"), total);
  });
  EXPECT_GT(contratos, 0);
  EXPECT_NE(s.out.find("Evento não relacionado com a Natureza da Rubrica: "), std::string::npos) << s.out;
  // The second run sends nothing and lists, as errors, what the companies
  // sent already.
  s = Rodar(kCargaInicial);
  EXPECT_NE(s.out.find("As Empresas selecionadas abaixo já enviaram os eventos iniciais: "),
            std::string::npos)
      << s.out << s.err;
  EXPECT_NE(s.out.find("Evento: S-2200 | Empresa: 1 - "), std::string::npos) << s.out;
  NoBanco([&] { EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO"), total); });
}

// One contract sent on its own (the contract filter) with the table
// events: the admission of 2/2 (02/05/2023, after the group's obligation of
// 08/01/2018) goes with cadIni N, and the screen that recorded what was
// asked ends with 0 and no error line (the tables it has just loaded are
// not reported as loaded before).
TEST_F(CargaInicialeSocialFolha, ContratoFiltradoAdmitidoDepoisDaObrigacao) {
  const SaidaCargaInicial s =
      Rodar("run TnMoxDPeSocialGerarEventosCargaInicial pCodigoEmpresa=2 pDataLimite=01/08/2025 "
            "'pEventoInicialTabela=1000;1005;1010' pEventoInicialNaoPeriodico=2200 pCodigoFuncContr=2 --yes");
  EXPECT_EQ(s.codigo, 0) << s.out << s.err;
  EXPECT_EQ(s.out.find("[Erro]"), std::string::npos) << s.out;
  NoBanco([&] {
    auto ds = pl::ExecutarSQL(
        "SELECT X.XML FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON D.CODIGOEMPRESA = T.CODIGOEMPRESA AND "
        "D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO JOIN ESOCIALXML X ON X.CODIGOEMPRESA = T.CODIGOEMPRESA "
        "AND X.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE T.CODIGOEMPRESA = 2 AND D.CODIGOFUNCCONTR = 2");
    ASSERT_FALSE(ds->Eof());
    const std::string xml = pl::DescompactarXML(ds->Fields(0)->AsString());
    EXPECT_NE(xml.find("<cadIni>N</cadIni>"), std::string::npos) << xml;
    EXPECT_NE(xml.find("<dtAdm>2023-05-02</dtAdm>"), std::string::npos) << xml;
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM ESOCIALTRANSACAO WHERE EVENTO = 'S-2200'"), 1);
  });
}

}  // namespace
