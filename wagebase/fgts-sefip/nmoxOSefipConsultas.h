#pragma once
// Small helpers of the SEFIP record writers over stored queries kept open for
// the run (records 12 and 21).
#include <cmath>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Params.h"
#include "platform/db/ExecutarSQL.h"

namespace sefip {

// Opens the cursor on its first use and runs it again with new values later.
inline void AbrirOuAtualizar(std::unique_ptr<pl::TnClientDataSet>& c, std::string_view nome,
                             const pl::TParams& p) {
  if (!c)
    c = pl::ExecutarSQL(nome, p);
  else
    pl::RefreshSQL(*c, p);
}

// Cents of an amount, halves to the even neighbour.
inline std::int64_t Centavos(double valor) { return static_cast<std::int64_t>(std::nearbyint(valor * 100)); }

// The sum of the compensations of a cursor (VALORCOMP), the earliest start
// (COMPETINISEFIP) and the latest end (COMPETFINSEFIP).
struct TCompensacao {
  double valor = 0;
  pl::TDateTime inicio = 0, fim = 0;
  void Somar(pl::TnClientDataSet& c) {
    for (c.First(); !c.Eof(); c.Next()) {
      valor += c.FieldByName("VALORCOMP")->AsFloat();
      const pl::TField* i = c.FieldByName("COMPETINISEFIP");
      if (!i->IsNull() && (inicio == 0 || pl::DateOf(i->AsDateTime()) < inicio))
        inicio = pl::DateOf(i->AsDateTime());
      const pl::TField* f = c.FieldByName("COMPETFINSEFIP");
      if (!f->IsNull() && pl::DateOf(f->AsDateTime()) > fim) fim = pl::DateOf(f->AsDateTime());
    }
  }
};

}  // namespace sefip
