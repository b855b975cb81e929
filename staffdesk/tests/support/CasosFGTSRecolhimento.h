/*
 * Runs two posting screens, one for many companies and one for a single contract, against seeded
 * amounts and compares the whole table afterwards as lines of text. SetUp opens the database,
 * inserts the rows, loads the plugin and starts recording dialog messages. A test then posts
 * through Coletivo or Individual, reads the table back with Linhas and compares it with lines
 * built by Pago and kNada. The macro at the end writes these tests into a concrete fixture that
 * supplies Tipo. The seeded amounts and the texts in Pago must change together.
 */
#pragma once
// FGTS payment postings on a small fixture: the FGTS owed of May and June
// 2024 of one contract in each of companies 1, 2 and 3 (processing group 5
// holds the three), none of it collected yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"

namespace teste_fgts_recolh {

// Builds one owed row for contract 10. The collected amounts and the two dates are left out of the
// column list, which is why an unposted row reads as dashes in Linhas. The month goes in as an ISO
// date on its first day, for example 2024-05-01. The six amounts are the ones Pago expects back
// after a posting, there written with a decimal comma.
inline std::string Devido(int empresa, const char* compet) {
  return "INSERT INTO FGTSFUNCCOMPET (CODIGOEMPRESA, CODIGOFUNCCONTR, COMPET, VALORNORMDEVIDO, VALORADICNORMDEV, "
         "BASENORMDEVIDA, VALOR13DEVIDO, VALORADIC13DEVIDO, BASE13DEVIDA) VALUES (" +
         std::to_string(empresa) + ", 10, DATE '" + compet + "', 80.00, 5.00, 1000.00, 40.00, 2.50, 500.00)";
}

// Returns twelve statements, four for each company. Two months for each of three companies give
// the six rows that the tests index in Linhas.
inline std::vector<std::string> Fixture() {
  std::vector<std::string> v;
  for (int e : {1, 2, 3}) {
    v.push_back("INSERT INTO EMPRESA (CODIGOEMPRESA) VALUES (" + std::to_string(e) + ")");
    v.push_back(Devido(e, "2024-05-01"));
    v.push_back(Devido(e, "2024-06-01"));
    v.push_back("INSERT INTO GRUPOEMPRESA (CODIGOGRUPOPROC, CODIGOEMPRESAPROC) VALUES (5, " + std::to_string(e) + ")");
  }
  return v;
}

// Abstract for the lack of Tipo. The derived test bodies use the helpers and read mensagens_
// directly, so these members are protected.
class CasosFGTSRecolhimento : public ::testing::Test {
 protected:
  virtual pl::TTipoCon Tipo() const = 0;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // Leaves SetUp at once, so the plugin is not loaded and no recorder is set. TearDown still
    // runs and has to cope with that state.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    for (const std::string& sql : Fixture()) pl::ExecutarSQLDireto(sql);
    // Loaded before a test body asks for a screen, since both helpers name their screen by a
    // string and not by a type.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // Individual passes no company, and its postings land on the rows of company 1, the one set
    // here. The row of company 2 is checked to stay untouched.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    // The dialog object is shared by the process, so it is emptied before this test's recorder is
    // installed. The recorder captures this and must not be called once the fixture is gone.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().SetRegistro(
        [this](const pl::TnRegistroDialogo& r) { mensagens_.push_back(r.Texto); });
  }
  // Clears the dialog state while the fixture still exists, then unloads the plugin. The database
  // object is a member and is destroyed later, after the plugin has gone.
  void TearDown() override {
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Null when SetUp skipped before loading.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Each row: company, month, the six collected amounts, payment and due
  // dates ("-" when empty).
  static std::vector<std::string> Linhas() {
    // The sort fixes the position of each row: index = (company - 1) * 2 + (month - 5). Company 2
    // in June is therefore index 3, as the tests use it. The column order matters as well, because
    // the loops below read the fields by number.
    auto ds = pl::ExecutarSQL(
        "SELECT CODIGOEMPRESA, COMPET, VALORNORMRECOL, VALORADICNORMRECOL, BASENORMRECOL, VALOR13RECOL, "
        "VALORADIC13RECOL, BASE13RECOL, DATAPGTOFGTS, DATAVCTOFGTS FROM FGTSFUNCCOMPET ORDER BY CODIGOEMPRESA, COMPET");
    std::vector<std::string> r;
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l = ds->Fields(0)->AsString() + " " + pl::FormatDateTime("mm", ds->Fields(1)->AsDateTime());
      // Fields 2 to 7 are the amounts. A dash stands for null, so a row that was not posted
      // differs from one posted with zero.
      for (int i = 2; i < 8; ++i) l += " " + (ds->Fields(i)->IsNull() ? std::string("-") : pl::FloatToStrFixed(ds->Fields(i)->AsFloat(), 2));
      for (int i = 8; i < 10; ++i)
        l += " " + (ds->Fields(i)->IsNull() ? std::string("-") : pl::FormatDateTime("dd/mm/yyyy", ds->Fields(i)->AsDateTime()));
      r.push_back(l);
    }
    return r;
  }

  using TValores = std::vector<std::pair<std::string, std::string>>;
  // Checks and runs the collective posting; the refusal ("" when none).
  std::string Coletivo(const TValores& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPFGTSRecolhColet");
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);
    // Also taken when no screen was created, as the cast of a null pointer is null. The returned
    // text differs from the empty string, so a caller expecting success fails as well.
    if (!t) {
      ADD_FAILURE() << "sem tela";
      return "sem tela";
    }
    std::string erro;
    // The Origem codes here are not those of the individual screen. On this one 4 posts both the
    // normal and the 13th amounts, 2 just the 13th, and 1 and 3 just the normal ones.
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    // Validation comes first, so a refusal thrown there skips the posting. Its message becomes the
    // return value, for example the one for an empty Compet.
    try {
      t->ValidarDado();
      t->Executar();
    } catch (const std::exception& e) {
      erro = e.what();
    }
    // Placed after the catch so that the screen is destroyed on success and on refusal alike.
    pl::DestruirDMDefinitivo(dm);
    return erro;
  }

  // The individual posting of contract 10 with a grid file; the outcome.
  pl::TnResultadoExecucao Individual(const char* origem, const std::string& linhas) {
    // The process id keeps test programs running at the same time apart, and the counter separates
    // repeated calls within one test. The counter is raised before use, so the first file ends in
    // -1.csv.
    const auto arq = std::filesystem::temp_directory_path() /
                     ("fgts-indiv-" + std::to_string(::getpid()) + "-" + std::to_string(++arquivos_) + ".csv");
    // The stream is a temporary, destroyed at the end of this statement. That flushes and closes
    // the file before the screen reads it; a named stream would still be open at that point.
    std::ofstream(arq) << linhas;
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPFGTSRecolhIndiv";
    // The range covers both seeded months, and a grid row for July is refused. Here Origem 3 posts
    // both kinds of amount and 1 just the normal ones.
    p.Valores = {{"CompetIni", "05/2024"}, {"CompetFim", "06/2024"}, {"Origem", origem}, {"CodigoFuncContr", "10"}};
    p.Grades.push_back({"", arq.string()});
    auto r = pl::ExecutarTela(p);
    std::error_code ec;
    // The error_code form does not throw, so a file that cannot be removed does not fail the test
    // or hide the result.
    std::filesystem::remove(arq, ec);
    return r;
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  // Dialog texts in the order they were shown. A successful collective posting is expected to
  // leave exactly one, "Concluído.".
  std::vector<std::string> mensagens_;
  int arquivos_ = 0;
};

