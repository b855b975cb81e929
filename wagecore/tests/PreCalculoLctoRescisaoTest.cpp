// Launched minutes in a termination: the termination movement, the values of
// the earlier complementary terminations, and the expired vacation settled in
// it by the days of its acquisition period; fixed events are never read.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/precalculation/nmoxOPrecalculoLcto.h"
#include "wagecore/tests/PreCalculoTesteApoio.h"

namespace {

using namespace teste_precalculo;

// The month runs 30 days, and the 15 June dismissal of the expired vacation cases falls inside it.
const pl::TDateTime kJunho = EncodeDate(2024, 6, 1);
const pl::TDateTime kFimJunho = EncodeDate(2024, 6, 30);

// One launched row of the termination movement. The unit of refer is not stored here: it is
// minutes under salary type 5 and days under type 1. With buscarUltValorCalc at "1" the value is
// looked up in earlier complementary terminations first; the default "0" keeps the row's own
// reference.
struct TMovim {
  const char* estrut;
  int evento;
  int complementar;
  double refer;
  int tipoAula = 0;
  const char* buscarUltValorCalc = "0";
};

// Each row is matched to the field list by position, so a new column must go at the same place in
// both. The key ends in Complementar, which lets one event hold a row for each complementary
// termination.
std::unique_ptr<pl::TnClientDataSet> RescisaoMovim(const std::vector<TMovim>& linhas) {
  std::vector<std::vector<Variant>> l;
  for (const auto& m : linhas)
    l.push_back({kEmpresa, kFunc, m.estrut, m.evento, m.complementar, m.refer, m.tipoAula,
                 std::string(m.buscarUltValorCalc)});
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"}, {"Complementar"}, {"ReferEvento", pl::ftFloat},
                                  {"CodigoProfTipoAula"}, {"BuscarUltValorCalc", pl::ftString}},
                                 l, "CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO;COMPLEMENTAR");
}

// Events calculated by earlier complementary terminations: number, structure,
// event, reference.
std::unique_ptr<pl::TnClientDataSet> RescisaoEvento(const std::vector<std::tuple<int, std::string, int, double>>& linhas) {
  std::vector<std::vector<Variant>> l;
  // The name carries an underscore because compl is a reserved operator word in C++. Procedure 1
  // and base 0.0 are fixed, so only the reference can tell the rows apart in a result.
  for (const auto& [compl_, estrut, evento, refer] : linhas) l.push_back({kEmpresa, kFunc, compl_, estrut, evento, 1, 0.0, refer});
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Complementar"}, {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"}, {"CodigoProced"}, {"BaseEvento", pl::ftFloat},
                                  {"ReferEvento", pl::ftFloat}},
                                 l, "");
}

// A single fixed event with class type 0. Its reference should be a value that no expected result
// contains, so that reading it would show.
std::unique_ptr<pl::TnClientDataSet> EventoFixo(const char* estrut, int evento, double refer) {
  return teste_container::Cursor({{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"CodigoEstrut", pl::ftString}, {"CodigoEvento"},
                                  {"ReferEvento", pl::ftFloat}, {"CodigoProfTipoAula"}},
                                 {{kEmpresa, kFunc, estrut, evento, refer, 0}},
                                 "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento");
}

// The vacation start stays at 1 June 2024; only the start of the acquisition period and its
// vacation days vary between cases.
std::unique_ptr<pl::TnClientDataSet> PeriodoVencido(pl::TDateTime inicio, double diasFerias) {
  return teste_container::Cursor({{"CODIGOEMPRESA"}, {"CodigoFuncContr"}, {"DATAINICIAL", pl::ftDate},
                                  {"DATAINICIALFERIAS", pl::ftDate}, {"DIASFERIAS", pl::ftFloat}, {"SEQRECIBOFERIAS"}},
                                 {{kEmpresa, kFunc, D(inicio), D(EncodeDate(2024, 6, 1)), diasFerias, 1}}, "");
}

