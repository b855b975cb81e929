/*
 * Drives the TnMoxDPAglutinaCad screen against a real test database, once per connection type
 * given as the test parameter, and checks both the messages and the rows left behind. SetUp opens
 * the database, loads the plugin and seeds positions through Cenario; a case then sends parameter
 * pairs with Rodar and compares query results flattened by Linhas. In these cases pCadastro 1
 * merges positions, 2 scales and 3 schedules. Whoever includes the header must define
 * STAFFDESK_PLUGIN and instantiate the suite with its connection types.
 */
#pragma once
// The merge of positions, scales and schedules run as the host runs it,
// unchanged on Firebird and on PostgreSQL.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"

namespace teste {

class AglutinaCadTela : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    // GTEST_SKIP returns from SetUp at once, so on a skipped run modulo_ stays null and no
    // scenario is seeded.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    // External variables, configuration values and prepared dialog answers live outside the
    // fixture, so they are emptied here to keep one test's leftovers out of the next.
    pl::LimparExternalVars();
    pl::nConfig().LimparValores();
    pl::TnRespostasDialogo::Instancia().Limpar();
    Cenario();
  }
  void TearDown() override {
    pl::LimparExternalVars();
    // TearDown also runs after a skip in SetUp; a null banco_ means nothing was opened. Otherwise
    // the plugin goes first, then the connection, then the database object.
    if (!banco_) return;
    if (modulo_) pl::DescarregarPlugin(modulo_);
    pl::FecharConexao();
    banco_.reset();
  }
  static void Exec(const std::string& sql) { pl::ExecutarSQLDireto(sql); }
  // Joins fields with "/" and rows with ";", and writes NULL as "-": rows (1, 1) and (2, 2) give
  // "1/1;2/2", and no rows give "". The order of rows counts, so a query that can return several
  // needs an ORDER BY.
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
  // Positions 1 and 2 alike (CBO 521110, selection 1); 3 another selection
  // code; 4 another CBO. Position 2 is used in companies 1 and 2.
  static void Cenario() {
    Exec("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')");
    for (const char* c : {"1, 1", "1, 2", "2, 1"})
      Exec(std::string("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "
                       "DATAADM) VALUES (") + c + ", 1, 1, DATE '2020-01-01')");
    const char* cargos[] = {"1, 'Vendedor', '521110', 1", "2, 'Vendedor Jr', '521110', 1",
                            "3, 'Vendedora', '521110', 2", "4, 'Caixa', '421125', 1"};
    for (const char* c : cargos)
      Exec(std::string("INSERT INTO CARGO (CODIGOCARGO, DESCRCARGO, CBO, CODIGOSELECAO) VALUES (") + c + ")");
    // Company, contract, position: contract 1 holds position 2 in both companies, so a merge
    // limited to company 1 has one row to move and one to leave.
    for (const char* f : {"1, 1, 2", "2, 1, 2", "1, 2, 1"})
      Exec(std::string("INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCARGO, DATAINICIAL) VALUES (") +
           f + ", DATE '2020-01-01')");
    // Company, position: company 1 is linked to both positions, company 2 only to position 2.
    for (const char* v : {"1, 2", "2, 2", "1, 1"})
      Exec(std::string("INSERT INTO CARGOEMPRESA (CODIGOEMPRESA, CODIGOCARGO, DATAINICIAL, STATUS) VALUES (") + v +
           ", DATE '2020-01-01', 1)");
  }
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPAglutinaCad";
    p.ConferirSelecao = false;
    p.Valores = std::move(valores);
    return pl::ExecutarTela(p);
  }
  static std::string Tudo(const pl::TnResultadoExecucao& r) { return r.Mensagem + "\n" + r.Arvore.ParaTexto(); }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
};

// Position 2 into 1 for company 1 only: its history rows move, its unused
// link of company 1 goes, company 2 is untouched, 2 stays registered, and
// the destination takes the new description.
TEST_P(AglutinaCadTela, CargosDaEmpresaAglutinados) {
  // pCodigoCargo lists the candidates, pDescrCadastro the codes picked for merging and
  // pCodigoCargoDest the one that stays.
  const auto r = Rodar({{"pCadastro", "1"}, {"pCodigoCargo", "1;2"}, {"pDescrCadastro", "2"},
                        {"pCodigoCargoDest", "1"}, {"pNovaDescr", "Vendedor Pleno"}, {"pCodigoEmpresa", "1"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  // Before the run the rows read 1/1/2;1/2/1;2/1/2, so only the first one changes.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOCARGO FROM FUNCCARGO ORDER BY 1, 2"),
            "1/1/1;1/2/1;2/1/2");
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOCARGO FROM CARGOEMPRESA ORDER BY 1, 2"), "1/1;2/2");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO, DESCRCARGO FROM CARGO WHERE CODIGOCARGO <= 2 ORDER BY 1"),
            "1/Vendedor Pleno;2/Vendedor Jr");
  const std::string t = Tudo(r);
  EXPECT_NE(t.find("Alterado Descrição de: \"Vendedor\" para \"Vendedor Pleno\""), std::string::npos) << t;
  EXPECT_NE(t.find("Empregados alterados de 2-Vendedor Jr para 1-Vendedor Pleno"), std::string::npos) << t;
}

