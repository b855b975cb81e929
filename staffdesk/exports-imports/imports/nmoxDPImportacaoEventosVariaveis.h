#pragma once
// The variable events of one calculation period loaded from a spreadsheet
// saved as ";"-separated text (one line per employee, one column per event):
// the sheet is normalised into a CSV file with one import layout per event
// column and handed to the platform's data import; the same screen deletes
// what such imports wrote before.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"
#include "staffdesk/events/EventosMultiplosComum.h"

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
  // What the period holds of the sheet's events for its contracts, told
  // per event ("" when nothing); `importados` counts the rows of a sheet.
  std::string ResumoJaLancados(int& importados);
  std::string TextoJaLancados(const std::string& resumo, int importados) const;
  // Inside the import's transaction: the period's row locked (one import
  // of the period at a time) and the rows already there read again.
  void ConferirSobATrava();
  // The period's kind calculates every event of the sheet; no contract of
  // a line with figures was dismissed before the period; a contract in
  // more than one line is said.
  void ConferirPeriodoEContratos();
  void CriarLeiautes();
  void ImportarArquivosLayouts();
  void ExcluirEventosImportados();

  std::vector<std::string> FEventos, FReferencias, FArquivoNormalizado, FAvisos;
  const std::string& PastaTrabalho();
  // One event column's figures: per contract, the total as stored (hours
  // in minutes) and the sheet's lines that hold them.
  struct TLancamentosContrato {
    double Total = 0;
    std::vector<int> Linhas;
  };
  std::vector<std::map<int, TLancamentosContrato>> LancamentosDaPlanilha();
  std::vector<std::map<int, TLancamentosContrato>> FLancamentos;  // per event column

  eventos::TPeriodoEntrada FPeriodo;
  // The sheet's line of each data line of FArquivoNormalizado, in order.
  std::vector<int> FLinhasDaPlanilha;
  // What the check before the transaction found (and the clerk was told).
  std::string FResumoConferido;

  std::string FLocalArquivosLayout, FLocalArquivoNormalizado, FPastaTrabalho;
  bool FExcluirRegistrosAnterior = false;
};

}  // namespace staffdesk
