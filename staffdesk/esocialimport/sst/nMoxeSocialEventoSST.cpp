/*
 * Reads the XML of one SST event (S-2210, S-2220, S-2221 or S-2240) and hands it over for
 * validation and storage. A bind picks a reader class from the file's layout version and runs it.
 * The reader loads the document, locates the event's nodes, looks up the company and then the
 * contract, and passes control to the base class. ValidarEvento(), RegistrarAvisoValidacao() and
 * ImportarEvento() work on the nodes and codes left in the fields by those steps. The per-event
 * classes supply just the element name, their own nodes and the values for the data row.
 */
#include "staffdesk/esocialimport/sst/nMoxeSocialEventoSST.h"

#include <exception>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/sst/nMoxImportacaoSSTValidacao.h"
#include "staffdesk/esocialimport/sst/nMoxPersistirImportacaoSST.h"

namespace staffdesk {

using E = pl::TneSocialEvento;

namespace {

int Inteiro(const pl::TnXMLNode& no, const char* tag) {
  // Blanks around the number are dropped first, so " 2 " reads as 2. The conversion does not
  // raise, which keeps a bad number from stopping the import at this point.
  int v = 0;
  pl::TryStrToInt(pl::Trim(no.Value(tag)), v);
  return v;
}

}  // namespace

// --- the shared reader --------------------------------------------------------------------

TnMoxeSocialEventoSSTLeitor::TnMoxeSocialEventoSSTLeitor(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                                                         pl::TneSocialVersaoLeiaute versaoLeiaute,
                                                         std::string nrRecibo, E evento, const char* elementoEvento)
    : TnMoxeSocialEventoBindBase(avisos, std::move(nomeArquivo), sequencia, versaoLeiaute, std::move(nrRecibo)),
      FEventoSST(evento),
      FElementoEvento(elementoEvento) {}

std::string TnMoxeSocialEventoSSTLeitor::NomeEvento() const {
  // ImportarEvento() stores this name and EventoSST() turns it back into the enum to choose the
  // data writer, so it must stay a name that TryNameToEnum accepts.
  return pl::TneSocialEventoEnum::GetName(FEventoSST, pl::tiName);
}

void TnMoxeSocialEventoSSTLeitor::Executar(const std::string& arquivoXML) {
  // The order matters. The nodes come from the loaded document, the company lookup needs
  // ideEmpregador, and the contract lookup needs the company code. The base step runs last, when
  // the fields are filled. If loading fails, CarregarXML() has already given the notice and
  // nothing else runs.
  if (!CarregarXML(arquivoXML)) return;
  CarregarNos();
  BuscarCodigoEmpresa();
  BuscarCodigoContrato();
  TnMoxeSocialEventoBindBase::Executar(arquivoXML);
}

bool TnMoxeSocialEventoSSTLeitor::CarregarXML(const std::string& arquivoXML) {
  // The document parsed earlier is given away once and the field cleared, so a second call with
  // another text cannot pick up the old document.
  auto lido = std::move(FDocumentoLido);
  FDocumentoLido.reset();
  try {
    FEventoRetorno = TnMoxEventoRetornoUtil::New();
    FEventoRetorno->SetXML(arquivoXML, std::move(lido));
    FXMLBind = FEventoRetorno->GetXMLEventoLido();
    const pl::TnXMLNode raiz = FXMLBind->DocumentElement();
    // The exceptions in this block serve as jumps to the catch below: a parse error, a wrong root
    // and a missing event element all end in the same notice. The root is compared by local name,
    // so a namespace prefix does not matter.
    if (raiz.IsNull() || raiz.LocalName() != "eSocial") throw pl::Exception("eSocial");
    FEventoNo = raiz.ChildNode(FElementoEvento);
    if (FEventoNo.IsNull()) throw pl::Exception(FElementoEvento);
    // Children of the event element, kept because the lookups, the messages and the S-2240
    // matrícula read from them later.
    FIdeEmpregador = FEventoNo.ChildNode("ideEmpregador");
    FIdeVinculo = FEventoNo.ChildNode("ideVinculo");
    return true;
  } catch (const std::exception&) {
    if (FAvisos)
      FAvisos->AddAviso("Não foi Possível Carregar o Arquivo XML: " + FNomeArquivo + ": Evento: " + NomeEvento());
    return false;
  }
}

void TnMoxeSocialEventoSSTLeitor::BuscarCodigoEmpresa() {
  // The company is found by the type and number of its registration in the XML, and the code comes
  // back through the argument.
  TnMoxGetEmpresaImportacaoSST::New()
      ->SetTipoIncricao(Inteiro(FIdeEmpregador, "tpInsc"))
      .SetNumeroInscricao(FIdeEmpregador.Value("nrInsc"))
      .GetCodigoEmpresa(FCodigoEmpresa);
}

void TnMoxeSocialEventoSSTLeitor::BuscarCodigoContrato() {
  auto c = TnMoxGetContratoImportacaoSST::New();
  // Only S-2240 narrows the search by matrícula; the other events go by CPF, event type and
  // company.
  if (FEventoSST == E::neS2240) c->SetMatricula(GetMatriculaVinculo());
  c->SetCPFTrabalhador(FIdeVinculo.Value("cpfTrab"))
      .SetTipoEvento(FEventoSST)
      .SetCodigoEmpresa(FCodigoEmpresa)
      .GetCodigoContrato(FCodigoContrato);
}

// Serialised from the root element and not copied from the file, so an XML declaration before the
// root is left out. Validation, refusal messages and storage all use this same text.
std::string TnMoxeSocialEventoSSTLeitor::TextoXML() const { return FXMLBind->DocumentElement().Xml(); }

bool TnMoxeSocialEventoSSTLeitor::ValidarEvento() {
  // The validator object is kept in a field because RegistrarAvisoValidacao() asks it for the
  // error text afterwards.
  return FValidarDados->SetCodigoFuncContr(FCodigoContrato)
      .SetCodigoEmpresa(FCodigoEmpresa)
      .SetXML(TextoXML())
      .SetIDXML(IdEvento())
      .SetEvento(NomeEvento())
      .Validar();
}

void TnMoxeSocialEventoSSTLeitor::RegistrarAvisoValidacao() {
  // Call after ValidarEvento(), which sets the message read here. Company and event Id are also
  // what PersistirDados() uses to delete these messages once the event is accepted, so both sides
  // must fill them alike.
  FMensagemErroImportacao->SetIDEvento(IdEvento())
      .SetCodigoEmpresa(FCodigoEmpresa)
      .SetInscricaoFederal(FIdeEmpregador.Value("nrInsc"))
      .SetCodigoFuncContr(FCodigoContrato)
      .SetMatriculaEsocial(FIdeVinculo.Value("matricula"))
      .SetCPFFuncionario(FIdeVinculo.Value("cpfTrab"))
      .SetEvento(NomeEvento())
      .SetMensagem(FValidarDados->GetMensagemErro())
      .SetXML(TextoXML())
      .GravarDado();
}

void TnMoxeSocialEventoSSTLeitor::ImportarEvento() {
  auto& transacao = FPersistirDados->EsocialTransacao();
  // SetOrigemTransacao() copies the Id into its text, so it has to follow SetIDXML(): the Id "ID1"
  // gives "Importação SST ID: ID1". SetEvento() must come before EventoSST() below.
  transacao.SetCodigoEmpresa(FCodigoEmpresa).SetEvento(NomeEvento()).SetIDXML(IdEvento()).SetOrigemTransacao();
  // Ask once and keep the pointer: another call would build a new, empty writer and destroy this
  // one.
  TnMoxPersistirEventosImportacaoSST* dados = FPersistirDados->EventoSST();
  if (!dados) throw pl::Exception("Os dados do evento " + NomeEvento() + " não foram informados.");
  PreencherDados(*dados);
  // The getter reserves the transaction code at this first use and returns the same number for the
  // XML row below, which links the rows.
  dados->GetESocialDadosBase()
      .SetCodigoEmpresa(FCodigoEmpresa)
      .SetCodigoEsocialTransacao(transacao.GetCodigoEsocialTransacao())
      .SetCodigoFuncContr(FCodigoContrato);
  FPersistirDados->ESocialXML()
      .SetCodigoEmpresa(FCodigoEmpresa)
      .SetCodigoEsocialTransacao(transacao.GetCodigoEsocialTransacao())
      .SetXML(TextoXML());
  // Gives its own success or failure notice, so a database error does not leave this method as an
  // exception, whereas the missing writer above does.
  FPersistirDados->PersistirDados();
}

// --- per event -------------------------------------------------------------------------------

TnMoxeSocialEventoSSTS2210Leitor::TnMoxeSocialEventoSSTS2210Leitor(pl::TnAviso* a, std::string n, int s,
                                                                   pl::TneSocialVersaoLeiaute v, std::string r)
    : TnMoxeSocialEventoSSTLeitor(a, std::move(n), s, v, std::move(r), E::neS2210, "evtCAT") {}

void TnMoxeSocialEventoSSTS2210Leitor::CarregarNos() { FCat = FEventoNo.ChildNode("cat"); }

void TnMoxeSocialEventoSSTS2210Leitor::PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) {
  // The downcast has no runtime check. It relies on EventoSST() having built the S-2210 writer,
  // which follows from this class fixing its event as neS2210 in the constructor. The other
  // PreencherDados() methods rely on the same pairing.
  static_cast<TnMoxPersistirEsocialDadosS2210ImportacaoSST&>(dados)
      .SetDataCat(FCat.Value("dtAcid"))
      .SetTipoCat(Inteiro(FCat, "tpCat"));
}

