#include "staffdesk/payslipcost/payslip/nmoxOTotalizadorImpostosHolerite.h"

#include <algorithm>
#include <initializer_list>

#include "platform/brand/UtilEventos.h"

namespace {

bool Em(const std::string& s, std::initializer_list<const char*> lista) {
  return std::any_of(lista.begin(), lista.end(), [&](const char* e) { return s == e; });
}

}  // namespace

void TmoxOTotalizadorImpostosHolerite::ZerarBasesLinha() {
  FBaseFGTS13 = FBaseFGTS13Dissidio = FBaseFGTSNormal = FBaseFGTSNormalDissidio = 0;
  FBaseINSS13 = FBaseINSS13Dissidio = FBaseINSSNum1 = FBaseINSSNum1Dissidio = 0;
  FBaseINSSNum2 = FBaseINSSNum2Dissidio = 0;
  FBaseIRRF13 = FBaseIRRF13Dissidio = FBaseIRRFLucro = FBaseIRRFLucroDissidio = 0;
  FBaseIRRFNormal = FBaseIRRFNormalDissidio = 0;
}

void TmoxOTotalizadorImpostosHolerite::ZerarTotalizadores() {
  CodigoEstrutura.clear();
  CodigoEvento = 0;
  FBaseCalculoFGTS = FGTSMes = FSalContINSS = FBaseCalculoIRRF = FFaixa = 0;
  BaseEvento = BaseEventoDissidio = ValorEvento = ValorEventoDissidio = ReferenciaEvento = 0;
  FValorProvento = FValorDesconto = FValorVantagens = FValorLiquido = FBaseSalario = FDEP = 0;
  ZerarBasesLinha();
}

void TmoxOTotalizadorImpostosHolerite::SomarTotalizadores() {
  ZerarBasesLinha();
  SomarBases();
  SomarTotais();
  SomarIRRFSimplificado();
}

void TmoxOTotalizadorImpostosHolerite::SomarBases() {
  const std::string& e = CodigoEstrutura;
  if (Em(e, {"98.02.01", "98.02.03"})) {
    // The highest first-kind base stands; a discounted vacation row none.
    if (BaseEvento + BaseEventoDissidio > FSalContINSS && !EncontrouFeriasevtDCTO) {
      FBaseINSSNum1 = BaseEvento;
      FBaseINSSNum1Dissidio = BaseEventoDissidio;
    }
  } else if (e == "98.02.02") {
    FBaseINSSNum2 = BaseEvento;
    FBaseINSSNum2Dissidio = BaseEventoDissidio;
  } else if (Em(e, {"98.02.04", "98.02.05", "98.02.06"})) {
    FBaseINSS13 = BaseEvento;
    FBaseINSS13Dissidio = BaseEventoDissidio;
  } else if (Em(e, {"98.01.01", "98.01.02", "98.01.03", "98.01.08", "98.01.10", "98.01.12"})) {
    FBaseFGTSNormal = BaseEvento;
    FBaseFGTSNormalDissidio = BaseEventoDissidio;
  } else if (Em(e, {"98.01.04", "98.01.17", "98.01.05", "98.01.06", "98.01.09", "98.01.11", "98.01.13",
                    "98.01.14"})) {
    FBaseFGTS13 = BaseEvento;
    FBaseFGTS13Dissidio = BaseEventoDissidio;
  } else if (e == "98.03.01" || e == "98.03.03") {
    if (BaseEvento + BaseEventoDissidio > 0) {
      (e == "98.03.01" ? FBaseIRRFNormal : FBaseIRRF13) = BaseEvento;
      (e == "98.03.01" ? FBaseIRRFNormalDissidio : FBaseIRRF13Dissidio) = BaseEventoDissidio;
    }
    if (ReferenciaEvento > FFaixa) FFaixa = ReferenciaEvento;
  } else if (Em(e, {"98.03.06", "98.03.08"})) {
    FBaseIRRFLucro = BaseEvento;
    FBaseIRRFLucroDissidio = BaseEventoDissidio;
  } else if (!ImpFerias && EncontrouFeriasevtDCTO &&
             !Em(e, {"96.07.01", "97.01.01", "97.01.06", "97.01.07",        "97.01.08",
                     "97.01.09", "97.02.02", "97.07.01", "97.07.02",        "97.09.04",
                     "97.09.05", "97.09.06", "98.03.02", "98.03.04",        "98.03.05",
                     "98.04.02", "98.06.03", "98.07.02", "99.02.01.03.004", "99.02.01.03.041"})) {
    // A vacation event already paid in the receipt leaves both columns.
    FValorProvento -= ValorEvento + ValorEventoDissidio;
    FValorDesconto -= ValorEvento + ValorEventoDissidio;
  }
  if (FBaseIRRFNormal + FBaseIRRF13 != 0) {
    if (CodigoTipoCalculo == 20 || CodigoTipoCalculo == 21 || CodigoTipoCalculo == 22)
      FBaseIRRFNormal = FBaseIRRFNormalDissidio = 0;
    else
      FBaseIRRF13 = FBaseIRRF13Dissidio = 0;
  }
  FBaseCalculoFGTS += FBaseFGTSNormal + FBaseFGTS13 + FBaseFGTSNormalDissidio + FBaseFGTS13Dissidio;
  FBaseCalculoIRRF += FBaseIRRFNormal + FBaseIRRF13 + FBaseIRRFNormalDissidio + FBaseIRRF13Dissidio;
  FSalContINSS += FBaseINSSNum1 + FBaseINSSNum2 + FBaseINSS13;
}

void TmoxOTotalizadorImpostosHolerite::SomarTotais() {
  const double valor = ValorEvento + ValorEventoDissidio;
  switch (CodigoEvento) {
    case 5002:
      FBaseSalario = BaseEvento;
      break;
    case 5020:
      FValorLiquido += valor;
      FDEP = BaseEvento + BaseEventoDissidio;
      break;
    case 5021:
      FValorProvento += valor;
      break;
    case 5022:
      FValorVantagens += valor;
      break;
    case 5023:
      FValorDesconto += valor;
      break;
    default:
      break;
  }
}

void TmoxOTotalizadorImpostosHolerite::SomarIRRFSimplificado() {
  const double valor = ValorEvento + ValorEventoDissidio;
  if (CodigoEstrutura == "98.06.01")
    ValorIRRFSimpNo = valor;
  else if (CodigoEstrutura == "98.06.02" && CodigoTipoCalculo == 21)
    ValorIRRFSimp13 = valor;
  else if (CodigoEstrutura == "98.07.01")
    FValorIRRFSimpDependNo = valor;
  else if (CodigoEstrutura == "98.07.03")
    FValorIRRFSimpDepend13 = valor;
}

void TmoxOTotalizadorImpostosHolerite::SomarValorIRRFSimplificado() {
  ValorIRRFSimplificado = pl::ValidarValorNegativo(ValorIRRFSimpNo + ValorIRRFSimp13 +
                                                   FValorIRRFSimpDependNo + FValorIRRFSimpDepend13);
}

void TnMoxTotaisFolhaFuncionarioHolerite::ZerarValores() {
  TotalProventos = TotalDescontos = TotalLiquido = SalContINSS = BaseCalculoFGTS = 0;
  FGTSMes = BaseCalculoIRRF = Faixa = DEP = BaseSalario = 0;
  ValorIRRFSimplificado = ValorIRRFSimpNo = ValorIRRFSimp13 = 0;
  Mensagem.clear();
}
