/*
 * Fills the descriptions of the listed schedules with one query each and finds them again by
 * schedule and journey type. Entries are added first, then loaded, then looked up.
 */
#include "platform/brand/EscalaDescricao.h"

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"

namespace pl {

void TnListaEscalaDescricao::CarregarDescricoes() {
  for (auto& e : escalas_) {
    auto ds = ExecutarSQL("SELECT DESCRESCALA FROM ESCALA WHERE CODIGOESCALA = :E", VarArrayOf({e->CodigoEscala}));
    e->Descricao = ds->IsEmpty() || ds->Fields(0)->IsNull() ? std::string() : Trim(ds->Fields(0)->AsString());
  }
}

std::string TnListaEscalaDescricao::PegarDescricao(int codigoEscala, int tipoJornada) const {
  // The first match wins when a pair was added twice; an entry added after the last load still has
  // an empty description.
  for (const auto& e : escalas_)
    if (e->CodigoEscala == codigoEscala && e->TipoJornada == tipoJornada) return e->Descricao;
  return {};
}

}  // namespace pl
