// The configuration checks before an eSocial data import, on both databases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"

namespace {

// Compared letter by letter with what the screen writes. The constants stand in the order in which
// the screen checks the tables.
const char* const kEmpresa = "Empresa Sem Configuração na Tabela EMPRESA. Revise.";
const char* const kEmpresaMox = "Empresa Sem Configuração na Tabela CFGEMPRESAMOX. Revise.";
const char* const kEstabMox = "Empresa Sem Configuração na Tabela CFGESTABMOX. Revise.";
const char* const kESocialCfg = "Empresa Sem Configuração na Tabela ESOCIALCFG. Revise.";
const char* const kOpcao = "Empresa Sem Configuração na Tabela CFGEMPRESAMOXOPCAO. Revise.";

// Completa writes a company's configuration, Rodar runs the screen and returns its notices, and
// the tests compare the whole list, so an extra message fails as surely as a missing one.
class ValidacoesImpeSocial : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
  }
  // Every configuration row of a company (establishment `estab` only).
  static void Completa(int empresa, int estab = 1) {
    const std::string e = std::to_string(empresa);
    // One row in each of the five checked tables. The establishment number affects CFGESTABMOX
    // alone.
    for (const std::string& s : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (" + e + ", 'E" + e + "')",
             "INSERT INTO CFGEMPRESAMOX (CODIGOEMPRESA) VALUES (" + e + ")",
             "INSERT INTO CFGESTABMOX (CODIGOEMPRESA, CODIGOESTAB) VALUES (" + e + ", " + std::to_string(estab) + ")",
             "INSERT INTO ESOCIALCFG (CODIGOEMPRESA, DATAINICIAL) VALUES (" + e + ", DATE '2018-01-01')",
             "INSERT INTO CFGEMPRESAMOXOPCAO (CODIGOEMPRESA, DATAOPCAO) VALUES (" + e + ", DATE '2018-01-01')",
         })
      pl::ExecutarSQLDireto(s);
  }
  // The texts of the notice tree, in order.
  static std::vector<std::string> Rodar(const std::string& empresa) {
    // Runs the screen by class name with the company as its only value, as a request and not
    // through a form.
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPImportacaoeSocialXMLValidacoes";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", empresa}};
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);
    // An EXPECT, so a failed run still returns its notices and the comparison in the test shows
    // them too.
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    std::vector<std::string> t;
    // Nodes are numbered from 1, so the loop includes Quantidade. Missing nodes and nodes without
    // text are left out.
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i)); no && !no->Texto.empty()) t.push_back(no->Texto);
    return t;
  }
  std::unique_ptr<pl::TBancoTeste> banco_;
};

TEST_P(ValidacoesImpeSocial, EmpresaCompletaSemMensagem) {
  Completa(5);
  // No finding; one line says what was checked.
  EXPECT_EQ(Rodar("5"), (std::vector<std::string>{"Configurações da empresa 5 conferidas (EMPRESA, CFGEMPRESAMOX, "
                                                  "CFGESTABMOX, ESOCIALCFG, CFGEMPRESAMOXOPCAO): nenhuma pendência."}));
}

TEST_P(ValidacoesImpeSocial, SemNenhumaLinhaCincoMensagensNaOrdemDasTabelas) {
  Completa(5);  // another company's rows do not count
  EXPECT_EQ(Rodar("6"), (std::vector<std::string>{kEmpresa, kEmpresaMox, kEstabMox, kESocialCfg, kOpcao}));
}

// A row for some establishment is not enough: the check wants establishment 1, so only that
// message appears.
TEST_P(ValidacoesImpeSocial, EstabelecimentoUmSemConfiguracao) {
  Completa(5, 2);  // establishment 2 configured, 1 not
  EXPECT_EQ(Rodar("5"), (std::vector<std::string>{kEstabMox}));
}

// Takes away one row at a time from a complete company and expects exactly that table's message,
// which shows that the checks do not depend on each other.
TEST_P(ValidacoesImpeSocial, CadaLinhaFaltanteSuaMensagem) {
  const struct {
    const char* tabela;
    const char* mensagem;
  } casos[] = {{"EMPRESA", kEmpresa},
               {"CFGEMPRESAMOX", kEmpresaMox},
               {"CFGESTABMOX", kEstabMox},
               {"ESOCIALCFG", kESocialCfg},
               {"CFGEMPRESAMOXOPCAO", kOpcao}};
  // Each case has its own company, 10 to 14, so the row deleted in one round cannot affect the
  // next.
  int empresa = 10;
  for (const auto& c : casos) {
    Completa(empresa);
    pl::ExecutarSQLDireto(std::string("DELETE FROM ") + c.tabela + " WHERE CODIGOEMPRESA = " + std::to_string(empresa));
    EXPECT_EQ(Rodar(std::to_string(empresa)), (std::vector<std::string>{c.mensagem})) << c.tabela;
    ++empresa;
  }
}

// Each check runs on both databases, since the look-ups are SQL.
INSTANTIATE_TEST_SUITE_P(Firebird, ValidacoesImpeSocial, ::testing::Values(pl::TTipoCon::FireBird));
INSTANTIATE_TEST_SUITE_P(PostgreSQL, ValidacoesImpeSocial, ::testing::Values(pl::TTipoCon::PostgreSQL));

}  // namespace
