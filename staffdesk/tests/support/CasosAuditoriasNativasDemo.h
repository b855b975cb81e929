/*
 * The test process prepares the database and a settings file, runs the host as a child process,
 * and then reads the findings back from the same database. The two processes share just that
 * database and the temporary folder, so the test commits its data and closes its connection before
 * the run and reconnects afterwards. The fixture hides how each database is created and named; the
 * test body is the same for both.
 */
#pragma once
// The native audits end to end, unchanged on Firebird and on PostgreSQL: the
// demo data set in a fresh database, the demo company's June 2025 closed by
// an S-1299, its tax code 1082 to audit with the rule table of that code, and
// the host's `folha run` of the audits screen with the audits switched on in
// the program's settings file.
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

#include "platform/core/Config.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"
#include "platform/testmain/DemoModelo.h"

namespace teste {

namespace fs = std::filesystem;

class AuditoriasNativasDemo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    std::string molde = (fs::temp_directory_path() / "folha-auditorias-XXXXXX").string();
    // mkdtemp replaces the six X characters in the buffer itself, so pasta_ is taken from molde
    // only after the call.
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (GetParam() == pl::TTipoCon::FireBird) {
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      const auto demo = teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), cfg_.Banco);
      ASSERT_EQ(demo.codigo, 0) << demo.saida;
      pl::AbrirConexao(cfg_, false);
    } else {
      banco_ = pl::TBancoTeste::Novo(GetParam());
      if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
      banco_->Abrir();
      cfg_ = banco_->Config();
      std::vector<fs::path> arquivos;
      for (const auto& e : fs::directory_iterator(fs::path(FOLHA_SOURCE_DIR) / "db" / "demo"))
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());
      // Directory iteration has no defined order; sorting makes the scripts run in file name
      // order.
      std::sort(arquivos.begin(), arquivos.end());
      // One transaction spans the scripts: an exception in a command leaves before Commit.
      pl::TTransacao t;
      for (const fs::path& a : arquivos)
        for (const std::string& cmd : pl::SepararComandos(pl::LerArquivo(a.string()))) pl::ExecutarSQLDireto(cmd);
      t.Commit();
    }
  }
  void TearDown() override {
    // The connection is closed before the database is released and the folder deleted, because on
    // Firebird the open file lies in that folder. The error code overload keeps a failed deletion
    // from throwing.
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // The single quotes are for the shell that popen starts, which removes them, so a path with
  // spaces stays one argument.
  std::string Especificacao() const {
    return (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }
  // Returns the exit code and the joined output of both streams. The code is -1 when the process
  // cannot be started or does not exit normally.
  std::pair<int, std::string> Rodar(const std::string& args) {
    const std::string linha = "FOLHA_INI=" + (pasta_ / "folha.ini").string() + " " + pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + pasta_.string() + " " + args + " 2>&1";
    std::string saida;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return {-1, {}};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) saida.append(buf.data(), n);
    // Called after the output is read to its end; it waits for the child and gives its status.
    const int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, saida};
  }
  // A query without rows gives "<nenhuma>", nine characters, so the length check of 11 on the CPF
  // also catches a missing contract.
  static std::string Texto(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    return ds->Eof() ? std::string("<nenhuma>") : ds->Fields(0)->AsString();
  }

  fs::path pasta_;
  pl::TConfigConexao cfg_;
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(AuditoriasNativasDemo, FolhaRunGravaOsAchadosDaCompetenciaFechada) {
  const std::string cpf = Texto(
      "SELECT FP.CPFFUNC FROM FUNCCONTRATO FC JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA WHERE "
      "FC.CODIGOEMPRESA = 1 AND FC.CODIGOFUNCCONTR = 1");
  ASSERT_EQ(cpf.size(), 11u) << cpf;
  // Transaction 201 with status 3 is to be reported as "Rejeitado" and 202 with status 6 as
  // "Pendente". The old row for audit 6 must be gone after the run, or the list would hold three
  // entries.
  for (const char* sql : {
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 200, "
           "'S-1299', 8)",
           "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO) VALUES (1, 200, "
           "DATE '2025-06-01', 1)",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 201, "
           "'S-1005', 3)",
           "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 202, "
           "'S-1200', 6)",
           "INSERT INTO AUDITORIAESOCIALEMPRESAS (CODIGOEMPRESA, COMPET, CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB) "
           "VALUES (1, DATE '2025-06-01', 1082, 1)",
           "INSERT INTO AUDITORIAESOCIALREGRAS (CODIGOIMPOSTODCTFWEB, VARIACAOIMPOSTODCTFWEB, AUDITORIAS) VALUES (1082, "
           "'', 'ET_1;ET_6;EP_3;EP_6;EP_7;EP_8;EP_12;EP_13;EP_14;NP_5')",
           // A finding of an earlier run: replaced.
           "INSERT INTO AUDITORIAESOCIALDETALHE (CODIGOEMPRESA, COMPET, AUDITORIA, DESCRICAO) VALUES (1, "
           "DATE '2025-06-01', 6, 'antiga')",
       })
    pl::ExecutarSQLDireto(sql);
  // Uses the CPF of contract 1, which lets the finding name "Código contrato: 1".
  pl::ExecutarSQLDireto("INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, "
                        "INDAPURACAO) VALUES (1, 202, DATE '2025-06-01', :CPF, 1)",
                        pl::VarArrayOf({cpf}));
  pl::FecharConexao();
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // the child reads it.
  std::ofstream(pasta_ / "folha.ini") << "[Configuracao]\nUtilizaAuditoria=1\n";

  const auto [codigo, saida] = Rodar("run TnMoxDPAuditoriasNativas --db " + Especificacao() +
                                     " pCompet=06/2025 pIndApuracao=1 pCodigoEmpresa=1");
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("Auditorias geradas com sucesso!"), std::string::npos) << saida;

  pl::AbrirConexao(cfg_, false);
  auto ds = pl::ExecutarSQL("SELECT AUDITORIA, DESCRICAO FROM AUDITORIAESOCIALDETALHE WHERE CODIGOEMPRESA = 1 "
                            "ORDER BY AUDITORIA");
  std::vector<std::string> achados;
  for (ds->First(); !ds->Eof(); ds->Next())
    achados.push_back(ds->Fields(0)->AsString() + " " + ds->Fields(1)->AsString());
  // Audit 6 comes before 103, so the column sorts as a number. The S-1299 with status 8 yields no
  // finding.
  EXPECT_EQ(achados, (std::vector<std::string>{
                         "6 Evento: S-1005. Status: Rejeitado. Código transação: 201.",
                         "103 Evento: S-1200. Status: Pendente. Código contrato: 1. Código transação: 202."}));
}

}  // namespace teste
