/*
 * Runs one clean-up screen against a real test database and checks both what it lists and what it
 * deletes. The fixture is parameterised by database kind: it opens the database, loads the plugin,
 * clears the process-wide variables, configuration and scripted dialogue answers, then inserts a
 * fixed scenario. Listing goes straight through the screen module and is flattened to text, while
 * deletion goes through the host's run request with a CSV file standing for the rows a user marks.
 * Expected strings depend on the codes of the scenario, so a new row there can change them.
 */
#pragma once
// The clean-up of registrations not in use run as the host runs it,
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/ui/Dialogos.h"

namespace teste {

// Set-up and tear-down mirror each other: database, connection, module on the way in, then module,
// connection, database on the way out. When the database kind is unavailable, banco_ stays null
// and the rest of the set-up is not reached.
class LimpezaCadastrosTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp and the test body is not run, but GoogleTest still calls
    // TearDown, which therefore has to cope with a null banco_.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Cenario();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // Done ahead of the null check, which is harmless after a skip because arquivos_ is then
    // empty.
    for (const std::string& f : arquivos_) std::remove(f.c_str());
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // COUNT(*) without grouping returns one row even when nothing matches, so the field can be read
  // without an end-of-data check. Table and condition are pasted into the SQL as given.
  static int Conta(const std::string& tabela, const std::string& cond) {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  // In use: person 1, scale 1, schedule 5, other company 7, third party 10,
  // contract 1/1 and 1/10, position 20 (linked to company 1 only). Not in
  // use: person 2, scale 2 (only its company link), schedule 6, other
  // company 8, third party 9, contracts 1/2 and 3/10, position 21.
  static void Cenario() {
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')");
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Beto')");
    // Each string supplies company and contract; the text after it adds person 1 and contract type
    // 1. "3, 10" becomes VALUES (3, 10, 1, 1, ...). All four contracts thus belong to person 1,
    // which leaves person 2 without one.
    for (const char* c : {"1, 1", "1, 2", "1, 10", "3, 10"})
      Exec(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                       "DATAADM) VALUES (") + c + ", 1, 1, DATE '2020-01-01')");
    for (const char* c : {"1", "10"})
      Exec(std::string("INSERT INTO FUNCSALARIO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, SEQ, TIPOSALARIO, "
                       "VALORSAL) VALUES (1, ") + c + ", DATE '2020-01-01', 1, 1, 1000)");
    Exec("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (1, 'Escala 1')");
    Exec("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (2, 'Escala 2')");
    // A company link alone does not keep a scale or a schedule in use: scale 2 and schedule 6 have
    // one and are still expected in the list. Scale 1 is held by an employee's scale row and
    // schedule 5 by a scale's detail row.
    Exec("INSERT INTO ESCALAEMPRESA (CODIGOESCALA, CODIGOEMPRESA) VALUES (2, 1)");
    Exec("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, DATE "
         "'2020-01-01', 1)");
    Exec("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (5, 'Horário 5')");
    Exec("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (6, 'Horário 6')");
    Exec("INSERT INTO HORARIOEMPRESA (CODIGOHORARIO, CODIGOEMPRESA) VALUES (6, 1)");
    Exec("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2020-01-06', 5)");
    Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (7, 'Sete')");
    Exec("INSERT INTO OUTRAEMPRESA (CODIGOOUTEMP, NOMEOUTEMP) VALUES (8, 'Oito')");
    // For other companies and positions, unlike scales and schedules, the link to a company does
    // count as use, so 7 and 20 must stay out of the list.
    Exec("INSERT INTO OUTRAEMPEMP (CODIGOEMPRESA, CODIGOOUTEMP) VALUES (1, 7)");
    Exec("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (9, 'Nove')");
    Exec("INSERT INTO TERCEIRO (CODIGOTERC, NOMETERC) VALUES (10, 'Dez')");
    Exec("INSERT INTO TERCEIROBANCO (CODIGOEMPRESA, CODIGOTERC) VALUES (1, 10)");
    Exec("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (20, 'Vinte')");
    Exec("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (21, 'Vinte e um')");
    Exec("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (1, 20, DATE "
         "'2020-01-01', 1)");
  }
  std::string Arquivo(const std::string& conteudo) {
    const std::string nome = ::testing::TempDir() + "limpezacad_" + std::to_string(arquivos_.size()) + ".csv";
    // The stream is a temporary, closed at the end of this statement, so the content is on disk
    // before the path is handed to a run. The name takes the current size of arquivos_, giving
    // limpezacad_0.csv for the first file of a test.
    std::ofstream(nome) << conteudo;
    arquivos_.push_back(nome);
    return nome;
  }
  // The list of the screen after a run, as "kind/company/code;...".
  static std::string Lista(const std::string& cadastros) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPLimpezaCadastrosNaoUtilizados");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    tela->SetControlValues("pCadastros", cadastros);
    tela->Executar();
    // The rows are copied into text before the module is destroyed, because the dataset is reached
    // through that module's grid.
    pl::TnClientDataSet& ds = *tela->GetForm().Grade("nClientDataSet")->DataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += (r.empty() ? "" : ";") + ds.FieldByName("Tipo")->AsString() + "/" + ds.FieldByName("CodigoEmpresa")->AsString() +
           "/" + ds.FieldByName("Codigo")->AsString();
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> arquivos_;
};

