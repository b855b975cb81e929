/*
 * Adds up the vacation and bonus days that the receipts of the acquisition period place inside the
 * calculation period. Processar reads the receipts by the period's start date, takes off the days
 * that run past the last day and, by the union's rule, may give bonus days back. The container
 * must be set first, and the object must come from New because the setters use shared_from_this.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"
#include "wagebase/shared-rules/nMoxSQLCalcularProvisaoFeriasEmDias.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxTiposProvisaoFeriasEmDias.h"

using Util = TnMoxCalcularDiasPagosNaCompetProvisaoFeriasEmDiasUtil;

std::shared_ptr<ICalcularDiasPagosNaCompet> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<ICalcularDiasPagosNaCompet> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  return shared_from_this();
}

std::shared_ptr<ICalcularDiasPagosNaCompet> Util::SetDadosProvisao(TnMoxDadosProvisaoFeriasEmDias* dados) {
  FDadosProvisao = dados;
  return shared_from_this();
}

double Util::Processar() {
  const TCalculoContainer& c = *FContainer;
  pl::TParams p;
  p.Add("CODIGOEMPRESA").SetValue(c.FCodigoEmpresa);
  p.Add("CODIGOFUNCCONTR").SetValue(c.FCodigoFuncContr);
  p.Add("DATAINICIAL").SetValue(pl::Variant::FromDate(c.FDataInicioPerAquis));
  auto ds = pl::ExecutarSQL(TnMoxSQLCalcularProvisaoFeriasEmDias::GetSQLUtilCalcularDiasPagosNaCompetencia(), p);

  // This value stands when the union has no current row, or when its field is missing, null or not
  // a number; the bonus then gets no special treatment.
  int integraAbono = iaNenhum;
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  if (sind != nullptr && !sind->IsEmpty() && !sind->Eof()) {
    const pl::TField* f = sind->FindField("INTEGABONOFERIAS");
    if (f != nullptr && !f->IsNull()) integraAbono = pl::StrToIntDef(pl::Trim(f->AsString()), iaNenhum);
  }

  double total = 0;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // A vacation that begins after the calculation period has no day in it and adds nothing.
    if (ds->FieldByName("DATAINICIALFERIAS")->AsDateTime() > c.FDataFinal) continue;
    const pl::TDateTime fimFerias = ds->FieldByName("DATAFINALFERIAS")->AsDateTime();
    const double diasFerias = ds->FieldByName("DIASFERIAS")->AsFloat();
    const double diasAbono = ds->FieldByName("DIASABONO")->AsFloat();
    // The vacation days beyond the calculation period's last day, whether
    // that day is held at its start or at its last moment.
    double excedente = 0;
    if (fimFerias > c.FDataFinal) excedente = pl::DateOf(fimFerias) - pl::DateOf(c.FDataFinal);
    if (excedente < 0) excedente = 0;
    // With 20 vacation days, 10 bonus days and an end 5 days past the period, this gives 20 + 10 -
    // 5 = 25.
    double dias = diasFerias + diasAbono - excedente;
    // The whole bonus in the first month: the bonus days the excess took
    // off come back.
    if (integraAbono == iaTudoPrimeiroMes) dias += excedente >= diasAbono ? diasAbono : excedente;
    total += dias;
  }
  return total;
}
