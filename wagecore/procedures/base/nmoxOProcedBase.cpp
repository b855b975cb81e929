/*
 * Gives payroll procedures their base object, whose results, formulas and flags sit in a pack it
 * owns. Control goes both ways: a run enters through FExecutar and reaches the pack's _Executar,
 * while the hooks bound in the constructor lead from the pack back to this object's operations,
 * whose defaults mostly go on to the pack's underscore methods. A derived procedure replaces a
 * step by overriding it and calls the base version to keep the pack's work. The container has to
 * be set before a run, since some operations read it without a null test.
 */
#include "wagecore/procedures/base/nmoxOProcedBase.h"

#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPassos.h"
#include "wagecore/procedures/base/nmoxOProcedBasePackPredicados.h"

// The hooks capture `this`, so they hold for this object at this address only; a copied or moved
// object would still be called at the old one. They run later, once the derived procedure is
// complete, and so reach its overrides.
TmoxOProcedBase::TmoxOProcedBase() {
  // May come before the pack exists: the two entry points registered here look FBasePack up when
  // they are called, not when they are bound.
  InternalRegElement();
  FBasePack = std::make_unique<TmoxOProcedBasePack>();
  TmoxOProcedBasePack& p = *FBasePack;
  p.FArredondarValor = true;

  // The sixteen steps a procedure may replace: bound to the virtual operations.
  p.FCalcularEvento = [this](int e) {
    // The step is decided first and then noted in the container, 2 when the event applies and 1
    // when it does not. Doing it in the hook records the answer of an override as well; a direct
    // call of CalcularEvento leaves no note. Without a container the answer is still given, just
    // not noted.
    const bool aplica = CalcularEvento(e);
    if (FBasePack->FContainer != nullptr) FBasePack->FContainer->NotarEventoConsultado(e, aplica ? 2 : 1);
    return aplica;
  };
  p.FGetPropBaseFerias = [this] { return GetPropBaseFerias(); };
  // The operation behind this hook is spelled GetPropRefernciaFerias, unlike the hook and the
  // pack's method. An override has to carry that spelling, or it would be a separate method that
  // the hook does not reach.
  p.FGetPropReferenciaFerias = [this] { return GetPropRefernciaFerias(); };
  p.FAntesExecutar = [this](int e) { return AntesExecutar(e); };
  // The records go through by reference, so what an override changes in them is seen by the pack
  // after the call.
  p.FAplicarPercRateio = [this](TDadosRateio& r, TDadosEvento& ev, double perc) { AplicarPercRateio(r, ev, perc); };
  p.FCalcularRateio = [this](int e) { CalcularRateio(e); };
  p.FCalcularTipo = [this](int ref, int util, int tipo, std::int8_t sinal) { CalcularTipo(ref, util, tipo, sinal); };
  p.FChecarEventoLancamento = [this](int e) { return ChecarEventoLancamento(e); };
  p.FDepoisExecutar = [this](int e) { DepoisExecutar(e); };
  p.FExecutarInterno = [this](int e) { return ExecutarInterno(e); };
  // The default path is a round trip: FMontarBase calls MontarBase, which calls the pack's
  // _MontarBase. An override that wants the default calls the base version; calling the hook from
  // inside the override would enter the override again without end.
  p.FMontarBase = [this](int e) { MontarBase(e); };
  p.FSetEstruturaEvento = [this](const std::string& v) { SetEstruturaEvento(v); };
  // Lets a procedure step in when a result value is stored through the hook. Code that writes
  // FResultadoValor directly goes past the override.
  p.FSetResultadoValor = [this](double v) { SetResultadoValor(v); };
  p.FPegarTipoQuebraCaixa = [this] { return PegarTipoQuebraCaixa(); };
  p.FPegarTetoMinimoQuebraCaixa = [this] { return PegarTetoMinimoQuebraCaixa(); };
  p.FPegarTetoMaximoQuebraCaixa = [this] { return PegarTetoMaximoQuebraCaixa(); };

  // The others: forwarders of the base that go back into the pack.
  p.FEventoTipoAulaSeparado = [this] { return EventoTipoAulaSeparado(); };
  p.FCalcularTotalAcum = [this](TDadosEvento& ev, int imp, TTipoAcumulador t, std::int8_t op) {
    return CalcularTotalAcum(ev, imp, t, op);
  };
  p.FCalcularValorTipo = [this](int ref, int base, int tipo) { return CalcularValorTipo(ref, base, tipo); };
  p.FGetCargaMensal = [this] { return GetCargaMensal(); };
  p.FGetHorasPreCalc = [this](TnTipoSit t) { return GetHorasPreCalc(t); };
  p.FGetTotalHorasNoturnas = [this] { return GetTotalHorasNoturnas(); };
  p.FGetTotalTipoBase = [this](int e, int c, TTipoBase t) { return GetTotalTipoBase(e, c, t); };
  p.FGetTotalTipoBaseRef = [this](int e, int c, TTipoBase t) { return GetTotalTipoBaseRef(e, c, t); };
  p.FPegarValoresLancamento = [this](int e) { return PegarValoresLancamento(e); };
  p.FCalcular13AdtoFerias = [this](int e) { return Calcular13AdtoFerias(e); };
  p.FCalcularAcumuladores = [this](int e) { CalcularAcumuladores(e); };
  p.FCalcularAcumuladoresRateio = [this](int e) { CalcularAcumuladoresRateio(e); };
  p.FCalcularPropFerias = [this](int e) { return CalcularPropFerias(e); };
  // Starts the run of an event on this same object and pack, so a run started from inside another
  // shares its fields with the outer one.
  p.FExecutar = [this](int e) { _Executar(e); };
  p.FGerarPercRateioBase = [this](int e) { GerarPercRateioBase(e); };
  p.FMontarRateio = [this](int e) { MontarRateio(e); };
  p.FMontarRateioBase = [this](int e, int b, std::int8_t op) { MontarRateioBase(e, b, op); };
  p.FValidaResultadoEvento = [this](int e) { ValidaResultadoEvento(e); };
  p.FPegarDataInicioLicMat = [this] { return PegarDataInicioLicMat(); };
  // Runs while the base is still being built and before a container is set. Unlike the hooks
  // above, a virtual call made here would not reach an override of the derived procedure.
  FTipoData = PegarTipoMinutosParaHora();
}

