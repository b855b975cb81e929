#pragma once
// "Simulação de convocação": what calling intermittent workers from one date
// to another would cost. A temporary convocation is created, the workers
// linked, their receipts calculated month by month with their benefits and
// vouchers, the results copied into the report's datasets, and everything
// written is rolled back.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

enum class TpParamsQuebra { Nenhuma, Filial, Organograma };

class TnMoxDPSimulaConvocacaoRel : public pl::TnDMDovodOroza {
 public:
  TnMoxDPSimulaConvocacaoRel();
  ~TnMoxDPSimulaConvocacaoRel() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // The report's datasets by name (cdsFilial, cdsOrganograma, cdsFuncionario,
  // cdsCompetenciaFuncionario, cdsBeneficios, cdsFgtsInss, cdsEventoProvento,
  // cdsEventoDesconto, cdsEvento).
  pl::TnClientDataSet& DataSet(const std::string& nome);
  const std::vector<pl::TDateTime>& Competencias() const { return ListaCompetencias; }

 private:
  static const pl::ParamItemDef Form[];
  void CriarDataSets();
  void Simular();
  void LancarConvocacao();
  void CalcularRecibos();
  void CalcularBeneficios(const char* classe);
  void PreencherDataSets();
  void PreencherEventos();

  int FCodigoEmpresa = 0;
  pl::TDateTime FDataEmissao = 0, FDataInicial = 0, FDataFinal = 0;
  TpParamsQuebra FQuebra = TpParamsQuebra::Nenhuma, FQuebraPagina = TpParamsQuebra::Nenhuma;
  int FCodigoConvocacao = 0;
  std::vector<pl::TDateTime> ListaCompetencias;
  std::string FFiltroEmpresa, FFiltroFilial, FFiltroOrganograma, FFiltroContrato, FFiltroEscala, FFiltroCargo,
      FFiltroConvocacao, FFiltroEventosDescontos;
  std::vector<std::pair<std::string, std::unique_ptr<pl::TnClientDataSet>>> FDataSets;
};

}  // namespace staffdesk
