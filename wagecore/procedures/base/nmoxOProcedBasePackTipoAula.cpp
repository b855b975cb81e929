// Teacher class types: which procedures compute per class type, the
// distribution of an event computed once over the class types by weights,
// the vacation proportion and the after-execution pass per class type, and
// the twelfths of the current class type.
#include <cmath>
#include <string>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/DateUtils.h"
#include "platform/core/Rounding.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

using container_busca::Localizar;
using container_linhas::Int;
using container_linhas::Texto;

namespace {

// Columns of the event cursor and of the teacher-contract cursor.
enum : int { ceProced = 2, ceRefer = 4 };
// Zero-based position in the teacher-contract cursor, unlike the ce constants above it, which
// index the event cursor.
constexpr int cpDescrTipoAula = 10;

// The fold compares v with each listed value and stops at the first match; an empty list gives
// false.
template <class... T>
bool Um(int v, T... valores) {
  return ((v == valores) || ...);
}
template <class... T>
bool UmTexto(const std::string& v, T... valores) {
  return ((v == valores) || ...);
}

// Puts back the class type and description current before a walk over the
// class types, also when an exception passes.
class TGuardarTipoAula {
 public:
  // Both values are copied here, because the walk overwrites the pack's fields. Declare the guard
  // before the first change of class type, and do not let it outlive the pack it refers to.
  explicit TGuardarTipoAula(TmoxOProcedBasePack& p)
      : p_(p), tipo_(p.FCodigoProfTipoAula), descricao_(p.FDescrTipoAula) {}
  ~TGuardarTipoAula() {
    p_.SetCodigoProfTipoAula(tipo_);
    p_.FDescrTipoAula = descricao_;
  }
  // A copy would put the saved state back a second time when it is destroyed, possibly in the
  // middle of a later walk.
  TGuardarTipoAula(const TGuardarTipoAula&) = delete;
  TGuardarTipoAula& operator=(const TGuardarTipoAula&) = delete;

 private:
  TmoxOProcedBasePack& p_;
  int tipo_;
  std::string descricao_;
};

// A class-type contract that counts in the period.
bool TipoAulaEstaAtivo(const TCalculoContainer& c, const TContratoTipoAula& contrato) {
  // A contract that starts on the last day of the period still counts; one that starts later does
  // not.
  if (contrato.DataInicial > c.FDataFinal) return false;
  // A final date of 0 means the contract has no end, so it must be tested before the date
  // comparisons, where 0 would look like a very old date.
  if (contrato.DataFinal == 0) return true;
  // For these four calculation types a contract counts until the end of the year in which it
  // ended. With a period starting on 1 December, a contract ended on 15 March of that year is
  // stretched to 31 December and counts; one ended the year before does not.
  if (Um(c.FCodigoTipoCalc, tncfDecTerSal, tncfDecTerCompl, tncfRescisao, tncfRescisaoCompl))
    return pl::EndOfTheYear(contrato.DataFinal) >= std::floor(c.FDataInicial);
  // Flooring drops the time of day, so a contract that ends on the first day of the period still
  // counts.
  return contrato.DataFinal >= std::floor(c.FDataInicial);
}

// What a base event's class-type record gives to the weight of the event
// being distributed, by the structure of the latter.
double PesoDeOutroEvento(const std::string& estrutura, const TEventoTipoAula& base) {
  // This base event is tested before the structure, so it gives its base whatever event is being
  // distributed.
  if (base.CodigoEvento == 5059) return base.Base;
  const std::string& s = estrutura;
  if (UmTexto(s, "98.02.01", "98.02.03", "98.02.04", "98.03.03", "98.03.01", "98.01.01", "98.01.10"))
    return base.Base;
  if (UmTexto(s, "98.03.02", "98.01.03")) return base.Valor;
  if (UmTexto(s, "98.01.04", "98.01.17")) return base.DiferencaReferencia + base.Referencia;
  if (UmTexto(s, "98.01.05", "98.01.11")) return base.DiferencaReferencia;
  if (UmTexto(s, "98.03.06", "98.01.06", "98.01.14")) return base.DiferencaValor;
  if (UmTexto(s, "98.03.04", "98.01.02")) return base.DiferencaBase;
  if (s == "98.03.05") return base.DiferencaReferencia + base.DiferencaBase;
  // A structure without a rule adds no weight, though the caller still asks for a record for that
  // class type.
  return 0;
}

}  // namespace

