#pragma once
// The provision calculators a provision run hands the employee's events to.
// They belong to the provisions, which are not built yet: the run holds them
// through these interfaces and a test gives its own.
#include <string>

// The classic provision calculator (13th salary or vacation).
#include "wagecore/provisions/classica/CalcularProvisao.h"

// Substituto: the vacation provision in working days.
class TnMoxCalcularProvisaoFeriasEmDias {
 public:
  virtual ~TnMoxCalcularProvisaoFeriasEmDias() = default;
  virtual void IniciarProvisao(int codigoEstab, int classifOrgan) = 0;
  virtual void Calcular() = 0;
  virtual void FinalizarProvisao() = 0;
};
