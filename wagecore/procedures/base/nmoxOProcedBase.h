#pragma once
// Base of every numbered event procedure (TmoxOProced + three digits). The
// state and the generic flow live in the procedure pack; the base binds
// sixteen of the pack's steps to its virtual operations, which a procedure
// overrides, and the others to plain forwarders back into the pack.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Format.h"
#include "wagecore/procedures/base/nmoxOProcedBasePack.h"

class TCalculoContainer;

using TmoxOProcedBaseExecutarEvent = std::function<void(int _ACodigoEvento)>;
using TmoxOProcedBaseSetContainerEvent = std::function<void(TCalculoContainer* _AValue)>;

class TmoxOProcedBase : public pl::TPersistentObj {
 public:
  TmoxOProcedBase();
  ~TmoxOProcedBase() override;

  // The run calls, for every event, SetContainer() with the container and
  // then Executar() with the event code.
  const TmoxOProcedBaseExecutarEvent& Executar() const { return FExecutar; }
  const TmoxOProcedBaseSetContainerEvent& SetContainer() const { return FSetContainer; }

  TmoxOProcedBasePack& BasePack() const { return *FBasePack; }
  TCalculoContainer* Container = nullptr;  // not owned

  // ---- Virtual operations (slot order) ----------------------------------
  virtual void CalcularTipo(int ACodigoEventoRef, int ACodigoEventoUtil, int ACodigoTipo, std::int8_t ASinal);
  virtual double GetValorTotal13Adto();
  virtual void SetValorTotal13Adto(double AValue);
  virtual double GetValorTotal13Int();
  virtual void SetValorTotal13Int(double AValue);
  virtual double GetValorTotalAnual();
  virtual void SetValorTotalAnual(double AValue);
  virtual double GetResultadoReferencia();
  virtual void SetResultadoReferencia(double AValue);
  virtual TnQuebraCaixa PegarTipoQuebraCaixa();
  virtual double PegarTetoMaximoQuebraCaixa();
  virtual double PegarTetoMinimoQuebraCaixa();
  virtual double GetResultadoValor();
  virtual void SetResultadoValor(double AValue);
  virtual bool CalcularEvento(int ACodigoEvento);
  virtual void CalcularRateio(int ACodigoEvento);
  virtual void MontarBase(int ACodigoEvento);
  virtual void DistribuirEventoTipoAula(int ACodigoEvento, const std::vector<int>& ACodigoEventoBase);
  virtual void CalcularPropFeriasTipoAula(int ACodigoEvento);
  virtual void CarregaResilicaoEventoTipoAula(int ACodigoEventoOrigem, int ACodigoEventoDestino);
  virtual void CalcularTipos(int ACodigoEvento);
  virtual bool ExecutarInterno(int ACodigoEvento);
  virtual bool AntesExecutar(int ACodigoEvento);
  virtual void DepoisExecutar(int ACodigoEvento);
  virtual bool ChecarEventoLancamento(int ACodigoEvento);
  virtual TTipoPropFerias GetPropBaseFerias();
  virtual TTipoPropFerias GetPropRefernciaFerias();
  virtual void AplicarPercRateio(TDadosRateio& ADadosRateio, TDadosEvento& ADadosEvento, double APercentual);
  virtual std::string GetEstruturaEvento();
  virtual void SetEstruturaEvento(const std::string& AValue);

  // ---- Result accessors ----------------------------------------------------
  double GetResultadoBase() const;
  void SetResultadoBase(double AValue);
  bool GetGravar() const;
  void SetGravar(bool AValue);
  bool GetAcumular() const;
  void SetAcumular(bool AValue);
  bool GetArredondarValor() const;
  void SetArredondarValor(bool AValue);
  std::map<std::string, std::unique_ptr<TDadosEventoAcum>>& GetAcumularEvento();
  TTipoReferEvento GetReferInterna() const;
  void SetReferInterna(TTipoReferEvento AValue);
  double GetValorAcrescentar() const;
  void SetValorAcrescentar(double AValue);
  std::string GetEstruturaEventoUtil() const;
  void SetEstruturaEventoUtil(const std::string& AValue);
  int GetCodigoEvento() const;
  void SetCodigoEvento(int AValue);
  int GetCodigoProfTipoAula() const;
  void SetCodigoProfTipoAula(int AValue);
  void SetDescrTipoAula(const std::string& AValue);
  int GetDividir13() const;
  void SetDividir13(int AValue);
  int GetIDCalculoTipo() const;
  void SetCalculoTipo(int AValue);
  void SetValorAvos(double AValue) { FValorAvos = AValue; }
  std::string GetCalculoBase() const;
  void SetCalculoBase(const std::string& AValue);
  std::string GetCalculoRefer() const;
  void SetCalculoRefer(const std::string& AValue);
  std::string GetCalculoValor() const;
  void SetCalculoValor(const std::string& AValue);
  std::string GetFormulaBase() const;
  void SetFormulaBase(const std::string& AValue);
  std::string GetFormulaRefer() const;
  void SetFormulaRefer(const std::string& AValue);
  std::string GetFormulaValor() const;
  void SetFormulaValor(const std::string& AValue);
  pl::TnTipoMemCalculoTpVlr GetTpVlrBase() const;
  void SetTpVlrBase(pl::TnTipoMemCalculoTpVlr AValue);
  pl::TnTipoMemCalculoTpVlr GetTpVlrRefer() const;
  void SetTpVlrRefer(pl::TnTipoMemCalculoTpVlr AValue);
  pl::TnTipoMemCalculoTpVlr GetTpVlrValor() const;
  void SetTpVlrValor(pl::TnTipoMemCalculoTpVlr AValue);

