/*
 * Finds the vacation right of one contract by its accumulated absences, reading it once in the
 * constructor and answering both getters from that row. The absences are taken from the provision
 * record at that moment, so they must be settled before the object is built, and a later change to
 * them needs a new object.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil.h"

#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxDadosProvisaoFeriasEmDias.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"

using Util = TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil;

Util::TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil(TCalculoContainer& container,
                                                               const TnMoxDadosProvisaoFeriasEmDias& dadosProvisao)
    : FContainer(container), FDadosProvisao(dadosProvisao) {
  CarregarCursor();
}

Util::~TnMoxCalcularDiasDireitoFeriasProvisaoFeriasEmDiasUtil() { pl::DestruirSQL(FCurDiasDireitoFerias); }

void Util::CarregarCursor() {
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(FContainer.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(FContainer.FCodigoFuncContr);
  p.Add("DIASFALTASACUMULADAS").SetValue(FDadosProvisao.DiasFaltasAcumuladas());
  // Within a group, from the group's one reading of its contracts' rights
  // (one row per number of absences: the least at or above the employee's).
  using Grupo = TnMoxLeituraGrupoProvisaoFeriasEmDias;
  // The comparison picks a band of absences, not an exact number: if the rows were for 5, 14 and
  // 23 absences, an employee with 7 would get the row for 14.
  FCurDiasDireitoFerias = Grupo::Abrir(
      FContainer, TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLCurDiasDireitoFerias(), p,
      {"F", "CODIGOEMPRESA", "CODIGOFUNCCONTR",
       {{"DD.DIASFALTAS", "DIASFALTASACUMULADAS", Grupo::TComparacao::MaiorOuIgual}}, true});
}

double Util::Valor(const char* campo) const {
  // Without a row both getters answer 0, so a caller cannot tell a missing right from a right of
  // zero days.
  if (FCurDiasDireitoFerias == nullptr || FCurDiasDireitoFerias->IsEmpty()) return 0;
  return FCurDiasDireitoFerias->FieldByName(campo)->AsFloat();
}

double Util::GetDiasDireito() const { return Valor("DIASDIREITO"); }
double Util::GetAvosDiasFerias() const { return Valor("AVODIASFERIAS"); }
