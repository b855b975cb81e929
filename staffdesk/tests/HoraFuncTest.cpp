// The employee hours consultation on Firebird, and how it lays out the
// pre-calculation's entries.
#include "staffdesk/consultations/nmoxDPHoraFunc.h"
#include "staffdesk/tests/support/CasosHoraFunc.h"

namespace {

// Runs the shared database cases on Firebird, then checks the grid filling with no database at
// all. PreCalculoFalso keeps days and situations in maps, and its Fonte hands them over as
// callbacks that PreencherHorasSituacao uses to fill the two data sets. Linhas turns those data
// sets into text rows that the tests compare.
class HoraFuncFb : public teste::CasosHoraFunc {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_HORA_FUNC(HoraFuncFb)

// A pre-calculation of a few days, by hand.
struct PreCalculoFalso {
  std::map<int, std::vector<TDadosPreCalc>> dias;
  std::map<int, TDadosSituacao> situacoes;
  // The callbacks capture this, so the object must outlive the source and stay in place while it
  // is used.
  staffdesk::TnFontePreCalculo Fonte(int formaCalculo = 1) {
    staffdesk::TnFontePreCalculo f;
    f.FormaCalculo = formaCalculo;
    // Gives the last index, not the count: three entries give 2, and a day not in the map gives
    // -1. Testing with count first keeps operator[] from adding an empty day.
    f.HighPeriodo = [this](int d) { return dias.count(d) ? int(dias[d].size()) - 1 : -1; };
    f.Dados = [this](int d, int i) -> const TDadosPreCalc* {
      return dias.count(d) && i < int(dias[d].size()) ? &dias[d][std::size_t(i)] : nullptr;
    };
    f.HoraSituacao = [this](int t) -> const TDadosSituacao* {
      return situacoes.count(t) ? &situacoes[t] : nullptr;
    };
    return f;
  }
};

TDadosPreCalc Entrada(pl::TDateTime data, int codigoSit, int tipoSit, int tipoHorario, int diurna, int noturna) {
  return TDadosPreCalc(data, codigoSit, static_cast<TnTipoSit>(tipoSit), 3, 0, 0,
                       static_cast<TTipoHorarios>(tipoHorario), diurna, noturna, false);
}

std::vector<std::string> Linhas(pl::TnClientDataSet& ds, const std::vector<std::string>& campos) {
  std::vector<std::string> r;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    std::string l;
    // A bar goes in only once the row has text, so the first field asked for should be one that is
    // filled.
    for (const std::string& c : campos) l += (l.empty() ? "" : "|") + ds.FieldByName(c)->AsString();
    r.push_back(l);
  }
  return r;
}

TEST(HoraFuncGrade, SituationsOfADayAreListedWithoutEmptyEntriesAndHoursGoToTheirRows) {
  PreCalculoFalso p;
  const pl::TDateTime d1 = pl::EncodeDate(2025, 6, 2);
  // The middle entry has situation 0 and is dropped, leaving 10;12. The day's total is 240 + 180 +
  // 60 = 480.
  p.dias[1] = {Entrada(d1, 10, 1, 1, 240, 0), Entrada(d1, 0, 0, 1, 0, 0), Entrada(d1, 12, 2, 1, 180, 60)};
  // no date: no column unless paid by the hour
  p.dias[2] = {Entrada(0, 1, 1, 1, 480, 0)};
  // Situation 1 with no minutes is still listed, as the DSR day.
  p.dias[4] = {Entrada(pl::EncodeDate(2025, 6, 4), 1, 1, 5, 0, 0)};
  p.situacoes[1] = TDadosSituacao(tntsTrabalhando, 240, 0);
  p.situacoes[2] = TDadosSituacao(tntsFerias, 180, 60);
  p.situacoes[95] = TDadosSituacao(static_cast<TnTipoSit>(95), 60, 0);
  p.situacoes[99] = TDadosSituacao(static_cast<TnTipoSit>(99), 120, 0);
  staffdesk::TnGradesHoraFunc g;
  auto minutos = [](double m) { return m <= 0 ? std::string() : std::to_string(static_cast<int>(m)); };
  staffdesk::PreencherHorasSituacao(p.Fonte(), minutos, g);
  EXPECT_EQ(Linhas(g.Dias, {"Data", "Situacao", "TipoSituacao", "HrsNormaisDiurnas", "HrsAfastDiurno",
                            "HrsAfastNoturno", "DSRDiurno", "QtdHorasDia", "TipoHorario"}),
            (std::vector<std::string>{"02/06/2025|10;12|1;2|240|180|60||480|Normal", "04/06/2025|1|1||||||DSR"}));
  // 99 listed but out of the total, 95 never listed
  EXPECT_EQ(Linhas(g.Situacoes, {"Situacao", "HorasDiurnas", "HorasNoturnas", "TotalHoras"}),
            (std::vector<std::string>{"Trabalhando|240||240", "Férias|180|60|240", "Faltas|120||120",
                                      "Total Geral|420|60|480"}));
  // Filling the same grids again replaces their rows: 3 is days 1, 2 and 4, where adding to the
  // earlier 2 would give 5.
  staffdesk::PreencherHorasSituacao(p.Fonte(2), minutos, g);
  EXPECT_EQ(g.Dias.RecordCount(), 3) << "paid by the hour, a day without date still gets its column";
}

TEST(HoraFuncGrade, ClassificationOfAnEntry) {
  using staffdesk::ClassificarHoras;
  EXPECT_EQ(ClassificarHoras(1, 1, false), staffdesk::lhNormal);
  EXPECT_EQ(ClassificarHoras(72, 3, false), staffdesk::lhDSR);
  // The flag turns 72 on schedule type 3 from DSR into normal, but 1 on type 6 is DSR even with
  // it. A result of -1 is none of the classes.
  EXPECT_EQ(ClassificarHoras(72, 3, true), staffdesk::lhNormal);
  EXPECT_EQ(ClassificarHoras(1, 6, true), staffdesk::lhDSR);
  EXPECT_EQ(ClassificarHoras(1, 2, false), -1);
  EXPECT_EQ(ClassificarHoras(79, 0, false), staffdesk::lhIntra);
  EXPECT_EQ(ClassificarHoras(10, 6, false), staffdesk::lhAfast);
  EXPECT_EQ(ClassificarHoras(10, 7, false), -1);
  EXPECT_EQ(staffdesk::DescricaoSituacao(14), "Licença Maternidade");
  EXPECT_EQ(staffdesk::DescricaoSituacao(12), "");
  EXPECT_EQ(staffdesk::DescricaoTipoHorario(6), "Feriado");
  EXPECT_EQ(staffdesk::DescricaoTipoHorario(7), "");
}

}  // namespace
