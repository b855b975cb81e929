#pragma once
// What a payslip file prints of one contract: the employee row, the listed
// events (earnings, deductions or all together) with health-plan detail
// lines, the money totals, the tax bases and the messages, built from the
// results a calculation period or a vacation receipt has stored.
//
// One builder serves a whole file: set the options, then per payee call
// ProcessarCalculo or ProcessarFerias and read the results before the next
// call replaces them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"

enum TnOrdemEvento : int { toeCodigo = 0, toeDescricao = 1, toeTipoCodigo = 2 };
enum TnCalcMediaSal : int { tncMedia = 0, tncMenor = 1, tncMaior = 2, tncNaoCalcular = 3 };

// One detail line under an event (Sequencia 0: an operator's heading line).
struct TnEventoDet {
  int Sequencia = 0;
  std::string Descricao;
  std::string Referencia;
  double Valor = 0;
};

class TnEvento {
 public:
  TnEvento(int ACodigoEvento, int ACodigoProced, int AReferencia, std::string ACodigoEstrut,
           std::string ADescrEvento, double AReferEvento, double AValorEvento);

  int CodigoProced = 0;
  int CodigoEvento = 0;
  double ValorEvento = 0;
  double ReferEvento = 0;
  std::string CodigoEstrut;
  std::string DescrEvento;
  int Referencia = 0;
  std::vector<std::unique_ptr<TnEventoDet>> Detalhes;
};

using TnListaEventos = std::vector<std::unique_ptr<TnEvento>>;

struct TnMoxMapFunc : pl::TFieldMap {
  pl::MapField CodigoEstab{this, "CodigoEstab"};
  pl::MapField TipoSalario{this, "TipoSalario"};
  pl::MapField ClassifOrgan{this, "ClassifOrgan"};
  pl::MapField DescrOrgan{this, "DescrOrgan"};
  pl::MapField DescrCargo{this, "DescrCargo"};
  pl::MapField CBO{this, "CBO"};
  pl::MapField DataAdm{this, "DataAdm"};
  pl::MapField CodigoTipoCalc{this, "CodigoTipoCalc"};
  pl::MapField DescrTipoCalc{this, "DescrTipoCalc"};
  pl::MapField DataPgtoFolha{this, "DataPgtoFolha"};
  pl::MapField Compet{this, "Compet"};
  pl::MapField ValorSal{this, "ValorSal"};
  pl::MapField CodigoPerCalculo{this, "CodigoPerCalculo"};
  pl::MapField NomeEstab{this, "NomeEstab"};
  pl::MapField NomeFantasia{this, "NomeFantasia"};
  pl::MapField InscrFederal{this, "InscrFederal"};
  pl::MapField TipoQuebraCaixa{this, "TipoQuebraCaixa"};
  pl::MapField HoraCent{this, "HoraCent"};
  pl::MapField NomeFunc{this, "NomeFunc"};
  pl::MapField CPFFunc{this, "CPFFunc"};
  pl::MapField DataNasc{this, "DataNasc"};
  pl::MapField GrauInstr{this, "GrauInstr"};
  pl::MapField FormaCalculo{this, "FormaCalculo"};
  pl::MapField NumeroAgencia{this, "NumeroAgencia"};
  pl::MapField NumeroConta{this, "NumeroConta"};
  pl::MapField DigitoConta{this, "DigitoConta"};
};

struct TnMoxMapEvento : pl::TFieldMap {
  pl::MapField TipoEvento{this, "TipoEvento"};
  pl::MapField CodigoEvento{this, "CodigoEvento"};
  pl::MapField CodigoProced{this, "CodigoProced"};
  pl::MapField ValorEvento{this, "ValorEvento"};
  pl::MapField BaseEvento{this, "BaseEvento"};
  pl::MapField CodigoEstrut{this, "CodigoEstrut"};
  pl::MapField ReferEvento{this, "ReferEvento"};
  pl::MapField DescrEvento{this, "DescrEvento"};
  pl::MapField Referencia{this, "Referencia"};
};

struct TnMoxMapRecFer : pl::TFieldMap {
  pl::MapField DataInicial{this, "DataInicial"};
  pl::MapField DataFinal{this, "DataFinal"};
  pl::MapField DataInicialFerias{this, "DataInicialFerias"};
  pl::MapField DataFinalFerias{this, "DataFinalFerias"};
  pl::MapField DataRetornoFerias{this, "DataRetornoFerias"};
};

