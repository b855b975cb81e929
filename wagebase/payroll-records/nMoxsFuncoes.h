#pragma once
// Payroll helpers of the outside records and utility packages that several
// parts of the system ask for: the leave days of a span, the twelfths of
// vacation earned past the months on leave, and the day lists of the
// reminders ("25..30" stands for 25 to 30). One rule each, for every caller.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateUtils.h"

// The split of a list at `separador` in which an item "a..b" (two whole numbers joined by `intervalo`) stands
// for every whole number from a to b, each as its own item. Items are trimmed; an item that is no such range
// stays as it is; "" gives no item.
std::vector<std::string> SplitArrayComDoisCaracter(std::string_view texto, std::string_view separador = ";",
                                                   std::string_view intervalo = "..");

// The numbers of a day list as ranges [de, ate], in the order of the list:
// the numbers SplitArrayComDoisCaracter lists, without writing each one out
// (a single number n is [n, n]; an item that is no whole number counts as
// 0). A range whose end is before its start holds no number.
std::vector<std::pair<int, int>> IntervalosDias(std::string_view texto);

// One leave of an employee, as the leave cursors hold it.
struct TnAfastamentoDias {
  pl::TDateTime Inicio = 0;
  pl::TDateTime Termino = 0;  // 0: still open
  int TipoSit = 0;            // situation type (TnTipoSit)
  bool PerdeFerias = false;   // the situation suspends the acquisition period
};

// The five day counts of DiasAfastamento, in the order the callers read them.
struct TnDiasAfastamento {
  int Afastamento = 0;     // 1st: leaves whose situation suspends the acquisition period
  int ServicoMilitar = 0;  // 2nd: military service (type 5)
  int LicMaternidade = 0;  // 3rd: maternity leave and its extension (types 6, 14, 26, 37)
  int LicRemunerada = 0;   // 4th: paid leave (type 9)
  int Faltas = 0;          // 5th: days that count as absences: suspensions (type 27)
};

// The leave days of an employee from `inicio` to `fim`, both included: each leave counts its days inside the
// span (an open leave up to `fim`; with a termination date `dataDemissao` not after `fim`, up to it) in the
// one count its situation type gives; military service, maternity, paid leave and suspension go to their own
// counts, any other leave to the first count only when its situation suspends the period. `somenteEncerrados`
// leaves out the leaves without an end.
TnDiasAfastamento DiasAfastamento(const std::vector<TnAfastamentoDias>& afastamentos, pl::TDateTime inicio,
                                  pl::TDateTime fim, bool somenteEncerrados, pl::TDateTime dataDemissao);

// The twelfths of vacation of an acquisition period from `inicio` to `dataFinalAtual`. Counted by days
// (`porDia`): the days of the span, at most 365, less `diasFaltas`. Else, when the union counts the
// acquisition period by calendar months (`contrPerAquis` 1): the whole months from the start to the date
// moved back by the military-service days (a full year measured with them); a remainder of at least `diasAvo`
// days earns one more, a last month short of it one less; with a full year the months on leave come off
// (never below 0). Otherwise blocks of 30 days, a remainder of at least `diasAvo` days earning one more.
// `truncar` caps the result at 12. The company and contract are accepted for the callers' sake.
int CalcularAvosFeriasPassandoMesesAfastados(pl::TDateTime inicio, pl::TDateTime dataFinalAtual,
                                             int contrPerAquis, int diasAvo, int codigoEmpresa,
                                             int codigoFuncContr, int mesesAfastado, bool porDia,
                                             int diasFaltas, int diasServicoMilitar, bool truncar);
