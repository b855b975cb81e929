#pragma once
// Company selections that name nothing, typed into the screens that read a
// selection of companies or a processing group (and the calculation's
// contracts and establishments, read within the selection's company), run through the host on the
// demo database: each is refused before any work, naming the item and what
// it held, and no table changes; a longer selection with one unknown code
// names it in a warning and runs the rest.
#include "staffdesk/tests/support/CasosFolhaDemo.h"
#include "staffdesk/tests/support/CasosFolhaDemoRecusas.h"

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
  }
