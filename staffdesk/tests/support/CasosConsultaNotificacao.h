/*
 * Exercises the notifications consultation as a screen run, as a panel whose items switch each
 * other on and off, from inside the calculation screen, and through the function the plug-in
 * exports for the web. A typical case plants the settings, sends a request for July 2025, then
 * reads the result's code, grid files, message tree or dialogs, and finally counts CLCFOLHA, which
 * must be back at 0 even after a failed run. Screens created directly are kept in a list that the
 * teardown empties. Some cases also change process-wide state, such as the dialog recorder and the
 * jobs flag, and put it back themselves.
 */
#pragma once
// Cases of the notifications consultation over the demo data with planted
// notifications, run unchanged on Firebird and on PostgreSQL: the rows it
// puts in CLCFOLHA never stay, whatever happens.
#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/core/ClassRegistry.h"
#include "platform/core/ModeFlags.h"
#include "platform/screens/DM.h"
#include "platform/screens/ParamItem.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/consultations/nmoxDPConsultaNotificacao.h"
#include "staffdesk/frame/Substitutos.h"
#include "wagecore/calculation-input/CalculoContainer.h"

#include "staffdesk/tests/support/CasosConsultaEvento13.h"

namespace teste {

// Builds on the thirteenth-salary cases' class for the database and for helpers such as Linhas and
// Rastros13. What it adds is the planting of settings, the ways into the consultation and the
// ownership of screens opened by hand. Cases that need notifications must call PlantarNotificacoes
// themselves, because nothing here does it for them; the selection-filter case relies on that to
// see the answer before and after planting.
class CasosConsultaNotificacao : public CasosConsultaEvento13 {
 protected:
  // Every kind on for the consultation screen ('2'), driving licences
  // expiring in March 2024.
  static void PlantarNotificacoes() {
    // The deletes, the insert and the update are grouped under one transaction, so the settings
    // and the licence data belong together. A statement added here has to stand before the Commit
    // at the end.
    pl::TTransacao t;
    // Settings of a single company can take the place of the general ones. The selection-filter
    // case shows it: after a row for company 1 with '12' and '2' is inserted here,
    // VerificarNotificacoes(1) turns from true to false. Emptying the table makes the general row
    // planted below decide for every company.
    pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAOEMP");
    // Any general settings already present go too, which leaves code 1 free for the insert and
    // makes the planted row the only one.
    pl::ExecutarSQLDireto("DELETE FROM MOXNOTIFICACAO");
    // Values match the columns by position, so a column added to the list needs its value at the
    // same place in VALUES. NOTVENCCNH with '123' is the one the driving licence checks depend on.
    // Those digits are a list of places where the notification applies, not a number: the company
    // row that switches the selection filter off has '12' and '2', both without the 3.
    // NOTFERIASDOBRO alone is given '0'.
    pl::ExecutarSQLDireto(
        "INSERT INTO MOXNOTIFICACAO (CODIGOMOXNOTIFICACAO, NOTFERIAS, NOTFERIASQTDDIASANTES, "
        "NOTBASEAVISOS, NOTPERIODOSAVISAR, NOTAVISAPROGFERIAS, NOTVENCCONTRATEXP, NOTCONSIDCONTARTOEXP, "
        "NOTHISTEFETIVACAO, NOTVENCCNH, NOTCNHQTDDIASANTES, NOTCNHCONTNUADA, NOTVENCEXAMEMED, "
        "NOTEXAMEPERIODICOS, NOTEXAMEQTDDIASANTES, NOTEXAMERETTRABALHO, NOTEXAMEMUDFUNCAO, "
        "NOTEXAMECONTINUADO, NOTFALTADOC, NOTVACINFREQ, NOTEVENTOCALC, NOTESTABILIDADE, "
        "NOT30ANTESDATABASE, NOTFERIASDOBRO, NOTAVISOPREVIOPROP, NOTPERIODOSCONFLIT, NOTRETAFAST, "
        "NOTRETAFASTQTDDIASANTES, NOTDEBITOFOLHA, NOTVALIDADESEGUROVIDA, NOTSEGVIDAQTDDIASANTES, "
        "NOTSEGVIDACONTINUADA, NOTPROGFERIASQTDDIASANTES, NOTVENCONTEXPQTDDIASANTES, NOTAVISOPREVIO, "
        "NOTAVISOPREVIOQTDDIASANTES, NOTAVISOPREVIORESCISAOCALC, NOTDATASINDICATOCATEG, "
        "NOTDATASINDCATQTDDIASANTES) VALUES (1, '123', '0..30', '1', '2', '123', '123', '3', '123', "
        "'123', '30', '1', '123', '1', '0..30', '1', '1', '1', '123', '1', '1', '1', '1', '0', '1', 1, "
        "'123', '0..30', '123', '123', '0..30', '1', '0..30', '0..30', '123', '0..30', '1', '123', "
        "'0..30')");
    // There is no WHERE, so every person gets the same licence number and the same expiry, 10 July
    // 2025, which lies inside the default period of ConsultarNotificacoes. The cases look for both
    // texts in the output. Since the number is shared, the calculation case cannot use it to spot
    // repeats: it cuts out the whole line around each match and requires those lines to differ.
    pl::ExecutarSQLDireto("UPDATE FUNCPESSOA SET VALIDCNH = DATE '2025-07-10', CNHFUNC = '12345678900', "
                          "CATEGCNH = 'B'");
    // Committed before any request is sent, so that the consultation reads the planted rows
    // whatever transaction or connection it works with.
    t.Commit();
  }

