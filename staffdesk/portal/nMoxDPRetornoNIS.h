#pragma once
// "Arquivo Retorno": reads the NIS service's return file for the selected
// companies, lists the rejected data by company, worker and field, offers to
// store the NIS numbers the service assigned, and prints the listing.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/Variantes.h"
#include "staffdesk/portal/nMoxFrmConsultaErroNIS.h"

namespace staffdesk {

class TnMoxDPRetornoNIS : public pl::TnDMDovodOrozaTab {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  TnMoxFrmConsultaErroNIS& Listagem() { return listagem_; }
  // One NIS result: return code, NIS as 999.99999.99.9, person, name, company, contract.
  struct TResultadoNis {
    std::string Retorno, Nis, Pessoa, Nome, Empresa, Contrato;
  };
  const std::vector<TResultadoNis>& Resultados() const { return resultados_; }

 private:
  void LerRetornoNis(const std::string& arquivo, const std::string& condicaoEmpresa);
  void ImportarPisRetorno();

  TnMoxFrmConsultaErroNIS listagem_;
  std::vector<TResultadoNis> resultados_;
  std::string dataCadPis_;  // dd/mm/yyyy of the registration; empty when the file has none
};

}  // namespace staffdesk
