#pragma once
// The FEBRABAN 240-position records of a credit batch (file header, batch
// header, segments A and B, batch trailer, file trailer) as the 240 layouts
// of this system share them, field for field. A bank's layout declares only
// the fields where it differs: each field given replaces the fields of the
// shared record it overlaps; blanks and zeros it covers in part keep the rest
// of their positions. A record whose fields then leave a gap or overlap is
// refused when declared, as any record is.
#include <initializer_list>

#include "wagebase/banklayouts/ArquivoLeiaute.h"

namespace febraban240 {

// Segment A's DOC finality (P005 area, 218-219) and TED finality (P011,
// 220-224), for the layouts that write them over the shared blanks.
inline constexpr TnCampoLeiaute kFinalidadeDoc{218, 219, TnTipoCampo::Codigo, "FinalidadeDoc"};
inline constexpr TnCampoLeiaute kFinalidadeTed{220, 224, TnTipoCampo::Codigo, "FinalidadeTed"};

TnRegistroLeiaute HeaderArquivo(std::initializer_list<TnCampoLeiaute> trocas = {});
TnRegistroLeiaute HeaderLote(std::initializer_list<TnCampoLeiaute> trocas = {});
TnRegistroLeiaute SegmentoA(std::initializer_list<TnCampoLeiaute> trocas = {});
TnRegistroLeiaute SegmentoB(std::initializer_list<TnCampoLeiaute> trocas = {});
TnRegistroLeiaute TrailerLote(std::initializer_list<TnCampoLeiaute> trocas = {});
TnRegistroLeiaute TrailerArquivo(std::initializer_list<TnCampoLeiaute> trocas = {});

}  // namespace febraban240
