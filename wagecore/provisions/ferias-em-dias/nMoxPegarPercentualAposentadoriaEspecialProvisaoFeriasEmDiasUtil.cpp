/*
 * Finds the surcharge percent for the harmful agent registered for the employee. The constructor
 * opens the employee's cursor, and Processar turns its AGENTENOCIVO into a column of the rates
 * table, then adjusts the rate for companies of size 1. The rates table is opened on first need
 * and kept for later calls.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/DadosGPS.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxFuncoesProvisaoFeriasEmDias.h"

using Util = TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil;
using Sql = TnMoxSQLCalcularProvisaoFeriasEmDias;

namespace {

// Last day of the competence's month.
pl::TDateTime FimCompet(const TCalculoContainer& c) { return pl::DateOf(pl::EndOfTheMonth(c.FCompet)); }

}  // namespace

Util::TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil(TCalculoContainer& container)
    : FContainer(container) {
  CarregarCurFuncAdicional();
}

Util::~TnMoxPegarPercentualAposentadoriaEspecialProvisaoFeriasEmDiasUtil() {
  pl::DestruirSQL(FCurFuncAdicional);
  pl::DestruirSQL(FCurAcrescimoSat);
}

void Util::CarregarCurFuncAdicional() {
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(FContainer.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(FContainer.FCodigoFuncContr);
  // Passes the month's last day rather than the competence date itself.
  p.Add("COMPET").SetValue(pl::Variant::FromDate(FimCompet(FContainer)));
  // Within a group, from the group's one reading of its contracts' agents.
  FCurFuncAdicional =
      TnMoxLeituraGrupoProvisaoFeriasEmDias::Abrir(FContainer, Sql::GetSQLUtilFuncAdicional(), p,
                                                   {"FA", "CODIGOEMPRESA", "CODIGOFUNCCONTR", {}});
}

void Util::CarregarCurAcrescimoSat() { FCurAcrescimoSat = pl::ExecutarSQL(Sql::GetSQLUtilAcrescimoSat()); }

double Util::PercentualDoAgente(int agenteNocivo) {
  const char* coluna = nullptr;
  switch (agenteNocivo) {
    case 15: coluna = "PERC15ANOS"; break;
    case 20: coluna = "PERC20ANOS"; break;
    case 25: coluna = "PERC25ANOS"; break;
    // Leaves before the rates table is opened, so employees without a rated agent cost no second
    // query.
    default: return 0;
  }
  // The rates table only for an agent that has a rate.
  if (FCurAcrescimoSat == nullptr) CarregarCurAcrescimoSat();
  if (FCurAcrescimoSat == nullptr || FCurAcrescimoSat->IsEmpty()) return 0;
  return FCurAcrescimoSat->FieldByName(coluna)->AsFloat();
}

double Util::Processar() {
  if (FCurFuncAdicional == nullptr || FCurFuncAdicional->IsEmpty()) return 0;
  // Blank or non-numeric text becomes 0, which PercentualDoAgente answers with 0.
  const int agente = pl::StrToIntDef(pl::Trim(FCurFuncAdicional->FieldByName("AGENTENOCIVO")->AsString()), 0);
  double percentual = PercentualDoAgente(agente);
  // The size and the GPS data are read only when there is a rate to adjust, and the GPS data only
  // for size 1.
  if (percentual != 0) {
    const int porte = FContainer.GetPorteEmpresa();
    if (porte == 1) {
      const TDadosGPS gps(FContainer.FCodigoEmpresa, FimCompet(FContainer));
      percentual = TnMoxFuncoesProvisaoFeriasEmDias::GetPercentualCamposPorte(percentual, gps.PercIsencaoFilant, porte);
    }
  }
  return percentual;
}
