/*
 * Draws an Interleaved 2 of 5 bar code as filled rectangles and builds a one-page PDF around it.
 * The typed line and the bars both derive from the same digits, and the page is finished in memory
 * before the file is written. Errors from libharu are collected in a string during drawing and
 * turned into an exception before and after saving.
 */
#include "platform/screens/CodigoBarrasPdf.h"

#include "platform/core/CodigoArrecadacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/FontePdf.h"

namespace pl {

namespace {

// Keeps just the first error, since later ones tend to follow from it; it returns normally, so the
// caller has to test the string.
void ErroHaru(HPDF_STATUS erro, HPDF_STATUS detalhe, void* dados) {
  auto* texto = static_cast<std::string*>(dados);
  if (texto->empty()) *texto = "erro " + IntToStr(static_cast<int>(erro)) + "/" + IntToStr(static_cast<int>(detalhe));
}

// "85820000001-5 66980270116-2 …": the line in its four blocks.
std::string LinhaEmBlocos(const std::string& linha) {
  // Each block takes 12 characters: for b = 1, eleven from position 12 and the check digit at 23.
  std::string r;
  for (std::size_t b = 0; b < 4; ++b)
    r += (b ? "  " : "") + linha.substr(b * 12, 11) + "-" + linha.substr(b * 12 + 11, 1);
  return r;
}

}  // namespace

float DesenharIntercalado2de5(HPDF_Page pagina, float x, float y, float altura, float estreita,
                              std::string_view digitos) {
  const std::string padrao = PadraoIntercalado2de5(digitos, 3);
  // The colour is set before the path begins, as PDF allows no colour change between the
  // rectangles and their fill.
  HPDF_Page_SetRGBFill(pagina, 0, 0, 0);
  float pos = x;
  for (std::size_t i = 0; i < padrao.size(); ++i) {
    // Each character is a width in narrow elements: at 0.72 points, '3' gives 2.16.
    const float largura = static_cast<float>(padrao[i] - '0') * estreita;
    if (i % 2 == 0) HPDF_Page_Rectangle(pagina, pos, y, largura, altura);  // bars; spaces stay blank
    pos += largura;
  }
  HPDF_Page_Fill(pagina);
  return pos - x;
}

void GravarCodigoArrecadacaoPdf(const std::string& arquivo, std::string_view barras) {
  const std::string linha = LinhaDigitavelArrecadacao(barras);
  std::string erro;
  HPDF_Doc doc = HPDF_New(ErroHaru, &erro);
  if (!doc) throw Exception("não foi possível iniciar o documento PDF");
  // Declared after erro, so the document is freed first, while the string its error handler writes
  // to still exists.
  struct TLiberar {
    HPDF_Doc d;
    ~TLiberar() { HPDF_Free(d); }
  } liberar{doc};
  HPDF_SetCompressionMode(doc, HPDF_COMP_NONE);
  HPDF_Page pagina = HPDF_AddPage(doc);
  HPDF_Page_SetSize(pagina, HPDF_PAGE_SIZE_A4, HPDF_PAGE_PORTRAIT);
  HPDF_Font fonte = CarregarFontePdf(doc, false);
  const std::string texto = LinhaEmBlocos(linha);
  HPDF_Page_BeginText(pagina);
  HPDF_Page_SetFontAndSize(pagina, fonte, 11);
  HPDF_Page_TextOut(pagina, 40, 760, texto.c_str());
  HPDF_Page_EndText(pagina);
  // About 0.254 mm for the narrow element and 13 mm high: 103 mm for 44 digits.
  DesenharIntercalado2de5(pagina, 40, 710, 36.85f, 0.72f, barras);
  if (!erro.empty()) throw Exception("falha ao gerar o PDF: " + erro);
  if (HPDF_SaveToStream(doc) != HPDF_OK) throw Exception("falha ao gerar o PDF: " + erro);
  std::string bytes(HPDF_GetStreamSize(doc), '\0');
  HPDF_UINT32 lidos = static_cast<HPDF_UINT32>(bytes.size());
  HPDF_ResetStream(doc);
  // A status other than HPDF_OK is accepted when every byte arrived.
  if (!bytes.empty() && HPDF_ReadFromStream(doc, reinterpret_cast<HPDF_BYTE*>(bytes.data()), &lidos) != HPDF_OK &&
      lidos != bytes.size())
    throw Exception("falha ao gerar o PDF: " + erro);
  bytes.resize(lidos);
  GravarConteudoEmArquivo(arquivo, bytes);
}

}  // namespace pl
