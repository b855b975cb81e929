#pragma once
// What every eSocial event reader stands on: the reader base with its
// template step and the date and amount conversions, and the per-file Bind
// that loads the file, picks the reader of its event and layout version and
// runs it.
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "platform/core/Variant.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {
class TnAviso;
}

namespace staffdesk {

class TnMoxValidarPersistenciaDados;
class TnMoxPersistirImportacaoSST;
class TnMoxSetMensagemErroImportacaoSST;

class TnMoxeSocialEventoBindBase {
 public:
  // Builds the occupational-safety helpers for every reader (the persister
  // reserves its transaction code at once).
  TnMoxeSocialEventoBindBase(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                             pl::TneSocialVersaoLeiaute versaoLeiaute, std::string nrRecibo);
  virtual ~TnMoxeSocialEventoBindBase();
  TnMoxeSocialEventoBindBase(const TnMoxeSocialEventoBindBase&) = delete;
  TnMoxeSocialEventoBindBase& operator=(const TnMoxeSocialEventoBindBase&) = delete;

  virtual bool ValidarEvento() = 0;
  virtual void RegistrarAvisoValidacao() = 0;
  virtual void ImportarEvento() = 0;
  // ImportarEvento when ValidarEvento answers true, else
  // RegistrarAvisoValidacao (and EmpregadorRecusado is set). Readers prepare
  // their binding, then call it.
  virtual void Executar(const std::string& arquivoXML);
  // The employer check refused the file (another employer's): nothing read.
  bool EmpregadorRecusado() const { return FEmpregadorRecusado; }

  // "YYYY-MM-DD"; anything else raises "Data Inválida <text>".
  static pl::TDateTime ParseDate(const std::string& valor);
  // "1234.56" -> 1234.56; a text that does not convert gives 0.
  static double ParseCurrency(const std::string& valor);

  std::shared_ptr<TnMoxValidarPersistenciaDados> FValidarDados;
  std::shared_ptr<TnMoxPersistirImportacaoSST> FPersistirDados;
  std::shared_ptr<TnMoxSetMensagemErroImportacaoSST> FMensagemErroImportacao;
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
  std::string FNrRecibo;
  pl::TnAviso* FAvisos = nullptr;
  std::string FDiretorio;
  std::string FNomeArquivo;
  int FSequencia = 0;
  int FSequenciaImportacao = 0;
  bool FImportacaoAutomatizada = false;
  // The Bind's document of the text Executar is about to get, handed over
  // once so that the reader does not parse the same text again (null when
  // the reader is run on a text of its own).
  std::shared_ptr<const pl::TnXMLDocument> FDocumentoLido;

 private:
  bool FEmpregadorRecusado = false;
};

// Creates a reader (the Bind's notice list, file name, message sequence,
// the version code and the receipt the Bind gives).
using TnCriadorLeitoreSocial = std::function<std::unique_ptr<TnMoxeSocialEventoBindBase>(
    pl::TnAviso*, const std::string&, int, pl::TneSocialVersaoLeiaute, const std::string&)>;
// Registers the reader of an event for a layout code (the readers'
// units do, at start); a later registration replaces an earlier one.
void RegistrarLeitoreSocial(pl::TneSocialEvento evento, int codigoLeiaute, TnCriadorLeitoreSocial criador);
void RemoverLeitoreSocial(pl::TneSocialEvento evento, int codigoLeiaute);

class TnMoxeSocialEventoBind {
 public:
  virtual ~TnMoxeSocialEventoBind();

