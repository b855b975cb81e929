// The record-sheet base and its loaders on Firebird.
#include "staffdesk/tests/support/CasosFichaRegistroBase.h"
#include "staffdesk/tests/support/CasosFichaRegistroEventos.h"
#include "staffdesk/tests/support/CasosFichaRegistroRel.h"
#include "staffdesk/tests/support/CasosFichaRegistroTela.h"

namespace {

class FichaRegistroBaseFb : public teste::CasosFichaRegistroBase {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_BASE(FichaRegistroBaseFb)
CASOS_FICHA_REGISTRO_EVENTOS(FichaRegistroBaseFb)

class FichaRegistroTelaFb : public teste::CasosFichaRegistroTela {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_TELA(FichaRegistroTelaFb)

class FichaRegistroRelFb : public teste::CasosFichaRegistroRel {
 protected:
  pl::TTipoCon Tipo() const override { return pl::TTipoCon::FireBird; }
};

CASOS_FICHA_REGISTRO_REL(FichaRegistroRelFb)

// Minutes as the working-time histories print them, in hours and minutes or
// in hundredths of an hour; no database.
TEST(FichaRegistroTextoHora, MinutosEmHorasOuCentesimos) {
  struct Caso {
    const char* horaCent;
    pl::Variant minutos;
    const char* texto;
  };
  const Caso casos[] = {
      {"0", pl::Variant(480), "08:00"},   {"0", pl::Variant(605), "10:05"},  {"0", pl::Variant(0), "00:00"},
      {"0", pl::Variant(-75), "-01:15"},  {"0", pl::Variant(1500), "25:00"}, {"0", pl::Variant(59.6), "01:00"},
      {"1", pl::Variant(90), "1,50"},     {"1", pl::Variant(601), "10,01"},  {"1", pl::Variant(59), "0,98"},
      {"1", pl::Variant(-45), "-0,75"},   {"1", pl::Variant(0), "0,00"},     {"0", pl::Variant::Null(), ""},
  };
  for (const Caso& c : casos) {
    teste::TnFichaRegistroTeste f;
    f.FHoraCent = c.horaCent;
    EXPECT_EQ(f.TextoHora(c.minutos), c.texto) << "gHoraCent " << c.horaCent << ", esperado " << c.texto;
  }
}

}  // namespace
