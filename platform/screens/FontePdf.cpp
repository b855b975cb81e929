/*
 * Locates the regular or bold Liberation Sans file and loads it into a PDF document, raising an
 * exception rather than returning a null font.
 */
#include "platform/screens/FontePdf.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Exceptions.h"

namespace pl {

std::string PastaFontesPdf() {
  // Set but empty counts as unset.
  const char* pasta = std::getenv("FOLHA_FONTES_PDF");
  if (pasta && *pasta) return pasta;
  return "/usr/share/fonts/truetype/liberation";
}

HPDF_Font CarregarFontePdf(HPDF_Doc doc, bool negrito) {
  const std::string nome = negrito ? "LiberationSans-Bold.ttf" : "LiberationSans-Regular.ttf";
  const std::string pasta = PastaFontesPdf();
  const std::string arquivo = (std::filesystem::path(pasta) / nome).string();
  // Checked here: the PDF library's own error on a missing file names no file.
  if (!std::ifstream(arquivo, std::ios::binary).good())
    throw Exception("Não foi possível gerar o PDF: a fonte " + nome + " não foi encontrada em " + pasta +
                    " (instale o pacote Debian fonts-liberation, ou indique a pasta da fonte em "
                    "FOLHA_FONTES_PDF); nenhum PDF foi gravado.");
  // HPDF_TRUE embeds the font in the PDF, so readers need not have it installed.
  const char* carregada = HPDF_LoadTTFontFromFile(doc, arquivo.c_str(), HPDF_TRUE);
  // With WinAnsiEncoding, text drawn in this font must be Windows-1252 bytes, not UTF-8.
  HPDF_Font fonte = carregada ? HPDF_GetFont(doc, carregada, "WinAnsiEncoding") : nullptr;
  if (!fonte)
    throw Exception("Não foi possível gerar o PDF: a fonte " + arquivo +
                    " não pôde ser lida como TrueType; nenhum PDF foi gravado.");
  // The document owns the handle: it is invalid once doc is freed.
  return fonte;
}

}  // namespace pl
