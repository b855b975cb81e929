#include "platform/ledger/eSocialReplicarTransferencia.h"

namespace pl {

std::vector<TnReplicacaoTransferenciaFilial>& TnMoxeSocialGravarEventosGeral::Replicacoes() {
  static std::vector<TnReplicacaoTransferenciaFilial> lista;
  return lista;
}

void TnMoxeSocialGravarEventosGeral::ReplicarTransacaoContratoTransferenciaFilial(int codigoEmpresa,
                                                                                  int codigoFuncContrOrig,
                                                                                  int codigoFuncContrDest) {
  Replicacoes().push_back({codigoEmpresa, codigoFuncContrOrig, codigoFuncContrDest});
}

}  // namespace pl
