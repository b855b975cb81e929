/*
 * Holds the working state of one event's calculation together with the steps that compute it. Most
 * steps exist twice: an underscore method with the default behaviour, and an F field of the same
 * name through which it is called and can be replaced. The constructor joins the two, leaving four
 * fields empty for someone else to fill. Results, texts, class type and apportionment totals are
 * plain members shared by the steps, so the order in which steps run decides what each one finds.
 * The result value, the structure code and the class type have setters, because a direct write
 * would skip a replacement, the rounding or the memory filter.
 */
#pragma once
// State and execution frame of one numbered procedure. Every step of the
// frame is reached through a callback field, so that the procedure object
// can put its own step in place; the frame always calls the current target.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/brand/MemoriaCalculo.h"
#include "platform/core/Variant.h"
#include "wagebase/payroll-records/DadosCalculo.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagecore/calculation-input/nMoxCalculoTipos.h"
#include "wagecore/calculation-input/nMoxProcedimentoRecord.h"

// A forward declaration is enough because this header only stores a pointer to the container; code
// that reads its members, as GetDescrTipoAula() does, needs the full type.
class TCalculoContainer;

// Kind of the cash-shortage allowance.
enum TnQuebraCaixa : std::uint8_t { tnqcPercentual = 1, tnqcDia = 2, tnqcValor = 3 };

// Key of the apportioned values of an event, compared field by field.
struct TRecChaveRateio {
  // A default key has 0 in every field and is still a valid map key, so a field forgotten while
  // filling it leads silently to a different entry instead of failing.
  int CodigoEmpresa = 0;
  int CodigoPerCalculo = 0;
  int CodigoFuncContr = 0;
  int CodigoEvento = 0;
  int CodigoCentroCusto = 0;
  int CodigoOutEmp = 0;
  int CodigoProfTipoAula = 0;

  // Order follows the declaration: with equal fields up to CodigoEvento, CodigoCentroCusto 3 sorts
  // before 5 whatever the last two fields hold. Moving a field changes the iteration order of
  // FDicValorRateio; adding one splits entries that used to be shared. The defaulted operator also
  // brings == with it.
  auto operator<=>(const TRecChaveRateio&) const = default;
};

// Callback types of the frame.
using TEventoTipoAulaSeparado = std::function<bool()>;
using TCalcularEvento = std::function<bool(int _ACodigoEvento)>;
using TCalcularTotalAcum =
    std::function<double(TDadosEvento& _AEvento, int _ACodigoImposto, TTipoAcumulador _ATipoAcum, std::int8_t _AOperador)>;
using TCalcularValorTipo = std::function<double(int _ACodigoEventoRef, int _ACodigoEventoBase, int _ACodigoTipo)>;
using TGetHorasPreCalc = std::function<TDadosSituacao*(TnTipoSit _ACodigoTipo)>;
using TGetPropFerias = std::function<TTipoPropFerias()>;
using TGetTotalHoras = std::function<std::int32_t()>;
using TGetTotalHorasProf = std::function<double()>;
using TGetTotalTipoBase = std::function<double(int _ACodigoEvento, int _ACodigoTipoBase, TTipoBase _ATipoBase)>;
using TGetTotalTipoBaseRet =
    std::function<double(int _ACodigoEvento, int _ACodigoTipoBase, TTipoBase _ATipoBase, TTipoRetorno _ATipoRetorno)>;
using TFuncaoEvento = std::function<bool(int _ACodigoEvento)>;
using TAplicarPercRateio =
    std::function<void(TDadosRateio& _ADadosRateio, TDadosEvento& _ADadosEvento, double _APercentual)>;
using TProcedimentoEvento = std::function<void(int _ACodigoEvento)>;
using TCalcularTipo =
    std::function<void(int _ACodigoEventoRef, int _ACodigoEventoUtil, int _ACodigoTipo, std::int8_t _ASinal)>;
using TCalcularTiposFormula = std::function<void(int _ACodigoEvento, int _ATipo, const std::string& _AFormula)>;
using TMontarRateioBase = std::function<void(int _ACodigoEvento, int _ACodigoEventoBase, std::int8_t _AOperador)>;
using TSetEstruturaEvento = std::function<void(const std::string& _AValue)>;
using TSetResultadoValor = std::function<void(double _AValue)>;
using TPegarData = std::function<pl::TDateTime()>;
using TPredicado = std::function<bool()>;
using TDistribuiEventoTipoAula =
    std::function<void(int _ACodigoEvento, const std::vector<int>& _ACodigoEventoBase)>;
