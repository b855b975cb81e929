/*
 * Checks the record sheets that the report screens produce: a screen is run over the test
 * database, and its data sets, its messages and the report it hands over are compared with fixed
 * expected texts. The fixture builds on the one for the interactive screen, shares its loaded
 * module and its single current screen, and puts a recording sink in place for the length of one
 * test. A test adds its rows, asks for a configured screen by class name, sets whatever else it
 * needs, runs it, and then reads the screen and the sink. The cases are a macro, so the including
 * file chooses the fixture they run on.
 */
#pragma once
// The printed record sheets over the register of the base's cases: contract
// 1 with transfers to establishment 2 (2021-06-01) and back (2022-03-01) and
// a job change on 2021-03-01; contract 2 with two salary sequences on one
// date. The CAGED admission entries (type 70) are contract 1's first
// location and contract 2's.
#include <utility>

#include "platform/screens/Saidas.h"
#include "staffdesk/tests/support/CasosFichaRegistroTela.h"

namespace teste {

// Takes the place of the report output and remembers what the latest report was given. The data
// set pointers are not kept, so nothing recorded here depends on the screen that ran the report
// still being alive.
class TnSinkRelatorioTeste : public pl::IReportSink {
 public:
  // Each call replaces the whole record. After several runs only the last report can be checked,
  // so a test that cares about an earlier one must look at the sink before running the next.
  void Relatorio(std::string_view nome, const std::vector<std::pair<std::string, std::string>>& parametros,
                 const std::vector<std::pair<std::string, const pl::TnClientDataSet*>>& dataSets) override {
    // The parameter is only a view; the assignment copies its characters, which keeps the name
    // readable after the call has returned.
    Nome = nome;
    Parametros = parametros;
    // The names are appended one at a time below. Without this clear, a second report would be
    // added to the list of the first, and a check that the latest report had data sets could pass
    // on old names.
    DataSets.clear();
    // Takes the name of each pair in the order given and leaves the pointer behind.
    for (const auto& d : dataSets) DataSets.push_back(d.first);
  }
  // Empty until a report arrives, so comparing it with a report's name also proves that the run
  // got as far as the sink.
  std::string Nome;
  std::vector<std::pair<std::string, std::string>> Parametros;
  // Tells which data sets were sent, not what they held; the cases read the rows from the screen's
  // own data sets.
  std::vector<std::string> DataSets;
};

// Adds the sink and the type-70 admission entries to the screen fixture. The inherited dm_ holds
// whichever screen was opened last, by Abrir or by Relatorio, so only the most recent reference is
// valid.
class CasosFichaRegistroRel : public CasosFichaRegistroTela {
 protected:
  void SetUp() override {
    CasosFichaRegistroTela::SetUp();
    // A skip in the base SetUp returns from that function only, so it has to be tested again here;
    // otherwise the statements below would run on a setup that was given up.
    if (IsSkipped()) return;
    // The sink is registered by address and is a member of this fixture, so TearDown must take it
    // off before the object goes away.
    pl::SetReportSink(&sink_);
    // Marks contract 1's row of 2020-01-01 and every location row of contract 2; contract 1's
    // transfers of 2021-06-01 and 2022-03-01 are not touched, which is why contract 1 gets a
    // single head row. The outer parentheses matter: AND binds tighter than OR, so without them
    // contract 2 of other companies would be marked as well.
    Sql("UPDATE FUNCLOCAL SET TIPOADMCAGED = 70 WHERE CODIGOEMPRESA = 1 AND ((CODIGOFUNCCONTR = 1 AND DATATRANSF = "
        "DATE '2020-01-01') OR CODIGOFUNCCONTR = 2)");
  }
  // GoogleTest calls TearDown after a skipped SetUp too, so the sink is cleared whether or not it
  // was ever set.
  void TearDown() override {
    // Done before the base destroys the screen and unloads the module, the reverse of the order in
    // SetUp.
    pl::SetReportSink(nullptr);
    CasosFichaRegistroTela::TearDown();
  }
  // Creates a report screen by class name, sets its items and returns it without running it. The
  // caller can still set more, such as pCodigoFuncContr or pTipoParentesco, and then calls
  // Executar. classe has to name a class derived from TnMoxFichaRegistroBase, because the result
  // of the cast is used directly. historicos is a list of history numbers separated by semicolons,
  // such as "1;2;5", and may be empty.
  TnMoxFichaRegistroBase& Relatorio(const char* classe, const char* historicos, const char* demitidos = "1") {
    // Only one screen exists at a time. A reference returned by an earlier call is dead from here
    // on, so a test must finish reading one screen before it asks for the next.
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    dm_ = pl::CriarDMNovo(classe);
    auto& t = *dynamic_cast<TnMoxFichaRegistroBase*>(dm_);
    // Only this class takes the caller's histories. For TnMoxDPFichaRegistroRelPaisagem the
    // argument is ignored, and the cases expect its own fixed histories and ImprimeOBS on even
    // when "" is passed. The std::string is needed because == between two char pointers would
    // compare addresses and not the text.
    if (std::string(classe) == "TnMoxDPFichaRegistroRel") {
      // The item checks its value as it is set: a list such as "1;x" or "40" throws here, before
      // anything runs. That is why the case for refused values opens the screen with "" and sets
      // the bad value itself, inside Erro.
      t.Item("pHistoricos").SetValue(historicos);
      t.Item("pImprimeOBS").SetValue("0");
    }
    // "1", the default, keeps dismissed contracts in the sheet. With "0", contract 2 dismissed on
    // 2022-01-31 drops out and only contract 1 is left.
    t.Item("pListarDemitidos").SetValue(demitidos);
    // Restricts the run to company 1; one case checks that the notices never mention company 2.
    t.Item("pCodigoEmpresa").SetValue("1");
    return t;
  }
  // GoogleTest builds a new fixture object for each test, so every test starts with an empty
  // record.
  TnSinkRelatorioTeste sink_;
};

}  // namespace teste

