/*
 * Builds and destroys the entries of the run's procedure list.
 */
#include "wagecore/run-and-flow/nmoxOCalculo.h"

#include "platform/data/ClientDataSet.h"
#include "platform/ui/Progresso.h"
#include "wagebase/payroll-records/CalculoParametros.h"
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/nMoxCalculoSQLCursores.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

TDadoProced::TDadoProced(std::string nome) : Nome(std::move(nome)) {}
// Defaulted here because deleting Instancia needs the complete TmoxOProcedBase, which the header
// only forward-declares.
TDadoProced::~TDadoProced() = default;



