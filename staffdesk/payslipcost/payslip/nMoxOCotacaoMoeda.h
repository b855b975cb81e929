#pragma once
// The quotation of the currency a payslip is printed in, on one date of the
// payroll period; amounts in reais are divided by it. Without a currency
// the quotation is 1.
#include "platform/core/DateUtils.h"
#include "platform/data/Params.h"
#include "staffdesk/payslipcost/payslip/nMoxOParamEnvelopePgto.h"

class TnMoxOCotacaoMoeda {
 public:
  void SetDataInicialFolha(pl::TDateTime d) { FDataInicialFolha = d; }
  void SetDataFinalFolha(pl::TDateTime d) { FDataFinalFolha = d; }
  void SetDataPgto(pl::TDateTime d) { FDataPgto = d; }
  void SetCodigoMoeda(int c) { FCodigoMoeda = c; }
  void SetDiaConversao(TnDiaConversao d) { FDiaConversao = d; }
  double ValorCotacao() const { return FValorCotacao; }

  // Loads the quotation (stored statement "Cotacao02"); raises "Não existe
  // cotação para " + the date when the currency has none on it.
  void CarregarCotacao();
  // An amount in reais in the currency (a zero quotation gives 0).
  double Converter(double AValor) const;

 private:
  pl::TParams FParamCotacao;
  pl::TDateTime FDataInicialFolha = 0;
  pl::TDateTime FDataFinalFolha = 0;
  pl::TDateTime FDataPgto = 0;
  int FCodigoMoeda = 0;
  TnDiaConversao FDiaConversao = TnDataInicialCalculo;
  double FValorCotacao = 0;
};
