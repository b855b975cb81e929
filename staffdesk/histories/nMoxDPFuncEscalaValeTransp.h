#pragma once
// Transport-voucher scale history of many contracts, in two modes: Include
// opens, for every changed contract, an entry with the grid's scale from a
// start date (optionally with an end date); Exclude removes the listed
// contracts' current entries and reopens the previous ones.
#include <memory>
#include <span>
#include <string>

#include "staffdesk/histories/nMoxDPLancHistorico.h"

namespace staffdesk {

class TnMoxDPFuncEscalaValeTransp : public TnMoxDPLancHistorico {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CODIGOEMPRESA"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  // Removes the current entries of the listed contracts (the delete button).
  void ExcluirHistoricos();

 protected:
  void CriarCampos(pl::TnClientDataSet& ds) override;
  std::string CampoMarca() const override { return "RegistroAlterado"; }
  std::string CaptionAba() const override { return "Vale Transporte"; }
  std::string AliasData() const override { return "pDataInicial"; }
  std::string MensagemSemData() const override { return "É necessário informar a Data"; }
  bool OcultarExcluir() const override { return false; }
  std::string ColunasReadOnly() const override {
    return "CodigoEmpresa;CodigoFuncContr;NomeFuncContr;DataInicial;DataFinal;NomeEscalaValeTransp";
  }
  std::unique_ptr<pl::TnClientDataSet> Consultar(const std::string& filtro) override;
  std::string Filtro() const override { return {}; }
  void PreencherLinha(const pl::TnClientDataSet& q) override;
  void DepoisCarregar() override;
  void ValidarCampo(pl::TField& campo, const pl::Variant& valor) override;
  void AposMudarCampo(pl::TField& campo) override;
  std::string ColunaConsulta() const override { return "CodigoEscalaValeTransp"; }
  std::string ClasseConsulta() const override { return "TnMoxDCEscalaVT"; }
  std::string CampoConsulta() const override { return "CodigoEscVt"; }
  bool Gravavel() const override;
  void Inserir(int contrato) override;

 private:
  bool Exclusao() const { return operacao_ == 1; }
  int operacao_ = 0;
  pl::TDateTime dataFinal_ = 0;
  std::string destino_;
  // Of the last load: the entries after the start date and the calculated quantities on them.
  std::unique_ptr<pl::TnClientDataSet> posteriores_;
  std::unique_ptr<pl::TnClientDataSet> calculados_;
  pl::TnToolButton* excluir_ = nullptr;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
