/*
 * Checks how _CalcularPropFerias cuts a calculated event value down to the part of a vacation
 * receipt that falls in the current month. The fixture supplies one receipt from 16 March to 14
 * April 2024 in two forms, an object in the container's list and a row of paid events, which must
 * agree on dates and sequence. A test sets the month, adds the receipt with its days or hours, and
 * passes the full value through Proporcionalizar. Other cases vary the weighting, by days, month
 * lengths, night hours or class-type hours, and one test covers the night share of a value on its
 * own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "wagecore/tests/ProcedimentoTesteApoio.h"

namespace {

using namespace teste_procedimento;
using pl::EncodeDate;
using teste_container::Cursor;
using teste_container::D;
using teste_container::TColuna;

// The event, the paid row and the pack share this code and structure. Changing it in one place
// only would break the match between them.
constexpr int kEvento = 100;
const std::string kEstrut = "03.01.03.01";

// Leaves the month and the receipt to the tests, because the container holds no receipt until
// Recibo is called.
class PropFerias : public ::testing::Test {
 protected:
  void SetUp() override {
    s.c.FTemFerias = true;
    s.c.FCodigoTipoCalc = 1;
    // A field of a dataset can be written only in edit state, so the change is wrapped in Edit and
    // Post.
    s.c.FcurEvento->Edit();
    s.c.FcurEvento->Fields(5)->SetAsInteger(1);
    s.c.FcurEvento->Post();
    s.pack().SetEstruturaEventoPack(kEstrut);
    // By default the event is not hourly, which leads to the split by days. The apportioning
    // callback does nothing, as these tests look only at the resulting values.
    s.pack().FCalculoEhPorHora = [] { return false; };
    s.pack().FMontarRateioBase = [](int, int, std::int8_t) {};
    // The row of what the receipt paid for the event: 3000 over 30 days. Its start in C4 and
    // sequence in C5 repeat those of the receipt object.
    std::vector<pl::Variant> f(24, pl::Variant(0));
    f[0] = 1;
    f[1] = 7;
    f[2] = kEstrut;
    f[3] = kEvento;
    f[4] = D(EncodeDate(2024, 3, 16));
    f[5] = 1;
    f[7] = D(EncodeDate(2024, 4, 14));
    f[8] = D(EncodeDate(2024, 3, 14));
    f[9] = 3000.0;
    f[10] = 30.0;
    f[11] = 3000.0;
    f[18] = false;
    s.c.FcurFeriasEvento = Cursor(Colunas(24, {{2, pl::ftString},
                                               {4, pl::ftDate},
                                               {7, pl::ftDate},
                                               {8, pl::ftDate},
                                               {9, pl::ftFloat},
                                               {10, pl::ftFloat},
                                               {11, pl::ftFloat},
                                               {18, pl::ftBoolean}}),
                                  {f}, "C0;C1;C2;C3;C4");
  }
  // The container owns the receipt. The returned reference points to the object on the heap, so it
  // stays valid when the list grows, and tests use it to fill in the days or hours of the month.
  TDadosFerias& Recibo(int tipoRecibo = 1) {
    auto r = std::make_unique<TDadosFerias>();
    r->DataInicialFerias = r->DataFerias = EncodeDate(2024, 3, 16);
    r->DataFinalFerias = EncodeDate(2024, 4, 14);
    r->DiasFerias = 30;
    r->SeqReciboFerias = 1;
    r->DataPgto = EncodeDate(2024, 3, 14);
    r->TipoRecibo = tipoRecibo;
    s.c.FDadosFeriasRecibo.push_back(std::move(r));
    return *s.c.FDadosFeriasRecibo.back();
  }
  // March as the competence, in calculation period 10. The receipt has 16 days in it, from the
  // 16th to the 31st, and the other 14 fall in April.
  void Marco() {
    s.c.FCompet = s.c.FDataInicial = EncodeDate(2024, 3, 1);
    s.c.FDataFinal = EncodeDate(2024, 3, 31);
    s.c.FCodigoPerCalc = 10;
    Recibo().DiasMesFerias = 16;
  }
  // Starts from clean base and reference totals, with the full calculated value as input. The call
  // replaces that value by the month's part, or returns false and leaves it alone.
  bool Proporcionalizar(double calculado) {
    s.pack().FResultadoBase = 0;
    s.pack().FResultadoReferencia = 0;
    s.pack().SetResultadoValorPack(calculado);
    return s.pack()._CalcularPropFerias(kEvento);
  }

  TCenario s{{{.Codigo = kEvento, .Estrut = kEstrut}}};
};

// 3000 / 30 * 16 = 1600 belongs to March. That amount is recorded as a discount entry for period
// 10 and also goes to event 13979.
TEST_F(PropFerias, ReciboQueComecaNoMesDaSuaParte) {
  Marco();
  EXPECT_TRUE(Proporcionalizar(3000));
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 1600);
  ASSERT_EQ(s.c.FFeriasEvDcto.size(), 1u);
  EXPECT_DOUBLE_EQ(s.c.FFeriasEvDcto[0]->Valor, 1600);
  EXPECT_EQ(s.c.FFeriasEvDcto[0]->CodigoPerCalculo, 10);
  EXPECT_DOUBLE_EQ(s.Evento(13979).Valor, 1600);
  // The rest of the calculated value goes to the vacation difference.
  EXPECT_DOUBLE_EQ(s.Evento(13980).Valor, 1400);
  EXPECT_DOUBLE_EQ(s.pack().FDiferencaValor, 1400);
}

// In the closing month the result is what remains: 3000 less the 1600 already discounted in period
// 10 gives 1400. The entry is tied to the receipt by the same start date and sequence.
TEST_F(PropFerias, ReciboQueTerminaNoMesTiraOQueJaFoiDescontado) {
  s.c.FCompet = s.c.FDataInicial = EncodeDate(2024, 4, 1);
  s.c.FDataFinal = EncodeDate(2024, 4, 30);
  s.c.FCodigoPerCalc = 11;
  Recibo().DiasMesFerias = 14;
  std::vector<pl::Variant> d(14, pl::Variant(0));
  d[0] = 1;
  d[1] = 7;
  d[2] = kEvento;
  d[3] = D(EncodeDate(2024, 3, 16));
  d[4] = 1;
  d[5] = 10;
  d[9] = 1600.0;
  d[10] = 1;
  s.c.FcurFeriasEvDcto = Cursor(
      Colunas(14, {{3, pl::ftDate}, {7, pl::ftFloat}, {8, pl::ftFloat}, {9, pl::ftFloat}}), {d}, "C0;C1;C2");
  EXPECT_TRUE(Proporcionalizar(3000));
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 1400);
}

// March has 31 days and April 30, so the shares 16/31 and 14/30 are brought to a common scale as
// 16 * 30 = 480 and 14 * 31 = 434. March gets 3000 / 914 * 480, or 1575.49 after rounding.
TEST_F(PropFerias, PesoPelosDiasDosMeses) {
  Marco();
  // Monthly vacation payment by the days of the month.
  std::vector<pl::Variant> sind(5, pl::Variant(0));
  sind[3] = 4;
  s.c.curSindicato = Cursor(Colunas(5, {}), {sind});
  EXPECT_TRUE(Proporcionalizar(3000));
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, pl::RoundValor(3000.0 / (14 * 31 + 16 * 30) * (16 * 30), 2));
}

// Two outcomes are kept apart: a receipt of type 3 returns true but leaves no discount entry,
// while an excluded structure or a calculation without vacation returns false.
TEST_F(PropFerias, EntradasQueNaoProporcionam) {
  Recibo(3);
  s.c.FCompet = s.c.FDataInicial = EncodeDate(2024, 3, 1);
  s.c.FDataFinal = EncodeDate(2024, 3, 31);
  // A receipt settled in a termination is ignored.
  EXPECT_TRUE(Proporcionalizar(3000));
  EXPECT_TRUE(s.c.FFeriasEvDcto.empty());
  for (const char* e : {"03.01.51.02", "03.02.51.02", "01.01.01.01"}) {
    s.pack().SetEstruturaEventoPack(e);
    EXPECT_FALSE(Proporcionalizar(3000)) << e;
    EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 3000) << e;
  }
  s.pack().SetEstruturaEventoPack(kEstrut);
  s.c.FTemFerias = false;
  EXPECT_FALSE(Proporcionalizar(3000));
}

// The night part of 600 is first taken by total hours: 600 * 120 / (120 + 480) = 120.
TEST(PropFeriasNoturno, ParteNoturnaDoValor) {
  TCenario s{{{.Codigo = 100}, {.Codigo = 10}}};
  s.Calculado(10, 600);
  s.pack().FGetTotalHorasNoturnas = [] { return 120; };
  s.pack().FGetTotalHorasDiurnas = [] { return 480; };
  EXPECT_DOUBLE_EQ(s.pack()._CalcularValorTipo(100, 10, 6), 120);
  // Union rule 2: over working and rest minutes, by the launched night minutes.
  std::vector<pl::Variant> sind(118, pl::Variant(0));
  sind[117] = 2;
  s.c.curSindicato = Cursor(Colunas(118, {}), {sind});
  s.c.FHorasUteis = std::make_unique<TDadosSituacao>(tntsFaltas, 400, 0);
  s.c.FDSRNormal = std::make_unique<TDadosSituacao>(tntsFaltas, 100, 0);
  s.c.FDSRFeriados = std::make_unique<TDadosSituacao>(tntsFaltas, 100, 0);
  // Under rule 2 the 120 night minutes from the callback no longer count, so the result is 0 until
  // launched night minutes exist.
  EXPECT_DOUBLE_EQ(s.pack()._CalcularValorTipo(100, 10, 6), 0);
  s.c.FHorasNoturnasLancadas = std::make_unique<TDadosSituacao>(tntsFaltas, 0, 60);
  // The divisor is 400 + 100 + 100 = 600 minutes, so 60 launched minutes give 600 / 600 * 60 = 60.
  EXPECT_DOUBLE_EQ(s.pack()._CalcularValorTipo(100, 10, 6), 60);
}

// When the event's base is a night event, the split follows the receipt's night hours instead of
// its days, which would have given 1600.
TEST_F(PropFerias, NoturnasNaBasePelasHorasNoturnasDoRecibo) {
  s.c.FCompet = s.c.FDataInicial = EncodeDate(2024, 3, 1);
  s.c.FDataFinal = EncodeDate(2024, 3, 31);
  s.c.FSeqReciboFerias = 1;
  TDadosFerias& r = Recibo();
  r.DiasMesFerias = 16;
  r.HorasEstrut03010201 = 600;
  r.HorasNoturnasMesFerias = 300;
  // The base event 10 must be found here with its night structure, and the base row is given the
  // same structure below.
  s.c.FCloneCurEvento =
      CursorEventos({{.Codigo = kEvento, .Estrut = kEstrut}, {.Codigo = 10, .Estrut = "03.01.02.01"}});
  s.c.FcurEventoBase = CursorBase({{.Evento = kEvento, .Sinal = 1, .Util = 10, .Tipo = 1}});
  s.c.FcurEventoBase->Edit();
  s.c.FcurEventoBase->Fields(4)->SetAsString("03.01.02.01");
  s.c.FcurEventoBase->Post();
  // The receipt paid 500 for the night base event.
  std::vector<pl::Variant> f(24, pl::Variant(0));
  f[0] = 1;
  f[1] = 7;
  f[2] = std::string("03.01.02.01");
  f[3] = 10;
  f[4] = D(EncodeDate(2024, 3, 16));
  f[5] = 1;
  f[11] = 500.0;
  f[18] = false;
  s.c.FcurFeriasEvento->AppendRecord(f);
  EXPECT_TRUE(Proporcionalizar(3000));
  // 500 of night base, 500 / 600 * 300 of it in the month: 3000 / 500 * 250.
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 1500);
}

// For an hourly event with class types kept apart, the hours come from the entry of the selected
// type and not from the receipt's totals.
TEST_F(PropFerias, PorHoraComAsHorasDoTipoDeAula) {
  s.c.FCompet = s.c.FDataInicial = EncodeDate(2024, 3, 1);
  s.c.FDataFinal = EncodeDate(2024, 3, 31);
  TDadosFerias& r = Recibo();
  r.HorasEstrut03010101 = 9000;  // hours of the whole receipt, not of the class type
  r.HorasDiurnasMesFerias = 100;
  // The month holds 400 + 200 = 600 of the type's 1000 + 200 = 1200 hours, so half of 3000 is
  // expected.
  r.HorasTipoAula[3] = {.HorasDiurnasMesFerias = 400,
                        .HorasNoturnasMesFerias = 200,
                        .HorasDiurnasFerias = 1000,
                        .HorasNoturnasFerias = 200};
  s.pack().FCalculoEhPorHora = [] { return true; };
  s.pack().FEventoTipoAulaSeparado = [] { return true; };
  s.pack().SetCodigoProfTipoAula(3);
  EXPECT_TRUE(Proporcionalizar(3000));
  EXPECT_DOUBLE_EQ(s.pack().FResultadoValor, 1500);
  s.pack().SetCodigoProfTipoAula(0);
}

}  // namespace
