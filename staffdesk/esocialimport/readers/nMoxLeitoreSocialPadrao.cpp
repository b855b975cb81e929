/*
 * Common base of the event readers: it loads one XML file, checks it and offers the typed value
 * readers that the concrete readers use. Executar parses the text, finds the event element,
 * compares it with the namespace, checks the worker's CPF, and only then calls CarregarNos and the
 * inherited Executar. FEventoNo, set on the way, is what NoEmpregador and the employer checks
 * read, so they need Executar to have got that far. The static readers at the end separate absent
 * elements, which give an empty value or 0, from unreadable numbers, which raise.
 */
#include "staffdesk/esocialimport/readers/nMoxLeitoreSocialPadrao.h"

#include <exception>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ui/Aviso.h"
#include "staffdesk/esocialimport/engine/nMoxNaoPeriodicosUtil.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"

namespace staffdesk {

namespace {

// Eleven digits whose two check digits agree (not all digits equal).
bool CPFValido(const std::string& t) {
  // The length test runs first, so t[0] is never read from an empty text. Equal digits are refused
  // here because they would pass the arithmetic below.
  if (t.size() != 11 || t.find_first_not_of("0123456789") != std::string::npos ||
      t.find_first_not_of(t[0]) == std::string::npos)
    return false;
  // The first round checks the tenth digit with weights 10 to 2, the second the eleventh with
  // weights 11 to 2. For 111444777 the first sum is 162, and 1620 % 11 = 3; with that 3 added the
  // second is 204, and 2040 % 11 = 5, so the CPF must end in 35. The final % 10 turns a remainder
  // of 10 into 0.
  for (int n = 9; n <= 10; ++n) {
    int soma = 0;
    for (int i = 0; i < n; ++i) soma += (t[i] - '0') * (n + 1 - i);
    if ((soma * 10) % 11 % 10 != t[n] - '0') return false;
  }
  return true;
}

// The namespace the element's name is in: its own xmlns, or its prefix's.
std::string NamespaceDe(const pl::TnXMLNode& no) {
  // Looks only at the element's own attributes, not at its ancestors', which is enough for the
  // root element it is called with. A root named "ns:eSocial" is looked up under "xmlns:ns".
  const std::string nome = no.NodeName();
  const auto doisPontos = nome.find(':');
  return doisPontos == std::string::npos ? no.Attribute("xmlns") : no.Attribute("xmlns:" + nome.substr(0, doisPontos));
}

}  // namespace

TnMoxLeitoreSocialPadrao::TnMoxLeitoreSocialPadrao(pl::TnAviso* avisos, std::string nomeArquivo, int sequencia,
                                                   pl::TneSocialVersaoLeiaute versaoLeiaute, std::string nrRecibo,
                                                   pl::TneSocialEvento evento)
    : TnMoxeSocialEventoBindBase(avisos, std::move(nomeArquivo), sequencia, versaoLeiaute, std::move(nrRecibo)),
      FEvento(evento) {}

std::string TnMoxLeitoreSocialPadrao::NomeEvento() const {
  return pl::TneSocialEventoEnum::GetName(FEvento, pl::tiName);
}

void TnMoxLeitoreSocialPadrao::Executar(const std::string& arquivoXML) {
  auto retorno = TnMoxEventoRetornoUtil::New();
  // A document held from before is handed over once and the member emptied, even if loading fails,
  // so a later run cannot pick up the tree of an earlier file.
  auto lido = std::move(FDocumentoLido);
  FDocumentoLido.reset();
  try {
    retorno->SetXML(arquivoXML, std::move(lido));
  } catch (const std::exception& e) {
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() + ". " +
                        e.what());
  }
  FEventoRetorno = std::move(retorno);
  // Dropped before the checks, so a file that fails them leaves a null node and not the event of
  // the previous file.
  FEventoNo = pl::TnXMLNode();
  FXMLBind = FEventoRetorno->GetXMLEventoLido();
  const pl::TnXMLNode raiz = FXMLBind->DocumentElement();
  const auto filhos = raiz.ChildNodes();
  if (raiz.IsNull() || raiz.LocalName() != "eSocial" || filhos.empty())
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                        ". O arquivo não contém um evento do eSocial.");
  // The first child of the root is taken as the event; whatever follows it is not looked at here.
  FEventoNo = filhos.front();
  const std::string falha = "Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() + ". ";
  // The schema the file names must be the event's own: an evtPgtos
  // namespace on an evtRemun body is neither.
  const std::string ns = NamespaceDe(raiz);
  const auto evt = ns.find("/schema/evt/");
  if (evt != std::string::npos) {
    // The 12 is the length of "/schema/evt/". A namespace ending in
    // "/schema/evt/evtRemun/v_S_01_02_00" gives "evtRemun"; without a further slash the rest of
    // the text is taken. A namespace lacking that path skips the comparison.
    const std::string doNamespace = ns.substr(evt + 12, ns.find('/', evt + 12) - evt - 12);
    if (doNamespace != FEventoNo.LocalName())
      throw pl::Exception(falha + "O elemento " + FEventoNo.LocalName() + " não corresponde ao namespace do arquivo (" +
                          ns + ").");
  }
  // The worker's CPF, where the event names one, with its check digits.
  const pl::TnXMLNode cpf = FEventoNo.FindElement("cpfTrab");
  // Events without a cpfTrab pass. Only the element FindElement returns is checked, not further
  // ones such as those of other workers.
  if (!cpf.IsNull() && !CPFValido(pl::Trim(cpf.Text())))
    throw pl::Exception(falha + "CPF inválido no elemento cpfTrab: \"" + cpf.Text() +
                        "\" (os dígitos verificadores não conferem).");
  // The nodes must be loaded before the inherited Executar runs, and both come after the checks,
  // so a refused file reaches neither.
  CarregarNos(FEventoNo);
  TnMoxeSocialEventoBindBase::Executar(arquivoXML);
}

