/*
 * Checks terminations in two ways: those that were never calculated in the period they belong to,
 * and those whose notice dates disagree with the notice type. In both audits the SQL makes the
 * whole decision, and the loop only turns each returned row into a finding keyed by company and
 * contract. A change to what counts as a problem therefore belongs in the query, not in the loop.
 */
#include "platform/core/DateUtils.h"
#include "platform/core/Format.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "wageaudit/audits/registration/nMoxAuditoriaCadastro.h"
#include "wageaudit/framework/nMoxAuditoriaUtil.h"

using namespace auditoria;

// Take a type 1 period whose payroll runs from 1 to 31 March. A termination of type 1 dated 20
// March belongs to it; one of type 2 with no period of its own, paid on 5 April, falls in the
// April period instead. A type 7 period takes just the terminations that name it. The NOT EXISTS
// then drops contracts that already have a FuncPerCalculo row for that same period.
void TnMoxAuditoriaRescisaoNaoIntegrada::Executar(const pl::TParams& AParams) {
  const std::string filtro = pl::FilterInterval("PC.CodigoEmpresa", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // Terminations of the monthly periods (by date, or by payment date when not
  // bound to a period) and of the termination periods, whose contract was
  // not calculated in that period.
  auto curResNaoIntegradas = pl::ExecutarSQL(
      "SELECT R.CodigoEmpresa, R.CodigoFuncContr, PC.CodigoPerCalculo, PC.Compet, FP.Nomefunc "
      "FROM PeriodoCalculo PC JOIN Rescisao R ON R.CodigoEmpresa = PC.CodigoEmpresa "
      "JOIN FuncContrato FC ON FC.CodigoEmpresa = R.CodigoEmpresa AND FC.CodigoFuncContr = R.CodigoFuncContr "
      "JOIN FuncPessoa FP ON FP.CodigoFuncPessoa = FC.CodigoFuncPessoa "
      "WHERE PC.CodigoTipoCalc IN (1, 7) "
      "AND ((PC.CodigoTipoCalc = 1 AND ((R.TipoRescisao = 1 AND R.DataResc BETWEEN PC.DataInicialFolha AND "
      "PC.DataFinalFolha) OR (R.DataPgtoResc BETWEEN PC.DataInicialFolha AND PC.DataFinalFolha AND "
      "R.TipoRescisao > 1 AND R.CodigoPerCalculo IS NULL))) "
      "OR (PC.CodigoTipoCalc = 7 AND R.CodigoPerCalculo = PC.CodigoPerCalculo)) "
      "AND PC.Compet BETWEEN :CompetIni AND :CompetFim "
      "AND NOT EXISTS (SELECT 1 FROM FuncPerCalculo FPC WHERE FPC.CodigoEmpresa = R.CodigoEmpresa "
      "AND FPC.CodigoFuncContr = R.CodigoFuncContr AND FPC.CodigoPerCalculo = PC.CodigoPerCalculo) " +
          filtro,
      pl::VarArrayOf({pl::Variant::FromDate(Data(AParams, "pCompetIni")),
                      pl::Variant::FromDate(Data(AParams, "pCompetFin"))}));
  // One termination can give several findings, one for each matching period, so the message names
  // the period and its competence.
  for (pl::TnClientDataSet& ds = *curResNaoIntegradas; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CODIGOEMPRESA"), contrato = Int(ds, "CODIGOFUNCCONTR");
    AddResultado(empresa, 0,
                 "Empresa: " + Str(ds, "CODIGOEMPRESA") + " - Funcionário: " + Str(ds, "CODIGOFUNCCONTR") + " - " +
                     Str(ds, "NOMEFUNC") + " - Período de Cálculo: " + Str(ds, "CODIGOPERCALCULO") +
                     " - Competência " + DataCurta(Dt(ds, "COMPET")) + ".",
                 Chave(empresa, contrato));
  }
}

void TnMoxAuditoriaRescisaoTipoAvisoPrevio::Executar(const pl::TParams& AParams) {
  // The filter text is placed into the stored statement by Format, so that statement must have a
  // slot for it and use the alias R for a table with CodigoEmpresa.
  const std::string filtro = pl::FilterInterval("R.CodigoEmpresa", Empresas(AParams), pl::tiNumeric, 0, true, 0);
  // The whole months of the period.
  auto curResTipoAviso = pl::ExecutarSQL(
      pl::Format(pl::PegarSQL("AuditoriaRescAvisoPrevio"), {filtro}),
      pl::VarArrayOf({pl::Variant::FromDate(pl::StartOfTheMonth(Data(AParams, "pCompetIni"))),
                      pl::Variant::FromDate(pl::EndOfTheMonth(Data(AParams, "pCompetFin")))}));
  // The two bound dates were widened to month limits: 15 March to 10 April is searched as 1 March
  // to 30 April.
  for (pl::TnClientDataSet& ds = *curResTipoAviso; !ds.Eof(); ds.Next()) {
    const int empresa = Int(ds, "CodigoEmpresa"), contrato = Int(ds, "CodigoFuncContr");
    AddResultado(empresa, 0,
                 "Empresa: " + Str(ds, "CodigoEmpresa") + " - Funcionário: " + Str(ds, "CodigoFuncContr") + " - " +
                     Str(ds, "NomeFunc") +
                     ". Encontrados problemas entre as datas do Aviso Prévio e o Tipo do Aviso Prévio nas Rescisões.",
                 Chave(empresa, contrato));
  }
}
