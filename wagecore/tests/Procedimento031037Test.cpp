// Procedures 031 and 037: the one-third vacation bonus, its closing events
// and its payroll difference, through the procedure harness.
#include <gtest/gtest.h>

#include "platform/brand/MemoriaCalculo.h"

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using Procedimento031 = teste::TesteProcedimentos;
using Procedimento037 = teste::TesteProcedimentos;

// Works through the one-third vacation bonus from its base to its closing. The structure code
// given to event 310 selects the rule, so tests sharing that number reach different paths. Under
// procedure 031 a base from events or totals is multiplied by the union's percentage, or amounts
// from earlier calculations are added up. Under 037 an accumulated amount is taken over, or a
// difference is worked out against earlier payrolls. Receipts built by Recibo fix the vacation
// dates on which the selection of earlier calculations depends.
constexpr int kEvento = 310;
constexpr int kBaseEvento = 11;
constexpr int kTipoValores = 1;
constexpr int kTipoSemProporcao = 97;
constexpr int kSindPgtoFeriasMensal = 3;
constexpr int kSindPercUmTerco = 66;

pl::Variant Dia(int a, int m, int d) { return pl::Variant::FromDate(pl::EncodeDate(a, m, d)); }

struct TCaso031 {
  const char* Nome;
  int TipoSalario;  // 1 monthly paid, 5 hourly
  int PgtoMensal;   // union field: 5 pays vacation monthly by real days (type 3)
  int TipoBase;     // 97: the base event is not proportioned
  double Percentual;
  // Base is the amount after the proportion by days and before the percentage: 3000 / 30 * 31 =
  // 3100, of which 50 percent is 1550.
  double Base, Valor;
};
using Procedimento031Casos = teste::TesteProcedimentosCasos<TCaso031>;

