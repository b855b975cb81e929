// Procedure 014: loan and vale instalments in the payroll, the vacation
// receipt and the termination, the worker-credit ceiling, the termination
// caps and the vacation advance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento014 = teste::TesteProcedimentos;

// Runs one discount event on a harness filled with hand-made cursor rows and compares its amount,
// reference, notices and memory text with worked figures. TParcela describes an instalment, Linha
// turns it into a row keyed by column position and Vales loads the rows, after which Executar
// calculates the event. Tables of cases cover payroll, termination, salary advance and vacation,
// while single tests cover the memory text, the vacation advance and the amount carried from the
// vacation event to the payroll event. That amount lives in the harness between two runs, so there
// the vacation event must run first.
constexpr int kEvento = 140;
constexpr int kEventoFerias = 141;
// Avisos compares this text whole with the group titles, so one changed accent or space makes its
// count 0. The literals join into a single line without breaks.
const std::string kAviso =
    "O valor descontado referente ao empréstimo Crédito do Trabalhador excede o limite legal de 35% do "
    "salário "
    "líquido do funcionário. Verifique os valores e ajuste para evitar irregularidades.";

pl::Variant D(int ano, int mes, int dia) { return pl::Variant::FromDate(pl::EncodeDate(ano, mes, dia)); }

// One instalment row of the vale cursor.
struct TParcela {
  // The defaults form a complete instalment of March 2024, the month the tests calculate, so a
  // case names just the fields that differ.
  double Valor = 0;
  int Tipo = 1;  // IRRFVale
  // Must equal the event being run: a row with 999 here gives event 140 nothing to discount.
  int Evento = kEvento;
  // Sits in the same row as Evento, which is how the vacation event and the payroll event of one
  // loan meet the same instalment.
  int EventoFerias = 0;
  int Mes = 3;  // competence of 2024
  // Selects the termination cap: 4 limits the discount to 30% of event 5021, 5 to 35%, and 0
  // leaves it uncapped. Instalments of 800 against 2,000 give 600, 700 and 800.
  int DescontaRescisao = 0;
  int NumeroParcela = 12;
  // The count starts at this month: from January, the March competence is instalment 3, the whole
  // part of 3.12.
  int MesInicial = 1;  // COMPETINICIAL and CompetenciaInicioDesconto of 2024
  int TotalParcelas = 10;
  int TpDesc = 1;
  int Contrato = THarnessProcedimento::kContrato;
};

// The keys are column positions, so they must stay in step with the layout the calculation reads.
// The competence fills columns 3 and 15 and the first month columns 13 and 23, so a case cannot
// make the two dates of a pair differ.
TValores Linha(const TParcela& p) {
  return {{1, p.Contrato},
          {2, p.Tipo},
          {3, D(2024, p.Mes, 1)},
          {5, p.Evento},
          {6, p.EventoFerias},
          {7, p.Valor},
          {12, p.NumeroParcela},
          {13, D(2024, p.MesInicial, 1)},
          {14, p.DescontaRescisao},
          {15, D(2024, p.Mes, 1)},
          {20, p.TotalParcelas},
          {22, p.TpDesc},
          {23, D(2024, p.MesInicial, 1)}};
}

void Vales(THarnessProcedimento& h, const std::vector<TParcela>& parcelas) {
  std::vector<TValores> l;
  for (const auto& p : parcelas) l.push_back(Linha(p));
  h.Vales(l);
}

// An earning (type 1) or discount (type 3) already calculated, with its
// social-security incidence.
void Calculado(THarnessProcedimento& h, int codigo, double valor, int tipo, int incidCP,
               std::string estrut = "") {
  // The harness returns the event's own record by reference, so the type, incidence and structure
  // set below reach the calculation. With a copy they would be lost.
  TDadosEvento& e = h.Calculado(codigo, valor);
  e.TipoEvento = tipo;
  e.IncidEsocialCP = incidCP;
  e.CodigoEstrut = estrut;
}