TEST(PreCalculoLctoRescisao, MovimentoDaRescisaoEComplementaresAnteriores) {
  const struct {
    const char* caso;
    int tipoSalario;  // 5: references in hours (minutes); 1: in days
    int complementar;
    std::vector<TMovim> movim;
    // Only numbers below the current complementary count. For the second one, event 10 gives 90.7
    // cut to 90, and the 70 of number 2 itself stays out. For the third one, with all events asked
    // for, 90 + 40 + 70 gives 200, including event 20, which has no movement row.
    std::vector<std::tuple<int, std::string, int, double>> anteriores;
    // Zero asks for the sum over all events of the structure; another number restricts it to that
    // event, as in 120 + 30 = 150 against 30 alone.
    int evento;
    bool achou;
    int minutos;
  } casos[] = {
      {"movimento em minutos, o evento fixo não conta", 5, 0, {{"02.07.01.01", 10, 0, 120}}, {}, 0, true, 120},
      {"dois eventos da estrutura", 5, 0, {{"02.07.01.01", 10, 0, 120}, {"02.07.01.01", 20, 0, 30}}, {}, 0, true, 150},
      {"só o evento pedido", 5, 0, {{"02.07.01.01", 10, 0, 120}, {"02.07.01.01", 20, 0, 30}}, {}, 20, true, 30},
      {"referência em dias", 1, 0, {{"02.07.01.01", 10, 0, 2}}, {}, 0, true, 960},
      {"sem movimento", 5, 0, {{"02.07.02.01", 10, 0, 120}}, {}, 0, false, 0},
      // The second complementary takes what the first calculated, whole
      // minutes cut, instead of its own reference.
      {"valor da complementar anterior", 5, 2, {{"02.07.01.01", 10, 2, 500, 0, "1"}},
       {{1, "02.07.01.01", 10, 90.7}, {1, "02.07.01.01", 20, 40}, {2, "02.07.01.01", 10, 70}}, 10, true, 90},
      {"complementares anteriores, todos os eventos", 5, 3, {{"02.07.01.01", 10, 3, 500, 0, "1"}},
       {{1, "02.07.01.01", 10, 90.7}, {1, "02.07.01.01", 20, 40}, {2, "02.07.01.01", 10, 70}}, 0, true, 200},
      // Nothing calculated before: the movement's own minutes.
      {"complementar anterior sem cálculo", 5, 2, {{"02.07.01.01", 10, 2, 500, 0, "1"}}, {}, 10, true, 500},
      // A movement of a later complementary ends the first pass; the second
      // reads every movement.
      {"movimento de complementar posterior", 5, 1, {{"02.07.01.01", 10, 2, 75, 0, "1"}},
       {{1, "02.07.01.01", 10, 90}}, 10, true, 75},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    TCenario cen(kJunho, kFimJunho, tncfRescisao, k.tipoSalario);
    // Turns references in days into minutes: 2 days × 480 = 960.
    cen.c.FCargaDiaria = 480;
    cen.c.FRescisaoComplementar = static_cast<std::int16_t>(k.complementar);
    cen.c.curRescisaoMovim = RescisaoMovim(k.movim);
    cen.c.curRescisaoEvento = RescisaoEvento(k.anteriores);
    // Same structure and event as most movement rows, so a read of it would disturb the totals. It
    // also matches in the case without movement, which must still report nothing found.
    cen.c.FcurEventoFixo = EventoFixo("02.07.01.01", 10, 999);
    TnMoxOPrecalculoLcto lcto(&cen.c);
    std::int32_t valor = 0;
    EXPECT_EQ(lcto.ChecarLancamento("02.07.01.01", 0, valor, k.evento), k.achou);
    EXPECT_EQ(valor, k.minutos);
  }
}

