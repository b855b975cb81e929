/*
 * Counts the twelfths of vacation acquired up to a date, or the days where the contract type
 * counts by day. Processar settles the months on leave, either those given by the caller or those
 * another utility counts, and passes them to the counting step, which adds the union's rules from
 * the container and calls the shared function of the same name. The setters only store values and
 * return the object, so calls can be chained. The container has to be set before Processar, which
 * dereferences it.
 */
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularAvosProvisaoFeriasEmDiasUtil.h"

#include <cmath>
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/nMoxsFuncoes.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxMesesAfastadoProvisaoFeriasEmDiasUtil.h"

using Util = TnMoxCalcularAvosProvisaoFeriasEmDiasUtil;

namespace {

std::string Texto(const pl::TnClientDataSet* ds, const char* campo) {
  // No dataset, no current row, a missing column and a null all read as empty text, which Inteiro
  // then turns into 0 instead of failing.
  if (ds == nullptr || ds->IsEmpty() || ds->Eof()) return {};
  const pl::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

int Inteiro(const pl::TnClientDataSet* ds, const char* campo) { return pl::StrToIntDef(Texto(ds, campo), 0); }


}  // namespace

std::shared_ptr<ICalcularAvosUtil> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<ICalcularAvosUtil> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
  // shared_from_this needs an owning shared_ptr, so the object has to come from New and not live
  // on the stack.
  return shared_from_this();
}
std::shared_ptr<ICalcularAvosUtil> Util::SetDataInicialFerias(pl::TDateTime dataInicialFerias) {
  FDataInicialFerias = dataInicialFerias;
  return shared_from_this();
}
std::shared_ptr<ICalcularAvosUtil> Util::SetDiasFaltas(int diasFaltas) {
  FDiasFaltas = diasFaltas;
  return shared_from_this();
}
std::shared_ptr<ICalcularAvosUtil> Util::SetDiasServicoMilitar(int diasServicoMilitar) {
  FDiasServicoMilitar = diasServicoMilitar;
  return shared_from_this();
}
std::shared_ptr<ICalcularAvosUtil> Util::SetTruncar(bool truncar) {
  FTruncar = truncar;
  return shared_from_this();
}
std::shared_ptr<ICalcularAvosUtil> Util::SetDiasMesesAfastado(int diasMesesAfastado) {
  FDiasMesesAfastado = diasMesesAfastado;
  return shared_from_this();
}

int Util::Processar() {
  // Zero means "not known", so a caller who sets a true count of 0 still has the months counted
  // from the container and the date.
  const int meses = FDiasMesesAfastado != 0 ? FDiasMesesAfastado
                                            : TnMoxMesesAfastadoProvisaoFeriasEmDiasUtil::New()
                                                  ->SetContainer(FContainer)
                                                  ->SetDataInicioFerias(FDataInicialFerias)
                                                  ->Processar();
  return CalcularAvosFeriasPassandoMesesAfastados(meses);
}

int Util::CalcularAvosFeriasPassandoMesesAfastados(int mesesAfastado) {
  const TCalculoContainer& c = *FContainer;
  const pl::TDateTime p = c.FDataInicioPerAquis;
  const bool porDia = Texto(c.FcurTipoContrato.get(), "PROPORCCALCULOFERIASDIA") == "1";
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  // The leading :: reaches the free function; without it the member of the same name would hide
  // it.
  const int avos = ::CalcularAvosFeriasPassandoMesesAfastados(
      p, FDataInicialFerias, Inteiro(sind, "CONTRPERAQUIS"), Inteiro(sind, "DIASAVOFERIAS"), c.FCodigoEmpresa,
      c.FCodigoFuncContr, mesesAfastado, porDia, FDiasFaltas, FDiasServicoMilitar, FTruncar);
  if (!porDia) {
    // Done after the count, which received the unmoved date and the service days separately. The
    // stored date never falls before the start of the acquisition period.
    FDataInicialFerias -= FDiasServicoMilitar;
    if (p > FDataInicialFerias) FDataInicialFerias = p;
  }
  return avos;
}
