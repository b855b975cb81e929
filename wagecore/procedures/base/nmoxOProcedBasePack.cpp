/*
 * Prepares a procedure's execution frame and supplies the small setters and answers its steps rely
 * on. The constructor fills the callback fields with lambdas that hold this pack's address and
 * pass each call on to an underscore method. A field can be reassigned later, and whoever calls
 * through it then reaches the new target. Two setters do more than store: the result value may be
 * rounded on its way in, and the class type is also handed to the calculation memory as a filter.
 * ValidarEvento() reads the event code held in the pack, so that code has to be set first.
 */
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

#include <utility>

#include "platform/core/Rounding.h"
#include "platform/core/StrUtils.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"

// FExecutarInterno, FCalcularValorTipo, FPegarTetoMaximoQuebraCaixa and
// FPegarTetoMinimoQuebraCaixa stay empty here. Calling an empty std::function throws
// std::bad_function_call, so each needs a target before a step uses it.
TmoxOProcedBasePack::TmoxOProcedBasePack() {
  // Every step but the procedure's own calculation, the value by type code
  // and the cash-shortage limits starts at the pack's own implementation.
  FAntesExecutar = [this](auto&&... a) { return _AntesExecutar(std::forward<decltype(a)>(a)...); };
  // std::forward keeps lvalue arguments as lvalues, so the two records passed by non-const
  // reference reach the method as the caller's own objects, not as copies that would lose its
  // changes.
  FAplicarPercRateio = [this](auto&&... a) { return _AplicarPercRateio(std::forward<decltype(a)>(a)...); };
  FCalcular13AdtoFerias = [this](auto&&... a) { return _Calcular13AdtoFerias(std::forward<decltype(a)>(a)...); };
  FCalcularAcumuladores = [this](auto&&... a) { return _CalcularAcumuladores(std::forward<decltype(a)>(a)...); };
  FCalcularAcumuladoresRateio = [this](auto&&... a) { return _CalcularAcumuladoresRateio(std::forward<decltype(a)>(a)...); };
  FEventoTipoAulaSeparado = [this](auto&&... a) { return _EventoTipoAulaSeparado(std::forward<decltype(a)>(a)...); };
  FCalcularEvento = [this](auto&&... a) { return _CalcularEvento(std::forward<decltype(a)>(a)...); };
  FCalcularPropFerias = [this](auto&&... a) { return _CalcularPropFerias(std::forward<decltype(a)>(a)...); };
  FIntegrarResilicao = [this](auto&&... a) { return _IntegrarResilicao(std::forward<decltype(a)>(a)...); };
  FCalculoEstaIntegralizandoResilicao = [this](auto&&... a) { return _CalculoEstaIntegralizandoResilicao(std::forward<decltype(a)>(a)...); };
  FCalcularRateio = [this](auto&&... a) { return _CalcularRateio(std::forward<decltype(a)>(a)...); };
  FCalcularTipo = [this](auto&&... a) { return _CalcularTipo(std::forward<decltype(a)>(a)...); };
  FCalcularTotalAcum = [this](auto&&... a) { return _CalcularTotalAcum(std::forward<decltype(a)>(a)...); };
  FChecarEventoLancamento = [this](auto&&... a) { return _ChecarEventoLancamento(std::forward<decltype(a)>(a)...); };
  FDepoisExecutar = [this](auto&&... a) { return _DepoisExecutar(std::forward<decltype(a)>(a)...); };
  FDepoisExecutarTipoAula = [this](auto&&... a) { return _DepoisExecutarTipoAula(std::forward<decltype(a)>(a)...); };
  FExecutar = [this](auto&&... a) { return _Executar(std::forward<decltype(a)>(a)...); };
  FGerarPercRateioBase = [this](auto&&... a) { return _GerarPercRateioBase(std::forward<decltype(a)>(a)...); };
  FGetCargaMensal = [this](auto&&... a) { return _GetCargaMensal(std::forward<decltype(a)>(a)...); };
  FGetCargaMensalReal = [this](auto&&... a) { return _GetCargaMensalReal(std::forward<decltype(a)>(a)...); };
  FGetHorasPreCalc = [this](auto&&... a) { return _GetHorasPreCalc(std::forward<decltype(a)>(a)...); };
  FGetPropBaseFerias = [this](auto&&... a) { return _GetPropBaseFerias(std::forward<decltype(a)>(a)...); };
  FGetPropReferenciaFerias = [this](auto&&... a) { return _GetPropReferenciaFerias(std::forward<decltype(a)>(a)...); };
  FGetTotalHorasNoturnas = [this](auto&&... a) { return _GetTotalHorasNoturnas(std::forward<decltype(a)>(a)...); };
  FGetTotalHorasDiurnas = [this](auto&&... a) { return _GetTotalHorasDiurnas(std::forward<decltype(a)>(a)...); };
  FGetTotalHorasNoturnasIndenizadas = [this](auto&&... a) { return _GetTotalHorasNoturnasIndenizadas(std::forward<decltype(a)>(a)...); };
  FGetTotalHorasDiurnasIndenizadas = [this](auto&&... a) { return _GetTotalHorasDiurnasIndenizadas(std::forward<decltype(a)>(a)...); };
  FGetTotalTipoBase = [this](auto&&... a) { return _GetTotalTipoBase(std::forward<decltype(a)>(a)...); };
  FGetTotalTipoBaseRef = [this](auto&&... a) { return _GetTotalTipoBaseRef(std::forward<decltype(a)>(a)...); };
  FGetTotalTipoBaseRet = [this](auto&&... a) { return _GetTotalTipoBaseRet(std::forward<decltype(a)>(a)...); };
  FCalcularTipos = [this](auto&&... a) { return _CalcularTipos(std::forward<decltype(a)>(a)...); };
  FCalcularTiposFormula = [this](auto&&... a) { return _CalcularTiposFormula(std::forward<decltype(a)>(a)...); };
  FMontarBase = [this](auto&&... a) { return _MontarBase(std::forward<decltype(a)>(a)...); };
  FMontarRateio = [this](auto&&... a) { return _MontarRateio(std::forward<decltype(a)>(a)...); };
  FMontarRateioBase = [this](auto&&... a) { return _MontarRateioBase(std::forward<decltype(a)>(a)...); };
  FPegarValoresLancamento = [this](auto&&... a) { return _PegarValoresLancamento(std::forward<decltype(a)>(a)...); };
  FSetEstruturaEvento = [this](auto&&... a) { return _SetEstruturaEvento(std::forward<decltype(a)>(a)...); };
  // A replacement must store the value through _SetResultadoValor(). Going through
  // SetResultadoValorPack() would call this same field again and recurse without end.
  FSetResultadoValor = [this](auto&&... a) { return _SetResultadoValor(std::forward<decltype(a)>(a)...); };
  FValidaResultadoEvento = [this](auto&&... a) { return _ValidaResultadoEvento(std::forward<decltype(a)>(a)...); };
  FPegarDataInicioLicMat = [this](auto&&... a) { return _PegarDataInicioLicMat(std::forward<decltype(a)>(a)...); };
  FEstaEmAfastamentoLicMat = [this](auto&&... a) { return _EstaEmAfastamentoLicMat(std::forward<decltype(a)>(a)...); };
  FRecalcularImpostos = [this](auto&&... a) { return _RecalcularImpostos(std::forward<decltype(a)>(a)...); };
  FDistribuiEventoTipoAula = [this](auto&&... a) { return _DistribuiEventoTipoAula(std::forward<decltype(a)>(a)...); };
  FCarregaResilicaoEventoTipoAula = [this](auto&&... a) { return _CarregaResilicaoEventoTipoAula(std::forward<decltype(a)>(a)...); };
  FCalcularPropFeriasTipoAula = [this](auto&&... a) { return _CalcularPropFeriasTipoAula(std::forward<decltype(a)>(a)...); };
  FCalcularValorAnterior = [this](auto&&... a) { return _CalcularValorAnterior(std::forward<decltype(a)>(a)...); };
  FPegarValorHoraFerias = [this](auto&&... a) { return _PegarValorHoraFerias(std::forward<decltype(a)>(a)...); };
  FProporcionalizarValorFerias = [this](auto&&... a) { return _ProporcionalizarValorFerias(std::forward<decltype(a)>(a)...); };
  FCalculoEhPorHora = [this](auto&&... a) { return _CalculoEhPorHora(std::forward<decltype(a)>(a)...); };
  FPegarTipoQuebraCaixa = [this](auto&&... a) { return _PegarTipoQuebraCaixa(std::forward<decltype(a)>(a)...); };
  FGetCargaMensalProfessor = [this](auto&&... a) { return _GetCargaMensalProfessor(std::forward<decltype(a)>(a)...); };
  FPegarAvosCalculado = [this](auto&&... a) { return _PegarAvosCalculado(std::forward<decltype(a)>(a)...); };
  FGetCargaMensalRealProfessor = [this](auto&&... a) { return _GetCargaMensalRealProfessor(std::forward<decltype(a)>(a)...); };
  FExisteValoresLancadoEventoVariavel = [this](auto&&... a) { return _ExisteValoresLancadoEventoVariavel(std::forward<decltype(a)>(a)...); };
  FIDCalculoTipo = 0;
  // The field is already 0 from its initializer; the setter is called for its other effect,
  // putting the memory filter back to 0. Building a pack therefore needs a usable pl::MemCalc()
  // and changes its filter.
  SetCodigoProfTipoAula(0);
  FDescrTipoAula.clear();
}