// Defined here because the pack's type is complete at this point, as deleting it through the
// unique_ptr requires.
TmoxOProcedBase::~TmoxOProcedBase() = default;

// Binds the object's two outer entry points. Both lambdas hold `this`, so neither may be called
// after the procedure is destroyed.
void TmoxOProcedBase::InternalRegElement() {
  FExecutar = [this](int codigoEvento) { _Executar(codigoEvento); };
  FSetContainer = [this](TCalculoContainer* container) { _SetContainer(container); };
}

// The container is held twice, by the object for its procedures and by the pack for its steps.
// Both have to change together: assigning Container alone would leave the pack working on the
// previous one. The pointer is raw and is not freed here, so the container has to outlive its use.
void TmoxOProcedBase::_SetContainer(TCalculoContainer* _AValue) {
  Container = _AValue;
  FBasePack->FContainer = _AValue;
}

// Passes straight to the pack, which holds the sequence of the run; the steps come back to this
// object through the hooks.
void TmoxOProcedBase::_Executar(int _ACodigoEvento) { FBasePack->_Executar(_ACodigoEvento); }

// ---- Virtual operations ------------------------------------------------------

void TmoxOProcedBase::CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal) {
  FBasePack->_CalcularTipo(ACodigoEventoRef, ACodigoEventoUtil, ACodigoTipo, ASinal);
}
// The totals of the 13th and of the year, like the reference result, are plain reads and writes of
// the pack's fields. Setting one replaces the amount, so a caller that adds up reads it first:
// with 100.00 held, adding 50.00 means setting 150.00.
double TmoxOProcedBase::GetValorTotal13Adto() { return FBasePack->FValorTotal13Adto; }
void TmoxOProcedBase::SetValorTotal13Adto(double AValue) { FBasePack->FValorTotal13Adto = AValue; }
double TmoxOProcedBase::GetValorTotal13Int() { return FBasePack->FValorTotal13Int; }
void TmoxOProcedBase::SetValorTotal13Int(double AValue) { FBasePack->FValorTotal13Int = AValue; }
double TmoxOProcedBase::GetValorTotalAnual() { return FBasePack->FValorTotalAnual; }
void TmoxOProcedBase::SetValorTotalAnual(double AValue) { FBasePack->FValorTotalAnual = AValue; }
double TmoxOProcedBase::GetResultadoReferencia() { return FBasePack->FResultadoReferencia; }
void TmoxOProcedBase::SetResultadoReferencia(double AValue) { FBasePack->FResultadoReferencia = AValue; }
TnQuebraCaixa TmoxOProcedBase::PegarTipoQuebraCaixa() { return FBasePack->_PegarTipoQuebraCaixa(); }
double TmoxOProcedBase::PegarTetoMaximoQuebraCaixa() { return FBasePack->_PegarTetoMaximoQuebraCaixa(); }
double TmoxOProcedBase::PegarTetoMinimoQuebraCaixa() { return FBasePack->_PegarTetoMinimoQuebraCaixa(); }
double TmoxOProcedBase::GetResultadoValor() { return FBasePack->FResultadoValor; }
// Reading takes the field as it is, but writing goes through the pack's method, unlike
// SetResultadoReferencia, which stores directly. An override that still wants the value stored has
// to call this version.
void TmoxOProcedBase::SetResultadoValor(double AValue) { FBasePack->_SetResultadoValor(AValue); }
bool TmoxOProcedBase::CalcularEvento(int ACodigoEvento) { return FBasePack->_CalcularEvento(ACodigoEvento); }
void TmoxOProcedBase::CalcularRateio(int ACodigoEvento) { FBasePack->_CalcularRateio(ACodigoEvento); }
void TmoxOProcedBase::MontarBase(int ACodigoEvento) { FBasePack->_MontarBase(ACodigoEvento); }
// The constructor binds no hook for this operation, nor for CalcularPropFeriasTipoAula,
// CarregaResilicaoEventoTipoAula or CalcularTipos. An override of one of them is therefore reached
// by calls on the object, not through the constructor's bindings.
void TmoxOProcedBase::DistribuirEventoTipoAula(int ACodigoEvento, const std::vector<int>& ACodigoEventoBase) {
  FBasePack->_DistribuiEventoTipoAula(ACodigoEvento, ACodigoEventoBase);
}
void TmoxOProcedBase::CalcularPropFeriasTipoAula(int ACodigoEvento) {
  FBasePack->_CalcularPropFeriasTipoAula(ACodigoEvento);
}
void TmoxOProcedBase::CarregaResilicaoEventoTipoAula(int ACodigoEventoOrigem, int ACodigoEventoDestino) {
  FBasePack->_CarregaResilicaoEventoTipoAula(ACodigoEventoOrigem, ACodigoEventoDestino);
}
void TmoxOProcedBase::CalcularTipos(int ACodigoEvento) { FBasePack->_CalcularTipos(ACodigoEvento); }
// The one bound step whose default does nothing in the pack: it ignores the event and answers
// true. A procedure puts its own work here without having to call the base version.
bool TmoxOProcedBase::ExecutarInterno(int) { return true; }
// The default does real work in the pack. An override that adds a condition calls this version as
// well and respects its answer, or that work is skipped; the same holds for DepoisExecutar.
bool TmoxOProcedBase::AntesExecutar(int ACodigoEvento) { return FBasePack->_AntesExecutar(ACodigoEvento); }
void TmoxOProcedBase::DepoisExecutar(int ACodigoEvento) { FBasePack->_DepoisExecutar(ACodigoEvento); }
bool TmoxOProcedBase::ChecarEventoLancamento(int ACodigoEvento) {
  return FBasePack->_ChecarEventoLancamento(ACodigoEvento);
}
TTipoPropFerias TmoxOProcedBase::GetPropBaseFerias() { return FBasePack->_GetPropBaseFerias(); }
TTipoPropFerias TmoxOProcedBase::GetPropRefernciaFerias() { return FBasePack->_GetPropReferenciaFerias(); }
void TmoxOProcedBase::AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento, double APercentual) {
  FBasePack->_AplicarPercRateio(ADadosRateio, ADadosEvento, APercentual);
}
std::string TmoxOProcedBase::GetEstruturaEvento() { return FBasePack->FEstruturaEvento; }
// Goes through the pack's method, while the getter reads the field. SetEstruturaEventoUtil, by
// contrast, stores its text directly.
void TmoxOProcedBase::SetEstruturaEvento(const std::string& AValue) { FBasePack->_SetEstruturaEvento(AValue); }

