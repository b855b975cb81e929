// The demo's termination forms printed as PDF through the host, embedded
// Firebird; the form's references in their printed forms.
#include "staffdesk/termination-filings/nmoxRRTermoRescisaoCtroTrab.h"
#include "staffdesk/tests/support/CasosTRCTDemo.h"

namespace {

class TRCTDemoFb : public teste_demo::CasosFolhaDemo {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_TRCT_DEMO(TRCTDemoFb)

TEST(TRCTReferencia, MinutesPrintAsHoursPercentagesWithTheirSignAndZeroAsNothing) {
  const struct {
    int Tipo;
    double Referencia;
    const char* Texto;
  } casos[] = {
      {1, 6600, "110:00"},  // 15 days of 440 minutes
      {1, 1100, "18:20"},   {1, 59, "0:59"},      {3, 33.333333, "33,33%"}, {3, 40, "40,00%"},
      {2, 8, "8,00"},       {7, 1234.5, "1.234,50"}, {0, 0, ""},            {1, 0, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(staffdesk::ReferenciaTRCT(c.Tipo, c.Referencia), c.Texto) << c.Tipo << " " << c.Referencia;
}

}  // namespace
