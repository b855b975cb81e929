#pragma once
// The eSocial transactions of a contract carried over to the contract a
// branch transfer creates in the same company: eSocial knows one bond (the
// same registration number), so the new contract code takes the bond's
// admission and its later contract events as they stand.

namespace pl {

class TnMoxeSocialGravarEventosGeral {
 public:
  // Copies, inside the caller's transaction, every transaction that still
  // counts of the origin contract's admission (S-2200, S-2300), contract
  // changes (S-2206, S-2306) and leaves (S-2230): a new transaction of the
  // same event, status, receipt and XML, its detail row naming the
  // destination contract. A destination that has its admission already
  // gets nothing again. Returns how many transactions were copied.
  static int ReplicarTransacaoContratoTransferenciaFilial(int codigoEmpresa, int codigoFuncContrOrig,
                                                          int codigoFuncContrDest);
};

}  // namespace pl
