#pragma once
// The duplicate-person review and merge run as the host runs it, unchanged
// on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/core/ClassRegistry.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/CatalogoSchema.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/utilities/ReferenciasCadastro.h"

namespace teste {

class UnificaPessoaTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    Exec("INSERT INTO TIPOCONTRATO (CODIGOTIPOCONTR, DESCRTIPOCONTR) VALUES (1, 'Empregado')");
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    for (const std::string& f : arquivos_) std::remove(f.c_str());
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }

  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static void Pessoa(int codigo, const std::string& nome, const std::string& cpf, const std::string& rg) {
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC, CPFFUNC, NUMERORG) VALUES (" + std::to_string(codigo) +
         ", '" + nome + "', " + (cpf.empty() ? "NULL" : "'" + cpf + "'") + ", " +
         (rg.empty() ? "NULL" : "'" + rg + "'") + ")");
  }
  static void Contrato(int contrato, int pessoa) {
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
         "VALUES (1, " + std::to_string(contrato) + ", " + std::to_string(pessoa) + ", 1, DATE '2024-01-01')");
  }
  static std::string Linhas(const std::string& sql) {
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!r.empty()) r += ";";
      for (int i = 0; i < ds->FieldCount(); ++i)
        r += (i ? "/" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
    }
    return r;
  }
  std::string Arquivo(const std::string& conteudo) {
    const std::string nome = ::testing::TempDir() + "unificapessoa_" + std::to_string(arquivos_.size()) + ".csv";
    std::ofstream(nome) << conteudo;
    arquivos_.push_back(nome);
    return nome;
  }
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores,
                                       std::vector<std::pair<std::string, std::string>> grades = {},
                                       std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPFuncPessoaUnifica";
    p.ConferirSelecao = false;
    std::vector<std::pair<std::string, std::string>> v = {
        {"pDataLimite", "01/01/2025"}, {"pUnificarIguais", "0"}, {"pIgnorarZero", "0"}};
    for (auto& x : valores) v.push_back(std::move(x));
    p.Valores = std::move(v);
    p.Grades = std::move(grades);
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
  static std::string Tudo(const pl::TnResultadoExecucao& r) { return r.Mensagem + "\n" + r.Arvore.ParaTexto(); }
  static bool Tem(const pl::TnResultadoExecucao& r, const std::string& texto) {
    return Tudo(r).find(texto) != std::string::npos;
  }
  // Bruno registered three times under one CPF: 21 with another name, 22
  // with an RG; each holds a contract.
  static void Grupo() {
    Pessoa(20, "Bruno", "222.222.222-22", "");
    Pessoa(21, "Bruno B", "222.222.222-22", "");
    Pessoa(22, "Bruno", "222.222.222-22", "RG9");
    Contrato(20, 20);
    Contrato(21, 21);
    Contrato(22, 22);
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> arquivos_;
};

