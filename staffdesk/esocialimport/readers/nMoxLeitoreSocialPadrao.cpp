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
  auto lido = std::move(FDocumentoLido);
  FDocumentoLido.reset();
  try {
    retorno->SetXML(arquivoXML, std::move(lido));
  } catch (const std::exception& e) {
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() + ". " +
                        e.what());
  }
  FEventoRetorno = std::move(retorno);
  FEventoNo = pl::TnXMLNode();
  FXMLBind = FEventoRetorno->GetXMLEventoLido();
  const pl::TnXMLNode raiz = FXMLBind->DocumentElement();
  const auto filhos = raiz.ChildNodes();
  if (raiz.IsNull() || raiz.LocalName() != "eSocial" || filhos.empty())
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                        ". O arquivo não contém um evento do eSocial.");
  FEventoNo = filhos.front();
  CarregarNos(FEventoNo);
  TnMoxeSocialEventoBindBase::Executar(arquivoXML);
}

pl::TnXMLNode TnMoxLeitoreSocialPadrao::NoEmpregador() const { return FEventoNo.ChildNode("ideEmpregador"); }

bool TnMoxLeitoreSocialPadrao::ValidarEvento() {
  if (FImportacaoAutomatizada) return true;
  const pl::TnXMLNode emp = NoEmpregador();
  std::int64_t tipo = 0;
  if (!emp.TryGetInteger("tpInsc", tipo)) return false;
  return InscricaoEmpregadorValida(static_cast<int>(tipo), emp.Value("nrInsc"));
}

bool TnMoxLeitoreSocialPadrao::InscricaoEmpregadorValida(int tipoInscricao, const std::string& inscricao) const {
  return TnMoxNaoPeriodicosUtil::InscricaoXMLValida(tipoInscricao, inscricao);
}

void TnMoxLeitoreSocialPadrao::RegistrarAvisoValidacao() {
  if (!FAvisos) return;
  FAvisos->AddInformacao("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                         ". CNPJ do empregador é diferente do CNPJ da empresa selecionada.");
}

void TnMoxLeitoreSocialPadrao::ImportarEvento() {
  try {
    PreencherRegistro();
  } catch (const std::exception& e) {
    nMoxSingletonDownloadArquivosXMLImportacao().AddXmlErro(FDiretorio + FNomeArquivo, NomeEvento(), e.what());
    throw;
  }
}

int TnMoxLeitoreSocialPadrao::CodigoEmpresaDoEmpregador() const {
  const std::string inscricao = NoEmpregador().Value("nrInsc");
  const int empresa = TnMoxNaoPeriodicosUtil::GetCodigoEmpresa(inscricao);
  if (empresa == 0)
    throw pl::Exception("Não foi possível carregar o XML: " + FNomeArquivo + " Evento: " + NomeEvento() +
                        ". Nenhuma empresa cadastrada possui o empregador de inscrição " + inscricao + ".");
  return empresa;
}

pl::Variant TnMoxLeitoreSocialPadrao::DataHoraProcessamento() const {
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
  if (pai.IsNull() || !pai.TryGetInteger(tag, v))
    throw pl::Exception("Valor inválido no elemento " + std::string(tag) + ": \"" +
                        (pai.IsNull() ? std::string() : pai.Value(tag)) + "\"");
  return v;
}

std::int64_t TnMoxLeitoreSocialPadrao::InteiroOpcional(const pl::TnXMLNode& pai, std::string_view tag) {
  return TemElemento(pai, tag) ? Inteiro(pai, tag) : 0;
}

pl::Variant TnMoxLeitoreSocialPadrao::Data(const pl::TnXMLNode& pai, std::string_view tag) {
  return pl::GetDateFromXML(pl::Variant(ValorOpcional(pai, tag)));
}

double TnMoxLeitoreSocialPadrao::Valor(const pl::TnXMLNode& pai, std::string_view tag) {
  return pl::GetCurrencyFromXML(pl::Variant(ValorOpcional(pai, tag)));
}

}  // namespace staffdesk
