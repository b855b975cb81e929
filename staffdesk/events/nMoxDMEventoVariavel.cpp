#include "staffdesk/events/nMoxDMEventoVariavel.h"

#include <algorithm>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"

namespace staffdesk {

bool TnMoxDMEventoVariavel::Gravar(const std::vector<std::pair<std::string, pl::Variant>>& valores,
                                   const std::vector<std::string>& indice, bool podeAlterar) {
  auto valor = [&](std::string_view c) {
    auto it = std::find_if(valores.begin(), valores.end(), [&](const auto& v) { return pl::SameText(v.first, c); });
    return it == valores.end() ? pl::Variant::Null() : it->second;
  };
  const pl::Variant emp = valor("CODIGOEMPRESA"), contr = valor("CODIGOFUNCCONTR"), per = valor("CODIGOPERCALCULO"),
                    ev = valor("CODIGOEVENTO");
  if (emp.IsClear() || contr.IsClear() || per.IsClear() || ev.IsClear())
    throw pl::Exception("Empresa, funcionário, período de cálculo e evento são obrigatórios.");
  const long long e = pl::VarToInt64Def(emp, 0), f = pl::VarToInt64Def(contr, 0),
                  p = pl::VarToInt64Def(per, 0);
  if (!contratos_.count({e, f})) {
    if (pl::ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                        pl::Variant({emp, contr}))
            ->IsEmpty())
      throw pl::Exception("Funcionário não cadastrado - Empresa: " + pl::VarToStr(emp) +
                          " - Funcionário: " + pl::VarToStr(contr));
    contratos_.insert({e, f});
  }
  if (!eventos_.count(pl::VarToInt64Def(ev, 0))) {
    if (pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE CODIGOEVENTO = :E", ev)->IsEmpty())
      throw pl::Exception("Evento não cadastrado - Evento: " + pl::VarToStr(ev));
    eventos_.insert(pl::VarToInt64Def(ev, 0));
  }
  if (!valor("SEQ").IsClear()) return pl::TnDMDestinoImportacao::Gravar(valores, indice, podeAlterar);
  std::vector<std::pair<std::string, pl::Variant>> linha = valores;
  std::erase_if(linha, [](const auto& v) { return pl::SameText(v.first, "SEQ"); });
  // Unique within the contract and period: the import's key does not hold
  // the event. Read once per contract; the lines after it count on.
  const auto chave = std::make_tuple(e, f, p);
  auto it = proximaSeq_.find(chave);
  if (it == proximaSeq_.end()) {
    auto ds = pl::ExecutarSQL("SELECT MAX(SEQ) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
                              "AND CODIGOPERCALCULO = :P",
                              pl::Variant({emp, contr, per}));
    it = proximaSeq_.emplace(chave, ds->Fields(0)->IsNull() ? 1 : ds->Fields(0)->AsInteger() + 1).first;
  }
  linha.emplace_back("SEQ", pl::Variant(it->second));
  // A sequence above every one of the contract's: the row is new (another
  // transaction's row of that key fails the insert as the key it is).
  Incluir(linha);
  ++it->second;
  return true;
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMEventoVariavel);
