/*
 * Each test opens a test database, loads the plugin, seeds one company with contracts, positions
 * and time schedules, and drives the screen by its registered name. The save and refusal tests go
 * through Rodar, which hands control values, grid files and button names to the runner, and then
 * read the tables back with Listados. The listing test creates the screen itself and walks its
 * grid instead. SetUp opens the database first because the seeding runs SQL on the open
 * connection. The suite is parameterised by database kind, so the same expected strings have to
 * hold on each kind it is instantiated with.
 */
#pragma once
// The inactivation of company registration histories run as the host runs
// it, unchanged on Firebird and on PostgreSQL.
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

class InativarCadastrosTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at once, but GoogleTest still calls TearDown afterwards, so
    // banco_ and modulo_ can both still be null there.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // External variables, configuration values and prepared dialog answers live outside the
    // fixture object, so leftovers of an earlier test would reach this screen unless they are
    // cleared before it runs.
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Cenario();
  }
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    for (const std::string& f : arquivos_) std::remove(f.c_str());
    // The steps above need no database and also run after a skip. From here the order mirrors
    // SetUp in reverse: the plugin goes first, then the connection, and the database object last.
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  static std::string Linhas(const std::string& sql) {
    // Rows are joined by ";" and fields by "/", with "-" for NULL, so a whole result compares as
    // one string: two rows (10, 1) and (11, NULL) give "10/1;11/-".
    auto ds = pl::ExecutarSQL(sql);
    std::string r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      if (!r.empty()) r += ";";
      for (int i = 0; i < ds->FieldCount(); ++i)
        r += (i ? "/" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
    }
    return r;
  }
  // Contracts of company 1: 1 terminated before the limit (31/12/2024), 2
  // active, 3 terminated exactly on the limit. Positions: 10 used by 1
  // only, 11 by 1 and 2, 12 by 3 only, 13 by nobody. Time schedule 5 is in
  // work schedules 1 (contract 1) and 2 (contract 2); 6 only in 2.
  static void Cenario() {
    // The company row comes first because the rows below refer to company 1. Each contract string
    // fills the last two columns, number and termination date, and NULL there means still active.
    Exec("INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')");
    const char* contratos[] = {"1, DATE '2024-06-30'", "2, NULL", "3, DATE '2024-12-31'"};
    for (const char* c : contratos)
      Exec(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                       "CODIGOFUNCCONTR, DATADEM) VALUES (1, 1, 1, DATE '2020-01-01', ") + c + ")");
    for (int cargo : {10, 11, 12, 13}) {
      Exec("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO) VALUES (" + std::to_string(cargo) + ", 'Cargo " +
           std::to_string(cargo) + "')");
      Exec("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS, CODIGOCARGORELAT) VALUES (1, " +
           std::to_string(cargo) + ", DATE '2020-01-01', 1, " + std::to_string(cargo + 100) + ")");
    }
    // Position 10 gets a second start date, this time without CODIGOCARGORELAT. It shows that one
    // code can be listed twice and that a save reaches both rows.
    Exec("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (1, 10, DATE "
         "'2022-01-01', 1)");
    auto funcCargo = [](int contrato, const char* data, int cargo) {
      Exec("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO) VALUES (1, " +
           std::to_string(contrato) + ", DATE '" + data + "', " + std::to_string(cargo) + ")");
    };
    funcCargo(1, "2020-01-01", 10);
    funcCargo(1, "2021-01-01", 11);
    funcCargo(2, "2020-01-01", 11);
    funcCargo(3, "2020-01-01", 12);
    for (int h : {5, 6}) {
      Exec("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO) VALUES (" + std::to_string(h) + ", 'Horário " +
           std::to_string(h) + "')");
      Exec("INSERT INTO HORARIOEMPRESA (CODIGOHORARIO, CODIGOEMPRESA, DATAINICIAL, STATUS) VALUES (" +
           std::to_string(h) + ", 1, DATE '2020-01-01', 1)");
    }
    // Work schedule 1 holds only time schedule 5, while work schedule 2 holds 5 and 6. Contract 2
    // is active and uses work schedule 2, yet 5 still qualifies through work schedule 1.
    Exec("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (1, DATE '2020-01-06', 5)");
    Exec("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (2, DATE '2020-01-06', 5)");
    Exec("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (2, DATE '2020-01-07', 6)");
    Exec("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, DATE "
         "'2020-01-01', 1)");
    Exec("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 2, DATE "
         "'2020-01-01', 2)");
  }
  std::string Arquivo(const std::string& conteudo) {
    // The number of files registered so far makes the name unique within one test. The temporary
    // stream is closed at the end of its statement, so the content is on disk before the screen
    // reads it.
    const std::string nome = ::testing::TempDir() + "inativarcad_" + std::to_string(arquivos_.size()) + ".csv";
    std::ofstream(nome) << conteudo;
    arquivos_.push_back(nome);
    return nome;
  }
  static pl::TnResultadoExecucao Rodar(const std::string& cadastro, const std::string& atual = "1",
                                       const std::string& sugerido = "0",
                                       std::vector<std::pair<std::string, std::string>> grades = {},
                                       std::vector<std::string> botoes = {}) {
    // The defaults ask for active rows (1) to become inactive (0), with the limit fixed at
    // 31/12/2024. Each grid pair is the grid name and the path of a CSV file; without a button
    // name the run only executes the screen.
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPInativarCadastrosHistoricoPorEmpresa";
    p.ConferirSelecao = false;
    p.Valores = {{"pCodigoEmpresa", "1"},
                 {"pCadastro", cadastro},
                 {"pStatusAtual", atual},
                 {"pStatusSugerido", sugerido},
                 {"pDataLimite", "31/12/2024"}};
    p.Grades = std::move(grades);
    p.Botoes = std::move(botoes);
    return pl::ExecutarTela(p);
  }
  // The listed rows as "code/start" (the grid file the run writes is not
  // read: the listing is run again through the same query).
  static std::string Listados(const std::string& tabela, const std::string& coluna) {
    // Each item is the code and its STATUS, such as "10/1". Ordering by both columns keeps the
    // text stable when a code has several rows.
    return Linhas("SELECT " + coluna + ", STATUS FROM " + tabela + " ORDER BY 1, 2");
  }

  // Null until SetUp succeeds, and reset last in TearDown.
  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  std::vector<std::string> arquivos_;
};

