#include "wagebase/dctfweb/nMoxStatusDCTFWeb.h"

TnMoxStatusesDCTFWeb::TnMoxStatusesDCTFWeb() {
  auto add = [this](TnStatusDCTFWeb s, const char* d, std::uint8_t img, std::int16_t imgDM) {
    FTabela.emplace(s, std::make_unique<TnMoxStatusDCTFWeb>(d, img, imgDM));
  };
  add(sdwSemProcessamento, "Não encontrado Tovaris e eSocial!", 36, 347);
  add(sdwSemProcessamentoTovaris, "Não encontrado Tovaris!", 20, 345);
  add(sdwSemProcessamentoeSocial, "Não encontrado eSocial!", 19, 344);
  add(sdwDiferente, "Os valores apurados entre o sistema e o eSocial estão diferentes!", 31, 346);
  add(sdwDiferencaCentavos, "Os valores apurados entre o sistema e o eSocial estão com diferença de centavos!", 72,
      89);
  add(sdwIgual, "Os valores apurados entre o sistema e o eSocial estão iguais!", 49, 348);
}