class TnMoxOEventosTotais {
 public:
  explicit TnMoxOEventosTotais(TnOrdemEvento AOrdem);
  ~TnMoxOEventosTotais();
  TnMoxOEventosTotais(const TnMoxOEventosTotais&) = delete;
  TnMoxOEventosTotais& operator=(const TnMoxOEventosTotais&) = delete;

  // Options.
  bool SepararProvDesc = true;
  TnOrdemEvento Ordem = toeCodigo;
  TnCalcMediaSal CalcMediaSal = tncNaoCalcular;
  std::string TipoEvento;  // extra event types to list ("4;7")
  int DetPlanoSaude = 1;   // 1 none, 2 per operator, 3 holder/dependants, 4 per beneficiary

  void ProcessarCalculo(int ACodigoEmpresa, int ACodigoFuncContr, int ACodigoPerCalculo);
  // For a walk over the payees of one period: the employee, event and FGTS
  // rows of all its contracts read with one query each, at the first
  // ProcessarCalculo of that company and period. Those calls then browse
  // them instead of querying each contract (a contract with more than one
  // employee row is still queried alone), until EsquecerPeriodo or the next
  // LerPeriodo. Rows written after the read are not seen: one read per walk.
  void LerPeriodo(int ACodigoEmpresa, int ACodigoPerCalculo);
  void EsquecerPeriodo();
  void ProcessarFerias(int ACodigoEmpresa, int ACodigoFuncContr, pl::TDateTime ADataInicial,
                       pl::TDateTime ADataFinal, pl::TDateTime ADataInicialFerias);

  // Results of the last Processar call.
  double ValorSalario = 0, ValorProvento = 0, ValorVantagen = 0, ValorDesconto = 0, ValorLiquido = 0;
  int DependIR = 0, DependSalFam = 0;
  double ValorINSS = 0, BaseINSSNorm1 = 0, BaseINSSNorm2 = 0, BaseINSS13 = 0, BaseINSSTotal = 0;
  double BaseFGTSNorm = 0, BaseFGTS13 = 0, BaseIRRFNorm = 0, BaseIRRFFerias = 0, BaseIRRF13 = 0,
         ValorIRRF = 0;
  double ValorOutros = 0, ValorFGTS = 0, ValorTotal = 0;
  pl::TDateTime DataIniPerAquis = 0, DataFinPerAquis = 0, DataInicialGozo = 0, DataFinalGozo = 0,
                DataRetornoFer = 0;

  const TnListaEventos& ListProv() const { return FListProv; }
  const TnListaEventos& ListDesc() const { return FListDesc; }
  const TnListaEventos& ListEventos() const { return FListEventos; }
  const std::vector<std::string>& ListMensagem() const { return FListMensagem; }
  // The employee row of the current payee (no row: nullptr from TemFunc false).
  bool TemFunc() const { return FFunc && !FFunc->Eof(); }
  TnMoxMapFunc& MapFunc() const;
  TnMoxMapEvento& MapEv() const;

 private:
  void CarregarDadosPlanoSaude(int ACodigoPerCalculo, pl::TDateTime ADataInicial, pl::TDateTime ADataFinal);
  void ProcessarEventos();
  bool PodeGerarEvento(int ACodigoEvento, int ATipoEvento) const;
  void ProcessarMensagens();
  void GerarDetalhamento(TnEvento& AEvento);
  double CalcularValorParaProfessor();
  void Limpar();

  TnListaEventos FListProv, FListDesc, FListEventos;
  std::vector<std::string> FListMensagem;
  std::unique_ptr<pl::TnClientDataSet> FcurFunc, FcurEvento, FcurRecFer, FcurPlanoSaude;
  // The rows ProcessarEventos reads: the contract's own query or its range of the period read.
  pl::TnClientDataSet* FFunc = nullptr;
  pl::TnClientDataSet* FEvento = nullptr;
  struct TPeriodoLido;
  std::unique_ptr<TPeriodoLido> FPeriodo;
  bool FDoPeriodo = false;  // the current contract browsed in FPeriodo
  int FCodigoEmpresa = 0, FCodigoFuncContr = 0;
  pl::TDateTime FInicioFolha = 0, FFimFolha = 0;
};
