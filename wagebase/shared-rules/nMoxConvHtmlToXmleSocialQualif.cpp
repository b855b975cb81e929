/*
 * Takes the result grid out of the page as text, cleans its markup and runs it through the
 * inherited HTML parser, whose span callbacks fill the records. Fields are known only by position:
 * FCampoIndex counts the spans from 0 to 5, and span 0 opens a new record. The count therefore
 * holds only while each row yields exactly six spans. Rows pile up in FQualificacoes over
 * successive conversions.
 */
#include "wagebase/shared-rules/nMoxConvHtmlToXmleSocialQualif.h"

#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"

using namespace pl;

namespace {
constexpr const char* kIdGrade1 = "j_idt21:gridDadosTrabalhado:tbody_element";
constexpr const char* kIdGrade2 = "j_idt23:gridDadosTrabalhado:tbody_element";
}  // namespace

TnMoxConvHtmlToXmleSocialQualif::TnMoxConvHtmlToXmleSocialQualif() : JvStrToHtml(std::make_unique<TJvStrToHtml>()) {}

TnMoxConvHtmlToXmleSocialQualif::~TnMoxConvHtmlToXmleSocialQualif() = default;

void TnMoxConvHtmlToXmleSocialQualif::ConverterHtml(const IDocumentoHtml& AHtml, std::string_view AChave) {
  CarregarElementos(AHtml);
  ExecutarConversor(AChave);
}

void TnMoxConvHtmlToXmleSocialQualif::CarregarElementos(const IDocumentoHtml& AHtml) {
  Elemento = UtilHtml::getElementById(AHtml, kIdGrade1);
  if (Elemento.empty()) Elemento = UtilHtml::getElementById(AHtml, kIdGrade2);
  AjutarCampo(Elemento);
}

void TnMoxConvHtmlToXmleSocialQualif::AjutarCampo(std::string& campo) const {
  campo = StringReplace(campo, "<br>", "", rfReplaceAll | rfIgnoreCase);
  // Turns `A</span><span class="tamanho25">B` into `A|B`, so a cell written as two spans takes one
  // field position instead of two.
  campo = StringReplace(campo, "</span><span class=\"tamanho25\">", "|", rfReplaceAll | rfIgnoreCase);
}

void TnMoxConvHtmlToXmleSocialQualif::ExecutarConversor(std::string_view chave) {
  if (!Elemento.empty()) ProcessarNota(chave);
}

void TnMoxConvHtmlToXmleSocialQualif::ProcessarNota(std::string_view) { Executar(Elemento); }

void TnMoxConvHtmlToXmleSocialQualif::Executar(std::string_view texto) {
  // Restarting at 0 keeps a row cut short in an earlier run from shifting the fields of this one.
  // The records already read are kept.
  FCampoIndex = 0;
  FXml.clear();
  AnalisarTexto(texto);
}

void TnMoxConvHtmlToXmleSocialQualif::AdicionarCondicoes(TJvHTMLParser& parser) {
  parser.AdicionarCondicao("SPAN");
  parser.AdicionarCondicao("TD");
}

void TnMoxConvHtmlToXmleSocialQualif::OnTagFound(const TnTagHtml& tag) {
  if (SameText(tag.Tag, "SPAN")) MontarXML(tag.Texto);
}

void TnMoxConvHtmlToXmleSocialQualif::MontarXML(const std::string& texto) {
  SetarDados(Trim(JvStrToHtml->HtmlToText(texto)));
}

void TnMoxConvHtmlToXmleSocialQualif::SetarDados(const std::string& texto) {
  switch (FCampoIndex) {
    case 0:
      FQualificacoes.push_back(std::make_unique<TnQualificacao>());
      // The pointer survives growth of the vector, which moves the unique_ptrs and not the records
      // they own.
      FQualificacao = FQualificacoes.back().get();
      FQualificacao->Nome = texto;
      FCampoAtual = TnDadosQualif::tpNome;
      break;
    case 1: {
      TDateTime d = 0;
      FQualificacao->DataNasc = TryStrToDateTime(texto, d) ? d : 0;
      FCampoAtual = TnDadosQualif::tpDataNasc;
      break;
    }
    case 2:
      FQualificacao->Cpf = texto;
      FCampoAtual = TnDadosQualif::tpCPF;
      break;
    case 3:
      FQualificacao->Nis = texto;
      FCampoAtual = TnDadosQualif::tpNIS;
      break;
    case 4:
      FQualificacao->Mensagem = texto;
      FCampoAtual = TnDadosQualif::tpMensagem;
      break;
    case 5:
      FQualificacao->Orientacao = texto;
      FCampoAtual = TnDadosQualif::tpOrientacao;
      break;
  }
  // Must run once per span, whatever its text: an empty cell still uses up its position. After
  // field 5 the count returns to 0.
  ProximoCampoIndex(5);
}

void TnMoxConvHtmlToXmleSocialQualif::ProximoCampoIndex(int limite) {
  FCampoIndex = FCampoIndex >= limite ? 0 : FCampoIndex + 1;
}
