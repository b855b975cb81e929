#pragma once
// The calculated payroll a payslip run prints, read by its twelve queries
// into datasets (one read-only transaction), and one employee object per row
// of the employee dataset.
#include <memory>

#include "platform/data/ClientDataSet.h"
#include "staffdesk/payslipcost/payslip/nMoxHoleriteModelo.h"

class TnMoxOParamEnvelopePgto;

class TnMoxOConsultasHolerite {
 public:
  // Runs the queries with the parameters' fragments; the window values come
  // from the first employee row. Earlier datasets are replaced.
  void Carregar(const TnMoxOParamEnvelopePgto& AParametros);
  // Empties the list and creates one employee per row of cdsPrincipal, in
  // the dataset's order.
  void CriarFuncionarios(TnMoxListaFuncionariosHolerite& ALista);

  std::unique_ptr<pl::TnClientDataSet> cdsPrincipal;
  std::unique_ptr<pl::TnClientDataSet> cdsEvento;
  std::unique_ptr<pl::TnClientDataSet> cdsEventosTotalizadores;
  std::unique_ptr<pl::TnClientDataSet> cdsEventoCalculoRateio;
  std::unique_ptr<pl::TnClientDataSet> cdsTotalizadoresCalculoRateio;
  std::unique_ptr<pl::TnClientDataSet> cdsEventoCalculoProf;
  std::unique_ptr<pl::TnClientDataSet> cdsReciboFeriasDiasDesconsiderar;
  std::unique_ptr<pl::TnClientDataSet> cdsPensaoJudicial;
  std::unique_ptr<pl::TnClientDataSet> cdsPlanoSaude;
  std::unique_ptr<pl::TnClientDataSet> cdsFuncContratoProf;
  std::unique_ptr<pl::TnClientDataSet> cdsMemoriaCalculo;
  std::unique_ptr<pl::TnClientDataSet> cdsEventosDissidio;
};
