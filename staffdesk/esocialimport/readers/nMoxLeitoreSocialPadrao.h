#pragma once
// The run every eSocial event reader shares: the return envelope stripped,
// the bare event loaded, its nodes picked, the employer checked against the
// active company (unless the import is driven by downloaded packages), and
// the record built under one guard that registers a failed file with the
// download register before the error goes on to the caller.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/files/XmlDocument.h"
#include "staffdesk/esocialimport/engine/nMoxEventoRetornoUtil.h"
#include "staffdesk/esocialimport/engine/nMoxeSocialEventoBind.h"

namespace staffdesk {

class TnMoxLeitoreSocialPadrao : public TnMoxeSocialEventoBindBase {
 public:
  TnMoxLeitoreSocialPadrao(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                           pl::TneSocialVersaoLeiaute versaoLeiaute, std::string nrRecibo, pl::TneSocialEvento evento);

  // Strips the envelope, loads the bare event (a text that is not
  // well-formed or declares a DOCTYPE raises, naming the file), picks the
  // nodes and runs the template step of the base.
  void Executar(const std::string& arquivoXML) override;
  // Download-driven import: true; else the employer (ideEmpregador) must be
  // an establishment of the active company.
  bool ValidarEvento() override;
  // "Não foi possível carregar o XML: <file> Evento: <event>. CNPJ do
  // empregador é diferente do CNPJ da empresa selecionada."
  void RegistrarAvisoValidacao() override;
  // PreencherRegistro under the guard: a failure is registered with the
  // download register (folder + file, event, message) and raised again.
  void ImportarEvento() override;

  // The event's name as records and warnings carry it ("S-1200").
  std::string NomeEvento() const;
  pl::TneSocialEvento Evento() const { return FEvento; }

  // An optional element is present when the parent has a child element of
  // that local name, with or without a namespace prefix or attributes.
  static bool TemElemento(const pl::TnXMLNode& pai, std::string_view tag);
  // The text of an optional child; "" when absent.
  static std::string ValorOpcional(const pl::TnXMLNode& pai, std::string_view tag);
  // A number the layout requires: an absent, empty or unreadable text raises
  // naming the element and the text.
  static std::int64_t Inteiro(const pl::TnXMLNode& pai, std::string_view tag);
  // An optional number: 0 when absent; present but unreadable raises.
  static std::int64_t InteiroOpcional(const pl::TnXMLNode& pai, std::string_view tag);
  // Dates and amounts through the platform's conversions.
  static pl::Variant Data(const pl::TnXMLNode& pai, std::string_view tag);
  static double Valor(const pl::TnXMLNode& pai, std::string_view tag);

 protected:
  // Picks the nodes the reader reads from the event element (the first
  // child of the root "eSocial").
  virtual void CarregarNos(const pl::TnXMLNode& evento) = 0;
  // Builds the record and hands it to the event's keyed list.
  virtual void PreencherRegistro() = 0;
  // The employer node; by default the event's "ideEmpregador".
  virtual pl::TnXMLNode NoEmpregador() const;
  // The employer check of ValidarEvento; by default
  // TnMoxNaoPeriodicosUtil::InscricaoXMLValida.
  virtual bool InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const;
  // The company of the employer's inscription; a file whose employer is
  // no establishment of any company raises (staged under no company, no
  // screen would ever find its record).
  int CodigoEmpresaDoEmpregador() const;
  // The envelope's processing time; Empty for a bare event file.
  pl::Variant DataHoraProcessamento() const;

  pl::TneSocialEvento FEvento;
  std::shared_ptr<TnMoxEventoRetornoUtil> FEventoRetorno;
  std::shared_ptr<const pl::TnXMLDocument> FXMLBind;
  pl::TnXMLNode FEventoNo;
};

}  // namespace staffdesk