int Avisos(THarnessProcedimento& h) {
  int n = 0;
  // Counts repeated notices too, so a notice given twice fails a case that expects 1.
  for (const auto& g : h.Avisos().Grupos())
    if (g.Titulo == kAviso) ++n;
  return n;
}

// The cases fill these fields by position, so a field inserted in the middle shifts the values of
// each case below.
struct TCaso014 {
  const char* Nome;
  int TipoCalc;
  const char* Estrut;
  std::vector<TParcela> Parcelas;
  double Proventos = 0;  // event 5021
  double Liquido = 0;    // earning of social-security incidence 11
  bool CompetIgualFechamento = false;
  double Valor = 0, Referencia = 0;
  int NumAvisos = 0;
};
using Casos014 = teste::TesteProcedimentosCasos<TCaso014>;

TEST_P(Casos014, Desconto) {
  const TCaso014& k = GetParam();
  THarnessProcedimento h(k.TipoCalc, pl::EncodeDate(2024, 3, 1));
  h.c.FCompetRescIgualFechMes = k.CompetIgualFechamento;
  h.Evento(kEvento, k.Estrut, 14, 2).Tipo = 3;
  Vales(h, k.Parcelas);
  // Zero registers no event at all, which is how a case without earnings is built. The 2,000 of
  // the termination cases is the base of the 30% and 35% caps.
  if (k.Proventos != 0) h.Calculado(5021, k.Proventos);
  // This earning is the net pay behind the worker-credit ceiling. The test is for non-zero, not
  // positive, so that the case with -100 is registered too.
  if (k.Liquido != 0) Calculado(h, 10, k.Liquido, 1, 11);
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9);
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9);
  // A notice is due when the ceiling cuts the discount of a positive net pay. With no net pay, or
  // a negative one, the discount falls to 0 without a notice.
  EXPECT_EQ(Avisos(h), k.NumAvisos) << h.TextoAvisos();
}