// The refusals: nothing chosen, different selection codes, different CBOs;
// nothing changes.
TEST_P(AglutinaCadTela, CargosDiferentesRecusados) {
  // pDescrCadastro is left out, which is what counts as nothing chosen.
  auto r = Rodar({{"pCadastro", "1"}, {"pCodigoCargo", "1;2"}, {"pCodigoCargoDest", "1"}, {"pNovaDescr", "X"}});
  EXPECT_EQ(r.Mensagem, "Selecione pelo menos um cadastro para efetuar as alterações.");
  // Position 3 shares the CBO of position 1 and differs in selection code; position 4, used next,
  // is the reverse. Each message is thus tied to one difference.
  r = Rodar({{"pCadastro", "1"}, {"pCodigoCargo", "1;3"}, {"pDescrCadastro", "3"}, {"pCodigoCargoDest", "1"}});
  EXPECT_EQ(r.Mensagem,
            "Houve problemas na alteração. \r\nEsta seleção de Cargos possui \"Códigos de Seleção\" diferentes. "
            "Para aglutinar Cargos, eles precisam ter o mesmo Código de Seleção.");
  r = Rodar({{"pCadastro", "1"}, {"pCodigoCargo", "1;4"}, {"pDescrCadastro", "4"}, {"pCodigoCargoDest", "1"}});
  EXPECT_EQ(r.Mensagem,
            "Houve problemas na alteração. \r\nEsta seleção de Cargos possui Cargos com CBOs diferentes. Para "
            "aglutinar Cargos, eles precisam ter o mesmo CBO.");
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO FROM FUNCCARGO ORDER BY CODIGOEMPRESA, CODIGOFUNCCONTR"), "2;1;2");
  EXPECT_EQ(Linhas("SELECT DESCRCARGO FROM CARGO WHERE CODIGOCARGO = 1"), "Vendedor");
}

// Schedules with equal headers but other summed hours, and codes that name
// no schedule, are refused; scales whose days differ are refused.
TEST_P(AglutinaCadTela, HorariosEEscalasDivergentes) {
  // Type and times are the same for both schedules; only NUMEROHORAS differs, 240 against 230.
  for (int h : {5, 6}) {
    Exec("INSERT INTO HORARIO (CODIGOHORARIO, DESCRHORARIO, TIPOHORARIO) VALUES (" + std::to_string(h) + ", 'H" +
         std::to_string(h) + "', 1)");
    Exec("INSERT INTO HORARIODETALHE (CODIGOHORARIO, SEQ, HORAENTRADA, HORASAIDA, NUMEROHORAS) VALUES (" +
         std::to_string(h) + ", 1, TIME '08:00:00', TIME '12:00:00', " + (h == 5 ? "240" : "230") + ")");
  }
  auto r = Rodar({{"pCadastro", "3"}, {"pCodigoHorario", "5;6"}, {"pDescrCadastro", "6"}, {"pCodigoHorarioDest", "5"},
                  {"pNovaDescr", "H5"}});
  EXPECT_EQ(r.Mensagem,
            "Houve problemas na alteração. \r\nHorários detalhes da seleção são divergentes. Não será possível "
            "aglutinar.")
      << Tudo(r);
  // Neither 8 nor 9 exists in HORARIO, and the message speaks of the schedules, not of their
  // details.
  r = Rodar({{"pCadastro", "3"}, {"pCodigoHorario", "8"}, {"pDescrCadastro", "8;9"}, {"pCodigoHorarioDest", "9"},
             {"pNovaDescr", "X"}});
  EXPECT_EQ(r.Mensagem, "Houve problemas na alteração. \r\nHorários da seleção são divergentes. Não será possível "
                        "aglutinar.")
      << Tudo(r);
  // The three scales share one day, but scale 2 uses schedule 6 there while 1 and 3 use 5.
  for (int e : {1, 2, 3}) {
    Exec("INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (" + std::to_string(e) + ", 'E" + std::to_string(e) +
         "')");
    Exec("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (" + std::to_string(e) +
         ", DATE '2020-01-06', " + (e == 2 ? "6" : "5") + ")");
  }
  r = Rodar({{"pCadastro", "2"}, {"pCodigoEscala", "1;2;3"}, {"pDescrCadastro", "2;3"}, {"pCodigoEscalaDest", "1"},
             {"pNovaDescr", "E1"}});
  EXPECT_EQ(r.Mensagem, "Houve problemas na alteração. \r\nEscalas da seleção possuem horários divergentes. Não "
                        "será possível aglutinar.")
      << Tudo(r);
  // same days and schedule 6's detail made equal: the merge of 6 into 5 goes through
  Exec("UPDATE HORARIODETALHE SET NUMEROHORAS = 240");
  // Ties company 1 to schedule 6 by way of scale 2, whose day uses it.
  Exec("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, DATE "
       "'2020-01-01', 2)");
  r = Rodar({{"pCadastro", "3"}, {"pCodigoHorario", "5;6"}, {"pDescrCadastro", "6"}, {"pCodigoHorarioDest", "5"},
             {"pNovaDescr", "H5"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << Tudo(r);
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, CODIGOHORARIO FROM ESCALADETALHE ORDER BY 1"), "1/5;2/5;3/5");
  // The test inserts nothing into HORARIOEMPRESA itself, yet after the run company 1 must be
  // linked to the destination schedule.
  EXPECT_EQ(Linhas("SELECT CODIGOEMPRESA, CODIGOHORARIO FROM HORARIOEMPRESA"), "1/5");
  EXPECT_NE(Tudo(r).find("Empregados alterados de 6-H6 para 5-H5"), std::string::npos) << Tudo(r);
}

}  // namespace teste
