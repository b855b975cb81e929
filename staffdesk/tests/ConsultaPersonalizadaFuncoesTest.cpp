// The payroll functions of custom consultations against June 2025.
#include <gtest/gtest.h>

#include <string>

#include "platform/brand/MathParser.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/data/ClientDataSet.h"
#include "staffdesk/consultations/nMoxConsultaPersonalizadaFuncoes.h"

namespace {

using staffdesk::TnMoxConsultaPersonalizadaFuncoes;

// Checks the date functions that custom consultations can call in formulas, without a database.
// SetUp fixes the month at June 2025, builds an in-memory catalogue and lets f_ register its
// functions in the parser and list them in the catalogue. The tests then evaluate formula text
// through the parser, so registration, argument passing and the date rules are exercised together.
class FuncoesConsultaPersonalizadaFolha : public ::testing::Test {
 protected:
  void SetUp() override {
    // A day in the middle of the month is given on purpose: the functions work on the whole month,
    // with bounds derived from it.
    f_.SetCompetencia(pl::EncodeDate(2025, 6, 15));
    pl::TnClientDataSet& c = catalogo_;
    // The catalogue's fields must be defined and the dataset created before OnConfigurarFormulas,
    // which writes its rows there.
    c.AddField("Caption", pl::ftString, 60);
    c.AddField("Nome", pl::ftString, 60);
    c.CreateDataSet();
    f_.OnConfigurarFormulas(catalogo_, parser_);
  }
  // Turns a date into its serial number as text, so it can stand as a numeric argument in a
  // formula; a plain "0" stands for a date not filled in.
  static std::string D(int a, int m, int d) { return std::to_string(pl::EncodeDate(a, m, d)); }
  double Rodar(const std::string& funcao, const std::string& a, const std::string& b) {
    return parser_.Execute(funcao + "(" + a + "; " + b + ")");
  }
  // Members are destroyed in reverse order, so f_ outlives the parser in which its functions are
  // registered.
  TnMoxConsultaPersonalizadaFuncoes f_;
  pl::TnMathParser parser_;
  pl::TnClientDataSet catalogo_;
};

// Both activity functions test one edge of June. For the current month, admission by 30 June
// counts, and dismissal must fall after that day: 30 June gives 0, 1 July gives 1. For the
// previous month, admission must come before 1 June, and dismissal on 1 June still gives 1 while
// 31 May gives 0.
TEST_F(FuncoesConsultaPersonalizadaFolha, ActivityAndLeaveAgainstTheMonth) {
  struct Caso {
    const char* funcao;
    std::string a, b;
    double esperado;
  };
  const Caso casos[] = {
      {"AtivoCompetAtual", D(2025, 6, 30), "0", 1},            // admitted on the last day, no dismissal
      {"AtivoCompetAtual", D(2020, 1, 1), D(2025, 6, 30), 0},  // dismissed on the last day
      {"AtivoCompetAtual", D(2020, 1, 1), D(2025, 7, 1), 1},
      {"AtivoCompetAtual", D(2025, 7, 1), "0", 0},
      {"AtivoCompetAnt", D(2025, 6, 1), "0", 0},               // admitted on the first day
      {"AtivoCompetAnt", D(2020, 1, 1), D(2025, 6, 1), 1},     // dismissed on the first day
      {"AtivoCompetAnt", D(2020, 1, 1), D(2025, 5, 31), 0},
      {"AfastadoCompetAnterior", D(2025, 5, 20), D(2025, 6, 10), 1},  // from before, ending inside
      {"SemAfastamento", D(2025, 5, 20), D(2025, 6, 10), 0},
      {"AfastadoCompetAtual", D(2025, 7, 2), D(2025, 7, 20), 1},      // after the month's end, ending after it
      {"AfastadoCompetAtual", D(2025, 6, 20), D(2025, 7, 20), 1},
      {"AfastadoDentroMes", D(2025, 6, 2), D(2025, 6, 10), 1},
      {"AfastadoDentroMes", D(2025, 6, 2), "0", 1},                   // open leave from inside the month
      {"SemAfastamento", D(2025, 5, 2), "0", 1},                      // open leave from before: none of the three
      {"SemAfastamento", D(2025, 3, 1), D(2025, 4, 1), 1},
  };
  for (const Caso& c : casos) EXPECT_EQ(Rodar(c.funcao, c.a, c.b), c.esperado) << c.funcao << " " << c.a << " " << c.b;
}

TEST_F(FuncoesConsultaPersonalizadaFolha, WrongArgumentCountNamesTheParameters) {
  try {
    parser_.Execute("AtivoCompetAtual(1)");
    // Without this line a parser that accepted the wrong count would pass unnoticed; being
    // non-fatal, it lets the second function be checked as well.
    ADD_FAILURE() << "aceitou um argumento";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "Para a função AtivoCompetAtual repassar os parâmetros \"Data de Admisão\" e \"Data de Demissão\""),
              std::string::npos)
        << e.what();
  }
  try {
    parser_.Execute("AfastadoDentroMes(1; 2; 3)");
    ADD_FAILURE() << "aceitou três argumentos";
  } catch (const pl::Exception& e) {
    EXPECT_NE(std::string(e.what()).find("Para a função AfastadoDentroMes repassar os parâmetros \"Data de "
                                         "Afastamento\" e \"Data do Término\""),
              std::string::npos)
        << e.what();
  }
}

TEST_F(FuncoesConsultaPersonalizadaFolha, CatalogueNamesAndConfiguringTwice) {
  ASSERT_EQ(catalogo_.RecordCount(), 6);
  catalogo_.First();
  EXPECT_EQ(catalogo_.FieldByName("Nome")->AsString(), "AtivoCompetAtual");
  EXPECT_EQ(catalogo_.FieldByName("Caption")->AsString(), "Ativo Competência Atual");
  // Names match regardless of case, but only as a whole: the prefix "Afastado" is not a function.
  EXPECT_TRUE(f_.IsFunctionName("afastadodentromes"));
  EXPECT_FALSE(f_.IsFunctionName("Afastado"));
  // The same parser again: one registration per name, still answering.
  f_.OnConfigurarFormulas(catalogo_, parser_);
  EXPECT_EQ(Rodar("AtivoCompetAtual", D(2025, 6, 30), "0"), 1);
  // The month's bounds: its first and last moments.
  EXPECT_EQ(f_.CompetIni, pl::EncodeDate(2025, 6, 1));
  // The end bound lies strictly between the start of 30 June and the start of 1 July, so times
  // during the last day can still fall inside the month.
  EXPECT_GT(f_.CompetFim, pl::EncodeDate(2025, 6, 30));
  EXPECT_LT(f_.CompetFim, pl::EncodeDate(2025, 7, 1));
}

}  // namespace
