#pragma once
// Small helpers shared by the intermittent-work screens.
#include <string>
#include <string_view>

#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/core/Variant.h"

namespace staffdesk::intermitente {

// The name suffix the screen was created with (CriarDM's owner name).
inline const std::string& GetSufixo(const pl::TnComponent& c) { return c.Name; }
// The convocation simulation drives the intermittent screens with "Simul".
inline bool EhSimulacao(const pl::TnComponent& c) { return pl::SameText(GetSufixo(c), "Simul"); }

// A trimmed text, null when empty.
inline pl::Variant StrToVarNull(std::string_view texto) {
  std::string t = pl::Trim(texto);
  return t.empty() ? pl::Variant::Null() : pl::Variant(t);
}

}  // namespace staffdesk::intermitente
