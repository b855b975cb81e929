#pragma once
// The eSocial side of deleting a contract: the checks that refuse the
// deletion while transactions of the contract are being worked or were sent,
// the question about a preliminary registration already sent, and the
// exclusion events the deletion generates for what the government holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
}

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
  // Before the contract's rows are deleted (they take the data rows of its
  // eSocial events with them): what the later steps need of it, its CPF,
  // registration number, first month, processed admission (S-2200/S-2300)
  // and, with `excluirS2190`, its processed preliminary registrations.
  void Preparar(bool excluirS2190);
  // Before the rows go: the contract's S-2200/S-2300 not sent yet are
  // withdrawn ("Excluída Não Processada"): once sent nothing could exclude
  // them.
  std::vector<std::string> RetirarPendentes() const;
  // After the rows went: the worker's S-1200/S-1210 are per CPF. Each one in
  // force from the contract's first month is built again from the payroll
  // as it is now: what still says the same stays; what now declares the
  // worker's other contracts alone is rectified (processed) or generated
  // again (never sent); what declares nothing any more is excluded (S-3000
  // of the last processed receipt) or withdrawn. A period whose closing
  // eSocial processed is reopened (S-1298) before and closed again (S-1299)
  // after; a closing not sent yet is replaced by one recorded after them.
  // The payments (S-1210) of a period go before its remunerations (S-1200).
  std::vector<std::string> AcertarS1200S1210() const;
  // After the rows went, with what Preparar kept: the S-3000 of the
  // preliminary registrations, of the admission (S-2200) and of the worker
  // without bond (S-2300).
  void TratarS2190() const;
  void ExcluirS2200() const;
  void ExcluirS2300() const;

 private:
  std::string CondicaoReferencias() const;
  int empresa_, contrato_;
  // Kept by Preparar.
  std::string cpf_, matricula_;
  pl::TDateTime inicio_ = 0;  // first day of its first location month; 0: none
  std::int64_t s2200_ = 0, s2300_ = 0;
  std::shared_ptr<pl::TnClientDataSet> s2190_;
};

}  // namespace staffdesk
