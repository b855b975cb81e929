#include "wagecore/run-and-flow/nmoxOCalculo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

TDadoProced::TDadoProced(std::string nome) : Nome(std::move(nome)) {}
TDadoProced::~TDadoProced() = default;

void TmoxOCalculo::IniciarCursores() { NaoDisponivel("TmoxOCalculo.IniciarCursores"); }
void TmoxOCalculo::BuscarPeriodoDissidio() { NaoDisponivel("TmoxOCalculo.BuscarPeriodoDissidio"); }
void TmoxOCalculo::ProcessarFuncionario() { NaoDisponivel("TmoxOCalculo.ProcessarFuncionario"); }
void TmoxOCalculo::ProcessarHoras() { NaoDisponivel("TmoxOCalculo.ProcessarHoras"); }
void TmoxOCalculo::ProcessarEventos() { NaoDisponivel("TmoxOCalculo.ProcessarEventos"); }
void TmoxOCalculo::ExecutarEventos() { NaoDisponivel("TmoxOCalculo.ExecutarEventos"); }
void TmoxOCalculo::ExecutarEventoCalc(int codigoEvento, int codigoProced) { NaoDisponivel("TmoxOCalculo.ExecutarEventoCalc"); }
void TmoxOCalculo::CalcularEventos() { NaoDisponivel("TmoxOCalculo.CalcularEventos"); }
TDadoProced& TmoxOCalculo::EncontrarProced(const std::string& nomeProced) { NaoDisponivel("TmoxOCalculo.EncontrarProced"); }
std::unique_ptr<TmoxOProcedBase> TmoxOCalculo::PegarInstancia(const std::string& nomeProced) { NaoDisponivel("TmoxOCalculo.PegarInstancia"); }
bool TmoxOCalculo::ValidarEventosInativos() { NaoDisponivel("TmoxOCalculo.ValidarEventosInativos"); }
bool TmoxOCalculo::CalcularOutrosContratos() { NaoDisponivel("TmoxOCalculo.CalcularOutrosContratos"); }
void TmoxOCalculo::MontarRateio() { NaoDisponivel("TmoxOCalculo.MontarRateio"); }
void TmoxOCalculo::PrepararMemoriaCalc() { NaoDisponivel("TmoxOCalculo.PrepararMemoriaCalc"); }
void TmoxOCalculo::RecalculoReciboFeriasVencidos() { NaoDisponivel("TmoxOCalculo.RecalculoReciboFeriasVencidos"); }
void TmoxOCalculo::VerificarCalcularAvos13() { NaoDisponivel("TmoxOCalculo.VerificarCalcularAvos13"); }
bool TmoxOCalculo::EhCalculoDecimoTerceiro() { NaoDisponivel("TmoxOCalculo.EhCalculoDecimoTerceiro"); }


