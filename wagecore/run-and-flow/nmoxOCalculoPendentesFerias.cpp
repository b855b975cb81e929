/*
 * Gives these vacation and company-loading members bodies that only pass their own qualified name
 * to NaoDisponivel. PegarDataPgtoRescComplSeDentroPeriodo holds no return statement, so it relies
 * on that call not coming back. ProcessarFuncionario and PrepararEmpresa are among the callers.
 */
#include "wagebase/payroll-records/NaoDisponivel.h"
#include "wagecore/run-and-flow/nmoxOCalculo.h"

// Not built yet.
void TmoxOCalculo::SQLFeriasMovim() { NaoDisponivel("TmoxOCalculo.SQLFeriasMovim"); }
void TmoxOCalculo::SQLFeriasMovimNormal() { NaoDisponivel("TmoxOCalculo.SQLFeriasMovimNormal"); }
void TmoxOCalculo::SQLReciboFerias() { NaoDisponivel("TmoxOCalculo.SQLReciboFerias"); }
pl::TDateTime TmoxOCalculo::PegarDataPgtoRescComplSeDentroPeriodo() { NaoDisponivel("TmoxOCalculo.PegarDataPgtoRescComplSeDentroPeriodo"); }
void TmoxOCalculo::CarregarSQLPorEmpresa() { NaoDisponivel("TmoxOCalculo.CarregarSQLPorEmpresa"); }
void TmoxOCalculo::CarregarCursorReciboFeriasContratoVerdeAmarelo() { NaoDisponivel("TmoxOCalculo.CarregarCursorReciboFeriasContratoVerdeAmarelo"); }