// A base event of 3,000 (difference 0) in March, a 31-day competence.
TEST_P(Procedimento031Casos, BasePelosEventosDeBase) {
  const TCaso031& k = GetParam();
  THarnessProcedimento h(tncfFerias, pl::EncodeDate(2024, 3, 1));
  h.Evento(kEvento, "03.01.50.01", 31);
  h.Salario({{2, k.TipoSalario}});
  h.Sindicato({{kSindPgtoFeriasMensal, k.PgtoMensal}, {kSindPercUmTerco, k.Percentual}});
  // The base type belongs to the link between the two events, so the same base event can be
  // proportioned for one event and taken whole for another.
  h.Base(kEvento, kBaseEvento, k.TipoBase);
  h.Calculado(kBaseEvento, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

// The second and third rows each change one condition of the first, and either change is enough to
// keep the base at 3000. The last row shows that a zero value also clears the base, although 3000
// was calculated.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento031Casos,
    ::testing::Values(TCaso031{"mensalista tipo 3: 3000 / 30 * 31", 1, 5, kTipoValores, 50, 3100, 1550},
                      TCaso031{"tipo de base 97 não proporcionaliza", 1, 5, kTipoSemProporcao, 50, 3000,
                               1500},
                      TCaso031{"horista soma valor e diferença", 5, 5, kTipoValores, 50, 3000, 1500},
                      TCaso031{"percentual 0: valor 0 mostra base 0", 1, 5, kTipoValores, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// The base is split by month and each share is proportioned with the length of its own month; 2024
// is a leap year, hence 29 days for February. At 100 percent the value equals the proportioned
// base, so the sum can be read directly.
TEST_F(Procedimento031, ParcelasMensaisPelosDiasDeCadaMes) {
  THarnessProcedimento h(tncfFerias, pl::EncodeDate(2024, 3, 1));
  h.Evento(kEvento, "03.01.50.01", 31);
  h.Salario({{2, 1}});
  h.Sindicato({{kSindPgtoFeriasMensal, 5}, {kSindPercUmTerco, 100.0}});
  h.Base(kEvento, kBaseEvento, kTipoValores);
  auto& e = h.Calculado(kBaseEvento, 3000);
  // The last number in each entry is that month's share of the 3000, here half for each month.
  e.EventosProporcionais = std::vector<TEventoProporcional>{{pl::EncodeDate(2024, 2, 1), 0, 0, 0.5},
                                                            {pl::EncodeDate(2024, 3, 1), 0, 0, 0.5}};
  // 1500 / 30 * 29 + 1500 / 30 * 31
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 1450 + 1550);
}

// Category 108 with Antecipa "1" and the right to the twelfths pays on the full base of 250. The
// other rows supply the same total but expect 0 because of the category, the advance setting or
// the missing right.
struct TCasoVerdeAmarelo {
  const char* Nome;
  int Categoria;
  const char* Antecipa;
  bool Direito;
  double Base;
};
using Procedimento031VerdeAmarelo = teste::TesteProcedimentosCasos<TCasoVerdeAmarelo>;

TEST_P(Procedimento031VerdeAmarelo, AntecipacaoMensal) {
  const TCasoVerdeAmarelo& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, "03.06.60.01", 31);
  h.Funcionario({{46, k.Categoria}, {48, std::string(k.Antecipa)}});
  h.Sindicato({{kSindPercUmTerco, 50.0}});
  h.c.FTemDireitoAvoVerdeAmareloFerias = k.Direito;
  h.Total(kEvento, kTipoValores, 250);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  // The union percentage is 50 in this test, so the value is half of the base: 250 gives 125, and
  // a refused advance gives 0.
  EXPECT_DOUBLE_EQ(r.Valor, k.Base / 2) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, Procedimento031VerdeAmarelo,
                         ::testing::Values(TCasoVerdeAmarelo{"categoria 108 com antecipação", 108, "1", true,
                                                             250},
                                           TCasoVerdeAmarelo{"categoria 101", 101, "1", true, 0},
                                           TCasoVerdeAmarelo{"sem antecipação", 107, "0", true, 0},
                                           TCasoVerdeAmarelo{"sem direito a avos", 107, "1", false, 0}),
                         [](const auto& info) { return "caso" + std::to_string(info.index); });

// No base event is linked here; the 3000 comes from the totals. 100.0 / 3 has no exact binary
// form, and EXPECT_DOUBLE_EQ allows the few units of rounding it may leave in the 1000.
TEST_F(Procedimento031, OutraEstruturaUsaOsValoresDaBase) {
  THarnessProcedimento h;
  h.Evento(kEvento, "03.01.50.03", 31);
  h.Sindicato({{kSindPercUmTerco, 100.0 / 3}});
  h.Total(kEvento, kTipoValores, 3000);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 1000);
}

// Receipt row: company, contract, vacation start 4, sequence 6, end 9,
// payment 14, original start 28, pays one-third 29, percentage 30.
TValores Recibo(int seq, const char* pagaUmTerco, pl::Variant pgto) {
  // The vacation runs from 20 February to 20 March 2024, so it touches two months. Tests that
  // filter earlier calculations by month rely on these dates; moving them changes which rows
  // count.
  return {{4, Dia(2024, 2, 20)},          {6, seq}, {9, Dia(2024, 3, 20)}, {14, pgto}, {28, Dia(2024, 2, 20)},
          {29, std::string(pagaUmTerco)}, {30, 0.0}};
}

// For sequence 2 the normal February payroll and the March complement count, 300 + 200 = 500. The
// three rows of 999 stay out: one is a salary advance, one falls in April after the vacation and
// one has another structure code. For sequence 3 the same data must give 0.
TEST_F(Procedimento031, SegundoReciboSomaUmTercoJaCalculadoNosMesesDasFerias) {
  for (int seq : {2, 3}) {
    THarnessProcedimento h(tncfFerias, pl::EncodeDate(2024, 3, 1));
    h.Evento(kEvento, "03.01.50.02", 31);
    h.Sindicato({{kSindPercUmTerco, 100.0}});
    h.c.FSeqReciboFerias = seq;
    // The only receipt in the cursor has sequence 1 and did not pay the one-third, which is the
    // situation the second receipt has to make up for.
    h.c.curReciboFerias =
        THarnessProcedimento::CursorPosicional(31, {Recibo(1, "0", Dia(2024, 2, 18))}, true);
    h.CalculosAnteriores({{"03.01.51.02", 500, pl::EncodeDate(2024, 2, 1), 1, 300, tncfNormal},
                          {"03.01.51.02", 500, pl::EncodeDate(2024, 3, 1), 2, 200, tncfFolhaCompl},
                          {"03.01.51.02", 500, pl::EncodeDate(2024, 3, 1), 3, 999, tncfAdiantSal},
                          {"03.01.51.02", 500, pl::EncodeDate(2024, 4, 1), 1, 999, tncfNormal},
                          {"03.01.50.01", 501, pl::EncodeDate(2024, 3, 1), 1, 999, tncfNormal}});
    EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, seq == 2 ? 500 : 0) << seq;
  }
}

