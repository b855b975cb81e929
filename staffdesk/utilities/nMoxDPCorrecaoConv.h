#pragma once
// "Correção Conversão GPS": repairs GPS debits that a data conversion left
// accumulating into the next GPS: the company's debit clean-up for the
// month of the correction date, then the accumulation keys and the debit
// form of the stored debits, for one company or for all.
#include <span>
#include <string>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnMoxDPCorrecaoConv : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Executar() override;

 private:
  static const pl::ParamItemDef Form[];
};

// "Excluir Eventos do Cálculo": deletes calculated events of a company,
// optionally of chosen contracts, periods and events, after a warning.
class TnMoxDPExcluirEventos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return "CodigoEmpresa"; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void AntesExecutareAbrirTransacao() override;
  void Executar() override;

 private:
  // The calculated events of the selection (a condition without "where").
  std::string Filtro() const;
  static const pl::ParamItemDef Form[];
};

}  // namespace staffdesk
