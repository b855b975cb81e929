// Holiday tables completed for a year, and the payment date of the monthly
// payroll by a holiday table.
#include <gtest/gtest.h>

#include <memory>

#include "platform/brand/Feriados.h"
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"

namespace {

using namespace pl;

class Feriados : public ::testing::Test {
 protected:
  void SetUp() override {
    db_ = TBancoTeste::Novo(TTipoCon::FireBird);
    db_->Abrir();
  }
  void TearDown() override {
    FecharConexao();
    db_.reset();
  }
  static void Feriado(int tabela, int a, int m, int d, const char* nome = "Feriado") {
    ExecutarSQLDireto("INSERT INTO FERIADO (CODIGOTABFERIADO, DATAFERIADO, DESCRFERIADO) VALUES (:T, :D, :N)",
                      VarArrayOf({tabela, Variant::FromDate(EncodeDate(a, m, d)), nome}));
  }
  // The holidays of one table within one year, in date order. DateOf drops any time part, so the
  // values compare equal to those of EncodeDate.
  static std::vector<TDateTime> Do(int tabela, int ano) {
    auto ds = ExecutarSQL(
        "SELECT DATAFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = :T AND DATAFERIADO BETWEEN :I AND :F ORDER BY 1",
        VarArrayOf({tabela, Variant::FromDate(EncodeDate(ano, 1, 1)), Variant::FromDate(EncodeDate(ano, 12, 31))}));
    std::vector<TDateTime> r;
    for (ds->First(); !ds->Eof(); ds->Next()) r.push_back(DateOf(ds->Fields(0)->AsDateTime()));
    return r;
  }
  std::unique_ptr<TBancoTeste> db_;
};

// Table 1 has holidays in 2022 and 2024, and only the later year may serve as the source:
// Christmas of 2022 must not appear in 2025.
TEST_F(Feriados, YearCopiedFromTheLatestEarlierYear) {
  Feriado(1, 2022, 12, 25);
  Feriado(1, 2024, 1, 1, "Confraternização");
  Feriado(1, 2024, 2, 29, "Bissexto");
  Feriado(1, 2024, 9, 7, "Independência");
  Feriado(2, 2025, 4, 18);  // table 2 has its year already
  Feriado(2, 2024, 4, 21);
  // Three holidays in 2024 give two in 2025, because 29 February does not exist in that year.
  EXPECT_EQ(GerarFeriados(1, 2025), 2);
  EXPECT_EQ(Do(1, 2025), (std::vector<TDateTime>{EncodeDate(2025, 1, 1), EncodeDate(2025, 9, 7)}));
  auto nome = ExecutarSQL("SELECT DESCRFERIADO FROM FERIADO WHERE CODIGOTABFERIADO = 1 AND DATAFERIADO = :D",
                          Variant::FromDate(EncodeDate(2025, 9, 7)));
  EXPECT_EQ(nome->Fields(0)->AsString(), "Independência");
  // The year now has holidays, so a second call adds nothing; the return value is the number of
  // rows added.
  EXPECT_EQ(GerarFeriados(1, 2025), 0);  // done once
  EXPECT_EQ(GerarFeriados(2, 2025), 0);
  EXPECT_EQ(Do(2, 2025).size(), 1u);
  EXPECT_EQ(GerarFeriados(3, 2025), 0);  // a table without holidays stays empty
  // 2028 is a leap year, but the source is now 2025, which has only the two copied dates, so 29
  // February does not come back.
  EXPECT_EQ(GerarFeriados(1, 2028), 2);  // from 2025, the latest earlier year with holidays
}

// A date of 0 asks for the date to be worked out from the competence; any other date is kept or
// moved back to a working day, even into the month before (1 August to 31 July).
TEST_F(Feriados, PaymentDateOfTheMonthlyPayroll) {
  Feriado(1, 2025, 8, 1);  // a Friday
  struct C {
    const char* caso;
    TDateTime data;
    bool dentroMes;
    int tabela;
    TDateTime esperado;
  } casos[] = {
      // July 2025: 1 August is a Friday, 2 a Saturday, 3 a Sunday
      {"quinto dia útil do mês seguinte", 0, false, 0, EncodeDate(2025, 8, 6)},
      {"com feriado no dia 1", 0, false, 1, EncodeDate(2025, 8, 7)},
      {"último dia útil do mês, pago no mês", 0, true, 0, EncodeDate(2025, 7, 31)},
      {"domingo volta ao sábado", EncodeDate(2025, 8, 3), false, 0, EncodeDate(2025, 8, 2)},
      {"feriado volta ao dia útil anterior", EncodeDate(2025, 8, 1), false, 1, EncodeDate(2025, 7, 31)},
      {"dia útil fica", EncodeDate(2025, 8, 5), false, 1, EncodeDate(2025, 8, 5)},
  };
  for (const C& c : casos) {
    TnMoxOPrazoPgtoMensal p;
    p.CodigoEmpresa = 1;
    p.Competencia = EncodeDate(2025, 7, 1);
    p.Data = c.data;
    // Table 0 means no holiday table, so 1 August is then an ordinary Friday although table 1
    // lists it.
    p.CodigoTabFeriado = c.tabela;
    p.PgtoDentroMes = c.dentroMes;
    EXPECT_EQ(p.Executar(), c.esperado) << c.caso;
  }
}

}  // namespace