// Identical persons 5, 9 and 12 become 5, before the list is built.
TEST_P(UnificaPessoaTela, IguaisUnificadosAutomaticamente) {
  for (int c : {5, 9, 12}) Pessoa(c, "Ana", "111.111.111-11", "RG1");
  Exec("UPDATE FUNCPESSOA SET FOTOFUNC = NULL WHERE CODIGOFUNCPESSOA = 9");
  Contrato(1, 9);
  Contrato(2, 12);
  Contrato(3, 5);
  Grupo();
  pl::TnRespostasDialogo::Instancia().Adicionar("Esse processo é irreversível", "Sim");
  const auto r = Rodar({{"pUnificarIguais", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_TRUE(Tem(r, "2 registros unificados com sucesso!")) << Tudo(r);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA ORDER BY 1"), "5;20;21;22");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOFUNCCONTR < 10 ORDER BY 1"),
            "1/5;2/5;3/5");
  // answered "Não", the item goes back to Não and nothing is merged
  pl::TnRespostasDialogo::Instancia().Limpar();
  pl::TnRespostasDialogo::Instancia().Adicionar("Esse processo é irreversível", "Não");
  Pessoa(30, "Bruno", "222.222.222-22", "");
  const auto r2 = Rodar({{"pUnificarIguais", "1"}});
  ASSERT_EQ(r2.Codigo, pl::csConcluido) << Tudo(r2);
  EXPECT_FALSE(Tem(r2, "registros unificados"));
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPESSOA"), "5");
}

// Identical means every column but the code and the photo: a null matches
// only a null, and a column outside the name, CPF and birth date still
// tells two persons apart.
TEST_P(UnificaPessoaTela, IguaisSoComTodasAsColunas) {
  Pessoa(60, "Eva", "600.000.000-00", "RG6");
  Pessoa(61, "Eva", "600.000.000-00", "RG6");
  Exec("UPDATE FUNCPESSOA SET DATANASC = DATE '1990-05-01' WHERE CODIGOFUNCPESSOA = 61");
  Pessoa(70, "Ivo", "700.000.000-00", "");
  Pessoa(71, "Ivo", "700.000.000-00", "");
  for (int c : {92, 93, 94}) Pessoa(c, "Rui", "900.000.000-00", "RG9");
  Exec("UPDATE FUNCPESSOA SET DATANASC = DATE '1985-02-03', SEXO = 'M' WHERE CODIGOFUNCPESSOA IN (92, 93, 94)");
  Exec("UPDATE FUNCPESSOA SET SEXO = 'F' WHERE CODIGOFUNCPESSOA = 93");
  Contrato(1, 71);
  Contrato(2, 93);
  Contrato(3, 94);
  pl::TnRespostasDialogo::Instancia().Adicionar("Esse processo é irreversível", "Sim");
  const auto r = Rodar({{"pUnificarIguais", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_TRUE(Tem(r, "2 registros unificados com sucesso!")) << Tudo(r);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA ORDER BY 1"), "60;61;70;92;93");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO ORDER BY 1"), "1/70;2/93;3/92");
}

// A set whose deletion is refused (another table still uses one of its
// persons) stops the automatic merge: the sets before it stay merged, that
// set and the ones after it are left as they were.
TEST_P(UnificaPessoaTela, IguaisRecusadosParamNoGrupo) {
  for (int c : {5, 9}) Pessoa(c, "Ana", "111.111.111-11", "RG1");
  for (int c : {30, 31}) Pessoa(c, "Caio", "333.333.333-33", "RG3");
  for (int c : {40, 41}) Pessoa(c, "Davi", "444.444.444-44", "RG4");
  Contrato(1, 9);
  Contrato(2, 31);
  Contrato(3, 41);
  Exec("INSERT INTO ESOCIALQUALIF (CODIGOFUNCPESSOA, DATA, STATUS) VALUES (31, DATE '2025-01-01', 1)");
  pl::TnRespostasDialogo::Instancia().Adicionar("Esse processo é irreversível", "Sim");
  const auto r = Rodar({{"pUnificarIguais", "1"}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "O cadastro de pessoa ainda é utilizado na tabela ESOCIALQUALIF.")) << Tudo(r);
  EXPECT_FALSE(Tem(r, "registros unificados"));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA FROM FUNCPESSOA ORDER BY 1"), "5;30;31;40;41");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO ORDER BY 1"), "1/5;2/31;3/41");
}

