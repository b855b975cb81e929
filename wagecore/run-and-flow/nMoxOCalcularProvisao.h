#pragma once
// The provision calculators a provision run hands the employee's events to.
// They belong to the provisions, which are not built yet: the run holds them
// through these interfaces and a test gives its own.
#include <string>

// Substituto: the classic provision calculator (13th salary or vacation).
class TCalcularProvisao {
 public:
  virtual ~TCalcularProvisao() = default;
  virtual void IniciarProvisao(const std::string& nome, int codigoEstab, int classifOrgan) = 0;
  virtual void Calcular() = 0;
  // A 13th-salary provision (else a vacation one).
  virtual bool EhProvisao13() const = 0;
  bool FForcarFecham = false;  // forces the closing of the provision
};

// The vacation provision in days (through its interface).
#include "wagecore/provisions/ferias-em-dias/nMoxCalcularProvisaoFeriasEmDias.h"
