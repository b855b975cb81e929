// Marks of the run on the automated payroll pipeline: a warning or an error
// for one company's step, or for the step of every company of the pipeline.
#include "platform/brand/CalcAutoEtapaEmp.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

namespace {

// The run's own step: accounting while a provision is calculated.
pl::TnEtapaCalcAuto EtapaDoCalculo(const TCalculoContainer& c) {
  return c.FCalculandoProvisao ? pl::tExecutarContabilizacao : pl::tCalculoFolha;
}

}  // namespace

void TmoxOCalculo::AtualizarEtapaCalcAutoComErro(int codigoEmpresa, const std::string& mensagem) {
  const TCalculoContainer& c = *FContainer;
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(codigoEmpresa == 0 ? c.FCodigoEmpresa : codigoEmpresa,
                                                            EtapaDoCalculo(c), pl::tsecaErro, mensagem);
}

void TmoxOCalculo::AtualizarEtapaCalcAutoComAdvertencia(int codigoEmpresa, const std::string& mensagem) {
  const TCalculoContainer& c = *FContainer;
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfig(codigoEmpresa == 0 ? c.FCodigoEmpresa : codigoEmpresa,
                                                            EtapaDoCalculo(c), pl::tsecaConcluidoAdvertencia,
                                                            mensagem);
}

void TmoxOCalculo::AtualizarEtapaCalcAutoComErroTodasEmp(const std::string& mensagem) {
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(EtapaDoCalculo(*FContainer), pl::tsecaErro,
                                                                    mensagem);
}

void TmoxOCalculo::AtualizarEtapaCalcAutoComAdvertenciaTodasEmp(const std::string& mensagem) {
  pl::ControleCalcAutoEtapaEmp().AtualizarStatusEtapaConfigTodasEmp(EtapaDoCalculo(*FContainer),
                                                                    pl::tsecaConcluidoAdvertencia, mensagem);
}

