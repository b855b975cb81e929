#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

void TmoxOCalculo::AtualizarEtapaCalcAutoComErro(int codigoEmpresa, const std::string& mensagem) { NaoDisponivel("TmoxOCalculo.AtualizarEtapaCalcAutoComErro"); }
void TmoxOCalculo::AtualizarEtapaCalcAutoComAdvertencia(int codigoEmpresa, const std::string& mensagem) { NaoDisponivel("TmoxOCalculo.AtualizarEtapaCalcAutoComAdvertencia"); }
void TmoxOCalculo::AtualizarEtapaCalcAutoComErroTodasEmp(const std::string& mensagem) { NaoDisponivel("TmoxOCalculo.AtualizarEtapaCalcAutoComErroTodasEmp"); }
void TmoxOCalculo::AtualizarEtapaCalcAutoComAdvertenciaTodasEmp(const std::string& mensagem) { NaoDisponivel("TmoxOCalculo.AtualizarEtapaCalcAutoComAdvertenciaTodasEmp"); }
void TmoxOCalculo::CarregarCursorCadastroPreLiminar() { NaoDisponivel("TmoxOCalculo.CarregarCursorCadastroPreLiminar"); }