// Under the new teacher calculation the earlier complementary's value of the
// movement's class type is taken.
TEST(PreCalculoLctoRescisao, ComplementarAnteriorDoProfessor) {
  TCenario cen(kJunho, kFimJunho, tncfRescisaoCompl, 5);
  cen.c.FRescisaoComplementar = 2;
  cen.c.FUtilCalcProfNovo = true;
  cen.c.curRescisaoMovim = RescisaoMovim({{"02.07.01.01", 10, 2, 500, 3, "1"}});
  // The value without class type, 90, differs from the 45 expected, so the test shows which of the
  // two cursors was used.
  cen.c.curRescisaoEvento = RescisaoEvento({{1, "02.07.01.01", 10, 90}});
  // The row of class type 4 comes first on purpose: taking the first match by event alone would
  // give 11. The movement's type 3 selects 45.9, cut to 45.
  cen.c.FcurRescisaoEventoProf = teste_container::Cursor(
      {{"CodigoEmpresa"}, {"CodigoFuncContr"}, {"Complementar"}, {"CodigoEvento"}, {"CodigoProfTipoAula"},
       {"BaseEvento", pl::ftFloat}, {"ReferEvento", pl::ftFloat}},
      {{kEmpresa, kFunc, 1, 10, 4, 0.0, 11.0}, {kEmpresa, kFunc, 1, 10, 3, 0.0, 45.9}}, "");
  TnMoxOPrecalculoLcto lcto(&cen.c);
  std::int32_t valor = 0;
  EXPECT_TRUE(lcto.ChecarLancamento("02.07.01.01", 0, valor, 10));
  EXPECT_EQ(valor, 45);
}

// Expired vacation of a receipt settled in the termination: the launched
// days prorated to the acquisition period's vacation days, only once the
// period was complete before the dismissal.
TEST(PreCalculoLctoRescisao, FeriasVencidasPelosDiasDoPeriodo) {
  const struct {
    const char* caso;
    int tipoSalario;
    const char* estrut;
    bool reciboFeriasRescisao;
    // A start on 2 January 2023 completes its year well before the dismissal. A start on 16 June
    // 2023 reaches its anniversary on 16 June 2024, one day past the dismissal, and yields 0.
    pl::TDateTime inicioPeriodo;
    int minutos;
  } casos[] = {
      {"horas: 2400 / 30 × 20", 5, "05.10.01.01", true, EncodeDate(2023, 1, 2), 1600},
      {"noturnas", 5, "05.10.02.01", true, EncodeDate(2023, 1, 2), 1600},
      {"dias: 2 × 480 / 30 × 20", 1, "05.10.01.01", true, EncodeDate(2023, 1, 2), 640},
      {"período completo só depois da demissão", 5, "05.10.01.01", true, EncodeDate(2023, 6, 16), 0},
      {"fora do recibo da rescisão: o lançamento inteiro", 5, "05.10.01.01", false, EncodeDate(2023, 1, 2), 2400},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    TCenario cen(kJunho, kFimJunho, tncfRescisao, k.tipoSalario);
    cen.c.FCargaDiaria = 480;
    // When false, the same expired period is still loaded but must not reduce the launched 2400
    // minutes.
    cen.c.FReciboFeriasRescisao = k.reciboFeriasRescisao;
    // The divisor of the proration. It differs from the period's 20 vacation days, since equal
    // values would cancel out and hide a skipped proration.
    cen.c.FDiasFeriasVencidasRescisao = 30;
    cen.c.FDataDemFunc = EncodeDate(2024, 6, 15);
    const double refer = k.tipoSalario == 5 ? 2400 : 2;
    cen.c.curRescisaoMovim = RescisaoMovim({{k.estrut, 40, 0, refer}});
    cen.c.curPeriodoAquiVencido = PeriodoVencido(k.inicioPeriodo, 20);
    TnMoxOPrecalculoLcto lcto(&cen.c);
    std::int32_t valor = 0;
    // The launch counts as found even where the incomplete period brings the minutes to 0, so the
    // return value must not be read as "there are minutes".
    EXPECT_TRUE(lcto.ChecarLancamento(k.estrut, 0, valor, 40));
    EXPECT_EQ(valor, k.minutos);
  }
}

}  // namespace
