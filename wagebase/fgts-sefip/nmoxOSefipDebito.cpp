#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"

#include <mutex>
#include <utility>

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace {
// Built on first use: the module's unit installs its link while the
// program's statics are being initialised.
struct TEstadoLigacao {
  std::mutex mutex;
  TnLigacaoDebitoFGTS ligacao;
};
TEstadoLigacao& EstadoLigacao() {
  static TEstadoLigacao estado;
  return estado;
}
}  // namespace

void RegistrarLigacaoDebitoFGTS(TnLigacaoDebitoFGTS ligacao) {
  auto& e = EstadoLigacao();
  std::lock_guard<std::mutex> trava(e.mutex);
  e.ligacao = std::move(ligacao);
}

const TnLigacaoDebitoFGTS& LigacaoDebitoFGTS() {
  auto& e = EstadoLigacao();
  std::lock_guard<std::mutex> trava(e.mutex);
  if (!e.ligacao.SetPropriedades || !e.ligacao.cdsFGTSFunc) NaoDisponivel("TnMoxDPGerarDebitoFGTS.cdsFGTSFunc");
  return e.ligacao;
}
