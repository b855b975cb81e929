// Procedure 080: INSS already paid on the vacation receipts of the month, the
// vacation-difference events and the receipts of intermittent work, run
// through the engine's procedure frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/procedures/nmoxOProced080.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;
using teste_container::D;
constexpr int kINSS = 300;
// This event and kDifFerias are never run themselves; the procedure finds them through their
// structures in the table below, and the receipt rows carry this code.
constexpr int kINSSFerias = 301;
constexpr int kDifFerias = 302;
const pl::TDateTime kMarco = pl::EncodeDate(2024, 3, 1);
const pl::TDateTime kInicio = pl::EncodeDate(2024, 3, 11);

// The event table by structure: the vacation INSS event and the vacation
// difference event (column 11: it bears INSS on vacation).
void EventosPorEstrutura(THarnessProcedimento& h, bool difIncideINSS = true) {
  h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
      12,
      {{{1, kDifFerias}, {3, std::string("03.01.51.02")}, {11, difIncideINSS ? 1 : 0}},
       {{1, kINSSFerias}, {3, std::string("98.02.03.01")}}},
      false, {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
  // The index belongs to the cursor object, so it has to be set again whenever the cursor is
  // replaced; the lookup goes by structure.
  h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
}

// A row of the employee's vacation receipt events.
struct TLinhaFerias {
  // The defaults describe a row that counts, and each case overrides only what matters to it. The
  // cases use designated initializers, which must follow the declaration order, so fields cannot
  // be reordered freely.
  std::string Estrut = "98.02.03.01";
  int Evento = kINSSFerias;
  pl::TDateTime Inicio = kInicio;
  int Seq = 1;
  double Valor = 0;
  double Percentual = 0;
  pl::TDateTime InicioOrig = kInicio;
};

std::unique_ptr<pl::TnClientDataSet> CursorFerias(const std::vector<TLinhaFerias>& linhas) {
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : linhas)
    rows.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, l.Estrut, l.Evento, D(l.Inicio),
                    l.Seq, 0.0, l.Valor, l.Percentual, D(l.InicioOrig)});
  return teste_container::Cursor({{"CodigoEmpresa"},
                                  {"CodigoFuncContr"},
                                  {"CodigoEstrut", pl::ftString},
                                  {"CodigoEvento"},
                                  {"DataInicialFerias", pl::ftDate},
                                  {"SeqReciboFerias"},
                                  {"BaseEvento", pl::ftFloat},
                                  {"ValorEvento", pl::ftFloat},
                                  {"PercentualReciboFerias", pl::ftFloat},
                                  {"DataInicialFeriasORIG", pl::ftDate}},
                                 rows, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut;CodigoEvento;DataInicialFerias;SeqReciboFerias");
}

struct TRecibo {
  pl::TDateTime Inicio = kInicio;
  int Seq = 1;
  // DiasMes over Dias is the share of the receipt's INSS that belongs to the month: 10 of 30 days
  // takes a third.
  double Dias = 30, DiasMes = 30, Percentual = 0;
  pl::TDateTime InicioOrig = kInicio;
};

void Recibos(THarnessProcedimento& h, const std::vector<TRecibo>& recibos) {
  // Set along with the receipts, since the container keeps the flag and the list separately.
  h.c.FTemFerias = true;
  for (const auto& r : recibos) {
    auto d = std::make_unique<TDadosFerias>();
    d->DataInicialFerias = r.Inicio;
    d->DataInicialFeriasOrig = r.InicioOrig;
    d->SeqReciboFerias = r.Seq;
    d->DiasFerias = r.Dias;
    d->DiasMesFerias = r.DiasMes;
    d->PercentualReciboFerias = r.Percentual;
    // The container takes ownership of the receipt. Receipts are appended, so a second call on the
    // same harness adds to the first.
    h.c.FDadosFeriasRecibo.push_back(std::move(d));
  }
}

// Short bands of table 1; the contract type flags the vacation differences.
void Preparar(THarnessProcedimento& h, const std::string& estrut) {
  h.TipoContrato({{10, 1}, {3, true}});
  h.c.FcurFaixaINSS = teste::CursorFaixasINSS(teste::kFaixasCurtas);
  h.c.FCodigoPerCalc = 1;
  h.Evento(kINSS, estrut, 80, 3);
  // Installs the default event table, so a test that needs another one must replace it after
  // calling Preparar.
  EventosPorEstrutura(h);
}