// Eight dashes, for six amounts and two dates. The leading space lets it follow a prefix such as
// "1 05" directly.
inline const char* const kNada = " - - - - - - - -";
// The due date is fixed at 07/07/2024, so this fits June rows; May rows are written out in the
// tests. Pago(2, "06", false, true, "05/07/2024") gives "2 06 - - - 40,00 2,50 500,00 05/07/2024
// 07/07/2024".
inline std::string Pago(int empresa, const char* mes, bool normal, bool decimo, const char* pgto) {
  return std::to_string(empresa) + " " + mes + (normal ? " 80,00 5,00 1000,00" : " - - -") +
         (decimo ? " 40,00 2,50 500,00" : " - - -") + " " + pgto + " 07/07/2024";
}

}  // namespace teste_fgts_recolh

// In the collective tests "1..2" selects companies 1 and 2, and the last posting of June replaces
// dates already set by the earlier ones. The individual screen instead refuses a month already
// paid. The proposed payment date is the 7th of the next month, moved back to Friday from a
// weekend: 7 July 2024 is a Sunday, giving 05/07, and 7 September a Saturday, giving 06/09, while
// 7 June is a Friday and stays. The stored due date remains 07/07/2024 even when payment is on the
// 5th.
#define CASOS_FGTS_RECOLH(F)                                                                                   \
  TEST_F(F, ColetivoAmbosDuasEmpresas) {                                                                       \
    using namespace teste_fgts_recolh;                                                                         \
    EXPECT_EQ(Coletivo({{"Compet", "06/2024"}, {"DataPgtoFGTS", "07/07/2024"}, {"Origem", "4"},                \
                        {"CodigoGrupoProc", ""}, {"Empresas", "1..2"}}),                                       \
              "");                                                                                             \
    EXPECT_EQ(Linhas(), (std::vector<std::string>{std::string("1 05") + kNada, Pago(1, "06", true, true, "07/07/2024"), \
                                                  std::string("2 05") + kNada, Pago(2, "06", true, true, "07/07/2024"), \
                                                  std::string("3 05") + kNada, std::string("3 06") + kNada}));  \
    EXPECT_EQ(mensagens_, std::vector<std::string>{"Concluído."});                                             \
  }                                                                                                            \
  TEST_F(F, ColetivoOrigensGrupoETodas) {                                                                      \
    using namespace teste_fgts_recolh;                                                                         \
    EXPECT_EQ(Coletivo({{"Compet", "06/2024"}, {"DataPgtoFGTS", "05/07/2024"}, {"Origem", "3"},                \
                        {"Empresas", "1"}}),                                                                   \
              "");                                                                                             \
    EXPECT_EQ(Coletivo({{"Compet", "06/2024"}, {"DataPgtoFGTS", "05/07/2024"}, {"Origem", "2"},                \
                        {"Empresas", "2"}}),                                                                   \
              "");                                                                                             \
    auto l = Linhas();                                                                                         \
    EXPECT_EQ(l[1], Pago(1, "06", true, false, "05/07/2024"));                                                \
    EXPECT_EQ(l[3], Pago(2, "06", false, true, "05/07/2024"));                                                \
    EXPECT_EQ(l[5], std::string("3 06") + kNada);                                                             \
    /* a group of three companies */                                                                           \
    EXPECT_EQ(Coletivo({{"Compet", "05/2024"}, {"DataPgtoFGTS", "07/06/2024"}, {"Origem", "1"},                \
                        {"CodigoGrupoProc", "5"}, {"Empresas", ""}}),                                          \
              "");                                                                                             \
    l = Linhas();                                                                                              \
    for (int i : {0, 2, 4}) EXPECT_EQ(l[i].substr(2), "05 80,00 5,00 1000,00 - - - 07/06/2024 07/06/2024");    \
    /* no group, no companies: every company */                                                                \
    EXPECT_EQ(Coletivo({{"Compet", "06/2024"}, {"DataPgtoFGTS", "07/07/2024"}, {"Origem", "4"},                \
                        {"CodigoGrupoProc", ""}, {"Empresas", ""}}),                                           \
              "");                                                                                             \
    l = Linhas();                                                                                              \
    for (int i : {1, 3, 5}) EXPECT_EQ(l[i].substr(2), "06 80,00 5,00 1000,00 40,00 2,50 500,00 07/07/2024 07/07/2024"); \
  }                                                                                                            \
  TEST_F(F, ColetivoChecagensEDataProposta) {                                                                  \
    EXPECT_EQ(Coletivo({{"Compet", ""}, {"DataPgtoFGTS", "07/07/2024"}}), "A competência não pode ser vazia!"); \
    EXPECT_EQ(Coletivo({{"Compet", "06/2024"}, {"DataPgtoFGTS", ""}}), "Data Pagamento FGTS não pode ser nula"); \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPFGTSRecolhColet");                                           \
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                           \
    ASSERT_TRUE(t);                                                                                            \
    for (const auto& [compet, proposta] : std::vector<std::pair<const char*, const char*>>{                   \
             {"06/2024", "05/07/2024"}, {"05/2024", "07/06/2024"}, {"08/2024", "06/09/2024"}}) {               \
      t->SetControlValues("Compet", compet);                                                                   \
      t->npqDovodOrozaParamExit(t->Item("Compet"));                                                            \
      EXPECT_EQ(t->Param("DataPgtoFGTS"), proposta) << compet;                                                 \
    }                                                                                                          \
    pl::DestruirDMDefinitivo(dm);                                                                              \
  } \
  TEST_F(F, IndividualAmbosSemDataENovaExecucao) {                                                             \
    using namespace teste_fgts_recolh;                                                                         \
    /* June paid with both origins; May sent without a payment date: not saved */                              \
    auto r = Individual("3", "COMPET;DATAPGTOFGTS\n01/06/2024;05/07/2024\n01/05/2024;\n");                       \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    auto l = Linhas();                                                                                         \
    EXPECT_EQ(l[0], std::string("1 05") + kNada);                                                             \
    EXPECT_EQ(l[1], Pago(1, "06", true, true, "05/07/2024"));                                                 \
    EXPECT_EQ(l[3], std::string("2 06") + kNada);                                                             \
    /* a new run shows only the unpaid rows: June is no longer in the grid */                                  \
    r = Individual("1", "COMPET;DATAPGTOFGTS\n01/06/2024;06/07/2024\n");                                        \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                      \
    EXPECT_NE(r.Mensagem.find("não permite incluir"), std::string::npos) << r.Mensagem;                       \
    r = Individual("1", "COMPET;DATAPGTOFGTS\n01/05/2024;07/06/2024\n");                                        \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                        \
    l = Linhas();                                                                                              \
    EXPECT_EQ(l[0], "1 05 80,00 5,00 1000,00 - - - 07/06/2024 07/06/2024");                                   \
    EXPECT_EQ(l[1], Pago(1, "06", true, true, "05/07/2024"));                                                 \
    /* no new rows */                                                                                          \
    r = Individual("3", "COMPET;DATAPGTOFGTS\n01/07/2024;07/08/2024\n");                                        \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                      \
    EXPECT_EQ(Linhas().size(), 6u);                                                                            \
  }
