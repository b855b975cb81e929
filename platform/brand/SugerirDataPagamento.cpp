/*
 * Fills a TnMoxOPrazoPgtoMensal from the company's settings and lets its Executar work out the
 * date.
 */
#include "platform/brand/SugerirDataPagamento.h"

#include "platform/brand/Feriados.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"

namespace pl {

TDateTime SugerirDataPagamento(int codigoEmpresa, TDateTime competencia) {
  TnMoxOPrazoPgtoMensal prazo;
  prazo.CodigoEmpresa = codigoEmpresa;
  prazo.Competencia = competencia;
  prazo.Data = 0;
  const std::string empresa = ValorParaSQL(codigoEmpresa);
  const Variant cfg = nDMSQLDataSet().PegarValorCampo("CFGEMPRESAMOX", "PRAZOPGTOMENSAL, PGTOFOLHAMENSALADTO",
                                                      "CODIGOEMPRESA = " + empresa);
  // The two columns arrive as one array, in the order asked. Any other result leaves the term and
  // the month flag as the object was constructed.
  if (cfg.IsArray()) {
    prazo.PrazoPgtoMensal = VarToIntDef(cfg.AsArray()[0], 0);
    prazo.PgtoDentroMes = VarToIntDef(cfg.AsArray()[1], 0) == 1;
  }
  // A null holiday table becomes code 0.
  prazo.CodigoTabFeriado = VarToIntDef(
      nDMSQLDataSet().PegarValorCampo("CFGESTABMOX", "CODIGOTABFERESCALA",
                                      "CODIGOEMPRESA = " + empresa + " AND CODIGOESTAB = 1"),
      0);
  return prazo.Executar();
}

}  // namespace pl
