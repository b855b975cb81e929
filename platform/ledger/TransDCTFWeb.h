#pragma once
// The DCTFWeb transmission component: whether the DCTFWeb is transmitted
// immediately with the closing of the periodic events at a date.
#include <memory>
#include <string_view>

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
  // Substituto: the eSocial transmission machinery's rule — answers from the active company's configuration
  // ("gCodigoEmpresaAtiva"): immediate transmission is in force when its phasing group already sends the
  // periodic events (ESOCIALFASEAMENTO kind 3) at the date.
  static std::unique_ptr<ITransDCTFWeb> New();

  // Whether immediate transmission applies to the companies (a selection
  // text; empty: the active company, as the rule above) at the competence:
  // every company of the selection with an eSocial configuration has its
  // phasing group already sending the periodic events at that date, and at
  // least one has.
  static bool TransmissaoDCTFWebVigente(std::string_view empresas, TDateTime compet);
  // The answer the screens offer by default to the immediate-transmission
  // question: yes (1) where it applies, else no (0).
  static int RespostaPadrao(std::string_view empresas, TDateTime compet);
};

}  // namespace pl