  // Outside code drives a procedure's results through its overrides.
  void SetResultadoValorDissidio(double AValue) { SetResultadoValor(AValue); }
  void SetResultadoReferenciaDissidio(double AValue) { SetResultadoReferencia(AValue); }
  void SetResultadoBaseDissidio(double AValue) { SetResultadoBase(AValue); }
  void DepoisExecutarDissidio(int ACodigoEvento) { DepoisExecutar(ACodigoEvento); }

  // ---- Forwarders into the pack --------------------------------------------
  void CalcularTiposFormula(int ACodigoEvento, int ATipo, const std::string& AFormula);
  double CalcularTotalAcum(TDadosEvento& AEvento, int ACodigoImposto, TTipoAcumulador ATipoAcum,
                           std::int8_t AOperador);
  double CalcularValorTipo(int ACodigoEventoRef, int ACodigoEventoBase, int ACodigoTipo);
  void CalcularAcumuladores(int ACodigoEvento);
  void CalcularAcumuladoresRateio(int ACodigoEvento);
  bool Calcular13AdtoFerias(int ACodigoEvento);
  bool CalcularPropFerias(int ACodigoEvento);
  void CalcularAPP(int ACodigoEvento);
  void IntegraValorAcrescentar(int ACodigoEvento);
  void ValidaResultadoEvento(int ACodigoEvento);
  void DepoisExecutarTipoAula(int ACodigoEvento);
  bool EventoTipoAulaSeparado();
  bool GetEhCalculoEventoProf();
  std::string GetDescrTipoAula();
  bool CalculoEhPorHora();
  double PegaPercentual();
  void GravarValorEmMemoriaNoEventoVariavel(const std::string& ACodigoEstrut);
  double GetTotalTipoBase(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase);
  double GetTotalMediasHoraExatas(int ACodigoEvento);
  double GetTotalTipoBaseRef(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase);
  double GetTotalTipoBaseRet(int ACodigoEvento, int ACodigoTipoBase, TTipoBase ATipoBase, TTipoRetorno ATipoRetorno);
  double GetTotalTipoPerAquisBase(int ACodigoEvento, TTipoBase ATipoBase, pl::TDateTime ADataInicial);
  TDadosSituacao* GetHorasPreCalc(TnTipoSit ATipoSit);
  TDadosSituacao* GetHorasPreCalcTipoAula(TnTipoSit ATipoSit, int ACodigoProfTipoAula);
  std::int32_t GetTotalHorasDiurnas();
  std::int32_t GetTotalHorasNoturnas();
  std::int32_t GetCargaMensal();
  std::int32_t GetCargaMensalFerias();
  double GetCargaMensalProfessor();
  std::int32_t GetCargaMensalReal();
  bool PegarValoresLancamento(int ACodigoEvento);
  bool ExisteValoresLancadoEventoVariavel(int ACodigoEvento);
  double PegarValorHoraFerias(int ACodigoEvento, double AValorTotal);
  double PegarValorTrocoFeriasParceladas();
  int GetTipoPgtoFeriasMensal();
  double ProporcionalizarValorFerias(int ACodigoEvento, double AValor, bool ACalTotalAbono);
  pl::TDateTime PegarDataFinalReciboFerias();
  TInformAvos PegarAvosCalculado();
  bool EstaEmAfastamentoLicMat();
  bool EstaEmAfastamentoLicMatDiretor();
  pl::TDateTime PegarDataInicioLicMat();
  void GerarPercRateioBase(int ACodigoEvento);
  void MontarRateioBase(int ACodigoEvento, int ACodigoEventoBase, std::int8_t AOperador);
  void MontarRateio(int ACodigoEvento);

  // ---- Formula and calculation texts of the value ---------------------------
  void TipoFormulaValor(std::uint8_t ATipo);
  void TipoCalculoValor(std::uint8_t ATipo);
  // Display kind of hour quantities: centesimal hours when the host's
  // "gHoraCent" is "1", else hours and minutes.
  static pl::TnTipoData PegarTipoMinutosParaHora();

