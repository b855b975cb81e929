#pragma once
// Whether the benefit-code field of an event entry is enabled: only events of
// the structures that carry a benefit code use it. One process-wide instance
// keeps the events with their structures until CarregarEventos reloads them.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

class TnMoxUtilEventoCodBenef {
 public:
  // The structures that use a benefit code, compared whole and case-sensitively.
  static constexpr std::array<const char*, 11> EstruturaLista{
      "96.02.01", "97.02.01", "97.02.02", "97.02.03", "97.02.04", "97.02.05",
      "97.02.06", "97.02.07", "97.02.08", "97.02.09", "97.02.10"};

  // Registers itself in the utility registry; the destructor removes it.
  TnMoxUtilEventoCodBenef();
  ~TnMoxUtilEventoCodBenef();
  TnMoxUtilEventoCodBenef(const TnMoxUtilEventoCodBenef&) = delete;
  TnMoxUtilEventoCodBenef& operator=(const TnMoxUtilEventoCodBenef&) = delete;

  // The event asked about, its structure and whether it was found.
  std::int32_t CodigoEvento = 0;
  std::string EstruturaEvento;
  bool Evento = false;

  // True when the event (a code, 0 when it is not a number) exists and its
  // structure uses a benefit code. Codes of 0 or less answer false without
  // reading anything. The events are loaded on first need.
  bool HabilitarEnabledCodigoBenef(const pl::Variant& ACodigoEvento);
  // Frees and reloads the events.
  void CarregarEventos();
  // True when the event already looked up exists and its structure uses a
  // benefit code.
  bool VerificarEstruturaUsaCodBenef() const;
  // The events loaded (nullptr before the first load).
  pl::TnClientDataSet* CurEvento() const { return FCurEvento.get(); }

 private:
  std::unique_ptr<pl::TnClientDataSet> FCurEvento;
};

// The process-wide instance, created on first use.
TnMoxUtilEventoCodBenef& UtilEventoCodBenef();

// The field-expression function ESTRUTURAUSACODBENEF: its first argument is
// the event code; answers the process-wide instance's boolean. The plug-ins
// register it under this name for their parameter forms.
inline constexpr const char* kFuncaoEstruturaUsaCodBenef = "ESTRUTURAUSACODBENEF";
pl::Variant EstruturaUsaCodBenef(const std::vector<std::string>& params);

// Registers ESTRUTURAUSACODBENEF in a plug-in's field-expression module
// (pl::TFieldExpressionModule, or the process table).
template <class TRegistro>
void RegistrarEstruturaUsaCodBenef(TRegistro& registro) {
  registro.RegisterFunction(kFuncaoEstruturaUsaCodBenef, &EstruturaUsaCodBenef);
}
