/*
 * Runs the active employees consultation for a given month and checks which contracts it lists,
 * the totals it gives and what opening a registration does to the list. CasosFuncAtivo supplies
 * two helpers: one runs the registered action, the other boils its result down to contract keys.
 * The tests sit in CASOS_FUNC_ATIVO, to be expanded for a concrete fixture derived from that
 * class. Two tests go through the helpers; the third creates the screen itself, because it has to
 * move through the live dataset. Where a test changes the demo rows, it does so by direct SQL just
 * before the step that has to notice the change.
 */
#pragma once
// Cases of the active employees consultation over the demo contracts, run
// unchanged on Firebird and on PostgreSQL.
#include "platform/core/ClassRegistry.h"
#include "platform/db/SelecaoConexao.h"
#include "staffdesk/consultations/nmoxDPFuncAtivo.h"
#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace teste {

// Keeps no state of its own; every call to Ativos is a new run, so one test can compare several
// months. The helpers are protected because TEST_F turns each test body into a subclass of the
// fixture, which can then call them directly. A fixture handed to the macro must therefore derive
// from this class and be concrete, as the test framework creates one object for each test.
class CasosFuncAtivo : public CasosConsultaEvento13 {
 protected:
  // mes is month and year, for example "08/2025". The result comes back without any check on it,
  // so judging Codigo, and printing Mensagem when it is not csConcluido, is left to the test.
  pl::TnResultadoExecucao Ativos(const std::string& mes) {
    pl::TnPedidoExecucao p;
    // The action goes by the screen's class name with "act" in front; the test that builds the
    // screen directly asks CriarDM for the name without it.
    p.Tela = "actTnmoxDPFuncAtivo";
    // The one parameter passed; the third test fills the same item by hand before Executar.
    p.Valores = {{"DataBase", mes}};
    return pl::ExecutarTela(p);
  }
  // The contracts listed ("company/contract").
  std::vector<std::string> Contratos(const pl::TnResultadoExecucao& r) {
    std::vector<std::string> c;
    // Each row arrives as one text with '|' between the columns. A contract row has both codes, as
    // in "2|3": one bar, and not at the end. A company heading has no contract code and reads
    // "1|", which the second condition drops; a text with no bar, or with more than one, fails the
    // first.
    for (const std::string& l : Tabela(r, "FuncAtivo", {"CodigoEmpresa", "CodigoFuncContr"}))
      if (std::count(l.begin(), l.end(), '|') == 1 && l.back() != '|') c.push_back(l);
    // Grid order is kept and duplicates stay in: the first test compares the size of this list
    // with _TotalAtivo, so a contract listed twice shows up as a difference in the count.
    return c;
  }
};

