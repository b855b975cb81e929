/*
 * Runs the same screen cases against whichever database a derived fixture chooses. SetUp opens a
 * fresh test database, loads the plug-in and puts a recording function into the observer the
 * plug-in exports; TearDown takes these apart again. A case normally calls Rodar, which lays its
 * overrides over a set of valid items and runs the screen. Each calculation the screen then asks
 * for reaches the observer and ends up in pedidos_, where the case checks it together with the
 * result code, alias and message. The cases live in a macro, so a source file derives a fixture,
 * names its connection type and expands the macro on it.
 */
#pragma once
// Cases of the collective-vacation screen over a database, run unchanged on
// Firebird and on PostgreSQL: the plug-in is loaded and the screen run as
// the host runs it; the runs' calculations are watched (and taken over)
// through the screen's observer, so the requests are checked, not the
// engine.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Grade.h"
#include "platform/screens/Painel.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace teste {

// Abstract through Tipo(), so it cannot be used as a fixture directly. GoogleTest builds a new
// object for every case, so the vectors and counters below start empty or at zero each time. What
// lives in the process instead (the plug-in, the dialogue answers, the external variables) has to
// be reset by SetUp and TearDown. The members are protected because TEST_F bodies are compiled as
// subclasses of the fixture.
class CasosFeriasColetiva : public ::testing::Test {
 protected:
  // SetUp calls this, not the constructor: during base construction the derived override would not
  // yet be reachable. The value decides which database is created and has no other influence on
  // the cases.
  virtual pl::TTipoCon Tipo() const = 0;

  // A copy of the values one calculation carried when the observer was called, so a case can read
  // them after the screen has finished with its own object. The observer fills it by position.
  // Reordering the fields means reordering that list too: two neighbouring strings or dates that
  // change places would still compile and only show up as wrong expectations.
  struct Pedido {
    // The cases expect 52 for the collective calculation itself and 1 for the monthly
    // recalculations that may follow it.
    int tipo = 0;
    // The two lists are kept as text, exactly as the screen wrote them. For a recalculation of
    // company 2 the cases expect "2" in empresas and "12;" in funcs, with the closing semicolon,
    // so comparisons must include it.
    std::string empresas, funcs;
    // fim is the last day of vacation, not the day of return. With 20 days from 01/07/2025 and one
    // discounted date it is 01/07 + 20 + 1 - 1 = 21/07/2025; with two discounted dates it is
    // 22/07/2025.
    pl::TDateTime compet = 0, inicio = 0, fim = 0;
    // Code of the calculation period being recalculated. It is checked only for the monthly
    // requests, where it has to match the codigo given to Periodo.
    int periodo = 0;
  };

