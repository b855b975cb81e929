// The transfer of the demo's contract 4 from company 1 to company 2 on
// 16/07/2025 run from the command line, then the July payroll of both
// companies; and a transfer that fails inside its run, which keeps nothing.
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
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

struct Saida {
  int codigo = -1;
  std::string out, err;
};

constexpr const char* kTransferencia =
    "run TnmoxDPTransfFunc pCodigoEmpresaOrigem=1 CodigoFuncContrOrig=4 pTransferencia=1 pTransferenciaEmpresa=1 "
    "pCodigoEmpresaDestino=2 CodigoFuncContrDest=20 pMatriculaeSocialDest=20 DataTransfDest=16/07/2025 "
    "pCodigoCausa=99 CodigoEstabDest=1 ClassifOrganDest=01 CodigoMotivoDest=1 pDataPgto=05/08/2025 "
    "pTransfEvFixVar=0 TipoAdm=3 IndicatAdm=1 --yes";

class TransfFuncDemoFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-transf-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    banco_ = (pasta_ / "demo.fdb").string();
    const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), banco_);
    ASSERT_EQ(demo.codigo, 0) << demo.saida;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  Saida Rodar(const std::string& args) {
    const fs::path err = pasta_ / "stderr.txt";
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " +
                              pl::JuntoAoPrograma(STAFFDESK_PLUGIN) + " --out " + pasta_.string() + " --db fb:" +
                              banco_ + " " + args + " 2>" + err.string();
    Saida s;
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

  // Work on the database between the program's runs.
  void NoBanco(const std::function<void()>& f) {
    pl::AbrirConexao(pl::TConfigConexao::DeEspecificacao("fb:" + banco_), false);
    f();
    pl::FecharConexao();
  }

  // The events of a contract in a period, as text.
  static std::string Eventos(int empresa, int contrato, const std::string& periodo) {
    std::string r;
    auto ds = pl::ExecutarSQL(
        "SELECT C.CODIGOEVENTO, C.REFEREVENTO, C.VALOREVENTO FROM CALCULOEVENTO C WHERE C.CODIGOEMPRESA = :E AND "
        "C.CODIGOFUNCCONTR = :C AND C.CODIGOPERCALCULO = (" +
            periodo + ") ORDER BY C.CODIGOEVENTO",
        pl::VarArrayOf({empresa, contrato}));
    for (ds->First(); !ds->Eof(); ds->Next())
      r += ds->Fields(0)->AsString() + ":" + ds->Fields(1)->AsString() + "=" + ds->Fields(2)->AsString() + ";";
    return r;
  }

  static int Contar(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }

  // The salary event (1) of a contract in July's monthly period, as
  // "reference=value" (reference in minutes of the 13,200 of the month).
  static std::string SalarioJulho(int empresa, int contrato) {
    auto ds = pl::ExecutarSQL(
        "SELECT C.REFEREVENTO, C.VALOREVENTO FROM CALCULOEVENTO C WHERE C.CODIGOEMPRESA = :E AND "
        "C.CODIGOFUNCCONTR = :C AND C.CODIGOPERCALCULO = 5 AND C.CODIGOEVENTO = 1",
        pl::VarArrayOf({empresa, contrato}));
    if (ds->IsEmpty()) return "";
    char t[64];
    std::snprintf(t, sizeof t, "%.2f=%.2f", ds->Fields(0)->AsFloat(), ds->Fields(1)->AsFloat());
    return t;
  }

  // Transfers contract 4 and calculates July in both companies.
  void TransferirECalcularJulho() {
    Saida s = Rodar(kTransferencia);
    ASSERT_EQ(s.codigo, 0) << s.out << s.err;
    EXPECT_NE(s.out.find("Transferência efetuada com sucesso"), std::string::npos) << s.out;
    for (const char* empresa : {"1", "2"}) {
      s = Rodar(std::string("run TnmoxDPCalculo --selecao CodigoEmpresa=") + empresa +
                " --selecao CodigoPerCalculo=5 --yes");
      ASSERT_EQ(s.codigo, 0) << empresa << s.out << s.err;
    }
  }

  fs::path pasta_;
  std::string banco_;
};

