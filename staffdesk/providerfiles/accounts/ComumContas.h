#pragma once
// What the account-opening registration files share.
#include <string>

#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"
#include "platform/db/SqlFiltros.h"
#include "platform/files/GeneratorFile.h"

namespace contas {

// Writes nothing: runs every field of a filled line through the writer's
// width rules, so that a number too wide for its field stops the run with
// a message naming whom the line is about instead of the record alone.
inline void ConferirLarguras(const pl::TRecord& rec, const std::string& quem) {
  for (const auto& c : rec.GetFields()) {
    try {
      (void)c->Texto();
    } catch (const pl::ECampoNaoCabe&) {
      throw pl::ECampoNaoCabe(quem + ": o valor " + c->AsString() + " não cabe no campo " + c->GetName() + " (" +
                              std::to_string(c->GetWidth()) + " posições).");
    }
  }
}

// Look-up filter of the account item: the accounts of the chosen
// establishment, bank and agency (each a number, written as a literal).
inline void FiltrarNumeroConta(std::string& filtro, const std::string& estab, const std::string& banco,
                               const std::string& agencia) {
  auto juntar = [&filtro](const char* coluna, const std::string& valor) {
    if (pl::Trim(valor).empty()) return;
    const std::string v = pl::ValorParaSQL(pl::Variant(pl::Trim(valor)), pl::kTipoCampoInteiro);
    filtro = pl::Trim(filtro).empty() ? std::string(" ") + coluna + " = " + v
                                      : filtro + " and " + coluna + " = " + v;
  };
  if (filtro.find("CodigoEstab") == std::string::npos) juntar("CodigoEstab", estab);
  if (filtro.find("CodigoBanco") == std::string::npos) juntar("CodigoBanco", banco);
  if (filtro.find("AgenciaEmpresa") == std::string::npos) juntar("NumeroAgencia", agencia);
}

}  // namespace contas
