#pragma once
// What procedures 027 and 028 read of the employee's earlier calculations:
// the last calculation's sequence, whether a carry event is enabled for the
// calculation type, the walk of an earlier structure's values and the last
// intermittent receipt. Internal to those procedures.
#include <string>

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace liquido_anterior {

// Sequence of the employee's last earlier calculation; 0 when none.
long long UltimaSeqCalculo(TCalculoContainer& c);

// Some event of the structure (and of the structures that contain its text,
// from it on) is enabled for the calculation type.
bool EstruturaHabilitada(TCalculoContainer& c, const std::string& AEstrut);

// Value of the current earlier-calculation row: its own or, for a teacher's
// class type, the class type's (0 when it has none).
double ValorLinha(TmoxOProcedBase& p);

// Walks the earlier rows of the structure. Outside a tax recalculation the
// first row of the last calculation gives the value (with its memory line).
// In a tax recalculation a row of the current period zeroes the value and
// stops, monthly rows of the month before the competence and rows of other
// types of the competence add theirs. `tomar` may refuse a row that would
// set or add (teachers' class types); answers the value.
template <class FTomar>
double PercorrerEstrutura(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima, FTomar&& tomar);
double PercorrerEstrutura(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima);

// Sum of the rows of the structure of the last calculation, each with its
// memory line; only the first when `primeira`.
double SomarUltimoCalculo(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima, bool primeira);

// Value of the structure on the last intermittent receipt paid before this
// calculation; 0 outside intermittent calculations.
double ValorIntermitenteAnterior(TCalculoContainer& c, const std::string& AEstrut);

// Calculated value of an event (of the class type for a teacher); 0 when
// it was not calculated.
double ValorEvento(TmoxOProcedBase& p, int ACodigoEvento);

// ---- implementation of the template ------------------------------------------------------------
bool PosicionarEstrutura(TCalculoContainer& c, const std::string& AEstrut);
bool NaEstrutura(TCalculoContainer& c, const std::string& AEstrut);
long long SeqLinha(TCalculoContainer& c);
// 1 current period, 2 adds, 0 skipped, by the tax-recalculation rules.
int ClassificarRecalculo(TCalculoContainer& c);
void Proxima(TCalculoContainer& c);

template <class FTomar>
double PercorrerEstrutura(TmoxOProcedBase& p, const std::string& AEstrut, long long AUltima, FTomar&& tomar) {
  TCalculoContainer& c = *p.Container;
  double valor = 0;
  if (!PosicionarEstrutura(c, AEstrut)) return 0;
  const bool recalculo = c.FOpcoesFiltroImpostos > 0;
  for (; NaEstrutura(c, AEstrut); Proxima(c)) {
    if (!recalculo) {
      if (SeqLinha(c) != AUltima) continue;
      if (tomar()) {
        valor = ValorLinha(p);
        if (c.FUtilMemCalc) p.MCPerCalc(valor);
      }
      break;
    }
    const int k = ClassificarRecalculo(c);
    if (k == 1) return 0;
    if (k == 2 && tomar()) valor += ValorLinha(p);
  }
  return valor;
}

}  // namespace liquido_anterior