  // The order matters: the database must be open before any SQL, and the plug-in must be loaded
  // before its observer can be looked up. GoogleTest calls TearDown even when this method skips or
  // fails half way, which is why the members set here start as null and are tested there before
  // use.
  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(Tipo());
    // An empty pointer means there is no database to use for this type, so the case is reported as
    // skipped rather than failed. The macro also returns from SetUp, so nothing below runs with a
    // null banco_, and the case body is not entered.
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    // The SQL helpers used later receive no connection, so they depend on this one having been
    // opened first.
    banco_->Abrir();
    // The same string goes to the loader and to dlopen below. Both must name the same library, or
    // the lookup would not find the copy the screen runs from.
    const std::string caminho = pl::JuntoAoPrograma(STAFFDESK_PLUGIN);
    // Kept in the member at once, so that a failed assertion further down still leaves TearDown
    // something to unload.
    modulo_ = pl::CarregarPlugin(caminho);
    // Cleared here as well as in TearDown, so a case does not start with values that were set
    // before it.
    pl::LimparExternalVars();
    // RTLD_NOLOAD loads nothing: it returns a handle only if the library is already in the
    // process, and null otherwise. This guarantees that the observer found belongs to the loaded
    // plug-in and not to a second copy the screen would never consult.
    void* h = dlopen(caminho.c_str(), RTLD_NOW | RTLD_NOLOAD);
    // A fatal assertion leaves only SetUp, but GoogleTest then passes over the case body and goes
    // straight to TearDown.
    ASSERT_NE(h, nullptr);
    using Fn = std::function<bool(TCalculoFolha&)>* (*)();
    // dlsym finds the function by its plain text name and knows nothing of its type. The plug-in
    // must therefore export exactly this name without C++ mangling, and Fn must agree with the
    // real signature: the cast would hide a mismatch, and the call below would then have undefined
    // behaviour.
    auto fn = reinterpret_cast<Fn>(dlsym(h, "StaffdeskObservadorCalculoFerColet"));
    // Gives back only the reference taken by the dlopen above. The loader still holds its own, so
    // the library stays mapped and fn remains callable after this line.
    dlclose(h);
    // dlsym returns null when the name is not exported, for instance after a rename in the
    // plug-in. Stopping here avoids calling through a null pointer on the next line.
    ASSERT_NE(fn, nullptr);
    // The function object belongs to the plug-in; the fixture only keeps its address and assigns
    // into it. The lambda assigned next captures this fixture, so it must be taken out again
    // before the fixture is destroyed.
    observador_ = fn();
    *observador_ = [this](TCalculoFolha& c) {
      // The values follow the field order of Pedido. A run for company 1 with no open monthly
      // period leaves one entry: type 52, empresas "1", compet and inicio 01/07/2025.
      pedidos_.push_back({static_cast<int>(c.CodigoTipoCalc), c.Empresas, c.Funcs, c.Compet, c.DataInicial,
                          c.DataFinal, c.CodigoPerCalculo});
      // Returned for every request, whatever its type, so the calculation is taken over here and
      // the engine's work is not needed for the case to go on.
      return true;
    };
    // The least the cases share: two companies and one row of options. There is deliberately no
    // calculation period, so a plain Rodar() yields a single request. Cases that want monthly
    // recalculations add periods with Periodo, and those that need people, contracts or receipts
    // insert them on their own.
    for (const char* sql : {
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Empresa Um')",
             "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Empresa Dois')",
             "INSERT INTO OPCAOSISTEMA (FORMACALCFER13SAL, VERSAOEVENTOMOX, ORDEMEVENTO) VALUES (1, 1, 1)",
         })
      pl::ExecutarSQLDireto(sql);
    // The answers sit in a singleton that outlives the case. One case queues "Não" for questions
    // containing "MP 927"; left in place, that answer could settle a question in a later case.
    pl::TnRespostasDialogo::Instancia().Limpar();
    // This callback only watches the dialogues. The replies come from what a case queued with
    // Adicionar, so counting a question does not change how it is answered.
    pl::TnRespostasDialogo::Instancia().SetRegistro([this](const pl::TnRegistroDialogo& r) {
      // Matches on a part of the text, so other dialogues during the run are not counted. The
      // vacation starting on 21/03/2020 is expected to add one, while those starting on 22/03/2020
      // and 19/07/2020 add none.
      if (r.Texto.find("MP 927") != std::string::npos) ++perguntasMP927_;
    });
  }

  // Undoes SetUp in an order that respects who depends on whom: the observer is emptied while the
  // plug-in is still loaded, and the plug-in is unloaded afterwards. It must also cope with a
  // SetUp that stopped early.
  void TearDown() override {
    // Assigning nullptr empties the function object, so the plug-in no longer holds a lambda
    // pointing at this fixture. It has to come before the unloading, since observador_ points to
    // an object of the plug-in and would be dangling afterwards.
    if (observador_) *observador_ = nullptr;
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::LimparExternalVars();
    // Null when SetUp skipped before loading. The database outlasts this step, because banco_ is
    // only released when the fixture object itself is destroyed, after TearDown.
    if (modulo_) pl::DescarregarPlugin(modulo_);
    // With an error code, remove reports a failure here instead of throwing, so one file that
    // cannot be deleted neither fails the case nor keeps the others from being removed. The code
    // is not looked at.
    std::error_code ec;
    for (const std::string& a : datas_) std::filesystem::remove(a, ec);
  }

  // A monthly (or other type) period of a company, with one contract.
  static void Periodo(int empresa, int codigo, int tipo, const char* compet, const char* inicio, const char* fim) {
    // Eight columns are fed by six values, because :F and :P each occur twice. The array follows
    // the first appearance of each name: E, P, T, C, I, F. The payment date thus equals the end of
    // the period and SEQ equals its code: Periodo(2, 2, 1, "01/08/2025", "01/08/2025",
    // "31/08/2025") gives payment on 31/08/2025 and SEQ 2.
    pl::ExecutarSQLDireto(
        "INSERT INTO PERIODOCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, DATAINICIALFOLHA, "
        "DATAFINALFOLHA, DATAPGTO, SEQ) VALUES (:E, :P, :T, :C, :I, :F, :F, :P)",
        pl::VarArrayOf({empresa, codigo, tipo, pl::Variant::FromDate(Data(compet)),
                        pl::Variant::FromDate(Data(inicio)), pl::Variant::FromDate(Data(fim))}));
    // The contract code is derived from the company, 11 for company 1 and 12 for company 2, so a
    // request that mixed up the companies' contracts would be noticed. The cases rebuild the same
    // number as 10 + i when they check funcs; the two must change together.
    pl::ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (:E, :F, :P)",
        pl::VarArrayOf({empresa, 10 + empresa, codigo}));
  }

  // Turns the day/month/year text used in the cases into a date value, for the rows inserted by
  // Periodo as well as for the expected values.
  static pl::TDateTime Data(const std::string& texto) {
    // Starts at zero so that the result is defined even if the conversion fails without writing to
    // it.
    pl::TDateTime d = 0;
    // EXPECT and not ASSERT, because the fatal form needs a function returning void. A text that
    // does not convert marks the case as failed, prints the text, and lets the case run on.
    EXPECT_TRUE(pl::TryStrToDateTime(texto, d)) << texto;
    return d;
  }

  // The items of a valid "Somente Calcular" run of 20 days from 01/07/2025.
  static std::vector<std::pair<std::string, std::string>> Valores(
      std::vector<std::pair<std::string, std::string>> extras = {}) {
    // The dates agree with each other: 01/07 plus 20 days is 21/07, the earliest return the screen
    // accepts, and 20/07 is refused. A case that moves the start, lengthens the vacation or
    // discounts days must therefore move DataRetornoFerias too; a start on 22/03/2020 goes with a
    // return on 11/04/2020.
    std::vector<std::pair<std::string, std::string>> v = {
        {"TipoColet", "2"},          {"DataInicialFerias", "01/07/2025"}, {"DataPgto", "29/06/2025"},
        {"DataAviso", "01/06/2025"}, {"DiasFerias", "20"},                {"DiasAbono", "0"},
        {"DataRetornoFerias", "21/07/2025"}, {"Empresas", "1"}};
    // An override replaces the value where it stands and a new alias goes to the end:
    // "DataRetornoFerias" changes the seventh pair, while "TpCalc" becomes the ninth. A default
    // cannot be left out, only given an empty value, as {"Empresas", ""} does to test a run
    // without companies.
    for (auto& e : extras) {
      // Set anew for each override; it tells a replaced default from an alias that still has to be
      // added.
      bool trocou = false;
      // Looks through the pairs added so far as well as the defaults. If extras names an alias
      // twice, the second finds the first and the last value wins, so the list holds no alias
      // twice.
      for (auto& x : v)
        if (x.first == e.first) x.second = e.second, trocou = true;
      // Added only once the inner loop is over, since growing the vector while it is being walked
      // would invalidate the loop's iterators.
      if (!trocou) v.push_back(e);
    }
    // With no extras the defaults come back unchanged, which is the run the cases expect to finish
    // with csConcluido and one request.
    return v;
  }

  // Runs the screen once and returns its result; the requests of that run are left in pedidos_.
  // Code that needs the screen object itself, to fill a grid or look at enabled fields, creates it
  // directly and has to clear pedidos_ on its own before executing.
  pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> extras = {}) {
    // A case may run the screen several times, so without this the count would include earlier
    // runs and the checks that a refused run asks for nothing would fail. perguntasMP927_ is not
    // reset here; the case that reads it does so before each run.
    pedidos_.clear();
    // The outcome tells at which stage a run stopped. The cases expect csParametro and the alias
    // of the offending item when a panel check refuses it, csFalha with a message when the run
    // itself stops, and csAbortado after the "Não" to the MP 927 question.
    return pl::ExecutarTela({"actTnmoxDPCalcFerColet", Valores(std::move(extras))});
  }

  // Writes the rows for a grid item to a temporary file and returns its path. The caller puts "@"
  // before the path when passing it as the value of pDiasDescon, and supplies the heading line
  // "DATA" as part of the text.
  std::string ArquivoDatas(const std::string& conteudo) {
    // The process number keeps apart test programs running at the same time, and the counter keeps
    // apart the files of one case. The counter starts over in the next case, which is fine because
    // TearDown has tried to remove the earlier files, and the stream below overwrites any that
    // remain.
    const auto p = std::filesystem::temp_directory_path() /
                   ("datas-ferias-" + std::to_string(::getpid()) + "-" + std::to_string(++arquivos_) + ".csv");
    // The stream is a temporary destroyed at the end of this statement, so the text is flushed and
    // the file closed before its path is handed out.
    std::ofstream(p) << conteudo;
    // Without this entry TearDown would not know the file and it would stay in the temporary
    // directory.
    datas_.push_back(p.string());
    return p.string();
  }

  std::vector<std::string> datas_;  // files of ArquivoDatas, removed after the case
  // The only owner of the database. Null for a skipped case.
  std::unique_ptr<pl::TBancoTeste> banco_;
  // Stays null until the plug-in has been loaded, which is what TearDown tests before unloading.
  pl::TnModulo modulo_ = nullptr;
  // Not owned: it points to an object inside the plug-in and is valid only while that is loaded.
  std::function<bool(TCalculoFolha&)>* observador_ = nullptr;
  // Kept in the order the screen asked. The cases rely on it: index 0 is the collective
  // calculation and the monthly ones follow, so companies "1-2", both with an open July, give
  // three entries, with company 1 at index 1 and company 2 at index 2.
  std::vector<Pedido> pedidos_;
  // Raised by the dialogue callback, never by Rodar.
  int perguntasMP927_ = 0;
  // Raised before use, so the first file of a case carries number 1.
  int arquivos_ = 0;
};

