// Which removal a run makes before its first employee, and when the union
// contribution may be calculated.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/Exceptions.h"
#include "platform/ui/Progresso.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// Notes which of the removals built in their own units the dispatch chose;
// the others still raise.
class TCalculoRemocao : public TmoxOCalculo {
 public:
  std::string remocao;
  void DeletarProvisao() override { remocao = "DeletarProvisao"; }
  void DeletarResilicao() override { remocao = "DeletarResilicao"; }
};

std::string Mensagem(TCalculoRemocao& calc) {
  try {
    calc.RemoverDadosJaCalculados();
  } catch (const pl::Exception& e) {
    return e.what();
  }
  return calc.remocao;
}

struct CasoRemocao {
  int tipo;
  TnTipoSimulado simulado;
  int filtroImpostos;
  bool provisao;
  bool resilicao;
  bool reciboFeriasResc;
  const char* esperado;  // seam reached, "!" and the message raised, or "" when nothing is removed
};

TEST(RemocaoDespacho, CadaExecucaoChamaASuaRemocao) {
  const CasoRemocao casos[] = {
      {50, tsCalMen, 0, false, false, false, ""},
      {50, tsCalXml, 0, false, false, false, ""},
      {50, tsNenhum, 1, false, false, false, ""},
      {1, tsNenhum, 0, true, false, false, "DeletarProvisao"},
      {60, tsNenhum, 0, false, true, false, "DeletarResilicao"},
      // Vacation and termination removals: without a company code they stop
      // first; the collective vacations without receipts remove nothing.
      {50, tsNenhum, 0, false, false, false,
       "!Seleção de empresa inválida para o cálculo: \"\" não é um código de empresa."},
      {50, tsCalMedia, 0, false, false, false,
       "!Seleção de empresa inválida para o cálculo: \"\" não é um código de empresa."},
      {52, tsNenhum, 0, false, false, false, ""},
      {61, tsNenhum, 0, false, false, false,
       "!Seleção de empresa inválida para o cálculo: \"\" não é um código de empresa."},
      // The intermittent removal: without a company code it stops first.
      {41, tsNenhum, 0, false, false, false,
       "!Seleção de empresa inválida para o cálculo: \"\" não é um código de empresa."},
      // A vacation receipt inside a termination goes to the recalculation,
      // which without employees removes nothing.
      {60, tsNenhum, 0, false, false, true, ""},
      {1, tsNenhum, 0, false, false, false, ""},
  };
  for (const auto& caso : casos) {
    TCalculoRemocao calc;
    auto& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FSimulado = caso.simulado;
    c.FOpcoesFiltroImpostos = caso.filtroImpostos;
    c.FCalculandoProvisao = caso.provisao;
    c.FCalculandoResilicao = caso.resilicao;
    c.FCalculandoReciboFeriasResc = caso.reciboFeriasResc;
    c.FRecalcular = true;
    const std::string membro = caso.esperado;
    const std::string esperado = membro.empty() || membro == "DeletarProvisao" || membro == "DeletarResilicao"
                                     ? membro
                                 : membro[0] == '!' ? membro.substr(1)
                                                    : "TmoxOCalculo." + membro + ": não disponível ainda";
    EXPECT_EQ(Mensagem(calc), esperado) << caso.tipo << " " << static_cast<int>(caso.simulado);
  }
}

// The partial bar of the removal has two steps; the first is advanced once
// the earlier results are removed, also when there was nothing to remove.
TEST(RemocaoDespacho, ProgressoAvancaAposARemocao) {
  for (bool provisao : {true, false}) {
    TCalculoRemocao calc;
    pl::TnEstadoProgresso ultimo;
    calc.FProgresso = std::make_unique<pl::TnFraProgresso>([&](const pl::TnEstadoProgresso& e) { ultimo = e; });
    calc.Container().FCodigoTipoCalc = 1;
    calc.Container().FCalculandoProvisao = provisao;
    calc.RemoverDadosJaCalculados();
    EXPECT_EQ(calc.remocao, provisao ? "DeletarProvisao" : "");
    EXPECT_EQ(ultimo.TextoParcial, "Removendo dados");
    EXPECT_EQ(ultimo.TotalParcial, 2);
    EXPECT_EQ(ultimo.PosicaoParcial, 1);
  }
}

TEST(RemocaoDespacho, ContribuicaoSindicalSoNaFolhaFeriasERescisao) {
  struct {
    int tipo;
    bool provisao;
    bool resilicao;
    bool pode;
  } casos[] = {{1, false, false, true},  {50, false, false, true}, {60, false, false, true},
               {61, false, false, false}, {5, false, false, false}, {1, true, false, false},
               {60, false, true, false}};
  for (const auto& caso : casos) {
    TmoxOCalculo calc;
    auto& c = calc.Container();
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FCalculandoProvisao = caso.provisao;
    c.FCalculandoResilicao = caso.resilicao;
    EXPECT_EQ(calc.PodeCalcularContribSindical(), caso.pode) << caso.tipo;
  }
}

}  // namespace
