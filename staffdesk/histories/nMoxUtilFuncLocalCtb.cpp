/*
 * Finds the start date of a contract's FUNCLOCALCTB entry and inserts new entries. The setters
 * choose the contract for GetDataOpcao and must run before it, while GerarNovoHistorico takes its
 * own company and contract and ignores them. ControleFuncLocalCtb hands every caller the same
 * object, so the contract set last stays set for the next caller.
 */
#include "staffdesk/histories/nMoxUtilFuncLocalCtb.h"

#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

using namespace pl;

namespace staffdesk {

TDateTime TnUtilFuncLocalCtb::GetDataOpcao(TDateTime data) const {
  // MAX picks the latest start up to data: with entries starting in January and June, a day in May
  // gives January. Without a match MAX yields null, hence the test below.
  const Variant v = nDMSQLDataSet().PegarValorCampo(
      "FUNCLOCALCTB", "MAX(DATAOPCAO)",
      "CODIGOEMPRESA = " + InteiroParaSQL(empresa_) + " AND CODIGOFUNCCONTR = " + InteiroParaSQL(contrato_) +
          " AND DATAOPCAO <= " + DataParaSQL(data));
  return v.IsClear() ? 0 : v.AsDateTime();
}

void TnUtilFuncLocalCtb::GerarNovoHistorico(int empresa, int contrato, int localCtb, int rateio, TDateTime data) {
  // Only an equal date is refused; an earlier or later entry of the contract does not stop the
  // insert.
  if (nDMSQLDataSet().PegarTemRegistro("FUNCLOCALCTB", "DATAOPCAO",
                                       "CODIGOEMPRESA = " + InteiroParaSQL(empresa) + " AND CODIGOFUNCCONTR = " +
                                           InteiroParaSQL(contrato) + " AND DATAOPCAO = " + DataParaSQL(data)))
    throw Exception("O contrato " + IntToStr(contrato) + " já possui local contábil com data de opção " +
                    FormatDateTime("dd/mm/yyyy", data) + ".");
  ExecutarSQLDireto(
      "INSERT INTO FUNCLOCALCTB (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAOPCAO, CODIGOLOCALCTB, LOCALCTBRATEIO) "
      "VALUES (:CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAOPCAO, :CODIGOLOCALCTB, :LOCALCTBRATEIO)",
      VarArrayOf({empresa, contrato, Variant::FromDate(data), localCtb, rateio}));
}

TnUtilFuncLocalCtb& ControleFuncLocalCtb() {
  static TnUtilFuncLocalCtb controle;
  return controle;
}

}  // namespace staffdesk