// ---- 037 ----------------------------------------------------------------------------

struct TCaso037 {
  const char* Nome;
  const char* Estrut;
  int Acumulador;
  // ValorCalculo acts as a minimum for the accumulated amount: 500 against 600 pays 0, 500 against
  // 500 still pays 500, and 0 sets no limit.
  double Acumulado, ValorCalculo, Valor;
};
using Procedimento037Casos = teste::TesteProcedimentosCasos<TCaso037>;

TEST_P(Procedimento037Casos, FechamentoDoUmTerco) {
  const TCaso037& k = GetParam();
  THarnessProcedimento h;
  h.Evento(kEvento, k.Estrut, 37).ValorCalculo = k.ValorCalculo;
  // Acumulador 0 stands for no accumulator at all. The event then runs without one and must pay 0
  // instead of failing.
  if (k.Acumulador != 0) h.Calculado(k.Acumulador, k.Acumulado);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, k.Valor) << k.Nome;
}

// Each structure code has its own accumulator: 13980 for vacation, 13976 for the bonus and 14002
// for the difference. The bonus row that fills 13980 expects 0, which catches a lookup that
// ignores the structure.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento037Casos,
    ::testing::Values(TCaso037{"valor cálculo acima do acumulado", "03.01.51.02", 13980, 500, 600, 0},
                      TCaso037{"sem valor cálculo", "03.01.51.02", 13980, 500, 0, 500},
                      TCaso037{"valor cálculo igual ao acumulado", "03.01.51.02", 13980, 500, 500, 500},
                      TCaso037{"abono", "03.02.51.02", 13976, 120, 0, 120},
                      TCaso037{"abono não lê o acumulador de férias", "03.02.51.02", 13980, 120, 0, 0},
                      TCaso037{"diferença", "03.01.51.06", 14002, 80, 0, 80},
                      TCaso037{"nada acumulado", "03.01.51.02", 0, 0, 0, 0}),
    [](const auto& info) { return "caso" + std::to_string(info.index); });

// With the memory on, the lines the vacation proportion wrote under its
// accumulator move under the closing event; the difference structure takes
// those of the one-third accumulator too.
TEST_F(Procedimento037, FechamentoTrazAMemoriaDoAcumulador) {
  for (const char* estrut : {"03.01.51.02", "03.01.51.06"}) {
    THarnessProcedimento h;
    h.Memoria(true);
    h.Evento(kEvento, estrut, 37);
    h.Calculado(13980, 500);
    h.Calculado(14002, 80);
    pl::TnDMMemoriaCalculo& m = *pl::MemCalc();
    m.SetTipoItemCalculo(1);  // lines of the calculation, as the run writes them
    // The identifier returned here is the parent of the next line and is used after the run to ask
    // which children remain.
    const int acum = m.AddMemCalc(13980, "13980 - 1/3 Férias", 500, 0, 0);
    m.AddMemCalc(0, "Média das horas extras", 120, 3, acum);
    const auto r = h.Executar(kEvento);
    EXPECT_NE(r.Memoria.find("Média das horas extras"), std::string::npos) << estrut << "\n" << r.Memoria;
    // The line must be moved, not copied: finding its text in the event's memory is not enough
    // while the accumulator still has children.
    EXPECT_TRUE(m.Filhos(acum).empty()) << estrut;
    // The memory object is reached without going through the harness, so its item type is put back
    // before the next pass uses it.
    m.SetTipoItemCalculo(0);
  }
}