TnMoxeSocialEventoSSTS2220Leitor::TnMoxeSocialEventoSSTS2220Leitor(pl::TnAviso* a, std::string n, int s,
                                                                   pl::TneSocialVersaoLeiaute v, std::string r)
    : TnMoxeSocialEventoSSTLeitor(a, std::move(n), s, v, std::move(r), E::neS2220, "evtMonit") {}

void TnMoxeSocialEventoSSTS2220Leitor::CarregarNos() {
  // Each level is looked up inside the previous one, so the order cannot change. The exams are
  // kept as a list because an ASO can hold several.
  FExMedOcup = FEventoNo.ChildNode("exMedOcup");
  FAso = FExMedOcup.ChildNode("aso");
  FExame = FAso.ChildNodes("exame");
}

std::string TnMoxeSocialEventoSSTS2220Leitor::GetDataPrimeiroExame() const {
  // First in document order, not the earliest: exams dated 2024-05-10 and then 2024-05-02 give
  // 2024-05-10. Without exams the text is empty, which the S-2220 writer stores as day 0.
  return FExame.empty() ? std::string() : FExame.front().Value("dtExm");
}

void TnMoxeSocialEventoSSTS2220Leitor::PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) {
  // The type of occupational exam fills CODIGOEXAMEMED, and one date stands for all the exams of
  // the event.
  static_cast<TnMoxPersistirEsocialDadosS2220ImportacaoSST&>(dados)
      .SetCodigoExameMed(Inteiro(FExMedOcup, "tpExameOcup"))
      .SetDataExameMed(GetDataPrimeiroExame());
}

