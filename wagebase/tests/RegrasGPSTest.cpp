// The company's GPS row in force at a date with its agreements, and the
// monthly periods of a date range.
#include "wagebase/shared-rules/DadosGPS.h"
#include "wagebase/shared-rules/nmoxOPeriodoCalculoGPS.h"
#include "wagebase/tests/SharedRulesBanco.h"

namespace teste_regras {
namespace {

// Checks two calculations on GPS data: how a date range is cut into monthly periods, and which
// stored GPS row and agreements apply at a date. The period tests need no database; they build a
// TListaPeriodo and compare it through this function, which writes each period as "start-end;" in
// list order, so both dates and order are tested. The DadosGPSBanco fixture inserts rows, and its
// test constructs a TDadosGPS for a company and date and reads the loaded fields.
std::string Periodos(const TListaPeriodo& l) {
  std::string r;
  for (const auto& p : l.GetListarPeriodo())
    r += pl::DateToStr(p->DataInicial) + "-" + pl::DateToStr(p->DataFinal) + ";";
  return r;
}

// A period ends on the last day of its month and is kept only if that end lies within the range.
// From 15/01 to 10/03 the March part is dropped, and 10/01 to 30/01 gives nothing because January
// ends on the 31st. A non-zero third date replaces the first end only: with 14/02 the first period
// spans two months and the next ones start on the 15th again.
TEST(ListaPeriodo, WholeMonthsOfARange) {
  using pl::EncodeDate;
  struct Caso {
    pl::TDateTime inicio, fim, fimPrimeiro;
    const char* esperado;
  } casos[] = {
      {EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 10), 0, "15/01/2024-31/01/2024;15/02/2024-29/02/2024;"},
      {EncodeDate(2024, 1, 1), EncodeDate(2024, 3, 31), 0,
       "01/01/2024-31/01/2024;01/02/2024-29/02/2024;01/03/2024-31/03/2024;"},
      {EncodeDate(2024, 1, 10), EncodeDate(2024, 1, 30), 0, ""},
      // the later months keep the start's day, not the day a short month left
      {EncodeDate(2024, 1, 31), EncodeDate(2024, 4, 30), 0,
       "31/01/2024-31/01/2024;29/02/2024-29/02/2024;31/03/2024-31/03/2024;30/04/2024-30/04/2024;"},
      {EncodeDate(2024, 1, 15), EncodeDate(2024, 3, 31), EncodeDate(2024, 2, 14),
       "15/01/2024-14/02/2024;15/02/2024-29/02/2024;15/03/2024-31/03/2024;"},
      {EncodeDate(2024, 11, 1), EncodeDate(2025, 1, 31), 0,
       "01/11/2024-30/11/2024;01/12/2024-31/12/2024;01/01/2025-31/01/2025;"},
  };
  // Each case builds its own list, so periods of an earlier case cannot show up in the text.
  for (const auto& c : casos) {
    TListaPeriodo l;
    l.MontarPeriodo(c.inicio, c.fim, c.fimPrimeiro);
    EXPECT_EQ(Periodos(l), c.esperado) << pl::DateToStr(c.inicio) << ".." << pl::DateToStr(c.fim);
  }
}

TEST(ListaPeriodo, SortsByStartDate) {
  TListaPeriodo l;
  l.AddPeriodo(pl::EncodeDate(2024, 2, 1), pl::EncodeDate(2024, 2, 29));
  // The list owns the period and returns a plain pointer to it. Before any sort the list keeps the
  // order of insertion, hence index 1.
  TPeriodo* p = l.AddPeriodo(pl::EncodeDate(2024, 1, 1), pl::EncodeDate(2024, 1, 31));
  l.AddPeriodo(pl::EncodeDate(2024, 3, 1), pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(l.GetListarPeriodo()[1].get(), p);
  const std::string original = Periodos(l);
  // An order code other than TOCres and TODesc, such as 7, leaves the list untouched.
  l.OrdenarPeriodo(7);
  EXPECT_EQ(Periodos(l), original);
  l.OrdenarPeriodo(TOCres);
  EXPECT_EQ(Periodos(l), "01/01/2024-31/01/2024;01/02/2024-29/02/2024;01/03/2024-31/03/2024;");
  l.OrdenarPeriodo(TODesc);
  EXPECT_EQ(Periodos(l), "01/03/2024-31/03/2024;01/02/2024-29/02/2024;01/01/2024-31/01/2024;");
}

class DadosGPSBanco : public BancoRegras {
 protected:
  // Table, start, exemption and FPAS vary per row and show which one was picked; the rest is
  // fixed. The two tax codes differ (2100 and 2113), so columns read the wrong way round would be
  // noticed.
  static void GPS(int empresa, int tabela, const pl::Variant& inicio, double isencao, int fpas) {
    Inserir("GPS",
            "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, PERCISENCAOFILANT, CODIGOFPAS, CODIGOIMPOSTO, "
            "CODIGOIMPOSTO13, TERCEIROS, PERCPARTEEMP, PERCFAPCOMPROC, CODIGOPROCESSOJUDADMFAP",
            {empresa, tabela, inicio, isencao, fpas, 2100, 2113, 115, 20.0, 0.5, 77});
  }
  // Belongs to a GPS row through table and start date. PERCRETIDO is fixed at 1.0: three
  // agreements would sum to 3.0 if the wrong column were added instead of PERCDEVIDO.
  static void Convenio(int tabela, const pl::Variant& inicio, int seq, const char* tipo, double devido) {
    Inserir("GPSCONVENIO", "CODIGOEMPRESA, CODIGOTABGPS, DATAINICIAL, SEQ, TIPOCONV, PERCDEVIDO, PERCRETIDO",
            {1, tabela, inicio, seq, tipo, devido, 1.0});
  }
};

TEST_P(DadosGPSBanco, RowInForceAtTheDateWithItsAgreements) {
  GPS(1, 1, D(2023, 1, 1), 10.0, 507);
  GPS(1, 2, D(2024, 1, 1), 20.0, 515);
  // Starts later than company 1's rows but before the date asked for, so it would win if the
  // company were not part of the query.
  GPS(2, 9, D(2024, 3, 1), 99.0, 999);  // another company
  Convenio(2, D(2024, 1, 1), 1, "A", 1.5);
  Convenio(2, D(2024, 1, 1), 2, "B", 0.25);
  Convenio(2, D(2024, 1, 1), 3, "A", 2.5);
  Convenio(1, D(2023, 1, 1), 1, "A", 8.0);  // agreement of the earlier table

  // The constructor does the loading. The latest start not after 31/03/2024 is 01/01/2024, so
  // table 2 is taken.
  TDadosGPS atual(1, pl::EncodeDate(2024, 3, 31));
  EXPECT_EQ(atual.TabelaGPS, 2);
  EXPECT_EQ(atual.DataInicial, pl::EncodeDate(2024, 1, 1));
  EXPECT_DOUBLE_EQ(atual.PercIsencaoFilant, 20.0);
  EXPECT_EQ(atual.CodigoFPAS, 515);
  EXPECT_EQ(atual.CodigoImposto, 2100);
  EXPECT_EQ(atual.Codigoimposto13, 2113);
  EXPECT_EQ(atual.Terceiros, 115);
  EXPECT_EQ(atual.CodigoProcessoJudAdmFap, 77);
  EXPECT_DOUBLE_EQ(atual.PercParteEmp, 20.0);
  EXPECT_DOUBLE_EQ(atual.PercFapComProc, 0.5);
  EXPECT_EQ(atual.CodigoEmpresa, 1);
  // An ASSERT, as the next lines dereference what BuscaTipoConv returns, and that is a null
  // pointer when no type matches.
  ASSERT_EQ(atual.ListaGPSConvenio().Count(), 3);
  EXPECT_DOUBLE_EQ(atual.ListaGPSConvenio().BuscaTipoConv("A")->PercDevido, 1.5);  // the first loaded
  EXPECT_DOUBLE_EQ(atual.ListaGPSConvenio().BuscaTipoConv("B")->PercDevido, 0.25);
  EXPECT_EQ(atual.ListaGPSConvenio().BuscaTipoConv("a"), nullptr);
  // 1.5 + 0.25 + 2.5: both agreements of type "A" count in the sum, although the search returns
  // only one. The 8.0 of table 1 stays out.
  EXPECT_DOUBLE_EQ(atual.getPercentDevido(), 4.25);

  // One day before table 2 starts, so table 1 and its single agreement still apply.
  TDadosGPS anterior(1, pl::EncodeDate(2023, 12, 31));
  EXPECT_EQ(anterior.TabelaGPS, 1);
  EXPECT_DOUBLE_EQ(anterior.PercIsencaoFilant, 10.0);
  EXPECT_DOUBLE_EQ(anterior.getPercentDevido(), 8.0);

  // Before the first start there is no fallback to the earliest row: the fields stay at zero and
  // the list is empty.
  TDadosGPS nenhum(1, pl::EncodeDate(2022, 12, 31));
  EXPECT_EQ(nenhum.TabelaGPS, 0);
  EXPECT_EQ(nenhum.DataInicial, 0);
  EXPECT_EQ(nenhum.CodigoFPAS, 0);
  EXPECT_DOUBLE_EQ(nenhum.PercIsencaoFilant, 0.0);
  EXPECT_DOUBLE_EQ(nenhum.PercParteEmp, 0.0);
  EXPECT_EQ(nenhum.ListaGPSConvenio().Count(), 0);
  EXPECT_DOUBLE_EQ(nenhum.getPercentDevido(), 0.0);
}

INSTANTIATE_TEST_SUITE_P(Bancos, DadosGPSBanco, ::testing::Values(pl::TTipoCon::FireBird, pl::TTipoCon::PostgreSQL));

}  // namespace
}  // namespace teste_regras