// ---- Result accessors ----------------------------------------------------------

double TmoxOProcedBase::GetResultadoBase() const { return FBasePack->FResultadoBase; }
// Stored as given, with no rounding or check at this point, and seen by whatever reads the pack
// next. The flags, codes and texts below are mostly handled the same way.
void TmoxOProcedBase::SetResultadoBase(double AValue) { FBasePack->FResultadoBase = AValue; }
bool TmoxOProcedBase::GetGravar() const { return FBasePack->FGravar; }
void TmoxOProcedBase::SetGravar(bool AValue) { FBasePack->FGravar = AValue; }
bool TmoxOProcedBase::GetAcumular() const { return FBasePack->FAcumular; }
void TmoxOProcedBase::SetAcumular(bool AValue) { FBasePack->FAcumular = AValue; }
bool TmoxOProcedBase::GetArredondarValor() const { return FBasePack->FArredondarValor; }
// Starts as true from the constructor. A false set here is not put back by this class, so it
// carries over to later events on the same object unless something sets it again.
void TmoxOProcedBase::SetArredondarValor(bool AValue) { FBasePack->FArredondarValor = AValue; }
// Hands out the pack's own map, not a copy: adding or erasing entries changes the pack at once.
// The map owns its records, so erasing an entry frees the record and ends the use of pointers to
// it.
std::map<std::string, std::unique_ptr<TDadosEventoAcum>>& TmoxOProcedBase::GetAcumularEvento() {
  return FBasePack->FAcumularEvento;
}
TTipoReferEvento TmoxOProcedBase::GetReferInterna() const { return FBasePack->FReferInterna; }
void TmoxOProcedBase::SetReferInterna(TTipoReferEvento AValue) { FBasePack->FReferInterna = AValue; }
double TmoxOProcedBase::GetValorAcrescentar() const { return FBasePack->FValorAcrescentar; }
void TmoxOProcedBase::SetValorAcrescentar(double AValue) { FBasePack->FValorAcrescentar = AValue; }
std::string TmoxOProcedBase::GetEstruturaEventoUtil() const { return FBasePack->FEstruturaEventoUtil; }
void TmoxOProcedBase::SetEstruturaEventoUtil(const std::string& AValue) { FBasePack->FEstruturaEventoUtil = AValue; }
int TmoxOProcedBase::GetCodigoEvento() const { return FBasePack->FCodigoEvento; }
void TmoxOProcedBase::SetCodigoEvento(int AValue) { FBasePack->FCodigoEvento = AValue; }
int TmoxOProcedBase::GetCodigoProfTipoAula() const { return FBasePack->FCodigoProfTipoAula; }
// Set through the pack's method rather than by storing the field as SetCodigoEvento does; writing
// the field directly would skip whatever that method does.
void TmoxOProcedBase::SetCodigoProfTipoAula(int AValue) { FBasePack->SetCodigoProfTipoAula(AValue); }
// Stores the text directly, but GetDescrTipoAula asks a method of the pack, so a reader gets that
// method's answer rather than a plain read of this field.
void TmoxOProcedBase::SetDescrTipoAula(const std::string& AValue) { FBasePack->FDescrTipoAula = AValue; }
int TmoxOProcedBase::GetDividir13() const { return FBasePack->FDividir13; }
void TmoxOProcedBase::SetDividir13(int AValue) { FBasePack->FDividir13 = AValue; }
int TmoxOProcedBase::GetIDCalculoTipo() const { return FBasePack->FIDCalculoTipo; }
// The counterpart of GetIDCalculoTipo despite the different name: both work on FIDCalculoTipo.
void TmoxOProcedBase::SetCalculoTipo(int AValue) { FBasePack->FIDCalculoTipo = AValue; }
// From here on, base, reference and value each have a calculation text, a formula text and a type.
// They are stored independently, so changing the formula of the value leaves its text and type as
// they were. The getters return copies of the texts; altering one does not change the pack.
std::string TmoxOProcedBase::GetCalculoBase() const { return FBasePack->FCalculoBase; }
void TmoxOProcedBase::SetCalculoBase(const std::string& AValue) { FBasePack->FCalculoBase = AValue; }
std::string TmoxOProcedBase::GetCalculoRefer() const { return FBasePack->FCalculoRefer; }
void TmoxOProcedBase::SetCalculoRefer(const std::string& AValue) { FBasePack->FCalculoRefer = AValue; }
std::string TmoxOProcedBase::GetCalculoValor() const { return FBasePack->FCalculoValor; }
void TmoxOProcedBase::SetCalculoValor(const std::string& AValue) { FBasePack->FCalculoValor = AValue; }
std::string TmoxOProcedBase::GetFormulaBase() const { return FBasePack->FFormulaBase; }
void TmoxOProcedBase::SetFormulaBase(const std::string& AValue) { FBasePack->FFormulaBase = AValue; }
std::string TmoxOProcedBase::GetFormulaRefer() const { return FBasePack->FFormulaRefer; }
void TmoxOProcedBase::SetFormulaRefer(const std::string& AValue) { FBasePack->FFormulaRefer = AValue; }
std::string TmoxOProcedBase::GetFormulaValor() const { return FBasePack->FFormulaValor; }
void TmoxOProcedBase::SetFormulaValor(const std::string& AValue) { FBasePack->FFormulaValor = AValue; }
pl::TnTipoMemCalculoTpVlr TmoxOProcedBase::GetTpVlrBase() const { return FBasePack->FTpVlrBase; }
void TmoxOProcedBase::SetTpVlrBase(pl::TnTipoMemCalculoTpVlr AValue) { FBasePack->FTpVlrBase = AValue; }
pl::TnTipoMemCalculoTpVlr TmoxOProcedBase::GetTpVlrRefer() const { return FBasePack->FTpVlrRefer; }
void TmoxOProcedBase::SetTpVlrRefer(pl::TnTipoMemCalculoTpVlr AValue) { FBasePack->FTpVlrRefer = AValue; }
pl::TnTipoMemCalculoTpVlr TmoxOProcedBase::GetTpVlrValor() const { return FBasePack->FTpVlrValor; }
void TmoxOProcedBase::SetTpVlrValor(pl::TnTipoMemCalculoTpVlr AValue) { FBasePack->FTpVlrValor = AValue; }