using TCarregaResilicaoEventoTipoAula = std::function<void(int _ACodigoEventoOrigem, int _ACodigoEventoDestino)>;
using TPegarValorHoraFerias = std::function<double(int _ACodigoEvento, double _AValorTotal)>;
using TProporcionalizarValorFerias =
    std::function<double(int _ACodigoEvento, double _AValor, bool _ACalTotalAbono)>;
using TPegarTipoQuebraCaixa = std::function<TnQuebraCaixa()>;
using TPegarTeto = std::function<double()>;
using TPegarAvosCalculado = std::function<TInformAvos()>;

// Because the state sits in ordinary members, a pack serves one calculation at a time: a nested
// run on the same object would overwrite the results of the outer one.
class TmoxOProcedBasePack {
 public:
  // Points the callbacks at the pack's own steps.
  TmoxOProcedBasePack();
  ~TmoxOProcedBasePack();
  // The callbacks capture the address of the pack that built them. A copy would carry lambdas
  // still working on the source's state, and dangling once the source was gone. Deleting the copy
  // operations also leaves the class without implicit moves, which would have the same problem.
  TmoxOProcedBasePack(const TmoxOProcedBasePack&) = delete;
  TmoxOProcedBasePack& operator=(const TmoxOProcedBasePack&) = delete;

  // ---- Frame -------------------------------------------------------------
  void _Executar(int ACodigoEvento);
  bool _AntesExecutar(int ACodigoEvento);
  bool _ChecarEventoLancamento(int ACodigoEvento);
  void _DepoisExecutar(int ACodigoEvento);
  void _ValidaResultadoEvento(int ACodigoEvento);
  // True for the events that write no calculation-memory lines: the totals
  // and accumulators from 5000 on, except 5054, 5055, 5060 and 13969.
  bool ValidarEvento() const;

  // ---- Setters and accessors ---------------------------------------------
  void _SetEstruturaEvento(const std::string& AValue);
  // Last stop of the value's path: it writes the field itself, after rounding to cents when
  // FArredondarValor is on. A replacement of FSetResultadoValor ends here.
  void _SetResultadoValor(double AValue);
  // Goes through the callback, so a procedure's own version sees the new code before it is stored.
  // Such a version must finish with _SetEstruturaEvento(), not with this method, or it would call
  // itself.
  void SetEstruturaEventoPack(const std::string& AValue) { FSetEstruturaEvento(AValue); }
  void SetResultadoValorPack(double AValue) { FSetResultadoValor(AValue); }
  // Also moves the filter of the calculation memory, so call it before writing the lines of a
  // class type, and with 0 to return to the state set at construction.
  void SetCodigoProfTipoAula(int AValue);
  std::string GetDescrTipoAula() const;
  // The two Pack accessors ask the callbacks, so they give a procedure's replaced answer; the
  // underscore methods give the default one even after a replacement.
  TTipoPropFerias GetPropBaseFeriasPack() { return FGetPropBaseFerias(); }
  TTipoPropFerias GetPropReferenciaFeriasPack() { return FGetPropReferenciaFerias(); }
  TDadosSituacao* _GetHorasPreCalc(TnTipoSit ATipoSit);
  // Has no callback field, unlike _GetHorasPreCalc(), so a procedure cannot swap it through the
  // pack.
  TDadosSituacaoTipoAula* _GetHorasPreCalcTipoAula(TnTipoSit ATipoSit, int ACodigoProfTipoAula);
  std::int32_t _GetCargaMensal();
  // Also without a callback of its own: replacing FGetCargaMensal or FGetCargaMensalReal does not
  // put another step in place of this one.
  std::int32_t _GetCargaMensalFerias();
  std::int32_t _GetCargaMensalReal();
  double _GetCargaMensalProfessor();
  double _GetCargaMensalRealProfessor();
  std::int32_t _GetTotalHorasDiurnas();
  std::int32_t _GetTotalHorasDiurnasIndenizadas();
  std::int32_t _GetTotalHorasNoturnas();
  std::int32_t _GetTotalHorasNoturnasIndenizadas();
  void _GravarValorEmMemoriaNoEventoVariavel(const std::string& ACodigoEstrut);