// False has two sources: the new teacher calculation is off, or the procedure is one of those
// listed, which are computed once for the whole event. Callers that get false take the class
// type's figures from its stored record.
bool TmoxOProcedBasePack::_EventoTipoAulaSeparado() {
  TCalculoContainer& c = *FContainer;
  return c.FUtilCalcProfNovo &&
         !Um(Int(c.FcurEvento, ceProced), 14, 18, 29, 50, 51, 52, 53, 55, 68, 80, 81, 82, 83, 99);
}

// During the first three steps the Base field of each record holds a weight, not an amount; the
// last loop turns it into the share of the real base. Reading Base from these records in between
// gives the weight.
void TmoxOProcedBasePack::_DistribuiEventoTipoAula(int ACodigoEvento, const std::vector<int>& ACodigoEventoBase) {
  TCalculoContainer& c = *FContainer;
  // The test is on the sum, so a negative value with a larger positive base is still distributed.
  // When it returns here, the records stay as they were.
  if (FResultadoValor + FResultadoBase <= 0) return;
  TGuardarTipoAula guardar(*this);
  double total = 0;
  // Weights from the event's own bases.
  for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
    TEventoTipoAula* registro = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, registro, true);
    // The totals below take no class type as argument, so the current one has to be set before
    // they are asked for.
    SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
    FDescrTipoAula = Localizar(c.FcurFuncContratoProf, {pl::Variant(c.FCodigoEmpresa),
                                                        pl::Variant(c.FCodigoFuncContr),
                                                        pl::Variant(contrato->CodigoProfTipoAula)})
                         ? Texto(c.FcurFuncContratoProf, cpDescrTipoAula)
                         : contrato->DescrTipoAula;
    // The weight adds amounts of money: values, references times hour values, and the twelfths.
    // Values of 500, a reference of 10 and an hour value of 20 give 500 + 10 * 20 = 700.
    const double peso = FGetTotalTipoBase(ACodigoEvento, 0, tbValores) +
                        FGetTotalTipoBase(ACodigoEvento, 0, tbReferencias) *
                            FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora) +
                        FGetTotalTipoBase(ACodigoEvento, 0, tbAvos);
    // Assigned, not added, so an amount left by an earlier run does not enter the weight. The
    // second step adds on top of this.
    registro->Base = peso;
    total += peso;
  }
  // Weights from other events: taken first, added after (adding may insert
  // records into the list being read).
  struct TPeso {
    int TipoAula;
    double Valor;
  };
  std::vector<TPeso> pesos;
  for (const auto& entrada : c.FEventoCalculadoProf)
    for (int base : ACodigoEventoBase)
      if (entrada->CodigoEvento == base) {
        // The break after this line makes a record count once even when its event code is repeated
        // in the list of base events.
        pesos.push_back({entrada->CodigoProfTipoAula, PesoDeOutroEvento(FEstruturaEvento, *entrada)});
        break;
      }
  for (const TPeso& peso : pesos) {
    SetCodigoProfTipoAula(peso.TipoAula);
    TEventoTipoAula* registro = nullptr;
    c.EncontrarEventoTipoAula(ACodigoEvento, peso.TipoAula, registro, true);
    registro->Base += peso.Valor;
    total += peso.Valor;
  }
  // No weight at all: the workload of the contracts in force.
  if (total <= 0) {
    // A negative total is dropped, so the workload weights are summed from zero.
    total = 0;
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      if (!TipoAulaEstaAtivo(c, *contrato)) continue;
      SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
      TEventoTipoAula* registro = nullptr;
      c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, registro, true);
      registro->Base = FGetCargaMensalReal() * contrato->IndiceSemanal;
      total += registro->Base;
    }
  }
  // Shares; what rounding leaves goes to the largest share (the first one
  // among equals).
  double somaValor = 0, somaBase = 0;
  TEventoTipoAula* maior = nullptr;
  // The walk goes over the event records and not over the contracts, so class types that came in
  // through another event's records get their share too.
  for (const auto& entrada : c.FEventoCalculadoProf) {
    if (entrada->CodigoEvento != ACodigoEvento) continue;
    SetCodigoProfTipoAula(entrada->CodigoProfTipoAula);
    // Must be taken before Base is overwritten below. If total is still 0, each share is 0 and the
    // remainder step gives the whole result to the first record.
    const double parte = pl::Dividir(entrada->Base, total);
    // The reference is not split: each class type carries the full one.
    entrada->Referencia = FResultadoReferencia;
    entrada->Valor = pl::RoundValor(FResultadoValor * parte, 2);
    entrada->Base = pl::RoundValor(FResultadoBase * parte, 2);
    somaValor += entrada->Valor;
    somaBase += entrada->Base;
    if (maior == nullptr || entrada->Valor > maior->Valor) maior = entrada.get();
  }
  if (maior != nullptr) {
    // With a value of 1000 and three equal weights, each record gets 333.33, the sum is 999.99 and
    // the first record becomes 333.34. The base remainder goes to this same record, chosen by
    // value, even if another has a larger base.
    maior->Valor = pl::RoundValor(maior->Valor + FResultadoValor - somaValor, 2);
    maior->Base = pl::RoundValor(maior->Base + FResultadoBase - somaBase, 2);
  }
}

