#pragma once
// Step statuses of the automated payroll calculation: one controller per
// process records, per company and step of the run, the status and the text
// of its last change (table CALCAUTOETAPAEMP), and tells the step screens and
// the calculation engine which companies may take part in a step.
//
// Outside an automated run (EhCalcAutoFolha false) every company may go on
// and the updates change nothing.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Enums.h"

namespace pl {

class TnClientDataSet;

class TnMoxCalcAutoEtapaEmp {
 public:
  int CodigoConfig = 0;
  // 0 runs every step; 1 ("Executar Apenas Pendentes") passes over the steps
  // a company concluded in an earlier run of the same configuration.
  std::uint8_t TipoExecucao = 0;

  // Prepares the control for exactly these companies (column CODIGOEMPRESA)
  // and steps (";1;2;9;3" …). Every step of the list starts with no status,
  // except, with TipoExecucao 1, the steps already concluded (status 2 or 4).
  void IniciarControleEtapas(TnClientDataSet& empresas, const std::string& etapas);
  // Ends the control of the run: later calls act as outside a run.
  void FinalizarControleEtapas();

  void AtualizarStatusEtapaConfig(int codigoEmpresa, TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status,
                                  const std::string& texto);
  void AtualizarStatusEtapaConfigTodasEmp(TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status,
                                          const std::string& texto);
  // Companies whose status of the step is neither 2 nor 3 take `status`, so
  // warnings and errors written during the step survive the final 4.
  void AtualizarStatusEtapaConfigEmpresasSemRestricoes(TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status);

  // True when the company takes part in the step: it belongs to the run, no
  // earlier step of the list failed for it, and (pending-only runs) it has
  // not concluded the step before.
  bool PodeIrProximaEtapaCalcAuto(int codigoEmpresa, TnEtapaCalcAuto etapa) const;
  TnStatusEtapaCalcAuto PegarStatusEtapa(int codigoEmpresa, TnEtapaCalcAuto etapa) const;
  std::string PegarTextoEtapa(int codigoEmpresa, TnEtapaCalcAuto etapa) const;

 private:
  struct TSituacao {
    TnStatusEtapaCalcAuto status = tsecaNenhum;
    std::string texto;
    bool anterior = false;  // kept from an earlier run (pending-only)
  };
  bool EmExecucao() const;
  int Sequencia(TnEtapaCalcAuto etapa) const;
  void Gravar(int codigoEmpresa, TnEtapaCalcAuto etapa, const TSituacao& s);
  void Atualizar(int codigoEmpresa, TnEtapaCalcAuto etapa, TnStatusEtapaCalcAuto status, const std::string& texto);

  mutable std::mutex mutex_;
  bool iniciado_ = false;
  std::vector<int> empresas_;
  std::vector<TnEtapaCalcAuto> etapas_;
  std::map<std::pair<int, int>, TSituacao> situacoes_;  // (company, step)
};

// The process-wide controller, created on first use.
TnMoxCalcAutoEtapaEmp& ControleCalcAutoEtapaEmp();
// Frees it, so the next run starts with a fresh one.
void LiberarControleCalcAutoEtapaEmp();

}  // namespace pl
