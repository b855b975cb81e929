#pragma once
// The occupational-safety import of a folder: the screen "Importação XML
// SST", the folder reader that recognises each file's event and layout and
// hands it to the event's SST Bind, the factory of those Binds, and the
// registration over the refusals the run recorded.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/ledger/eSocialEnums.h"
#include "platform/screens/Cadastro.h"
#include "platform/screens/DM.h"
#include "platform/screens/Variantes.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxDPImportacaoeSocialSSTXMLFabricaBind {
 public:
  // The SST Bind of the event; none for any other event.
  static std::shared_ptr<TnMoxeSocialEventoBind> CriarXMLBind(pl::TneSocialEvento evento);
};

class TnMoxDPImportacaoeSocialSSTLerArquivos : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  void Executar() override;

  // The event and layout code of a file's lines by its root line (0 when
  // not recognised): the sixth "/"-separated part names the event, the
  // namespace the layout (S-1.0 gives 8).
  struct TnReconhecimento {
    pl::TneSocialEvento Evento{};
    pl::TneSocialVersaoLeiaute Leiaute{};
    bool TemRaiz = false;  // a root line with at least six parts
  };
  static TnReconhecimento Reconhecer(const std::vector<std::string>& linhas);

  const std::vector<std::string>& ListaArquivos() const { return FListaArquivos; }

 private:
  static const pl::ParamItemDef Form[];
  void Processar(const std::string& caminho, int sequencia);
  void EntregarArquivo(int sequencia, const std::string& nome);

  std::string FDiretorio, FArquivo;
  std::vector<std::string> FConteudoLinha, FConteudoArquivo, FListaArquivos;
  pl::TneSocialEvento FEvento{};
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
  std::shared_ptr<TnMoxeSocialEventoBind> FEventoeSocial;
  std::unique_ptr<pl::TnAviso> FAvisos;
};

class TnMoxDMImportacaoSstMensagens;

class TnMoxDPImportacaoXMLSST : public pl::TnDMDovodOroza {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  // The hint of a tool button ("" when it has none).
  static std::string Dica(const std::string& botao) { return botao == "Visualizar" ? "Visualizar Mensagens" : ""; }
  std::span<const pl::ParamItemDef> FormParams() const override;
  void DataModuleCreate() override;
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
  void DataModuleDestroy() override;
  void Executar() override;

  // The run's refusals (SEQ of the last run), opened on first use.
  void VisualizarMensagens();
  TnMoxDMImportacaoSstMensagens* Mensagens() const { return FADMRelatorio; }
  int Sequencia() const { return FSequencia; }
  // The folder chooser's options.
  std::string OpcoesDiretorio;

 private:
  static const pl::ParamItemDef Form[];
  std::string FDiretorio;
  int FSequencia = 0;
  TnMoxDMImportacaoSstMensagens* FADMRelatorio = nullptr;
};

// The refusals of the SST import (IMPORTACAOSSTMENSAGENS), read-only.
class TnMoxDMImportacaoSstMensagens : public pl::TnDMClientDataSetCadastro {
 public:
  TnMoxDMImportacaoSstMensagens();
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  static std::string PegarVerificaSelecao() { return ""; }
  void DepoisConfigurar(pl::TnFrmVisual& form) override;
};

// The SST work area that hosts the import and its reports. Substituto: the occupational-safety module's own
// work area — this one only lists the import's entries.
class TnMoxDPAreaTrabalhoLaudoMedicoSST : public pl::TnDMDovodOrozaAreaTrabalho {
 public:
  static void GerarPrincAction(const pl::TnClassInfo& c, pl::TnActionList& l, const pl::TnNotifyEvent& e);
  void DataModuleCreate() override;
  void CriarMenu(pl::TnMenu& menu) override;
  static std::string GetTituloArea() { return "SST"; }
};

}  // namespace staffdesk
