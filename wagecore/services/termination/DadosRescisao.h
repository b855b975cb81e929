#pragma once
// The termination of one contract: the legal payment date, whether it may be
// calculated now and the monthly calculation to redo with it; the worked days
// of the last week; the lines of a termination document by field number.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"
#include "wagebase/payroll-records/FuncoesEscalaFerias.h"

class TCalculoFolha;

class TDadosRescisao {
 public:
  TDadosRescisao(int codigoEmpresa, int codigoFuncContr, int avisoPrevio, int codigoPerCalculo, int tipoRescisao,
                 pl::TDateTime dataResc, bool ehReintegracao);
  ~TDadosRescisao();
  TDadosRescisao(const TDadosRescisao&) = delete;
  TDadosRescisao& operator=(const TDadosRescisao&) = delete;

  // `tabelaFeriado`: the contract's holiday table on the termination day,
  // when the caller has it already (PegarTabelasFeriadoEmpresa); otherwise
  // it is looked up here.
  void Configurar(int codigoEmpresa, int codigoFuncContr, int avisoPrevio, int codigoPerCalculo, int tipoRescisao,
                  pl::TDateTime dataResc, bool ehReintegracao, std::optional<int> tabelaFeriado = std::nullopt);
  pl::TDateTime CalcularDataPgtoResc();
  // Steps the date by `desconta` days while it is a Saturday or a Sunday.
  static pl::TDateTime AntecipaFinalDeSemana(pl::TDateTime data, int desconta);
  bool PodeCalcular();
  bool CriarCalculo();
  void AvisarCompetenciaSuperiorCalculada() const;

  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoFuncContr() const { return FCodigoFuncContr; }
  int CodigoPerCalculo() const { return FCodigoPerCalculo; }
  int CodigoTipoCalcAnterior() const { return FCodigoTipoCalcAnterior; }
  pl::TDateTime Compet() const { return FCompet; }
  std::int16_t AvisoPrevio() const { return FAvisoPrevio; }
  pl::TDateTime DataResc() const { return FDataResc; }
  void SetDataResc(pl::TDateTime v) { FDataResc = v; }
  bool RecalcularCompetAtual() const { return FRecalcularCompetAtual; }
  void SetRecalcularCompetAtual(bool v) { FRecalcularCompetAtual = v; }
  int CodigoTabFeriado() const { return FCodigoTabFeriado; }
  void SetCodigoTabFeriado(int v) { FCodigoTabFeriado = v; }
  bool EhReintegracao() const { return FEhReintegracao; }
  void SetEhReintegracao(bool v) { FEhReintegracao = v; }
  std::int16_t TipoRescisao() const { return FTipoRescisao; }
  void SetTipoRescisao(std::int16_t v) { FTipoRescisao = v; }
  TCalculoFolha* CalculoNormal() const { return FCalculoNormal.get(); }
  void SetCalculoNormal(std::unique_ptr<TCalculoFolha> v);

 private:
  pl::TDateTime BuscarDiaUtilRecusivo(pl::TDateTime data, int direcao);
  void VerificarExisteCalculoNormal();
  void VerificarNormalAnterior();

  int FCodigoTabFeriado = 0;
  int FCodigoEmpresa = 0;
  int FCodigoFuncContr = 0;
  int FCodigoPerCalculo = 0;
  int FCodigoTipoCalcAnterior = 0;
  pl::TDateTime FDataResc = 0;
  pl::TDateTime FCompet = 0;
  pl::TDateTime FCompetAnterior = 0;
  bool FPossuiCalculoNormal = false;
  bool FPossuiCalculoNormalAnt = false;
  bool FRecalcularCompetAtual = false;
  std::int16_t FAvisoPrevio = 0;
  std::unique_ptr<pl::TnClientDataSet> curExecutarNormal;
  std::unique_ptr<pl::TnClientDataSet> curNormalAnterior;
  std::unique_ptr<TCalculoFolha> FCalculoNormal;
  bool FEhReintegracao = false;
  const TnCCT* FInformacoesCCT = nullptr;  // not owned
  std::int16_t FTipoRescisao = 0;
};

