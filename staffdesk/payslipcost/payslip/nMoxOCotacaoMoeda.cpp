#include "staffdesk/payslipcost/payslip/nMoxOCotacaoMoeda.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Rounding.h"
#include "platform/db/ExecutarSQL.h"

void TnMoxOCotacaoMoeda::CarregarCotacao() {
  FValorCotacao = 1;
  if (FCodigoMoeda == 0) return;
  FParamCotacao.Clear();
  FParamCotacao.CreateParam(pl::ftInteger, "pCodigoMoeda").SetAsInteger(FCodigoMoeda);
  const pl::TDateTime data = FDiaConversao == TnDataInicialCalculo ? FDataInicialFolha
                             : FDiaConversao == TnDataFinalCalculo ? FDataFinalFolha
                                                                   : FDataPgto;
  FParamCotacao.CreateParam(pl::ftDate, "pDataCotacao").SetAsDate(data);
  // The result lives only here; it is freed also when raising.
  const std::unique_ptr<pl::TnClientDataSet> ds = pl::ExecutarSQL("Cotacao02", FParamCotacao);
  ds->First();
  if (ds->IsEmpty() || ds->Fields(0)->IsNull())
    throw pl::Exception("Não existe cotação para " + pl::DateToStr(data));
  FValorCotacao = ds->Fields(0)->AsFloat();
}

double TnMoxOCotacaoMoeda::Converter(double AValor) const { return pl::Dividir(AValor, FValorCotacao); }
