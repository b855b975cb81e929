// Procedure 090: the event takes the whole result of the base event of
// greatest or smallest value, as its percentage says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
constexpr int kEvento = 600;

struct TCaso090 {
  const char* Nome;
  double Percentual;
  std::vector<double> Valores;  // base events 601, 602, ... in base-list order
  int Escolhido;                // 0: none
  bool Gravar = true;
};
using Escolha090 = teste::TesteProcedimentosCasos<TCaso090>;

TEST_P(Escolha090, ResultadoDoEventoBase) {
  const TCaso090& k = GetParam();
  THarnessProcedimento h;
  // The calculation value acts as the selector: 0 takes the greatest, -1 the smallest positive, -2
  // the smallest, and -3 nothing.
  h.Evento(kEvento, "01.01.01.01", 90, 3).ValorCalculo = k.Percentual;
  for (size_t i = 0; i < k.Valores.size(); ++i) {
    const int codigo = kEvento + 1 + static_cast<int>(i);
    h.Evento(codigo, "01.01.02.01", 0, 3);
    h.Base(kEvento, codigo, 1);
  }
  for (size_t i = 0; i < k.Valores.size(); ++i) {
    // Base and reference grow with the index, so each base event has its own pair: 602 has 1001
    // and 6. The three results must therefore come from the same event.
    auto& e = h.Calculado(kEvento + 1 + static_cast<int>(i), k.Valores[i], 1000 + double(i), 5 + double(i));
    // Starts true so that the check after the run proves that the procedure cleared it.
    e.Gravar = true;
  }
  const auto r = h.Executar(kEvento);
  // With Escolhido 0 this is negative, and the conditions below keep it from being used as an
  // index.
  const int n = k.Escolhido - kEvento - 1;
  EXPECT_DOUBLE_EQ(r.Valor, k.Escolhido ? k.Valores[n] : 0) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Base, k.Escolhido ? 1000 + n : 0) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Escolhido ? 5 + n : 0) << k.Nome;
  if (k.Escolhido) { EXPECT_EQ(r.Gravar, k.Gravar) << k.Nome; }
  for (size_t i = 0; i < k.Valores.size(); ++i) {
    TDadosEvento* s = nullptr;
    ASSERT_TRUE(h.c.GetEvento(kEvento + 1 + static_cast<int>(i), s));
    // Every base event loses Gravar, chosen or not, even in the cases where none is chosen.
    EXPECT_FALSE(s->Gravar) << k.Nome << " " << i;
  }
}

// In {0, 80} the smallest is 0, but a zero choice gives way to 80, so 602 wins. The greatest value
// must be above zero, so {-10, -20} yields nothing. On a tie the earlier event in the base list
// stays.
INSTANTIATE_TEST_SUITE_P(
    Tabela, Escolha090,
    ::testing::Values(TCaso090{"maior valor", 0, {100, 300, 200}, 602},
                      TCaso090{"menor positivo", -1, {0, 150, 90}, 603},
                      TCaso090{"menor valor", -2, {50, 30}, 602},
                      TCaso090{"menor valor: a escolha zerada é trocada", -2, {0, 80}, 602},
                      TCaso090{"percentual -3 não escolhe", -3, {100, 300}, 0},
                      TCaso090{"empate fica com o primeiro", 0, {300, 300}, 601},
                      TCaso090{"só negativos: nada", 0, {-10, -20}, 0}));

// Events of the 13th-salary groups are recorded only in the final 13th
// salary (types 21 and 23) and accumulated there and in provisions.
class Grupos090 : public teste::TesteProcedimentos {};

TEST_F(Grupos090, GravaEAcumulaPorTipo) {
  struct TCaso {
    const char* Estrut;
    int Tipo;
    bool Provisao, Gravar, Acumular;
  };
  // The 04 groups are neither recorded nor accumulated in the normal payroll, and a provision only
  // accumulates them. Structure 01 does both in the normal payroll and neither in type 8.
  for (const TCaso& k : std::vector<TCaso>{{"04.04.01.01", tncfNormal, false, false, false},
                                           {"04.04.01.01", 21, false, true, true},
                                           {"04.06.01.01", 23, false, true, true},
                                           {"04.02.01.01", tncfNormal, true, false, true},
                                           {"01.01.01.01", tncfNormal, false, true, true},
                                           {"01.01.01.01", 8, false, false, false}}) {
    THarnessProcedimento h(k.Tipo);
    h.Evento(kEvento, k.Estrut, 90, 3);
    h.c.FCalculandoProvisao = k.Provisao;
    h.Calculado(kEvento, 50, 500, 10);
    auto& p = h.Procedimento(90);
    p.SetContainer()(&h.c);
    p.SetCodigoEvento(kEvento);
    p.SetEstruturaEvento(k.Estrut);
    // Both flags start false, so a true afterwards can only have been set by the procedure.
    p.SetGravar(false);
    p.SetAcumular(false);
    EXPECT_TRUE(p.ExecutarInterno(kEvento));
    EXPECT_EQ(p.GetGravar(), k.Gravar) << k.Estrut << " " << k.Tipo;
    EXPECT_EQ(p.GetAcumular(), k.Acumular) << k.Estrut << " " << k.Tipo;
    // No base event is registered here, so the event keeps its own 50.
    EXPECT_DOUBLE_EQ(p.GetResultadoValor(), 50) << k.Estrut << " " << k.Tipo;
  }
}

}  // namespace
