// Gathering of the salary payment data.
#include "wagebase/salarypayment/nmoxOGerarSalario.h"

#include "platform/ui/Aviso.h"
#include "wagebase/payroll-records/NaoDisponivel.h"

TmoxOGerarSalario::TmoxOGerarSalario() = default;
TmoxOGerarSalario::~TmoxOGerarSalario() = default;

std::unique_ptr<TArqSal> TmoxOGerarSalario::GerarDados() { NaoDisponivel("TmoxOGerarSalario.GerarDados"); }

void TmoxOGerarSalario::CalculoMensalOutEmpValor(int) {}
void TmoxOGerarSalario::CalculoMensalOutEmpTabela(int) {}
void TmoxOGerarSalario::FeriasOutEmp(int) {}
void TmoxOGerarSalario::FeriasOutEmpTabela(int) {}
void TmoxOGerarSalario::RescisaoOutEmpValor(int) {}
void TmoxOGerarSalario::RescisaoOutEmpTabela(int) {}
void TmoxOGerarSalario::TerceirosOutEmp(int) {}
void TmoxOGerarSalario::TerceirosOutEmpTabela(int) {}
