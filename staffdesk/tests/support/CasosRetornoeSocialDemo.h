/*
 * Builds a demo database on the engine given as the test parameter, seeds a sent batch into it,
 * runs the host program as a child process over a returned file and reads the outcome back with
 * SQL. The test and the child reach the same database through cfg_, which SetUp fills and
 * Especificacao turns into the --db argument. The test closes its own connection before the child
 * starts and opens it again afterwards, so the checks read what the child left in the database.
 * pasta_ holds the files of the run. The suite is parameterised, so a source including this header
 * has to instantiate it with the engines.
 */
#pragma once
// The main road of a returned batch end to end, unchanged on Firebird and on
// PostgreSQL: the demo data set in a fresh database, the demo company's
// S-1200 of a worker and its S-1299 of June 2025 waiting in a sent batch,
// and the host's `folha run` of the returned-XML screen over the batch's
// returned file; afterwards both transactions are processed with their
// receipts, and the S-5001 and S-5011 rows that the DCTFWeb consultation
// reads are there.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"
#include "platform/testmain/DemoModelo.h"
#include "staffdesk/tests/support/ValidarRetornoLoteeSocial.h"

namespace teste {

namespace fs = std::filesystem;

// The two engines differ in how the database comes to be, and both leave cfg_ describing it with a
// connection open. From there on the test body needs no branch of its own; the engine shows again
// just in the prefix that Especificacao writes.
class RetornoeSocialDemo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    // mkdtemp writes the unique name over the six X characters in place, so the template has to be
    // a writable string and pasta_ is set from it after the call.
    std::string molde = (fs::temp_directory_path() / "folha-retorno-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (GetParam() == pl::TTipoCon::FireBird) {
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      // The program creates the Firebird file itself, inside pasta_, so it goes away with the
      // folder. The exit code is asserted before the connection is opened, and the program's
      // output is shown when it fails.
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
      pl::AbrirConexao(cfg_, false);
    } else {
      banco_ = pl::TBancoTeste::Novo(GetParam());
      // GTEST_SKIP returns from SetUp and the test body does not run, but TearDown still does,
      // with banco_ null and the folder already made.
      if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
      banco_->Abrir();
      cfg_ = banco_->Config();
      std::vector<fs::path> arquivos;
      for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());
      // directory_iterator gives the files in no specified order. Sorting by path makes the
      // scripts run in the order of their names, the same on each machine.
      std::sort(arquivos.begin(), arquivos.end());
      // One transaction spans the commands of all the demo scripts and is committed after the last
      // of them.
      pl::TTransacao t;
      for (const fs::path& a : arquivos)
        for (const std::string& cmd : pl::SepararComandos(pl::LerArquivo(a.string()))) pl::ExecutarSQLDireto(cmd);
      t.Commit();
    }
  }
  // The connection is closed before banco_ is released and before the folder goes, since under
  // Firebird the open database file lies in that folder. The error_code overload keeps a failed
  // removal from throwing out of TearDown.
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  std::string Especificacao() const {
    // The single quotes are for the shell that popen starts, which removes them:
    // fb:'/tmp/x/demo.fdb' reaches the program as fb:/tmp/x/demo.fdb, in one argument even when
    // the path has spaces.
    return (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }
  // Runs the host with the plugin loaded and returns its exit code with everything it printed. The
  // arguments go through a shell as they are, so the caller quotes what needs quoting. A code of
  // -1 means the process could not be started or did not exit normally; it cannot be mistaken for
  // a real exit code, which lies between 0 and 255.
  std::pair<int, std::string> Rodar(const std::string& args) {
    // Standard error is folded into standard output, because popen reads just the latter and a
    // failure message would otherwise be absent from the text the assertions print.
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + pasta_.string() + " " + args + " 2>&1";
    std::string saida;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return {-1, {}};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) saida.append(buf.data(), n);
    // pclose waits for the child and gives a wait status, not the exit code, hence the macros. The
    // pipe has been read to its end by then, so the child is not left blocked on a full pipe.
    const int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, saida};
  }
  // Gives the first column of the first row and ignores further rows, so a query has to be written
  // to yield the one wanted. The marker for no row keeps a missing row apart from an empty value
  // in a failure message.
  static std::string Texto(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Eof() ? std::string("<nenhuma>") : ds->Fields(0)->AsString();
  }

  fs::path pasta_;
  pl::TConfigConexao cfg_;
  // Null under Firebird and after a skip; otherwise it has to outlive the connection opened on it.
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(RetornoeSocialDemo, FolhaRunProcessaRetornoDoLoteDaEmpresaDemo) {
  // the first worker of the demo company and the transactions of June
  const std::string cpf = Texto(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE "
      "FC.CODIGOEMPRESA = 1 AND FC.CODIGOFUNCCONTR = 1");
  // This also catches a missing worker: the no-row marker has 9 characters, not 11, so the test
  // stops here and does not write the marker into the batch and the XML.
  ASSERT_EQ(cpf.size(), 11u) << cpf;
  // The batch, 100, goes in before its events 101 and 102, which point back to it through
  // CODIGOESOCIALTRANSACAOLOTE. All three start with STATUS 7, so the values 15 and 8 checked at
  // the end can come just from the run.
  for (const char* sql : {
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
           "STATUS) VALUES (1, 100, 1, DATE '2025-07-05', 6, 'ENVIOLOTEEVENTOS', 7)",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
           "STATUS, IDEVENTO, CODIGOESOCIALTRANSACAOLOTE) VALUES (1, 101, 1, DATE '2025-06-01', 1, 'S-1200', 7, "
           "'ID1112223330000002025080510000000001', 100)",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, OPERACAO, EVENTO, "
           "STATUS, IDEVENTO, CODIGOESOCIALTRANSACAOLOTE) VALUES (1, 102, 1, DATE '2025-06-01', 1, 'S-1299', 7, "
           "'ID1112223330000002025080510000000002', 100)",
           "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (1, 102, "
           "DATE '2025-06-01', 1)",
       })
    pl::ExecutarSQLDireto(sql);
  // Kept apart from the list above because the CPF is known only at run time and is bound as a
  // parameter.
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                        "INDAPURACAO) VALUES (1, 101, DATE '2025-06-01', :CPF, 1)",
                        pl::VarArrayOf({cpf}));
  pl::FecharConexao();

  // the returned batch of those events: the fixture with the demo worker and June
  std::string xml = pl::LerArquivo(std::string(FOLHA_SOURCE_DIR) +
                                   "/staffdesk/tests/fixtures/esocial-retorno/lote-s1200-s1299.xml");
  xml = pl::StringReplace(xml, "52998224725", cpf);
  // The closing bracket limits the change to element text that ends in the month:
  // 2025-07</perApur> becomes 2025-06</perApur>, while a full date such as 2025-07-05 stays as it
  // is. The period has to become June because the final queries join on COMPET = PERAPUR.
  xml = pl::StringReplace(xml, "2025-07</", "2025-06</");
  // Validated after both replacements, so the check covers the very text handed to the program; an
  // empty result means no complaint.
  ASSERT_EQ(teste_retorno_esocial::ValidarRetornoLote(xml), "");
  const fs::path arquivo = pasta_ / "retorno-lote.xml";
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // child finds the whole file.
  std::ofstream(arquivo, std::ios::binary) << xml;

  const auto [codigo, saida] =
      Rodar("run TnMoxDPProcessarEventoRetornoXML --db " + Especificacao() +
            " --selecao CodigoEmpresa=1 pCodigoEmpresa=1 pDataInicial=01/06/2025 pDataFinal=30/06/2025 pCaminho=" +
            arquivo.string());
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("Arquivo Importado com sucesso!"), std::string::npos) << saida;

  // Opened from the same cfg_ for both engines, the one that SetUp filled.
  pl::AbrirConexao(cfg_, false);
  // Status and receipt are compared as one value. A NULL receipt makes the whole concatenation
  // NULL in SQL, so an event marked processed without a receipt does not pass.
  EXPECT_EQ(Texto("SELECT STATUS || '|' || RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 101"),
            "15|1.1.0000000000000000001");
  EXPECT_EQ(Texto("SELECT STATUS || '|' || RECIBO FROM ESOCIALTRANSACAO WHERE CODIGOESOCIALTRANSACAO = 102"),
            "8|1.1.0000000000000000002");
  // Joins the returned totals to the S-1200 that was sent by transaction, month and CPF, so a row
  // stored under another period or worker is not counted. The amounts of types 11 to 18 have to
  // add up to 3000; the cast to integer avoids differences in how the engines print decimals.
  EXPECT_EQ(Texto("SELECT S5001.CPFTRAB || '|' || CAST(SUM(PR.VALOR) AS INTEGER) FROM ESOCIALEVENTORETORNO5001 S5001 "
                  "JOIN ESOCIALDADOSS1200 S1200 ON S1200.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "S1200.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND S1200.COMPET = S5001.PERAPUR AND "
                  "S1200.CPFFUNC = S5001.CPFTRAB "
                  "JOIN ESOCIALRET5001INFOPERREF PR ON PR.CODIGOEMPRESA = S5001.CODIGOEMPRESA AND "
                  "PR.CODIGOESOCIALTRANSACAO = S5001.CODIGOESOCIALTRANSACAO AND PR.EVENTO = S5001.EVENTO "
                  "WHERE S5001.EVENTO = 'S-1200' AND PR.TPVALOR BETWEEN 11 AND 18 GROUP BY S5001.CPFTRAB"),
            cpf + "|3000");
  // The base receipt in the S-5011 has to be the one given to transaction 102, which ties the
  // total to the closing event of the same batch.
  EXPECT_EQ(Texto("SELECT R.NRRECARQBASE || '|' || CAST(C.VRCR AS INTEGER) FROM ESOCIALEVENTORETORNO5011 R "
                  "JOIN ESOCIALDADOSS1299 S ON S.CODIGOEMPRESA = R.CODIGOEMPRESA AND S.CODIGOESOCIALTRANSACAO = "
                  "R.CODIGOESOCIALTRANSACAO AND S.COMPET = R.PERAPUR "
                  "JOIN ESOCIALRET5011INFOCRCONTRIB C ON C.CODIGOEMPRESA = R.CODIGOEMPRESA AND "
                  "C.CODIGOESOCIALTRANSACAO = R.CODIGOESOCIALTRANSACAO AND C.EVENTO = R.EVENTO "
                  "WHERE R.EVENTO = 'S-1299'"),
            "1.1.0000000000000000002|930");
}

}  // namespace teste
