#pragma once
// Facts of a termination shared by the termination forms and the eSocial
// import: the worked days of the last month, the salary period it closes,
// the days of service, the dismissal type of a cause, the worker category
// and the FGTS debts of a month.
#include <string>
#include <string_view>

#include "platform/core/DateUtils.h"

namespace wagebase {

// Worked days of the last month of a contract terminated on `dataResc`, the
// salary period starting on `inicioPeriodo`: the calendar days of the period
// up to the termination (both included) when fewer than 30 or when the
// company pays the terminating month by calendar days (`pgtoDemMens` 2),
// else 30; one more day when the full journey was worked and the week's
// Saturday was compensated. A termination on the last day of February
// counts 30 unless the contract was admitted in that February (calendar
// pay keeps the calendar days).
int CalcularDiasTrabUltimoMes(pl::TDateTime dataAdm, pl::TDateTime inicioPeriodo, pl::TDateTime dataResc,
                              int pgtoDemMens, bool cumpriuJornadaIntegral, bool sabadoCompensado);

// The start of the salary period that contains the termination date, from
// the period start the admission opens (`inicio`), moved forward month by
// month.
pl::TDateTime AjustarInicioPeriodoRescisao(pl::TDateTime inicio, pl::TDateTime dataResc);

// The first day of the salary period of the termination.
pl::TDateTime CalcularDataInicialRescisao(int empresa, int contrato, pl::TDateTime dataResc, pl::TDateTime dataAdm);

// Days of service from the admission up to the date (0 when it comes first).
int CalcularTempoServicoEmDias(int empresa, int contrato, pl::TDateTime dataAdm, pl::TDateTime data);

// The eSocial worker category of the contract (0 when not found).
int PegarCategoriaeSocialFunc(int empresa, int contrato);

// The dismissal type of a cause: 0 the employer dismisses, 1 the employee
// leaves.
int PegarTipoDemissao(int codigoCausa);

// Days an intermittent worker was called up in the month of `mes`.
int PegarDiasConvocacaoIntermitenteNaCompet(int empresa, int contrato, pl::TDateTime mes);

// Whether an FGTS debt of one of the kinds ("1;2") exists for the contract
// in the month of `mes`, and the date it was paid (0 when unpaid).
bool ExisteDebitoFGTS(int empresa, int contrato, std::string_view tipos, pl::TDateTime mes);
pl::TDateTime PegarDataPagtoCredFGTS(int empresa, int contrato, std::string_view tipos, pl::TDateTime mes);

}  // namespace wagebase

namespace wagebase {

// The contractual salary of the contract at the date (0 when none).
double PegarSalarioContratualFuncionario(int empresa, int contrato, pl::TDateTime data);

}  // namespace wagebase
