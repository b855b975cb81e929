#pragma once
// Refiners of the payslip: they turn an employee's calculated event rows into
// the ordered payslip lines, with the detail lines under some events
// (judicial-pension and health-plan beneficiaries, INSS calculation memory)
// and the title lines. The base holds the inputs and helpers of every
// refiner; the plain refiner serves the employees neither broken by service
// taker nor detailed by class type.
#include <memory>
#include <string>
#include <vector>

#include "platform/data/ClientDataSet.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"

class TnMoxOParamEnvelopePgto;
class TmoxOMascEvento;
class TnHorasParaDia;
class TnMoxOConsultasHolerite;

class TnMoxRefinaDadosHoleriteBase {
 public:
  TnMoxRefinaDadosHoleriteBase();
  virtual ~TnMoxRefinaDadosHoleriteBase();
  TnMoxRefinaDadosHoleriteBase(const TnMoxRefinaDadosHoleriteBase&) = delete;
  TnMoxRefinaDadosHoleriteBase& operator=(const TnMoxRefinaDadosHoleriteBase&) = delete;

  // Inputs (not owned).
  void SetParametros(const TnMoxOParamEnvelopePgto* p) { FParametros = p; }
  void SetcdsEvento(pl::TnClientDataSet* ds) { FcdsEvento = ds; }
  void SetcdsEventoCalculoProf(pl::TnClientDataSet* ds) { FcdsEventoCalculoProf = ds; }
  void SetcdsEventoCalculoRateio(pl::TnClientDataSet* ds) { FcdsEventoCalculoRateio = ds; }
  void SetcdsEventosTotalizadores(pl::TnClientDataSet* ds) { FcdsEventosTotalizadores = ds; }
  void SetcdsFuncContratoProf(pl::TnClientDataSet* ds) { FcdsFuncContratoProf = ds; }
  void SetcdsPensaoJudicial(pl::TnClientDataSet* ds) { FcdsPensaoJudicial = ds; }
  void SetcdsMemoriaCalculo(pl::TnClientDataSet* ds) { FcdsMemoriaCalculo = ds; }
  void SetcdsEventosDissidio(pl::TnClientDataSet* ds) { FcdsEventosDissidio = ds; }
  void SetcdsPlanoSaude(pl::TnClientDataSet* ds) { FcdsPlanoSaude = ds; }
  void SetcdsPrincipal(pl::TnClientDataSet* ds) { FcdsPrincipal = ds; }
  void SetcdsReciboFeriasDiasDesconsiderar(pl::TnClientDataSet* ds) {
    FcdsReciboFeriasDiasDesconsiderar = ds;
  }
  void SetcdsTotalizadoresCalculoRateio(pl::TnClientDataSet* ds) { FcdsTotalizadoresCalculoRateio = ds; }
  void SetEvento(TnMoxMapEvento* m) { FEvento = m; }
  void SetEventoCalculoProf(TnMoxMapEventoCalculoProf* m) { FEventoCalculoProf = m; }
  void SetEventoCalculoRateio(TnMoxMapEventoCalculoRateio* m) { FEventoCalculoRateio = m; }
  void SetEventosTotalizadores(TnMoxMapEventosTotalizadores* m) { FEventosTotalizadores = m; }
  void SetFuncContratoProf(TnMoxMapFuncContratoProf* m) { FFuncContratoProf = m; }
  void SetFuncionario(TnMoxMapFuncionario* m) { FFuncionario = m; }
  void SetPensaoJudicial(TnMoxMapPensaoJudicial* m) { FPensaoJudicial = m; }
  void SetMemoriaCalculo(TnMoxMapMemoriaCalculo* m) { FMemoriaCalculo = m; }
  void SetEventosDissidio(TnMoxMapEventosDissidio* m) { FEventosDissidio = m; }
  void SetReciboFeriasDiasDesconsiderar(TnMoxMapReciboFeriasDiasDesconsiderar* m) {
    FReciboFeriasDiasDesconsiderar = m;
  }
  void SetTotalizadoresCalculoRateio(TnMoxMapEventoCalculoRateio* m) { FTotalizadoresCalculoRateio = m; }
  // All datasets of a run and the maps over them.
  void Configurar(const TnMoxOParamEnvelopePgto& AParametros, TnMoxOConsultasHolerite& AConsultas);

