#pragma once
// The reports of the occupational-safety import: the refused events with
// their messages, and the transactions the import wrote with their returns.
#include <memory>
#include <span>
#include <string>

#include "platform/data/ClientDataSet.h"
#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPRelatorioImportacaoSSTXML : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  void Executar() override;
  // The refusals of an import keep the company the file named, registered
  // or not (0 when none): the company item filters them as typed.
  bool ConferirSelecaoDoItem(const pl::TnpqParamItem& item) const override;

  pl::TnClientDataSet cdsMensagensSST;

 private:
  static const pl::ParamItemDef Form[];
  void Carregar();
  std::unique_ptr<pl::TnClientDataSet> FDadosMensagens;
};

// The SQL texts of the transaction report; each ends in the SST import
// condition, a "%s" for the filter and "ORDER BY 1, 2".
class TnMoxConstSqlRelatorioImportacaoSSTTransacao {
 public:
  static std::string GetSqlTransacaoSST();
  static std::string GetSqlTransacaoRetorno();
};

class TnMoxDPRelatorioImportacaoSSTTransacao : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  void Executar() override;

  pl::TnClientDataSet cdsTransacaoSST;
  pl::TnClientDataSet cdsTransacaoRetorno;

 private:
  static const pl::ParamItemDef Form[];
  void Carregar();
  std::unique_ptr<pl::TnClientDataSet> FDadosTransacaoSST, FDadosTransacaoRetorno;
};

}  // namespace staffdesk
