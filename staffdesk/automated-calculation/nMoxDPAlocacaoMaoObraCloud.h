#pragma once
// Allocation of a company's employees to a service taker for a period,
// through pending rows kept in ALOCACAOMAOOBRA: "Vincular" turns employee
// rows into pending allocations, "Desvincular" drops ticked ones, "Gravar"
// stores them in FUNCOUTRAEMP (and FUNCLOCAL when a branch is given).
#include <memory>
#include <set>
#include <span>
#include <string>

#include "platform/core/DateUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"
#include "platform/ui/Aviso.h"

namespace staffdesk {

// The admission date from which a temporary worker (eSocial category 106)
// may not be allocated to a taker with the establishment's own registration.
pl::TDateTime PegarDataCorteTemporario(int empresa);

class TnMoxDPAlocacaoMaoObraCloud : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::vector<std::string> PegarRelatorios() const override {
    return {"nmoxRRFuncionario001", "nmoxRRFuncionario005", "nmoxRRFuncionario006"};
  }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  void actVincularExecute();
  void actDesvincularExecute();
  void actGravarAlocacoesExecute();

  pl::TnClientDataSet& cdsFuncionario() { return FFuncionario; }
  pl::TnClientDataSet& cdsLocacao() { return FLocacao; }

 private:
  static const pl::ParamItemDef Form[];
  int Empresa() const;
  void LerParametros();
  std::string CondicaoPendentes(const std::string& contratos) const;
  void LimparLocacoesPendentes();
  void CarregarLocacoes();
  void CarregarFuncionarios();
  void AvisarTemporariosMesmaInscricao();
  void VincularFuncionarios();
  void ExcluirLocacoesSelecionadas();
  void GravarLocacoes();
  bool ConfirmarDuracaoContrato(pl::TnClientDataSet& pendentes);
  std::string DescricaoOrganograma(int empresa, int estab, const std::string& classif) const;

  pl::TnClientDataSet FFuncionario;
  pl::TnClientDataSet FLocacao;
  int FCodigoOutEmp = 0;
  long long FCodigoCentroCusto = 0;
  int FCodigoMotivo = 0;
  pl::TDateTime FDataInicial = 0;
  pl::TDateTime FDataFinal = 0;
  int FCodigoEstab = 0;
  std::string FOrganograma;
  bool FEhExecutar = false;
};

}  // namespace staffdesk
