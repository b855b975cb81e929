#pragma once
// Rules shared by the units of procedure 082.
#include <string>

class TCalculoContainer;

namespace proced082 {

// The six amounts of an accumulator event; zero when it is missing.
struct TValoresAcumulador {
  double Base = 0, Referencia = 0, Valor = 0;
  double DifBase = 0, DifReferencia = 0, DifValor = 0;
};
TValoresAcumulador Acumulador(TCalculoContainer& c, int codigo);

// The first event whose structure begins with `estrut`; 0 when none.
int EventoDaEstrutura(TCalculoContainer& c, const std::string& estrut);
// "code - description" of an event.
std::string LinhaEvento(TCalculoContainer& c, int codigo);
// Moves the memory lines of an accumulated amount (kind 1 to 6) under the
// current event's line.
void MoverMemoriaAcumulador(TCalculoContainer& c, int codigo, int tipo);

}  // namespace proced082