  // Runs the consultation the way a user's request would, with company 1 and July 2025 as starting
  // values. The companies to examine, pEmpresas, have no default. Asking for company 2 ends in
  // csConcluido with the dialog "Não há notificações!" and no grid, so a completed run does not
  // prove that anything was found; cases expecting notifications must look at the grids as well.
  pl::TnResultadoExecucao ConsultarNotificacoes(std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    // This is the name with the act prefix, as in the other requests for this consultation; Tela()
    // creates the same screen by its class name, without the prefix.
    p.Tela = "actTnmoxDPConsultaNotificacao";
    // Both dates must fall in the same month and year or the screen refuses the run. The limit is
    // the calendar month and not the length: 31/01/2025 to 01/02/2025 spans two days and is still
    // refused.
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"}};
    // The case's pairs go after the defaults and do not replace them, so a repeated name is sent
    // twice. The case with two months counts on the later pair winning: it passes its own
    // pDataInicial and pDataFinal behind the July ones and expects the refusal that only its dates
    // can cause.
    for (auto& v : valores) p.Valores.push_back(std::move(v));
    // Failures come back in the result's Codigo and Mensagem: csParametro for a contract the
    // company lacks, csFalha when a table needed by a cursor has been dropped.
    return pl::ExecutarTela(p);
  }

