#pragma once
// "Horas Funcionário": how the pre-calculation of hours spreads one
// employee's hours of a period over the days and the situations, for a
// teacher per class type. Nothing is calculated nor written: the two grids
// are a days dataset and a situations dataset.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "wagebase/payroll-records/Dadosprecalculo.h"

class TCalculoConsulta;

namespace staffdesk {

std::string DescricaoSituacao(int tipoSit);
std::string DescricaoTipoHorario(int tipoHorario);
// Situations never listed, and those listed but left out of the totals.
bool SituacaoListada(int tipoSit);
bool SituacaoNoTotal(int tipoSit);

// The hour row pair an entry counts in; -1 none. Teachers count holidays
// (day type 3) as normal hours.
enum TnLinhaHoras { lhNormal = 0, lhDSR = 1, lhIntra = 2, lhAfast = 3 };
int ClassificarHoras(int tipoSit, int tipoHorario, bool professor);

// The two result tables of the consultation.
struct TnGradesHoraFunc {
  TnGradesHoraFunc();
  pl::TnClientDataSet Dias{"GridEscala"};
  pl::TnClientDataSet Situacoes{"GridSit"};
  void Limpar();
};

// What the ordinary view reads of the pre-calculation.
struct TnFontePreCalculo {
  std::function<int(int dia)> HighPeriodo;
  std::function<const TDadosPreCalc*(int dia, int indice)> Dados;
  std::function<const TDadosSituacao*(int tipoSit)> HoraSituacao;
  int FormaCalculo = 0;
};

// Hours text: empty for 0 minutes or less.
using TnFormatoHoras = std::function<std::string(double minutos)>;

void PreencherHorasSituacao(const TnFontePreCalculo& fonte, const TnFormatoHoras& horas, TnGradesHoraFunc& g);

class TnmoxDPHoraFunc : public pl::TnDMDovodOroza {
 public:
  TnmoxDPHoraFunc();
  ~TnmoxDPHoraFunc() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void npqDovodOrozaParamExit(pl::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  void AtualizarLookup();

 private:
  void DoProcess();
  void ExibirHorasSituacao();
  void ExibirHorasProfessor();
  std::string FormatarHoras(double minutos) const;

  int FCodigoTipoCalc = 0;
  int FCodigoTipoCalcCompl = 0;
  pl::TDateTime FDataFinal = 0;
  std::unique_ptr<TCalculoConsulta> CalculoConsulta;
  std::unique_ptr<pl::TnClientDataSet> cPeriodoCalculo;
  std::unique_ptr<TnGradesHoraFunc> FGrades;

  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
