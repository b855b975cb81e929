#pragma once
// Settings of the eSocial and EFD-Reinf transmission: the time manager
// (one row the service monitor reads when it starts), the send order of
// the event kinds with the time or business day from which each may be
// sent, and the precedence rules between event kinds. Rows are only
// changed here, never created or deleted.
#include <memory>
#include <string>
#include <vector>

#include "recordsdesk/registrations/nMoxDMCadastros.h"

namespace recordsdesk {

class TnMoxDMEscritDigitalTempo : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kSemNovos =
      "Esta configuração não suporta novos registros. \r\nAltere a configuração atual e reinicie o aplicativo "
      "\"relaymon.exe\" \r\npara que a nova configuração seja aplicada.";
  static constexpr const char* kNaoExcluir = "Esta configuração não pode ser excluída.";
  TnMoxDMEscritDigitalTempo() : TnMoxDMCadastroCatalogo("TnMoxDMEscritDigitalTempo") {}
  ~TnMoxDMEscritDigitalTempo() override;
  // With the transmission monitor in use every field is read only.
  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  // The send order of the module the host runs is shown under the row: the
  // send-order module is created and kept for the form's lifetime, and its
  // grid (ESOCIALPRECED) is also a grid of this form, listed and edited
  // with it through the module's own checks.
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) override;
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
  // The row, then the send order shown under it.
  std::vector<std::string> GravarSaidas() override;
  // The send-order module embedded in the form ("" none) and the module
  // itself (null when none).
  std::string DetalheEmbutido;
  pl::TnDMClientDataSetCadastro* Detalhe() const noexcept { return detalhe_.get(); }

 private:
  void LiberarDetalhe();
  std::unique_ptr<pl::TnDMClientDataSetCadastro> detalhe_;
  bool detalheCriado_ = false;  // AfterConstruction ran (BeforeDestruction is owed)
  std::string gradeDetalhe_;    // the detail's grid on this form
};

// Whether the eSocial configuration uses the transmission monitor.
bool UtilizaMonitorTransmissaoEventos();

class TnMoxDMeSocialPrecedeSocial : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kSoEditar = "Esta configuração só pode ser editada.";
  static constexpr const char* kForaDeOrdem =
      "O horário/dia do evento atual não pode ser menor que o evento anterior. Favor revisar.";
  TnMoxDMeSocialPrecedeSocial() : TnMoxDMCadastroCatalogo("TnMoxDMeSocialPrecedeSocial") {}
  void nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) override;
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
  void nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao, bool& aplicado) override;
  // An event sent earlier may not be sent at a later time or business day
  // than the current one, nor a later one earlier.
  void ValidarPrecedencia();
  static std::string PegarSqlValidarPrecedencia();
  std::vector<pl::Variant> PegarParametrosValidarPrecedencia();
};

class TnMoxDMeSocialPrecedEFDReinf : public TnMoxDMCadastroCatalogo {
 public:
  TnMoxDMeSocialPrecedEFDReinf() : TnMoxDMCadastroCatalogo("TnMoxDMeSocialPrecedEFDReinf") {}
  void nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) override;
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
};

class TnmoxDMeSocialPrecedRegra : public TnMoxDMCadastroCatalogo {
 public:
  static constexpr const char* kNaoPermitido = "Não é permitido Inserir ou Alterar Dados";
  TnmoxDMeSocialPrecedRegra() : TnMoxDMCadastroCatalogo("TnmoxDMeSocialPrecedRegra") {}
  void ValidarDado() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void nDataSetProviderBeforeUpdateRecord(pl::TnClientDataSet& ds, bool inclusao, bool& aplicado) override;
};

}  // namespace recordsdesk