// Worked days of the last week before a leave or termination, with the extra
// day of a compensated Saturday.
class TDiasTrab {
 public:
  TDiasTrab(pl::TDateTime dataAfast, bool cumpriuJornadaIntegral, bool sabadoCompensadoSemanaAfast,
            bool utilizarEscala);
  // Appends the day (taking it) up to and including the first weekly rest
  // day; a day not taken is handed back.
  std::unique_ptr<TDadosEscala> AddDiaEscala(std::unique_ptr<TDadosEscala> dadosEscala);
  bool AdicionarDiaTrab() const { return AdicionarDiaTrab(FCumpriuJornadaIntegral, FSabadoCompensadoSemanaAfast); }

  pl::TDateTime DataAfast() const { return FDataAfast; }
  void SetDataAfast(pl::TDateTime v) { FDataAfast = v; }
  int DiasTrabReal() const { return FDiasTrabReal; }
  void SetDiasTrabReal(int v);
  int DiasTrabTotal() const { return FDiasTrabTotal; }
  void SetDiasTrabTotal(int v);
  bool CumpriuJornadaIntegral() const { return FCumpriuJornadaIntegral; }
  void SetCumpriuJornadaIntegral(bool v);
  bool SabadoCompensadoSemanaAfast() const { return FSabadoCompensadoSemanaAfast; }
  void SetSabadoCompensadoSemanaAfast(bool v);
  bool UtilizarEscala() const { return FUtilizarEscala; }
  void SetUtilizarEscala(bool v) { FUtilizarEscala = v; }
  const std::vector<std::unique_ptr<TDadosEscala>>& DiasEscala() const { return FDiasEscala; }

 private:
  bool EscalaPreparada() const { return !FUtilizarEscala || !FDiasEscala.empty(); }
  bool AdicionarDiaTrab(bool jornada, bool sabado) const { return EscalaPreparada() && jornada && sabado; }
  void AjustarDias(bool jornada, bool sabado);

  std::vector<std::unique_ptr<TDadosEscala>> FDiasEscala;
  int FDiasTrabTotal = 0;
  bool FSabadoCompensadoSemanaAfast = false;
  int FDiasTrabReal = 0;
  bool FCumpriuJornadaIntegral = false;
  pl::TDateTime FDataAfast = 0;
  bool FUtilizarEscala = false;
};

enum TTipoRubrica { TipoRubricaNormal, TipoRubricaDissidio };

class TEventoUtilizado {
 public:
  int CodigoEvento = 0;
  int CodigoProced = 0;
  int TipoQuebraCaixa = 0;
  std::string CodigoEstrut;
  int TipoEvento = 0;
  int EventoReferEvento = 0;
  double BaseEvento = 0, ReferEvento = 0, ValorEvento = 0;
  int CLassifRescisao = 0;
  int CodigoProfTipoAula = 0;
  std::string DescrProfTipoAula, DescrEvento;
  bool EhDissidio = false;
};

class TSubItem {
 public:
  int AddEventoUtilizado(std::unique_ptr<TEventoUtilizado> evento);
  std::string Descricao;
  double Referencia = 0;
  double Valor = 0;
  std::vector<std::unique_ptr<TEventoUtilizado>> Eventos;
  TTipoRubrica TipoRubrica = TipoRubricaNormal;
};

// The lines of one field number of a termination document.
class TRubricaItem {
 public:
  explicit TRubricaItem(int rubrica);
  int Armazenar(const std::string& descricao, double referencia, double valor, TTipoRubrica tipoRubrica);
  int Count() const { return static_cast<int>(FList.size()); }

  bool AcumulaReferencia = true;
  bool SepararEvHoraExtra = true;
  TTipoRubrica TipoRubrica = TipoRubricaNormal;
  std::vector<std::unique_ptr<TSubItem>> FList;
  std::string Descricao;
  int Rubrica = 0;
  int EventoRefer = -1;
};