// Frees the entries of FAcumularEvento through their unique_ptr; FContainer is a plain pointer and
// is left alone.
TmoxOProcedBasePack::~TmoxOProcedBasePack() = default;

// True means that no lines are written. Code 4999 gives false and 5000 gives true; 5060 gives
// false as an exception, while its neighbour 5061 gives true.
bool TmoxOProcedBasePack::ValidarEvento() const {
  // Memory lines are written for events below 5000 and for four closing events.
  return !(FCodigoEvento < 5000 || FCodigoEvento == 5054 || FCodigoEvento == 5055 ||
           FCodigoEvento == 5060 || FCodigoEvento == 13969);
}

void TmoxOProcedBasePack::_SetEstruturaEvento(const std::string& AValue) { FEstruturaEvento = AValue; }

void TmoxOProcedBasePack::_SetResultadoValor(double AValue) {
  // With FArredondarValor on, 10.126 is stored as 10.13; with it off, 10.126 stays as it is. The
  // flag is read at the moment of storing, so turning it on later does not round a value already
  // held.
  FResultadoValor = FArredondarValor ? pl::RoundValor(AValue, 2) : AValue;
}

void TmoxOProcedBasePack::SetCodigoProfTipoAula(int AValue) {
  // Memory lines written next belong to this class type.
  FCodigoProfTipoAula = AValue;
  // Field and filter have to change together; otherwise lines written for one class type would be
  // filed under the previous one.
  pl::MemCalc()->SetIdFiltro(AValue);
}

std::string TmoxOProcedBasePack::GetDescrTipoAula() const {
  // A null container is tested first, so the method can be called before one is set. Trim() serves
  // only the blank test: a description of spaces gives no suffix, but the text itself goes out
  // untrimmed.
  if (FContainer && FContainer->FUtilCalcProfNovo && !pl::Trim(FDescrTipoAula).empty())
    return " (" + FDescrTipoAula + ")";
  // The other result starts with a space, so a caller can append either one to a label without
  // testing: "Hora" becomes "Hora (X)" or stays "Hora".
  return {};
}

// Both vacation answers are fixed defaults that read no state. A procedure needing another rule
// replaces the callback, which the Pack accessors in the header go through.
TTipoPropFerias TmoxOProcedBasePack::_GetPropBaseFerias() { return tpfSempre; }
TTipoPropFerias TmoxOProcedBasePack::_GetPropReferenciaFerias() { return tpfSempre; }