class Ferias080Unico : public teste::TesteProcedimentos {};

// ---- INSS of the vacation receipts of the month ---------------------------------

struct TCasoFerias {
  const char* Nome;
  std::vector<TRecibo> Recibos;
  std::vector<TLinhaFerias> Linhas;
  double Valor;
  // Last and with a default, so that only the case without the vacation INSS event has to name it.
  bool SemEventoFerias = false;
};
using Ferias080 = teste::TesteProcedimentosCasos<TCasoFerias>;

TEST_P(Ferias080, ValorDoMes) {
  const TCasoFerias& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMarco);
  Preparar(h, "98.02.03.01");
  if (k.SemEventoFerias)
    h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
        12, {{{1, kDifFerias}, {3, std::string("03.01.51.02")}}}, false, {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
  // The cursor was just replaced and has lost the index that EventosPorEstrutura had set.
  if (k.SemEventoFerias) h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
  Recibos(h, k.Recibos);
  h.c.FcurFeriasEvento = CursorFerias(k.Linhas);
  // Value 0 and base 450: the base only shows up in the result, while the value must come from the
  // receipt rows.
  h.Calculado(13955, 0, 450);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  // When no receipt contributes, the base is 0 as well, although 450 was calculated.
  EXPECT_DOUBLE_EQ(r.Base, k.Valor == 0 ? 0 : 450) << k.Nome;
}

const pl::TDateTime kInicio2 = pl::EncodeDate(2024, 3, 25);

// A first receipt is shared out by days: 300 x 10 / 30 = 100. A later sequence without percentage
// counts whole, 300, despite having 5 of 15 days in the month; with a percentage it is shared
// again, 300 x 5 / 15 = 100. Two receipts add up: 100 + 200 x 7 / 20 = 170. A receipt with 0 days
// gives 0 and never reaches the division.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Ferias080,
    ::testing::Values(
        TCasoFerias{"30 dias, 10 no mês", {{.DiasMes = 10}}, {{.Valor = 300}}, 100},
        TCasoFerias{"segunda parcela sem percentual: inteira",
                    {{.Seq = 2, .Dias = 15, .DiasMes = 5}},
                    {{.Seq = 2, .Valor = 300}},
                    300},
        TCasoFerias{"segunda parcela com percentual: proporcional",
                    {{.Seq = 2, .Dias = 15, .DiasMes = 5, .Percentual = 50}},
                    {{.Seq = 2, .Valor = 300}},
                    100},
        TCasoFerias{"recibo sem dias: nada", {{.Dias = 0, .DiasMes = 0}}, {{.Valor = 300}}, 0},
        TCasoFerias{"linha de outra data original não conta",
                    {{.DiasMes = 10}},
                    {{.Valor = 300, .InicioOrig = pl::EncodeDate(2024, 2, 1)}},
                    0},
        TCasoFerias{"dois recibos somam",
                    {{.DiasMes = 10}, {.Inicio = kInicio2, .Seq = 1, .Dias = 20, .DiasMes = 7, .InicioOrig = kInicio2}},
                    {{.Valor = 300}, {.Inicio = kInicio2, .Valor = 200, .InicioOrig = kInicio2}},
                    170},
        TCasoFerias{"linha de outro evento e de outra sequência não conta",
                    {{.DiasMes = 10}},
                    {{.Evento = 999, .Valor = 300}, {.Seq = 2, .Valor = 300}},
                    0},
        TCasoFerias{"sem evento de INSS de férias na tabela", {{.DiasMes = 10}}, {{.Valor = 300}}, 0, true}));

