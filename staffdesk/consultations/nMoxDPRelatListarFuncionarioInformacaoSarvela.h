#pragma once
// "Funcionários X Sarvela": the active contracts of the chosen companies with
// their employee-portal flag and e-mail, so the clerk finds who is not yet on
// the portal or has no address. One dataset for the report output.
#include <memory>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/screens/DM.h"

namespace pl {
class TnClientDataSet;
}

namespace staffdesk {

class TnMoxDPRelatListarFuncionarioInformacaoSarvela : public pl::TnDMDovodOroza {
 public:
  TnMoxDPRelatListarFuncionarioInformacaoSarvela();
  ~TnMoxDPRelatListarFuncionarioInformacaoSarvela() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;

  void LerParametros();
  std::string MontarFiltro() const;
  void CarregarDados();
  pl::TnClientDataSet& Dados() { return *FDados; }

 private:
  static const pl::ParamItemDef Form[];
  std::unique_ptr<pl::TnClientDataSet> FDados;
  pl::TDateTime FDataInicialAdmissao = 0;
  int FUtilizaSarvela = -1;
  bool FSomenteSemEmail = false;
  int FQuebraPagina = 0;
  std::string FEmpresas, FEstabs, FOrganogramas, FFuncionarios, FTiposContratos;
};

}  // namespace staffdesk
