#pragma once
// Reading the container's type totals without adding the missing ones.
#include <memory>
#include <vector>

class TSomaTipo;

namespace container_totais {

// The totals of types de..ate of an event (and class type) in a list sorted
// as TCalculoContainer::FTotaisTipo is: totais[t - de] is the total of type t,
// null when it has none yet (the total EncontrarTipo would add with zero
// amounts).
void TotaisDosTipos(const std::vector<std::unique_ptr<TSomaTipo>>& lista, int codigoEvento, int codigoProfTipoAula,
                    int de, int ate, const TSomaTipo** totais);

}  // namespace container_totais