// The list of each kind, read from the screen's grid.
TEST_P(InativarCadastrosTela, ListaPorTipo) {
  auto listar = [](const char* cadastro) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPInativarCadastrosHistoricoPorEmpresa");
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    for (auto [a, v] : std::vector<std::pair<std::string, std::string>>{{"pCodigoEmpresa", "1"},
                                                                         {"pCadastro", cadastro},
                                                                         {"pStatusAtual", "1"},
                                                                         {"pStatusSugerido", "0"},
                                                                         {"pDataLimite", "31/12/2024"}})
      tela->SetControlValues(a, v);
    tela->Executar();
    // The grid's data belongs to the screen, so it is copied into a string before the screen is
    // destroyed.
    pl::TnClientDataSet& ds = *tela->GetForm().Grade("nClientDataSet")->DataSet();
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next())
      r += (r.empty() ? "" : ";") + ds.FieldByName("Codigo")->AsString() + "/" +
           ds.FieldByName("Descricao")->AsString() + "/" + ds.FieldByName("CodigoRelat")->AsString() + "/" +
           ds.FieldByName("DataInicial")->AsString() + "/" + ds.FieldByName("Selecionado")->AsString();
    pl::DestruirDMDefinitivo(dm);
    return r;
  };
  // Position 10 appears once for each start date. The report code is 110 (10 + 100) on the first
  // row and empty on the second, and the final 0 means not ticked.
  EXPECT_EQ(listar("0"), "10/Cargo 10/110/01/01/2020/0;10/Cargo 10//01/01/2022/0");
  EXPECT_EQ(listar("1"), "");
  EXPECT_EQ(listar("2"), "5/Horário 5//01/01/2020/0");
}

// Only positions whose every user ended before the limit are listed; the
// ticked one takes the new status on all its start dates.
TEST_P(InativarCadastrosTela, CargosDeContratosEncerradosInativados) {
  pl::TnRespostasDialogo::Instancia().Adicionar("Confirma Atualização dos Dados?", "Sim");
  // nothing ticked: an empty save, nothing changes
  auto r = Rodar("0", "1", "0", {}, {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Listados("CARGOEMPRESA", "CODIGOCARGO"), "10/1;10/1;11/1;12/1;13/1");
  // Only the 2020 row of position 10 is ticked, yet the check after the save expects 0 on its 2022
  // row too.
  const std::string marca = Arquivo(
      "CodigoTipo;CodigoEmpresa;Codigo;DataInicial;Selecionado\n0;1;10;01/01/2020;1\n");
  r = Rodar("0", "1", "0", {{"nClientDataSet", marca}}, {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Listados("CARGOEMPRESA", "CODIGOCARGO"), "10/0;10/0;11/1;12/1;13/1");
  // position 11 (an active user), 12 (ended on the limit) and 13 (unused) are not listed
  const auto falha = Rodar("0", "1", "0",
                           {{"nClientDataSet", Arquivo("CodigoTipo;CodigoEmpresa;Codigo;DataInicial;Selecionado\n"
                                                       "0;1;11;01/01/2020;1\n")}});
  // This run presses no button, so the row for position 11 has to be refused without any save
  // being asked for.
  EXPECT_NE(falha.Codigo, pl::csConcluido);
}

// A time schedule is listed when one of its work schedules has only ended
// contracts; equal statuses are refused.
TEST_P(InativarCadastrosTela, HorariosEStatusIguais) {
  pl::TnRespostasDialogo::Instancia().Adicionar("Confirma Atualização dos Dados?", "Sim");
  auto r = Rodar("2", "1", "0",
                 {{"nClientDataSet", Arquivo("CodigoTipo;CodigoEmpresa;Codigo;DataInicial;Selecionado\n"
                                             "2;1;5;01/01/2020;1\n")}},
                 {"Gravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Listados("HORARIOEMPRESA", "CODIGOHORARIO"), "5/0;6/1");
  // schedule 6 is not in the list
  r = Rodar("2", "1", "0",
            {{"nClientDataSet", Arquivo("CodigoTipo;CodigoEmpresa;Codigo;DataInicial;Selecionado\n"
                                        "2;1;6;01/01/2020;1\n")}});
  EXPECT_NE(r.Codigo, pl::csConcluido);
  // Current and suggested status are both 1. The refusal text is searched in the message and the
  // tree together, so either place may carry it.
  r = Rodar("0", "1", "1");
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_NE((r.Mensagem + r.Arvore.ParaTexto()).find("Informe o Status Atual diferente do Status Sugerido!"),
            std::string::npos)
      << r.Mensagem;
  // Neither the time schedule save nor the refused runs may touch the positions.
  EXPECT_EQ(Listados("CARGOEMPRESA", "CODIGOCARGO"), "10/1;10/1;11/1;12/1;13/1");
}

}  // namespace teste
