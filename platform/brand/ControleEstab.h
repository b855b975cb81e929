#pragma once
// Establishment control: settings of a company's establishment read by name
// (its own columns of ESTAB and the accounting ones of CFGESTABCTB, e.g.
// "UsaContabilidade", "DataInicialExerc", "DataFinalExerc"), and the company
// options in force at a date (CFGEMPRESAMOXOPCAO).
#include <functional>
#include <string_view>

#include "platform/core/Variant.h"

namespace pl {

class TnDMControleEstab {
 public:
  // The setting of the establishment; Null when the establishment or the
  // value is missing. Raises for a name that is not a column name.
  Variant Valor(int codigoEmpresa, int codigoEstab, std::string_view campo) const;
  // "1"/1 is true; anything else, or nothing, false.
  bool AsBoolean(int codigoEmpresa, int codigoEstab, std::string_view campo) const;
  // 0 when missing.
  TDateTime AsDateTime(int codigoEmpresa, int codigoEstab, std::string_view campo) const;
};

// The process-wide establishment control.
TnDMControleEstab* ControleEstab();

// GPS split setting (QUEBRAGPS) of the company's options in force at the
// date (the latest DATAOPCAO not after it); 0 when none.
int PegarQuebraGPS(int codigoEmpresa, TDateTime data);

// Substituto: the cross compensation between establishments — not built; no company is configured for it.
// Tests may set an answer of their own (an empty function restores the default).
bool EmpresaConfigParaCompCruzada(int codigoEmpresa, double compet);
void DefinirEmpresaConfigParaCompCruzada(std::function<bool(int, double)> f);

}  // namespace pl