  // ---- Lines of the memory of calculation ------------------------------------
  void MCDescontoPerCalc(double AValor);
  void MCPerCalcDescAdiant(double AValor, const std::string& ATexto);
  void MCPerCalc(double AValor);
  int MCPerCalcBsIRRF(double AValor);
  int MCPerCalcBsIRRFPLR(double AValor);
  void MCValorDeduzir(double AValor, int AIdPai);
  void MCValorMaximo(double AValor, int AIdPai);
  void MCValorMaximoOutrosContrs(double AValor, int AIdPai);
  void MCValorMinimo(double AValor);
  int MCOutroContrBsIRRF(double AValor);
  void MCOutroContrBsINSS(double AValor);
  void MCFeriasOutroContrBs(double AValor);
  int MCRescisaoOutroContrBs(double AValor);
  int MCPerCalcOutroContrBs(double AValor);
  int MCOutroContrForaBsIRRF(double AValor);
  void MCOutroContrForaBsINSS(double AValor);
  void MCValorAvos(double AValor, int ATipoFormula);
  int GetIdLinhaAvos() const { return FIdLinhaAvos; }
  // Adds the day (or night) minutes of a situation of every class type to the
  // event's class-type entries; answers their sum.
  double CarregarHoraSituacaoTipoAula(int ACodigoEvento, TnTipoSit ATipoSit, bool ANoturno);

  // ---- Rules of the 13th salary shared by its procedures -------------------------
  // Discounts from the result value what the event already paid in the year;
  // false (value and base 0) when an earlier advance exists and the union
  // forbids a second one.
  bool DescontarValoresJaPagos13(int ACodigoEvento);
  // The 13th advance of the event paid on a vacation receipt and not yet
  // among the calculated events.
  double VlrRebFerMesAdiant13(int ACodigoEvento, const std::string& ACodigoEstrut);
  // 13th advances paid in the competence's year during work-accident and
  // military-service leave.
  double PegarValor13AdtoAcidenteTrabalho();
  double PegarValor13AdtoAfastServicoMilitar();
  // The competence's year differs from the payment's (December of types 1, 6
  // and 60 excepted).
  bool EhAnoDiferente();

  // The event is an attendance award of vacation, 13th salary or
  // termination (and the run has an attendance award).
  bool CalcularAssiduidadeNaFeriasRescisao13Sal();
  // The union contribution of cost type 2 into the result base and value:
  // the base over the days of the month the employee is paid for, times the
  // reference.
  void CalculoContribSindTipCust2(int ACodigoEvento);

  // ---- Predicates of the calculation -------------------------------------------------
  // Types 60 and 61, or the taxes of a termination being recalculated.
  bool CalculandoRescisao();
  // An intermittent worker (eSocial category 111) in types 40 to 42.
  bool CalculandoIntermitente();
  // The termination is paid in its own month.
  bool DataPgtoRescNaCompetDaResc();
  // The termination falls in the month of the calculation's payment.
  bool DataPgtoRescComplNaCompetDaResc();
  // Vacation receipts settled in the termination (kind 3, or 7 in an
  // agreement termination) by their acquisition period against the
  // termination date: starting on or after it, ending on or after it,
  // ending before it.
  bool ReciboFeriasInd(const TDadosFerias& ARecibo);
  bool ReciboFeriasProporcionalInd(const TDadosFerias& ARecibo);
  bool ReciboFeriasVencido(const TDadosFerias& ARecibo);
  // The income-tax dependant counts on the calculation's payment date.
  bool DependenteIR(pl::TDateTime ADataNasc, int AIdadeLimIR, int AFormaControleIR);

  // ---- References of the bases ------------------------------------------------------
  // Reference of procedures 071 and 094: of an hour or day event, the bases'
  // references (else the first calculated value base's); of the others, the
  // event's calculation value.
  void AlterarResultadoReferenciaProced9471(int ACodigoEvento);
  // Reference of the first base event (base types 1 to 10) whose reference
  // is above 0; the last one read when none is; 0 without such rows. A base
  // event not calculated in the run counts as 0. Under the teacher
  // calculation, the class type's reference.
  double GetPrimeiraReferenciaBase(int ACodigoEvento);
  // The event is a base of some event of procedure 090.
  bool HeBaseProced90(int ACodigoEvento);

  // ---- Bands and apportionment -------------------------------------------------------
  // Upper limit of the INSS band of a value in the contract type's table; 0
  // when no band starts at or below it.
  double GetFaixaINSSValorTetoMaxLimitada(double AValor);
  // Positions the INSS bands on the last band of the contract type's table
  // starting at or below the value.
  bool LocalizarFaixaINSS(double AValor);
  // Copies the apportionment bases of the source event, of the current class
  // type, to the event: a new entry takes the source's amounts, an entry
  // already there grows its base by the source's value (to the cent). The
  // flag changes nothing.
  void GerarRateio(int ACodigoEvento, int ACodigoEventoOrigem, bool AFlag);

 protected:
  pl::TnTipoData FTipoData = pl::ntdMinutoParaHoras;  // display of hour quantities in the texts
  TmoxOProcedBaseExecutarEvent FExecutar;
  TmoxOProcedBaseSetContainerEvent FSetContainer;

 private:
  void InternalRegElement();
  void _SetContainer(TCalculoContainer* _AValue);
  void _Executar(int _ACodigoEvento);

  std::unique_ptr<TmoxOProcedBasePack> FBasePack;
  double FValorAvos = 0;
  int FIdLinhaAvos = 0;  // twelfths line of the memory, set by MCValorAvos
};