  // The web entry through the plug-in's exported function.
  std::string RelatorioNuvem(const std::string& params) {
    // RTLD_NOLOAD gives a handle only if the plug-in is already in the process and never loads it.
    // The call therefore reaches the same loaded copy, with the same state, that the rest of the
    // test uses, and the fixture must have loaded the plug-in beforehand; otherwise the handle is
    // null and the expectation below reports it.
    void* h = dlopen(pl::JuntoAoPrograma(STAFFDESK_PLUGIN).c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_NE(h, nullptr);
    using Fn = void (*)(const std::string&, std::string&);
    // The lookup goes by plain text and the cast is unchecked, so both the exported name and this
    // signature, parameters in and document out, must agree with the plug-in. A change of the
    // function's parameters would still compile here and fail only when called.
    auto fn = reinterpret_cast<Fn>(dlsym(h, "StaffdeskGerarRelatorioNotificacaoCloud"));
    // This gives back just the reference taken by the dlopen above. The plug-in was loaded before,
    // so it stays in memory and fn remains valid for the call that follows.
    dlclose(h);
    // An ASSERT cannot be used in a function that returns a string, because it leaves with a plain
    // return. The expectation records the failure and the test on fn below avoids the call through
    // a null pointer.
    EXPECT_NE(fn, nullptr);
    std::string doc;
    if (fn) fn(params, doc);
    // The document has three shapes. With data, Conteudo is an object whose Origem lists files
    // relative to the temporary folder, which the case removes afterwards. With the unknown
    // contract 999 it is just "{}". After an error Conteudo is a text that starts with a fixed
    // heading and goes on with the message. If the function was not found the text is empty, which
    // the JSON parser rejects with an exception.
    return doc;
  }

  // GoogleTest calls this after a failed assertion too, so screens opened by a case that stopped
  // halfway are still destroyed. They go before the base's teardown, so that none outlives what
  // the base takes down.
  void TearDown() override {
    for (pl::TnComponent* c : telas_) pl::DestruirDMDefinitivo(c);
    // The pointers are dangling once their screens are destroyed, so none may stay in the list.
    telas_.clear();
    CasosConsultaEvento13::TearDown();
  }

  // The screen itself, for its panel.
  pl::TnDMDovodOroza& Tela() {
    // Each call asks for a new screen, so a case that needs to set several items keeps the
    // reference, as the panel case does with t, instead of calling Tela() again.
    pl::TnComponent* c = pl::CriarDMNovo("TnmoxDPConsultaNotificacao");
    // Registered before the type check, so that a component of the wrong type is still destroyed
    // by TearDown when the exception below is thrown.
    telas_.push_back(c);
    auto* t = dynamic_cast<pl::TnDMDovodOroza*>(c);
    // Without this check a failed cast would be dereferenced; the exception ends the case with the
    // screen's name in the message.
    if (!t) throw pl::Exception("tela não criada: TnmoxDPConsultaNotificacao");
    // The reference is good until TearDown, which owns the destruction; a case must not destroy
    // the screen itself. To reach members of the concrete class, such as Container(), the
    // acquisition period case casts the address once more and asserts that the result is not null.
    return *t;
  }
  // Screens made by Tela() and not yet destroyed. The list owns them through raw pointers, so
  // anything added here must come from CriarDMNovo and be released nowhere else.
  std::vector<pl::TnComponent*> telas_;

  // COUNT(*) returns one row even for an empty table, so at(0) has something to read. The number
  // comes back as text, which is why the cases compare it with "0". The acquisition period case
  // calls it while its screen is still open, so the rows must be gone when Executar ends and not
  // only when the screen is destroyed.
  static std::string CLCFOLHA() { return Linhas("SELECT COUNT(*) FROM CLCFOLHA").at(0); }

  // Every grid of the run: its file name and rows.
  static std::vector<std::string> Grades(const pl::TnResultadoExecucao& r) {
    // Only the paths are returned, in the order the run reported them. The first case opens each
    // file and joins the contents to search them; the case without notifications needs nothing
    // more than the empty list.
    std::vector<std::string> g;
    // The mark may stand anywhere in the path, folder included. Other files the run produced are
    // left out, so an empty result means no grid and not necessarily no output.
    for (const std::string& a : r.Arquivos)
      if (a.find("_Fra") != std::string::npos) g.push_back(a);
    return g;
  }
};

// Some restores stand before the next ASSERT on purpose, since a failing one leaves the test at
// once: the jobs flag would stay on for later cases, and the dialog recorder would keep a lambda
// holding a reference to the dead local dialogos. One case drops PROGFERIAS, so no case may count
// on the database another has left. In the acquisition period case the final date is 31/07/2025:
// contract 1's period ends later and its dates are emptied, while contract 4's ends on that very
// day and is kept, so the limit is inclusive.
#define CASOS_CONSULTA_NOTIFICACAO(Fixture)                                                                   \
  TEST_F(Fixture, NotificacaoListsTheDrivingLicencesAndLeavesNoRowInCLCFOLHA) {                              \
    PlantarNotificacoes();                                                                                   \
    const auto antes = Rastros13();                                                                          \
    pl::TnResultadoExecucao r = ConsultarNotificacoes({{"pEmpresas", "1"}});                                 \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
    EXPECT_EQ(Rastros13(), antes);                                                                           \
    const auto grades = Grades(r);                                                                           \
    ASSERT_FALSE(grades.empty()) << ::testing::PrintToString(r.Arquivos) << r.Arvore.ParaTexto();           \
    std::string tudo;                                                                                        \
    for (const std::string& a : grades) {                                                                    \
      std::ifstream f(a);                                                                                    \
      std::stringstream s;                                                                                   \
      s << f.rdbuf();                                                                                        \
      tudo += s.str();                                                                                       \
    }                                                                                                        \
    EXPECT_NE(tudo.find("12345678900"), std::string::npos) << tudo;                                          \
    EXPECT_NE(tudo.find("10/07/2025"), std::string::npos) << tudo;                                           \
    /* a second consultation starts afresh and keeps nothing either */                                      \
    r = ConsultarNotificacoes({{"pEmpresas", "1"}, {"pFuncs", "1"}});                                       \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoPanelItemsFollowTheProcessingGroupAndTheContracts) {                           \
    pl::TnDMDovodOroza& t = Tela();                                                                          \
    const std::vector<const char*> filtros = {"pEstabs", "pOrgans", "pSinds", "pTiposContrs"};             \
    for (const char* a : filtros) t.Item(a).SetValue("1");                                                   \
    t.Item("pEmpresas").SetValue("1");                                                                       \
    EXPECT_FALSE(t.EdEnabledField("pFuncs"));                                                                \
    /* a processing group empties and disables company to type */                                         \
    t.Item("pCodigoGrupoProc").SetValue("1");                                                                \
    for (const char* a : {"pEmpresas", "pEstabs", "pOrgans", "pFuncs", "pSinds", "pTiposContrs"}) {          \
      EXPECT_FALSE(t.EdEnabledField(a)) << a;                                                                \
      EXPECT_EQ(pl::Trim(t.Item(a).GetAsString()), "") << a;                                                 \
    }                                                                                                        \
    t.Item("pCodigoGrupoProc").SetValue("");                                                                 \
    for (const char* a : {"pEmpresas", "pEstabs", "pOrgans", "pFuncs", "pSinds", "pTiposContrs"})            \
      EXPECT_TRUE(t.EdEnabledField(a)) << a;                                                                 \
    /* contracts empty and disable establishment, organogram, union and type */                           \
    for (const char* a : filtros) t.Item(a).SetValue("1");                                                   \
    t.Item("pFuncs").SetValue("");                                                                           \
    t.Item("pFuncs").SetValue("2");                                                                          \
    for (const char* a : filtros) {                                                                          \
      EXPECT_FALSE(t.EdEnabledField(a)) << a;                                                                \
      EXPECT_EQ(pl::Trim(t.Item(a).GetAsString()), "") << a;                                                 \
    }                                                                                                        \
    EXPECT_TRUE(t.EdEnabledField("pEmpresas"));                                                              \
    t.Item("pFuncs").SetValue("");                                                                           \
    for (const char* a : filtros) EXPECT_TRUE(t.EdEnabledField(a)) << a;                                     \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoCalculationScreenShowsTheRunsNotificationsOnceInItsTree) {                     \
    PlantarNotificacoes();                                                                                   \
    pl::SetarValorExternalVar("gCodigoPerCalculo", "2");                                                     \
    pl::TnPedidoExecucao p;                                                                                  \
    p.Tela = "TnmoxDPCalculo";                                                                               \
    p.Selecao = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}};                                         \
    p.Valores = {{"Empresas", "1"}};                                                                         \
    pl::TnRespostasDialogo::Instancia().SetPadrao(pl::TnRespostaPadrao::Sim);                                \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    const std::string arvore = r.Arvore.ParaTexto();                                                         \
    std::vector<std::string> cnh;                                                                            \
    std::size_t i = 0;                                                                                       \
    while ((i = arvore.find("Número CNH: 12345678900", i)) != std::string::npos) {                           \
      const std::size_t ini = arvore.rfind('\n', i), fim = arvore.find('\n', i);                             \
      cnh.push_back(arvore.substr(ini == std::string::npos ? 0 : ini, fim - ini));                          \
      i = fim == std::string::npos ? arvore.size() : fim;                                                    \
    }                                                                                                        \
    ASSERT_FALSE(cnh.empty()) << arvore;                                                                     \
    std::vector<std::string> unicas = cnh;                                                                   \
    std::sort(unicas.begin(), unicas.end());                                                                 \
    unicas.erase(std::unique(unicas.begin(), unicas.end()), unicas.end());                                   \
    EXPECT_EQ(unicas.size(), cnh.size()) << arvore;                                                          \
    /* the jobs executor shows no notifications */                                                          \
    pl::SetEhExecutorJobs(true);                                                                             \
    r = pl::ExecutarTela(p);                                                                                 \
    pl::SetEhExecutorJobs(false);                                                                            \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(r.Arvore.ParaTexto().find("Número CNH"), std::string::npos) << r.Arvore.ParaTexto();           \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoSelectionFilterRunsTheConsultationWhenTheSettingsAskForIt) {                   \
    EXPECT_FALSE(staffdesk::VerificarNotificacoes(1));                                                       \
    PlantarNotificacoes();                                                                                   \
    EXPECT_TRUE(staffdesk::VerificarNotificacoes(1));                                                        \
    const std::size_t antes = pl::ListaMensagensProcesso().ParaTexto().size();                              \
    pl::TnPedidoExecucao p;                                                                                  \
    p.Tela = "actTnmoxDPConsultaNotificacao";                                                                \
    p.Selecao = {{"CodigoEmpresa", "1"}, {"CodigoPerCalculo", "2"}};                                         \
    p.Valores = {{"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"},      \
                 {"pEmpresas", "1"}};                                                                        \
    pl::TnResultadoExecucao r = pl::ExecutarTela(p);                                                         \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_GE(pl::ListaMensagensProcesso().ParaTexto().size(), antes);                                      \
    EXPECT_FALSE(pl::DestruirDM("TnmoxDPConsultaNotificacao", "SelecaoFiltro"));                             \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
    pl::ExecutarSQLDireto("INSERT INTO MOXNOTIFICACAOEMP (CODIGOEMPRESA, NOTFERIAS, NOTVENCCNH) "            \
                          "VALUES (1, '12', '2')");                                                          \
    EXPECT_FALSE(staffdesk::VerificarNotificacoes(1));                                                       \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoAcquisitionPeriodEndingAfterTheFinalDateIsLeftEmpty) {                         \
    auto* t = dynamic_cast<staffdesk::TnmoxDPConsultaNotificacao*>(&Tela());                                \
    ASSERT_NE(t, nullptr);                                                                                   \
    for (const auto& [a, v] : std::vector<std::pair<std::string, std::string>>{                              \
             {"pCodigoEmpresa", "1"}, {"pDataInicial", "01/07/2025"}, {"pDataFinal", "31/07/2025"},          \
             {"pEmpresas", "1"}})                                                                            \
      t->Item(a).SetValue(v);                                                                                \
    t->Executar();                                                                                           \
    ASSERT_NE(t->Container(), nullptr);                                                                      \
    pl::TnClientDataSet& f = *t->Container()->FcurFuncionario;                                               \
    std::map<int, std::string> fim, limite;                                                                  \
    for (f.First(); !f.Eof(); f.Next()) {                                                                    \
      fim[f.FieldByName("CODIGOFUNCCONTR")->AsInteger()] = f.FieldByName("DATAFNPERAQUIS")->AsString();      \
      limite[f.FieldByName("CODIGOFUNCCONTR")->AsInteger()] = f.FieldByName("DATALIMPGTO")->AsString();      \
    }                                                                                                        \
    /* contract 1's latest period ends on 31/01/2026; contract 4's on 31/07/2025 */                         \
    ASSERT_TRUE(fim.count(1) && fim.count(4));                                                               \
    EXPECT_EQ(fim[1], "");                                                                                   \
    EXPECT_EQ(limite[1], "");                                                                                \
    EXPECT_NE(fim[4], "");                                                                                   \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoRefusesTwoMonthsAndSaysWhenThereIsNothing) {                                    \
    pl::TnResultadoExecucao r = ConsultarNotificacoes({{"pDataInicial", "31/01/2025"}, {"pDataFinal", "01/02/2025"}}); \
    EXPECT_NE(r.Codigo, pl::csConcluido);                                                                    \
    EXPECT_NE(r.Mensagem.find("Data Inicial e Final devem ser o mesmo mês e ano!"), std::string::npos) << r.Mensagem; \
    std::vector<std::string> dialogos;                                                                       \
    pl::TnRespostasDialogo::Instancia().SetRegistro(                                                         \
        [&](const pl::TnRegistroDialogo& d) { dialogos.push_back(d.Texto); });                               \
    /* A contract the company does not have is refused before any work. */                                 \
    r = ConsultarNotificacoes({{"pEmpresas", "1"}, {"pFuncs", "999"}});                                     \
    EXPECT_EQ(r.Codigo, pl::csParametro);                                                                    \
    EXPECT_NE(r.Mensagem.find("nenhum contrato cadastrado em 999 na empresa 1"), std::string::npos) << r.Mensagem; \
    EXPECT_TRUE(dialogos.empty());                                                                           \
    r = ConsultarNotificacoes({{"pEmpresas", "2"}});                                                         \
    pl::TnRespostasDialogo::Instancia().SetRegistro({});                                                     \
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;                                                      \
    EXPECT_EQ(dialogos, (std::vector<std::string>{"Não há notificações!"}));                                 \
    EXPECT_TRUE(Grades(r).empty());                                                                          \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoWebReportDocumentWithAndWithoutDataAndAfterAFailure) {                           \
    PlantarNotificacoes();                                                                                   \
    const std::string base = R"({"pCodigoEmpresa": "1", "pDataInicial": "01/07/2025", "pDataFinal": "31/07/2025", )"; \
    const nlohmann::json doc = nlohmann::json::parse(RelatorioNuvem(base + R"("pEmpresas": "1"})"));          \
    ASSERT_TRUE(doc.contains("Conteudo")) << doc.dump();                                                     \
    EXPECT_EQ(doc["Params"]["pEmpresas"], "1");                                                              \
    const auto origem = doc["Conteudo"]["Origem"];                                                           \
    ASSERT_TRUE(origem.is_array() && !origem.empty()) << doc.dump();                                         \
    EXPECT_EQ(doc["Conteudo"]["OrigemPDF"], origem);                                                         \
    std::filesystem::path pasta;                                                                             \
    for (const auto& a : origem) {                                                                           \
      const auto caminho = std::filesystem::temp_directory_path() / a.get<std::string>();                    \
      EXPECT_TRUE(std::filesystem::exists(caminho)) << caminho;                                              \
      pasta = caminho.parent_path();                                                                         \
    }                                                                                                        \
    std::filesystem::remove_all(pasta);                                                                      \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
    EXPECT_EQ(RelatorioNuvem(base + R"("pEmpresas": "1", "pFuncs": "999"})"), "{}");                         \
    const nlohmann::json erro = nlohmann::json::parse(                                                       \
        RelatorioNuvem(R"({"pCodigoEmpresa": "1", "pDataInicial": "31/01/2025", "pDataFinal": "01/02/2025"})")); \
    EXPECT_EQ(erro["Conteudo"].get<std::string>().rfind("Erro ao chegar notificações no módulo Folha de Pagamento \r\n", 0), 0u) \
        << erro.dump();                                                                                      \
    EXPECT_NE(erro["Conteudo"].get<std::string>().find("Data Inicial e Final devem ser o mesmo mês e ano!"),   \
              std::string::npos);                                                                            \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
  }                                                                                                          \
                                                                                                             \
  TEST_F(Fixture, NotificacaoAFailingCursorAfterTheInsertionLeavesNoRowOfTheRun) {                           \
    PlantarNotificacoes();                                                                                   \
    pl::ExecutarSQLDireto("DROP TABLE PROGFERIAS");                                                          \
    pl::TnResultadoExecucao r = ConsultarNotificacoes({{"pEmpresas", "1"}});                                 \
    EXPECT_EQ(r.Codigo, pl::csFalha) << r.Mensagem;                                                          \
    EXPECT_NE(pl::UpperCase(r.Mensagem).find("PROGFERIAS"), std::string::npos) << r.Mensagem;                \
    EXPECT_EQ(CLCFOLHA(), "0");                                                                              \
  }

}  // namespace teste
