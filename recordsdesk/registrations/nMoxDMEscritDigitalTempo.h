#pragma once
// Settings of the eSocial and EFD-Reinf transmission: the time manager
// (one row the service monitor reads when it starts), the send order of
// the event kinds with the time or business day from which each may be
// sent, and the precedence rules between event kinds. Rows are only
// changed here, never created or deleted.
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
  // With the transmission monitor in use every field is read only.
  void DataModuleCreate() override;
  // The send order of the module the host runs is shown under the row.
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void nClientDataSetBeforeInsert(pl::TnClientDataSet& ds) override;
  void nClientDataSetBeforeDelete(pl::TnClientDataSet& ds) override;
  // The send-order module embedded in the form ("" none).
  std::string DetalheEmbutido;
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
