#pragma once
// Every row the calculation of a source wrote, in every month and table,
// found from the source itself, so that one call takes them all away before
// the source is calculated again, after it moved to other dates or another
// month, or after it was withdrawn: a vacation receipt (its RECIBOFERIAS
// key), a termination (its contract and complementary number). Each runs in
// the caller's transaction and raises on failure.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnDMConexao;
}

// A vacation receipt's key.
struct TnChaveRecibo {
  int Empresa = 0, Contrato = 0;
  pl::TDateTime DataInicial = 0, DataInicialFerias = 0;  // acquisition-period start, vacation start
  int Seq = 1;
  bool operator<(const TnChaveRecibo& o) const;
  bool operator==(const TnChaveRecibo& o) const;
};

// The stored statements that remove one receipt's rows, each bound to the
// receipt's key (company, contract, acquisition-period start, vacation
// start, sequence): the 13th advance's link, alimony, health plan, class
// types, IRRF, debits, vouchers and their instalments, events, differences,
// memory lines and the receipt's history row. The vacation shares a monthly
// payroll showed stay with that payroll (its recalculation takes them).
extern const char* const kRemocaoRecibo[12];
// Runs them for `k`; returns the rows touched.
std::int64_t RemoverLinhasRecibo(const TnChaveRecibo& k, pl::TnDMConexao* con = nullptr);

// The receipts of the company whose results are recorded (events or IRRF)
// and whose RECIBOFERIAS row no longer exists under that key: moved to other
// dates, or withdrawn. In key order.
std::vector<TnChaveRecibo> RecibosRetirados(int empresa, pl::TnDMConexao* con = nullptr);

// The monthly periods of the company (their codes, in order) that show a
// share of receipt `k` (FERIASEVDCTO), other than `exceto`.
std::vector<int> PeriodosComParteDoRecibo(const TnChaveRecibo& k, int exceto = 0,
                                          pl::TnDMConexao* con = nullptr);

// A termination's rows, for the contracts of a selection of one company.
struct TnLinhasRescisao {
  int Empresa = 0;
  std::string Contratos;  // a checked selection of the company's contracts; "" every one
  int Complementar = 0;   // 0 the termination itself, above 0 a complement
  int OrigemIRRF = 8;     // 8 the termination's IRRF, 9 a complement's
  bool Simulada = false;  // a simulation: its own events table only
  bool ComCredito = false;
  // Also its employer bases and charges of every competence, and of the
  // company's termination periods (a termination taken away, or moved).
  bool Encargos = false;
};
// Removes what the termination's recording wrote: its events (or the
// simulation's), apportionment, differences, memory lines, alimony, health
// plan, class types, IRRF, debits and credits, and with `Encargos` its
// employer bases and charges. Rows an earlier version wrote under the
// contract's code instead of the complementary number go with the
// termination itself. Returns the rows touched.
std::int64_t RemoverLinhasRescisao(const TnLinhasRescisao& r, pl::TnDMConexao* con = nullptr);

// The competences a termination's recorded results are of (those its
// employer bases were written for, and its IRRF's), in order.
std::vector<pl::TDateTime> MesesDaRescisao(int empresa, int contrato, int complementar,
                                           pl::TnDMConexao* con = nullptr);
// Everything a termination (or a complement of it) recorded, in every month:
// its rows with its employer bases and charges (RemoverLinhasRescisao) and, of
// the termination itself, the events of its vacation receipts of type 3 and
// its CAGED remuneration of `meses`. As the calculation removes a withdrawn
// termination. Returns the rows touched.
std::int64_t RemoverResultadosRescisao(int empresa, int contrato, int complementar,
                                       const std::vector<pl::TDateTime>& meses,
                                       pl::TnDMConexao* con = nullptr);
// A complement calculated in period `periodo` (of competence `compet`): what
// it wrote under the other complement periods of the contract that no other
// complement of it stands for (the one that calculated it before its
// payment moved), their employer bases and charges and their CAGED
// remuneration (of a month without the termination). Returns the rows
// touched.
std::int64_t RemoverComplementoDeOutrosPeriodos(int empresa, int contrato, int complementar, int periodo,
                                                pl::TDateTime compet, pl::TnDMConexao* con = nullptr);
// The competences of what RemoverComplementoDeOutrosPeriodos would take
// away, in order (read before it does: the debits and eSocial events of those
// months were made of them).
std::vector<pl::TDateTime> CompetenciasDoComplementoEmOutrosPeriodos(int empresa, int contrato,
                                                                     int complementar, int periodo,
                                                                     pl::TDateTime compet,
                                                                     pl::TnDMConexao* con = nullptr);

// The condition (on RESCISAO R, the termination itself) that the
// termination period with dates `inicio` to `fim` and code `periodo` (SQL
// expressions of the caller's statement) recorded R's results: R was
// calculated with a dismissal date in those dates, or R was entered again
// since (no date it was calculated with) while its events stand beside the
// period's employer bases of it. Whether R's date is still in the period is
// the caller's to ask.
std::string CondicaoRescisaoCalculadaNoPeriodo(const std::string& inicio, const std::string& fim,
                                               const std::string& periodo);

// Terminations of the company whose events are recorded and whose RESCISAO
// row no longer exists (withdrawn): contract and complementary number.
std::vector<std::pair<int, int>> RescisoesRetiradas(int empresa, pl::TnDMConexao* con = nullptr);

// A contract's results of one calculation period (its payroll rows, events,
// taxes, IRRF, memory, alimony, health plan, history, vacation shares, and
// the employer bases and charges of the period), as the period's own
// recalculation removes them. Returns the rows touched.
std::int64_t RemoverLinhasDoPeriodo(int empresa, int contrato, int periodo, pl::TnDMConexao* con = nullptr);

// A dismissed contract's results in a period its calculation leaves it out
// of: contract, period, its kind and competence, and the dismissal date.
struct TnResultadoDoDesligado {
  int Contrato = 0, Periodo = 0, TipoCalc = 0;
  pl::TDateTime Competencia = 0, Demissao = 0;
};

// The 13th's results (kinds 21 and 23) of contracts dismissed inside the
// period's dates before its payment date: the termination pays that 13th,
// and one calculation of the period leaves such a contract out. A 13th paid
// before the dismissal stands (the termination pays none of it again).
std::vector<TnResultadoDoDesligado> DecimosTerceirosSubstituidos(int empresa, pl::TnDMConexao* con = nullptr);

// The contracts of `contratos` (a checked selection; "" every one) holding
// results in the monthly period `periodo` and dismissed before its dates,
// within the year before them: its calculation leaves them out (a dismissal
// moved back, or registered late), so those results stand no more.
std::vector<TnResultadoDoDesligado> DesligadosAntesDoPeriodo(int empresa, int periodo,
                                                             const std::string& contratos = {},
                                                             pl::TnDMConexao* con = nullptr);
