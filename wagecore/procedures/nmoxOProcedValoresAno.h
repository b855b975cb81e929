#pragma once
// The rows of a base event calculated earlier in the competence's year, as
// procedures 042 and 043 read them. Internal to those procedures.
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainer.h"
#include "wagecore/procedures/base/nmoxOProcedBase.h"

namespace valores_ano {

enum ColunaCalculoEvento : int { ceEstrut = 0, ceEvento = 1, ceCompet = 2, cePeriodo = 3, ceValor = 6 };
constexpr int kProfHorasValor = 5;  // value of the teacher-hours row
constexpr int kColunaEstrutBase = 4;  // structure of the base event in the base list

inline bool TipoValorEvento(int ACodigoTipo) { return ACodigoTipo == 1 || ACodigoTipo == 96 || ACodigoTipo == 97; }

// Positions the earlier calculated events on the first row of the base event
// in the competence's year; false when there is none.
inline bool Posicionar(TCalculoContainer& c, const std::string& AEstrut, int AEvento) {
  auto& ds = c.FcurCalculoEvento;
  if (!ds || !ds->Active() || ds->IsEmpty()) return false;
  if (!ds->GotoKeyAproximado(pl::gkaMAIG, {pl::Variant(AEstrut), pl::Variant(AEvento),
                                           pl::Variant::FromDate(pl::EncodeDate(pl::YearOf(c.FCompet), 1, 1))}))
    return false;
  return !ds->Eof() && ds->Fields(ceEstrut)->AsString() == AEstrut && ds->Fields(ceEvento)->AsInteger() == AEvento;
}

// Calls f(value, row) for every row of the base event dated in the
// competence's year, from the positioned one; under the new teacher
// calculation the value is the class type's, 0 when it has none.
template <class F>
void Percorrer(TmoxOProcedBase& p, const std::string& AEstrut, int AEvento, F&& f) {
  TCalculoContainer& c = *p.Container;
  auto& ds = *c.FcurCalculoEvento;
  const int ano = pl::YearOf(c.FCompet);
  for (; !ds.Eof() && ds.Fields(ceEstrut)->AsString() == AEstrut && ds.Fields(ceEvento)->AsInteger() == AEvento;
       ds.Next()) {
    if (pl::YearOf(ds.Fields(ceCompet)->AsDateTime()) != ano) continue;
    double v = ds.Fields(ceValor)->AsFloat();
    if (p.GetEhCalculoEventoProf())
      v = c.EncontrarEventoProfessor(p.GetCodigoProfTipoAula())
              ? c.FcurFuncContratoProfHoras->Fields(kProfHorasValor)->AsFloat()
              : 0;
    f(v, ds);
  }
}

// "Per Calc: <period>, Compet: <competence>" of the current row.
inline std::string PerCalc(pl::TnClientDataSet& ds) {
  return "Per Calc: " + ds.Fields(cePeriodo)->AsString() + ", " + "Compet: " + ds.Fields(ceCompet)->AsString();
}

}  // namespace valores_ano