#define CASOS_FICHA_REGISTRO_REL(Classe)                                                                        \
  TEST_F(Classe, RelEntradasCagedHistoricosPorFilialEDiasAfastamento) {                                        \
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, DATATERMINO) VALUES " \
        "(1, 2, DATE '2021-03-01', 1, 10, DATE '2021-03-10')");                                                \
    Sql("INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT) VALUES "          \
        "(1, 2, DATE '2021-11-01', 1, 10)");                                                                   \
    Sql("INSERT INTO SITUACAO (CODIGOSIT, DESCRSIT) VALUES (10, 'Doença')");                                   \
    auto& t = Relatorio("TnMoxDPFichaRegistroRel", "1;2;5");                                                \
    t.Executar();                                                                                              \
    /* Only the type-70 entries give head rows (contract 2 twice: its two salaries of that date). */          \
    t.cdsFuncionarios.SetIndexFieldNames("CODIGOFUNCCONTR");                                                   \
    EXPECT_EQ(Linhas(t.cdsFuncionarios, {"CODIGOFUNCCONTR", "DataTransf"}),                                    \
              "1:2020-01-01;2:2021-01-01;2:2021-01-01;");                                                      \
    /* The lowest sequence of a salary date only. */                                                           \
    t.cdsFuncSalario.SetIndexFieldNames("CodigoFuncContr;DataInicial;DataTransf");                             \
    EXPECT_EQ(Linhas(t.cdsFuncSalario, {"CodigoFuncContr", "DataInicial", "SEQ", "ValorSal"}).find("2:2021-01-01:2"), \
              std::string::npos);                                                                              \
    /* The job of 2021-03-01 under its own establishment and carried into both later transfers. */            \
    t.cdsFuncCargos.SetIndexFieldNames("CodigoFuncContr;DataInicial;DataTransf");                              \
    EXPECT_EQ(Linhas(t.cdsFuncCargos, {"CodigoFuncContr", "DataInicial", "CodigoEstab", "DataTransf"}),        \
              "1:2020-01-01:1:2020-01-01;1:2021-03-01:1:2020-01-01;1:2021-03-01:2:2021-06-01;"                 \
              "1:2021-03-01:1:2022-03-01;2:2021-01-01:1:2021-01-01;4:2022-01-01:1:2021-01-01;");               \
    /* 1st to 10th: 10 days; no end, no days. */                                                               \
    EXPECT_EQ(Linhas(t.cdsFuncAfastamento, {"DataAfast", "DiasAfastamento"}), "2021-03-01:10;2021-11-01:~;");   \
    EXPECT_TRUE(t.cdsFuncDependente.Active()); /* always loaded */                                             \
    EXPECT_EQ(sink_.Nome, "nmoxRRFichaRegistroRel");                                                           \
    EXPECT_FALSE(sink_.DataSets.empty());                                                                      \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, RelHistoricosInvalidosRecusadosEDemitidos) {                                                  \
    /* Anything but the listed history numbers is refused on the item; nothing is read. */                   \
    for (const char* h : {"1;x", "1) or (1=1", "-3", "40"}) {                                                  \
      auto& t = Relatorio("TnMoxDPFichaRegistroRel", "");                                                      \
      EXPECT_EQ(Erro([&] { t.Item("pHistoricos").SetValue(h); }).rfind("Valor inválido para o campo Históricos", 0), \
                0u) << h;                                                                                      \
      EXPECT_FALSE(t.cdsFuncionarios.Active() && !t.cdsFuncionarios.IsEmpty()) << h;                           \
    }                                                                                                          \
    Sql("UPDATE FUNCCONTRATO SET DATADEM = DATE '2022-01-31' WHERE CODIGOFUNCCONTR = 2");                      \
    auto& t = Relatorio("TnMoxDPFichaRegistroRel", "", "0");                                                   \
    t.Executar();                                                                                              \
    EXPECT_EQ(Linhas(t.cdsFuncionarios, {"CODIGOFUNCCONTR"}), "1;"); /* dismissed before today */             \
    /* The kinships chosen: a son is listed for "Filho/Filha", not for "Cônjuge" alone. */                    \
    Sql("INSERT INTO DEPENDENTE (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGODEPEND, NOMEDEPEND, PARENTESCO) VALUES " \
        "(1, 1, 1, 'Filho', 1)");                                                                              \
    for (const auto& [kin, linhas] : std::vector<std::pair<const char*, int>>{{"", 1}, {"01;02", 1}, {"02", 0}}) { \
      auto& k = Relatorio("TnMoxDPFichaRegistroRel", "");                                                      \
      k.Item("pTipoParentesco").SetValue(kin);                                                                 \
      k.Executar();                                                                                            \
      EXPECT_EQ(k.cdsFuncDependente.RecordCount(), linhas) << kin;                                             \
    }                                                                                                          \
    auto& p = Relatorio("TnMoxDPFichaRegistroRelPaisagem", "");                                                \
    p.Executar();                                                                                              \
    /* The landscape: its fixed histories whatever the panel, the first location of each contract. */          \
    EXPECT_TRUE(p.Historicos.Contem(hiRescisao));                                                              \
    EXPECT_TRUE(p.ImprimeOBS);                                                                                 \
    EXPECT_TRUE(p.cdsFuncCargos.Active());                                                                     \
    EXPECT_EQ(sink_.Nome, "nmoxRRFichaRegistroRelPaisagem");                                                   \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, RelPaisagemNamesTheContractsItLeavesOutWithTheMissingRows) {                                  \
    /* Contract 3 has no job; contract 4's job starts in 2022 and it has no union row: at their  */           \
    /* admission location (2021-01-01) neither gets a head row, and the run says why.            */           \
    auto& p = Relatorio("TnMoxDPFichaRegistroRelPaisagem", "");                                                \
    p.Executar();                                                                                              \
    p.cdsFuncionarios.SetIndexFieldNames("CODIGOFUNCCONTR");                                                   \
    EXPECT_EQ(Linhas(p.cdsFuncionarios, {"CODIGOFUNCCONTR"}), "1;2;2;");                                       \
    const std::string arvore = p.MsgTreeProprio().ParaTexto();                                                 \
    EXPECT_NE(arvore.find("Contratos fora da ficha de registro (cadastro incompleto na data do local):"),      \
              std::string::npos) << arvore;                                                                    \
    EXPECT_NE(arvore.find("Empresa 1 - Funcionário 3: sem cargo na data do local (01/01/2021)."),              \
              std::string::npos) << arvore;                                                                    \
    EXPECT_NE(arvore.find("Empresa 1 - Funcionário 4: sem cargo e sindicato na data do local (01/01/2021)."),  \
              std::string::npos) << arvore;                                                                    \
    EXPECT_EQ(arvore.find("Funcionário 1:"), std::string::npos) << arvore;                                     \
    EXPECT_EQ(arvore.find("Funcionário 2:"), std::string::npos) << arvore;                                     \
    EXPECT_EQ(arvore.find("Empresa 2"), std::string::npos) << arvore; /* the company chosen only */           \
  }                                                                                                            \
                                                                                                               \
  TEST_F(Classe, RelHorariosDaEscalaEmCadaLocal) {                                                             \
    /* Contract 1's schedule (from 2020-01-01: Monday 08:00-12:00 and 13:00-17:30, Sunday off) under the   */ \
    /* location in force at its start (1, 2020-01-01) and under each later type-1 location (2, 2021-06-01; */ \
    /* 1, 2022-03-01): every weekday line once per location; the type-2 row of 2021-05-31 gives none.     */ \
    auto& t = Relatorio("TnMoxDPFichaRegistroRel", "7");                                                       \
    t.Item("pCodigoFuncContr").SetValue("1");                                                                  \
    t.Executar();                                                                                              \
    t.cdsFuncCargaHoraria.SetIndexFieldNames("CodigoFuncContr;DiaOrdem;Seq;CodigoEstab;DataTransf");           \
    EXPECT_EQ(Linhas(t.cdsFuncCargaHoraria, {"CodigoFuncContr", "Dia", "SEQ", "Entrada", "Saida", "CodigoEstab",  \
                                             "DataTransf"}),                                                   \
              "1:Segunda-Feira:1:08:00:12:00:1:2020-01-01;1:Segunda-Feira:1:08:00:12:00:1:2022-03-01;"         \
              "1:Segunda-Feira:1:08:00:12:00:2:2021-06-01;1:Segunda-Feira:2:13:00:17:30:1:2020-01-01;"         \
              "1:Segunda-Feira:2:13:00:17:30:1:2022-03-01;1:Segunda-Feira:2:13:00:17:30:2:2021-06-01;"         \
              "1:Domingo:~:Folga:~:1:2020-01-01;1:Domingo:~:Folga:~:1:2022-03-01;"                             \
              "1:Domingo:~:Folga:~:2:2021-06-01;");                                                            \
  }
