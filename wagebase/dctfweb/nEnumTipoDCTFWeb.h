#pragma once
// Value kinds of the calculation bases (the eSocial tpValor codes) and their
// enumeration class.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EnumTipo.h"

enum TnTipoValor : std::uint8_t {
  ntvNenhum,
  ntvBaseNormal,
  ntvBaseNormalApost15AnosContrib,
  ntvBaseNormalApost20AnosContrib,
  ntvBaseNormalApost25AnosContrib,
  ntvBaseAdicNormal,
  ntvBaseNormalApost15AnosContribExcluisiva,
  ntvBaseNormalApost20AnosContribExcluisiva,
  ntvBaseNormalApost25AnosContribExcluisiva,
  ntvBaseContribExcluisiva,
  ntvRecolhimentoPrevidenciaSocial,
  ntvIncRecolhimentoSENAT,
  ntvIncRecolhimentoSEST,
  ntvSalarioFamilia,
  ntvSalarioMaternidade,
  ntvBaseNormalVA,
  ntvBaseNormalApost15AnosContribVA,
  ntvBaseNormalApost20AnosContribVA,
  ntvBaseNormalApost25AnosContribVA,
  ntvBaseAdicNormalVA,
  ntvBaseAdicApost15AnosContribVA,
  ntvBaseAdicApost20AnosContribVA,
  ntvBaseAdicApost25AnosContribVA,
  ntvBaseContribExcluisivaVA,
  ntvIncSuspDecisaoJudBaseCalcVA,
  ntvIncSuspDecisaoJudBaseCalcApost15AnosVA,
  ntvIncSuspDecisaoJudBaseCalcApost20AnosVA,
  ntvIncSuspDecisaoJudBaseCalcApost25AnosVA,
  ntvIncSuspDecisaoJudBaseCalcExclusivaVA,
  ntvIncSuspDecisaoJudBaseCalcExclusivaApost15AnosVA,
  ntvIncSuspDecisaoJudBaseCalcExclusivaApost20AnosVA,
  ntvIncSuspDecisaoJudBaseCalcExclusivaApost25AnosVA,
  ntvBaseIncidSuspensaNormal,
  ntvBaseIncidSuspensaApost15AnosContribExcluisiva,
  ntvBaseIncidSuspensaApost20AnosContribExcluisiva,
  ntvBaseIncidSuspensaApost25AnosContribExcluisiva,
  ntvBaseIncidSuspensaNormalExcluisivaEmpregador,
  ntvBaseIncidSuspensaApost15AnosContribExcluisivaEmpregador,
  ntvBaseIncidSuspensaApost20AnosContribExcluisivaEmpregador,
  ntvBaseIncidSuspensaApost25AnosContribExcluisivaEmpregador,
};

// The codes are the tpValor codes; there are no names nor descriptions, so
// both give the identifier.
struct TnTipoValorEnum : pl::TnEnumTipo<TnTipoValor, TnTipoValorEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<int>& GetArrayValues();
  static std::vector<std::string> GetArrayNames() { return {}; }
};

// Origins of the DCTFWeb credits (codes 21 to 27).
enum TnOrigemCreditoDctfWeb : std::uint8_t {
  nocSalarioFamiliaEsocial,
  nocSalarioMaterinidadeMensalEsocial,
  nocSalarioMaternidade13Esocial,
  nocRetencoesCpEFDReinf,
  nocRetencoesRetEFDReinf,
  nocAdiantamentoRetencaoDctfWeb13,
  nocDCompWeb,
};

struct TnOrigemCreditoDctfWebEnum : pl::TnEnumTipo<TnOrigemCreditoDctfWeb, TnOrigemCreditoDctfWebEnum> {
  static const std::vector<std::string>& GetArrayIdentifiers();
  static const std::vector<int>& GetArrayValues();
  static const std::vector<std::string>& GetArrayNames();
};
