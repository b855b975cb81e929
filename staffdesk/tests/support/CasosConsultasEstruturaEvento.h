/*
 * Builds a small register of structures, events, base links and substitutions in a fresh test
 * database, then drives four screens and compares their datasets as compact strings. A concrete
 * fixture picks the database through Tipo, and the macro at the end gives it the shared cases. A
 * case creates a screen with Tela, sets its parameters, runs it or clicks its buttons, and reads
 * the result through Arvore or Linhas. The grid cursor is shared state: IrPara chooses the row a
 * button acts on, and Atual reads where it ended. Dialog replies and external variables are
 * global, so they are cleared before and after each test.
 */
#pragma once
// The structure list and picker, the event search in the base and the
// employee-portal list, on a small register, on both databases.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/tests/support/FabricaDadosFolha.h"

namespace teste {

// Abstract on purpose: a test class must derive from it and implement Tipo before the macro can be
// used with it.
class CasosConsultasEstruturaEvento : public ::testing::Test {
 protected:
  // SetUp calls this to choose the database. It can't be called from the base constructor, where
  // the derived override isn't active yet.
  virtual pl::TTipoCon Tipo() const = 0;

  // The order matters: database first, then the plug-in, then a clean global state, then the rows.
  // Events point to structure 01.01, and the base, substitution and calculation links point to
  // events, so parents are inserted before the rows that name them.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // A null database means this kind isn't configured on the machine, so the test is skipped, not
    // failed. GoogleTest still calls TearDown after a skip, which is why the screen and module
    // pointers start as null and are checked there.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    // Loaded before any case runs, since Tela asks for screens by class name alone.
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    // The replies sit in a singleton that outlives the fixture; one left by an earlier test would
    // answer this test's prompt.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // Type 1 marks a group and type 2 a leaf. The tree shows a group with + or - and a leaf with
    // no sign, and the picker refuses to confirm a group.
    struct Estrut {
      const char* codigo;
      int tipo;
      const char* descr;
    };
    // The depth comes from the dots in the code: 98 holds 98.02 and 98.03, and these hold the
    // leaves. The descriptions are chosen for the picker: "13o" occurs in one leaf, which is
    // answered at once, while "mensal" occurs in two, 98.02.01 and 98.03.01, which are listed
    // under their groups. Renaming a row or adding one changes those expectations.
    for (const Estrut& e : {Estrut{"01", 1, "Proventos"}, Estrut{"01.01", 2, "Salário"}, Estrut{"98", 1, "Bases"},
                            Estrut{"98.02", 1, "Bases INSS"}, Estrut{"98.02.01", 2, "Base INSS Mensal"},
                            Estrut{"98.02.02", 2, "Base INSS 13o"}, Estrut{"98.03", 1, "Bases IRRF"},
                            Estrut{"98.03.01", 2, "Base IRRF Mensal"}})
      Sql("INSERT INTO ESTRUTURA (CODIGOESTRUT, TIPOCONTA, DESCRESTRUT) VALUES (:C, :T, :D)",
          pl::VarArrayOf({e.codigo, e.tipo, e.descr}));
    // Four events differing in code and description, so any difference in the query results comes
    // from the links inserted below. The description "Evento 20" is read back later as the group
    // text.
    for (int ev : {10, 20, 30, 40})
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DATAINICIAL, DESCREVENTO, CODIGOESTRUT, ORDEMCALCULO, CODIGOPROCED, "
          "REFEREVENTO, TIPOEVENTO, VALORCALCULO, VALORMIN, VALORMAX, GRAVAREVENTO, GERARESOCIAL, ORIGEMDADO) "
          "VALUES (:E, DATE '2000-01-01', :D, '01.01', 0, 99, 1, 1, 0, 0, 0, '1', '1', 1)",
          pl::VarArrayOf({ev, "Evento " + std::to_string(ev)}));
    // 10 is the base of 30 (adds) and of 40 (subtracts), 20 of 40.
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (30, 1, 10, 1)");
    // The one negative operator. Filtering by sign -1 must return just 10:40:-1, and filtering by
    // 1 must drop it while keeping 10:30:1 and 20:40:1.
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (40, -1, 10, 2)");
    // Event 40 thus has two bases with opposite signs, and event 20 is used once, so searching for
    // 20 gives the single row 20:40:1.
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (40, 1, 20, 1)");
    // 30 is replaced by 10, 40 by 20.
    Sql("INSERT INTO EVENTOSUBST (CODIGOEVENTO, CODIGOEVENTOSUBST) VALUES (30, 10)");
    // Two pairs with no code in common: filtering the substitute by 10 gives 10:30, and filtering
    // the replaced event by 40 gives 20:40. A filter on the wrong column would return nothing.
    Sql("INSERT INTO EVENTOSUBST (CODIGOEVENTO, CODIGOEVENTOSUBST) VALUES (40, 20)");
    // Its description must come back next to the code in the third kind of query, as 1:10:Folha
    // Mensal.
    Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')");
    // Just event 10 is linked, so the third query has a single row although four events exist.
    Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (10, 1)");
  }

  // Runs after failed and skipped tests too, so each step must cope with a SetUp that stopped
  // early. The database is released later, when the fixture's members are destroyed.
  void TearDown() override {
    // The screen goes before the module: if its class comes from the plug-in, its destructor must
    // still be loaded when it runs.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    // A case that fails before its prompt leaves its reply unused; clearing here stops it from
    // reaching another test.
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // Null when SetUp skipped before loading, so there is nothing to unload.
    if (modulo_) pl::DescarregarPlugin(modulo_);
  }

  // Shortcut for set-up statements; the default empty Variant serves those without parameters.
  static void Sql(const std::string& s, const pl::Variant& v = pl::Variant()) { pl::ExecutarSQLDireto(s, v); }

  // Creates a new screen and keeps it in tela_. One screen lives at a time, so a reference from an
  // earlier call is dead after the next: the picker case must not touch t once p exists, and the
  // portal case takes a new reference in each round.
  pl::TnDMDovodOroza& Tela(const char* classe) {
    // The previous screen is destroyed before the new one is created, so neither parameters nor
    // grid contents carry over.
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    tela_ = pl::CriarDMNovo(classe);
    // The factory returns the general component type. A class that isn't a screen of this base
    // gives null and ends the test with the class name as the message; tela_ is already set, so
    // TearDown still destroys it.
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(tela_);
    if (!t) throw std::runtime_error(classe);
    return *t;
  }

  // "control:code;" of the structure list, in order.
  std::string Arvore(pl::TnDMDovodOroza& t) {
    // Fetched again at each call, so the text shows the rows the grid holds now. A collapsed 98
    // and a leaf give "+:98;:98.02.01;", the leaf having an empty control field.
    pl::TnClientDataSet& l = *t.GetForm().Grade("nDBGrid")->DataSet();
    std::string r;
    // The loop runs the cursor to the end, so the position is kept first.
    const int pos = l.RecNo();
    for (l.First(); !l.Eof(); l.Next())
      r += l.FieldByName("Controle")->AsString() + ":" + l.FieldByName("CodigoEstrut")->AsString() + ";";
    // Without this a check of the tree would move the selection: after expanding 98 the case calls
    // Arvore and then still expects Atual to be 98. With no current record there is nothing to
    // return to.
    if (pos > 0) l.SetRecNo(pos);
    return r;
  }
  // Leaves the cursor on the row found, which is the row the next click acts on. It sees just the
  // rows now listed, so 98.02 can be reached after 98 is expanded and not before.
  static bool IrPara(pl::TnDMDovodOroza& t, const std::string& codigo) {
    pl::TnClientDataSet& l = *t.GetForm().Grade("nDBGrid")->DataSet();
    for (l.First(); !l.Eof(); l.Next())
      if (l.FieldByName("CodigoEstrut")->AsString() == codigo) return true;
    // Not found: the cursor is now past the last row, so callers assert the result before they
    // click.
    return false;
  }
  // Reads without moving the cursor, so it tells which row a click or a search has left selected.
  static std::string Atual(pl::TnDMDovodOroza& t) {
    return t.GetForm().Grade("nDBGrid")->DataSet()->FieldByName("CodigoEstrut")->AsString();
  }
  // Gives the text of the newest message, the second half of its pair. The empty check is needed
  // because back() on an empty list is undefined.
  static std::string UltimaMsg(pl::TnDMDovodOroza& t) {
    return t.MsgLista().empty() ? std::string() : t.MsgLista().back().second;
  }
  // The rows of a dataset: the given columns joined by ":", rows by ";".
  static std::string Linhas(pl::TnClientDataSet& ds, std::initializer_list<const char*> campos) {
    // Unlike Arvore this doesn't restore the cursor. Callers that read a field afterwards call
    // First or, as with the single row of event 20, rely on the last row staying current.
    std::string r;
    for (ds.First(); !ds.Eof(); ds.Next()) {
      std::string l;
      // The separator depends on the text so far, not on the column number: 10, 30 and 1 give
      // 10:30:1, but an empty first value would leave no leading ":". Keep a column that is always
      // filled in first place.
      for (const char* c : campos) l += (l.empty() ? "" : ":") + ds.FieldByName(c)->AsString();
      r += l + ";";
    }
    return r;
  }
  // Turns an error into its text, so a case can compare with "" for success and see the message
  // when it differs. Exceptions not derived from std::exception pass through.
  static std::string Executar(pl::TnDMDovodOroza& t) {
    try {
      t.Executar();
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }

  // Declared first, so it is destroyed last, after TearDown and after the other members.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Set once the plug-in is loaded; null tells TearDown that SetUp stopped before that.
  pl::TnModulo modulo_ = nullptr;
  // Owned by the fixture despite the raw pointer: Tela replaces it and TearDown destroys the last
  // one. Cases must not delete it.
  pl::TnComponent* tela_ = nullptr;
  // Used by the portal case for the company and the contracts; the other cases need just the rows
  // from SetUp.
  TFabricaDadosFolha fab_;
};