// Runs the proportion once per class type and leaves the totals in the pack's results. With no
// class-type contracts the three results become 0.
void TmoxOProcedBasePack::_CalcularPropFeriasTipoAula(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const bool separado = FEventoTipoAulaSeparado();
  // Decides whether references add up over the class types. Two class types with 30 each give 60
  // when they do; otherwise the reference of the last one visited stays.
  const bool somaReferencia = Int(c.FcurEvento, ceProced) != 8 && Um(Int(c.FcurEvento, ceRefer), 1, 6);
  double referencia = 0, valor = 0, base = 0;
  {
    // The block ends before the totals are written, so the class type is back to 0 by then, and
    // also when an exception leaves the loop.
    struct TVoltar {
      TmoxOProcedBasePack& p;
      ~TVoltar() { p.SetCodigoProfTipoAula(0); }
    } voltar{*this};
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
      TEventoTipoAula* registro = nullptr;
      // For an event computed once, the class type's stored figures become the current results
      // before the proportion is applied. For a separate event nothing is loaded.
      if (!separado) {
        c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, registro, true);
        FResultadoReferencia = registro->Referencia;
        SetResultadoValorPack(registro->Valor);
        FResultadoBase = registro->Base;
      }
      // The call stands first in the condition so that it also runs for separate events; only the
      // writing back is limited to the others. The record is then looked up again instead of
      // reusing the earlier pointer.
      if (FCalcularPropFerias(ACodigoEvento) && !separado) {
        c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, registro, true);
        registro->Referencia = FResultadoReferencia;
        registro->Valor = FResultadoValor;
        registro->Base = FResultadoBase;
        registro->DiferencaBase = FDiferencaBase;
        registro->DiferencaReferencia = FDiferencaReferencia;
        registro->DiferencaValor = FDiferencaValor;
        // A negative value is cut to 0 in the record and in the running result alike, so the total
        // below stays equal to the sum of the records.
        if (registro->Valor <= 0) {
          registro->Valor = 0;
          FResultadoValor = 0;
        }
      }
      valor += FResultadoValor;
      base += FResultadoBase;
      referencia = somaReferencia ? referencia + FResultadoReferencia : FResultadoReferencia;
    }
  }
  FResultadoReferencia = referencia;
  SetResultadoValorPack(valor);
  FResultadoBase = base;
}

