// Procedure 038: the amounts of a class-type contract ending (resilição)
// brought into the payroll, through the procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste_container::D;

constexpr int kEvento = 900;

// The defaults describe a row that counts: class type 0, dated 20 March 2024. A row that overrides
// either of them is expected to be left out of the amounts.
struct TLinha {
  std::string Estrut;
  int Evento;
  double Base, Valor;
  int TipoAula = 0;
  pl::TDateTime Data = pl::EncodeDate(2024, 3, 20);
};

// Replaces the calculator's cursor with these rows, each value keyed by its field position. Call
// it before Executar, on the same harness.
void Resilicao(THarnessProcedimento& h, const std::vector<TLinha>& linhas) {
  std::vector<teste::TValores> l;
  for (const auto& x : linhas)
    l.push_back({{2, x.Estrut}, {3, x.Evento}, {4, x.TipoAula}, {7, x.Base}, {9, x.Valor}, {11, D(x.Data)}});
  h.c.FcurResilicaoEvento = THarnessProcedimento::CursorPosicional(13, l, true);
}

class Procedimento038 : public teste::TesteProcedimentos {};

TEST_F(Procedimento038, ValoresDaResilicao) {
  // Rows that must be left out carry 999 or 777, so letting one in would show at once: the class
  // type 3 row would turn the expected 1750 into 2749.
  const std::vector<TLinha> linhas = {
      {"01.01.01.01", 100, 800, 800},
      {"01.01.01.01", 101, 0, 999, 3},                             // another class type
      {"01.01.01.01", 102, 0, 999, 0, pl::EncodeDate(2024, 2, 20)},  // outside the period
      {"01.01.16.09", 110, 1000, 1000},
      {"01.01.18.02", 103, 50, 50},
      {"01.02.01.01", 5001, 0, 777},  // system events stay out
      {"05.12.01.01", 104, 300, 300},
      {"05.10.01.01", 105, 200, 200},
      {"97.01.01", 106, 1000, 30},
      {"97.01.03", 107, 1000, 20},
      {"98.02.01", 108, 800, 60},
  };
  struct Caso {
    const char* Nome;
    const char* Estrut;
    double Valor, Base;
    int Tipo = tncfNormal;
  } casos[] = {
      // every item of groups 01 and 02 (the net paid among them) less the advance
      {"verbas mensais menos o adiantamento", "06.01.01.01", 1750, 50},
      {"13º salário", "06.02.01.01", 300, 300},
      {"férias", "06.03.01.01", 200, 200},
      {"contribuição sindical", "06.04.02.02", 30, 1000},
      {"taxa assistencial", "06.04.02.04", 20, 1000},
      {"líquido pago menos as contribuições", "06.04.01.01", 950, 1000},
      {"INSS", "06.04.02.07", 60, 800},
      {"INSS de 13º sem linhas", "06.04.02.08", 0, 0},
      {"outra estrutura", "06.09.01.01", 0, 0},
      {"folha de 13º", "06.01.01.01", 0, 0, tncfDecTerSal},
      {"rescisão", "06.01.01.01", 1750, 50, tncfRescisao},
  };
  for (const Caso& k : casos) {
    // A new harness for each case keeps the result of one structure from reaching the next.
    THarnessProcedimento h(k.Tipo);
    h.Evento(kEvento, k.Estrut, 38, 2);
    Resilicao(h, linhas);
    const auto r = h.Executar(kEvento);
    EXPECT_NEAR(r.Valor, k.Valor, 1e-9) << k.Nome;
    EXPECT_NEAR(r.Base, k.Base, 1e-9) << k.Nome;
  }
}

// Events 100 and 103 are registered here, unlike in the table test, because the expected text
// names them. The amount is 800 - 50 = 750.
TEST_F(Procedimento038, MemoriaDasLinhas) {
  THarnessProcedimento h;
  h.Memoria(true);
  h.Evento(100, "01.01.01.01", 1, 2);
  h.Evento(103, "01.01.18.02", 1, 2);
  h.Evento(kEvento, "06.01.01.01", 38, 2);
  Resilicao(h, {{"01.01.01.01", 100, 800, 800}, {"01.01.18.02", 103, 50, 50}});
  const auto r = h.Executar(kEvento);
  EXPECT_NEAR(r.Valor, 750, 1e-9);
  EXPECT_NE(r.Memoria.find("100 - Evento 100"), std::string::npos) << r.Memoria;
  EXPECT_NE(r.Memoria.find("103 - Evento 103"), std::string::npos) << r.Memoria;
}

}  // namespace
