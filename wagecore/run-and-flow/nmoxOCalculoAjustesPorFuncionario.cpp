// Per-employee settings: the vacation receipt of a "Verde Amarelo" contract
// for the run's dates and the IRRF table of the payment date.
#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"
#include "wagecore/provisions/ferias-em-dias/nMoxLeituraGrupoProvisaoFeriasEmDias.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::SetarReciboFeriasContratoVerdeAmarelo() {
  TCalculoContainer& c = *FContainer;
  container_busca::Localizar(c.FcurReciboFeriasContratoVerdeAmarelo,
                             {pl::Variant(c.FCodigoEmpresa), pl::Variant(c.FCodigoFuncContr),
                              pl::Variant::FromDate(pl::DateOf(c.FDataInicial)),
                              pl::Variant::FromDate(pl::DateOf(c.FDataFinal))});
}

// The IRRF table follows the employee's payment date.
void TmoxOCalculo::AjustarTabelaIRRF() {
  TCalculoContainer& c = *FContainer;
  const pl::Variant data = pl::Variant::FromDate(pl::DateOf(c.FDataPgto));
  // The employees of a run mostly share the payment date: the table already
  // open for it is kept, back on its first row without range, as a fresh
  // open would leave it.
  if (c.curTabelaIRRF && pl::AbertoCom(*c.curTabelaIRRF, "TabelaIRRF01", data)) {
    c.curTabelaIRRF->CancelRange();
    c.curTabelaIRRF->First();
    return;
  }
  pl::DestruirSQL(c.curTabelaIRRF);
  c.curTabelaIRRF = ExecutarSQL("TabelaIRRF01", "TabelaIRRF", data, true, true);
}

namespace {

// The fixed events in force and the variable events launched for a contract
// in a competence.
constexpr const char* kEvFixosDoContrato =
    "select E.CODIGOESTRUT as CodigoEstrut, EF.CODIGOEVENTO from EVENTOFIXO EF "
    "join EVENTO E on E.CODIGOEVENTO = EF.CODIGOEVENTO "
    "where EF.CODIGOEMPRESA = :pCodigoEmpresa and EF.CODIGOFUNCCONTR = :pCodigoFuncContr "
    "and EF.COMPETINICIAL <= :pCompet and (EF.COMPETFINAL is null or EF.COMPETFINAL >= :pCompet)";
constexpr const char* kEvVariaveisDoContrato =
    "select E.CODIGOESTRUT, EV.CODIGOEVENTO from EVENTOVARIAVEL EV "
    "join PERIODOCALCULO P on P.CODIGOEMPRESA = EV.CODIGOEMPRESA and P.CODIGOPERCALCULO = EV.CODIGOPERCALCULO "
    "join EVENTO E on E.CODIGOEVENTO = EV.CODIGOEVENTO "
    "where EV.CODIGOEMPRESA = :pCodigoEmpresa and EV.CODIGOFUNCCONTR = :pCodigoFuncContr "
    "and P.COMPET = :pCompet";

// List of the fixed events in force and the variable events launched for a contract in a competence.
std::unique_ptr<pl::TnClientDataSet> PegarEvFixVarParaMovimRescisao(int codigoEmpresa, int codigoFuncContr,
                                                                    pl::TDateTime compet) {
  return pl::ExecutarSQL(std::string(kEvFixosDoContrato).append(" union all ").append(kEvVariaveisDoContrato),
                         pl::VarArrayOf({codigoEmpresa, codigoFuncContr, pl::Variant::FromDate(pl::DateOf(compet))}));
}

bool TemEstruturaFerias(pl::TnClientDataSet& eventos) {
  for (eventos.First(); !eventos.Eof(); eventos.Next())
    if (eventos.FieldByName("CODIGOESTRUT")->AsString().rfind("03", 0) == 0) return true;
  return false;
}

}  // namespace

// A vacation event (structure "03…") launched as a fixed or variable event of
// the competence.
bool TmoxOCalculo::TemEventoFeriasNoFixoVar() {
  const TCalculoContainer& c = *FContainer;
  if (TnMoxLeituraGrupoProvisaoFeriasEmDias::Ativa(c) == nullptr)
    return TemEstruturaFerias(*PegarEvFixVarParaMovimRescisao(c.FCodigoEmpresa, c.FCodigoFuncContr, c.FCompet));
  // Within a group of the vacation provision, each half from the group's one
  // reading of its contracts' events.
  pl::TParams p;
  p.Add("pCodigoEmpresa").SetValue(c.FCodigoEmpresa);
  p.Add("pCodigoFuncContr").SetValue(c.FCodigoFuncContr);
  p.Add("pCompet").SetValue(pl::Variant::FromDate(pl::DateOf(c.FCompet)));
  using Grupo = TnMoxLeituraGrupoProvisaoFeriasEmDias;
  return TemEstruturaFerias(*Grupo::Abrir(c, kEvFixosDoContrato, p, {"EF", "pCodigoEmpresa", "pCodigoFuncContr", {}})) ||
         TemEstruturaFerias(
             *Grupo::Abrir(c, kEvVariaveisDoContrato, p, {"EV", "pCodigoEmpresa", "pCodigoFuncContr", {}}));
}
