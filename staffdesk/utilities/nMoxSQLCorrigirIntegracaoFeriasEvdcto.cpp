#include "staffdesk/utilities/nMoxSQLCorrigirIntegracaoFeriasEvdcto.h"

#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/db/SQLDataSet.h"
#include "platform/db/SqlFiltros.h"
#include "wagebase/payroll-records/FuncoesFerias.h"

namespace staffdesk {

std::string TnMoxSQLCorrigirIntegracaoFeriasEvdcto::GetSQLPeriodoCalculo() {
  return "SELECT P.CODIGOEMPRESA, P.CODIGOPERCALCULO, F.CODIGOFUNCCONTR FROM PERIODOCALCULO P JOIN FUNCPERCALCULO F "
         "ON P.CODIGOEMPRESA = F.CODIGOEMPRESA AND P.CODIGOPERCALCULO = F.CODIGOPERCALCULO WHERE P.COMPET = :COMPET "
         "AND %0:s %1:s";
}

std::string TnMoxSQLCorrigirIntegracaoFeriasEvdcto::GetSQLCalculoEvento() {
  return "SELECT CE.CODIGOEMPRESA, CE.CODIGOPERCALCULO, CE.CODIGOFUNCCONTR, CE.CODIGOEVENTO, F.DATAINICIAL, "
         "F.DATAINICIALFERIAS, F.DIASFERIAS, F.DATAFINALFERIAS, FE.BASEEVENTO, FE.REFEREVENTO, FE.VALOREVENTO, "
         "FE.ORIGEMDADO FROM RECIBOFERIAS F JOIN FERIASEVENTO FE ON FE.CODIGOEMPRESA = F.CODIGOEMPRESA AND "
         "FE.CODIGOFUNCCONTR = F.CODIGOFUNCCONTR AND FE.DATAINICIAL = F.DATAINICIAL AND FE.DATAINICIALFERIAS = "
         "F.DATAINICIALFERIAS JOIN CALCULOEVENTO CE ON CE.CODIGOEMPRESA = F.CODIGOEMPRESA AND CE.CODIGOFUNCCONTR = "
         "F.CODIGOFUNCCONTR AND CE.CODIGOEVENTO = FE.CODIGOEVENTO JOIN EVENTO E ON E.CODIGOEVENTO = CE.CODIGOEVENTO "
         "WHERE CE.CODIGOEVENTO < " +
         pl::ValorParaSQL(pl::Variant(5000)) +
         " AND F.TIPORECIBO IN (1,2) AND (F.DATAINICIALFERIAS BETWEEN :COMPETINI AND :COMPETFIM OR "
         "F.DATAFINALFERIAS BETWEEN :COMPETINI AND :COMPETFIM) AND ((E.CODIGOESTRUT LIKE '03.01%') OR "
         "(E.CODIGOESTRUT LIKE '03.02%') OR (E.CODIGOESTRUT LIKE '97.01%') OR (E.CODIGOESTRUT LIKE '01.01.18%') OR "
         "(E.CODIGOESTRUT IN ('98.01.03', '98.02.03', '98.03.02', '97.02.02', '97.02.10'))) ORDER BY 1,2,3";
}

std::string TnMoxSQLCorrigirIntegracaoFeriasEvdcto::GetSQLInsertFeriasEvdcto() {
  return "INSERT INTO FERIASEVDCTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATAINICIAL, DATAINICIALFERIAS, "
         "CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, SEQ, SEQRECIBOFERIAS) VALUES "
         "(:PCODIGOEMPRESA, :PCODIGOPERCALCULO, :PCODIGOFUNCCONTR, :PDATAINICIAL, :PDATAINICIALFERIAS, "
         ":PCODIGOEVENTO, :PBASEEVENTO, :PREFEREVENTO, :PVALOREVENTO, :PORIGEMDADO, :PSEQ, 1)";
}

std::string TnMoxSQLCorrigirIntegracaoFeriasEvdcto::GetSQLLimparDadosExistentes() {
  return "DELETE FROM FERIASEVDCTO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOPERCALCULO = :CODIGOPERCALCULO AND "
         "CODIGOFUNCCONTR = :CODIGOFUNCCONTR";
}

TnParteFerias ProrratearEventoFerias(int empresa, int contrato, pl::TDateTime inicioAquisitivo,
                                     pl::TDateTime inicioFerias, pl::TDateTime fimFerias, double diasFerias,
                                     double base, double referencia, double valor) {
  return ProrratearEventoFerias(inicioFerias, fimFerias,
                                RetornaDiasDesconsiderar(empresa, contrato, inicioAquisitivo, inicioFerias),
                                diasFerias, base, referencia, valor);
}

TnParteFerias ProrratearEventoFerias(pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                     const std::vector<pl::TDateTime>& desconsiderar, double diasFerias, double base,
                                     double referencia, double valor) {
  const pl::TDateTime inicio = pl::DateOf(inicioFerias);
  const pl::TDateTime primeiro = pl::StartOfTheMonth(inicio);
  const pl::TDateTime ultimo = pl::DateOf(pl::EndOfTheMonth(inicio));
  // A vacation that ends within its first month integrates its own days only.
  const pl::TDateTime fim = fimFerias > 0 && pl::DateOf(fimFerias) < ultimo ? pl::DateOf(fimFerias) : ultimo;
  const int dias = fim < inicio ? 0 : static_cast<int>(fim - inicio) + 1;
  int fora = 0;
  for (pl::TDateTime d : desconsiderar)
    if (d >= primeiro && d <= fim && d >= inicio) ++fora;
  const int n = dias - fora;
  TnParteFerias r;
  r.Valor = pl::RoundValor(pl::Dividir(valor, diasFerias) * n, 2);
  r.Referencia = pl::Dividir(referencia, diasFerias) * n;
  r.Base = pl::Dividir(base, diasFerias) * n;
  return r;
}

int ProximoSeqFeriasEvDcto(int empresa, int periodo, int contrato, pl::TDateTime inicioAquisitivo,
                           pl::TDateTime inicioFerias, int evento) {
  const std::string condicao =
      "CODIGOEMPRESA = " + pl::ValorParaSQL(pl::Variant(empresa)) +
      " AND CODIGOPERCALCULO = " + pl::ValorParaSQL(pl::Variant(periodo)) +
      " AND CODIGOFUNCCONTR = " + pl::ValorParaSQL(pl::Variant(contrato)) +
      " AND DATAINICIAL = " + pl::DataParaSQL(inicioAquisitivo) +
      " AND DATAINICIALFERIAS = " + pl::DataParaSQL(inicioFerias) +
      " AND CODIGOEVENTO = " + pl::ValorParaSQL(pl::Variant(evento));
  return pl::TnDMSQLDataSet().PegarProximoCodigoInt("FeriasEvDcto", "SEQ", condicao, 0, 1);
}

}  // namespace staffdesk
