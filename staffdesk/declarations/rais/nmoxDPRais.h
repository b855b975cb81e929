#pragma once
// The RAIS declaration file of a base year (Normal or Genérico), written from
// the rows the RAIS data screen stored: a header, each chosen establishment
// with its employees, and a trailer. The written establishments are marked
// delivered (or not) together with the complete file.
#include <span>
#include <string>

#include "staffdesk/declarations/DeclaracaoTela.h"

namespace staffdesk {

class TnmoxDPRais : public TnDMDeclaracao {
 public:
  TnmoxDPRais();
  ~TnmoxDPRais() override;

  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void npqDovodOrozaParamChange(pl::TnpqParamItem& item) override;
  void Refresh() override;
  void ValidarDado() override;
  void Executar() override;

  // The file of the run: folder, "RAIS", "Gen" for the Genérico variant,
  // the base year, ".TXT".
  static std::string NomeArquivo(const std::string& pasta, int anoBase, bool generico);

 private:
  std::string FPastaUltima;  // folder of the last run
};

}  // namespace staffdesk
