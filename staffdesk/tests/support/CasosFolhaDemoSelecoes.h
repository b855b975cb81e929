/*
 * Expands one macro into a set of GoogleTest cases for whichever fixture a test source passes in,
 * so the same checks can run under more than one fixture. The cases share a pattern: take a
 * snapshot with ContagemTabelas inside Ler, launch a command line through Rodar, RodarJunto or
 * Calcular, compare exit code and message text, then compare a second snapshot with the first.
 * Runs that are meant to succeed come after the comparisons they would disturb, or the snapshot is
 * taken again for each case. The last case gets its inputs from the program's own menu and screen
 * descriptions instead of a written list.
 */
#pragma once
// Company selections that name nothing, typed into the screens that read a
// selection of companies or a processing group (and the calculation's
// contracts and establishments, read within the selection's company), run through the host on the
// demo database: each is refused before any work, naming the item and what
// it held, and no table changes; a longer selection with one unknown code
// names it in a warning and runs the rest.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include "platform/core/StrUtils.h"
#include "platform/screens/CodigosNaoConferidos.h"
#include "staffdesk/tests/support/CasosFolhaDemoRecusas.h"

// Fixture has to be a GoogleTest fixture class that offers pasta_, Especificacao, Ler, Rodar,
// RodarJunto and Calcular, since the bodies use them as members or names in scope. GoogleTest
// registers a case under the pair of fixture and test name, so expanding the macro twice for the
// same fixture in one program clashes, while different fixtures can coexist.
#define CASOS_FOLHA_DEMO_SELECOES(Fixture)                                                                     \
  TEST_F(Fixture, ASelectionThatNamesNoCompanyIsRefusedOnEveryScreenAndChangesNoRow) {                        \
    const std::string ctb = (pasta_ / "ctb").string();                                                        \
    std::filesystem::create_directories(ctb);                                                                 \
    struct Tela {                                                                                             \
      std::string linha;   /* the run, before the selection item */                                          \
      std::string prefixo; /* of the screen's item aliases */                                                 \
      bool grupo;          /* the screen has a processing group item */                                      \
    };                                                                                                        \
    const Tela telas[] = {                                                                                    \
        {"run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes", "", true},        \
        {"run TnmoxDPContabilizacao --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 TipoCtb=2 "        \
         "TipoArqTexto=2 PastaArq=" + ctb + " --yes", "", true},                                                \
        {"run TnMoxDPCalculoPatronaleSocial --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 "          \
         "CodigoEmpresa=1 --yes", "", true},                                                                  \
        {"run TnmoxDPRaisGeracao AnoBase1=2025 pGerar=2", "", true},                                          \
        {"run TnmoxDPRecalcImpEmp CompetIni=06/2025 CompetFin=06/2025 CodigoTipoCalc=1 "                     \
         "'OpcoesFiltro=Recalcular Base Impostos'", "", true},                                                \
        {"run TnMoxDPAlterarGrupoFaseamentoeSocial", "p", false},                                             \
    };                                                                                                        \
    struct Selecao {                                                                                          \
      const char* item; /* alias after the prefix */                                                          \
      const char* valor;                                                                                      \
      const char* recusa;                                                                                     \
    };                                                                                                        \
    const Selecao selecoes[] = {                                                                              \
        {"Empresas", "987654", "Empresas: nenhuma empresa cadastrada em 987654"},                            \
        {"Empresas", "9..1", "Empresas: nenhuma empresa cadastrada em 9..1 (faixa com o início maior que o fim)"}, \
        {"Empresas", "-5", "Empresas: nenhuma empresa cadastrada em -5"},                                     \
        {"Empresas", ";;", "Empresas: nenhum código em \";;\""},                                              \
        {"Empresas", "987654;9..1", "Empresas: nenhuma empresa cadastrada em 987654; 9..1"},                  \
        {"CodigoGrupoProc", "77", "Grupo Processamento: nenhuma empresa no grupo de processamento 77"},      \
    };                                                                                                        \
    std::string antes;                                                                                        \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    for (const Tela& t : telas)                                                                               \
      for (const Selecao& s : selecoes) {                                                                     \
        const std::string alias = t.prefixo + s.item;                                                         \
        if (!t.grupo && std::string(s.item) == "CodigoGrupoProc") continue;                                  \
        SCOPED_TRACE(t.linha + " " + alias + "=" + s.valor);                                                  \
        const teste_demo::TSaida r =                                                                          \
            Rodar("--db " + Especificacao() + " " + t.linha + " '" + alias + "=" + s.valor + "'");            \
        EXPECT_EQ(r.Codigo, 2) << r.Out << r.Err;                                                             \
        EXPECT_NE(r.Err.find("Parâmetro " + alias + ": " + s.recusa), std::string::npos) << r.Out << r.Err;  \
        std::string depois;                                                                                   \
        Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                 \
        EXPECT_EQ(depois, antes);                                                                             \
      }                                                                                                       \
    /* The check is the screens' own: the item described with --avaliar is refused the same way. */         \
    const teste_demo::TSaida a = Rodar("--db " + Especificacao() +                                            \
                                       " params TnmoxDPRaisGeracao --avaliar -p AnoBase1=2025 -p Empresas=987654"); \
    EXPECT_NE((a.Out + a.Err).find("Empresas: nenhuma empresa cadastrada em 987654"), std::string::npos)     \
        << a.Out << a.Err;                                                                                    \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, AContractOrEstablishmentSelectionThatNamesNothingInTheCompanyIsRefused) {                  \
    struct Caso {                                                                                             \
      const char* item;                                                                                       \
      const char* recusa; /* "" when the run goes on */                                                       \
      const char* aviso;  /* of a run that goes on */                                                         \
    } casos[] = {                                                                                             \
        {"Funcs=999", "Parâmetro Funcs: Funcionários: nenhum contrato cadastrado em 999 na empresa 1", ""},    \
        {"Estabs=999", "Parâmetro Estabs: Filiais: nenhum estabelecimento cadastrado em 999 na empresa 1", ""}, \
        {"Funcs=900..950;-3", "Parâmetro Funcs: Funcionários: nenhum contrato cadastrado em 900..950; -3 "     \
                              "na empresa 1", ""},                                                            \
        {"Funcs=1;999", "",                                                                                   \
         "[Aviso] Funcionários: nenhum contrato cadastrado em 999 na empresa 1; ficou de fora, as demais "     \
         "seguem."},                                                                                          \
    };                                                                                                        \
    for (const Caso& c : casos) {                                                                             \
      SCOPED_TRACE(c.item);                                                                                   \
      std::string antes;                                                                                      \
      Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                    \
      const teste_demo::TSaida r = Calcular(1, 2, std::string("'") + c.item + "'");                           \
      if (*c.recusa != '\0') {                                                                                \
        EXPECT_EQ(r.Codigo, 2) << r.Out << r.Err;                                                             \
        EXPECT_NE(r.Err.find(c.recusa), std::string::npos) << r.Out << r.Err;                                 \
        std::string depois;                                                                                   \
        Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                 \
        EXPECT_EQ(depois, antes);                                                                             \
      } else {                                                                                                \
        EXPECT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                             \
        EXPECT_NE(r.Out.find(c.aviso), std::string::npos) << r.Out;                                           \
      }                                                                                                       \
    }                                                                                                         \
  }                                                                                                           \
                                                                                                              \
  TEST_F(Fixture, AnUnknownCodeInALongerCompanySelectionIsNamedAndTheRestIsCalculated) {                      \
    const teste_demo::TSaida r = Calcular(1, 2, "'Empresas=2;987654'");                                       \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                                 \
    EXPECT_NE(r.Out.find("[Aviso] Empresas: nenhuma empresa cadastrada em 987654; ficou de fora, as demais "  \
                         "seguem."),                                                                          \
              std::string::npos)                                                                              \
        << r.Out;                                                                                             \
    /* Company 2 calculated, company 1 (the selection's, not in the item) left as it was. */                 \
    Ler([&] {                                                                                                 \
      auto ds = pl::ExecutarSQL(                                                                              \
          "SELECT CODIGOEMPRESA, COUNT(*) FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2 GROUP BY CODIGOEMPRESA " \
          "ORDER BY 1");                                                                                      \
      ASSERT_FALSE(ds->IsEmpty());                                                                            \
      EXPECT_EQ(ds->Fields(0)->AsInteger(), 2);                                                               \
      EXPECT_GT(ds->Fields(1)->AsInteger(), 0);                                                               \
      ds->Next();                                                                                             \
      EXPECT_TRUE(ds->Eof());                                                                                 \
    });                                                                                                       \
  } \
                                                                                                              \
  /* A processing group takes the place of the companies: the companies typed with it are refused (the item \
     is disabled), contracts and establishments narrow the group's run, read within its companies; a     \
     value typed into an item another disables is refused on any screen, whatever the order typed, and   \
     one typed into an item the screen always disables (the period the selection gives). */              \
  TEST_F(Fixture, AGroupIsNarrowedByContractsAndAValueInADisabledItemIsRefused) {                           \
    const std::string calculo =                                                                               \
        "run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 --yes ";                  \
    struct Caso {                                                                                             \
      std::string linha;                                                                                      \
      const char* recusa;                                                                                     \
    } casos[] = {                                                                                             \
        {calculo + "CodigoGrupoProc=1 Funcs=987654",                                                          \
         "Parâmetro Funcs: Funcionários: nenhum contrato cadastrado em 987654 no grupo de processamento 1"},   \
        {calculo + "CodigoGrupoProc=1 Estabs=9..1",                                                           \
         "Parâmetro Estabs: Filiais: nenhum estabelecimento cadastrado em 9..1 (faixa com o início maior que " \
         "o fim) no grupo de processamento 1"},                                                               \
        {calculo + "CodigoGrupoProc=1 Empresas=987654",                                                       \
         "Parâmetro Empresas: Empresas: o valor \"987654\" não pode ser informado: o item fica desabilitado " \
         "com CodigoGrupoProc=1 (Grupo Processamento)."},                                                     \
        {calculo + "Empresas=1 CodigoGrupoProc=1",                                                            \
         "Parâmetro Empresas: Empresas: o valor \"1\" não pode ser informado: o item fica desabilitado com " \
         "CodigoGrupoProc=1 (Grupo Processamento)."},                                                         \
        {calculo + "CodigoPerCalculo=5",                                                                      \
         "Parâmetro CodigoPerCalculo: Período de Cálculo: o valor \"5\" não pode ser informado: o item fica "  \
         "desabilitado nesta tela, com o valor da seleção (2)."},                                             \
        {"run TnmoxDPEventoVarMultiplo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 Tipo=1 "        \
         "Eventos=40 ValorRef=5 CodigoPerCalculo=5 --yes",                                                    \
         "Parâmetro CodigoPerCalculo: Período de Cálculo: o valor \"5\" não pode ser informado: o item fica "  \
         "desabilitado nesta tela, com o valor da seleção (2)."},                                             \
        {"run TnMoxDPCorrecaoPeriodoCalculo pReclassificar=1 pCodigoEmpresa=987654",                          \
         "Parâmetro pCodigoEmpresa: Empresa: o valor \"987654\" não pode ser informado: o item fica "        \
         "desabilitado com pReclassificar=1 (Reclassificar)."},                                               \
        {"run TnMoxDPCorrecaoPeriodoCalculo pCodigoEmpresa=2 pReclassificar=1",                               \
         "Parâmetro pCodigoEmpresa: Empresa: o valor \"2\" não pode ser informado: o item fica desabilitado " \
         "com pReclassificar=1 (Reclassificar)."},                                                            \
    };                                                                                                        \
    std::string antes;                                                                                        \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    for (const Caso& c : casos) {                                                                             \
      SCOPED_TRACE(c.linha);                                                                                  \
      const teste_demo::TSaida r = Rodar("--db " + Especificacao() + " " + c.linha);                          \
      EXPECT_EQ(r.Codigo, 2) << r.Out << r.Err;                                                               \
      EXPECT_NE(r.Err.find(c.recusa), std::string::npos) << r.Out << r.Err;                                   \
      std::string depois;                                                                                     \
      Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                   \
      EXPECT_EQ(depois, antes);                                                                               \
    }                                                                                                         \
    /* The group's run narrowed to contract 7: only that contract calculated. */                              \
    const teste_demo::TSaida r = Rodar("--db " + Especificacao() + " " + calculo + "CodigoGrupoProc=1 Funcs=7"); \
    ASSERT_EQ(r.Codigo, 0) << r.Out << r.Err;                                                                 \
    Ler([&] {                                                                                                 \
      auto ds = pl::ExecutarSQL(                                                                              \
          "SELECT DISTINCT CODIGOEMPRESA, CODIGOFUNCCONTR FROM CALCULOEVENTO WHERE CODIGOPERCALCULO = 2 "      \
          "ORDER BY 1, 2");                                                                                   \
      std::string calculados;                                                                                 \
      for (ds->First(); !ds->Eof(); ds->Next())                                                               \
        calculados += ds->Fields(0)->AsString() + "/" + ds->Fields(1)->AsString() + " ";                      \
      EXPECT_EQ(calculados, "1/7 ");                                                                          \
    });                                                                                                       \
  }                                                                                                           \
                                                                                                              \
  /* Company 2's termination period 8 given with company 1, which has no period 8 (or the monthly payroll    \
     of June under code 2 given for a company whose period 2 is another): refused naming both companies,   \
     nothing written. */                                                                                      \
  TEST_F(Fixture, APeriodOfOneCompanyIsNotAppliedToAnotherThatLacksIt) {                                     \
    std::string antes;                                                                                        \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    const teste_demo::TSaida r = Calcular(2, 8, "'Empresas=1'");                                              \
    EXPECT_EQ(r.Codigo, 2) << r.Out << r.Err;                                                                 \
    EXPECT_NE(r.Err.find("Parâmetro Empresas: Empresas: o período de cálculo 8 da empresa 2 (de competência " \
                         "08/2025, tipo 60) não existe na empresa 1; nada foi calculado."),                   \
              std::string::npos)                                                                              \
        << r.Out << r.Err;                                                                                    \
    Ler([] {                                                                                                  \
      pl::TTransacao t;                                                                                       \
      pl::ExecutarSQLDireto("UPDATE PERIODOCALCULO SET COMPET = DATE '2025-05-01' WHERE CODIGOEMPRESA = 1 "   \
                            "AND CODIGOPERCALCULO = 2");                                                      \
      t.Commit();                                                                                             \
    });                                                                                                       \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    const teste_demo::TSaida g = Calcular(2, 2, "CodigoGrupoProc=1");                                         \
    EXPECT_EQ(g.Codigo, 2) << g.Out << g.Err;                                                                 \
    EXPECT_NE(g.Err.find("Parâmetro CodigoGrupoProc: Grupo Processamento: o período de cálculo 2 da empresa 2 " \
                         "(de competência 06/2025, tipo 1) é outro período na empresa 1 (de competência "      \
                         "05/2025, tipo 1); nada foi calculado."),                                            \
              std::string::npos)                                                                              \
        << g.Out << g.Err;                                                                                    \
    std::string depois;                                                                                       \
    Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                     \
    EXPECT_EQ(depois, antes);                                                                                 \
  } \
                                                                                                              \
  /* Whole-number and text items that name one company, contract or period, and a period code, given   \
     a code the company lacks: refused naming the item and the value (exit 2), nothing written, the same \
     in `params --avaliar`; a code read in another company than the screen's first one is read there. */ \
  TEST_F(Fixture, ACompanyContractOrPeriodCodeTheCompanyLacksIsRefusedNamingIt) {                        \
    const std::string banco = (pasta_ / "banco").string();                                                    \
    std::filesystem::create_directories(banco);                                                               \
    const std::string exportacao =                                                                            \
        "run TnmoxDPExportSal --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoEmpresa=1 Banco=1 " \
        "AgenciaEmpresa=1234 NumeroConta1=56789 QualBanco=2 Funcs=1.. GerarVlr=1 CodigoEstab=1 "              \
        "DataGerac=03/07/2025 DataPgto=04/07/2025 DataInicial=01/07/2025 DataFinal=31/07/2025 pImprimirRel=0 " \
        "--yes PastaArq=" + banco + " ";                                                                     \
    struct Caso {                                                                                             \
      std::string linha;                                                                                      \
      const char* recusa;                                                                                     \
    } casos[] = {                                                                                             \
        /* company 2's termination period 8, which company 1 lacks */                                         \
        {exportacao + "CodigoPerCalc=8",                                                                      \
         "Parâmetro CodigoPerCalc: Período de Cálculo: nenhum período de cálculo cadastrado em 8 na empresa 1"}, \
        {"run TnMoxDPFGTSRecolhIndiv --selecao CodigoEmpresa=1 CodigoEmpresa=987654",                          \
         "Parâmetro CodigoEmpresa: Empresa: nenhuma empresa cadastrada em 987654"},                           \
        {"run TnMoxDPFGTSRecolhIndiv --selecao CodigoEmpresa=1 CodigoEmpresa=2 CodigoFuncContr=7",             \
         "Parâmetro CodigoFuncContr: Contrato: nenhum contrato cadastrado em 7 na empresa 2"},                \
        {"run TnmoxDPCaged Compet=06/2025 Empresas=1 'Funcs=900..950;-3'",                                     \
         "Parâmetro Funcs: Funcionários: nenhum contrato cadastrado em 900..950; -3 na empresa 1"},           \
        {"run TnMoxDPGerareSocialIdeDmDevS1210 pCodigoEmpresa=1 pCodigoPerCalculo=8",                         \
         "Parâmetro pCodigoPerCalculo: Período de Cálculo: nenhum período de cálculo cadastrado em 8 na "     \
         "empresa 1"},                                                                                        \
        /* the calculation's period is the selection's: another, one that names nothing too, is refused */   \
        {"run TnmoxDPCalculo --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 CodigoPerCalculo=987654 --yes", \
         "Parâmetro CodigoPerCalculo: Período de Cálculo: o valor \"987654\" não pode ser informado: o item "  \
         "fica desabilitado nesta tela, com o valor da seleção (2)."},                                        \
        /* the destination branches are read in the destination companies */                                 \
        {"run TnMoxDPDuplicarOrganograma pCodigoEmpresa=1 pCodigoEstab=1 pCodigoEmpresaDest=2 "                \
         "pCodigoFilialDest=9 --yes",                                                                         \
         "Parâmetro pCodigoFilialDest: Filial Destino: nenhum estabelecimento cadastrado em 9 na empresa 2"},  \
    };                                                                                                        \
    std::string antes;                                                                                        \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    for (const Caso& c : casos) {                                                                             \
      SCOPED_TRACE(c.linha);                                                                                  \
      const teste_demo::TSaida r = Rodar("--db " + Especificacao() + " " + c.linha);                          \
      EXPECT_EQ(r.Codigo, 2) << r.Out << r.Err;                                                               \
      EXPECT_NE(r.Err.find(c.recusa), std::string::npos) << r.Out << r.Err;                                   \
      std::string depois;                                                                                     \
      Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                   \
      EXPECT_EQ(depois, antes);                                                                               \
    }                                                                                                         \
    EXPECT_TRUE(std::filesystem::is_empty(banco));                                                            \
    const teste_demo::TSaida a = Rodar("--db " + Especificacao() +                                            \
                                       " params TnMoxDPFGTSRecolhIndiv --avaliar -p CodigoEmpresa=987654");   \
    EXPECT_NE((a.Out + a.Err).find("Empresa: nenhuma empresa cadastrada em 987654"), std::string::npos)       \
        << a.Out << a.Err;                                                                                    \
    /* Branch 2 is company 2's only: duplicated into it, not refused as one company 1 lacks. */               \
    const teste_demo::TSaida d = Rodar("--db " + Especificacao() +                                            \
                                       " run TnMoxDPDuplicarOrganograma pCodigoEmpresa=1 pCodigoEstab=1 "     \
                                       "pCodigoEmpresaDest=2 pCodigoFilialDest=2 --yes");                     \
    EXPECT_EQ(d.Codigo, 0) << d.Out << d.Err;                                                                 \
    EXPECT_NE(d.Out.find("Foi duplicada com sucesso!"), std::string::npos) << d.Out;                          \
  }                                                                                                           \
                                                                                                              \
  /* Every screen of the menu, each of its items that names companies, establishments, contracts, a        \
     period, a calculation kind or a reason (a selection, a whole number or a text, enabled or not, hidden  \
     ones apart) given a code                                                                               \
     registered nowhere: refused naming the item and the value before any work, whatever the screen's own  \
     Executar does; no table changes. The items the platform leaves to their screen (a code they create,  \
     or refuse in their own words) are not refused by that check; each says why, and each names an item   \
     of a registered screen. The exceptions say why. */                                                    \
  TEST_F(Fixture, EveryScreensCompanyEstablishmentContractAndPeriodCodesAreReadBeforeTheWork) {           \
    struct Excecao {                                                                                          \
      const char* tela;                                                                                       \
      const char* item;                                                                                       \
      int codigo;                                                                                             \
      const char* porque;                                                                                     \
    };                                                                                                        \
    const Excecao excecoes[] = {                                                                              \
        /* items left to their screens: codes that stand in rows registered nowhere */                        \
        {"TnMoxDPDuplicarConfigCalcAuto", "pCodigoEmpresa", 2, "the copy records a company for later runs"},  \
        {"TnMoxDPDuplicarNisInternet", "pCodigoEmpresaDestino", 2, "the destination is the code copied to"}, \
        {"TnMoxDPImportacaoeSocialXMLValidacoes", "pCodigoEmpresa", 1, "the company to import"},              \
        {"TnMoxDPRelatorioImportacaoSSTXML", "pCodigoEmpresa", 2, "messages of unregistered companies; "     \
                                                                  "a code past the column refused"},       \
        {"TnMoxDPRelatorioImportacaoSSTXML", "pContratoEmpregado", 2, "read within the item above"},          \
        /* the module's selection of companies is asked first (exit 4) */                                     \
        {"TnmoxDPTabelaSalManut", "Empresas", 4, "selection"},                                                \
        {"TnmoxDPTabelaSalManut", "Funcs", 4, "selection"},                                                   \
        {"TnmoxDPTabelaSalManut", "Estabs", 4, "selection"},                                                  \
        {"TnmoxDPTabelaSalManut", "CodigoMotivo", 4, "selection"},                                            \
    };                                                                                                        \
    const teste_demo::TSaida menu = RodarJunto("menu");                                                       \
    ASSERT_EQ(menu.Codigo, 0) << menu.Out;                                                                    \
    std::set<std::string> telas;                                                                              \
    const std::regex classe(R"re(\((?:act)?(T[A-Za-z0-9_]+)\))re");                                               \
    for (std::sregex_iterator i(menu.Out.begin(), menu.Out.end(), classe), fim; i != fim; ++i)               \
      telas.insert((*i)[1]);                                                                                  \
    ASSERT_GT(telas.size(), 300u);                                                                            \
    /* "Alias "Caption" (kind, dictionary)" and its marks, from the screen's description */                  \
    const std::regex itemDescrito(                                                                            \
        std::string(R"re(^([A-Za-z_][A-Za-z0-9_]*) (?:"[^"]*" )?\((seleção|inteiro|texto), )re") +           \
            R"re((CodigoEmpresa|CodigoEstab|DICCODIGOESTABS|CodigoFuncContr|DICCODIGOFUNCS|CodigoPerCalculo|)re" \
            R"re(CodigoTipoCalc|CodigoMotivo))re"                                                              \
            R"re(\)(.*)$)re",                                                                                 \
        std::regex::icase);                                                                                   \
    const std::regex qualquerItem(R"re(^([A-Za-z_][A-Za-z0-9_]*) (?:"[^"]*" )?\()re");                        \
    std::vector<std::pair<std::string, std::string>> itens;                                                   \
    std::map<std::string, std::set<std::string>> aliases; /* of every item, by screen */                      \
    std::size_t codigos = 0;                                                                                  \
    for (const std::string& t : telas) {                                                                      \
      const teste_demo::TSaida d = RodarJunto("--db " + Especificacao() + " params " + t);                   \
      std::istringstream linhas(d.Out);                                                                       \
      for (std::string l; std::getline(linhas, l);) {                                                         \
        std::smatch m;                                                                                        \
        if (std::regex_search(l, m, qualquerItem)) aliases[t].insert(pl::UpperCase(m[1].str()));             \
        if (!std::regex_match(l, m, itemDescrito)) continue;                                                  \
        const std::string marcas = m[4];                                                                      \
        if (marcas.find("oculto") != std::string::npos) continue;                                             \
        codigos += m[2] != "seleção";                                                                         \
        itens.emplace_back(t, m[1]);                                                                          \
      }                                                                                                       \
    }                                                                                                         \
    ASSERT_GT(itens.size(), 100u);                                                                            \
    ASSERT_GT(codigos, 50u); /* the whole-number and text items are read too */                              \
    /* Each item left to its screen names a registered screen's item, and says why. */                       \
    for (const pl::TCodigoNaoConferido& c : pl::CodigosNaoConferidos()) {                                     \
      SCOPED_TRACE(std::string(c.Tela) + " " + c.Item);                                                       \
      EXPECT_GT(std::string(c.Motivo).size(), 10u);                                                           \
      ASSERT_TRUE(aliases.count(c.Tela)) << "tela fora do menu";                                              \
      EXPECT_TRUE(aliases[c.Tela].count(pl::UpperCase(c.Item))) << "item que a tela não tem";                 \
      for (const std::string& e : pl::StrToStrArray(c.LidoNaEmpresaDe))                                       \
        EXPECT_TRUE(aliases[c.Tela].count(pl::UpperCase(e))) << "item de empresa que a tela não tem: " << e;   \
    }                                                                                                         \
    std::string antes;                                                                                        \
    Ler([&] { antes = teste_demo::ContagemTabelas(); });                                                      \
    std::vector<std::string> falhas(itens.size());                                                            \
    std::atomic<std::size_t> proximo{0};                                                                      \
    auto trabalhar = [&] {                                                                                    \
      for (std::size_t i; (i = proximo++) < itens.size();) {                                                  \
        const auto& [tela, alias] = itens[i];                                                                 \
        const teste_demo::TSaida r =                                                                          \
            RodarJunto("--db " + Especificacao() + " run " + tela +                                           \
                       " --selecao CodigoEmpresa=1 --selecao CodigoPerCalculo=2 " + alias + "=987654 --yes"); \
        const pl::TCodigoNaoConferido* proprio = pl::CodigoNaoConferido(tela, alias);                          \
        if (proprio && *proprio->LidoNaEmpresaDe == '\0') {                                                   \
          /* left to the screen: the platform's check does not refuse it */                                   \
          if (r.Out.find("cadastrado em 987654") != std::string::npos ||                                      \
              r.Out.find("cadastrada em 987654") != std::string::npos)                                        \
            falhas[i] = tela + " " + alias + "=987654: recusado pela conferência da plataforma\n" + r.Out;     \
          continue;                                                                                           \
        }                                                                                                     \
        int esperado = 2;                                                                                     \
        bool excecao = false;                                                                                 \
        for (const Excecao& e : excecoes)                                                                     \
          if (tela == e.tela && alias == e.item) {                                                            \
            esperado = e.codigo;                                                                              \
            excecao = true;                                                                                   \
          }                                                                                                   \
        const bool nomeia = r.Out.find("Parâmetro " + alias + ": ") != std::string::npos &&                   \
                            r.Out.find("987654") != std::string::npos;                                        \
        if (r.Codigo != esperado || (!excecao && !nomeia))                                                    \
          falhas[i] = tela + " " + alias + "=987654: saída " + std::to_string(r.Codigo) + "\n" + r.Out;       \
      }                                                                                                       \
    };                                                                                                        \
    std::vector<std::thread> grupo;                                                                           \
    for (int k = 0; k < 3; ++k) grupo.emplace_back(trabalhar);                                                \
    for (std::thread& t : grupo) t.join();                                                                    \
    for (const std::string& f : falhas) EXPECT_TRUE(f.empty()) << f;                                          \
    std::string depois;                                                                                       \
    Ler([&] { depois = teste_demo::ContagemTabelas(); });                                                     \
    EXPECT_EQ(depois, antes);                                                                                 \
  }
