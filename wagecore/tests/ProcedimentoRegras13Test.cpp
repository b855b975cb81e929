/*
 * Checks the rules that reduce a 13th salary by what was paid before, the totals of leave advances
 * in the year, and the test for a payment falling in another year. A small procedure registered
 * under number 983 calls the shared base-class methods and keeps their answers in public fields.
 * Rodar prepares the harness and returns that procedure; the test then adds union rules and
 * earlier payments, executes the event and compares both the harness result and the fields.
 * Earlier payments must be in place before Executar, as the discount happens during it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/Apoio13Salario.h"

// A procedure of the tests: value 1,000.00 and base 500, then the discount of
// what the event already paid; notes the answer and the leave advances.
class TmoxOProced983 : public TmoxOProcedBase {
 public:
  // Base and value are set first because the discount works on the result already in place and may
  // lower it or set it to zero. The other three answers don't depend on the discount.
  bool ExecutarInterno(int ACodigoEvento) override {
    SetResultadoBase(500);
    SetResultadoValor(Valor);
    Resposta = DescontarValoresJaPagos13(ACodigoEvento);
    Acidente = PegarValor13AdtoAcidenteTrabalho();
    Militar = PegarValor13AdtoAfastServicoMilitar();
    AnoDiferente = EhAnoDiferente();
    return true;
  }
  // Valor is the amount before the discount; the fields after it are filled during execution and
  // mean nothing before that.
  double Valor = 1000;
  bool Resposta = false;
  double Acidente = 0, Militar = 0;
  bool AnoDiferente = false;
};
PL_REGISTER_CLASS(TmoxOProced983);

namespace {

constexpr int kFuncRecebe13 = 15;  // the employee gets the 13th salary

using teste::TCalc13Anterior;
using teste::THarnessProcedimento;
using pl::EncodeDate;
constexpr int kEvento = 401;
const char* const kEstrut = "04.01.01.01";

// Anteriores holds earlier calculations and Ferias the advances paid with vacations; both feed the
// same discount. Resposta is the expected return of the discount, while Valor and Base are what
// the event is left with.
struct TCasoDesconto {
  const char* Nome;
  int Tipo;
  std::vector<TCalc13Anterior> Anteriores;
  std::vector<teste::TFeriasEventoLinha> Ferias;
  int MesAdto13;            // union field 13
  const char* DescontaAdto; // union field 14
  bool Resposta;
  double Valor, Base;
};
using Regras13Desconto = teste::TesteProcedimentosCasos<TCasoDesconto>;
using Regras13 = teste::TesteProcedimentos;

// Nothing is executed here, so the caller still has to call Executar. The procedure returned
// belongs to the harness, which must outlive the reference. The cast throws if number 983 is
// served by some other class.
TmoxOProced983& Rodar(THarnessProcedimento& h, int tipo, pl::TDateTime compet, pl::TDateTime pgto) {
  h.c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
  h.Competencia(compet);
  h.c.FDataPgto = pgto;
  h.Evento(kEvento, kEstrut, 983, 2);
  h.Funcionario({{kFuncRecebe13, true}});
  return dynamic_cast<TmoxOProced983&>(h.Procedimento(983));
}

// The reference is taken before the execution and read after it, which works because the harness
// runs that same object.
TEST_P(Regras13Desconto, ValoresJaPagos) {
  const TCasoDesconto& k = GetParam();
  THarnessProcedimento h;
  TmoxOProced983& p = Rodar(h, k.Tipo, EncodeDate(2024, 11, 1), EncodeDate(2024, 11, 20));
  h.Sindicato({{13, k.MesAdto13}, {14, std::string(k.DescontaAdto)}});
  teste::CalculosAnteriores13(h, k.Anteriores);
  teste::FeriasEventos(h, k.Ferias);
  const auto r = h.Executar(kEvento);
  EXPECT_EQ(p.Resposta, k.Resposta) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
}

// November 2024 is also the competence the discount cases are calculated in, so rows dated kNov
// belong to the current month and the others to earlier ones.
const pl::TDateTime kJan = EncodeDate(2024, 1, 1), kJun = EncodeDate(2024, 6, 1), kNov = EncodeDate(2024, 11, 1);
const pl::TDateTime kPgJan = EncodeDate(2024, 1, 20), kPgJun = EncodeDate(2024, 6, 20);

// A false answer goes with value and base both 0, whereas a discount that uses up the value leaves
// base 500 and true: 800 + 400 against 1000 gives 0, not -200. Month rule 14 turns a refusal into
// 1000 - 300 = 700. Three discounts give 1000 - 100 - 200.25 - 50 = 649.75, but a row of another
// type in the current month ends the search, so just the 100 of January comes off. A vacation
// advance of 250 that also appears among the calculations is taken once, giving 750 and not 500.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Regras13Desconto,
    ::testing::Values(
        TCasoDesconto{"nada pago antes: o valor fica", tncfDecTerAdiant, {}, {}, 0, "1", true, 1000, 500},
        TCasoDesconto{"adiantamento anterior e sindicato \"0\": nada a pagar",
                      tncfDecTerAdiant,
                      {{"04.01.01.01", kEvento, kJun, 3, 300, tncfNormal, kPgJun}},
                      {},
                      0,
                      "0",
                      false,
                      0,
                      0},
        TCasoDesconto{"regra de mês 14: o anterior não conta e desconta",
                      tncfDecTerAdiant,
                      {{"04.01.01.01", kEvento, kJun, 3, 300, tncfNormal, kPgJun}},
                      {},
                      14,
                      "0",
                      true,
                      700,
                      500},
        TCasoDesconto{"adiantamento pago nas férias e sindicato \"0\"",
                      tncfDecTerAdiant,
                      {},
                      {{"04.01.01.01", kEvento, kJun, 300}},
                      0,
                      "0",
                      false,
                      0,
                      0},
        TCasoDesconto{"janeiro, junho e a competência do tipo 20: os três descontados",
                      tncfDecTerAdiant,
                      {{kEstrut, kEvento, kJan, 1, 100, tncfNormal, kPgJan},
                       {kEstrut, kEvento, kJun, 3, 200.25, tncfNormal, kPgJun},
                       {kEstrut, kEvento, kNov, 5, 50, tncfDecTerAdiant, kPgJun}},
                      {},
                      0,
                      "1",
                      true,
                      649.75,
                      500},
        TCasoDesconto{"a competência de outro tipo interrompe",
                      tncfDecTerAdiant,
                      {{kEstrut, kEvento, kJan, 1, 100, tncfNormal, kPgJan},
                       {kEstrut, kEvento, kNov, 4, 50, tncfNormal, kPgJun},
                       {kEstrut, kEvento, kNov, 5, 70, tncfDecTerAdiant, kPgJun}},
                      {},
                      0,
                      "1",
                      true,
                      900,
                      500},
        TCasoDesconto{"ano anterior não desconta",
                      tncfDecTerAdiant,
                      {{kEstrut, kEvento, EncodeDate(2023, 6, 1), 1, 100, tncfNormal, EncodeDate(2023, 6, 20)}},
                      {},
                      0,
                      "1",
                      true,
                      1000,
                      500},
        TCasoDesconto{"descontos acima do valor: zero, nunca negativo",
                      tncfDecTerAdiant,
                      {{kEstrut, kEvento, kJan, 1, 800, tncfNormal, kPgJan},
                       {kEstrut, kEvento, kJun, 3, 400, tncfNormal, kPgJun}},
                      {},
                      0,
                      "1",
                      true,
                      0,
                      500},
        TCasoDesconto{"adiantamento das férias fora dos cálculos é descontado",
                      tncfDecTerSal,
                      {},
                      {{kEstrut, kEvento, EncodeDate(2024, 7, 10), 250}},
                      0,
                      "1",
                      true,
                      750,
                      500},
        TCasoDesconto{"adiantamento das férias já nos cálculos do mês não se repete",
                      tncfDecTerSal,
                      {{kEstrut, kEvento, EncodeDate(2024, 7, 1), 2, 250, tncfNormal, EncodeDate(2024, 7, 30)}},
                      {{kEstrut, kEvento, EncodeDate(2024, 7, 10), 250}},
                      0,
                      "1",
                      true,
                      750,
                      500},
        TCasoDesconto{"folha mensal: o adiantamento das férias não conta",
                      tncfNormal,
                      {},
                      {{kEstrut, kEvento, EncodeDate(2024, 7, 10), 250}},
                      0,
                      "1",
                      true,
                      1000,
                      500}));

// The trace has to be switched on before the execution. The expected text names period 3 and the
// amount of 200 taken from the single earlier row.
TEST_F(Regras13, MemoriaDoDesconto) {
  THarnessProcedimento h;
  h.Memoria(true);
  Rodar(h, tncfDecTerAdiant, kNov, EncodeDate(2024, 11, 20));
  h.Sindicato({{14, std::string("1")}});
  teste::CalculosAnteriores13(h, {{kEstrut, kEvento, kJun, 3, 200, tncfNormal, kPgJun}});
  const auto r = h.Executar(kEvento);
  EXPECT_NE(r.Memoria.find("Desconto, Per Calc: 3 = 200"), std::string::npos) << r.Memoria;
}

TEST_F(Regras13, AdiantamentosDosAfastamentosNoAno) {
  THarnessProcedimento h;
  TmoxOProced983& p = Rodar(h, tncfDecTerSal, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 20));
  teste::CalculosAnteriores13(h, {{"04.06.01.03", 501, kJun, 3, 120},
                                  {"04.06.01.03", 501, EncodeDate(2023, 6, 1), 2, 999},
                                  {"04.06.01.03", 502, kNov, 4, 30},
                                  {"04.08.01.03", 601, kJun, 3, 80}});
  h.Executar(kEvento);
  EXPECT_DOUBLE_EQ(p.Acidente, 150);
  EXPECT_DOUBLE_EQ(p.Militar, 80);
}

// Compet is the month being calculated and Pgto the payment date; the rule compares them with the
// calculation type in view.
struct TCasoAno {
  int Tipo;
  pl::TDateTime Compet, Pgto;
  bool Diferente;
};
using Regras13Ano = teste::TesteProcedimentosCasos<TCasoAno>;

TEST_P(Regras13Ano, AnoDiferente) {
  const TCasoAno& k = GetParam();
  THarnessProcedimento h;
  TmoxOProced983& p = Rodar(h, k.Tipo, k.Compet, k.Pgto);
  h.Executar(kEvento);
  EXPECT_EQ(p.AnoDiferente, k.Diferente) << k.Tipo << " " << pl::MonthOf(k.Compet);
}

// December paid in January doesn't count as another year for the monthly, collective agreement and
// termination types, but it does for the 13th salary. The tolerance covers December alone:
// November paid in January is true even for the monthly type. The last row stays within 2024 and
// shows that the 13th salary type by itself isn't enough.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Regras13Ano,
    ::testing::Values(TCasoAno{tncfNormal, EncodeDate(2024, 12, 1), EncodeDate(2025, 1, 5), false},
                      TCasoAno{tncfFolhaDissidioColet, EncodeDate(2024, 12, 1), EncodeDate(2025, 1, 5), false},
                      TCasoAno{tncfRescisao, EncodeDate(2024, 12, 1), EncodeDate(2025, 1, 5), false},
                      TCasoAno{tncfDecTerSal, EncodeDate(2024, 12, 1), EncodeDate(2025, 1, 5), true},
                      TCasoAno{tncfNormal, EncodeDate(2024, 11, 1), EncodeDate(2025, 1, 5), true},
                      TCasoAno{tncfDecTerSal, EncodeDate(2024, 12, 1), EncodeDate(2024, 12, 20), false}));

}  // namespace