pl::TnXMLNode TnMoxLeitoreSocialPadrao::NoEmpregador() const { return FEventoNo.ChildNode("ideEmpregador"); }

bool TnMoxLeitoreSocialPadrao::ValidarEvento() {
  // An automated import skips the comparison with the selected company and accepts any employer.
  if (FImportacaoAutomatizada) return true;
  const pl::TnXMLNode emp = NoEmpregador();
  std::int64_t tipo = 0;
  // A missing or unreadable tpInsc counts as not valid and raises nothing.
  if (!emp.TryGetInteger("tpInsc", tipo)) return false;
  return InscricaoEmpregadorValida(static_cast<int>(tipo), emp.Value("nrInsc"));
}

bool TnMoxLeitoreSocialPadrao::InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const {
  return TnMoxNaoPeriodicosUtil::InscricaoXMLValida(tipoInscricao, inscricao);
}

void TnMoxLeitoreSocialPadrao::RegistrarAvisoValidacao() {
  // Without a list of notices the refusal passes silently.
  if (!FAvisos) return;
  FAvisos->AddInformacao("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                         ". CNPJ do empregador é diferente do CNPJ da empresa selecionada.");
}

void TnMoxLeitoreSocialPadrao::ImportarEvento() {
  try {
    PreencherRegistro();
  } catch (const std::exception& e) {
    // Records the file, the event and the reason in the shared error list, then rethrows the same
    // exception so that the caller still sees the failure.
    nMoxSingletonDownloadArquivosXMLImportacao().AddXmlErro(FDiretorio + FNomeArquivo, NomeEvento(), e.what());
    throw;
  }
}

int TnMoxLeitoreSocialPadrao::CodigoEmpresaDoEmpregador() const {
  const std::string inscricao = NoEmpregador().Value("nrInsc");
  const int empresa = TnMoxNaoPeriodicosUtil::GetCodigoEmpresa(inscricao);
  // Code 0 means no company was found; raising here guarantees callers a nonzero code.
  if (empresa == 0)
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                        ". Nenhuma empresa cadastrada possui o empregador de inscrição " + inscricao + ".");
  return empresa;
}

pl::Variant TnMoxLeitoreSocialPadrao::DataHoraProcessamento() const {
  // Empty until a file has been loaded by Executar.
  return FEventoRetorno ? FEventoRetorno->GetDataHoraProcessamento() : pl::Variant();
}

bool TnMoxLeitoreSocialPadrao::TemElemento(const pl::TnXMLNode& pai, std::string_view tag) {
  return !pai.IsNull() && !pai.ChildNode(tag).IsNull();
}

std::string TnMoxLeitoreSocialPadrao::ValorOpcional(const pl::TnXMLNode& pai, std::string_view tag) {
  return TemElemento(pai, tag) ? pai.ChildNode(tag).Text() : std::string();
}

std::int64_t TnMoxLeitoreSocialPadrao::Inteiro(const pl::TnXMLNode& pai, std::string_view tag) {
  std::int64_t v = 0;
  // The null test guards both the read and the message, which shows an empty text when the parent
  // itself is missing.
  if (pai.IsNull() || !pai.TryGetInteger(tag, v))
    throw pl::Exception("Valor inválido no elemento " + std::string(tag) + ": \"" +
                        (pai.IsNull() ? std::string() : pai.Value(tag)) + "\"");
  return v;
}

std::int64_t TnMoxLeitoreSocialPadrao::InteiroOpcional(const pl::TnXMLNode& pai, std::string_view tag) {
  // Optional covers absence only: no element gives 0, but one holding "abc" still raises.
  return TemElemento(pai, tag) ? Inteiro(pai, tag) : 0;
}

pl::Variant TnMoxLeitoreSocialPadrao::Data(const pl::TnXMLNode& pai, std::string_view tag) {
  // An absent element and an empty one both arrive as empty text, so the result does not tell them
  // apart.
  return pl::GetDateFromXML(pl::Variant(ValorOpcional(pai, tag)));
}

double TnMoxLeitoreSocialPadrao::Valor(const pl::TnXMLNode& pai, std::string_view tag) {
  return pl::GetCurrencyFromXML(pl::Variant(ValorOpcional(pai, tag)));
}

}  // namespace staffdesk