// ---- Forwarders into the pack --------------------------------------------------

void TmoxOProcedBase::CalcularTiposFormula(int ACodigoEvento, int ATipo, const std::string& AFormula) {
  FBasePack->_CalcularTiposFormula(ACodigoEvento, ATipo, AFormula);
}
// The hook FCalcularTotalAcum also lands here, so a total asked by the pack and one asked by a
// procedure come from the same method. The event record goes by reference and the operator is
// passed on unchanged.
double TmoxOProcedBase::CalcularTotalAcum(TDadosEvento& AEvento, int ACodigoImposto, TTipoAcumulador ATipoAcum,
                                          std::int8_t AOperador) {
  return FBasePack->_CalcularTotalAcum(AEvento, ACodigoImposto, ATipoAcum, AOperador);
}
double TmoxOProcedBase::CalcularValorTipo(int ACodigoEventoRef, int ACodigoEventoBase, int ACodigoTipo) {
  return FBasePack->_CalcularValorTipo(ACodigoEventoRef, ACodigoEventoBase, ACodigoTipo);
}
void TmoxOProcedBase::CalcularAcumuladores(int ACodigoEvento) { FBasePack->_CalcularAcumuladores(ACodigoEvento); }
void TmoxOProcedBase::CalcularAcumuladoresRateio(int ACodigoEvento) {
  FBasePack->_CalcularAcumuladoresRateio(ACodigoEvento);
}
bool TmoxOProcedBase::Calcular13AdtoFerias(int ACodigoEvento) { return FBasePack->_Calcular13AdtoFerias(ACodigoEvento); }
bool TmoxOProcedBase::CalcularPropFerias(int ACodigoEvento) { return FBasePack->_CalcularPropFerias(ACodigoEvento); }
// This step, IntegraValorAcrescentar, PegaPercentual and PegarValorTrocoFeriasParceladas are free
// functions in pack_passos. They receive the pack by reference and so work on the same state as
// its methods.
void TmoxOProcedBase::CalcularAPP(int ACodigoEvento) { pack_passos::CalcularAPP(*FBasePack, ACodigoEvento); }
void TmoxOProcedBase::IntegraValorAcrescentar(int ACodigoEvento) {
  pack_passos::IntegraValorAcrescentar(*FBasePack, ACodigoEvento);
}
void TmoxOProcedBase::ValidaResultadoEvento(int ACodigoEvento) { FBasePack->_ValidaResultadoEvento(ACodigoEvento); }
void TmoxOProcedBase::DepoisExecutarTipoAula(int ACodigoEvento) { FBasePack->_DepoisExecutarTipoAula(ACodigoEvento); }
bool TmoxOProcedBase::EventoTipoAulaSeparado() { return FBasePack->_EventoTipoAulaSeparado(); }
// Both conditions are needed: with FUtilCalcProfNovo on, code 3 answers true and code 0 false;
// with it off, the code is not even read. The container is read without a null test, so it has to
// be set before this call.
bool TmoxOProcedBase::GetEhCalculoEventoProf() {
  return FBasePack->FContainer->FUtilCalcProfNovo && FBasePack->FCodigoProfTipoAula > 0;
}
std::string TmoxOProcedBase::GetDescrTipoAula() { return FBasePack->GetDescrTipoAula(); }
bool TmoxOProcedBase::CalculoEhPorHora() { return FBasePack->_CalculoEhPorHora(); }
double TmoxOProcedBase::PegaPercentual() { return pack_passos::PegaPercentual(*FBasePack); }
void TmoxOProcedBase::GravarValorEmMemoriaNoEventoVariavel(const std::string& ACodigoEstrut) {
  FBasePack->_GravarValorEmMemoriaNoEventoVariavel(ACodigoEstrut);
}
double TmoxOProcedBase::GetTotalTipoBase(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase) {
  return FBasePack->_GetTotalTipoBase(ACodigoEvento, ACodigoTipoBase, ATipoBase);
}
double TmoxOProcedBase::GetTotalMediasHoraExatas(int ACodigoEvento) {
  return FBasePack->_GetTotalMediasHoraExatas(ACodigoEvento);
}
double TmoxOProcedBase::GetTotalTipoBaseRef(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase) {
  return FBasePack->_GetTotalTipoBaseRef(ACodigoEvento, ACodigoTipoBase, ATipoBase);
}
double TmoxOProcedBase::GetTotalTipoBaseRet(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase,
                                            TTipoRetorno ATipoRetorno) {
  return FBasePack->_GetTotalTipoBaseRet(ACodigoEvento, ACodigoTipoBase, ATipoBase, ATipoRetorno);
}
double TmoxOProcedBase::GetTotalTipoPerAquisBase(int ACodigoEvento, TTipoBase ATipoBase, pl::TDateTime ADataInicial) {
  return FBasePack->_GetTotalTipoPerAquisBase(ACodigoEvento, ATipoBase, ADataInicial);
}
// Answers the pack's raw pointer as it comes. This class neither copies nor frees the record, so
// changes made through the pointer are made to the record itself.
TDadosSituacao* TmoxOProcedBase::GetHorasPreCalc(TnTipoSit ATipoSit) { return FBasePack->_GetHorasPreCalc(ATipoSit); }
TDadosSituacao* TmoxOProcedBase::GetHorasPreCalcTipoAula(TnTipoSit ATipoSit, int ACodigoProfTipoAula) {
  return FBasePack->_GetHorasPreCalcTipoAula(ATipoSit, ACodigoProfTipoAula);
}
std::int32_t TmoxOProcedBase::GetTotalHorasDiurnas() { return FBasePack->_GetTotalHorasDiurnas(); }
std::int32_t TmoxOProcedBase::GetTotalHorasNoturnas() { return FBasePack->_GetTotalHorasNoturnas(); }
std::int32_t TmoxOProcedBase::GetCargaMensal() { return FBasePack->_GetCargaMensal(); }
std::int32_t TmoxOProcedBase::GetCargaMensalFerias() { return FBasePack->_GetCargaMensalFerias(); }
// A double, while the other monthly loads are 32-bit integers: keeping this one in an integer
// would drop its fraction.
double TmoxOProcedBase::GetCargaMensalProfessor() { return FBasePack->_GetCargaMensalProfessor(); }
std::int32_t TmoxOProcedBase::GetCargaMensalReal() { return FBasePack->_GetCargaMensalReal(); }
bool TmoxOProcedBase::PegarValoresLancamento(int ACodigoEvento) {
  return FBasePack->_PegarValoresLancamento(ACodigoEvento);
}
bool TmoxOProcedBase::ExisteValoresLancadoEventoVariavel(int ACodigoEvento) {
  return FBasePack->_ExisteValoresLancadoEventoVariavel(ACodigoEvento);
}
double TmoxOProcedBase::PegarValorHoraFerias(int ACodigoEvento, double AValorTotal) {
  return FBasePack->_PegarValorHoraFerias(ACodigoEvento, AValorTotal);
}
double TmoxOProcedBase::PegarValorTrocoFeriasParceladas() {
  return pack_passos::PegarValorTrocoFeriasParceladas(*FBasePack);
}
int TmoxOProcedBase::GetTipoPgtoFeriasMensal() { return FBasePack->_GetTipoPgtoFeriasMensal(); }
double TmoxOProcedBase::ProporcionalizarValorFerias(int ACodigoEvento, double AValor, bool ACalTotalAbono) {
  return FBasePack->_ProporcionalizarValorFerias(ACodigoEvento, AValor, ACalTotalAbono);
}
// Answered from the container alone, without the pack's results; the container has to be set,
// because it is dereferenced here.
pl::TDateTime TmoxOProcedBase::PegarDataFinalReciboFerias() {
  return pack_predicados::PegarDataFinalReciboFerias(*FBasePack->FContainer);
}
TInformAvos TmoxOProcedBase::PegarAvosCalculado() { return FBasePack->_PegarAvosCalculado(); }
bool TmoxOProcedBase::EstaEmAfastamentoLicMat() { return FBasePack->_EstaEmAfastamentoLicMat(); }
// Passes 6 to the general test on the container, whereas EstaEmAfastamentoLicMat asks a method of
// the pack. The two answers are obtained separately, so a change to one does not carry over to the
// other.
bool TmoxOProcedBase::EstaEmAfastamentoLicMatDiretor() {
  return pack_predicados::EstaEmAfastamento(*FBasePack->FContainer, 6);
}
pl::TDateTime TmoxOProcedBase::PegarDataInicioLicMat() { return FBasePack->_PegarDataInicioLicMat(); }
void TmoxOProcedBase::GerarPercRateioBase(int ACodigoEvento) { FBasePack->_GerarPercRateioBase(ACodigoEvento); }
// The operator travels as a signed 8-bit number from the hook to the pack without being changed or
// checked here.
void TmoxOProcedBase::MontarRateioBase(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador) {
  FBasePack->_MontarRateioBase(ACodigoEvento, ACodigoEventoBase, AOperador);
}
void TmoxOProcedBase::MontarRateio(int ACodigoEvento) { FBasePack->_MontarRateio(ACodigoEvento); }
