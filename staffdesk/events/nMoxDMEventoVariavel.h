#pragma once
// The variable events of a contract in a calculation period as a
// destination of the layout-driven data import: a row without sequence
// takes the next free one of its contract and period.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/screens/ImportarDados.h"

namespace staffdesk {

class TnMoxDMEventoVariavel : public pl::TnDMDestinoImportacao {
 public:
  std::string Tabela() const override { return "EVENTOVARIAVEL"; }
  bool Gravar(const std::vector<std::pair<std::string, pl::Variant>>& valores, const std::vector<std::string>& indice,
              bool podeAlterar) override;

 private:
  // What one import learnt, so that a line costs the same however many
  // came before it: the next sequence of each contract and period (read
  // once, then counted), the contracts and events found.
  std::map<std::tuple<long long, long long, long long>, int> proximaSeq_;
  std::set<std::pair<long long, long long>> contratos_;
  std::set<long long> eventos_;
};

}  // namespace staffdesk
