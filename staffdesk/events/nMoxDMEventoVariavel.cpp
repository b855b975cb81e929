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
  if (pl::ExecutarSQL("SELECT 1 FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F",
                      pl::Variant({emp, contr}))
          ->IsEmpty())
    throw pl::Exception("Funcionário não cadastrado - Empresa: " + pl::VarToStr(emp) +
                        " - Funcionário: " + pl::VarToStr(contr));
  if (pl::ExecutarSQL("SELECT 1 FROM EVENTO WHERE CODIGOEVENTO = :E", ev)->IsEmpty())
    throw pl::Exception("Evento não cadastrado - Evento: " + pl::VarToStr(ev));
  std::vector<std::pair<std::string, pl::Variant>> linha = valores;
  if (valor("SEQ").IsClear()) {
    std::erase_if(linha, [](const auto& v) { return pl::SameText(v.first, "SEQ"); });
    // Unique within the contract and period: the import's key does not
    // hold the event.
    auto ds = pl::ExecutarSQL("SELECT MAX(SEQ) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :F "
                              "AND CODIGOPERCALCULO = :P",
                              pl::Variant({emp, contr, per}));
    const int seq = ds->Fields(0)->IsNull() ? 1 : ds->Fields(0)->AsInteger() + 1;
    linha.emplace_back("SEQ", pl::Variant(seq));
  }
  return pl::TnDMDestinoImportacao::Gravar(linha, indice, podeAlterar);
}

}  // namespace staffdesk

PL_REGISTER_CLASS(staffdesk::TnMoxDMEventoVariavel);
