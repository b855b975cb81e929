#pragma once
// The variable events of a contract in a calculation period as a
// destination of the layout-driven data import: a row without sequence
// takes the next free one of its contract and period.
#include <string>
#include <utility>
#include <vector>

#include "platform/screens/ImportarDados.h"

namespace staffdesk {

class TnMoxDMEventoVariavel : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "EVENTOVARIAVEL"; }
  bool Gravar(const std::vector<std::pair<std::string, pl::Variant>>& valores, const std::vector<std::string>& indice,
              bool podeAlterar) override;
};

}  // namespace staffdesk
