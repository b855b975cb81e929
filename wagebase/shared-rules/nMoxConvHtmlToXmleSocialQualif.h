#pragma once
// Reads the result grid of the government's on-line cadastral-qualification
// page into one TnQualificacao per worker: name, birth date, CPF, NIS,
// message and guidance, six spans per row in document order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/files/HtmlTabelas.h"

class TnQualificacao {
 public:
  std::string Nome;
  pl::TDateTime DataNasc = 0;  // 0 when the cell is not a date
  std::string Cpf;
  std::string Nis;
  std::string Mensagem;
  std::string Orientacao;
};

enum class TnDadosQualif { tpNome, tpDataNasc, tpCPF, tpNIS, tpMensagem, tpOrientacao, tpNenhum };

class TnMoxConvHtmlToXmleSocialQualif : public pl::TnArqConvHtmlToXmlTabs {
 public:
  TnMoxConvHtmlToXmleSocialQualif();
  ~TnMoxConvHtmlToXmleSocialQualif() override;

  std::unique_ptr<pl::TJvStrToHtml> JvStrToHtml;
  // The grid's HTML after clean-up.
  std::string Elemento;

  // Reads the grid of the page and appends its rows to Qualificacoes().
  void ConverterHtml(const pl::IDocumentoHtml& AHtml, std::string_view AChave);
  void CarregarElementos(const pl::IDocumentoHtml& AHtml);
  // Drops line breaks and joins the parts of a cell written as two spans.
  void AjutarCampo(std::string& campo) const;
  void ExecutarConversor(std::string_view chave);
  void ProcessarNota(std::string_view chave);
  void Executar(std::string_view texto);

  void SetarLabels() override {}
  void AdicionarCondicoes(pl::TJvHTMLParser& parser) override;
  void OnTagFound(const pl::TnTagHtml& tag) override;

  const std::vector<std::unique_ptr<TnQualificacao>>& Qualificacoes() const { return FQualificacoes; }

 private:
  void MontarXML(const std::string& texto);
  void SetarDados(const std::string& texto);
  void ProximoCampoIndex(int limite);

  TnDadosQualif FCampoAtual = TnDadosQualif::tpNenhum;
  TnQualificacao* FQualificacao = nullptr;
  int FCampoIndex = 0;
  std::vector<std::unique_ptr<TnQualificacao>> FQualificacoes;
};