// The fixture's name becomes the suite name, so the same tests can be expanded for several
// fixtures. Notes inside must stay in block form: the backslashes join the lines, and a line
// comment would swallow the rest. A transfer on 15/07/2025 keeps 1/1 out of June and lets it into
// July. In the registration test, fim destroys the screen even when a later ASSERT leaves early,
// and ir stops the cursor on the row ExibirCadastroFunc then acts on. Renumbering contract 4 to
// 904 makes its row go.
#define CASOS_FUNC_ATIVO(Fixture)                                                                             \
  TEST_F(Fixture, FuncAtivoListsTheMonthsContractsByCompanyWithCounts) {                                     \
    pl::TnResultadoExecucao r = Ativos("08/2025");                                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto todos = Contratos(r);                                                                         \
    /* 2/3, dismissed on 15/08/2025, is still active in August */                                           \
    EXPECT_NE(std::find(todos.begin(), todos.end(), "2|3"), todos.end()) << ::testing::PrintToString(todos); \
    const auto linhas = Tabela(r, "FuncAtivo", {"CodigoEmpresa", "NomeEmpresa", "NomeFunc"});                \
    ASSERT_FALSE(linhas.empty());                                                                            \
    EXPECT_EQ(linhas.front(), "1|Comércio Demonstração Ltda|");                                               \
    EXPECT_EQ(linhas.back().rfind("Total de Funcionários: ", 0), 0u) << linhas.back();                       \
    EXPECT_EQ(Tabela(r, "_TotalAtivo", {"TotalAtivo"}),                                                      \
              (std::vector<std::string>{std::to_string(todos.size())}));                                     \
    r = Ativos("09/2025");                                                                                   \
    const auto setembro = Contratos(r);                                                                      \
    EXPECT_EQ(std::find(setembro.begin(), setembro.end(), "2|3"), setembro.end());                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, FuncAtivoTransferDateClosedEstablishmentAndNoContract) {                                   \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATATRANSFEMP = DATE '2025-07-15' WHERE CODIGOEMPRESA = 1 " \
                          "AND CODIGOFUNCCONTR = 1");                                                        \
    /* every establishment of company 2 closed on 10/06 */                                                 \
    pl::ExecutarSQLDireto("INSERT INTO HISTORICOEMPRESA (CODIGOEMPRESA, CODIGOESTAB, DATAEVENTO, TIPOEVENTO) " \
                          "SELECT CODIGOEMPRESA, CODIGOESTAB, DATE '2025-06-10', 10 FROM ESTAB WHERE CODIGOEMPRESA = 2"); \
    pl::TnResultadoExecucao r = Ativos("06/2025");                                                           \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto junho = Contratos(r);                                                                         \
    EXPECT_EQ(std::find(junho.begin(), junho.end(), "1|1"), junho.end()) << ::testing::PrintToString(junho); \
    for (const std::string& c : junho) EXPECT_NE(c.substr(0, 2), "2|") << c;                                 \
    r = Ativos("07/2025");                                                                                   \
    const auto julho = Contratos(r);                                                                         \
    EXPECT_NE(std::find(julho.begin(), julho.end(), "1|1"), julho.end()) << ::testing::PrintToString(julho); \
    r = Ativos("01/1990");                                                                                   \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(Contratos(r).empty());                                                                       \
    EXPECT_EQ(Tabela(r, "_TotalAtivo", {"TotalAtivo"}), (std::vector<std::string>{"0"}));                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, FuncAtivoOpeningTheRegistrationRefreshesOrDropsTheRow) {                                   \
    pl::TnComponent* c = pl::CriarDM("TnmoxDPFuncAtivo", nullptr, "TesteFuncAtivo");                         \
    auto* tela = dynamic_cast<staffdesk::TnmoxDPFuncAtivo*>(c);                                              \
    ASSERT_NE(tela, nullptr);                                                                                \
    struct TFim {                                                                                            \
      ~TFim() { pl::DestruirDM("TnmoxDPFuncAtivo", "TesteFuncAtivo"); }                                      \
    } fim;                                                                                                   \
    ASSERT_NE(tela->GetForm().Botao("ExibirCadastroFunc"), nullptr);                                         \
    EXPECT_EQ(tela->GetForm().Botao("ExibirCadastroFunc")->ImageIndex, 160);                                 \
    tela->Item("DataBase").SetAsString("06/2025");                                                           \
    tela->Executar();                                                                                        \
    pl::TnClientDataSet& ds = tela->DataSetFuncAtivo();                                                      \
    auto ir = [&](int empresa, int contrato) {                                                               \
      for (ds.First(); !ds.Eof(); ds.Next())                                                                 \
        if (ds.FieldByName("CodigoEmpresa")->AsInteger() == empresa && !ds.FieldByName("CodigoFuncContr")->IsNull() && \
            ds.FieldByName("CodigoFuncContr")->AsInteger() == contrato)                                      \
          return true;                                                                                       \
      return false;                                                                                          \
    };                                                                                                       \
    /* A heading row opens nothing. */                                                                       \
    ds.First();                                                                                              \
    tela->ExibirCadastroFunc();                                                                              \
    const int antes = ds.RecordCount();                                                                      \
    ASSERT_TRUE(ir(1, 2));                                                                                   \
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET NOMEFUNC = 'Nome Alterado' WHERE CODIGOFUNCPESSOA = "       \
                          "(SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 2)"); \
    tela->ExibirCadastroFunc();                                                                              \
    EXPECT_EQ(ds.FieldByName("NomeFunc")->AsString(), "Nome Alterado");                                      \
    EXPECT_FALSE(pl::ExisteParamSelecao("CodigoFuncContr"));                                                 \
    EXPECT_NE(tela->MsgTreeProprio().ParaTexto().find("TnMoxDMFuncContrato"), std::string::npos)             \
        << tela->MsgTreeProprio().ParaTexto();                                                               \
    /* A contract gone from the registration leaves the list. */                                            \
    ASSERT_TRUE(ir(1, 4));                                                                                   \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET CODIGOFUNCCONTR = 904 WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 4"); \
    tela->ExibirCadastroFunc();                                                                              \
    EXPECT_EQ(ds.RecordCount(), antes - 1);                                                                  \
    EXPECT_FALSE(ir(1, 4));                                                                                  \
  }

}  // namespace teste