// A later parcel of a vacation calculation leaves the one-third bonus of the
// previous parcel of the same receipt out of its base.
TEST_F(Ferias080Unico, ParcelaSemUmTercoDaAnterior080) {
  for (int seq : {2, 3}) {
    THarnessProcedimento h(50, kMarco);
    Preparar(h, "98.02.03.01");
    // The receipt being calculated stays at sequence 2 in both passes; the loop moves the bonus
    // row instead, to sequence 1 and then 2.
    h.c.FSeqReciboFerias = 2;
    h.c.curReciboFerias =
        THarnessProcedimento::CursorPosicional(10, {{{4, D(kInicio)}}}, true);
    // In the first pass the 100 sits in sequence 1, the parcel before, and 450 - 100 = 350. In the
    // second it sits in the receipt's own sequence and nothing is taken off. The row of 10 has a
    // percentage and is ignored in both passes; counting it would give 340 or 440.
    h.c.FcurFeriasEvento = CursorFerias({{.Estrut = "99.02.01.03.004", .Evento = 900, .Seq = seq - 1, .Valor = 100},
                                         {.Estrut = "99.02.01.03.004", .Evento = 900, .Seq = 1, .Valor = 10,
                                          .Percentual = 50}});
    h.Calculado(13955, 0, 450);
    const auto r = h.Executar(kINSS);
    // The receipt's own base 450; sequence 1 without percentage is the parcel before 2.
    const double base = seq == 2 ? 350 : 450;
    EXPECT_DOUBLE_EQ(r.Base, base) << seq;
  }
}

// ---- Vacation differences ----------------------------------------------------------

struct TCasoDiferenca {
  const char* Nome;
  double ValorFerias;  // INSS of the month's vacation receipt
  double ValorNormal;  // monthly INSS of earlier calculations
  double Valor, Base;
  bool Incide = true;
};
using DiferencaFerias080 = teste::TesteProcedimentosCasos<TCasoDiferenca>;

TEST_P(DiferencaFerias080, NuncaNegativa) {
  // The vacation and monthly INSS already calculated come off the 42.50 due on 400.00: 42.50 - 20
  // - 10 = 12.50 is withheld, while 42.50 - 40 - 10 = -7.50 ends as 0.
  const TCasoDiferenca& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMarco);
  Preparar(h, "98.02.09.01");
  // Replaces the table Preparar installed, so it has to come after it; the last case clears the
  // INSS mark of the difference event.
  EventosPorEstrutura(h, k.Incide);
  // The default receipt has all its 30 days in the month, so ValorFerias is deducted whole.
  Recibos(h, {TRecibo{}});
  h.c.FcurFeriasEvento = CursorFerias({{.Valor = k.ValorFerias}});
  // The second row is of February and must be left out: its 99 would turn every difference
  // negative.
  h.c.FcurCalculoEvento = teste::CursorCalculados({{"98.02.01.01", kINSS, kMarco, 2, 300, 9, k.ValorNormal, 1},
                                                   {"98.02.01.01", kINSS, pl::EncodeDate(2024, 2, 1), 2, 300, 9, 99, 1}});
  h.Calculado(13955, 0, 300);
  // The 100 of differences joins the base of 300 above, which makes the 400 that the bands are
  // applied to.
  h.Calculado(13980, 100);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  // A negative difference is never withheld nor refunded here.
  EXPECT_DOUBLE_EQ(r.Referencia, k.Valor == 0 ? 0 : r.Referencia) << k.Nome;
}

// Bands of 400.00: 7.5 + 9 + 12 + 14 = 42.50.
INSTANTIATE_TEST_SUITE_P(Tabela, DiferencaFerias080,
                         ::testing::Values(TCasoDiferenca{"diferença a reter", 20, 10, 12.5, 400},
                                           TCasoDiferenca{"diferença negativa fica só na memória", 40, 10, 0, 0},
                                           TCasoDiferenca{"evento de diferença sem INSS de férias", 20, 10, 0, 0,
                                                          false}));

// The refund of INSS on vacation differences takes its accumulator.
TEST_F(Ferias080Unico, DevolucaoINSSFerias080) {
  THarnessProcedimento h(tncfNormal, kMarco);
  Preparar(h, "96.01.06.01");
  Recibos(h, {TRecibo{}});
  h.Calculado(13955, 0, 300);
  // The result must be this amount and not one worked out from the bands, which for base 300 would
  // be 28.50.
  h.Calculado(14003, 12.34);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, 12.34);
  EXPECT_DOUBLE_EQ(r.Base, 300);
  // The bands of the base are still described, even though the value does not come from them.
  ASSERT_FALSE(h.c.FListaFaixaINSS[kINSS].empty());
}

// ---- Intermittent work --------------------------------------------------------------

struct TLinhaIntermitente {
  pl::TDateTime Compet = kMarco;
  pl::TDateTime Pgto;
  int Convocacao;
  double Base, Valor;
};