// The comparison of a group: one row per differing column ("NULO" for a
// null), the selection row; a group of three starts with nothing ticked.
TEST_P(UnificaPessoaTela, ComparacaoDoGrupo) {
  Grupo();
  Pessoa(40, "Carla", "333.333.333-33", "");  // no duplicate: not listed
  Exec("INSERT INTO ESTADO (SIGLAESTADO, NOMEESTADO) VALUES ('SP', 'São Paulo')");
  Exec("UPDATE FUNCPESSOA SET SIGLAESTADO = 'SP' WHERE CODIGOFUNCPESSOA IN (20, 21)");
  Exec("UPDATE FUNCPESSOA SET SIGLAESTADO = 'XX' WHERE CODIGOFUNCPESSOA = 22");
  const auto r = Rodar({{"pCampos", ""}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  // the lists of the screen itself
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPFuncPessoaUnifica");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  ASSERT_NE(tela, nullptr);
  struct Liberar {
    pl::TnComponent*& dm;
    ~Liberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  for (auto [a, v] : std::vector<std::pair<std::string, std::string>>{
           {"pDataLimite", "01/01/2025"}, {"pUnificarIguais", "0"}, {"pIgnorarZero", "0"}, {"pCampos", "1"}})
    tela->SetControlValues(a, v);
  tela->Executar();
  pl::TnClientDataSet* pessoas = tela->npqDovodOroza->PegarDataSet("curPessoa");
  std::string lista;
  for (pessoas->First(); !pessoas->Eof(); pessoas->Next())
    lista += (lista.empty() ? "" : ";") + pessoas->FieldByName("CODIGOFUNCPESSOA")->AsString();
  EXPECT_EQ(lista, "20;21;22");
  pl::TnGradeTela* g = tela->GetForm().Grade("CDSAjustar");
  ASSERT_NE(g, nullptr);
  pl::TnClientDataSet& cmp = *g->DataSet();
  std::string linhas;
  for (cmp.First(); !cmp.Eof(); cmp.Next())
    linhas += (linhas.empty() ? "" : ";") + cmp.FieldByName("FieldName")->AsString() + "=" +
              cmp.FieldByName("Fld1")->AsString() + "|" + cmp.FieldByName("Fld2")->AsString() + "|" +
              cmp.FieldByName("Fld3")->AsString();
  // a look-up column shows its description ("" for a code the table lacks)
  EXPECT_EQ(linhas,
            "NOMEFUNC=Bruno|Bruno B|Bruno;NUMERORG=NULO|NULO|RG9;SIGLAESTADO=SP - São Paulo|SP - São Paulo|XX - ;"
            "Unificar=N|N|N");
}

// The company filter: a pair passes when either person has a contract in
// the company, so a person without contracts is listed beside one who has.
TEST_P(UnificaPessoaTela, FiltroDeEmpresa) {
  Grupo();
  Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')");
  Pessoa(50, "Dora", "555.555.555-55", "");
  Pessoa(51, "Dora Silva", "555.555.555-55", "");
  Pessoa(52, "Dora S", "555.555.555-55", "");
  for (int p : {50, 51})
    Exec("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM) "
         "VALUES (2, " + std::to_string(p) + ", " + std::to_string(p) + ", 1, DATE '2024-01-01')");
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPFuncPessoaUnifica");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  ASSERT_NE(tela, nullptr);
  struct Liberar {
    pl::TnComponent*& dm;
    ~Liberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  for (auto [a, v] : std::vector<std::pair<std::string, std::string>>{{"pDataLimite", "01/01/2025"},
                                                                      {"pUnificarIguais", "0"},
                                                                      {"pIgnorarZero", "0"},
                                                                      {"pCampos", "1"},
                                                                      {"pCodigoEmpresa", "2"}})
    tela->SetControlValues(a, v);
  tela->Executar();
  pl::TnClientDataSet* pessoas = tela->npqDovodOroza->PegarDataSet("curPessoa");
  std::string lista;
  for (pessoas->First(); !pessoas->Eof(); pessoas->Next())
    lista += (lista.empty() ? "" : ";") + pessoas->FieldByName("CODIGOFUNCPESSOA")->AsString();
  EXPECT_EQ(lista, "50;51;52");
  pl::TnClientDataSet& cmp = *tela->GetForm().Grade("CDSAjustar")->DataSet();
  ASSERT_TRUE(cmp.FindKey({pl::Variant(std::string("NOMEFUNC"))}));
  EXPECT_EQ(cmp.FieldByName("Fld1")->AsString() + "|" + cmp.FieldByName("Fld2")->AsString() + "|" +
                cmp.FieldByName("Fld3")->AsString(),
            "Dora|Dora Silva|Dora S");
}

// The person grid: the group's persons coloured (red when every contract
// ended before the limit date), the toggle showing the group alone, and a
// row's button loading that person's group; a group of two starts ticked.
TEST_P(UnificaPessoaTela, GradeDePessoasEGrupoEscolhido) {
  Grupo();
  Exec("UPDATE FUNCCONTRATO SET DATADEM = DATE '2024-06-30' WHERE CODIGOFUNCCONTR = 22");
  Pessoa(50, "Dora", "555.555.555-55", "");
  Pessoa(51, "Dora Silva", "555.555.555-55", "");
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPFuncPessoaUnifica");
  auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
  struct Liberar {
    pl::TnComponent*& dm;
    ~Liberar() { pl::DestruirDMDefinitivo(dm); }
  } liberar{dm};
  for (auto [a, v] : std::vector<std::pair<std::string, std::string>>{
           {"pDataLimite", "01/01/2025"}, {"pUnificarIguais", "0"}, {"pIgnorarZero", "0"}, {"pCampos", "1"}})
    tela->SetControlValues(a, v);
  tela->Executar();
  pl::TnGradeTela& g = *tela->GetForm().Grade("Pessoas");
  auto fundo = [&](int codigo) {
    EXPECT_TRUE(g.Localizar({pl::Variant(codigo)})) << codigo;
    return g.EstiloDaCelula("NOMEFUNC").Fundo;
  };
  EXPECT_EQ(g.DataSet()->RecordCount(), 5);
  EXPECT_EQ(fundo(20), "clTeal");
  EXPECT_EQ(fundo(22), "clRed");
  EXPECT_EQ(fundo(50), "");
  tela->GetForm().ClicarBotao("Exibir Selecionados");
  EXPECT_EQ(g.DataSet()->RecordCount(), 3);
  tela->GetForm().ClicarBotao("Exibir Selecionados");
  ASSERT_TRUE(g.Localizar({pl::Variant(50)}));
  g.PressionarBotaoEdicao("NOMEFUNC");
  pl::TnClientDataSet& cmp = *tela->GetForm().Grade("CDSAjustar")->DataSet();
  ASSERT_TRUE(cmp.FindKey({pl::Variant(std::string("Unificar"))}));
  EXPECT_EQ(cmp.FieldByName("Fld1")->AsString() + cmp.FieldByName("Fld2")->AsString(), "SS");
  ASSERT_TRUE(cmp.FindKey({pl::Variant(std::string("NOMEFUNC"))}));
  EXPECT_EQ(cmp.FieldByName("Fld2")->AsString(), "Dora Silva");
}

// The manual merge: 21 and 22 ticked, the name of 21 and the RG of 20
// (null) chosen: 21 survives with them and receives 22's contract; 20 is
// left as it is.
TEST_P(UnificaPessoaTela, UnificacaoManualDosMarcados) {
  Grupo();
  const std::string escolhas = Arquivo(
      "FieldName;Selecao;Fld1;Fld2;Fld3\nNOMEFUNC;2;;;\nNUMERORG;1;;;\nUnificar;;N;S;S\n");
  const auto r = Rodar({{"pCampos", "1"}}, {{"CDSAjustar", escolhas}}, {"Unificar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r) << r.Classe;
  EXPECT_TRUE(Tem(r, "Pessoa: 21 - Bruno B")) << Tudo(r);
  EXPECT_TRUE(Tem(r, "Unificado com sucesso!"));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, NOMEFUNC, NUMERORG FROM FUNCPESSOA ORDER BY 1"),
            "20/Bruno/-;21/Bruno B/-");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO ORDER BY 1"), "20/20;21/21;22/21");
}

// "Consulta Cadastro" opens the current person's full registration in the
// person module of the active company, shows it and frees it; an active
// company that is not a number selects nothing and changes no statement.
TEST_P(UnificaPessoaTela, ConsultaCadastroMostraAPessoaAtual) {
  Grupo();
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
  auto r = Rodar({{"pCampos", "1"}}, {}, {"Consulta Cadastro"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  std::string arquivo;
  for (const std::string& a : r.Arquivos)
    if (a.find("TnMoxDMFuncPessoa") != std::string::npos) arquivo = a;
  ASSERT_FALSE(arquivo.empty()) << ::testing::PrintToString(r.Arquivos);
  arquivos_.push_back(arquivo);
  std::ifstream f(arquivo);
  std::string cabecalho, linha, extra;
  std::getline(f, cabecalho);
  std::getline(f, linha);
  EXPECT_FALSE(std::getline(f, extra) && !extra.empty() && extra != "\r") << extra;
  EXPECT_EQ(cabecalho.rfind("CODIGOEMPRESA;CODIGOFUNCPESSOA;", 0), 0u) << cabecalho;
  /* the person under the list's cursor, one of the group */
  EXPECT_TRUE(linha.rfind("1;2", 0) == 0 && linha.find(";Bruno;") != std::string::npos) << linha;
  EXPECT_FALSE(pl::DestruirDM("TnMoxDMFuncPessoa", "Pessoa"));
  pl::SetarValorExternalVar("gCodigoEmpresaAtiva", "1 or 1=1");
  r = Rodar({{"pCampos", "1"}}, {}, {"Consulta Cadastro"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
}

// Refusals: a column without a chosen value; nothing ticked; a person still
// used by another table. Nothing changes.
TEST_P(UnificaPessoaTela, RecusasNaoAlteramNada) {
  Grupo();
  const std::string original = Linhas("SELECT CODIGOFUNCPESSOA, NOMEFUNC, NUMERORG FROM FUNCPESSOA ORDER BY 1");
  auto r = Rodar({{"pCampos", "1"}}, {{"CDSAjustar", Arquivo("FieldName;Selecao\nNOMEFUNC;2\n")}}, {"Unificar"});
  EXPECT_TRUE(Tem(r, "NUMERORG: Não selecionado.")) << Tudo(r);
  EXPECT_FALSE(Tem(r, "NOMEFUNC: Não selecionado."));
  r = Rodar({{"pCampos", "1"}},
            {{"CDSAjustar", Arquivo("FieldName;Selecao;Fld1;Fld2;Fld3\nNOMEFUNC;1;;;\nNUMERORG;1;;;\n")}},
            {"Unificar"});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "Nenhum dos cadastros foi selecionado para unificação.")) << Tudo(r);
  EXPECT_TRUE(Tem(r, "Unificação abortada"));
  Exec("INSERT INTO ESOCIALQUALIF (CODIGOFUNCPESSOA, DATA, STATUS) VALUES (22, DATE '2025-01-01', 1)");
  r = Rodar({{"pCampos", "1"}},
            {{"CDSAjustar", Arquivo("FieldName;Selecao;Fld1;Fld2;Fld3\nNOMEFUNC;1;;;\nNUMERORG;1;;;\n"
                                    "Unificar;;S;N;S\n")}},
            {"Unificar"});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_TRUE(Tem(r, "ESOCIALQUALIF")) << Tudo(r);
  EXPECT_TRUE(Tem(r, "Unificação abortada"));
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, NOMEFUNC, NUMERORG FROM FUNCPESSOA ORDER BY 1"), original);
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCCONTR, CODIGOFUNCPESSOA FROM FUNCCONTRATO ORDER BY 1"), "20/20;21/21;22/22");
}

// A group of 20 compares only its first 16 (in code order); zero-filled
// CPFs link nobody while they are ignored.
TEST_P(UnificaPessoaTela, GrupoGrandeEZerados) {
  for (int c = 1; c <= 20; ++c) Pessoa(100 + c, "Pessoa " + std::to_string(c), "444.444.444-44", "");
  Pessoa(300, "Zero A", "000.000.000-00", "");
  Pessoa(301, "Zero B", "000.000.000-00", "");
  auto abrir = [](pl::TnComponent*& dm, const char* ignorar) {
    dm = pl::CriarDMNovo("TnMoxDPFuncPessoaUnifica");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    for (auto [a, v] : std::vector<std::pair<std::string, std::string>>{
             {"pDataLimite", "01/01/2025"}, {"pUnificarIguais", "0"}, {"pIgnorarZero", ignorar}, {"pCampos", "1"}})
      tela->SetControlValues(a, v);
    tela->Executar();
    return tela;
  };
  pl::TnComponent* dm = nullptr;
  struct Liberar {
    pl::TnComponent*& dm;
    ~Liberar() {
      if (dm) pl::DestruirDMDefinitivo(dm);
    }
  } liberar{dm};
  auto* tela = abrir(dm, "1");
  pl::TnClientDataSet& cmp = *tela->GetForm().Grade("CDSAjustar")->DataSet();
  EXPECT_EQ(cmp.FieldCount(), 16 + 3);
  ASSERT_TRUE(cmp.FindKey({pl::Variant(std::string("NOMEFUNC"))}));
  EXPECT_EQ(cmp.FieldByName("Fld1")->AsString(), "Pessoa 1");
  EXPECT_EQ(cmp.FieldByName("Fld16")->AsString(), "Pessoa 16");
  auto codigos = [](pl::TnDMDovodOroza* t) {
    pl::TnClientDataSet* p = t->npqDovodOroza->PegarDataSet("curPessoa");
    std::string r;
    for (p->First(); !p->Eof(); p->Next())
      if (p->FieldByName("CODIGOFUNCPESSOA")->AsInteger() >= 300)
        r += (r.empty() ? "" : ";") + p->FieldByName("CODIGOFUNCPESSOA")->AsString();
    return r;
  };
  EXPECT_EQ(codigos(tela), "");
  pl::DestruirDMDefinitivo(dm);
  tela = abrir(dm, "0");
  EXPECT_EQ(codigos(tela), "300;301");
}

// The tables a person's deletion checks are every schema table with the
// person's key: a new one is checked without being listed anywhere.
TEST(UnificaPessoaReferencias, TabelasDoSchemaComAChaveDaPessoa) {
  const auto t = staffdesk::TabelasReferenciaCadastro("CODIGOFUNCPESSOA", {"FUNCPESSOA", "FUNCCONTRATO"});
  EXPECT_NE(std::find(t.begin(), t.end(), "ESOCIALQUALIF"), t.end());
  EXPECT_EQ(std::find(t.begin(), t.end(), "FUNCCONTRATO"), t.end());
  for (const std::string& x : t) EXPECT_TRUE(pl::ColunaDoSchema(x, "CODIGOFUNCPESSOA")) << x;
}

}  // namespace teste