  // ---- Default steps (targets of the callbacks) --------------------------
  bool _EventoTipoAulaSeparado();
  // Calling this or another default directly bypasses whatever a procedure has installed. Inside
  // the frame use the F field, and keep the direct call for a replacement that wants the default
  // behaviour as part of its own.
  bool _CalcularEvento(int ACodigoEvento);
  double _CalcularTotalAcum(TDadosEvento& AEvento, int ACodigoImposto, TTipoAcumulador ATipoAcum,
                            std::int8_t AOperador);
  // The constructor does not bind this one to FCalcularValorTipo, so the callback reaches it only
  // after an explicit assignment.
  double _CalcularValorTipo(int ACodigoEventoRef, int ACodigoEventoBase, int ACodigoTipo);
  TTipoPropFerias _GetPropBaseFerias();
  TTipoPropFerias _GetPropReferenciaFerias();
  double _GetTotalTipoBase(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase);
  // The hour averages as averaged, not rounded to whole minutes.
  double _GetTotalMediasHoraExatas(int ACodigoEvento);
  double _GetTotalTipoBaseRef(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase);
  double _GetTotalTipoBaseRet(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase,
                              TTipoRetorno ATipoRetorno);
  bool _PegarValoresLancamento(int ACodigoEvento);
  bool _Calcular13AdtoFerias(int ACodigoEvento);
  bool _CalcularPropFerias(int ACodigoEvento);
  bool _CalculoEstaIntegralizandoResilicao(int ACodigoEvento);
  bool _RecalcularImpostos(int ACodigoEvento);
  void BaseDoItemGravado(int ACodigoEvento);
  bool _ExisteValoresLancadoEventoVariavel(int ACodigoEvento);
  bool _CalcularValorAnterior(int ACodigoEvento);
  void _AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento, double APercentual);
  void _CalcularAcumuladores(int ACodigoEvento);
  void _CalcularAcumuladoresRateio(int ACodigoEvento);
  void _IntegrarResilicao(int ACodigoEvento);
  void _CalcularRateio(int ACodigoEvento);
  void _DepoisExecutarTipoAula(int ACodigoEvento);
  void _GerarPercRateioBase(int ACodigoEvento);
  void _MontarBase(int ACodigoEvento);
  void _CalcularTipos(int ACodigoEvento);
  void _MontarRateio(int ACodigoEvento);
  void _CalcularPropFeriasTipoAula(int ACodigoEvento);
  void _CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal);
  void _CalcularTiposFormula(int ACodigoEvento, int ATipo, const std::string& AFormula);
  void _MontarRateioBase(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador);
  pl::TDateTime _PegarDataInicioLicMat();
  bool _EstaEmAfastamentoLicMat();
  void _DistribuiEventoTipoAula(int ACodigoEvento, const std::vector<int>& ACodigoEventoBase);
  void _CarregaResilicaoEventoTipoAula(int ACodigoEventoOrigem, int ACodigoEventoDestino);
  double _PegarValorHoraFerias(int ACodigoEvento, double AValorTotal);
  double _ProporcionalizarValorFerias(int ACodigoEvento, double AValor, bool ACalTotalAbono);
  bool _CalculoEhPorHora();
  TnQuebraCaixa _PegarTipoQuebraCaixa();
  // The maximum and minimum limits are not bound by the constructor either, although
  // _PegarTipoQuebraCaixa() is. Code that calls the limit callbacks depends on someone having
  // filled them.
  double _PegarTetoMaximoQuebraCaixa();
  double _PegarTetoMinimoQuebraCaixa();
  TInformAvos _PegarAvosCalculado();

  // ---- Bases, formulas and totals -----------------------------------------
  void CalcularFormulas(int ACodigoEvento);
  double _GetTotalTipoPerAquisBase(int ACodigoEvento, TTipoBase ATipoBase, pl::TDateTime ADataInicial);
  // A copy of the event's calculated data (of the current class type when
  // one is set); the caller owns it.
  std::unique_ptr<TDadosEvento> MontaDadosEvento(int ACodigoEvento);
  bool ValidarSeEventoUsaReferenciaParaCalcular(const TDadosEvento& ADadosEvento);
  int _GetTipoPgtoFeriasMensal();

  // ---- Accumulators and apportionment of the event -------------------------
  void AcumularBaseRemSegDesemp(int ACodigoEvento);
  void AcumularDescontaFaixaRemun(int ACodigoEvento);
  // The registered fraction (1 = 100%) of the employee's split for the other
  // company and cost centre; 0 and not found when there is none.
  double ObterPercentualFuncRateio(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoOutEmp,
                                   double ACodigoCentroCusto, int ACodigoProfTipoAula, bool& AEncontrou);
  // Takes the same arguments as _MontarRateioBase() but has no callback, so a replacement of
  // FMontarRateioBase does not affect direct calls to it.
  void MontarRateioBaseInt(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador);
  void AplicarDiferencaAteFecharValor(int ACodigoEvento, bool APositivo, double ADiferenca);
  void AplicarDiferencaAteFecharValorBASE(int ACodigoEvento, bool APositivo, double ADiferenca);

  // ---- Memory of calculation of the current event -------------------------
  void IniciarMemCalcEvento();
  void ValidarMemCalcEvento();
  void ValidarMemCalcEventoTotais();
  void ExcluirMemCalcEvento();

  // ---- State, in declaration order ---------------------------------------
  int FTemPercentualAdd = 0;
  // Null until set from outside, and it must outlive every step that reads it. GetDescrTipoAula()
  // treats null as having no description.
  TCalculoContainer* FContainer = nullptr;  // not owned
  bool FAcumular = false;
  bool FGravar = false;
  // Base and reference have no setter in the pack, so they keep the precision they are given; the
  // cent rounding applies to the value alone.
  double FResultadoBase = 0;
  double FResultadoReferencia = 0;
  // With rounding on, 33.333 sent through the callback's default target is kept as 33.33, while a
  // direct assignment would keep 33.333 and skip a procedure's replacement too.
  double FResultadoValor = 0;  // written through FSetResultadoValor
  double FValorTotal13Adto = 0;
  double FValorTotal13Int = 0;
  double FValorTotalAnual = 0;
  double FBaseAcrescentar = 0;
  double FReferenciaAcrescentar = 0;
  double FValorAcrescentar = 0;
  // Empty after construction, since the pack has no default for the procedure's own calculation.
  // It must be assigned before the frame is run; calling it empty throws std::bad_function_call.
  TFuncaoEvento FExecutarInterno;
  TFuncaoEvento FAntesExecutar;
  // Both records are passed by non-const reference, so a replacement works on the caller's objects
  // and its changes stay in them.
  TAplicarPercRateio FAplicarPercRateio;
  TFuncaoEvento FCalcular13AdtoFerias;
  TProcedimentoEvento FCalcularAcumuladores;
  TProcedimentoEvento FCalcularAcumuladoresRateio;
  TEventoTipoAulaSeparado FEventoTipoAulaSeparado;
  TCalcularEvento FCalcularEvento;
  TFuncaoEvento FCalcularPropFerias;
  TProcedimentoEvento FIntegrarResilicao;
  TFuncaoEvento FCalculoEstaIntegralizandoResilicao;
  TProcedimentoEvento FCalcularRateio;
  TCalcularTipo FCalcularTipo;
  TCalcularTotalAcum FCalcularTotalAcum;
  TFuncaoEvento FChecarEventoLancamento;
  TProcedimentoEvento FDepoisExecutar;
  TProcedimentoEvento FDepoisExecutarTipoAula;
  TProcedimentoEvento FExecutar;
  std::string FEstruturaEvento;  // written through FSetEstruturaEvento
  std::string FEstruturaEventoUtil;
  TProcedimentoEvento FGerarPercRateioBase;
  TGetTotalHoras FGetCargaMensal;
  TGetTotalHoras FGetCargaMensalReal;
  TGetHorasPreCalc FGetHorasPreCalc;
  TGetPropFerias FGetPropBaseFerias;
  TGetPropFerias FGetPropReferenciaFerias;
  TGetTotalHoras FGetTotalHorasNoturnas;
  TGetTotalHoras FGetTotalHorasDiurnas;
  TGetTotalHoras FGetTotalHorasNoturnasIndenizadas;
  TGetTotalHoras FGetTotalHorasDiurnasIndenizadas;
  TGetTotalTipoBase FGetTotalTipoBase;
  TGetTotalTipoBase FGetTotalTipoBaseRef;
  TGetTotalTipoBaseRet FGetTotalTipoBaseRet;
  TProcedimentoEvento FCalcularTipos;
  TCalcularTiposFormula FCalcularTiposFormula;
  TProcedimentoEvento FMontarBase;
  TProcedimentoEvento FMontarRateio;
  TMontarRateioBase FMontarRateioBase;
  TFuncaoEvento FPegarValoresLancamento;
  TSetEstruturaEvento FSetEstruturaEvento;
  TSetResultadoValor FSetResultadoValor;
  TProcedimentoEvento FValidaResultadoEvento;
  TPegarData FPegarDataInicioLicMat;
  TPredicado FEstaEmAfastamentoLicMat;
  TFuncaoEvento FRecalcularImpostos;
  // Starts empty even though _CalcularValorTipo() exists; assign it before any step that asks for
  // a value by type code.
  TCalcularValorTipo FCalcularValorTipo;
  TDistribuiEventoTipoAula FDistribuiEventoTipoAula;
  TCarregaResilicaoEventoTipoAula FCarregaResilicaoEventoTipoAula;
  TProcedimentoEvento FCalcularPropFeriasTipoAula;
  // Owns its values.
  std::map<std::string, std::unique_ptr<TDadosEventoAcum>> FAcumularEvento;
  // Calculation texts, formula texts and the FTpVlr kinds below form three parallel sets with one
  // member each for value, base and reference. When one of the three quantities is described anew,
  // its member in each set has to be considered, or old text stays beside the new.
  std::string FCalculoValor, FCalculoBase, FCalculoRefer;
  std::string FFormulaRefer, FFormulaBase, FFormulaValor;
  pl::TnTipoMemCalculoTpVlr FTpVlrValor = pl::tnMCTpValor;
  pl::TnTipoMemCalculoTpVlr FTpVlrBase = pl::tnMCTpValor;
  pl::TnTipoMemCalculoTpVlr FTpVlrRefer = pl::tnMCTpValor;
  // ValidarEvento() decides from this field, not from an argument. While it is still 0 it counts
  // as below 5000, so the pack behaves as for an event that writes memory lines.
  int FCodigoEvento = 0;
  int FIDCalculoTipo = 0;
  // Starts at 0, which is neither of the two divisors, so it has to be set before anything divides
  // by it.
  int FDividir13 = 0;  // 365 or 12
  // A direct write would leave the memory filter on the previous class type.
  int FCodigoProfTipoAula = 0;  // written through SetCodigoProfTipoAula
  std::string FDescrTipoAula;
  // Off by default, so a pack used on its own stores values unrounded until the flag is set.
  bool FArredondarValor = false;  // the procedure base turns it on
  TFuncaoEvento FCalcularValorAnterior;
  TTipoReferEvento FReferInterna = treNone;
  TPegarValorHoraFerias FPegarValorHoraFerias;
  TProporcionalizarValorFerias FProporcionalizarValorFerias;
  TPredicado FCalculoEhPorHora;
  TPegarTipoQuebraCaixa FPegarTipoQuebraCaixa;
  TPegarTeto FPegarTetoMaximoQuebraCaixa;
  TPegarTeto FPegarTetoMinimoQuebraCaixa;
  double FDiferencaValor = 0;
  double FDiferencaBase = 0;
  double FDiferencaReferencia = 0;
  double FResultadoDifMaxMin = 0;
  // Returns double where FGetCargaMensal returns a 32-bit integer: 110.5 passes intact here, but a
  // target returning 110.5 assigned to the integer type would compile and deliver 110.
  TGetTotalHorasProf FGetCargaMensalProfessor;
  TPegarAvosCalculado FPegarAvosCalculado;
  bool FTemValoresLancamento = false;
  TGetTotalHorasProf FGetCargaMensalRealProfessor;
  TFuncaoEvento FExisteValoresLancadoEventoVariavel;
  double FTotalRatBase = 0;
  double FTotalRatReferencia = 0;
  double FTotalRatValor = 0;
  // Keys equal in all seven fields share one amount. Reading with operator[] inserts a missing key
  // with 0, so use find() to ask whether an entry exists without creating it.
  std::map<TRecChaveRateio, double> FDicValorRateio;

 private:
  // The private steps have no callback fields. A procedure cannot replace one of them alone; it
  // has to replace a public step that leads to it.
  bool MemoriaLigada() const;
  // Keeps the event's memory lines when it has a value, else removes them.
  void ValidarOuExcluirMemoria();
  void ExecutarPorTipoAula(int ACodigoEvento);
  bool EventoLancadoVariavel(int ACodigoEvento);
  bool ContribuicaoSindicalEmpregadoAdmitidoDezembro();
  bool TemEscalaReducao();
  void MontarBaseTipoAula(int ACodigoEvento);
  void MontarBaseIntegracaoDissidio(int ACodigoEvento);
  // A call that omits the last argument gets whole minutes; false has to be passed explicitly to
  // keep the fraction.
  double SomarTotaisTipo(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase, int ACampo,
                         bool AMinutosInteiros = true);
  double SomarTotaisTipoPerAquis(int ACodigoEvento, TTipoBase ATipoBase, pl::TDateTime ADataInicial);
  // Launched values.
  struct TLinhaLancada;
  // TLinhaLancada is only declared in this class. Passing it by reference lets the header do
  // without its members, so they can change without touching this declaration.
  bool SepararTipoAula(int ACodigoEvento, const TLinhaLancada& ALinha, const std::string& ARotulo);
  bool TomarLinha(int ACodigoEvento, const TLinhaLancada& ALinha, const std::string& ARotulo,
                  const std::string& ARotuloMesmoTipo, bool AMaiorReferencia);
  void MemoriaLinhaLancada(const std::string& ARotulo, double AReferencia, double AValor);
  bool ValidarRegraRubricaCompativelCategoria(bool ARescisao);
  bool BuscarMovimentoFerias(int ACodigoEvento);
  bool BuscarMovimentoRescisao(int ACodigoEvento);
  bool BuscarMovimentoIntermitente(int ACodigoEvento);
  // Gives two answers, the return value and ATemLinhas, which is a non-const reference and so
  // needs a variable from the caller.
  bool BuscarEventoVariavel(int ACodigoEvento, bool& ATemLinhas);
  bool BuscarEventoFixo(int ACodigoEvento);
  double ParteDosDiasDoSalario(int ACodigoEvento);
  bool BuscarEventoEmpresa(int ACodigoEvento);
  bool BuscarEventoFixoPadrao(int ACodigoEvento);
  bool BuscarEventoIntermitenteVar(int ACodigoEvento);
  void SobreporReferenciaAvos(const TInformAvos& AAvos);
  // Value by type code.
  double PegarValorTotal(int ACodigoEventoBase, int ACodigoTipo, const TDadosEvento& AEvento,
                         const TEventoTipoAula* ATipoAula);
  double PegaValorHora(int ACodigoEventoRef, const TDadosEvento& AEvento);
  double PegaValorHoraPelaCargaHoraria(int ACodigoEventoRef, const TDadosEvento& AEvento);
  // Takes the class type by reference, while ValorHoraTipo() and PegarValorTotal() take a pointer
  // that may be null. Code holding that pointer must test it before calling here.
  double PegaValorHoraPelaCargaHorariaTipoAulaProf(int ACodigoEventoRef, const TEventoTipoAula& ATipoAula);
  double ValorHoraTipo(int ACodigoEventoRef, int ACodigoTipo, const TDadosEvento& AEvento,
                       const TEventoTipoAula* ATipoAula);
  bool CondicaoDiasFerias(int ACodigoEventoRef);
  bool PagaPelosDiasDoMes(int ACodigoEventoRef, bool AProfessor);
  double BuscarValorEventoFixo(int ACodigoEventoBase, const TDadosEvento& AEvento);
  double ReferenciaEventoFixo(int ACodigoEventoBase, const TDadosEvento& AEvento);
  double ReferenciaLancamentos(int ACodigoEventoBase, const TDadosEvento& AEvento);
  double PegarValorCompetAnt(int ACodigoEventoBase);
  int PegarDiasFeriasDesconsiderarPeriodo();
  bool EhEventoBaseReducao(int ACodigoEvento);
  bool EhTipoEventoValorProporcionalAvos11(int ACodigoTipo);
  double RetornarValorEventoReducao(int ACodigoEvento);
  double PegarValorProporcionalNoturno(int ACodigoEventoRef, int ACodigoEventoBase, double AValorTotal);
  bool EhCalculoEventoProf();
  bool ProcedEhDeMedia(int ACodigoProced);
  bool EventoEhAbono(int ACodigoEvento);
};
