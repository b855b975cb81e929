// The averages consultation on Firebird, and how it copies the engine's lines.
#include "staffdesk/consultations/nmoxDPConsultaMedia.h"
#include "staffdesk/tests/support/CasosConsultaMedia.h"

namespace {

// Binds the shared consultation cases to Firebird through Tipo, and separately feeds hand-built
// engine lines to CopiarMediasEvento to check the totals and lists it accumulates in one result
// across several events.
class ConsultaMediaFb : public teste::CasosConsultaMedia {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_CONSULTA_MEDIA(ConsultaMediaFb)

std::unique_ptr<TnMediaCalculo> LinhaMedia(int eventoRef, int eventoUtil, bool usada,
                                           std::vector<std::tuple<int, double, bool>> meses) {
  auto l = std::make_unique<TnMediaCalculo>();
  l->FCodigoEventoRef = eventoRef;
  l->FCodigoEventoUtil = eventoUtil;
  l->FUtilizadoNoCalculo = usada;
  l->FDivisor = 2;
  l->FValorEvento = 50;
  l->FDataInicial = pl::EncodeDate(2025, 1, 1);
  // Months are numbered by position from January 2025, and unused ones advance the counter too, so
  // three entries become January, February and March.
  int mes = 1;
  for (auto [periodo, valor, usado] : meses) {
    auto m = std::make_unique<TnMediaCompetenciaValor>();
    m->FCodigoPerCalculo = periodo;
    m->FValorEvento = valor;
    m->FReferenciaEvento = valor;
    m->FUtilizadoMedia = usado;
    m->FCompetencia = pl::EncodeDate(2025, mes++, 1);
    // The line takes ownership of the month here, so m is empty afterwards.
    l->FCompetencias.Add(std::move(m));
  }
  return l;
}

// Event 301 has a line for 21 without months, which leaves no used event, and one for 22 with a
// month, so the list ends as 20 and 22.
TEST(ConsultaMediaCopia, ALineWithoutMonthsKeepsTheUsedEventsOfEarlierEvents) {
  staffdesk::TnMediasConsultadas r;
  auto descr = [](int e) { return "Evento " + std::to_string(e); };
  std::vector<std::unique_ptr<TnMediaCalculo>> a, b;
  a.push_back(LinhaMedia(300, 20, true, {{2, 100, true}, {0, 40, true}, {3, 70, false}}));
  b.push_back(LinhaMedia(301, 21, true, {}));
  b.push_back(LinhaMedia(301, 22, false, {{2, 30, true}}));
  // The event entry has to exist before the copy, because the index passed to CopiarMediasEvento
  // points at it.
  r.Eventos.emplace_back().Codigo = 300;
  staffdesk::CopiarMediasEvento(r, 0, a, "", false, descr);
  r.Eventos.emplace_back().Codigo = 301;
  staffdesk::CopiarMediasEvento(r, 1, b, "", false, descr);
  ASSERT_EQ(r.EventosUtil.size(), 2u);
  EXPECT_EQ(r.EventosUtil[0].CodigoEventoUtil, 20);
  EXPECT_EQ(r.EventosUtil[0].DescrEvento, "Evento 20");
  // used months only: 100 + 40
  EXPECT_DOUBLE_EQ(r.EventosUtil[0].ValorEvento, 140);
  EXPECT_EQ(r.EventosUtil[1].CodigoEventoUtil, 22);
  EXPECT_EQ(r.EventosUtil[1].UtilizadoCalculo, "Não");
  // the event's totals: used months of used lines over the divisor
  EXPECT_DOUBLE_EQ(r.Eventos[0].Valor, 70);
  EXPECT_DOUBLE_EQ(r.Eventos[0].ValorEvento, 50);
  EXPECT_DOUBLE_EQ(r.Eventos[1].Valor, 0) << "a line not used in the calculation adds to its used event only";
  EXPECT_DOUBLE_EQ(r.EventosUtil[1].ValorEvento, 30);
  // Three months of event 300 plus one of 301: unused months are listed too, and period 0 is shown
  // as "Rescisão".
  ASSERT_EQ(r.Compets.size(), 4u);
  EXPECT_EQ(r.Compets[1].PerCalculo, "Rescisão");
  EXPECT_EQ(r.Compets[0].PerCalculo, "2");
  EXPECT_EQ(r.Compets[2].UtilizadoMedia, "Não");
  EXPECT_EQ(r.Periodos.size(), 2u);
}

}  // namespace