struct TCasoIntermitente {
  const char* Nome;
  std::vector<TLinhaIntermitente> Linhas;
  double Valor, Base;
};
using Intermitente080 = teste::TesteProcedimentosCasos<TCasoIntermitente>;

TEST_P(Intermitente080, JaPagoNoMes) {
  const TCasoIntermitente& k = GetParam();
  THarnessProcedimento h(40, kMarco);
  Preparar(h, "98.02.01.01");
  h.Memoria(true);
  // The payment date and the summons set the boundary: rows paid up to this day count, except
  // those of summons 5, the one being calculated.
  h.c.FDataPgto = pl::EncodeDate(2024, 3, 20);
  h.c.FcodigoConvocacao = 5;
  std::vector<std::vector<pl::Variant>> rows;
  for (const auto& l : k.Linhas)
    rows.push_back({THarnessProcedimento::kEmpresa, THarnessProcedimento::kContrato, std::string("98.02.01.01"),
                    D(l.Compet), 40, 1, kINSS, l.Convocacao, D(l.Pgto), l.Base, 0.0, l.Valor});
  h.c.FcurIntermitenteEvento = teste_container::Cursor({{"CodigoEmpresa"},
                                                        {"CodigoFuncContr"},
                                                        {"CodigoEstrut", pl::ftString},
                                                        {"Compet", pl::ftDate},
                                                        {"CodigoTipoCalc"},
                                                        {"SeqReciboIntermitente"},
                                                        {"CodigoEvento"},
                                                        {"CodigoConvocacao"},
                                                        {"DataPgto", pl::ftDate},
                                                        {"BaseEvento", pl::ftFloat},
                                                        {"ReferEvento", pl::ftFloat},
                                                        {"ValorEvento", pl::ftFloat}},
                                                       rows, "CodigoEmpresa;CodigoFuncContr;CodigoEstrut");
  // The base of the summons being calculated. Earlier receipts add theirs: 250 + 200 = 450, whose
  // 49.50 less the 20 already paid leaves 29.50. With two earlier receipts the values add up,
  // 49.50 - 27.50 = 22, but only the later base of 250 is used, not 350.
  h.Calculado(14000, 0, 200);
  const auto r = h.Executar(kINSS);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  // A base still at 200 means that no earlier receipt was counted, and then the memory must not
  // mention any INSS paid.
  const bool contou = k.Base != 200;
  EXPECT_EQ(r.Memoria.find("INSS Pago, Cálculo Intermitente convocação = ") != std::string::npos, contou)
      << k.Nome << "\n"
      << r.Memoria;
}

// Bands of 450.00 give 49.50, of 200.00 give 16.50.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Intermitente080,
    ::testing::Values(
        TCasoIntermitente{"pago antes", {{.Pgto = pl::EncodeDate(2024, 3, 10), .Convocacao = 3, .Base = 250, .Valor = 20}},
                          29.5, 450},
        TCasoIntermitente{"mesmo dia, outra convocação",
                          {{.Pgto = pl::EncodeDate(2024, 3, 20), .Convocacao = 4, .Base = 250, .Valor = 20}}, 29.5, 450},
        TCasoIntermitente{"a convocação calculada não conta",
                          {{.Pgto = pl::EncodeDate(2024, 3, 20), .Convocacao = 5, .Base = 250, .Valor = 20}}, 16.5, 200},
        TCasoIntermitente{"pago depois não conta",
                          {{.Pgto = pl::EncodeDate(2024, 3, 25), .Convocacao = 3, .Base = 250, .Valor = 20}}, 16.5, 200},
        TCasoIntermitente{"outra competência não conta",
                          {{.Compet = pl::EncodeDate(2024, 2, 1), .Pgto = pl::EncodeDate(2024, 2, 10), .Convocacao = 3,
                            .Base = 250, .Valor = 20}},
                          16.5, 200},
        TCasoIntermitente{"dois pagos: valores somam, a base é a da última",
                          {{.Pgto = pl::EncodeDate(2024, 3, 5), .Convocacao = 2, .Base = 100, .Valor = 7.5},
                           {.Pgto = pl::EncodeDate(2024, 3, 10), .Convocacao = 3, .Base = 250, .Valor = 20}},
                          22, 450}));

}  // namespace
