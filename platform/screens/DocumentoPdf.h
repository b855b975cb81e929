#pragma once
// A PDF document drawn page by page at fixed positions: text, lines, boxes,
// simple tables and the page numbers "Página x de y". Positions are in
// points (1/72 inch) from the top-left corner of the page, y growing down,
// as a printed form is measured. Texts are UTF-8; they are written in the
// Windows Latin-1 encoding, so Portuguese accents print as they are, and a
// character outside it prints as "?". The font is embedded (FontePdf.h) and
// texts are measured with its metrics. The file is written under a
// temporary name and renamed when complete.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TLoteArquivos;

enum class TnAlinhamentoPdf { Esquerda, Centro, Direita };

struct TnFontePdf {
  float Tamanho = 8;
  bool Negrito = false;
};

// A column of a table drawn by TnDocumentoPdf::Tabela.
struct TnColunaPdf {
  std::string Titulo;
  float Largura = 50;
  TnAlinhamentoPdf Alinhamento = TnAlinhamentoPdf::Esquerda;
};

class TnDocumentoPdf {
 public:
  static constexpr float kA4Largura = 595.276f;
  static constexpr float kA4Altura = 841.89f;

  TnDocumentoPdf();
  ~TnDocumentoPdf();
  TnDocumentoPdf(const TnDocumentoPdf&) = delete;
  TnDocumentoPdf& operator=(const TnDocumentoPdf&) = delete;

  // Starts a new A4 page (landscape when asked) and draws on it from now on.
  void NovaPagina(bool paisagem = false);
  // Starts a page of any size, in points.
  void NovaPagina(float largura, float altura);
  int Paginas() const;
  // The page being drawn (1 for the first); 0 before any page.
  int PaginaAtual() const;
  float Largura() const;
  float Altura() const;

  // The text at (x, y), y being its baseline. With `largura` > 0 the text is
  // aligned within [x, x + largura] and cut to fit it.
  void Texto(float x, float y, std::string_view texto, TnFontePdf fonte = {},
             TnAlinhamentoPdf alinhamento = TnAlinhamentoPdf::Esquerda, float largura = 0);
  // Width of the text in that font, in points.
  float LarguraTexto(std::string_view texto, TnFontePdf fonte = {}) const;
  // The longest start of the text that fits the width.
  std::string CortarTexto(std::string_view texto, float largura, TnFontePdf fonte = {}) const;

  void Linha(float x1, float y1, float x2, float y2, float espessura = 0.5f);
  // A box with its top-left corner at (x, y); `cinza` from 0 (black) to 1
  // (white) fills it first, a negative value leaves it unfilled.
  void Retangulo(float x, float y, float largura, float altura, float espessura = 0.5f, float cinza = -1);

  // An interleaved 2 of 5 bar code of `digitos` (an even number of them)
  // with its top-left corner at (x, y), `altura` high, the narrow element
  // `estreita` points wide and a wide one three times that; returns the
  // width drawn.
  float CodigoBarras(float x, float y, float altura, float estreita, std::string_view digitos);

  // A row of a table from (x, y): the cells side by side in the columns'
  // widths and alignments, each cut to its column; returns the y of the next
  // row. `titulos` draws the columns' titles (in bold, over a light grey
  // band) instead of the cells.
  float LinhaTabela(float x, float y, const std::vector<TnColunaPdf>& colunas, const std::vector<std::string>& celulas,
                    TnFontePdf fonte = {});
  float TitulosTabela(float x, float y, const std::vector<TnColunaPdf>& colunas, TnFontePdf fonte = {});

  // The pages added from now on are numbered on their own: "Página x de y"
  // counts them from 1 and y is their count (one document of several forms,
  // each numbered by itself). Without it the whole document is one group.
  void NovoGrupoPaginas();
  // Writes "Página x de y" on the current page at that place when the
  // document is saved (y, the pages of its group, is then known).
  void NumeroPagina(float x, float y, TnFontePdf fonte = {}, TnAlinhamentoPdf alinhamento = TnAlinhamentoPdf::Direita,
                    float largura = 0);

  // Writes the document (at least one page) to the file, through a temporary
  // name in the same folder; raises with the reason when it cannot. With a
  // batch the file joins it and is published at the batch's Concluir.
  void Salvar(const std::string& arquivo, TLoteArquivos* lote = nullptr);

 private:
  struct Dados;
  std::unique_ptr<Dados> d_;
};

// Brazilian forms of values for printed reports: 1.234,56 (two decimals),
// DD/MM/AAAA, MM/AAAA.
std::string FormatarValorPdf(double valor);
std::string FormatarDataPdf(double data);
std::string FormatarCompetenciaPdf(double data);

}  // namespace pl
