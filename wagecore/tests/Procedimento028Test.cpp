#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

namespace {

using pl::EncodeDate;
using teste::TCalc13Anterior;
using teste::THarnessProcedimento;
constexpr int kEvento = 280;
// Holds the balance carried, in Valor; the tests of procedure 027 read their amount from Base of
// this same event code.
constexpr int kTransporte = 13967;

// Creates the three closing events but leaves a zero total uncalculated, so the cases with 0 also
// show that a missing closing value counts as nothing.
void Fechamentos(THarnessProcedimento& h, double proventos, double vantagens, double descontos) {
  h.Evento(5021, "99.01.01.21", 0);
  h.Evento(5022, "99.01.01.22", 0);
  h.Evento(5023, "99.01.01.23", 0);
  if (proventos != 0) h.Calculado(5021, proventos);
  if (vantagens != 0) h.Calculado(5022, vantagens);
  if (descontos != 0) h.Calculado(5023, descontos);
}

struct TCasoSaldo {
  const char* Nome;
  int Tipo;
  const char* Estrut;
  double Proventos, Vantagens, Descontos, Bases;
  double Valor;
};
using Procedimento028Saldo = teste::TesteProcedimentosCasos<TCasoSaldo>;
using Procedimento028 = teste::TesteProcedimentos;

TEST_P(Procedimento028Saldo, LiquidoNegativo) {
  const TCasoSaldo& k = GetParam();
  THarnessProcedimento h(k.Tipo);
  Fechamentos(h, k.Proventos, k.Vantagens, k.Descontos);
  h.Evento(kEvento, k.Estrut, 28);
  // Value bases enter the net with their own sign: -50 lowers 1000 - 1200 to -250, so the balance
  // is 250.
  h.Total(kEvento, 1, k.Bases);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// The balance is the net with its sign reversed, and 0 when the net is zero or positive: 1000 +
// 100 - 1200 = -100 gives 100. The last three rows keep the same totals and vary structure and
// type, so their difference comes from the type check and not from the arithmetic.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento028Saldo,
    ::testing::Values(TCasoSaldo{"1000 - 1200: 200", tncfNormal, "01.01.16.03", 1000, 0, 1200, 0, 200},
                      TCasoSaldo{"líquido zero: 0", tncfNormal, "01.01.16.03", 1000, 0, 1000, 0, 0},
                      TCasoSaldo{"líquido positivo: 0", tncfNormal, "01.01.16.03", 1500, 0, 1200, 0, 0},
                      TCasoSaldo{"vantagens entram", tncfNormal, "01.01.16.03", 1000, 100, 1200, 0, 100},
                      TCasoSaldo{"bases de valor entram", tncfNormal, "01.01.16.03", 1000, 0, 1200, -50, 250},
                      TCasoSaldo{"férias", tncfFerias, "03.01.16.03", 0, 0, 80.5, 0, 80.5},
                      TCasoSaldo{"rescisão em folha mensal: 0", tncfNormal, "01.01.16.05", 1000, 0, 1200, 0, 0},
                      TCasoSaldo{"rescisão", tncfRescisao, "01.01.16.05", 1000, 0, 1200, 0, 200},
                      TCasoSaldo{"saldo da complementada fora do tipo 61: 0", tncfRescisao, "01.01.16.06", 1000, 0,
                                 1200, 0, 0}));

// Earnings and deductions cancel out at 1000, so the whole balance comes from the base event.
TEST_F(Procedimento028, FolhaComplementarSomaOsEventosBase) {
  THarnessProcedimento h(tncfFolhaCompl);
  h.Memoria(true);
  Fechamentos(h, 1000, 0, 1000);
  h.Evento(300, "01.01.01.01", 1);
  h.Evento(kEvento, "01.01.16.03", 28);
  h.Calculado(300, 80);
  // The factor -1 turns the 80 of event 300 into -80 in the net, which becomes a balance of 80.
  h.Base(kEvento, 300, 1, -1);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 80);
  EXPECT_NE(r.Memoria.find("300 - Evento 300"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("(Proventos + Vantagens - Descontos) + (Bs Calc Vlrs)"), std::string::npos) << r.Memoria;
}

// ---- Carry of the last calculation ----------------------------------------------------------------

struct TCasoTransporte {
  const char* Nome;
  int Tipo;
  const char* Estrut;
  bool Habilitado;  // an event of 01.01.16.04 is enabled for the type
  double Valor;
};
using Procedimento028Transporte = teste::TesteProcedimentosCasos<TCasoTransporte>;

// FcurFuncPerCalculo points at calculation 77, so the 50 and the 999 of calculation 76 must stay
// out. What remains is a balance of 120 and two earlier carries, 30 in event 282 and 20 in event
// 283.
void Anteriores(THarnessProcedimento& h) {
  const pl::TDateTime fev = EncodeDate(2024, 2, 1);
  teste::CalculosAnteriores13(h, {{"01.01.16.03", 281, fev, 1, 50, tncfNormal, 0, 76},
                                  {"01.01.16.03", 281, fev, 2, 120, tncfNormal, 0, 77},
                                  {"99.02.01.02.018", 282, fev, 2, 30, tncfNormal, 0, 77},
                                  {"99.02.01.02.018", 283, fev, 2, 20, tncfNormal, 0, 77},
                                  {"99.02.01.02.018", 284, fev, 1, 999, tncfNormal, 0, 76}});
  h.c.FcurFuncPerCalculo = THarnessProcedimento::CursorPosicional(4, {{{3, 77}}}, true);
}

void EventosPorEstrutura(THarnessProcedimento& h, bool habilitado) {
  std::vector<teste_container::TEventoCfg> eventos = {teste_container::Evento(1, 286, "99.02.01.02.018", 2, 28)};
  if (habilitado) eventos.push_back(teste_container::Evento(2, 285, "01.01.16.04", 2, 28));
  h.c.FCloneCurEventoEstrut = teste_container::CursorEvento(eventos, "CODIGOESTRUT");
}

TEST_P(Procedimento028Transporte, SaldoDoUltimoCalculo) {
  const TCasoTransporte& k = GetParam();
  THarnessProcedimento h(k.Tipo);
  h.Evento(285, "01.01.16.04", 28);
  h.Evento(286, "99.02.01.02.018", 28);
  Anteriores(h);
  EventosPorEstrutura(h, k.Habilitado);
  // Both events exist in each case and one is run, chosen by the case's structure.
  const auto r = h.Executar(std::string(k.Estrut) == "01.01.16.04" ? 285 : 286);
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento028Transporte,
    ::testing::Values(
        TCasoTransporte{"01.01.16.04 pelo último cálculo e o primeiro transporte", tncfNormal, "01.01.16.04", true,
                        150},
        TCasoTransporte{"99.02.01.02.018 com 01.01.16.04 habilitado: 0", tncfNormal, "99.02.01.02.018", true, 0},
        TCasoTransporte{"99.02.01.02.018 sem 01.01.16.04: saldo e todos os transportes", tncfNormal,
                        "99.02.01.02.018", false, 170},
        TCasoTransporte{"férias não transportam", tncfFerias, "01.01.16.04", true, 0},
        TCasoTransporte{"férias coletivas não transportam", tncfFeriasColet, "99.02.01.02.018", false, 0},
        TCasoTransporte{"rescisão complementar não transporta", tncfRescisaoCompl, "01.01.16.04", true, 0}));

// The order of the runs matters: 285 fills 13967 first, and that record is what keeps 286 at 0
// after its competitor is removed from the cursor. Run alone in that state, 286 would return 170.
TEST_F(Procedimento028, TransporteGuardaOValorE99NaoRepete) {
  THarnessProcedimento h;
  h.Evento(285, "01.01.16.04", 28);
  h.Evento(286, "99.02.01.02.018", 28);
  Anteriores(h);
  EventosPorEstrutura(h, true);
  EXPECT_DOUBLE_EQ(h.Executar(285).Valor, 150);
  TDadosEvento* e = nullptr;
  ASSERT_TRUE(h.c.GetEvento(kTransporte, e));
  EXPECT_DOUBLE_EQ(e->Valor, 150);
  // Even where no 01.01.16.04 event applies, the balance already carried
  // is not carried again.
  EventosPorEstrutura(h, false);
  EXPECT_DOUBLE_EQ(h.Executar(286).Valor, 0);
}

TEST_F(Procedimento028, RecalculoDeImpostos) {
  THarnessProcedimento h;
  // Identifies the period being calculated; the second set of rows contains this same code.
  h.c.FCodigoPerCalc = 9;
  h.c.SetOpcoesFiltroImpostos(1);
  // Net-pay events are closing events, run also in a tax recalculation.
  h.Evento(5285, "01.01.16.04", 28);
  EventosPorEstrutura(h, true);
  // The month before in the monthly payroll and the competence's other
  // calculations add; other months are skipped.
  teste::CalculosAnteriores13(h, {{"01.01.16.03", 281, EncodeDate(2024, 1, 1), 1, 55, tncfNormal},
                                  {"01.01.16.03", 281, EncodeDate(2024, 2, 1), 2, 40, tncfNormal},
                                  {"01.01.16.03", 281, EncodeDate(2024, 3, 1), 3, 25, tncfFolhaCompl}});
  // February's monthly 40 and March's complementary 25 give 65; January's 55 is too old.
  EXPECT_DOUBLE_EQ(h.Executar(5285).Valor, 65);
  // A row of the period itself: nothing is carried.
  teste::CalculosAnteriores13(h, {{"01.01.16.03", 281, EncodeDate(2024, 2, 1), 2, 40, tncfNormal},
                                  {"01.01.16.03", 281, EncodeDate(2024, 3, 1), 9, 25, tncfFolhaCompl},
                                  {"01.01.16.03", 281, EncodeDate(2024, 3, 1), 10, 25, tncfFolhaCompl}});
  // Period 9 is the one being recalculated. Its row brings the result to 0, so even February's 40,
  // which counted above, is not carried.
  EXPECT_DOUBLE_EQ(h.Executar(5285).Valor, 0);
}

// Payment on 25 March falls between the receipts of the 15th and the 28th. The 35 of the 15th is
// taken, neither summed with the 10 of the 5th nor replaced by the later 90. The 120 of the last
// payroll is not used, but its first carry of 30 is.
TEST_F(Procedimento028, IntermitenteTomaOUltimoReciboPagoAntes) {
  THarnessProcedimento h(40);
  h.c.FDataPgto = EncodeDate(2024, 3, 25);
  h.Evento(285, "01.01.16.04", 28);
  EventosPorEstrutura(h, true);
  Anteriores(h);
  auto linha = [](const char* estrut, pl::TDateTime pgto, double valor) {
    return teste::TValores{{2, std::string(estrut)}, {8, teste_container::D(pgto)}, {11, valor}};
  };
  h.c.FcurIntermitenteEvento = THarnessProcedimento::CursorPosicional(
      14,
      {linha("01.01.16.03", EncodeDate(2024, 3, 5), 10), linha("01.01.16.03", EncodeDate(2024, 3, 15), 35),
       linha("01.01.16.03", EncodeDate(2024, 3, 28), 90)},
      true, {{2, "CODIGOESTRUT"}});
  // Orders the receipts by company, contract and structure; the payment date is not part of the
  // index.
  h.c.FcurIntermitenteEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT");
  // No earlier payroll is walked; the first carry of the last calculation adds.
  EXPECT_DOUBLE_EQ(h.Executar(285).Valor, 35 + 30);
}

TEST_F(Procedimento028, SaldoDaRescisaoComplementada) {
  THarnessProcedimento h(tncfRescisaoCompl);
  h.c.FRescisaoComplementar = 2;
  h.Evento(287, "01.01.16.06", 28);
  auto linha = [](int compl_, const char* estrut, double valor) {
    return teste::TValores{{2, compl_}, {3, std::string(estrut)}, {4, 290}, {8, valor}};
  };
  h.c.curRescisaoEvento = THarnessProcedimento::CursorPosicional(
      19, {linha(1, "01.01.16.05", 40), linha(1, "01.01.16.05", 60), linha(2, "01.01.16.05", 500),
           linha(1, "01.01.16.03", 700)},
      true);
  h.c.curRescisaoEvento->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;C2;C3");
  EXPECT_DOUBLE_EQ(h.Executar(287).Valor, 100);
}

}  // namespace
