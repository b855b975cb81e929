#pragma once
// Vacation services the screens and the field expressions share: the
// payment-day option, the bonus concession, the return and bonus-end
// dates, the next payment date by the schedule, the attendance code, and
// what a vacation leave sends to eSocial.
#include <string>
#include <vector>

#include "platform/core/Variant.h"

// Substituto: the shared payroll option of the vacation payment day, not registered — unset it is 0 (payment
// two days before the start).
int PegarOpcaoDiaPgtoFerias();

// Substituto: the bonus-concession kind of a receipt's whole bonus days, not registered — 0 without bonus
// days, 1 (granted at the employee's request) with them.
int PegarConcessaodoAbono(int diasAbono);

// Substituto: the brand library's return date of a vacation — the day after its end (`fimFerias`); the other
// values are accepted for the callers' sake.
pl::TDateTime PegarDataRetornoFerias(int empresa, int contrato, pl::TDateTime inicioFerias, pl::TDateTime fimFerias,
                                     pl::TDateTime dataPgto, double diasFerias);

// The dates a vacation disregards for the employee. Substituto: the union's dates (`datasSindicato`), not
// registered — they raise "não disponível ainda"; without them there is none.
std::vector<pl::TDateTime> PegarDatasDesconsiderarFerias(int empresa, int contrato, pl::TDateTime inicioFerias,
                                                         pl::TDateTime inicioAbono, bool datasSindicato);

// The dates a vacation receipt recorded as not counted as vacation days
// (RECIBOFERIASDIASDESCON of the contract, acquisition-period start and
// first vacation day), in order; none when it recorded none.
std::vector<pl::TDateTime> RetornaDiasDesconsiderar(int empresa, int contrato, pl::TDateTime inicioAquisitivo,
                                                    pl::TDateTime inicioFerias);

// The last sold day: `dias` days from `inicio` (a fraction counts as a
// day), one day later for each date to skip that falls inside.
pl::TDateTime PegarDataFinalAbono(pl::TDateTime inicio, double dias, const std::vector<pl::TDateTime>& pular);

// The payment date by the employee's schedule: the base itself when it is a working day of the schedule
// (neither its weekly rest nor a holiday of the employee's table), else the nearest earlier such day (a
// vacation is paid before it starts); without a schedule, the base.
pl::TDateTime PegarProximaDataPelaEscala(int empresa, int contrato, pl::TDateTime base, int codigo, int opcao);

// The attendance code in force for the employee at the date: the union agreement's (SINDCONVENCAO) when it
// has one, else the company's (CFGEMPRESAMOX); 0 when none.
int PegarCodigoAssiduidade(int empresa, int contrato, pl::TDateTime data);

// The eSocial leave kind of a situation (SITUACAO.AFASTAMENTOESOCIAL, ""
// when none).
std::string PegarAfastamentoeSocial(int codigoSit);

// Whether the contract's leave starting in [inicio, fim] was already sent to
// eSocial: "1" when eSocial processed an S-2230 of it (status 8 or 15),
// else "0"; "0" for a situation that is no eSocial leave (`tipoAfastamento`
// empty).
std::string ObterValorEnvioAfastamentoeSocial(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim,
                                              const std::string& tipoAfastamento);
// The S-2230 send status of that leave: the STATUSENVIOESOCIAL of its newest
// processed S-2230, 0 when none (or no eSocial leave).
int StatusEnvioAfastamentoeSocial(int empresa, int contrato, pl::TDateTime inicio, pl::TDateTime fim,
                                  const std::string& tipoAfastamento);
