/*
 * Checks whether a vacation may start on a date, given a weekly schedule and one holiday. The
 * validator judges the first three days and, when one of them is a rest day or holiday, may ask
 * the user whether to go on. Whether it asks depends on the start date, the name of the calling
 * screen, and the hosted and web flags. Each case sets these inputs on a new validator and
 * compares the verdict, the number of questions and the status of the three days.
 */
#pragma once
// The vacation-start check against a schedule and a holiday table; shared by
// the Firebird and the PostgreSQL programs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/ModeFlags.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/ui/Dialogos.h"
#include "wagecore/services/vacation/nMoxUtilValidarDataInicialFerias.h"

namespace teste {

class CasosValidarDataFerias : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  void SetUp() override {
    db_ = pl::TBancoTeste::Novo(GetParam());
    if (!db_) GTEST_SKIP() << "FOLHA_PG não definido";
    db_->Abrir();
    // Schedule 3 (holiday table 7): a weekly cycle from Monday 03/03/2025,
    // working Monday to Friday, Saturday the paid rest day, Sunday off.
    Sql("INSERT INTO ESCALA (CODIGOESCALA, TABELAFERIADO, CODIGOTABFERIADO) VALUES (3, 1, 7)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (1, 1)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (2, 5)");
    Sql("INSERT INTO HORARIO (CODIGOHORARIO, TIPOHORARIO) VALUES (3, 2)");
    // Adding d to the date moves it by whole days: 0 to 4 are Monday to Friday with schedule 1, 5
    // is Saturday with 2, and 6 is Sunday with 3. The cases in later weeks rely on this cycle
    // repeating.
    for (int d = 0; d < 7; ++d)
      Sql("INSERT INTO ESCALADETALHE (CODIGOESCALA, DATA, CODIGOHORARIO) VALUES (3, :D, :H)",
          {pl::Variant::FromDate(pl::EncodeDate(2025, 3, 3) + d), d < 5 ? 1 : d == 5 ? 2 : 3});
    Sql("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (1, 1, :D, 3)",
        {pl::Variant::FromDate(pl::EncodeDate(2017, 1, 1))});
    // Wednesday 19 March 2025, in the holiday table that schedule 3 points to: the third day of a
    // vacation starting on Monday the 17th.
    Sql("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO) VALUES (7, :D)",
        {pl::Variant::FromDate(pl::EncodeDate(2025, 3, 19))});
    pl::TnRespostasDialogo::Instancia().Limpar();
  }
  void TearDown() override {
    // The last cases turn this global flag on, so it is switched off for the tests that follow.
    pl::SetEhWeb(false);
    pl::TnRespostasDialogo::Instancia().Limpar();
    // The recorder refers to a vector local to the test, so it must not stay registered.
    pl::TnRespostasDialogo::Instancia().SetRegistro({});
    pl::FecharConexao();
    db_.reset();
  }
  // Without values it passes an empty Variant, meaning that the statement has no parameters.
  static void Sql(const std::string& s, std::initializer_list<pl::Variant> v = {}) {
    pl::ExecutarSQLDireto(s, v.size() ? pl::Variant(v) : pl::Variant());
  }
  std::unique_ptr<pl::TBancoTeste> db_;
};

TEST_P(CasosValidarDataFerias, TresPrimeirosDias) {
  struct Caso {
    const char* oque;
    pl::TDateTime inicio;
    // The case of the letters varies between the rows, because the screen name is compared without
    // regard to it.
    const char* origem;
    // Hosting brings the check to screens outside the usual ones. The web flag without hosting
    // does the reverse on a usual screen: the days are still judged, giving "110", but nothing is
    // asked and the date stays valid.
    bool cloud, web;
    const char* resposta;
    bool valida;
    std::size_t perguntas;
    const char* dias;  // statuses of the three days, when checked
  } casos[] = {
      {"before the rule", pl::EncodeDate(2017, 11, 10), "nMoxDMProgFerias", false, false, "Não", true, 0, "111"},
      {"Thursday: Saturday is the rest day", pl::EncodeDate(2025, 3, 6), "nmoxdmprogferias", false, false, "Não",
       false, 1, "110"},
      {"Thursday, the user goes on", pl::EncodeDate(2025, 3, 6), "NMOXDMRECIBOFERIAS", false, false, "Sim", true, 1,
       "110"},
      {"Monday, three working days", pl::EncodeDate(2025, 3, 10), "nMoxDMReciboFeriasAreaTrabalho", false, false,
       "Não", true, 0, "111"},
      {"Monday, Wednesday a holiday", pl::EncodeDate(2025, 3, 17), "nMoxDMProgFeriasAreaTrabalho", false, false, "Não",
       false, 1, "110"},
      {"another screen", pl::EncodeDate(2025, 3, 6), "nMoxDMOutraTela", false, false, "Não", true, 0, "111"},
      {"another screen, hosted edition", pl::EncodeDate(2025, 3, 6), "nMoxDMOutraTela", true, false, "Não", false, 1,
       "110"},
      {"web edition, not hosted", pl::EncodeDate(2025, 3, 6), "nMoxDMProgFerias", false, true, "Não", true, 0, "110"},
      {"web edition, hosted", pl::EncodeDate(2025, 3, 6), "nMoxDMProgFerias", true, true, "Não", false, 1, "110"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    std::vector<std::string> perguntas;
    auto& r = pl::TnRespostasDialogo::Instancia();
    r.Limpar();
    r.SetRegistro([&](const pl::TnRegistroDialogo& d) { perguntas.push_back(d.Texto); });
    // Going on makes the date valid in spite of the warning, and "Não" makes it invalid. Cases
    // that ask nothing leave this answer unused, and the next Limpar discards it.
    r.Adicionar("É vedado o início das férias", c.resposta);
    pl::SetEhWeb(c.web);
    TnMoxUtilValidarDataInicialFerias v;
    v.CodigoEmpresa = 1;
    v.CodigoFuncContr = 1;
    v.DataInicialFerias = c.inicio;
    v.NomeOrigem = c.origem;
    v.EhCloud = c.cloud;
    v.ValidarDataInicialFerias();
    EXPECT_EQ(v.DataInicialFeriasValida, c.valida);
    ASSERT_EQ(perguntas.size(), c.perguntas);
    if (!perguntas.empty()) {
      EXPECT_EQ(perguntas[0],
                "É vedado o início das férias no período de dois dias que antecede feriado ou dia de repouso semanal "
                "remunerado!\nContinuar ?"); }
    // One digit for each day, in order, with 0 for a day that fails: Thursday 6 March gives "110"
    // because its third day is Saturday the 8th.
    const std::string dias = std::string(v.PrimeiroDiaFerias() ? "1" : "0") + (v.SegundoDiaFerias() ? "1" : "0") +
                             (v.TerceiroDiaFerias() ? "1" : "0");
    EXPECT_EQ(dias, c.dias);
  }
}

}  // namespace teste
