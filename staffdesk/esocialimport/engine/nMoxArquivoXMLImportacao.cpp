/*
 * Reads an XML file for the import and hands its text back unchanged, or raises a pl::Exception
 * that names the file. The checks run in a fixed order: encoding, DOCTYPE, then a full parse whose
 * document is thrown away. The encoding the file declares is looked at only after the text has
 * failed as UTF-8, to word the error.
 */
#include "staffdesk/esocialimport/engine/nMoxArquivoXMLImportacao.h"

#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialControleXML.h"

namespace staffdesk {

namespace {

// The encoding the XML declaration names ("" when it names none).
std::string CodificacaoDeclarada(const std::string& texto) {
  const std::size_t inicio = texto.find("<?xml");
  // An offset of up to 4 leaves room for a byte order mark, which takes three bytes in UTF-8.
  if (inicio == std::string::npos || inicio > 4) return {};
  const std::size_t fim = texto.find("?>", inicio);
  const std::string decl = texto.substr(inicio, fim == std::string::npos ? std::string::npos : fim - inicio);
  const std::size_t e = decl.find("encoding");
  if (e == std::string::npos) return {};
  const std::size_t a = decl.find_first_of("\"'", e);
  if (a == std::string::npos) return {};
  // The value ends at the same kind of quote that opened it: encoding='ISO-8859-1' gives
  // ISO-8859-1.
  const std::size_t b = decl.find(decl[a], a + 1);
  return b == std::string::npos ? std::string() : decl.substr(a + 1, b - a - 1);
}

// The first byte that breaks UTF-8 and its line (1 on).
std::pair<unsigned char, int> PrimeiroByteInvalido(const std::string& t) {
  int linha = 1;
  for (std::size_t i = 0; i < t.size();) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c == '\n') ++linha;
    // The sequence length comes from the high bits of the lead byte; 0 marks a byte that cannot
    // start one.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // In Latin-1 text, 0xE7 followed by "a" claims three bytes, fails the check and is reported
    // itself, with its line.
    if (n == 0 || i + n > t.size() || !pl::Utf8Valido(std::string_view(t).substr(i, n))) return {c, linha};
    i += n;
  }
  return {0, linha};
}

}  // namespace

void ConferirCodificacaoXMLImportacao(const std::string& nomeArquivo, const std::string& texto) {
  // Valid UTF-8 passes whatever encoding the declaration names.
  if (pl::Utf8Valido(texto)) return;
  const std::string declarada = CodificacaoDeclarada(texto);
  if (declarada.empty()) throw pl::Exception("O arquivo " + nomeArquivo + " não está codificado em UTF-8.");
  const auto [byte, linha] = PrimeiroByteInvalido(texto);
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  const bool utf8 = pl::SameText(declarada, "UTF-8") || pl::SameText(declarada, "UTF8");
  throw pl::Exception(
      "O arquivo " + nomeArquivo + " não está na codificação que declara (" + declarada + "): o byte " + hex +
      " da linha " + std::to_string(linha) +
      (utf8 ? " é de outra codificação, como Latin-1. Converta o arquivo para UTF-8"
            : " não é UTF-8, a codificação em que os arquivos do eSocial são lidos. Converta o "
              "arquivo para UTF-8 (e a declaração)") +
      " e importe-o de novo; nada dele foi gravado.");
}

void ValidarConteudoXMLImportacao(const std::string& nomeArquivo, const std::string& texto) {
  ConferirCodificacaoXMLImportacao(nomeArquivo, texto);
  try {
    // Comes before the parse, so a document with a DOCTYPE never reaches LoadFromText.
    pl::RecusarDoctypeXML(texto);
  } catch (const pl::Exception&) {
    throw pl::Exception("O arquivo " + nomeArquivo + " foi recusado: o documento declara um DOCTYPE.");
  }
  pl::TnXMLDocument doc;
  try {
    doc.LoadFromText(texto);
  } catch (const std::exception& e) {
    std::string causa = e.what();
    // The parser's own prefix is cut because the new message already says that the XML is not well
    // formed.
    if (pl::StartsText("XML inválido: ", causa)) causa = causa.substr(std::string("XML inválido: ").size());
    throw pl::Exception("O arquivo " + nomeArquivo + " não é um XML bem formado: " + causa);
  }
}

std::string LerArquivoXMLImportacao(const std::string& caminho) {
  std::string texto = pl::LerArquivo(caminho);
  ValidarConteudoXMLImportacao(std::filesystem::path(pl::NormalizarCaminho(caminho)).filename().string(), texto);
  return texto;
}

}  // namespace staffdesk
