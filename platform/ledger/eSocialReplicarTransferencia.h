#pragma once
// The eSocial transaction of a contract carried over to the contract a
// branch transfer creates.
#include <vector>

namespace pl {

struct TnReplicacaoTransferenciaFilial {
  int CodigoEmpresa = 0;
  int CodigoFuncContrOrig = 0;
  int CodigoFuncContrDest = 0;
};

class TnMoxeSocialGravarEventosGeral {
 public:
  // Substituto: the eSocial event pieces of a transfer — this only records the call (Replicacoes); it writes
  // nothing in the eSocial tables.
  static void ReplicarTransacaoContratoTransferenciaFilial(int codigoEmpresa, int codigoFuncContrOrig,
                                                           int codigoFuncContrDest);
  // The calls recorded in this process, oldest first.
  static std::vector<TnReplicacaoTransferenciaFilial>& Replicacoes();
};

}  // namespace pl
