#pragma once
// Column positions and small readers shared by the units of procedure 055.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "wagecore/calculation-input/CalculoContainerBusca.h"

namespace proced055 {

// Beneficiary registry (FcurPensaoJud).
enum : int {
  pjEmpresa = 0,
  pjFuncContr = 1,
  pjBenef = 2,
  pjTipoPgto = 3,
  pjPercValor = 4,
  pjDescNormal = 5,
  pjDesc13 = 6,
  pjDesc13Adto = 7,
  pjDescFerias = 8,
  pjDescontaIRRF = 9,
  pjDescAdtoSalarial = 10,
  pjQuotasSalFam = 11,
  pjNomeBenef = 12,
  pjDesc13Indenizado = 13
};
// Base events of a beneficiary (FcurPensaoJudEv and its clone).
enum : int {
  peEmpresa = 0,
  peFuncContr = 1,
  peBenef = 2,
  peSinal = 3,
  peEvento = 4,
  peDescontar = 5,
  peEstrut = 6
};
// 13th-advance alimony already recorded (FcurCalculoPensaoAdto13).
enum : int { a13Empresa = 0, a13FuncContr = 1, a13Benef = 2, a13Estrut = 3, a13SeqRecibo = 4, a13Valor = 5 };
// Vacation alimony already recorded (FcurCalculoPensaoFerias).
enum : int { pfBenef = 2, pfDataInicialFerias = 3, pfSeqRecibo = 4, pfValor = 5 };

inline bool Tem(const std::unique_ptr<pl::TnClientDataSet>& ds) {
  return ds && ds->Active() && !ds->IsEmpty();
}
inline bool NaLinha(const std::unique_ptr<pl::TnClientDataSet>& ds) { return Tem(ds) && !ds->Eof(); }
inline int Int(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) {
  if (!NaLinha(ds) || col >= ds->FieldCount()) return 0;
  const pl::TField* f = ds->Fields(col);
  return f->IsNull() ? 0 : pl::StrToIntDef(pl::Trim(f->AsString()), 0);
}
inline double Num(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) {
  if (!NaLinha(ds) || col >= ds->FieldCount() || ds->Fields(col)->IsNull()) return 0;
  return ds->Fields(col)->AsFloat();
}
inline std::string Txt(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) {
  if (!NaLinha(ds) || col >= ds->FieldCount() || ds->Fields(col)->IsNull()) return {};
  return pl::Trim(ds->Fields(col)->AsString());
}
inline pl::TDateTime Data(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) {
  if (!NaLinha(ds) || col >= ds->FieldCount() || ds->Fields(col)->IsNull()) return 0;
  return ds->Fields(col)->AsDateTime();
}
// A flag column of the registry ("1" on).
inline bool Ligado(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) { return Txt(ds, col) == "1"; }
// The sign of a base event: "-" or a negative number subtract.
inline int Sinal(const std::unique_ptr<pl::TnClientDataSet>& ds, int col) {
  const std::string s = Txt(ds, col);
  return !s.empty() && s[0] == '-' ? -1 : 1;
}
inline bool Um(int v, std::initializer_list<int> l) {
  for (int x : l)
    if (x == v) return true;
  return false;
}
inline bool Localizar(const std::unique_ptr<pl::TnClientDataSet>& ds, const std::vector<pl::Variant>& chave) {
  return container_busca::Localizar(ds, chave);
}

}  // namespace proced055
