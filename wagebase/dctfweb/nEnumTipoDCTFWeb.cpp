#include "wagebase/dctfweb/nEnumTipoDCTFWeb.h"

const std::vector<std::string>& TnTipoValorEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> ids = {
      "ntvNenhum",
      "ntvBaseNormal",
      "ntvBaseNormalApost15AnosContrib",
      "ntvBaseNormalApost20AnosContrib",
      "ntvBaseNormalApost25AnosContrib",
      "ntvBaseAdicNormal",
      "ntvBaseNormalApost15AnosContribExcluisiva",
      "ntvBaseNormalApost20AnosContribExcluisiva",
      "ntvBaseNormalApost25AnosContribExcluisiva",
      "ntvBaseContribExcluisiva",
      "ntvRecolhimentoPrevidenciaSocial",
      "ntvIncRecolhimentoSENAT",
      "ntvIncRecolhimentoSEST",
      "ntvSalarioFamilia",
      "ntvSalarioMaternidade",
      "ntvBaseNormalVA",
      "ntvBaseNormalApost15AnosContribVA",
      "ntvBaseNormalApost20AnosContribVA",
      "ntvBaseNormalApost25AnosContribVA",
      "ntvBaseAdicNormalVA",
      "ntvBaseAdicApost15AnosContribVA",
      "ntvBaseAdicApost20AnosContribVA",
      "ntvBaseAdicApost25AnosContribVA",
      "ntvBaseContribExcluisivaVA",
      "ntvIncSuspDecisaoJudBaseCalcVA",
      "ntvIncSuspDecisaoJudBaseCalcApost15AnosVA",
      "ntvIncSuspDecisaoJudBaseCalcApost20AnosVA",
      "ntvIncSuspDecisaoJudBaseCalcApost25AnosVA",
      "ntvIncSuspDecisaoJudBaseCalcExclusivaVA",
      "ntvIncSuspDecisaoJudBaseCalcExclusivaApost15AnosVA",
      "ntvIncSuspDecisaoJudBaseCalcExclusivaApost20AnosVA",
      "ntvIncSuspDecisaoJudBaseCalcExclusivaApost25AnosVA",
      "ntvBaseIncidSuspensaNormal",
      "ntvBaseIncidSuspensaApost15AnosContribExcluisiva",
      "ntvBaseIncidSuspensaApost20AnosContribExcluisiva",
      "ntvBaseIncidSuspensaApost25AnosContribExcluisiva",
      "ntvBaseIncidSuspensaNormalExcluisivaEmpregador",
      "ntvBaseIncidSuspensaApost15AnosContribExcluisivaEmpregador",
      "ntvBaseIncidSuspensaApost20AnosContribExcluisivaEmpregador",
      "ntvBaseIncidSuspensaApost25AnosContribExcluisivaEmpregador",
  };
  return ids;
}

const std::vector<int>& TnTipoValorEnum::GetArrayValues() {
  static const std::vector<int> codigos = {0, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 31, 32, 41, 42, 43, 44, 45, 46, 47, 48, 49, 81, 82, 83, 84, 85, 86, 87, 88, 91, 92, 93, 94, 95, 96, 97, 98};
  return codigos;
}

const std::vector<std::string>& TnOrigemCreditoDctfWebEnum::GetArrayIdentifiers() {
  static const std::vector<std::string> ids = {
      "nocSalarioFamiliaEsocial", "nocSalarioMaterinidadeMensalEsocial", "nocSalarioMaternidade13Esocial",
      "nocRetencoesCpEFDReinf",   "nocRetencoesRetEFDReinf",             "nocAdiantamentoRetencaoDctfWeb13",
      "nocDCompWeb"};
  return ids;
}

const std::vector<int>& TnOrigemCreditoDctfWebEnum::GetArrayValues() {
  static const std::vector<int> codigos = {21, 22, 23, 24, 25, 26, 27};
  return codigos;
}

const std::vector<std::string>& TnOrigemCreditoDctfWebEnum::GetArrayNames() {
  static const std::vector<std::string> nomes = {
      "Salário Família - eSocial",
      "Salário Maternidade Mensal - eSocial",
      "Salário Maternidade 13o - eSocial",
      "Retenções CP - EFDReinf",
      "Retenções RET - EFDReinf",
      "Adiantamento de Retenção (exclusivo para DCTFWeb 13º Salário)",
      "DCOMPWeb"};
  return nomes;
}
