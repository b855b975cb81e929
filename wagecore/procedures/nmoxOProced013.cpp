/*
 * Turns what the salary-advance calculations of the competence recorded into one value for the
 * event. ExecutarInterno clears FValor and picks a rule by the first eight characters of the event
 * structure; the rule walks the earlier calculations and builds FValor, with a sign where
 * structures are combined. The total is then set as the result and integrated.
 */
#include "wagecore/procedures/nmoxOProced013.h"

#include <cmath>

#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/calculation-input/CalculoContainerLinhas.h"

using container_linhas::Data;
using container_linhas::Int;
using container_linhas::Num;
using container_linhas::Texto;

namespace {
// Columns of the earlier-calculations cursor.
constexpr int kCalcEstrut = 0;
constexpr int kCalcCompet = 2;
constexpr int kCalcValor = 6;
constexpr int kCalcTipoCalc = 7;
constexpr int kProfHorasValor = 5;

// Walks the rows of the structure (its codes begin with it) and calls `f`
// on those of the competence recorded by a salary-advance calculation.
template <class F>
void PercorrerAdiantamentos(TCalculoContainer& c, const std::string& estrutura, F&& f) {
  auto& ds = c.FcurCalculoEvento;
  if (!ds || !ds->Active() || ds->IsEmpty()) return;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(estrutura)})) return;
  // Relies on rows ordered by structure: the walk stops at the first code without the prefix. The
  // callback reads the row under the cursor, so it must not move it.
  for (; !ds->Eof() && Texto(ds, kCalcEstrut).starts_with(estrutura); ds->Next())
    if (std::floor(Data(ds, kCalcCompet)) == std::floor(c.FCompet) && Int(ds, kCalcTipoCalc) == tncfAdiantSal)
      f();
}
}  // namespace

void TmoxOProced013::SomarAdiantamentos(const std::string& AEstrutura, int ASinal) {
  TCalculoContainer& c = *Container;
  PercorrerAdiantamentos(c, AEstrutura, [&] {
    if (GetEhCalculoEventoProf()) {
      // For a professor event the amount comes from the class-type row found here; without a match
      // this row adds nothing and the walk goes on.
      if (!c.EncontrarEventoProfessor(GetCodigoProfTipoAula())) return;
      const double v = Num(c.FcurFuncContratoProfHoras, kProfHorasValor);
      FValor += ASinal * v;
      if (c.FUtilMemCalc) MCPerCalcDescAdiant(v, GetDescrTipoAula());
    } else {
      const double v = Num(c.FcurCalculoEvento, kCalcValor);
      FValor += ASinal * v;
      if (c.FUtilMemCalc) MCPerCalcDescAdiant(v, "");
    }
  });
}

void TmoxOProced013::DescontoAdtoSalarioNormal() { SomarAdiantamentos("01.02.01", 1); }

// Amounts under 98.03.01 are taken off those under 01.02.01: 1000 and 50 give 950.
void TmoxOProced013::DescontoAdtoSalarioLiquido() {
  SomarAdiantamentos("01.02.01", 1);
  SomarAdiantamentos("98.03.01", -1);
}

void TmoxOProced013::DescontoAdtoSalarioDescontoIRRF() { SomarAdiantamentos("98.03.01", 1); }

bool TmoxOProced013::ExecutarInterno(int ACodigoEvento) {
  TCalculoContainer& c = *Container;
  FValor = 0;
  const std::string e = GetEstruturaEvento().substr(0, 8);
  // The 01.02.06 rule assigns instead of adding, so the last 01.02.05 row wins. Any other
  // structure leaves 0, which is still set.
  if (e == "01.02.02")
    DescontoAdtoSalarioNormal();
  else if (e == "01.02.03")
    DescontoAdtoSalarioLiquido();
  else if (e == "01.02.04")
    DescontoAdtoSalarioDescontoIRRF();
  else if (e == "01.02.06" && c.FCodigoTipoCalc == tncfNormal)
    PercorrerAdiantamentos(c, "01.02.05", [&] { FValor = Num(c.FcurCalculoEvento, kCalcValor); });
  SetResultadoValor(FValor);
  IntegraValorAcrescentar(ACodigoEvento);
  return true;
}

PL_REGISTER_CLASS(TmoxOProced013);
