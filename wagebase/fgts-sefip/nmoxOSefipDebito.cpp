#include "wagebase/fgts-sefip/nmoxOSefipDebito.h"

#include <mutex>
#include <utility>

#include "wagebase/payroll-records/NaoDisponivel.h"

namespace {
std::mutex mutexLigacao;
TnLigacaoDebitoFGTS ligacaoDebito;
}  // namespace

void RegistrarLigacaoDebitoFGTS(TnLigacaoDebitoFGTS ligacao) {
  std::lock_guard<std::mutex> trava(mutexLigacao);
  ligacaoDebito = std::move(ligacao);
}

const TnLigacaoDebitoFGTS& LigacaoDebitoFGTS() {
  std::lock_guard<std::mutex> trava(mutexLigacao);
  // Substituto: the FGTS debit module registers its link when it is built.
  if (!ligacaoDebito.SetPropriedades || !ligacaoDebito.cdsFGTSFunc)
    NaoDisponivel("TnMoxDPGerarDebitoFGTS.cdsFGTSFunc");
  return ligacaoDebito;
}
