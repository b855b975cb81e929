#pragma once
// The eSocial side of deleting a contract: the checks that refuse the
// deletion while transactions of the contract are being worked or were sent,
// the question about a preliminary registration already sent, and the
// exclusion events the deletion generates for what the government holds.
#include <string>
#include <vector>

namespace staffdesk {

class TnMoxExcluirFuncESocial {
 public:
  TnMoxExcluirFuncESocial(int empresa, int contrato) : empresa_(empresa), contrato_(contrato) {}

  // Raises the work-area message while a transaction of the company that
  // names the contract or its CPF is scheduled, on demand, validated, in a
  // batch or processed (statuses 0, 1, 4, 7, 8, 15); S-2200 and S-2300 are
  // left out, and an S-1200/S-1210 naming the contract counts only validated
  // or in a batch (the deletion withdraws the pending ones and excludes the
  // processed ones).
  void ValidarAreaTrabalho() const;
  // Raises while transactions already sent concern the contract: a
  // processed non-periodic event, a periodic one after the contract's first
  // month, an S-1200/S-1210/S-2200/S-2300 validated or in a batch.
  void ValidarTransacoesEnviadas() const;
  // With S-2190 transactions sent for the contract, asks whether the
  // preliminary registration goes too. Returns whether it does; aborts
  // silently when the user declines under technical note 06/2022.
  // `manterPreliminar` becomes true when the user keeps it.
  bool PerguntarCadastroPreliminar(bool& manterPreliminar) const;

  // Handler steps, inside the deletion's transaction. Each returns what
  // the summary says of it.
  // The worker's S-1200/S-1210 (from the contract's first month) and the
  // contract's S-2200/S-2300 not sent yet are withdrawn ("Excluída Não
  // Processada"): once sent nothing could exclude them. The payroll marks of
  // the worker's other contracts in those competences are cleared, so that
  // their remuneration and payment are generated again.
  std::vector<std::string> RetirarPendentes() const;
  // The S-3000 of the worker's last processed S-1200/S-1210 of each period;
  // a period whose closing eSocial processed is reopened (S-1298) before
  // them and closed again (S-1299) after them; a closing not sent yet is
  // replaced by one after them.
  std::vector<std::string> ExcluirS1200S1210() const;
  void TratarS2190(bool excluirS2190) const;
  void ExcluirS2200() const;
  void ExcluirS2300() const;

 private:
  std::string CondicaoReferencias() const;
  int empresa_, contrato_;
};

}  // namespace staffdesk
