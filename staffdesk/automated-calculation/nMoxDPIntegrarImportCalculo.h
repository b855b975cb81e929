#pragma once
// Integration of the events an outside system delivered into the import
// tables (calculated, vacation and termination events): the outside event
// codes are translated through EVENTORELAC, and each kind with rows is
// written to a pipe-delimited data file and a layout file in the temporary
// folder and stored by the layout-driven data import.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/screens/DM.h"

namespace pl {
class TnAviso;
class TnClientDataSet;
class TnFraProgresso;
}  // namespace pl

namespace staffdesk {

class TnMoxDPIntegrarImportCalculo : public pl::TnDMDovodOroza {
 public:
  TnMoxDPIntegrarImportCalculo();
  ~TnMoxDPIntegrarImportCalculo() override;
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void Executar() override;

  // Kinds of calculation of the check list "Tipo de Cálculo".
  enum TipoImportacao { tiFolha = 1, tiFerias = 2, tiRescisao = 3 };

  // The pieces of a run, public for the tests.
  static std::string PegarIdentificadorRegistro(int referenciaEvento);
  static std::string LinhaCabecalho(int tipo);
  // The data line of the cursor's current row, ending with CR LF.
  static std::string MontarLinha(int tipo, const pl::TnClientDataSet& ds);
  // The layout text of the kind for the "Converter Referência" value (1 to 3).
  static std::string TextoLayout(int tipo, int converterReferencia);
  std::string PegarFiltroImportacao();
  const std::string& EventosSemRelacionamento() const { return FEventosSemRelacionamento; }
  // The data and layout files written by the last run, in order, in the
  // run's output folder (named in the summary).
  const std::vector<std::string>& ArquivosGerados() const { return FArquivosGerados; }

 private:
  static const pl::ParamItemDef Form[];
  void IntegrarEventos();
  void AbrirCursoresImportacao();
  bool VerificarEventosSemRelacionamento(pl::TnClientDataSet& ds);
  void AvisarEventosSemRelacionamento();
  void MontarLinhasArquivo(int tipo, pl::TnClientDataSet& ds, std::vector<std::string>& linhas);
  std::string GravarArquivoEventos(const std::vector<std::string>& linhas);
  std::string GravarArquivoLayout(int tipo);
  void ImportarDados(const std::string& arquivo, int tipo);
  void LiberarExecucao();
  // Opens the registration of event relationships.
  void nActAbrirEventoRelacExecute();

  std::unique_ptr<pl::TnAviso> FAviso;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  std::unique_ptr<pl::TnClientDataSet> FCursorCalculoEvento;
  std::unique_ptr<pl::TnClientDataSet> FCursorFeriasEvento;
  std::unique_ptr<pl::TnClientDataSet> FCursorRescisaoEvento;
  std::string FEventosSemRelacionamento;
  std::vector<std::string> FArquivosGerados;
};

}  // namespace staffdesk
