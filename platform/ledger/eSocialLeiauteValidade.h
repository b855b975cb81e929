#pragma once
// The date from which a company's eSocial layout configuration holds, and
// whether the union-contribution incidence applies under the simplified
// layout.
#include "platform/core/DateUtils.h"

namespace pl {

class TneSocialVersaoLeiauteCfg {
 public:
  // The start of the company's eSocial configuration in force today (ESOCIALCFG.DATAINICIAL); 0 when it has
  // none.
  static TDateTime PegarDataCompetenciaValida(int empresa);
};

// True when the active company reports under the simplified layout (S-1.0 or later), where the CONTRSIND
// incidence codes are valid.
bool EhIncidenciaCONTRSINDValidaLeiauteSimplificado();

}  // namespace pl