TnMoxeSocialEventoSSTS2221Leitor::TnMoxeSocialEventoSSTS2221Leitor(pl::TnAviso* a, std::string n, int s,
                                                                   pl::TneSocialVersaoLeiaute v, std::string r)
    : TnMoxeSocialEventoSSTLeitor(a, std::move(n), s, v, std::move(r), E::neS2221, "evtToxic") {}

void TnMoxeSocialEventoSSTS2221Leitor::CarregarNos() { FIdeToxicologico = FEventoNo.ChildNode("toxicologico"); }

void TnMoxeSocialEventoSSTS2221Leitor::PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) {
  // The date is passed on as text; the S-2221 writer converts it when its statement is built.
  static_cast<TnMoxPersistirEsocialDadosS2221ImportacaoSST&>(dados)
      .SetDataExameMed(FIdeToxicologico.Value("dtExame"))
      .SetCnpjLab(FIdeToxicologico.Value("cnpjLab"))
      .SetCodSeqExame(FIdeToxicologico.Value("codSeqExame"));
}

TnMoxeSocialEventoSSTS2240Leitor::TnMoxeSocialEventoSSTS2240Leitor(pl::TnAviso* a, std::string n, int s,
                                                                   pl::TneSocialVersaoLeiaute v, std::string r)
    : TnMoxeSocialEventoSSTLeitor(a, std::move(n), s, v, std::move(r), E::neS2240, "evtExpRisco") {}

void TnMoxeSocialEventoSSTS2240Leitor::CarregarNos() { FInfoExpRisco = FEventoNo.ChildNode("infoExpRisco"); }

// By element, not by searching the text for "<MATRICULA>": a prefixed tag
// or one with attributes is the same element.
std::string TnMoxeSocialEventoSSTS2240Leitor::GetMatriculaVinculo() const {
  // Overrides the hook that BuscarCodigoContrato() calls for S-2240, so it needs FIdeVinculo
  // already loaded. A missing element gives an empty text.
  const pl::TnXMLNode m = FIdeVinculo.ChildNode("matricula");
  return m.IsNull() ? std::string() : m.Text();
}

void TnMoxeSocialEventoSSTS2240Leitor::PreencherDados(TnMoxPersistirEventosImportacaoSST& dados) {
  // Must be a valid date by the time PersistirDados() runs: the S-2240 writer raises on any other
  // text and the event is then refused with an error notice.
  static_cast<TnMoxPersistirEsocialDadosS2240ImportacaoSST&>(dados).SetDataInicioCondicao(
      FInfoExpRisco.Value("dtIniCondicao"));
}