void TmoxOProcedBasePack::_DepoisExecutarTipoAula(int ACodigoEvento) {
  TCalculoContainer& c = *FContainer;
  const double valor = FResultadoValor;
  const double referencia = FResultadoReferencia;
  struct TVoltar {
    TmoxOProcedBasePack& p;
    double valor, referencia;
    ~TVoltar() {
      p.FResultadoValor = valor;
      p.FResultadoReferencia = referencia;
    }
  };
  {
    // Declared outside the loop, so it acts after the last class type has been cleared and before
    // the validation below, which therefore sees the results of the whole event again.
    TVoltar voltar{*this, valor, referencia};
    for (const auto& [codigo, contrato] : c.FContratosTipoAula) {
      struct TLimpar {
        TmoxOProcedBasePack& p;
        ~TLimpar() {
          p.SetCodigoProfTipoAula(0);
          p.FDescrTipoAula.clear();
        }
      } limpar{*this};
      SetCodigoProfTipoAula(contrato->CodigoProfTipoAula);
      FDescrTipoAula = contrato->DescrTipoAula;
      TEventoTipoAula* registro = nullptr;
      // The last argument is false here: this pass works on existing records and does not ask for
      // a new one.
      if (c.EncontrarEventoTipoAula(ACodigoEvento, contrato->CodigoProfTipoAula, registro, false)) {
        FResultadoReferencia = registro->Referencia;
        SetResultadoValorPack(registro->Valor);
        registro->ValorHora = FGetTotalTipoBase(ACodigoEvento, 0, tbValoresHora);
      }
      FDepoisExecutar(ACodigoEvento);
    }
  }
  // Validation runs once for the event, after the loop, and not per class type.
  FValidaResultadoEvento(ACodigoEvento);
  ValidarMemCalcEventoTotais();
}

// Gives the figures of the current class type if it has an entry of its own, otherwise those of
// the whole contract held in the container. The answer is a copy, so changing it does not alter
// either source.
TInformAvos TmoxOProcedBasePack::_PegarAvosCalculado() {
  TCalculoContainer& c = *FContainer;
  TInformAvos r;
  auto it = c.FCalculoAvos.find(FCodigoProfTipoAula);
  if (EhCalculoEventoProf() && it != c.FCalculoAvos.end()) {
    const TCalculoAvos& a = *it->second;
    r.Avos13LicMat = a.Avos13LicMat;
    r.Avos13LicMatProrrog = a.Avos13LicMatProrrog;
    r.Avos13AcidTrab = a.Avos13AcidTrab;
    r.Avos13AuxDoenca = a.Avos13AuxDoenca;
    r.DiasAuxDoenca = a.DiasAuxDoenca;
    r.Avos13ComLicMat = a.Avos13ComLicMat;
    r.Avos13 = a.Avos13;
    r.DiasLicMat = a.DiasLicMat;
    r.DiasLicMatProrrog = a.DiasLicMatProrrog;
    r.Avos13API = a.Avos13API;
    r.Avos13APP = a.Avos13APP;
    r.CompetenciaAvos13 = a.CompetenciaAvos13;
    r.Avos13ServMilitar = a.Avos13ServMilitar;
    r.TemAvosLicMatCompet = a.TemAvosLicMatCompet;
    r.RetornouLicMat = a.RetornouLicMat;
    return r;
  }
  r.Avos13LicMat = c.FAvos13LicMat;
  r.Avos13LicMatProrrog = c.FAvos13LicMatProrrog;
  r.Avos13AcidTrab = c.FAvos13AcidTrab;
  r.Avos13AuxDoenca = c.FAvos13AuxDoenca;
  r.DiasAuxDoenca = c.FDiasAuxDoenca;
  r.Avos13ComLicMat = c.FAvos13ComLicMat;
  r.Avos13 = c.FAvos13;
  r.DiasLicMat = c.FDiasLicMat;
  r.DiasLicMatProrrog = c.FDiasLicMatProrrog;
  r.Avos13API = c.FAvos13API;
  r.Avos13APP = c.FAvos13APP;
  r.CompetenciaAvos13 = c.FCompetenciaAvos13;
  r.Avos13ServMilitar = c.FAvos13ServMilitar;
  r.TemAvosLicMatCompet = c.FTemAvosLicMatCompet;
  r.RetornouLicMat = c.FRetornouLicMat;
  return r;
}
