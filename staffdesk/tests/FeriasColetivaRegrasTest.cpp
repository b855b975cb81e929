// The collective-vacation receipt record and the screen's rules without a
// database.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "staffdesk/vacation/FeriasColetivaRegras.h"
#include "staffdesk/vacation/nMoxDadosFeriasColetiva.h"

namespace {

using pl::EncodeDate;
using staffdesk::TnCompetInicioFerias;
using staffdesk::TnUltimaCompet;

TEST(DadosFeriasColetiva, NewRecordHoldsTheFiftyEightParametersInOrderAllNull) {
  staffdesk::TnMoxDadosFeriasColetiva d;
  const pl::TParams& p = d.Params();
  ASSERT_EQ(p.Count(), 58);
  for (int i = 0; i < p.Count(); ++i) {
    EXPECT_TRUE(p[i].IsNull()) << p[i].Name();
    EXPECT_EQ(p[i].ParamType(), pl::ptInput) << p[i].Name();
  }
  EXPECT_EQ(p[0].Name(), "CodigoEmpresa");
  EXPECT_EQ(p[2].Name(), "DataAfast");
  EXPECT_EQ(p[23].Name(), "DataAbono");
  EXPECT_EQ(p[50].Name(), "DiasEstabilidade");
  EXPECT_EQ(p[57].Name(), "EnviarDataTerminoESocial");
  EXPECT_EQ(p[2].DataType(), pl::ftTimeStamp);
  EXPECT_EQ(p[21].DataType(), pl::ftFloat);
  // A property is the parameter at its position; writing through it is
  // what the statements bind by name.
  d.DataAfast().SetAsDate(EncodeDate(2025, 7, 1));
  EXPECT_EQ(&d.DataAfast(), &d.Params().ParamByName("DATAAFAST"));
  EXPECT_FALSE(p[2].IsNull());
  d.DiasEstabilidade().SetAsInteger(30);  // declared a timestamp, holds an integer
  EXPECT_EQ(d.DiasEstabilidade().AsInteger(), 30);
  EXPECT_TRUE(d.CodigoEmpresa().IsNull());
}

TEST(FeriasColetivaRegras, ProjectedReturnCountsEveryDateToDisregard) {
  const pl::TDateTime inicio = EncodeDate(2025, 7, 1);
  EXPECT_EQ(staffdesk::ProjetarRetornoFerias(inicio, 20, {}), EncodeDate(2025, 7, 21));
  EXPECT_EQ(staffdesk::ProjetarRetornoFerias(inicio, 20, {EncodeDate(2025, 7, 4), EncodeDate(2025, 7, 9)}),
            EncodeDate(2025, 7, 23));
}

TEST(FeriasColetivaRegras, MP927WindowIncludesBothEnds) {
  struct {
    pl::TDateTime data;
    bool dentro;
  } casos[] = {{EncodeDate(2020, 3, 21), false},
               {EncodeDate(2020, 3, 22), true},
               {pl::EncodeDateTime(2020, 7, 19, 15, 0, 0), true},
               {EncodeDate(2020, 7, 20), false}};
  for (const auto& c : casos) EXPECT_EQ(staffdesk::DentroVigenciaMP927(c.data), c.dentro) << c.data;
}

// Each company is compared with its own latest competence: a company that
// already calculated a later month stops the run even when another company
// comes first, and companies at different months may run together.
TEST(FeriasColetivaRegras, CompetencesAreCheckedPerCompany) {
  const pl::TDateTime jul = EncodeDate(2025, 7, 1), ago = EncodeDate(2025, 8, 1), jun = EncodeDate(2025, 6, 1);
  struct Caso {
    const char* nome;
    std::vector<TnCompetInicioFerias> inicio;
    std::vector<TnUltimaCompet> ultimas;
    bool superior;
    std::vector<int> recalcular;  // companies
  } casos[] = {
      {"none at the start", {}, {{1, 1, ago}}, false, {}},
      {"one company, same month", {{1, jul}}, {{1, 1, jul}}, false, {1}},
      {"one company, later month", {{1, jul}}, {{1, 1, ago}, {1, 8, jul}}, true, {}},
      {"second company later", {{1, jul}, {2, jul}}, {{1, 1, jul}, {2, 1, ago}}, true, {}},
      {"two companies, two months", {{1, jun}, {2, jul}}, {{1, 1, jun}, {2, 1, jul}}, false, {1, 2}},
      {"type 8 as the latest row passes without recalculation", {{1, jul}}, {{1, 8, jul}, {1, 1, jun}}, false, {}},
      {"type 1 wins a tie", {{1, jul}}, {{1, 8, jul}, {1, 1, jul}}, false, {1}},
      {"no latest row", {{3, jul}}, {{1, 1, jul}}, true, {}},
  };
  for (const Caso& c : casos) {
    const auto r = staffdesk::VerificarCompetencias(c.inicio, c.ultimas);
    EXPECT_EQ(r.Superior, c.superior) << c.nome;
    std::vector<int> empresas;
    for (const auto& u : r.Recalcular) {
      empresas.push_back(u.Empresa);
      EXPECT_EQ(u.Tipo, 1) << c.nome;
    }
    EXPECT_EQ(empresas, c.recalcular) << c.nome;
  }
}

}  // namespace

namespace {

// A balance short of the days asked ends the run's enjoyment at its last
// day and returns the next day, past the dates to disregard it covers.
TEST(FeriasColetivaRegras, ReturnDateOfAShortBalance) {
  const pl::TDateTime inicio = EncodeDate(2025, 7, 1), painel = EncodeDate(2025, 7, 16);
  struct Caso {
    const char* nome;
    double dias, ferColet, abonoColet, abono, saldo;
    std::vector<pl::TDateTime> datas;
    pl::TDateTime fim, retorno;
    double abonoColetDepois;
    bool somar;
  } casos[] = {
      {"balance covers what is left", 15, 15, 0, 0, 15, {}, 0, painel, 0, false},
      {"12 of 15", 12, 15, 0, 0, 12, {}, EncodeDate(2025, 7, 12), EncodeDate(2025, 7, 13), 0, false},
      {"12 of 15, one date inside", 12, 15, 0, 0, 12, {EncodeDate(2025, 7, 5), EncodeDate(2025, 8, 20)},
       EncodeDate(2025, 7, 12), EncodeDate(2025, 7, 14), 0, false},
      {"2.5 bonus days left", 12.5, 10, 5, 5, 12.5, {}, EncodeDate(2025, 7, 17), EncodeDate(2025, 7, 11), 2.5, true},
  };
  for (const Caso& c : casos) {
    staffdesk::TnRetornoFerias e;
    e.DiasFerColet = c.ferColet;
    e.DiasAbonoColet = c.abonoColet;
    e.DiasAbono = c.abono;
    e.DiasSaldo = c.saldo;
    staffdesk::CalcularDataRetornoFerias(c.dias, inicio, painel, c.datas, e);
    EXPECT_EQ(e.DataFinalFer, c.fim) << c.nome;
    EXPECT_EQ(e.DataRetornoFerias, c.retorno) << c.nome;
    EXPECT_DOUBLE_EQ(e.DiasAbonoColet, c.abonoColetDepois) << c.nome;
    EXPECT_EQ(e.SomarDiasDesconsiderar, c.somar) << c.nome;
  }
}

}  // namespace
