#pragma once
// The DCTFWeb consultation end to end, unchanged on Firebird and on
// PostgreSQL: the demo data set in a fresh database, its June 2025 payroll
// calculated by the host, a returned S-5011 of the month whose employees'
// contribution equals the payroll's and whose employer contribution the
// payroll does not have, and the S-5001 returns of three employees (equal,
// differing by cents, differing); then `folha run TnmoxDPConsultaDCTFWeb`,
// whose four datasets are compared with the files of tests/golden.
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
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlTexto.h"
#include "platform/files/FileUtils.h"

namespace teste {

class ConsultaDCTFWebDemo : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  using path = std::filesystem::path;
  void SetUp() override {
    std::string molde = (std::filesystem::temp_directory_path() / "folha-consdctfweb-XXXXXX").string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (GetParam() == pl::TTipoCon::FireBird) {
      cfg_.Tipo = pl::TTipoCon::FireBird;
      cfg_.Banco = (pasta_ / "demo.fdb").string();
      const auto [codigo, saida] = Rodar("db demo --db " + Especificacao());
      ASSERT_EQ(codigo, 0) << saida;
    } else {
      banco_ = pl::TBancoTeste::Novo(GetParam());
      if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
      banco_->Abrir();
      cfg_ = banco_->Config();
      std::vector<path> arquivos;
      for (const auto& e : std::filesystem::directory_iterator(path(FOLHA_SOURCE_DIR) / "db" / "demo"))
        if (e.path().extension() == ".sql") arquivos.push_back(e.path());
      std::sort(arquivos.begin(), arquivos.end());
      pl::TTransacao t;
      for (const path& a : arquivos)
        for (const std::string& cmd : pl::SepararComandos(pl::LerArquivo(a.string()))) pl::ExecutarSQLDireto(cmd);
      t.Commit();
      pl::FecharConexao();
    }
  }
  void TearDown() override {
    pl::FecharConexao();
    banco_.reset();
    std::error_code ec;
    std::filesystem::remove_all(pasta_, ec);
  }
  std::string Especificacao() const {
    return (GetParam() == pl::TTipoCon::FireBird ? "fb:" : "pg:") + std::string("'") + cfg_.Banco + "'";
  }
  std::pair<int, std::string> Rodar(const std::string& args) {
    const std::string linha = pl::JuntoAoPrograma(FOLHA_BIN) + " --plugin " + pl::JuntoAoPrograma(STAFFDESK_PLUGIN) +
                              " --out " + (pasta_ / "saida").string() + " " + args + " 2>&1";
    std::string saida;
    FILE* p = ::popen(linha.c_str(), "r");
    if (!p) return {-1, {}};
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), p)) > 0) saida.append(buf.data(), n);
    const int st = ::pclose(p);
    return {WIFEXITED(st) ? WEXITSTATUS(st) : -1, saida};
  }
  static std::string Ler(const path& arquivo) {
    std::ifstream f(arquivo);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  path pasta_;
  pl::TConfigConexao cfg_;
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(ConsultaDCTFWebDemo, FolhaRunGravaOsQuatroDataSetsDaConsulta) {
  {
    const auto [codigo, saida] = Rodar("run TnmoxDPCalculo --db " + Especificacao() +
                                       " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes");
    ASSERT_EQ(codigo, 0) << saida;
  }
  pl::AbrirConexao(cfg_, false);
  for (const char* sql : {
      "UPDATE CFGEMPRESAMOXOPCAO SET QUEBRAGPS = 1 WHERE CODIGOEMPRESA = 1",
      "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, CLASSIFTRIB) VALUES (1, DATE '2020-01-01', 99)",
      "INSERT INTO LOTACAO (CODIGOEMPRESA, CODIGOLOTACAO, CODIGOTABGPS, DATAINICIAL) VALUES (1, 1, 1, DATE '2020-01-01')",
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 9001, 'S-1299', 8)",
      "INSERT INTO ESOCIALEVENTORETORNO5011 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, IDEVENTO, NRRECARQBASE, NRINSC, CLASSTRIB) VALUES (1, 9001, 'S-5011', DATE '2025-06-01', 1, 'ID1123456780000002025070112000000001', '1.2.0000000000000009001', '12345678', '99')",
      "INSERT INTO ESOCIALRET5011IDEESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, TPINSC, NRINSC, ALIQRAT, FAP, ALIQRATAJUST) VALUES (1, 9001, 'S-5011', 1, 1, '12345678000195', 1, 1, 1)",
      "INSERT INTO ESOCIALRET5011IDELOTACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQLOTACAO, CODLOTACAO, FPAS, CODTERCS) VALUES (1, 9001, 'S-5011', 1, 1, '1', 515, '0115')",
      "INSERT INTO ESOCIALRET5011INFOCRESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQ, TPCR, VRCR, VRSUSPCR) VALUES (1, 9001, 'S-5011', 1, 1, '108201', 2588.99, 0)",
      "INSERT INTO ESOCIALRET5011INFOCRESTAB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTAB, SEQ, TPCR, VRCR, VRSUSPCR) VALUES (1, 9001, 'S-5011', 1, 2, '113801', 5200.00, 0)",
      "INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR, VRCRSUSP) VALUES (1, 9001, 'S-5011', 1, '108201', 2588.99, 0)",
      "INSERT INTO ESOCIALRET5011INFOCRCONTRIB (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQ, TPCR, VRCR, VRCRSUSP) VALUES (1, 9001, 'S-5011', 2, '113801', 5200.00, 0)",
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 9101, 'S-1200', 8)",
      "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO, CONTRATOEMPREGADO) VALUES (1, 9101, DATE '2025-06-01', '52998224725', 1, '1')",
      "INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, CPFTRAB) VALUES (1, 9101, 'S-5001', DATE '2025-06-01', 1, '52998224725')",
      "INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, NRINSC, CODLOTACAO) VALUES (1, 9101, 'S-5001', 1, 1, '12345678000195', '1')",
      "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, CODCATEG) VALUES (1, 9101, 'S-5001', 1, 1, 101)",
      "INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, SEQ, IND13, TPVALOR, VALOR) VALUES (1, 9101, 'S-5001', 1, 1, 1, 0, 21, 488.58)",
      "INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCPSEG, VRDESCSEG) VALUES (1, 9101, 'S-5001', 1, '108201', 488.58, 488.58)",
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 9102, 'S-1200', 8)",
      "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO, CONTRATOEMPREGADO) VALUES (1, 9102, DATE '2025-06-01', '11144477735', 1, '2')",
      "INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, CPFTRAB) VALUES (1, 9102, 'S-5001', DATE '2025-06-01', 1, '11144477735')",
      "INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, NRINSC, CODLOTACAO) VALUES (1, 9102, 'S-5001', 1, 1, '12345678000195', '1')",
      "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, CODCATEG) VALUES (1, 9102, 'S-5001', 1, 1, 101)",
      "INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, SEQ, IND13, TPVALOR, VALOR) VALUES (1, 9102, 'S-5001', 1, 1, 1, 0, 21, 361.70)",
      "INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCPSEG, VRDESCSEG) VALUES (1, 9102, 'S-5001', 1, '108201', 361.70, 361.70)",
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, STATUS) VALUES (1, 9103, 'S-1200', 8)",
      "INSERT INTO ESOCIALDADOSS1200 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, CPFFUNC, INDAPURACAO, CONTRATOEMPREGADO) VALUES (1, 9103, DATE '2025-06-01', '39053344705', 1, '3')",
      "INSERT INTO ESOCIALEVENTORETORNO5001 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, PERAPUR, INDAPURACAO, CPFTRAB) VALUES (1, 9103, 'S-5001', DATE '2025-06-01', 1, '39053344705')",
      "INSERT INTO ESOCIALRET5001IDEESTABLOT (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPINSC, NRINSC, CODLOTACAO) VALUES (1, 9103, 'S-5001', 1, 1, '12345678000195', '1')",
      "INSERT INTO ESOCIALRET5001INFOCATEGINCID (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, CODCATEG) VALUES (1, 9103, 'S-5001', 1, 1, 101)",
      "INSERT INTO ESOCIALRET5001INFOBASECS (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQESTABLOT, SEQEVENTO, SEQ, IND13, TPVALOR, VALOR) VALUES (1, 9103, 'S-5001', 1, 1, 1, 0, 21, 300.00)",
      "INSERT INTO ESOCIALRET5001INFOCPCALC (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, EVENTO, SEQEVENTO, TPCR, VRCPSEG, VRDESCSEG) VALUES (1, 9103, 'S-5001', 1, '108201', 300.00, 300.00)",
       })
    pl::ExecutarSQLDireto(sql);
  pl::FecharConexao();

  const auto [codigo, saida] = Rodar("run TnmoxDPConsultaDCTFWeb --db " + Especificacao() +
                                     " pCompet=06/2025 pIndApuracao=1 pAtualizarRetorno=0 pCodigoEmpresa=1"
                                     " \"pModoExibicao=1;2\"");
  ASSERT_EQ(codigo, 0) << saida;
  EXPECT_NE(saida.find("Legenda:"), std::string::npos) << saida;
  const path golden = path(FOLHA_SOURCE_DIR) / "staffdesk" / "tests" / "golden" / "consultadctfweb";
  const std::pair<const char*, const char*> arquivos[] = {
      {"TnmoxDPConsultaDCTFWeb.csv", "cabecalho.csv"},
      {"TnmoxDPConsultaDCTFWeb_dsGrupoContr.csv", "grupos.csv"},
      {"TnmoxDPConsultaDCTFWeb_dsCategeSocial.csv", "categorias.csv"},
      {"TnmoxDPConsultaDCTFWeb_dsCategeSocialFunc.csv", "trabalhadores.csv"}};
  for (const auto& [gerado, esperado] : arquivos)
    EXPECT_EQ(Ler(pasta_ / "saida" / gerado), Ler(golden / esperado)) << gerado;
}

}  // namespace teste