  TnMoxeSocialEventoBind& SetCodigoEmpresa(int v) { FCodigoEmpresa = v; return *this; }
  TnMoxeSocialEventoBind& SetEvento(pl::TneSocialEvento v) { FEvento = v; return *this; }
  TnMoxeSocialEventoBind& SetVersaoLeiaute(pl::TneSocialVersaoLeiaute v) { FVersaoLeiaute = v; return *this; }
  TnMoxeSocialEventoBind& SetConteudoXml(std::string v) { FConteudoVersao = std::move(v); return *this; }
  TnMoxeSocialEventoBind& SetEventoBase(std::unique_ptr<TnMoxeSocialEventoBindBase> v);
  TnMoxeSocialEventoBind& SetAvisos(pl::TnAviso* v) { FAvisos = v; return *this; }
  TnMoxeSocialEventoBind& SetDiretorio(std::string v) { FDiretorio = std::move(v); return *this; }
  TnMoxeSocialEventoBind& SetNomeArquivo(std::string v) { FNomeArquivo = std::move(v); return *this; }
  TnMoxeSocialEventoBind& SetSequencia(int v) { FSequencia = v; return *this; }
  TnMoxeSocialEventoBind& SetNrRecibo(std::string v) { FNrRecibo = std::move(v); return *this; }
  TnMoxeSocialEventoBind& SetSequenciaImportacao(int v) { FSequenciaImportacao = v; return *this; }
  TnMoxeSocialEventoBind& SetImportacaoAutomatizada(bool v) { FImportacaoAutomatizada = v; return *this; }
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }
  pl::TneSocialEvento GetEvento() const { return FEvento; }
  pl::TneSocialVersaoLeiaute GetVersaoLeiaute() const { return FVersaoLeiaute; }
  const std::string& GetConteudoXml() const { return FConteudoVersao; }
  TnMoxeSocialEventoBindBase* GetEventoBase() const { return FEventoBase.get(); }
  pl::TnAviso* GetAvisos() const { return FAvisos; }
  const std::string& GetNomeArquivo() const { return FNomeArquivo; }
  const std::string& GetDiretorio() const { return FDiretorio; }
  int GetSequencia() const { return FSequencia; }
  const std::string& GetNrRecibo() const { return FNrRecibo; }
  int GetSequenciaImportacao() const { return FSequenciaImportacao; }
  bool GetImportacaoAutomatizada() const { return FImportacaoAutomatizada; }
  const pl::TnXMLDocument* ArquivoXML() const { return FArquivoXML.get(); }

  // Loads the file (a text that is not well-formed raises); the per-event
  // Binds then pick and run the reader.
  virtual void Executar();

 protected:
  int FCodigoEmpresa = 0;
  pl::TneSocialEvento FEvento{};
  pl::TneSocialVersaoLeiaute FVersaoLeiaute{};
  std::string FConteudoVersao;
  std::unique_ptr<TnMoxeSocialEventoBindBase> FEventoBase;
  std::shared_ptr<pl::TnXMLDocument> FArquivoXML;
  pl::TnAviso* FAvisos = nullptr;
  std::string FDiretorio, FNomeArquivo, FNrRecibo;
  int FSequencia = 0, FSequenciaImportacao = 0;
  bool FImportacaoAutomatizada = false;
};

// How a per-event Bind runs its readers.
struct TnLeiautesBind {
  const char* Classe;             // the Bind's class name, for messages
  pl::TneSocialEvento Evento;     // the event whose readers it picks
  std::set<int> Codigos;          // layout codes with a reader
  int VersaoParaCodigos56 = 0;    // version code given for codes 5 and 6 (0: the code itself)
  bool DaVersao = true;           // the reader gets a version code (else 0)
  bool DaRecibo = true;           // the reader gets the Bind's receipt
  bool CopiaTudo = true;          // import sequence and unattended flag copied (else the folder only)
};

class TnMoxeSocialEventoBindLeiautes : public TnMoxeSocialEventoBind {
 public:
  explicit TnMoxeSocialEventoBindLeiautes(TnLeiautesBind leiautes) : leiautes_(std::move(leiautes)) {}
  // Loads the file, creates the reader of the layout code (a code without
  // reader raises "pois o leiaute do eSocial utilizado no arquivo não é
  // compatível com os leiautes disponíveis no sistema."), copies the run
  // data into it and runs it on the document's text.
  void Executar() override;
  const TnLeiautesBind& Leiautes() const { return leiautes_; }

 private:
  TnLeiautesBind leiautes_;
};

#define FOLHA_BIND_ESOCIAL(NOME) \
  class NOME : public TnMoxeSocialEventoBindLeiautes { \
   public: \
    NOME(); \
    static std::shared_ptr<TnMoxeSocialEventoBind> New() { return std::make_shared<NOME>(); } \
  };
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS1010Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS1030Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2200Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2300Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2206Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2299Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2399Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2205Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2230Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2306Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2220NPBind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS1200Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS2210NPBind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS1210Bind)
FOLHA_BIND_ESOCIAL(TnMoxeSocialEventoS1299Bind)
#undef FOLHA_BIND_ESOCIAL

}  // namespace staffdesk
