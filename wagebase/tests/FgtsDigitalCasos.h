#pragma once
// Events whose eSocial incidence disagrees with the payroll incidences, in
// the monthly calculations and the terminations of a competence.
#include <algorithm>

#include "wagebase/shared-rules/nmoxFgtsDigitalUtil.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {

class FgtsDigital : public BancoRegras {
 protected:
  void SetUp() override {
    BancoRegras::SetUp();
    if (IsSkipped()) return;
    // code, description, eSocial FGTS, FGTS monthly, 13th, vacation, eSocial CP, INSS monthly, employer 13th
    struct E {
      int c;
      const char* d;
      int incFgts, fgtsM, fgts13, fgtsF, incCp, inssM, inss13Emp;
    } eventos[] = {
        {1, "Salário", 11, 1, 1, 1, 11, 1, 1},        // both agree
        {2, "Férias", 0, 0, 0, 1, 11, 1, 0},          // FGTS only in vacations, eSocial says none
        {3, "Prêmio", 21, 1, 0, 0, 0, 0, 1},          // employer 13th INSS, eSocial says none
        {4, "Ajuda de custo", 0, 0, 0, 0, 0, 0, 0},   // no incidence anywhere
        {5, "Gratificação", 0, 1, 0, 0, 0, 1, 0},     // both disagree
    };
    for (const E& e : eventos)
      Inserir("EVENTO",
              "CODIGOEVENTO, DESCREVENTO, INCIDESOCIALFGTS, FGTSMENSAL, FGTS13, FGTSFERIAS, INCIDESOCIALCP, "
              "INSSMENSAL, INSS13EMP, INSS13, INSSFERIAS, INSSMENSALEMP, INSSFERIASEMP",
              pl::VarArrayOf({e.c, e.d, e.incFgts, e.fgtsM, e.fgts13, e.fgtsF, e.incCp, e.inssM, e.inss13Emp, 0, 0, 0, 0}));
    for (int emp : {1, 2})
      for (int per : {10, 11})
        Inserir("PERIODOCALCULO", "CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET",
                pl::VarArrayOf({emp, per, 1, per == 10 ? D(2025, 6, 1) : D(2025, 5, 1)}));
  }
  static void Calculado(int empresa, int periodo, int evento, int contrato = 1) {
    Inserir("CALCULOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, CODIGOEVENTO",
            pl::VarArrayOf({empresa, contrato, periodo, evento}));
  }
  static std::vector<std::string> Ordenada(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_P(FgtsDigital, FolhaMensalListaOsEventosDivergentesDaCompetencia) {
  for (int e : {1, 2, 3, 4, 5}) Calculado(1, 10, e);
  Calculado(1, 10, 5, 2);   // the same event on another employee: listed once
  Calculado(2, 10, 5);      // and in the other company: still once (the register is shared)
  Calculado(1, 11, 2);      // May: another competence
  const pl::TDateTime junho = pl::EncodeDate(2025, 6, 1);
  EXPECT_FALSE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1", junho, true));
  EXPECT_EQ(Ordenada(TnmoxFgtsDigitalUtil::FListaEventosFGTS),
            (std::vector<std::string>{"2 - Férias", "5 - Gratificação"}));
  EXPECT_EQ(Ordenada(TnmoxFgtsDigitalUtil::FListaEventosINSS),
            (std::vector<std::string>{"3 - Prêmio", "5 - Gratificação"}));

  EXPECT_FALSE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1..2", junho, true));
  EXPECT_EQ(Ordenada(TnmoxFgtsDigitalUtil::FListaEventosFGTS),
            (std::vector<std::string>{"2 - Férias", "5 - Gratificação"}));
  EXPECT_EQ(Ordenada(TnmoxFgtsDigitalUtil::FListaEventosINSS),
            (std::vector<std::string>{"3 - Prêmio", "5 - Gratificação"}));

  // A second check starts from empty lists.
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1", pl::EncodeDate(2025, 4, 1), true));
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty());
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosINSS.empty());
  TnmoxFgtsDigitalUtil::LiberarListaMensagem();
}

// With every event of the register in agreement the check passes, the lists
// of an earlier check emptied, whatever was calculated; a bad company
// selection is still refused.
TEST_P(FgtsDigital, SemEventoDivergenteNoCadastroValida) {
  for (int e : {1, 2, 3, 5}) Calculado(1, 10, e);
  Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC",
          pl::VarArrayOf({1, 1, 0, D(2025, 6, 10), D(2025, 6, 15)}));
  Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO", pl::VarArrayOf({1, 1, 0, 5}));
  const pl::TDateTime junho = pl::EncodeDate(2025, 6, 1);
  ASSERT_FALSE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1", junho, true));
  ASSERT_FALSE(TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty());

  // One group still disagreeing is still listed.
  pl::ExecutarSQLDireto("UPDATE EVENTO SET INCIDESOCIALFGTS = 11 WHERE CODIGOEVENTO IN (2, 5)");
  EXPECT_FALSE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1", junho, true));
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty());
  EXPECT_EQ(Ordenada(TnmoxFgtsDigitalUtil::FListaEventosINSS),
            (std::vector<std::string>{"3 - Prêmio", "5 - Gratificação"}));

  pl::ExecutarSQLDireto("UPDATE EVENTO SET INCIDESOCIALCP = 11 WHERE CODIGOEVENTO IN (3, 5)");
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1", junho, true));
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty());
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosINSS.empty());
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSRescisao("1", junho, true));
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosFGTS.empty());
  EXPECT_ANY_THROW(TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSNormal("1;x", junho, true));
  TnmoxFgtsDigitalUtil::LiberarListaMensagem();
}

TEST_P(FgtsDigital, RescisaoDataOuPagaNaCompetenciaSemDissidio) {
  struct R {
    int contrato;
    pl::Variant resc, pgto, dissidio;
    int evento;
  } rescisoes[] = {
      {1, D(2025, 5, 28), D(2025, 6, 4), pl::Variant(), 2},  // paid in June
      {2, D(2025, 6, 10), D(2025, 6, 15), pl::Variant(7), 3},  // of a collective agreement
      {3, D(2025, 4, 10), D(2025, 4, 15), pl::Variant(), 5},  // another month
  };
  for (const R& r : rescisoes) {
    Inserir("RESCISAO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC, DATAPGTORESC, CODIGOSINDDISSIDIOEMP",
            pl::VarArrayOf({1, r.contrato, 0, r.resc, r.pgto, r.dissidio}));
    Inserir("RESCISAOEVENTO", "CODIGOEMPRESA, CODIGOFUNCCONTR, COMPLEMENTAR, CODIGOEVENTO",
            pl::VarArrayOf({1, r.contrato, 0, r.evento}));
  }
  EXPECT_FALSE(
      TnmoxFgtsDigitalUtil::ValidouInconsistenciaEventosIncidFGTSINSSRescisao("1", pl::EncodeDate(2025, 6, 1), true));
  EXPECT_EQ(TnmoxFgtsDigitalUtil::FListaEventosFGTS, (std::vector<std::string>{"2 - Férias"}));
  EXPECT_TRUE(TnmoxFgtsDigitalUtil::FListaEventosINSS.empty());
  TnmoxFgtsDigitalUtil::LiberarListaMensagem();
}

}  // namespace teste_regras
