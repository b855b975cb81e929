#pragma once
// A fresh database (Firebird or PostgreSQL) with the company of the payroll
// demo, a temporary folder that stands for the system's temporary folder,
// and the run's singletons freed before and after each case.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/ParamItem.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonListaImportacao.h"

namespace esimp {

namespace fs = std::filesystem;

inline std::string LerArq(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

inline void GravarArq(const fs::path& p, const std::string& conteudo) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << conteudo;
}

// An empty XML signature, as a signed event file carries it.
inline constexpr const char* kAssinaturaXML =
    "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo><CanonicalizationMethod "
    "Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/><SignatureMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256\"/><Reference URI=\"\"><DigestMethod "
    "Algorithm=\"http://www.w3.org/2001/04/xmlenc#sha256\"/><DigestValue>AA==</DigestValue></Reference>"
    "</SignedInfo><SignatureValue>AA==</SignatureValue></Signature>";

// The text with its first `de` replaced by `para`.
inline std::string TrocarTexto(std::string s, const std::string& de, const std::string& para) {
  const auto i = s.find(de);
  if (i != std::string::npos) s.replace(i, de.size(), para);
  return s;
}

// The panel of the file-reading screen, as a stand-in of it declares it.
inline constexpr pl::ParamItemDef kItensLeitorArquivos[] = {
    {.Alias = "pDiretorio"},
    {.Alias = "pEventos"},
    {.Alias = "pAreaTrabalhoImportacao", .Value = "0"},
    {.Alias = "pSequenciaImportacao"},
    {.Alias = "pImportacaoAutomatizada", .Value = "0"},
    {.Alias = "pCodigoEmpresaDownload"},
    {.Alias = "pLimparArquivosTemporarios", .Value = "1"},
    {.Alias = "pCodigoEmpresa"},
};

inline int Inteiro(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); }
inline std::string Texto(const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsString(); }

class FixtureImportacaoeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    static int n = 0;
    pasta_ = fs::temp_directory_path() / ("esimp_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
    fs::remove_all(pasta_);
    fs::create_directories(pasta_);
    const char* antigo = std::getenv("TMPDIR");
    tmpAntigo_ = antigo ? antigo : "";
    tinhaTmp_ = antigo != nullptr;
    ::setenv("TMPDIR", pasta_.c_str(), 1);
    pl::nConfig().SetValor("PersoCodigo", "15");
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    staffdesk::LiberarSingletonListaImportacao();
    pl::ExecutarSQLDireto("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Demonstração')");
  }
  void TearDown() override {
    staffdesk::LiberarSingletonDownloadArquivosXMLImportacao();
    staffdesk::LiberarSingletonListaImportacao();
    pl::nConfig().LimparValores();
    if (tinhaTmp_)
      ::setenv("TMPDIR", tmpAntigo_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
    std::error_code ec;
    fs::remove_all(pasta_, ec);
  }

  // The demo company as the persistence screens find it: establishment 1
  // ("Matriz"), its eSocial configuration, the employee contract type, the
  // active company and the import work area on.
  void EmpresaPersistencia() {
    for (const char* sql : {
             "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB, INSCRFEDERAL) VALUES (1, 1, 'Matriz', "
             "'12345678000190')",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL, TIPOAMBIENTE) VALUES (1, DATE '2020-01-01', 2)",
             "INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR, VINCULO) VALUES (1, 'Empregado', 1)",
         })
      pl::ExecutarSQLDireto(sql);
    pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    pl::nConfig().SetValor("HabilitaAreaTrabalhoImportacao", "1");
  }

  // Two employees of the demo company: Ana (contract 10, registration M1,
  // admitted 2019-03-01) and Bruno (contract 20), category 101.
  void TrabalhadoresDemo(const std::string& admissaoBruno = "2020-03-01", const std::string& matriculaBruno = "OUTRA") {
    for (const std::string& sql : {
             std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (1, 'Ana', '123.456.789-09')"),
             std::string("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC) VALUES (2, 'Bruno', '987.654.321-00')"),
             std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                         "DATAADM, MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 10, 1, 1, DATE '2019-03-01', 'M1', 101)"),
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
             "MATRICULAESOCIAL, CATEGESOCIAL) VALUES (1, 20, 2, 1, DATE '" + admissaoBruno + "', '" + matriculaBruno + "', 101)",
         })
      pl::ExecutarSQLDireto(sql);
  }

  // "Gravar" of a screen as the host runs it: the run ends and reports every
  // picked row persisted.
  void GravarComSucesso(const std::string& tela) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Botoes = {"Gravar"};
    auto r = pl::ExecutarTela(p);
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find("Persistência de dados concluída com sucesso!"), std::string::npos)
        << r.Arvore.ParaTexto();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  fs::path pasta_;
  std::string tmpAntigo_;
  bool tinhaTmp_ = false;
};

}  // namespace esimp
