// Procedure 001 in the collective-agreement complement, and the net-pay
// event 5020 keeping a negative value, through the procedure harness.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/tests/support/HarnessProcedimento.h"

namespace {

using teste::THarnessProcedimento;
using teste::TValores;
using ProcedimentosComplemento = teste::TesteProcedimentos;

constexpr int kEvento = 100;
constexpr int kTipoValorHora = 16;

// Variable events launched for the employee (company, contract, structure,
// event, reference 5, value 6, competence 13).
void Variaveis(THarnessProcedimento& h, const std::string& estrut, int evento, double refer, double valor) {
  h.c.curEventoVariavel = THarnessProcedimento::CursorPosicional(
      17,
      {{{2, estrut}, {3, evento}, {5, refer}, {6, valor}, {13, pl::Variant::FromDate(h.c.FCompet)}, {11, std::string()}}},
      true, {{2, "CODIGOESTRUT"}, {3, "CODIGOEVENTO"}});
  h.c.curEventoVariavel->SetIndexFieldNames("CODIGOEMPRESA;CODIGOFUNCCONTR;CODIGOESTRUT;CODIGOEVENTO");
}

enum TLancamento { kNenhum, kVariavel, kFixo };

struct TCasoDissidio {
  const char* Nome;
  int TipoCalc;
  int TipoDcto;
  TLancamento Lancado;
  bool Calculado;
  double Referencia, Valor;
};
using Procedimento001DissidioCasos = teste::TesteProcedimentosCasos<TCasoDissidio>;

// In the agreement complement a launched hour event keeps what was launched
// instead of the situation minutes of its structure. Only variable launches
// count there: an event launched as a fixed event, or not at all, is not
// calculated in that complement.
TEST_P(Procedimento001DissidioCasos, ComplementoDeDissidio) {
  const TCasoDissidio& k = GetParam();
  THarnessProcedimento h(k.TipoCalc);
  h.Evento(kEvento, "01.01.01.01", 1);
  h.c.FCodigoSindDissidioEmp = 5;
  h.c.FTipoDctoCompl = static_cast<std::uint8_t>(k.TipoDcto);
  h.Situacao(tntsTrabalhando, 10560);
  h.Total(kEvento, kTipoValorHora, 15);
  if (k.Lancado == kVariavel) Variaveis(h, "01.01.01.01", kEvento, 600, 150);
  if (k.Lancado == kFixo) h.Lancamentos({{kEvento, 600, 150}});
  const auto r = h.Executar(kEvento);
  EXPECT_EQ(r.Calculado, k.Calculado) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Referencia, k.Referencia) << k.Nome;
  EXPECT_DOUBLE_EQ(r.Valor, k.Valor) << k.Nome;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, Procedimento001DissidioCasos,
    ::testing::Values(TCasoDissidio{"dissídio com lançamento variável", tncfFolhaCompl, 3, kVariavel, true, 600, 150},
                      TCasoDissidio{"dissídio com lançamento fixo", tncfFolhaCompl, 3, kFixo, false, 0, 0},
                      TCasoDissidio{"dissídio sem lançamento", tncfFolhaCompl, 3, kNenhum, false, 0, 0},
                      TCasoDissidio{"complemento de outro documento", tncfFolhaCompl, 1, kNenhum, true, 10560,
                                    2640}));

// ---- Net pay ------------------------------------------------------------------------

// A procedure that leaves a negative value, as a net pay can end.
class TmoxOProced986 : public TmoxOProcedBase {
 public:
  bool ExecutarInterno(int) override {
    SetResultadoValor(-150.25);
    return true;
  }
};
PL_REGISTER_CLASS(TmoxOProced986);

TEST_F(ProcedimentosComplemento, LiquidoNegativoSoNoEvento5020) {
  for (int evento : {5020, 300}) {
    THarnessProcedimento h;
    h.Evento(evento, "97.01.01.01", 986);
    const auto r = h.Executar(evento);
    if (evento == 5020) {
      EXPECT_DOUBLE_EQ(r.Valor, -150.25) << evento;
      EXPECT_TRUE(r.Gravar) << evento;
    } else {
      EXPECT_DOUBLE_EQ(r.Valor, 0) << evento;
    }
  }
}

}  // namespace
