/*
 * Splits a receipt into three amounts, with percentages picked by date, classification and origin.
 * The constructor only stores the inputs, so the getters give 0 until Calcular has run.
 */
#include "platform/brand/RecebimentoValores.h"

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"

namespace pl {

namespace {

bool EhOrigemRural(int origem) { return origem == 4 || origem == 7 || origem == 8; }

}  // namespace

TnRecebimentoValoresHelper::TnRecebimentoValoresHelper(TDateTime dataRecebimento, double valor, int tipoAdquirente,
                                                       int tipoComercializacao, int classifTrib, int origemGPS)
    : data_(dataRecebimento),
      valor_(valor),
      tipoAdquirente_(tipoAdquirente),
      tipoComercializacao_(tipoComercializacao),
      classifTrib_(classifTrib),
      origem_(origemGPS) {}

void TnRecebimentoValoresHelper::Calcular() {
  parteEmpresa_ = rat_ = senar_ = 0;
  if (tipoComercializacao_ == 7 || !EhOrigemRural(origem_) || valor_ == 0) return;
  const bool desde2018 = data_ >= EncodeDate(2018, 1, 1);
  double pParte = desde2018 ? 1.2 : 2.0, pSenar = 0.2;
  if (classifTrib_ == 7 || classifTrib_ == 8) {
    pParte = classifTrib_ == 8 || !desde2018 ? 2.5 : 1.7;
    pSenar = 0.25;
  }
  // Each amount is rounded on its own to two decimals: 1000.00 received in 2018 under
  // classification 7 gives 17.00, 1.00 and 2.50.
  parteEmpresa_ = RoundValor(valor_ * pParte / 100, 2);
  rat_ = RoundValor(valor_ * 0.1 / 100, 2);
  senar_ = RoundValor(valor_ * pSenar / 100, 2);
}

double ObterPencentualRetencaoINSSProdRural(TDateTime compet, int origemGPS) {
  if (!EhOrigemRural(origemGPS)) return 0;
  // These are sums of the rates in Calcular outside classifications 7 and 8, 1.2 + 0.1 + 0.2 and
  // 2.0 + 0.1 + 0.2, so a rate changed there must change here too.
  return compet >= EncodeDate(2018, 1, 1) ? 1.5 : 2.3;
}

}  // namespace pl
