/*
 * Runs custom consultations over the demo payroll and compares their rows as text. One path builds
 * the definition in memory on a live runner, then prepares it, executes it and reads the dataset.
 * The other stores the definition as rows and runs it by name through pl::ExecutarTela, as a menu
 * action would. The test bodies sit in a macro that a concrete fixture expands. They share the
 * fixture's database: rows saved here and the dismissal date set on contract 2 are not undone by
 * this code.
 */
#pragma once
// A small custom consultation run by the payroll's runner over the demo data,
// unchanged on Firebird and on PostgreSQL: the contracts with a formula
// column of a payroll function, and the June calculation's events with their
// references shown through the event mask.
#include "platform/core/ClassRegistry.h"
#include "staffdesk/consultations/nMoxDPConsultaPersonalizada.h"
#include "staffdesk/tests/support/CasosConsultaEventoFerias.h"

namespace teste {

// The helpers are protected because TEST_F derives a class from the fixture for each test, and a
// derived class can reach protected members but not private ones. A fixture given to the macro
// below must derive from this class, since the bodies use TRunner, Salvar and Linhas unqualified.
// CalcularJunho and Tabela are inherited as well.
class CasosConsultaPersonalizada : public CasosConsultaEventoFerias {
 protected:
  // Ties the runner's life to a C++ scope, so a test that leaves early on a failed ASSERT still
  // destroys it. The instance name is fixed, so keep one alive at a time: the destructor names the
  // instance and could not tell two apart. The event mask test respects this by creating its
  // runner inside the lambda, which ends before the second call begins. Do not copy it either,
  // because the copy's destructor would destroy the same name again.
  struct TRunner {
    // Not deleted through this pointer; the instance is released by name in the destructor.
    // Datasets taken from Resultado() are reached through it, so a test copies the texts it needs
    // into strings before the runner goes out of scope.
    staffdesk::TnMoxDPConsultaPersonalizada* tela = nullptr;
    TRunner() {
      // The class is chosen by its registered name at run time, so the compiler cannot check the
      // type. The dynamic_cast does that instead and leaves tela null when the object is of
      // another class, which is why the first test asserts on it before use.
      tela = dynamic_cast<staffdesk::TnMoxDPConsultaPersonalizada*>(
          pl::CriarDM("TnMoxDPConsultaPersonalizada", nullptr, "TesteConsultaPersonalizada"));
    }
    // Both strings must match the ones given to CriarDM. The call does not depend on tela, so it
    // is also made when the cast gave null.
    ~TRunner() { pl::DestruirDM("TnMoxDPConsultaPersonalizada", "TesteConsultaPersonalizada"); }
  };
  // A saved consultation of the runner's kind over one table, with one
  // formula column of a payroll function.
  static void Salvar(int codigo, const std::string& nome, const std::string& tabela, const std::string& campos,
                     const std::string& mostrados, const std::string& formula) {
    // codigo links the three inserts and must differ between consultations in one database: the
    // tests use 1, and 10 to 15 for the six rejected cases. nome becomes the action's name, the
    // one later passed to FindAction or placed in p.Tela. The caption is fixed, and a test
    // compares it with the action's Caption, so change both together.
    pl::ExecutarSQLDireto("INSERT INTO CONSULTAPERSONALIZADA (CODIGOCONSULTA, NOME, CAPTION, TIPOACAO) VALUES (:C, "
                          ":N, 'Contratos salvos', 14)",
                          pl::VarArrayOf({codigo, nome}));
    // The table and field lists are bound as values, so even a text such as "FUNCCONTRATO WHERE 1
    // = 0; DELETE FROM EMPRESA" reaches the row exactly as written and the insert succeeds. The
    // rejection cases rely on this: the refusal has to come from running the consultation, not
    // from saving it. Both lists are one text with semicolons between the names, and the class and
    // alias stay the same whichever table is given.
    pl::ExecutarSQLDireto("INSERT INTO CONSULTAPERSONALIZADATABELA (CODIGOCONSULTA, ORDEM, CLASSE, ALIAS, TIPO, TABELA, "
                          "CAMPOS, CAMPOSSELECIONADOS) VALUES (:C, 1, 'TnMoxDMFuncContrato', 'FC', 'Cadastro', :T, :CA, "
                          ":M)",
                          pl::VarArrayOf({codigo, tabela, campos, mostrados}));
    // The formula argument is the name of the result column, such as ATIVO, and not the
    // expression, which is fixed here. That is how "ATIVO; DROP" tests the check on column names.
    // The expression reads DATAADM and DATADEM, so the consultation that is meant to run lists
    // both among its fields.
    pl::ExecutarSQLDireto("INSERT INTO CONSULTAPERSONALIZADAFORMULA (CODIGOCONSULTA, ORDEM, NOME, FORMULA) VALUES (:C, 1, "
                          ":N, 'AtivoCompetAtual(DATAADM; DATADEM)')",
                          pl::VarArrayOf({codigo, formula}));
  }
  using CasosConsultaEventoFerias::Linhas;
  // The using declaration above is needed because a function declared here would otherwise hide
  // the inherited Linhas, and the last test still calls that one with an SQL text. This overload
  // takes the dataset by non-const reference since reading moves its cursor. The names in campos
  // may be table fields or formula columns, as with ATIVO and ANTERIOR.
  static std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
    // Rows keep the dataset's order, and an empty dataset gives an empty vector. The tests look
    // rows up with std::find, so they do not depend on that order.
    std::vector<std::string> r;
    // First() rewinds, so the result does not depend on where the cursor was left. Afterwards the
    // cursor stands at the end, and a caller wanting a current row must position it again.
    for (ds.First(); !ds.Eof(); ds.Next()) {
      // Declared inside the loop so that each row starts empty; the separator test below depends
      // on it.
      std::string s;
      // A bar is added only once s holds text. Fields 2, 0 and 1 build "2", then "2|0", then
      // "2|0|1". An empty field later in the row still gets its bar, but an empty first field
      // leaves none: "" and "5" give "5". Put a column that is always filled first, as the tests
      // do with CODIGOFUNCCONTR.
      for (const std::string& c : campos) s += (s.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
      r.push_back(s);
    }
    return r;
  }
};

// Comments inside must use the block form: the backslashes join the lines, so a double slash would
// swallow the rest of the macro. CalcularJunho comes before the event consultation because that
// reads the calculation's events. Its lambda uses EXPECT_EQ since gtest's ASSERT macros need a
// function returning void. Equal row counts with and without CODIGOEVENTO show that the column
// changes only the text of the reference. The designer test fixes 93 tables, the first and last
// entries and the order of the formulas, so adding one means updating it.
#define CASOS_CONSULTA_PERSONALIZADA(Fixture)                                                                 \
  TEST_F(Fixture, PersonalizadaFormulaColumnOfAPayrollFunctionAgainstTheEmissionMonth) {                     \
    TRunner r;                                                                                               \
    ASSERT_NE(r.tela, nullptr);                                                                              \
    r.tela->FConsulta.AddDM("TnMoxDMFuncContrato", "FC", pl::kTipoDMCadastro, "FUNCCONTRATO",                \
                            {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "DATAADM", "DATADEM"},                        \
                            {"CODIGOFUNCCONTR", "DATAADM", "DATADEM"});                                       \
    r.tela->FFormulas = {{"ATIVO", "AtivoCompetAtual(DATAADM; DATADEM)"},                                    \
                         {"ANTERIOR", "AtivoCompetAnt(DATAADM; DATADEM)"}};                                  \
    r.tela->Preparar();                                                                                      \
    r.tela->Item("pDataEmissao").SetAsString("15/06/2025");                                                  \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND "  \
                          "CODIGOFUNCCONTR = 2");                                                            \
    r.tela->Executar();                                                                                      \
    const auto linhas = Linhas(*r.tela->Resultado(), {"CODIGOFUNCCONTR", "ATIVO", "ANTERIOR"});              \
    /* 2 dismissed on the month's last day is no longer active; 6, admitted on 16/06, is and was not. */    \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "1|1|1"), linhas.end()) << ::testing::PrintToString(linhas); \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "2|0|1"), linhas.end()) << ::testing::PrintToString(linhas); \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "6|1|0"), linhas.end()) << ::testing::PrintToString(linhas); \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PersonalizadaReferenceShownThroughTheEventMaskOnlyAfterAnEventColumn) {                    \
    CalcularJunho();                                                                                         \
    auto rodar = [](std::vector<std::string> campos) {                                                       \
      TRunner r;                                                                                             \
      r.tela->FConsulta.AddDM("TnMoxDMCalculoEvento", "CE", pl::kTipoDMCadastro, "CALCULOEVENTO",            \
                              {"CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOPERCALCULO", "CODIGOEVENTO",         \
                               "REFEREVENTO"},                                                               \
                              campos);                                                                       \
      r.tela->FConsulta.NaoCriarParametrosProcesso = true;                                                   \
      r.tela->Executar();                                                                                    \
      pl::TnClientDataSet& ds = *r.tela->Resultado();                                                        \
      std::vector<std::string> textos;                                                                       \
      for (ds.First(); !ds.Eof(); ds.Next()) textos.push_back(ds.FieldByName("REFEREVENTO")->AsString());     \
      EXPECT_EQ(ds.FieldByName("REFEREVENTO")->DataType(), pl::ftString);                                    \
      return textos;                                                                                         \
    };                                                                                                       \
    const auto com = rodar({"CODIGOFUNCCONTR", "CODIGOEVENTO", "REFEREVENTO"});                              \
    ASSERT_FALSE(com.empty());                                                                               \
    EXPECT_TRUE(std::any_of(com.begin(), com.end(), [](const std::string& t) { return !t.empty(); }))        \
        << ::testing::PrintToString(com);                                                                    \
    const auto sem = rodar({"CODIGOFUNCCONTR", "REFEREVENTO"});                                              \
    ASSERT_EQ(sem.size(), com.size());                                                                       \
    for (const std::string& t : sem) EXPECT_TRUE(t.empty()) << t;                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, PersonalizadaDesignerOffersThePayrollTablesAndFunctions) {                                 \
    pl::TnPedidoExecucao p;                                                                                  \
    p.Tela = "actTnMoxDPConfiguradorConsultaPersonalizada";                                                  \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const auto tabelas = Tabela(r, "_Tabelas", {"Classe", "Grupo", "Tipo", "Caption", "Tabela"});            \
    ASSERT_EQ(tabelas.size(), 93u);                                                                          \
    EXPECT_EQ(tabelas.front(), "TnMoxDMCfgEmpresaMox|Configurações/Cadastros|Cadastro||");                   \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMFuncRateioDet|Históricos|Cadastro|Centro de Custo|FUNCRATEIO"), tabelas.end()); \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMFuncPlanoSaude|Históricos|Plano Saúde Titular|Plano de Saúde - Titular|"),   \
              tabelas.end());                                                                                \
    /* Without the old vacation provision posted to accounting: the provision in days. */                   \
    EXPECT_NE(std::find(tabelas.begin(), tabelas.end(),                                                      \
                        "TnMoxDMProvisaoFeriasEmDias|Cálculos|Cadastro|Provisão de Férias Em Dias|"), tabelas.end()); \
    EXPECT_EQ(tabelas.back(), "TnMoxDMRecebimento|Outros|Cadastro|Notas Emitidas Outras Empresas|");         \
    EXPECT_EQ(Tabela(r, "_Formulas", {"Nome"}),                                                              \
              (std::vector<std::string>{"AtivoCompetAtual", "AtivoCompetAnt", "AfastadoCompetAnterior",        \
                                        "AfastadoCompetAtual", "AfastadoDentroMes", "SemAfastamento"}));      \
  } \
  TEST_F(Fixture, PersonalizadaSavedConsultationRunsAsItsOwnAction) {                                       \
    Salvar(1, "ConsultaContratos", "FUNCCONTRATO", "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAADM;DATADEM",         \
           "CODIGOFUNCCONTR;DATAADM;DATADEM", "ATIVO");                                                     \
    pl::TnActionList acoes;                                                                                 \
    pl::GerarActions(acoes, [](pl::TnAction&) {});                                                          \
    const pl::TnAction* a = acoes.FindAction("ConsultaContratos");                                          \
    ASSERT_NE(a, nullptr);                                                                                  \
    EXPECT_EQ(a->NomeClasse, "TnMoxDPConsultaPersonalizada");                                               \
    EXPECT_EQ(a->Caption, "Contratos salvos");                                                              \
    pl::ExecutarSQLDireto("UPDATE FUNCCONTRATO SET DATADEM = DATE '2025-06-30' WHERE CODIGOEMPRESA = 1 AND " \
                          "CODIGOFUNCCONTR = 2");                                                           \
    pl::TnPedidoExecucao p;                                                                                 \
    p.Tela = "ConsultaContratos";                                                                           \
    p.Valores = {{"pDataEmissao", "15/06/2025"}};                                                           \
    const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                  \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                     \
    const auto linhas = Tabela(r, "_ConsultaContratos", {"CODIGOFUNCCONTR", "DATADEM", "ATIVO"});           \
    /* 2 dismissed on the month's last day is no longer active; 1 is. */                                    \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "1||1"), linhas.end()) << ::testing::PrintToString(linhas); \
    EXPECT_NE(std::find(linhas.begin(), linhas.end(), "2|30/06/2025|0"), linhas.end())                      \
        << ::testing::PrintToString(linhas);                                                                \
    EXPECT_GT(linhas.size(), 2u);                                                                           \
  }                                                                                                         \
                                                                                                            \
  /* What a saved consultation holds is names checked against the schema: a                                 \
     text that is no table or field of it stops the run before any SQL. */                                  \
  TEST_F(Fixture, PersonalizadaSavedTextNeverChangesTheSql) {                                               \
    const std::string empresas = Linhas("SELECT COUNT(*) FROM EMPRESA").at(0);                              \
    const struct {                                                                                          \
      const char* tabela;                                                                                   \
      const char* campos;                                                                                   \
      const char* mostrados;                                                                                \
      const char* formula;                                                                                  \
      const char* mensagem;                                                                                 \
    } casos[] = {                                                                                           \
        {"FUNCCONTRATO WHERE 1 = 0; DELETE FROM EMPRESA", "CODIGOFUNCCONTR", "", "ATIVO", "Nome inválido"}, \
        {"FUNCCONTRATO", "CODIGOFUNCCONTR;(SELECT 1 FROM EMPRESA)", "", "ATIVO", "Nome inválido"},          \
        {"EMPRESA", "CODIGOEMPRESA;CODIGOFUNCCONTR", "", "ATIVO", "não existe ou não tem todos os campos"}, \
        {"TABELAINEXISTENTE", "CODIGOEMPRESA", "", "ATIVO", "não existe ou não tem todos os campos"},       \
        {"FUNCCONTRATO", "CODIGOFUNCCONTR", "DATAADM", "ATIVO", "não é um dos campos"},                     \
        {"FUNCCONTRATO", "CODIGOFUNCCONTR", "", "ATIVO; DROP", "não é um nome válido"},                     \
    };                                                                                                      \
    int codigo = 10;                                                                                        \
    for (const auto& c : casos) {                                                                           \
      SCOPED_TRACE(c.tabela);                                                                               \
      const std::string nome = "Consulta" + std::to_string(codigo);                                         \
      Salvar(codigo++, nome, c.tabela, c.campos, c.mostrados, c.formula);                                   \
      pl::TnPedidoExecucao p;                                                                               \
      p.Tela = nome;                                                                                        \
      const pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                \
      EXPECT_NE(r.Codigo, pl::csConcluido);                                                                 \
      EXPECT_NE(r.Mensagem.find("Consulta \"" + nome + "\": "), std::string::npos) << r.Mensagem;           \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                              \
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM EMPRESA").at(0), empresas);                                    \
    }                                                                                                       \
  }

}  // namespace teste
