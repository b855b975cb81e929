#pragma once
// The entry of the eSocial XML import for one folder: every XML file of the
// folder and its subfolders (not those under "importados") is recognised by
// its event and layout, its receipt taken from the return envelope, and
// handed to its event's Bind; every 500 files the keyed lists are staged
// (workspace mode) and the stored files moved into "Importados"; at the end
// the failed files are zipped and an automated run completes its log.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/DM.h"
#include "staffdesk/esocialimport/engine/nMoxListasLoteImportacao.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"
#include "staffdesk/esocialimport/periodic/nMoxEnviadosImportacao.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxUtilLogExecImportacaoXML;

// The Bind of an event ordinal; none for an event without a reader family
// (S-2221) or outside the import.
class TnMoxDPImportacaoeSocialXMLFabricaBind {
 public:
  static std::shared_ptr<TnMoxeSocialEventoBind> CriarXMLBind(pl::TneSocialEvento evento);
};

class TnMoxDPImportacaoeSocialLerArquivos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void Executar() override;

  // Files of the last run: listed, not imported (read failures and refused
  // records), and the batches run.
  int ArquivosListados() const { return static_cast<int>(FListaArquivos.size()); }
  int ArquivosComFalha() const { return FFalhas; }
  int Lotes() const { return FLotes; }
  // Files moved into "Importados" (their rows committed), and the files
  // left in the folder unread, each with its reason.
  int ArquivosImportados() const { return FImportados; }
  const std::vector<std::string>& ArquivosIgnorados() const { return FIgnorados; }

  // Tests: called after each batch committed and moved its files (the
  // batch's number), where a signal would arrive between batches.
  static inline std::function<void(int)> AoConcluirLote;

  // The event and layout of a file's text (0 when not recognised).
  static pl::TneSocialEvento ReconhecerEvento(const std::string& texto);
  static pl::TneSocialVersaoLeiaute ReconhecerLeiaute(const std::string& texto);

 private:
  static const pl::ParamItemDef Form[];
  void ProcessarLote(const std::vector<std::string>& lote);
  void AvisarResultado();
  void LerArquivo(const std::string& caminho);

  std::unique_ptr<pl::TnAviso> FAVisos;
  int FCodigoEmpresaDownload = 0;
  std::string FDiretorio, FArquivo, FNrRecibo, FAreaTrabalhoImportacao;
  std::vector<std::string> FListaArquivos;
  pl::TneSocialEvento FEvento{};
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
  std::shared_ptr<TnMoxeSocialEventoBind> FEventoeSocial;
  int FSequenciaImportacao = 0;
  bool FImportacaoAutomatizada = false;
  std::unique_ptr<TnMoxUtilLogExecImportacaoXML> AUtilLogExecImportacaoXML;
  int FFalhas = 0, FLotes = 0, FImportados = 0;
  int FLidosNaoGravados = 0;  // read outside the work area, of an event it does not store
  std::vector<std::string> FIgnorados;
  std::vector<std::string> FMovidos;  // names of the files moved into "Importados"
  // The employer's tables and admissions of the batch that the database
  // holds, to be recorded as processed; of the run, those recorded and those
  // a counted transaction had already, by event.
  std::vector<TnEnviadoImportacao> FEnviados;
  std::map<std::string, int> FEnviadosGravados, FEnviadosExistentes;
};

}  // namespace staffdesk
