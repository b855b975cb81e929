#include "wagecore/provisions/ferias-em-dias/nMoxCalcularAvosProvisaoFeriasEmDiasUtil.h"

#include <cmath>
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/provisions/ferias-em-dias/nMoxMesesAfastadoProvisaoFeriasEmDiasUtil.h"

using Util = TnMoxCalcularAvosProvisaoFeriasEmDiasUtil;

namespace {

std::string Texto(const pl::TnClientDataSet* ds, const char* campo) {
  if (ds == nullptr || ds->IsEmpty() || ds->Eof()) return {};
  const pl::TField* f = ds->FindField(campo);
  return f == nullptr || f->IsNull() ? std::string() : pl::Trim(f->AsString());
}

int Inteiro(const pl::TnClientDataSet* ds, const char* campo) { return pl::StrToIntDef(Texto(ds, campo), 0); }

std::int64_t Meses(pl::TDateTime de, pl::TDateTime ate) { return pl::TimeStampDiff(pl::tsiMonth, de, ate); }
std::int64_t Dias(pl::TDateTime de, pl::TDateTime ate) { return pl::TimeStampDiff(pl::tsiDay, de, ate); }

}  // namespace

std::shared_ptr<ICalcularAvosUtil> Util::New() { return std::make_shared<Util>(); }

std::shared_ptr<ICalcularAvosUtil> Util::SetContainer(TCalculoContainer* container) {
  FContainer = container;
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

  // Counted by days: the days of the period (at most a year) less the absences.
  if (Texto(c.FcurTipoContrato.get(), "PROPORCCALCULOFERIASDIA") == "1") {
    std::int64_t n = static_cast<std::int64_t>(std::llround(FDataInicialFerias - p + 1));
    if (n > 365) n = 365;
    return static_cast<int>(n - FDiasFaltas);
  }

  FDataInicialFerias -= FDiasServicoMilitar;
  if (p > FDataInicialFerias) FDataInicialFerias = p;
  const pl::TDateTime d = FDataInicialFerias;
  const pl::TnClientDataSet* sind = c.curSindicato.get();
  const int diasAvo = Inteiro(sind, "DIASAVOFERIAS");

  std::int64_t m;
  if (std::to_string(Inteiro(sind, "CONTRPERAQUIS")) == "1") {
    // Calendar months of the acquisition period.
    m = Meses(p, d);
    if (m >= 12) m = Meses(p, d + FDiasServicoMilitar);
    const bool completo = m >= 12;
    // The fraction of a month is what lies beyond the whole months counted;
    // the months on leave come off afterwards (taken off first, the months
    // they removed would count as a fraction and earn one more twelfth).
    const pl::TDateTime e = pl::TimeStampAdd(pl::tsiMonth, m, p);
    if (d > e) {
      if (Dias(e, d) + 1 >= diasAvo) ++m;
    } else {
      const pl::TDateTime anterior = pl::TimeStampAdd(pl::tsiMonth, m - 1, p);
      if (Dias(anterior, d) + 1 < diasAvo) --m;
    }
    if (completo) {
      m -= mesesAfastado;
      if (m < 0) m = 0;
    }
  } else {
    // Blocks of 30 days; the months on leave stay.
    const std::int64_t n = Dias(p, d) + 1;
    m = n / 30;
    if (n % 30 >= diasAvo) ++m;
  }
  if (m > 12 && FTruncar) return 12;
  return static_cast<int>(m);
}
