/*
 * Checks the conversions between value-type codes and enum members, the status table and the reset
 * of the plain records, all without a database. The enum cases go from code to member and back,
 * then to codes that have no member, then to the lists and the membership test. The status case
 * walks the table and looks single entries up by status. The cases share no state, so they can run
 * in any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Exceptions.h"
#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"
#include "wagebase/dctfweb/nMoxStatusDCTFWeb.h"
#include "wagebase/dctfweb/nmoxDCTFWebRecord.h"

namespace {

TEST(DCTFWebTipoValor, CodigoParaMembroEDeVolta) {
  struct Caso {
    int codigo;
    TnTipoValor membro;
  };
  // The pairs include the zero code and 98, the code of the last member in the list.
  for (const Caso& c : {Caso{11, ntvBaseNormal}, Caso{0, ntvNenhum}, Caso{32, ntvSalarioMaternidade},
                        Caso{21, ntvRecolhimentoPrevidenciaSocial}, Caso{81, ntvIncSuspDecisaoJudBaseCalcVA},
                        Caso{98, ntvBaseIncidSuspensaApost25AnosContribExcluisivaEmpregador}}) {
    // Both directions are checked on one pair, so a code changed in only one of the two
    // conversions fails here.
    EXPECT_EQ(TnTipoValorEnum::ValueToEnum(c.codigo), c.membro) << c.codigo;
    EXPECT_EQ(TnTipoValorEnum::EnumToValue(c.membro), c.codigo) << c.codigo;
  }
  // The text form reads a number, or takes the default.
  EXPECT_EQ(TnTipoValorEnum::ValueToEnum(std::string_view("41"), 11), ntvBaseNormalVA);
  // "x" is not a number, so the default 11 is converted in its place; above, "41" is read and the
  // default is ignored.
  EXPECT_EQ(TnTipoValorEnum::ValueToEnum(std::string_view("x"), 11), ntvBaseNormal);
}

TEST(DCTFWebTipoValor, CodigoSemMembroLevantaErroDeConversao) {
  // 20 and 40 lie between codes that exist, so a test of the range alone would not do: a gap must
  // throw as well.
  for (int codigo : {20, 99, -1, 40}) EXPECT_THROW(TnTipoValorEnum::ValueToEnum(codigo), pl::EConvertError) << codigo;
  try {
    TnTipoValorEnum::ValueToEnum(20);
    FAIL();
  } catch (const pl::EConvertError& e) {
    // The text is compared whole, with the spaces on both sides of the line break.
    EXPECT_EQ(e.Message(), "O Parâmetro \"20\" passado não \r\n corresponde a um Tipo Enumerado");
  }
}

TEST(DCTFWebTipoValor, NomesListasEEstaNoArray) {
  const auto membros = TnTipoValorEnum::GetEnums();
  // A new member changes this count and the two other 40s below.
  ASSERT_EQ(membros.size(), 40u);
  EXPECT_EQ(membros.front(), ntvNenhum);
  EXPECT_EQ(membros.back(), ntvBaseIncidSuspensaApost25AnosContribExcluisivaEmpregador);
  EXPECT_EQ(TnTipoValorEnum::GetValues().size(), 40u);
  // Codes are distinct: every code finds its own member.
  const auto codigos = TnTipoValorEnum::GetValues();
  // The set drops duplicates, so it keeps all 40 only while no two members share a code.
  EXPECT_EQ(std::set<int>(codigos.begin(), codigos.end()).size(), 40u);
  EXPECT_TRUE(TnTipoValorEnum::GetNames().empty());
  EXPECT_EQ(TnTipoValorEnum::GetName(ntvSalarioFamilia, 1), "ntvSalarioFamilia");
  // Kind 0 gives an empty name, while 1 and 2 both give the member's identifier.
  EXPECT_EQ(TnTipoValorEnum::GetName(ntvSalarioFamilia, 0), "");
  EXPECT_EQ(TnTipoValorEnum::GetName(ntvSalarioFamilia, 2), "ntvSalarioFamilia");
  EXPECT_EQ(TnTipoValorEnum::GetDescription(ntvBaseNormal, 1), "ntvBaseNormal");
  EXPECT_FALSE(TnTipoValorEnum::EstaNoArray(ntvBaseNormal, std::vector<TnTipoValor>{}));
  EXPECT_TRUE(TnTipoValorEnum::EstaNoArray(ntvBaseNormal, {ntvNenhum, ntvBaseNormal}));
  EXPECT_FALSE(TnTipoValorEnum::EstaNoArray(ntvBaseAdicNormal, {ntvNenhum, ntvBaseNormal}));
  // One value in common is enough: ntvSalarioFamilia is not in the second list and the answer is
  // still true.
  EXPECT_TRUE(TnTipoValorEnum::EstaNoArray(std::vector<TnTipoValor>{ntvSalarioFamilia, ntvBaseNormal},
                                           std::vector<TnTipoValor>{ntvBaseNormal}));
}

TEST(DCTFWebStatus, TabelaComSeisEntradasNaOrdemDosStatus) {
  TnMoxStatusesDCTFWeb tabela;
  ASSERT_EQ(tabela.Count(), 6u);
  std::vector<int> ordem;
  for (const auto& [status, dado] : tabela) ordem.push_back(status);
  // Iteration must follow the numeric order of the statuses, not just contain all six.
  EXPECT_EQ(ordem, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(tabela[sdwDiferencaCentavos].FImagem, 72);
  EXPECT_EQ(tabela[sdwDiferencaCentavos].FImagemDM, 89);
  EXPECT_EQ(tabela[sdwDiferente].FImagemDM, 346);
  EXPECT_EQ(tabela[sdwIgual].FDescricao, "Os valores apurados entre o sistema e o eSocial estão iguais!");
  EXPECT_EQ(tabela[sdwSemProcessamento].FDescricao, "Não encontrado Tovaris e eSocial!");
  EXPECT_EQ(tabela[sdwSemProcessamentoeSocial].FImagem, 19);
}

TEST(DCTFWebRegistros, LimparZeraNumerosETextos) {
  // The record starts with both fields filled, so a Limpar that did nothing would fail.
  TRecordGrupo g{3, "Contribuição para Outras Entidades e Fundos"};
  g.Limpar();
  EXPECT_EQ(g.Codigo, 0);
  EXPECT_TRUE(g.Descricao.empty());
  TRecordValoresCategoria v;
  v.VlrOriginal = 10;
  v.VlrSaldoPagar = 2;
  v.Limpar();
  EXPECT_EQ(v.VlrOriginal, 0);
  EXPECT_EQ(v.VlrSaldoPagar, 0);
}

}  // namespace
