// Procedures 083 (employer's PIS on the payroll), 084 (result of the 13th
// salary advance repeated in the final 13th salary) and 085 (nothing).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"
#include "wagecore/tests/support/Procedimento080Apoio.h"

namespace {

using teste::THarnessProcedimento;
constexpr int kEvento = 400;
const pl::TDateTime kMarco = pl::EncodeDate(2024, 3, 1);

// CalculaPIS goes into field 8 of the contract type; Base and Valor are the results expected from
// the event, not inputs.
struct TCasoPIS {
  const char* Nome;
  const char* Estrut;
  bool CalculaPIS;
  double Base, Valor;
};
using PIS083 = teste::TesteProcedimentosCasos<TCasoPIS>;

// Accumulator 13996: monthly incidence 1234.567 in the base, 13th salary
// 200 in the reference, vacation 300 in the value; rate 1 %.
TEST_P(PIS083, BasePorEstrutura) {
  const TCasoPIS& k = GetParam();
  THarnessProcedimento h(tncfNormal, kMarco);
  h.TipoContrato({{8, k.CalculaPIS}});
  // One configuration row, keyed by the harness's company, gives PERCPIS as a percentage: 1.0
  // means value = base / 100.
  h.c.FcurCfgEmpresaMox = teste_container::Cursor({{"CODIGOEMPRESA"}, {"PERCPIS", pl::ftFloat}},
                                                  {{THarnessProcedimento::kEmpresa, 1.0}}, "CODIGOEMPRESA");
  h.Evento(kEvento, k.Estrut, 83, 3);
  // The three amounts differ so that the base found shows which one the structure selected:
  // 98.04.01 the 1234.567, 98.04.02 the 300, 98.04.03 the 200.
  h.Calculado(13996, 300, 1234.567, 200);
  const auto r = h.Executar(kEvento);
  // The base is expected in cents: 1234.567 becomes 1234.57, and 1 % of it, 12.3457, becomes
  // 12.35. The narrow tolerance on the value would reject an unrounded result.
  EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
  EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
  // Without PIS in the contract the reference must be 0 as well, like the base and the value.
  EXPECT_DOUBLE_EQ(r.Referencia, k.CalculaPIS ? 1 : 0) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(Tabela, PIS083,
                         ::testing::Values(TCasoPIS{"mensal", "98.04.01.01", true, 1234.57, 12.35},
                                           TCasoPIS{"férias: a incidência de férias", "98.04.02.01", true, 300, 3},
                                           TCasoPIS{"13º salário", "98.04.03.01", true, 200, 2},
                                           TCasoPIS{"contrato sem PIS", "98.04.01.01", false, 0, 0}));

class Proced084085 : public teste::TesteProcedimentos {};

// The final 13th salary repeats the year's advance (type 20) of the
// advance structure; other types leave the result untouched.
TEST_F(Proced084085, DevolucaoDoAdiantamento) {
  struct TCaso {
    const char* Nome;
    int Tipo;
    const char* Estrut;
    std::vector<teste::TLinhaCalculada> Linhas;
    double Base, Referencia, Valor;
  };
  const pl::TDateTime dez = pl::EncodeDate(2024, 12, 1);
  // Only the second row of the first case qualifies: the first is of 2023, and the third, though
  // of the same year, is of type 1 instead of 20. Taking either would show, as their bases are 90
  // and 800 against 100.
  const std::vector<TCaso> casos = {
      {"adiantamento do ano",
       21,
       "96.01.07.01",
       {{"98.02.10.01", 500, pl::EncodeDate(2023, 11, 1), 2, 90, 9, 9, 20},
        {"98.02.10.01", 500, pl::EncodeDate(2024, 11, 1), 2, 100, 7.5, 7.5, 20},
        {"98.02.10.01", 500, pl::EncodeDate(2024, 12, 1), 3, 800, 9, 72, 1}},
       100,
       7.5,
       7.5},
      {"sem adiantamento no ano", 21, "96.01.07.01", {{"98.02.10.01", 500, pl::EncodeDate(2023, 11, 1), 2, 90, 9, 9, 20}},
       0, 0, 0},
      {"outra estrutura de adiantamento", 21, "96.01.08.01",
       {{"98.02.10.01", 500, pl::EncodeDate(2024, 11, 1), 2, 100, 7.5, 7.5, 20}}, 0, 0, 0},
      {"fora do 13º final nada faz", 20, "96.01.07.01",
       {{"98.02.10.01", 500, pl::EncodeDate(2024, 11, 1), 2, 100, 7.5, 7.5, 20}}, 0, 0, 0},
  };
  for (const auto& k : casos) {
    THarnessProcedimento h(k.Tipo, dez);
    h.Evento(kEvento, k.Estrut, 84, 3);
    h.c.FCloneCurEventoEstrut = THarnessProcedimento::CursorPosicional(
        4, {{{1, 500}, {3, std::string("98.02.10.01")}}, {{1, 501}, {3, std::string("98.02.11.01")}}}, false,
        {{1, "CODIGOEVENTO"}, {3, "CODIGOESTRUT"}});
    h.c.FCloneCurEventoEstrut->SetIndexFieldNames("CODIGOESTRUT");
    h.c.FcurCalculoEvento = teste::CursorCalculados(k.Linhas);
    const auto r = h.Executar(kEvento);
    EXPECT_DOUBLE_EQ(r.Base, k.Base) << k.Nome;
    EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
    EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
  }
}

TEST_F(Proced084085, Procedimento085NaoCalcula) {
  THarnessProcedimento h(tncfNormal, kMarco);
  h.Evento(kEvento, "01.01.01.01", 85, 3);
  // ExecutarInterno is called directly because its return is what matters here: false tells that
  // the procedure gave no result.
  EXPECT_FALSE(h.Procedimento(85).ExecutarInterno(kEvento));
}

}  // namespace
