#pragma once
// Stand-ins for modules of the suite that the FGTS debit reaches by class
// name: the tax-control views of the FGTS debits (the due-date generation,
// once one of them, is nKivDPGerarVencImp.h). They are registered by this library; a real module registered
// later under the same name takes their place.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/screens/DM.h"
#include "wagebase/fgts-sefip/nKivDPGerarVencImp.h"

namespace pl {
class TnClientDataSet;
}

// Substituto: a registration or credit screen of the suite's tax-control
// module, opened by class name on one debit — it accepts the mode, the
// manual selection check and the key it is positioned on, and records each
// request in Pedidos(). Its rows are those the installed source gives
// (FonteDados, the module's data when it is present); without a source it
// opens empty and refuses to be shown ("<Classe>.ShowModal: não disponível
// ainda"), so that no caller takes an empty screen for a deleted record.
class TnCtrDMCadastroSubstituto : public pl::TnDM {
 public:
  TnCtrDMCadastroSubstituto();
  ~TnCtrDMCadastroSubstituto() override;
  void SetModo(std::string_view modo);
  const std::string& Modo() const { return modo_; }
  void SetVerificaSelecaoManual(std::string_view campos);
  const std::string& VerificaSelecaoManual() const { return selecao_; }
  pl::TnClientDataSet& DataSet() { return *ds_; }
  // Opens the dataset when closed, from the source.
  void RefreshDataSet();
  // Positions the dataset on the key ("A;B" fields, one value each).
  bool Localizar(std::string_view campos, const std::vector<pl::Variant>& valores);
  // The modal form: the source's OnMostrar plays what the user does.
  void ShowModal();

  struct TnFonte {
    std::function<void(TnCtrDMCadastroSubstituto&)> Abrir;    // fills DataSet()
    std::function<void(TnCtrDMCadastroSubstituto&)> Mostrar;  // while shown
  };
  // The source of a class (by name, ignoring case); empty when none.
  static void SetFonteDados(std::string_view classe, TnFonte fonte);
  static void LimparFontesDados();
  // "Classe: pedido" lines, in order.
  static std::vector<std::string>& Pedidos();

 private:
  void Registrar(const std::string& pedido);
  std::unique_ptr<pl::TnClientDataSet> ds_;
  std::string modo_;
  std::string selecao_;
};

// Substituto: the tax-control views of the FGTS debits and their employee lines — refreshing them does
// nothing here.
class TnCtrDMDebitoFGTS : public TnCtrDMCadastroSubstituto {};
class TnCtrDCDebitoFGTS : public pl::TnDM {};
class TnCtrDMDebitoFGTSFunc : public pl::TnDM {};
class TnCtrDCDebitoFGTSFunc : public pl::TnDM {};
