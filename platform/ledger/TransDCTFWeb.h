#pragma once
// The DCTFWeb transmission component: whether the DCTFWeb is transmitted
// immediately with the closing of the periodic events at a date.
#include <memory>

#include "platform/core/Variant.h"

namespace pl {

class IRegraTransDCTFWeb {
 public:
  virtual ~IRegraTransDCTFWeb() = default;
  virtual bool TransmissaoImediata() const = 0;
};

class ITransDCTFWeb {
 public:
  virtual ~ITransDCTFWeb() = default;
  // The rule in force at the date.
  virtual std::unique_ptr<IRegraTransDCTFWeb> RegraVigente(TDateTime data) = 0;
};

class TTransDCTFWeb {
 public:
  // Substituto: until the eSocial transmission machinery exists, the rule
  // answers from the active company's configuration ("gCodigoEmpresaAtiva"):
  // immediate transmission is in force when its phasing group already sends
  // the periodic events (ESOCIALFASEAMENTO kind 3) at the date.
  static std::unique_ptr<ITransDCTFWeb> New();
};

}  // namespace pl
