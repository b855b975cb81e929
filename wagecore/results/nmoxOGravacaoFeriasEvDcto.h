#pragma once
// Vacation-proportional parts of the events of a monthly payroll
// (FERIASEVDCTO): the order of the entries, the zero partners of the other
// receipts and the procedure that computes the parts.
#include <memory>
#include <vector>

class TDadosFerias;
class TDadosFeriasEvDcto;

// A procedure that appends the vacation-proportional parts of an event to
// the container's list (the vacation-and-annuity procedure).
class TnCalculaValorPropFerias {
 public:
  virtual ~TnCalculaValorPropFerias() = default;
  virtual void CalcularValorPropFerias(int codigoEvento) = 0;
};

// By event code, then by enjoyment date and acquisition-period start in
// whole days.
void OrdenarListFeriasEvDcto(std::vector<std::unique_ptr<TDadosFeriasEvDcto>>& lista);
// The same receipt: acquisition-period start, receipt key, sequence and
// enjoyment start all equal.
bool MesmoReciboFerias(const TDadosFeriasEvDcto& a, const TDadosFerias& r);
// Adds, for each entry and each other receipt of the month without an entry
// of that event and class type, an entry of zero amounts.
void CompletarReciboSemParte(std::vector<std::unique_ptr<TDadosFeriasEvDcto>>& lista,
                             const std::vector<std::unique_ptr<TDadosFerias>>& recibos, int codigoPerCalculo);