// The worker-credit ceiling is 35% of the net pay: 1,000 allows 350, so 500 is cut to 350 and 300
// passes whole. Two instalments of an ordinary loan expect reference 1, but the worker-credit
// termination expects 2.10. When the termination falls in the closing month, the March instalment
// of 400 is left out and February's 300 remains, with reference 2.12.
INSTANTIATE_TEST_SUITE_P(
    Procedimento014, Casos014,
    ::testing::Values(
        TCaso014{"ConsignadoCortadoNoTeto",
                 tncfNormal,
                 "97.05.03.01",
                 {{.Valor = 500}},
                 0,
                 1000,
                 false,
                 350,
                 3.10,
                 1},
        TCaso014{
            "ConsignadoSemLiquido", tncfNormal, "97.05.03.01", {{.Valor = 500}}, 0, 0, false, 0, 3.10, 0},
        // A negative net pay discounts nothing rather than paying the employee.
        TCaso014{"ConsignadoLiquidoNegativo",
                 tncfNormal,
                 "97.05.03.01",
                 {{.Valor = 500}},
                 0,
                 -100,
                 false,
                 0,
                 3.10,
                 0},
        TCaso014{"ConsignadoDentroDoTeto",
                 tncfNormal,
                 "97.05.03.01",
                 {{.Valor = 300}},
                 0,
                 1000,
                 false,
                 300,
                 3.10,
                 0},
        TCaso014{"ReferenciaParcela", tncfNormal, "97.01.01.01", {{.Valor = 100}}, 0, 0, false, 100, 3.12, 0},
        TCaso014{"SegundaParcelaReferenciaUm",
                 tncfNormal,
                 "97.01.01.01",
                 {{.Valor = 100}, {.Valor = 50, .Mes = 3, .NumeroParcela = 6}},
                 0,
                 0,
                 false,
                 150,
                 1,
                 0},
        TCaso014{"NumeroDaParcela",
                 tncfNormal,
                 "03.04.01.01",
                 {{.Valor = 100, .NumeroParcela = 5}},
                 0,
                 0,
                 false,
                 100,
                 5,
                 0},
        TCaso014{"OutroEventoNaoDesconta",
                 tncfNormal,
                 "97.01.01.01",
                 {{.Valor = 100, .Evento = 999}},
                 0,
                 0,
                 false,
                 0,
                 0,
                 0},
        TCaso014{"ParcelaTipo4NaFolha",
                 tncfNormal,
                 "97.01.01.01",
                 {{.Valor = 80, .Tipo = 4}},
                 0,
                 0,
                 false,
                 80,
                 3.12,
                 0},
        TCaso014{"RescisaoAte30",
                 tncfRescisao,
                 "97.01.01.01",
                 {{.Valor = 400, .DescontaRescisao = 4}, {.Valor = 400, .Mes = 2, .DescontaRescisao = 4}},
                 2000,
                 0,
                 false,
                 600,
                 1,
                 0},
        TCaso014{"RescisaoAte35",
                 tncfRescisao,
                 "97.01.01.01",
                 {{.Valor = 400, .DescontaRescisao = 5}, {.Valor = 400, .Mes = 2, .DescontaRescisao = 5}},
                 2000,
                 0,
                 false,
                 700,
                 1,
                 0},
        TCaso014{"RescisaoSemLimite",
                 tncfRescisao,
                 "97.01.01.01",
                 {{.Valor = 400}, {.Valor = 400, .Mes = 2}},
                 2000,
                 0,
                 false,
                 800,
                 1,
                 0},
        TCaso014{"RescisaoNoFechamentoNaoRepeteParcela",
                 tncfRescisao,
                 "97.01.01.01",
                 {{.Valor = 400}, {.Valor = 300, .Mes = 2}},
                 2000,
                 0,
                 true,
                 300,
                 2.12,
                 0},
        // Every worker-credit instalment of the termination adds up to the ceiling.
        TCaso014{"RescisaoConsignadoSoma",
                 tncfRescisao,
                 "97.05.03.01",
                 {{.Valor = 400}, {.Valor = 300, .Mes = 2}},
                 0,
                 3000,
                 false,
                 700,
                 2.10,
                 0},
        TCaso014{"RescisaoConsignadoNoTeto",
                 tncfRescisao,
                 "97.05.03.01",
                 {{.Valor = 400}, {.Valor = 300, .Mes = 2}},
                 0,
                 1000,
                 false,
                 350,
                 2.10,
                 1},
        TCaso014{"AdiantamentoSalarioNaoDesconta",
                 tncfAdiantSal,
                 "97.01.01.01",
                 {{.Valor = 100}},
                 0,
                 0,
                 false,
                 0,
                 0,
                 0}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The caps of the termination: each instalment shows its own amount.
TEST_F(Procedimento014, RescisaoMemoriaDasParcelas) {
  // The cap acts on the total and not on the lines: 400 + 400 = 800 is limited to 30% of 2,000 =
  // 600, while both lines still show 400.
  THarnessProcedimento h(tncfRescisao, pl::EncodeDate(2024, 3, 1));
  h.Memoria(true);
  h.Evento(kEvento, "97.01.01.01", 14, 2).Tipo = 3;
  Vales(h, {{.Valor = 400, .DescontaRescisao = 4}, {.Valor = 400, .Mes = 2, .DescontaRescisao = 4}});
  h.Calculado(5021, 2000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 600);
  EXPECT_NE(r.Memoria.find("Compet Vale Parcela Até 30%: 01/02/2024 = 400"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Compet Vale Parcela Até 30%: 01/03/2024 = 400"), std::string::npos) << r.Memoria;
}

// The monthly memory lists only the event's own instalments.
TEST_F(Procedimento014, FolhaMemoriaSoDoEvento) {
  THarnessProcedimento h(tncfNormal, pl::EncodeDate(2024, 3, 1));
  h.Memoria(true);
  h.Evento(kEvento, "97.01.01.01", 14, 2).Tipo = 3;
  // The second row differs in event and in month, so finding no 01/02/2024 in the text proves that
  // it was not listed.
  Vales(h, {{.Valor = 120}, {.Valor = 70, .Evento = 999, .Mes = 2}});
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 120);
  EXPECT_NE(r.Memoria.find("Compet Vale Parcela: 01/03/2024 = 120"), std::string::npos) << r.Memoria;
  EXPECT_EQ(r.Memoria.find("01/02/2024"), std::string::npos) << r.Memoria;
}

// A vacation receipt of the month: row of the receipt cursor.
TValores Recibo(int contrato, const char* descParVale, double dias = 20) {
  // Column 13 holds the vacation days, 20 by default, which the proportional structure sets
  // against 30. Column 24 holds the receipt's option for discounting vales.
  return {{1, contrato}, {4, D(2024, 3, 4)},  {6, 1},
          {13, dias},    {14, D(2024, 3, 1)}, {24, std::string(descParVale)},
          {30, 0.0}};
}

// A March payroll with both events of the loan, the receipts and the instalments. The harness is a
// public member and keeps its state, so a test can run the two events one after the other on the
// same calculation.
struct TFeriasNoMes {
  THarnessProcedimento h{tncfNormal, pl::EncodeDate(2024, 3, 1)};
  TFeriasNoMes(const std::vector<TValores>& recibos, const std::vector<TParcela>& parcelas) {
    h.c.FSeqReciboFerias = 1;
    h.Evento(kEvento, "97.01.01.01", 14, 2).Tipo = 3;
    h.Evento(kEventoFerias, "97.06.02.01", 14, 2).Tipo = 3;
    // The 31 columns reach index 30, the last one Recibo fills.
    h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(31, recibos, true);
    Vales(h, parcelas);
  }
};

// The instalment discounted in the month's vacation receipt is not
// discounted again by the payroll event of the same loan.
TEST_F(Procedimento014, ParcelaDaFeriasDescontadaUmaVez) {
  TFeriasNoMes f({Recibo(THarnessProcedimento::kContrato, "1")},
                 {{.Valor = 250, .EventoFerias = kEventoFerias}});
  // This run records 250 as already discounted, and the payroll event below then finds 250 - 250 =
  // 0 left to take. The order of the two runs is part of the test.
  EXPECT_DOUBLE_EQ(f.h.Executar(kEventoFerias).Valor, 250);
  EXPECT_DOUBLE_EQ(f.h.Executar(kEvento).Valor, 0);
}

// Without the receipt's option the vacation event discounts nothing and the
// payroll event the whole instalment.
TEST_F(Procedimento014, ReciboSemDescontoDeVale) {
  TFeriasNoMes f({Recibo(THarnessProcedimento::kContrato, "")},
                 {{.Valor = 250, .EventoFerias = kEventoFerias}});
  // Nothing is recorded as discounted here, so the payroll event below still takes the full 250.
  EXPECT_DOUBLE_EQ(f.h.Executar(kEventoFerias).Valor, 0);
  EXPECT_DOUBLE_EQ(f.h.Executar(kEvento).Valor, 250);
}

// What one employee's vacation receipt discounted and his payroll did not
// take back never reduces the next employee's discount of the same loan.
TEST_F(Procedimento014, AcumuloNaoPassaAoProximoFuncionario) {
  // Both contracts have the same loan and amount, so an amount left over from the first would show
  // as 250 - 250 = 0 for the second.
  const int outro = THarnessProcedimento::kContrato + 1;
  TFeriasNoMes f({Recibo(THarnessProcedimento::kContrato, "1")},
                 {{.Valor = 250, .EventoFerias = kEventoFerias},
                  {.Valor = 250, .EventoFerias = kEventoFerias, .Contrato = outro}});
  // The payroll event of this first employee is not run, so his 250 is still pending when the data
  // is cleared.
  EXPECT_DOUBLE_EQ(f.h.Executar(kEventoFerias).Valor, 250);
  // Must come before the next employee's run, as it drops the pending 250. Changing the contract
  // code alone is not what the test relies on.
  f.h.c.LimparDadosParaReprocessar();
  f.h.c.FCodigoFuncContr = outro;
  EXPECT_DOUBLE_EQ(f.h.Executar(kEvento).Valor, 250);
}

struct TCasoFerias {
  const char* Nome;
  const char* Estrut;
  const char* DescParVale;
  TParcela Parcela;
  double Valor = 0, Referencia = 0;
};
using CasosFerias014 = teste::TesteProcedimentosCasos<TCasoFerias>;

TEST_P(CasosFerias014, ReciboDeFerias) {
  const TCasoFerias& k = GetParam();
  THarnessProcedimento h(tncfFerias, pl::EncodeDate(2024, 3, 1));
  h.Evento(kEventoFerias, k.Estrut, 14, 2).Tipo = 3;
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(
      31, {Recibo(THarnessProcedimento::kContrato, k.DescParVale)}, true);
  // Puts the cursor on the single receipt before the run, a step the payroll setup in TFeriasNoMes
  // does without.
  h.c.curReciboFerias->First();
  Vales(h, {k.Parcela});
  const auto r = h.Executar(kEventoFerias);
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9);
  EXPECT_NEAR(r.Referencia, k.Referencia, 1e-9);
}

// The proportional case takes 300 × 20 / 30 = 200 and leaves the reference at 0. With option "0"
// the amount and the reference are both 0, so a discount not made shows no instalment number
// either.
INSTANTIATE_TEST_SUITE_P(
    Procedimento014, CasosFerias014,
    ::testing::Values(
        TCasoFerias{
            "ParcelaNoRecibo", "97.06.02.01", "1", {.Valor = 300, .EventoFerias = kEventoFerias}, 300, 3.12},
        TCasoFerias{
            "ReciboSemOpcao", "97.06.02.01", "", {.Valor = 300, .EventoFerias = kEventoFerias}, 300, 3.12},
        TCasoFerias{
            "ReciboNaoDescontaVale", "97.06.02.01", "0", {.Valor = 300, .EventoFerias = kEventoFerias}, 0, 0},
        TCasoFerias{
            "ProporcionalAosDias", "97.05.04.01", "1", {.Valor = 300, .EventoFerias = kEventoFerias}, 200, 0},
        TCasoFerias{"ProporcionalSoTpDesc1",
                    "97.05.04.01",
                    "1",
                    {.Valor = 300, .EventoFerias = kEventoFerias, .TpDesc = 2},
                    0,
                    0}),
    [](const auto& i) { return std::string(i.param.Nome); });

// The vacation advance: the advances not yet tied to a vacation, once.
TEST_F(Procedimento014, AdiantamentoDeFerias) {
  // Each pass builds a new harness, so the second starts without the first one's results. The same
  // rows must then give 0 because of the flag alone.
  for (const bool jaDescontado : {false, true}) {
    THarnessProcedimento h(tncfFerias, pl::EncodeDate(2024, 3, 1));
    h.Memoria(true);
    h.c.FDctoAdtoFerias = jaDescontado;
    h.Evento(kEvento, "03.01.51.05", 14, 2).Tipo = 3;
    // The rows with 1 in column 2 add up to 500 + 200 = 700, and the 900 with 2 stays out. Columns
    // 5 and 6 supply the two dates of the memory line, the acquisition period and the advance.
    h.c.FcurAdtoFerias = THarnessProcedimento::CursorPosicional(
        7,
        {{{2, 1}, {3, 500.0}, {5, D(2023, 1, 10)}, {6, D(2024, 1, 5)}},
         {{2, 1}, {3, 200.0}, {5, D(2023, 1, 10)}, {6, D(2024, 2, 5)}},
         {{2, 2}, {3, 900.0}, {5, D(2023, 1, 10)}, {6, D(2024, 3, 5)}}},
        true);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Valor, jaDescontado ? 0 : 700);
    if (!jaDescontado) {
      EXPECT_NE(r.Memoria.find("Per Aquis: 10/01/2023, Adto Férias: 05/01/2024 = 500"), std::string::npos)
          << r.Memoria;
    }
  }
}

}  // namespace