// Notes inside the macro need the block form, as a line comment would swallow the continued lines.
// "inss" isn't found in the first case because only 01 and 98 are listed then, and neither
// description has it. In the portal case contract 3 ended on 31/05/2024 and never appears, a null
// flag reads NÃO, and contract 1 shows branch 2 from its transfer. The filter for no e-mail leaves
// contract 4: 1 has an address, and the empty string of 2 doesn't count as null. The index fixes
// the row order before comparing.
#define CASOS_CONSULTAS_ESTRUTURA_EVENTO(Classe)                                                                   \
  TEST_F(Classe, AsEstruturasExpandemERecolhemComoArvore) {                                                      \
    auto& t = Tela("TnMoxDPListaEstrutura");                                                                     \
    /* Browsing: the top groups, collapsed. */                                                                   \
    EXPECT_EQ(Arvore(t), "+:01;+:98;");                                                                          \
    ASSERT_TRUE(IrPara(t, "98"));                                                                                \
    t.GetForm().ClicarBotao("Expandir");                                                                         \
    EXPECT_EQ(Arvore(t), "+:01;-:98;+:98.02;+:98.03;");                                                          \
    EXPECT_EQ(Atual(t), "98");                                                                                   \
    ASSERT_TRUE(IrPara(t, "98.02"));                                                                             \
    t.GetForm().ClicarBotao("Expandir");                                                                         \
    EXPECT_EQ(Arvore(t), "+:01;-:98;-:98.02;:98.02.01;:98.02.02;+:98.03;");                                      \
    /* Collapsing removes the whole subtree and keeps the group. */                                              \
    ASSERT_TRUE(IrPara(t, "98"));                                                                                \
    t.GetForm().ClicarBotao("Recolher");                                                                         \
    EXPECT_EQ(Arvore(t), "+:01;+:98;");                                                                          \
    /* A search by code prefix, then by a word in any case. */                                                   \
    t.GetForm().ClicarBotao("Todas");                                                                            \
    EXPECT_EQ(Arvore(t), "+:01;+:98;");                                                                          \
    pl::TnRespostasDialogo::Instancia().Adicionar("Informe um texto para pesquisa:", "98");                      \
    t.GetForm().Grade("nDBGrid")->DataSet()->First();                                                            \
    t.GetForm().ClicarBotao("Pesquisar");                                                                        \
    EXPECT_EQ(Atual(t), "98");                                                                                   \
    pl::TnRespostasDialogo::Instancia().Limpar();                                                                \
    pl::TnRespostasDialogo::Instancia().Adicionar("Informe um texto para pesquisa:", "inss");                    \
    t.GetForm().Grade("nDBGrid")->DataSet()->First();                                                            \
    t.GetForm().ClicarBotao("Pesquisar");                                                                        \
    EXPECT_EQ(UltimaMsg(t), "Texto não encontrado!!");                                                           \
    EXPECT_EQ(Atual(t), "01");                                                                                   \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OSeletorDeEstruturasFiltraEResponde) {                                                          \
    /* A description in exactly one leaf answers at once. */                                                    \
    auto& t = Tela("TnMoxDPListaEstrutura");                                                                     \
    t.SetControlValues("pTipoFiltro", "1");                                                                      \
    t.SetControlValues("pApelidoEstrut", "13o");                                                                 \
    EXPECT_EQ(Executar(t), "");                                                                                  \
    EXPECT_EQ(t.Param("pEstrutResult"), "98.02.02");                                                             \
    EXPECT_EQ(Arvore(t), ":98.02.02;");                                                                          \
    /* In two leaves: the leaves with their groups. */                                                           \
    t.SetControlValues("pApelidoEstrut", "mensal");                                                              \
    EXPECT_EQ(Executar(t), "");                                                                                  \
    EXPECT_EQ(t.Param("pEstrutResult"), "");                                                                     \
    EXPECT_EQ(Arvore(t), "-:98;-:98.02;:98.02.01;-:98.03;:98.03.01;");                                           \
    /* By code prefix, the search by code and the kind the picker accepts. */                                    \
    auto& p = Tela("TnMoxDPListaEstrutura");                                                                     \
    p.SetControlValues("pTipoFiltro", "2");                                                                      \
    p.SetControlValues("pCodigoEstrut", "98.02");                                                                \
    p.SetControlValues("pTipoSelecao", "2");                                                                     \
    EXPECT_EQ(Executar(p), "");                                                                                  \
    EXPECT_EQ(Arvore(p), "-:98.02;:98.02.01;:98.02.02;");                                                        \
    ASSERT_NE(p.GetForm().Botao("Confirmar"), nullptr);                                                          \
    p.GetForm().Grade("nDBGrid")->DataSet()->First();                                                            \
    EXPECT_THROW(p.GetForm().ClicarBotao("Confirmar"), std::exception);                                          \
    try {                                                                                                        \
      p.GetForm().ClicarBotao("Confirmar");                                                                      \
    } catch (const std::exception& e) {                                                                          \
      EXPECT_STREQ(e.what(), "Selecione uma conta contábil do tipo Analítica!");                                 \
    }                                                                                                            \
    ASSERT_TRUE(IrPara(p, "98.02.01"));                                                                          \
    p.GetForm().ClicarBotao("Confirmar");                                                                        \
    EXPECT_EQ(p.Param("pEstrutResult"), "98.02.01");                                                             \
    /* A prefix that matches nothing: the groups view and the message. */                                        \
    p.SetControlValues("pCodigoEstrut", "77");                                                                   \
    EXPECT_EQ(Executar(p), "");                                                                                  \
    EXPECT_EQ(Arvore(p), "+:01;+:98;");                                                                          \
    EXPECT_EQ(UltimaMsg(p), "Estrutura não encontrada!");                                                        \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, AConsultaEventoNaBaseDizOndeOEventoEstaConfigurado) {                                           \
    auto& t = Tela("TnMoxDPConsultaEventoBase");                                                                 \
    struct Caso {                                                                                                \
      const char *evento, *sinal, *linhas;                                                                       \
    };                                                                                                           \
    for (const Caso& c : {Caso{"", "0", "10:30:1;10:40:-1;20:40:1;"}, Caso{"", "1", "10:30:1;20:40:1;"},         \
                          Caso{"", "-1", "10:40:-1;"}, Caso{"20", "0", "20:40:1;"}}) {                           \
      t.SetControlValues("pTipoConsulta", "1");                                                                  \
      t.SetControlValues("pCodigoEvento", c.evento);                                                             \
      t.SetControlValues("pSinalEvento", c.sinal);                                                               \
      t.SetControlValues("pTipoEvento", "-1");                                                                   \
      EXPECT_EQ(Executar(t), "") << c.sinal;                                                                     \
      EXPECT_EQ(Linhas(*t.nDatasource, {"CodigoEventoUtil", "CodigoEventoRef", "SinalEvento"}), c.linhas)        \
          << c.evento << " " << c.sinal;                                                                         \
    }                                                                                                            \
    EXPECT_EQ(t.GetForm().Label("Agrupamento")->Caption, "Agrupado por: CodigoEventoUtil; DESCREVENTO");         \
    EXPECT_EQ(t.nDatasource->FieldByName("DESCREVENTO")->AsString(), "Evento 20");                               \
    /* Kind 2: each item filters the column of its caption; no grouping. */                                     \
    t.SetControlValues("pTipoConsulta", "2");                                                                    \
    EXPECT_EQ(t.Item("pCodigoEventoSubst").Caption, "Código Evento Substituto");                                 \
    t.SetControlValues("pCodigoEventoSubst", "10");                                                              \
    EXPECT_EQ(Executar(t), "");                                                                                  \
    EXPECT_EQ(Linhas(*t.nDatasource, {"CodigoEventoSubst", "CodigoEventoRef"}), "10:30;");                       \
    EXPECT_EQ(t.nDatasource->FieldByName("CodigoEventoSubst")->DisplayLabel, "Evento Substituto");               \
    EXPECT_EQ(t.GetForm().Label("Agrupamento")->Caption, "");                                                    \
    t.SetControlValues("pCodigoEventoSubst", "");                                                                \
    t.SetControlValues("pCodigoEventoRef", "40");                                                                \
    EXPECT_EQ(t.Item("pCodigoEventoRef").Caption, "Código Evento Substituído");                                  \
    EXPECT_EQ(Executar(t), "");                                                                                  \
    EXPECT_EQ(Linhas(*t.nDatasource, {"CodigoEventoSubst", "CodigoEventoRef"}), "20:40;");                       \
    EXPECT_EQ(t.nDatasource->FieldByName("CodigoEventoRef")->DisplayLabel, "Evento Substituído");                \
    /* Kind 3: the sign, type and event items go; the calculation type comes. */                                \
    t.SetControlValues("pTipoConsulta", "3");                                                                    \
    for (const char* a : {"pCodigoEvento", "pSinalEvento", "pTipoEvento"}) {                                     \
      EXPECT_FALSE(t.Item(a).Visible) << a;                                                                      \
      EXPECT_FALSE(t.Item(a).Requerid) << a;                                                                     \
    }                                                                                                            \
    EXPECT_TRUE(t.Item("pCodigoTipoCalc").Visible);                                                              \
    EXPECT_EQ(Executar(t), "");                                                                                  \
    EXPECT_EQ(Linhas(*t.nDatasource, {"CodigoTipoCalc", "CodigoEvento", "DESCRTIPOCALC"}), "1:10:Folha Mensal;"); \
    EXPECT_EQ(t.GetForm().Label("Agrupamento")->Caption, "Agrupado por: CodigoTipoCalc; DESCRTIPOCALC");        \
  }                                                                                                              \
                                                                                                                 \
  TEST_F(Classe, OsFuncionariosESeuPortal) {                                                                     \
    fab_.Empresa();                                                                                              \
    Sql("INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, NOMEESTAB) VALUES (1, 2, 'Filial')");                    \
    for (int c = 1; c <= 4; ++c) {                                                                               \
      teste::TContratoTeste k;                                                                                   \
      k.Contrato = c;                                                                                            \
      if (c == 3) k.DataDem = pl::EncodeDate(2024, 5, 31);                                                       \
      fab_.Contrato(k);                                                                                          \
    }                                                                                                            \
    /* 1: flag null, transferred to branch 2; 2: on the portal, empty e-mail; 4: off, no e-mail. */            \
    Sql("UPDATE FUNCCONTRATO SET UTILIZASARVELA = NULL WHERE CODIGOFUNCCONTR = 1");                              \
    Sql("UPDATE FUNCCONTRATO SET UTILIZASARVELA = '1' WHERE CODIGOFUNCCONTR IN (2, 3)");                         \
    Sql("UPDATE FUNCCONTRATO SET UTILIZASARVELA = '0' WHERE CODIGOFUNCCONTR = 4");                               \
    Sql("UPDATE FUNCPESSOA SET ENDERELETR = 'um@exemplo.com.br' WHERE CODIGOFUNCPESSOA = 1");                    \
    Sql("UPDATE FUNCPESSOA SET ENDERELETR = '' WHERE CODIGOFUNCPESSOA = 2");                                     \
    Sql("UPDATE FUNCPESSOA SET ENDERELETR = NULL WHERE CODIGOFUNCPESSOA IN (3, 4)");                             \
    Sql("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB, CLASSIFORGAN) VALUES "  \
        "(1, 1, DATE '2023-01-01', 2, '01')");                                                                   \
    struct Caso {                                                                                                \
      const char *sarvela, *semEmail, *linhas;                                                                   \
    };                                                                                                           \
    for (const Caso& c : {Caso{"-1", "0", "1:2:NÃO;2:1:SIM;4:1:NÃO;"}, Caso{"1", "0", "2:1:SIM;"},               \
                          Caso{"0", "0", "1:2:NÃO;4:1:NÃO;"}, Caso{"-1", "1", "4:1:NÃO;"}}) {                    \
      auto& t = Tela("TnMoxDPRelatListarFuncionarioInformacaoSarvela");                                          \
      t.SetControlValues("pCodigoEmpresa", "1");                                                                 \
      t.SetControlValues("pUtilizaSarvela", c.sarvela);                                                          \
      t.SetControlValues("pSomenteSemEmail", c.semEmail);                                                        \
      t.SetControlValues("pQuebraPagina", "2");                                                                  \
      EXPECT_EQ(Executar(t), "");                                                                                \
      pl::TnClientDataSet& d = *t.npqDovodOroza->DataSets().at(0).second;                                        \
      d.SetIndexFieldNames("CODIGOFUNCCONTR");                                                                   \
      EXPECT_EQ(Linhas(d, {"CODIGOFUNCCONTR", "CODIGOESTAB", "UTILIZASARVELA"}), c.linhas)                       \
          << c.sarvela << " " << c.semEmail;                                                                     \
      d.First();                                                                                                 \
      EXPECT_EQ(d.FieldByName("QUEBRA")->AsInteger(), 2);                                                        \
    }                                                                                                            \
  }

}  // namespace teste