// Defines the whole set of cases on the given fixture, which must derive from CasosFeriasColetiva
// and implement Tipo(). Each line except the last ends in a backslash, so comments inside must use
// the block form: a line comment would swallow the rest. Every assertion reports the line where
// the macro is used, so the text streamed after a check is what tells the entries of a loop apart.
// In the deletion case three receipts become two, and three leaves become one, since both remarks
// of contract 11 match despite differing capitals and outer blanks.
#define CASOS_FERIAS_COLETIVA(Fixture)                                                                       \
  TEST_F(Fixture, PanelValidationsRefuseTheRunWithTheirMessages) {                                           \
    struct Caso {                                                                                            \
      std::vector<std::pair<std::string, std::string>> valores;                                              \
      std::string alias, mensagem;                                                                           \
    } casos[] = {                                                                                            \
        {{{"FormaGeracao", "0"}}, "FormaGeracao", "Forma de Geração das Férias Inválida!"},                  \
        {{{"DiasFerias", "-1"}}, "DiasFerias", "Dias de Férias deve ser maior que Zero!"},                   \
        {{{"DiasFerias", "0"}}, "DiasFerias", "Dias de Férias deve ser maior que Zero!"},                    \
        {{{"DiasAbono", "-2"}}, "DiasAbono", "Dias de Abono não pode ser negativo!"},                        \
        {{{"FormaGeracao", "5"}}, "FormaGeracao", "Forma de Geração das Férias Inválida!"},                  \
        {{{"DataRetornoFerias", "20/07/2025"}},                                                              \
         "DataRetornoFerias",                                                                                \
         "Data de Retorno de Férias não pode ser menor que a projeção da Data Inicial de Férias + Dias "     \
         "de Férias + Dias a Desconsiderar."},                                                               \
        {{{"DescontParcela", "1"}, {"NumeroParcela", "2"}}, "CompetInicial", "Competência Inválida!"},       \
        {{{"DescontParcela", "1"}, {"CompetInicial", "07/2025"}, {"NumeroParcela", "0"}},                    \
         "NumeroParcela",                                                                                    \
         "Número de Parcelas deve ser maior que Zero!"},                                                     \
    };                                                                                                       \
    for (const Caso& c : casos) {                                                                            \
      pl::TnResultadoExecucao r = Rodar(c.valores);                                                          \
      EXPECT_EQ(r.Codigo, pl::csParametro) << c.mensagem << " / " << r.Mensagem;                             \
      EXPECT_EQ(r.Alias, c.alias) << c.mensagem;                                                             \
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;                               \
      EXPECT_TRUE(pedidos_.empty()) << c.mensagem;                                                           \
    }                                                                                                        \
    /* the projection itself passes */                                                                       \
    pl::TnResultadoExecucao r = Rodar();                                                                     \
    EXPECT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, OneThirdApartAsksOnlyOutsideTheMP927Window) {                                              \
    pl::TnRespostasDialogo::Instancia().Adicionar("MP 927", "Não");                                          \
    struct Caso {                                                                                            \
      const char* inicio;                                                                                    \
      const char* retorno;                                                                                   \
      bool pergunta;                                                                                         \
    } casos[] = {{"22/03/2020", "11/04/2020", false},                                                        \
                 {"19/07/2020", "08/08/2020", false},                                                        \
                 {"21/03/2020", "10/04/2020", true}};                                                        \
    for (const Caso& c : casos) {                                                                            \
      perguntasMP927_ = 0;                                                                                   \
      pl::TnResultadoExecucao r =                                                                            \
          Rodar({{"PagaUmTerco", "0"}, {"DataInicialFerias", c.inicio}, {"DataRetornoFerias", c.retorno}});  \
      EXPECT_EQ(perguntasMP927_, c.pergunta ? 1 : 0) << c.inicio;                                            \
      EXPECT_EQ(r.Codigo, c.pergunta ? pl::csAbortado : pl::csConcluido) << c.inicio << " " << r.Mensagem;   \
      EXPECT_EQ(pedidos_.size(), c.pergunta ? 0u : 1u) << c.inicio;                                          \
    }                                                                                                        \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, ChoosingMultipleReceiptsForcesTheDaysOfRightAndFuncsClearsTheOtherFilters) {               \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalcFerColet");                                            \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    tela->Item("FormaGeracao").SetValue("3");                                                                \
    tela->Item("pIncluirPerAquisSuperior").SetValue("1");                                                    \
    tela->Item("TpCalc").SetValue("1");                                                                      \
    EXPECT_EQ(tela->Param("FormaGeracao"), "2");                                                             \
    EXPECT_EQ(tela->Param("pIncluirPerAquisSuperior"), "0");                                                 \
    EXPECT_FALSE(tela->EdEnabledField("FormaGeracao"));                                                      \
    EXPECT_FALSE(tela->EdEnabledField("pIncluirPerAquisSuperior"));                                          \
    tela->Item("TpCalc").SetValue("0");                                                                      \
    EXPECT_TRUE(tela->EdEnabledField("FormaGeracao"));                                                       \
    tela->Item("Estabs").SetValue("3");                                                                      \
    tela->Item("Sinds").SetValue("4");                                                                       \
    tela->Item("Funcs").SetValue("7");                                                                       \
    for (const char* a : {"Estabs", "Organs", "Sinds", "TiposContrs"}) {                                     \
      EXPECT_FALSE(tela->EdEnabledField(a)) << a;                                                            \
      EXPECT_EQ(tela->Param(a), "") << a;                                                                    \
    }                                                                                                        \
    tela->Item("Funcs").SetValue("");                                                                        \
    for (const char* a : {"Estabs", "Organs", "Sinds", "TiposContrs"}) EXPECT_TRUE(tela->EdEnabledField(a)) << a; \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, CalculateOnlyUsesTheCollectiveTypeAndTheEndOfTheDates) {                                   \
    /* no monthly period at the start: nothing else is recalculated */                                      \
    const std::string arquivo = ArquivoDatas("DATA\n04/07/2025\n23/07/2025\n");                              \
    pl::TnResultadoExecucao r =                                                                              \
        Rodar({{"TpCalc", "1"}, {"pDiasDescon", "@" + arquivo}, {"DataRetornoFerias", "23/07/2025"}});       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 52);                                                                         \
    EXPECT_EQ(pedidos_[0].compet, Data("01/07/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].inicio, Data("01/07/2025"));                                                       \
    EXPECT_EQ(pedidos_[0].fim, Data("22/07/2025"));                                                          \
    EXPECT_EQ(pedidos_[0].empresas, "1");                                                                    \
    /* the provisional end (start + 20 + 2 rows) is accepted above; one day later stops the run */          \
    const std::string fora = ArquivoDatas("DATA\n04/07/2025\n24/07/2025\n");                                 \
    r = Rodar({{"pDiasDescon", "@" + fora}, {"DataRetornoFerias", "31/07/2025"}});                           \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("Data a Desconsiderar 24/07/2025 fora do Período de Férias!"), std::string::npos) \
        << r.Mensagem;                                                                                       \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    r = Rodar({{"Empresas", ""}});                                                                           \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("Nenhuma Empresa Selecionada!"), std::string::npos) << r.Mensagem;             \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, CloudEditionHidesTheOneThirdAndShowsTheBonusRequestOnlyWithBonusDays) {                   \
    pl::SetEhCloud(true);                                                                                    \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalcFerColet");                                            \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    pl::RestaurarModosPadrao();                                                                              \
    ASSERT_NE(tela, nullptr);                                                                                \
    EXPECT_FALSE(tela->Item("PagaUmTerco").Visible);                                                         \
    EXPECT_FALSE(tela->Item("pCodigoSind").Visible);                                                         \
    tela->Item("DiasAbono").SetValue("0");                                                                   \
    EXPECT_FALSE(tela->Item("DataSolicAbono").Visible);                                                      \
    tela->Item("DiasAbono").SetValue("10");                                                                  \
    EXPECT_TRUE(tela->Item("DataSolicAbono").Visible);                                                       \
    tela->Item("DescontParcela").SetValue("1");                                                              \
    tela->Item("NumeroParcela").SetValue("3");                                                               \
    tela->Item("DescontParcela").SetValue("0");                                                              \
    EXPECT_EQ(tela->Param("NumeroParcela"), "0");                                                            \
    pl::DestruirDMDefinitivo(dm);                                                                            \
    /* outside the cloud everything shows */                                                                \
    dm = pl::CriarDMNovo("TnmoxDPCalcFerColet");                                                             \
    tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                            \
    ASSERT_NE(tela, nullptr);                                                                                \
    EXPECT_TRUE(tela->Item("PagaUmTerco").Visible);                                                          \
    EXPECT_TRUE(tela->Item("pCodigoSind").Visible);                                                          \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, CloudEditionSuggestsTheDatesThroughExpressions) {                                          \
    pl::SetEhCloud(true);                                                                                    \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalcFerColet");                                            \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    EXPECT_EQ(tela->Param("DataPgto"), "");                                                                  \
    tela->Item("DiasFerias").SetValue("20");                                                                 \
    tela->Item("DataInicialFerias").SetValue("01/07/2025");                                                  \
    EXPECT_EQ(tela->Param("DataPgto"), "29/06/2025");                                                        \
    EXPECT_EQ(tela->Param("DataAviso"), "01/06/2025");                                                       \
    EXPECT_EQ(tela->Param("DataRetornoFerias"), "21/07/2025");                                               \
    /* a typed date stays */                                                                                \
    tela->Item("DataAviso").SetValue("15/06/2025");                                                          \
    tela->Item("DataInicialFerias").SetValue("02/07/2025");                                                  \
    EXPECT_EQ(tela->Param("DataAviso"), "15/06/2025");                                                       \
    EXPECT_EQ(tela->Param("DataPgto"), "30/06/2025");                                                        \
    pl::DestruirDMDefinitivo(dm);                                                                            \
    pl::RestaurarModosPadrao();                                                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, AnEmptyGridDateIsRemovedAndNotCounted) {                                                   \
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPCalcFerColet");                                            \
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(dm);                                                      \
    ASSERT_NE(tela, nullptr);                                                                                \
    for (const auto& [alias, valor] : Valores({{"DataRetornoFerias", "31/07/2025"}}))                        \
      tela->Item(alias).SetValue(valor);                                                                     \
    pl::TnClientDataSet* grade = tela->npqDovodOroza->GradeDoItem("pDiasDescon")->DataSet();                 \
    grade->Append();                                                                                         \
    grade->Post();                                                                                           \
    grade->Append();                                                                                         \
    grade->FieldByName("DATA")->SetAsDateTime(Data("10/07/2025"));                                           \
    grade->Post();                                                                                           \
    pedidos_.clear();                                                                                        \
    tela->Executar();                                                                                        \
    EXPECT_EQ(grade->RecordCount(), 1);                                                                      \
    ASSERT_EQ(pedidos_.size(), 1u);                                                                          \
    EXPECT_EQ(pedidos_[0].fim, Data("21/07/2025"));                                                          \
    pl::DestruirDMDefinitivo(dm);                                                                            \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, EachCompanyIsComparedWithItsOwnLatestCompetence) {                                         \
    Periodo(1, 1, 1, "01/07/2025", "01/07/2025", "31/07/2025");                                              \
    Periodo(2, 1, 1, "01/07/2025", "01/07/2025", "31/07/2025");                                              \
    /* both at July: the vacation month of each company is recalculated, for its contracts */               \
    pl::TnResultadoExecucao r = Rodar({{"Empresas", "1-2"}});                                                \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(pedidos_.size(), 3u);                                                                          \
    EXPECT_EQ(pedidos_[0].tipo, 52);                                                                         \
    for (int i : {1, 2}) {                                                                                   \
      EXPECT_EQ(pedidos_[i].tipo, 1);                                                                        \
      EXPECT_EQ(pedidos_[i].empresas, std::to_string(i));                                                    \
      EXPECT_EQ(pedidos_[i].funcs, std::to_string(10 + i) + ";");                                            \
      EXPECT_EQ(pedidos_[i].compet, Data("01/07/2025"));                                                     \
      EXPECT_EQ(pedidos_[i].periodo, 1);                                                                     \
    }                                                                                                        \
    /* the second company already calculated August: the run stops, whatever the first company says */     \
    Periodo(2, 2, 1, "01/08/2025", "01/08/2025", "31/08/2025");                                              \
    r = Rodar({{"Empresas", "1-2"}});                                                                        \
    EXPECT_EQ(r.Codigo, pl::csFalha);                                                                        \
    EXPECT_NE(r.Mensagem.find("Existem Períodos de Cálculo com competências superiores ao Início das "      \
                              "Férias\r\nPara Incluir/Excluir/Calcular estas Coletivas é necessário excluir " \
                              "os Cálculos com competências superiores."),                                   \
              std::string::npos)                                                                             \
        << r.Mensagem;                                                                                       \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    /* one company alone behaves as before */                                                               \
    r = Rodar({{"Empresas", "1"}});                                                                          \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    ASSERT_EQ(pedidos_.size(), 2u);                                                                          \
    EXPECT_EQ(pedidos_[1].empresas, "1");                                                                    \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, DeletionRemovesTheCollectiveReceiptsOfThePeriodWithTheirRows) {                            \
    for (const char* sql : {                                                                                 \
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (1, 'Ana')",                         \
             "INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (2, 'Bia')",                         \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "  \
             "DATAADM) VALUES (1, 11, 1, 1, DATE '2020-01-01')",                                              \
             "INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, "  \
             "DATAADM) VALUES (1, 12, 2, 1, DATE '2020-01-01')",                                              \
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "    \
             "(1, 11, DATE '2020-01-01', 5)",                                                                 \
             "INSERT INTO FUNCSINDICATO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOSIND) VALUES "    \
             "(1, 12, DATE '2020-01-01', 5)",                                                                 \
             /* the collective receipt of contract 11, an older one, and a multiple receipt of 12 */          \
             "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "     \
             "SEQRECIBOFERIAS, DATAFINALFERIAS, DATARETORNOFERIAS, DATAPGTO, TIPORECIBO, ORIGEMDADO) VALUES " \
             "(1, 11, DATE '2024-01-01', DATE '2025-07-01', 1, DATE '2025-07-20', DATE '2025-07-21', "        \
             "DATE '2025-06-29', 2, 1)",                                                                      \
             "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "     \
             "SEQRECIBOFERIAS, DATAFINALFERIAS, TIPORECIBO) VALUES (1, 11, DATE '2023-01-01', "               \
             "DATE '2025-01-02', 1, DATE '2025-01-21', 2)",                                                   \
             "INSERT INTO RECIBOFERIAS (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "     \
             "SEQRECIBOFERIAS, DATAFINALFERIAS, TIPORECIBO) VALUES (1, 12, DATE '2024-01-01', "               \
             "DATE '2025-07-01', 1, DATE '2025-07-20', 1)",                                                   \
             "INSERT INTO FERIASEVENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "     \
             "SEQRECIBOFERIAS, CODIGOEVENTO, VALOREVENTO) VALUES (1, 11, DATE '2024-01-01', "                 \
             "DATE '2025-07-01', 1, 100, 10)",                                                                \
             "INSERT INTO FERIASMOVIM (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "      \
             "SEQRECIBOFERIAS, CODIGOEVENTO, SEQ) VALUES (1, 11, DATE '2024-01-01', DATE '2025-07-01', 1, "   \
             "386, 1)",                                                                                       \
             "INSERT INTO RECIBOFERIASDIASDESCON (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "              \
             "DATAINICIALFERIAS, DATA, SEQRECIBOFERIAS) VALUES (1, 11, DATE '2024-01-01', "                   \
             "DATE '2025-07-01', DATE '2025-07-09', 1)",                                                      \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
             "DATATERMINO, OBSERV) VALUES (1, 11, DATE '2025-07-01', 1, 2, DATE '2025-07-14', "               \
             "'Férias Coletivas')",                                                                           \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
             "DATATERMINO, OBSERV) VALUES (1, 11, DATE '2025-07-15', 1, 9, DATE '2025-07-20', "               \
             "' férias coletivas ')",                                                                         \
             "INSERT INTO AFASTAMENTO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAAFAST, SEQ, CODIGOSIT, "           \
             "DATATERMINO, OBSERV) VALUES (1, 12, DATE '2025-07-15', 1, 9, DATE '2025-07-20', 'Outra')",      \
             "INSERT INTO IRRFFOLHA (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, DATAPGTO, DATAINICIAL, "            \
             "DATAINICIALFERIAS, ORIGEMDADO) VALUES (1, 11, 1, DATE '2025-06-29', DATE '2024-01-01', "        \
             "DATE '2025-07-01', 1)",                                                                         \
             "INSERT INTO DEBITOFOLHA (CHAVEDEBITOFOLHA, CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, "       \
             "DATAINICIALFERIAS, ORIGEMDADO) VALUES (1, 1, 11, DATE '2024-01-01', DATE '2025-07-01', 1)",     \
         })                                                                                                  \
      pl::ExecutarSQLDireto(sql);                                                                            \
    auto contar = [](const std::string& sql) { return pl::ExecutarSQL(sql)->Fields(0)->AsInteger(); };       \
    /* "Excluir, Incluir e Calcular" deletes; no open period: nothing is included or calculated */         \
    pl::TnResultadoExecucao r = Rodar({{"TipoColet", "3"}});                                                 \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    EXPECT_EQ(contar("select count(*) from RECIBOFERIAS where CODIGOFUNCCONTR = 11 and DATAINICIALFERIAS = "   \
                     "DATE '2025-07-01'"),                                                                   \
              0);                                                                                            \
    EXPECT_EQ(contar("select count(*) from RECIBOFERIAS"), 2);                                               \
    for (const char* t : {"FERIASEVENTO", "FERIASMOVIM", "RECIBOFERIASDIASDESCON", "IRRFFOLHA", "DEBITOFOLHA"}) \
      EXPECT_EQ(contar(std::string("select count(*) from ") + t), 0) << t;                                  \
    /* only the other contract's leave with another remark is left */                                       \
    EXPECT_EQ(contar("select count(*) from AFASTAMENTO"), 1);                                                \
    EXPECT_EQ(contar("select count(*) from AFASTAMENTO where CODIGOFUNCCONTR = 12"), 1);                     \
    bool avisado = false;                                                                                    \
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)                                                  \
      avisado = avisado || r.Arvore.No(i)->Texto == "Excluído Recibo de Férias, Data Inicial Férias: 01/07/2025"; \
    EXPECT_TRUE(avisado);                                                                                    \
    /* "Somente Excluir" again finds nothing more */                                                        \
    r = Rodar({{"TipoColet", "4"}});                                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_TRUE(pedidos_.empty());                                                                           \
    EXPECT_EQ(contar("select count(*) from RECIBOFERIAS"), 2);                                               \
    EXPECT_EQ(contar("select count(*) from AFASTAMENTO"), 1);                                                \
  }

}  // namespace teste