TEST_F(TransfFuncDemoFolha, ContractMovesAndBothCompaniesCalculateJuly) {
  ASSERT_NO_FATAL_FAILURE(TransferirECalcularJulho());
  NoBanco([] {
    // The origin contract ends at the transfer; the destination one starts there.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND "
                     "DATADEM = DATE '2025-07-16'"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND DATARESC = "
                     "DATE '2025-07-16'"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 20 AND "
                     "DATATRANSFEMP = DATE '2025-07-16' AND DATADEM IS NULL"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TRANSFFUNCSAIDA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"), 1);
    // The July type-80 period of company 2 holds the origin's July as
    // recalculated up to the transfer, which company 1's payroll gives again.
    const std::string origem = Eventos(1, 4, "5");
    EXPECT_NE(origem, "");
    EXPECT_EQ(Eventos(2, 20,
                      "SELECT P.CODIGOPERCALCULO FROM PERIODOCALCULO P WHERE P.CODIGOEMPRESA = 2 AND "
                      "P.CODIGOTIPOCALC = 80 AND P.COMPET = DATE '2025-07-01'"),
              origem);
    // Company 2 pays the new contract from the transfer: its previous
    // employment in company 1 ends on the 16th, which the monthly payroll
    // takes as its start, 15 days of the 1,518.00 salary.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM FUNCCONTRANT WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 20 AND "
                     "DATAFINAL = DATE '2025-07-16'"),
              1);
    EXPECT_EQ(SalarioJulho(2, 20), "6600.00=759.00");
    // Company 1 pays the month less the closing leave, the 16th to the 31st:
    // with the company's leave setting 1 the leave's 16 days come off a
    // 30-day month, 14 days.
    EXPECT_EQ(SalarioJulho(1, 4), "6160.00=708.40");
    // The other contracts of company 1 are paid as without the transfer.
    EXPECT_EQ(SalarioJulho(1, 2), "13200.00=3900.00");
  });
}

TEST_F(TransfFuncDemoFolha, WithLeavesPaidByTheDaysWorkedTheOriginPaysUpToTheFifteenth) {
  // Setting 3 pays a monthly-paid employee's leave month by the days he
  // worked in a 30-day month: the 1st to the 15th.
  NoBanco([] { pl::ExecutarSQLDireto("UPDATE CFGEMPRESAMOX SET PAGAFASTMENSALISTA = 3 WHERE CODIGOEMPRESA = 1"); });
  ASSERT_NO_FATAL_FAILURE(TransferirECalcularJulho());
  NoBanco([] {
    EXPECT_EQ(SalarioJulho(1, 4), "6600.00=759.00");
    EXPECT_EQ(SalarioJulho(2, 20), "6600.00=759.00");
  });
}

TEST_F(TransfFuncDemoFolha, AFailureInsideTheRunExitsWithOneAndKeepsNothing) {
  // A branch row already recorded under the destination code stops the copy.
  NoBanco([] {
    pl::ExecutarSQLDireto("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES "
                          "(2, 20, DATE '2025-07-16', 1)");
  });
  Saida s = Rodar(kTransferencia);
  EXPECT_EQ(s.codigo, 1) << s.out << s.err;
  EXPECT_NE((s.out + s.err).find("Transferência cancelada"), std::string::npos) << s.out << s.err;
  NoBanco([] {
    for (const char* sql :
         {"SELECT COUNT(*) FROM RESCISAO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4",
          "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4 AND DATADEM IS NOT NULL",
          "SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 2 AND CODIGOFUNCCONTR = 20",
          "SELECT COUNT(*) FROM TRANSFFUNCSAIDA",
          "SELECT COUNT(*) FROM PERIODOCALCULO WHERE CODIGOTIPOCALC = 80"})
      EXPECT_EQ(Contar(sql), 0) << sql;
  });
}

}  // namespace
