// Which removal a run makes before recording, and the statements that
// remove one employee's earlier results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/results/nmoxORemocaoCalculo.h"

namespace {

// The tests follow a removal from the choice to the statements. The flags of a run in
// TCalculoContainer lead EscolherRemocao to one kind of removal; for the recalculation,
// ComandosRemocaoRecalc then gives an ordered list of named statements, each with its bound value.
// RemoverCaged and ManterDadosRecalculo are checked apart, as yes-or-no rules over the calculation
// type and the employee's dates.
struct CasoRemocao {
  const char* nome;
  int tipo;
  TnTipoSimulado simulado;
  int filtroImpostos;
  bool provisao, resilicao, reciboFeriasResc, recalcular;
  TnRemocao esperado;
};

// The rows fix the precedence between flags. Simulation tsCalXml and the tax filter give Nenhuma
// even with the provision flag on; the provision wins over the resilição, and both win over type
// 60. FRecalcular decides for type 1, while types 61 and 41 remove even when it is false.
TEST(RemocaoCalculo, RemocaoEscolhidaPelaExecucao) {
  const CasoRemocao casos[] = {
      {"mensal recalculado", 1, tsNenhum, 0, false, false, false, true, TnRemocao::Recalc},
      {"mensal sem recálculo", 1, tsNenhum, 0, false, false, false, false, TnRemocao::Nenhuma},
      {"simulação 1", 1, tsCalMen, 0, false, false, false, true, TnRemocao::Nenhuma},
      {"simulação 2", 1, tsCalXml, 0, true, false, false, true, TnRemocao::Nenhuma},
      {"simulação 3 remove", 1, tsCalMedia, 0, false, false, false, true, TnRemocao::Recalc},
      {"filtro de impostos", 1, tsNenhum, 2, true, false, false, true, TnRemocao::Nenhuma},
      {"provisão antes de tudo", 60, tsNenhum, 0, true, true, false, true, TnRemocao::Provisao},
      {"resilição", 60, tsNenhum, 0, false, true, false, true, TnRemocao::Resilicao},
      {"férias", 50, tsNenhum, 0, false, false, false, true, TnRemocao::FeriasNormal},
      {"férias coletivas", 52, tsNenhum, 0, false, false, false, true, TnRemocao::FeriasColet},
      {"rescisão", 61, tsNenhum, 0, false, false, false, false, TnRemocao::Rescisao},
      {"recibo de férias na rescisão", 60, tsNenhum, 0, false, false, true, true, TnRemocao::Recalc},
      {"intermitente", 41, tsNenhum, 0, false, false, false, false, TnRemocao::Intermitente},
  };
  for (const auto& caso : casos) {
    // A new container for each row keeps the flags of one case from reaching the next.
    TCalculoContainer c;
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(caso.tipo);
    c.FSimulado = caso.simulado;
    c.FOpcoesFiltroImpostos = caso.filtroImpostos;
    c.FCalculandoProvisao = caso.provisao;
    c.FCalculandoResilicao = caso.resilicao;
    c.FCalculandoReciboFeriasResc = caso.reciboFeriasResc;
    c.FRecalcular = caso.recalcular;
    EXPECT_EQ(EscolherRemocao(c), caso.esperado) << caso.nome;
  }
}

// Reduces the commands to their names, in order, so that one vector comparison catches a missing,
// extra or misplaced statement.
std::vector<std::string> Nomes(const std::vector<TComandoRemocao>& comandos) {
  std::vector<std::string> r;
  for (const auto& cmd : comandos) r.push_back(cmd.nome);
  return r;
}

TEST(RemocaoCalculo, ComandosDoRecalculoNaOrdem) {
  TCalculoContainer c;
  c.FCodigoTipoCalc = 1;
  c.FCodigoPerCalc = 12;
  c.FCompet = pl::EncodeDate(2024, 3, 1);
  // With both flags true the list ends with the union contribution and Caged statements; the calls
  // below with both false leave them out.
  auto cmds = ComandosRemocaoRecalc(c, true, true);
  std::vector<std::string> esperado{"DebitoFolhaDel2", "FuncPerCalculoUpd1", "CalcUpValeParcela3",
                                    "FuncPerCalculoDel"};
  // The expected names come from the shared constant, so this checks where the block of results
  // stands in the list, not which statements it holds.
  for (const char* nome : kResultadosPeriodo) esperado.push_back(nome);
  for (const char* nome : {"CalcContribSindDel", "CalcContribSindNullUpd", "CagedRemunDel1"}) esperado.push_back(nome);
  EXPECT_EQ(Nomes(cmds), esperado);
  // Index 2 is CalcUpValeParcela3, bound to period code 12. Index 4 is the first statement after
  // the four fixed ones, and the first one past the block is CalcContribSindDel, bound to the
  // competence date instead.
  EXPECT_EQ(cmds[2].valor.AsInteger(), 12);
  EXPECT_EQ(cmds[4].valor.AsInteger(), 12);  // the results of the period
  EXPECT_DOUBLE_EQ(cmds[4 + std::size(kResultadosPeriodo)].valor.AsDateTime(), pl::EncodeDate(2024, 3, 1));

  // Simulations 3 to 5 first remove the payroll credits.
  for (TnTipoSimulado s : {tsCalMedia, tsCalMediaComMemCalculo, tsRescisaoSimulada}) {
    c.FSimulado = s;
    EXPECT_EQ(ComandosRemocaoRecalc(c, false, false).front().nome, "CreditoFolhaDel1") << s;
  }
  // Set apart from the loop above: this simulation has no credit removal, so the debit statement
  // comes first again.
  c.FSimulado = tsIntermitente;
  EXPECT_EQ(ComandosRemocaoRecalc(c, false, false).front().nome, "DebitoFolhaDel2");

  // A vacation receipt in a termination: the instalments by competence.
  c.FSimulado = tsNenhum;
  // The container is reused, so the simulation is cleared before the type changes. Type 60 swaps
  // CalcUpValeParcela3 for CalcUpValeParcela4.
  c.FCodigoTipoCalc = 60;
  cmds = ComandosRemocaoRecalc(c, false, false);
  // Fatal on a mismatch, because the range of four names and the index taken below need at least
  // that many entries.
  ASSERT_EQ(cmds.size(), 4u + std::size(kResultadosPeriodo));
  const auto nomes = Nomes(cmds);
  EXPECT_EQ(std::vector<std::string>(nomes.begin(), nomes.begin() + 4),
            (std::vector<std::string>{"DebitoFolhaDel2", "FuncPerCalculoUpd1", "CalcUpValeParcela4",
                                      "FuncPerCalculoDel"}));
  EXPECT_DOUBLE_EQ(cmds[2].valor.AsDateTime(), pl::EncodeDate(2024, 3, 1));
}

// The dates passed sit on the first and last day of the period, so both bounds count as inside. A
// zero third date means no dismissal.
TEST(RemocaoCalculo, CagedEDemitidosNoPeriodo) {
  TCalculoContainer c;
  c.FDataInicial = pl::EncodeDate(2024, 3, 1);
  c.FDataFinal = pl::EncodeDate(2024, 3, 31);
  const pl::TDateTime antes = pl::EncodeDate(2023, 5, 2);
  const pl::TDateTime dentro = pl::EncodeDate(2024, 3, 1);
  const pl::TDateTime fim = pl::EncodeDate(2024, 3, 31);
  c.FCodigoTipoCalc = 1;
  EXPECT_TRUE(RemoverCaged(c, dentro, 0, false));
  EXPECT_TRUE(RemoverCaged(c, fim, 0, false));
  EXPECT_FALSE(RemoverCaged(c, antes, 0, false));
  // The last argument admits a date before the period, which is refused without it; type 8 below
  // is refused even with it.
  EXPECT_TRUE(RemoverCaged(c, antes, 0, true));
  EXPECT_FALSE(RemoverCaged(c, dentro, fim, false));  // dismissed
  c.FCodigoTipoCalc = 8;
  EXPECT_FALSE(RemoverCaged(c, dentro, 0, true));

  // Dismissed in the period: kept in types 8 to 22 only.
  for (int tipo : {8, 15, 20, 22}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_TRUE(ManterDadosRecalculo(c, fim)) << tipo;
    // 1 April is the first day after the period, and 0 stands for an employee not dismissed;
    // neither keeps the data.
    EXPECT_FALSE(ManterDadosRecalculo(c, pl::EncodeDate(2024, 4, 1))) << tipo;
    EXPECT_FALSE(ManterDadosRecalculo(c, 0)) << tipo;
  }
  // 7 and 23 are the neighbours of the range 8 to 22, so a bound moved by one fails here.
  for (int tipo : {1, 7, 23}) {
    c.FCodigoTipoCalc = static_cast<std::uint8_t>(tipo);
    EXPECT_FALSE(ManterDadosRecalculo(c, fim)) << tipo;
  }
}

}  // namespace
