#pragma once
// "Consulta FAP": the FAP percentages stored for a year, per company and
// establishment, with the date, time, status and message of the last query
// of the rates. Read only.
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/Variantes.h"

namespace staffdesk {

// Status of the last query of a company's FAP rates (column STATUS of
// INTEGRACAOFAP), with the captions the consultation shows.
enum class TnStatusAPIFAP : int { Pendente = 0, Consultado = 1, Erro = 2, SemProcuracao = 3 };
// The caption of a status; "" for a value outside the list.
std::string NomeStatusAPIFAP(int status);
// The observation of a line: "Nenhuma observação" when both are empty, else
// "Status: <name>" and "Mensagem: <text>", joined by " - " when both are there.
std::string ObservacaoFAP(bool temStatus, int status, const std::string& observacao);

class TnMoxDPConsultaFAP : public pl::TnDMDovodOrozacxGrid {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ConfigurarCxGrid() override;
  void Executar() override;

  pl::TnClientDataSet& Dados() { return nClientDataSetIntegracaoFAP; }

 private:
  void Carregar();
  pl::TnClientDataSet nClientDataSetIntegracaoFAP;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