// The one-third difference of a second receipt paid in the payroll month:
// the one-third of the earlier payrolls less the base of this calculation's
// one-third event.
void Diferenca(THarnessProcedimento& h, bool movimento) {
  h.Evento(kEvento, "03.01.51.07", 37);
  h.Evento(320, "03.01.50.02", 31);
  h.Sindicato({{kSindPercUmTerco, 100.0}});
  // This cursor repeats the two events declared above, by structure code. Codes and structures
  // must stay in step with them, or the one-third event 320 would be described in two different
  // ways.
  h.c.FCloneCurEventoEstrut =
      teste_container::CursorEvento({teste_container::Evento(1, kEvento, "03.01.51.07", 2, 37),
                                     teste_container::Evento(2, 320, "03.01.50.02", 2, 31)},
                                    "CODIGOESTRUT");
  h.c.curReciboFerias = THarnessProcedimento::CursorPosicional(
      31, {Recibo(2, "0", Dia(2024, 3, 5)), Recibo(2, "0", Dia(2024, 4, 5))}, true);
  // Only the 300 of February enters the expected difference. The 200 of the collective-agreement
  // payroll must stay out, and so must the 999 of January, which comes before the vacation starts.
  h.CalculosAnteriores({{"03.01.51.02", 500, pl::EncodeDate(2024, 2, 1), 1, 300, tncfNormal},
                        {"03.01.51.02", 500, pl::EncodeDate(2024, 3, 1), 2, 200, tncfFolhaDissidioColet},
                        {"03.01.51.02", 500, pl::EncodeDate(2024, 1, 1), 1, 999, tncfNormal}});
  // Value and base differ on purpose of the check: subtracting the base gives 300 - 100 = 200,
  // while subtracting the value 40 would give 260 and fail.
  h.Calculado(320, 40, 100);
  // The movement carries the structure of the one-third event in both cases. Only code 320 makes
  // it that same event; 999 stands for an unrelated one that must not block the difference.
  h.c.FcurFeriasMovim = THarnessProcedimento::CursorPosicional(
      6, {{{2, std::string("03.01.50.02")}, {3, movimento ? 320 : 999}}}, true,
      {{2, "CODIGOESTRUT"}, {3, "CODIGOEVENTO"}});
}

TEST_F(Procedimento037, DiferencaDoUmTercoNaFolha) {
  THarnessProcedimento h;
  Diferenca(h, false);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Base, 200);  // 300 - 100
  EXPECT_DOUBLE_EQ(r.Valor, 200);
}

// The data is the same that pays 200 in the test before; the matching vacation movement alone
// turns the result into 0.
TEST_F(Procedimento037, DiferencaComMovimentoDeFeriasNaoCalcula) {
  THarnessProcedimento h;
  Diferenca(h, true);
  EXPECT_DOUBLE_EQ(h.Executar(kEvento).Valor, 0);
}

}  // namespace

namespace {

// The percentage from the union is shown as the reference, so the formula with Referência and the
// line with 50 describe the same step: 3000 * 50 / 100 = 1500.
TEST_F(Procedimento031, MemoriaDoPercentualDoSindicato) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(kEvento, "03.01.50.03", 31);
  h.Sindicato({{kSindPercUmTerco, 50.0}});
  h.Total(kEvento, kTipoValores, 3000);
  const auto r = h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(r.Valor, 1500);
  EXPECT_NE(r.Memoria.find("Fórmula: Campo Sindicato (Percentual 1/3 Férias)"), std::string::npos)
      << r.Memoria;
  EXPECT_NE(r.Memoria.find("Fórmula: Bs Calc Vlrs * Referência / 100"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("Cálculo: 3000 * 50 / 100"), std::string::npos) << r.Memoria;
}

}  // namespace