  virtual bool EventoDoFuncionarioAtual() = 0;
  virtual TnMoxListaEventosHolerite& ListaEventosDestino();
  virtual void ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario);

 protected:
  void FiltrarFuncionario();
  void CancelarFiltros();
  // A line with the employee's keys and names; added to no list.
  std::unique_ptr<TnMoxHoleriteEvento> NovoEvento() const;
  void AdicionarTitulo(const std::string& ATexto);
  void AdicionarTituloTipoAula(const std::string& ATexto, int ACodigoProfTipoAula);
  std::string TextoTipoAula() const;
  std::string DescricaoTipoAula(int ACodigoProfTipoAula);
  void DetalharSalarioBaseProfessor();

  TnMoxMapPensaoJudicial* FPensaoJudicial = nullptr;
  TnMoxMapMemoriaCalculo* FMemoriaCalculo = nullptr;
  TnMoxMapEventosDissidio* FEventosDissidio = nullptr;
  pl::TnClientDataSet* FcdsEvento = nullptr;
  pl::TnClientDataSet* FcdsEventoCalculoProf = nullptr;
  pl::TnClientDataSet* FcdsEventoCalculoRateio = nullptr;
  pl::TnClientDataSet* FcdsEventosTotalizadores = nullptr;
  pl::TnClientDataSet* FcdsFuncContratoProf = nullptr;
  pl::TnClientDataSet* FcdsPensaoJudicial = nullptr;
  pl::TnClientDataSet* FcdsMemoriaCalculo = nullptr;
  pl::TnClientDataSet* FcdsEventosDissidio = nullptr;
  pl::TnClientDataSet* FcdsPlanoSaude = nullptr;
  pl::TnClientDataSet* FcdsPrincipal = nullptr;
  pl::TnClientDataSet* FcdsReciboFeriasDiasDesconsiderar = nullptr;
  pl::TnClientDataSet* FcdsTotalizadoresCalculoRateio = nullptr;
  int FCodigoProfTipoAula = 0;
  TnMoxMapEvento* FEvento = nullptr;
  TnMoxHoleriteEvento* FEventoAtual = nullptr;  // owned by the list it went to
  TnMoxMapEventoCalculoProf* FEventoCalculoProf = nullptr;
  TnMoxMapEventoCalculoRateio* FEventoCalculoRateio = nullptr;
  std::vector<int> FEventosSomadosJaImpressos;
  TnMoxMapEventosTotalizadores* FEventosTotalizadores = nullptr;
  TnMoxMapFuncContratoProf* FFuncContratoProf = nullptr;
  TnMoxMapFuncionario* FFuncionario = nullptr;
  TnMoxHoleriteFuncionario* FFuncionarioAtual = nullptr;  // owned by the screen's list
  const TnMoxOParamEnvelopePgto* FParametros = nullptr;
  TnMoxMapReciboFeriasDiasDesconsiderar* FReciboFeriasDiasDesconsiderar = nullptr;
  TnMoxMapEventoCalculoRateio* FTotalizadoresCalculoRateio = nullptr;
};

class TnMoxRefinaDadosHoleriteSemQuebras : public TnMoxRefinaDadosHoleriteBase {
 public:
  TnMoxRefinaDadosHoleriteSemQuebras();
  ~TnMoxRefinaDadosHoleriteSemQuebras() override;

  bool EventoDoFuncionarioAtual() override;
  void ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) override;
  // The detail lines of the current event row.
  void DetalharEvento();

 protected:
  // The end of an employee's payslip (print decision, agreement
  // differences), run on its last event row.
  virtual void FinalizarFuncionario();
  // Empties the employee's lines and deletes its totalizer rows.
  void DescartarHolerite();
  // Adds the current agreement difference row to the totalizer rows.
  void AcumularTotalizadorDissidio();
  // Reference text of the current agreement difference row.
  std::string ReferenciaDissidio();
  TnHorasParaDia& HorasParaDia();

  double FVlrEventoPlanoSaude = 0;
  int FContadorPlanoSaude = 0;
  double FReferenciaEventoPlanoSaude = 0;
  double FVlrTotalPlanoSaude = 0;
  std::unique_ptr<TmoxOMascEvento> FMascEvento;
  std::unique_ptr<TnHorasParaDia> FHorasParaDia;  // created for the first employee
  bool FSomenteSemQuebras = true;

 private:
  void DetalharPensaoJudicial();
  void DetalharPlanoSaude();
  void DetalharMemoriaINSS();
  // The vacation share of an amount: Dividir(amount, D) × P.
  double ValorProporcionalFerias(double AValor, pl::TDateTime AInicio, pl::TDateTime AFim,
                                 pl::TDateTime AAbono, double ADias, double ADiasAbono,
                                 int* ADiasNoPeriodo = nullptr);
};

// Teacher refiner: a teacher's events split by class type, grouped by event
// or by class type.
class TnMoxRefinaDadosHoleriteProfessor : public TnMoxRefinaDadosHoleriteSemQuebras {
 public:
  TnMoxRefinaDadosHoleriteProfessor();
  ~TnMoxRefinaDadosHoleriteProfessor() override;

  bool EventoDoFuncionarioAtual() override;
  void ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) override;

 private:
  void CopiarEventosSemRateio();
  void DetalharPorEvento();
  void DetalharPorTipoAula();
  void IncluirLinhaProfessor();

  std::unique_ptr<pl::TnClientDataSet> FCloneEventosSemRateio;
  int FCodEvento = 0;
};

// Apportionment refiner: the events split by service taker, each taker with
// its own lines.
class TnMoxRefinaDadosHoleriteRateio : public TnMoxRefinaDadosHoleriteBase {
 public:
  bool EventoDoFuncionarioAtual() override;
  TnMoxListaEventosHolerite& ListaEventosDestino() override;
  void ProcessarDadosFuncionario(TnMoxHoleriteFuncionario& AFuncionario) override;

 private:
  void IniciarTomador();
  void IncluirLinhaRateio();

  TnMoxHoleriteTomador* FTomatorAtual = nullptr;  // owned by the employee's takers
};
