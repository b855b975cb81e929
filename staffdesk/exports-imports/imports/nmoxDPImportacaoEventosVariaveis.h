#pragma once
// The variable events of one calculation period loaded from a spreadsheet
// saved as ";"-separated text (one line per employee, one column per event):
// the sheet is normalised into a CSV file with one import layout per event
// column and handed to the platform's data import; the same screen deletes
// what such imports wrote before.
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace staffdesk {

class TnmoxDPImportacaoEventosVariaveis : public pl::TnDMDovodOroza {
 public:
  ~TnmoxDPImportacaoEventosVariaveis() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void ValidarDado() override;
  void Executar() override;

  // The files of the last import run, in a folder of this screen's own
  // (they hold the employees' values), removed with the screen.
  const std::string& LocalArquivoNormalizado() const noexcept { return FLocalArquivoNormalizado; }
  const std::string& LocalArquivosLayout() const noexcept { return FLocalArquivosLayout; }

 private:
  static const pl::ParamItemDef Form[];
  void DoProcess();
  void NormalizarArquivo();
  bool ValidarEventosReferencias();
  bool HoraNormal();
  bool ConferirJaLancados();
  void CriarLeiautes();
  void ImportarArquivosLayouts();
  void ExcluirEventosImportados();

  std::vector<std::string> FEventos, FReferencias, FArquivoNormalizado, FAvisos;
  const std::string& PastaTrabalho();

  std::string FLocalArquivosLayout, FLocalArquivoNormalizado, FPastaTrabalho;
  bool FExcluirRegistrosAnterior = false;
};

}  // namespace staffdesk