// --- Binds ---------------------------------------------------------------------------------------

void TnMoxeSocialEventoSSTBind::Executar() {
  TnMoxeSocialEventoBind::Executar();
  // The layout is taken as its ordinal, the number the switch in CriarLeitor() compares.
  const int codigo = static_cast<int>(FVersaoLeiaute);
  std::unique_ptr<TnMoxeSocialEventoBindBase> leitor = CriarLeitor(codigo);
  // No reader for this layout is an expected outcome, reported as a notice and not raised.
  if (!leitor) {
    if (FAvisos)
      FAvisos->AddAviso("Não foi possível importar o XML: " + FNomeArquivo + " Evento: " +
                        pl::TneSocialEventoEnum::GetName(EventoSST(), pl::tiName) +
                        " pois o leiaute do eSocial utilizado no arquivo não é compatível com os leiautes "
                        "disponíveis no sistema.");
    return;
  }
  // Ownership moves to the base here and leitor is left empty, so the run has to go through
  // FEventoBase.
  SetEventoBase(std::move(leitor));
  FEventoBase->Executar(FConteudoVersao);
}

namespace {

// Builds a reader from the bind's notices, file name and sequence, with an empty receipt number.
// Any class used as T needs the same five constructor parameters.
template <class T>
std::unique_ptr<TnMoxeSocialEventoBindBase> Novo(const TnMoxeSocialEventoBind& b, int codigo) {
  return std::make_unique<T>(b.GetAvisos(), b.GetNomeArquivo(), b.GetSequencia(),
                             static_cast<pl::TneSocialVersaoLeiaute>(codigo), std::string());
}

}  // namespace

// Defines the two methods that differ between binds. The reader arguments are pasted into the
// cases, so only the matching one is built, and they depend on the parameter being called codigo.
// Codes 7 and 8 share a reader class, though the reader still receives the actual code. Code 10
// has no case and gives nullptr, as does any other unlisted one.
#define FOLHA_BIND_SST(BIND, EVENTO, S10, S11, S12, S13)                                \
  pl::TneSocialEvento BIND::EventoSST() const { return EVENTO; }                        \
  std::unique_ptr<TnMoxeSocialEventoBindBase> BIND::CriarLeitor(int codigo) {           \
    switch (codigo) {                                                                   \
      case 7:                                                                           \
      case 8: return S10;                                                               \
      case 9: return S11;                                                               \
      case 11: return S12;                                                              \
      case 12: return S13;                                                              \
      default: return nullptr;                                                          \
    }                                                                                   \
  }
// Code 11 for S-2240, for example, builds TnMoxeSocialEventoS2240_01_02_00. S-2221 has readers
// only for codes 11 and 12; its nullptr entries make codes 7, 8 and 9 end in the incompatible
// layout notice of Executar(). A new layout needs a case in the macro and an argument in all four
// uses.
FOLHA_BIND_SST(TnMoxeSocialEventoS2210Bind, E::neS2210, Novo<TnMoxeSocialEventoS2210_01_00_00_Simplificado>(*this, codigo),
               Novo<TnMoxeSocialEventoS2210_01_01_00>(*this, codigo), Novo<TnMoxeSocialEventoSSTS2210_01_02_00>(*this, codigo),
               Novo<TnMoxeSocialEventoSSTS2210_01_03_00>(*this, codigo))
FOLHA_BIND_SST(TnMoxeSocialEventoS2220Bind, E::neS2220, Novo<TnMoxeSocialEventoS2220_01_00_00_Simplificado>(*this, codigo),
               Novo<TnMoxeSocialEventoS2220_01_01_00>(*this, codigo), Novo<TnMoxeSocialEventoSSTS2220_01_02_00>(*this, codigo),
               Novo<TnMoxeSocialEventoSSTS2220_01_03_00>(*this, codigo))
FOLHA_BIND_SST(TnMoxeSocialEventoS2221Bind, E::neS2221, nullptr, nullptr,
               Novo<TnMoxeSocialEventoSSTS2221_01_02_00>(*this, codigo), Novo<TnMoxeSocialEventoSSTS2221_01_03_00>(*this, codigo))
FOLHA_BIND_SST(TnMoxeSocialEventoS2240Bind, E::neS2240, Novo<TnMoxeSocialEventoS2240_01_00_00_Simplificado>(*this, codigo),
               Novo<TnMoxeSocialEventoS2240_01_01_00>(*this, codigo), Novo<TnMoxeSocialEventoS2240_01_02_00>(*this, codigo),
               Novo<TnMoxeSocialEventoS2240_01_03_00>(*this, codigo))
#undef FOLHA_BIND_SST

}  // namespace staffdesk