// No option ticked lists all seven kinds, in order; one option lists its kind.
TEST_P(LimpezaCadastrosTela, ListaOsCadastrosSemUso) {
  // "5/1/2" reads as kind 5, company 1, contract 2; kinds that have no company show 0. Contract 10
  // appears for company 3 and not for company 1, where a salary row keeps it in use, so the
  // company is part of the key.
  EXPECT_EQ(Lista(""), "0/0/2;1/0/2;2/0/6;3/0/8;4/0/9;5/1/2;5/3/10;6/0/21");
  EXPECT_EQ(Lista("5"), "5/1/2;5/3/10");
}

// Three marked rows, one still used by a table outside the kind's list:
// two deleted (a scale with its company link), one reported and kept
// marked; the deletions are committed.
TEST_P(LimpezaCadastrosTela, ExcluiOsMarcadosEInformaAFalha) {
  Exec("INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO) VALUES (3, 10, 1, "
       "1)");
  // The columns before Excluir identify a row in the grid, with company 0 for a person and a
  // scale, and 1 in Excluir ticks it. The empty pCadastros below keeps all kinds listed, so the
  // three marks find their rows.
  const std::string marcas = Arquivo("Tipo;CodigoEmpresa;Codigo;Excluir\n0;0;2;1\n1;0;2;1\n5;3;10;1\n");
  pl::TnPedidoExecucao p;
  p.Tela = "TnMoxDPLimpezaCadastrosNaoUtilizados";
  p.ConferirSelecao = false;
  p.Valores = {{"pCadastros", ""}};
  p.Grades = {{"nClientDataSet", marcas}};
  p.Botoes = {"Executar"};
  const auto r = pl::ExecutarTela(p);
  // A row that cannot be deleted does not fail the run: the outcome is still "concluded" and the
  // refusal is found in the message tree.
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  const std::string t = r.Arvore.ParaTexto();
  EXPECT_NE(t.find("Cadastro: Cadastro Geral: 2 - Beto. EXCLUÍDO."), std::string::npos) << t;
  EXPECT_NE(t.find("Cadastro: Escalas: 2 - Escala 2. EXCLUÍDO."), std::string::npos) << t;
  EXPECT_NE(t.find("Cadastro: Contratos de Empregados: 10 - Ana. ERRO: O cadastro ainda é utilizado na tabela "
                   "CALCULOEVENTO."),
            std::string::npos)
      << t;
  EXPECT_EQ(Conta("FUNCPESSOA", "CODIGOFUNCPESSOA = 2"), 0);
  EXPECT_EQ(Conta("ESCALA", "CODIGOESCALA = 2"), 0);
  EXPECT_EQ(Conta("ESCALAEMPRESA", "CODIGOESCALA = 2"), 0);
  // Contract number 10 exists in companies 3 and 1. The first row survives because its deletion
  // was refused, the second because it was never marked.
  EXPECT_EQ(Conta("FUNCCONTRATO", "CODIGOEMPRESA = 3 AND CODIGOFUNCCONTR = 10"), 1);
  EXPECT_EQ(Conta("FUNCCONTRATO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 10"), 1);
}

}  // namespace teste
