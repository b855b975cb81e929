#include "staffdesk/esocialimport/engine/nMoxArquivoXMLImportacao.h"

#include <filesystem>

#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/files/FileUtils.h"
#include "platform/files/XmlDocument.h"
#include "platform/ledger/eSocialControleXML.h"

namespace staffdesk {

void ValidarConteudoXMLImportacao(const std::string& nomeArquivo, const std::string& texto) {
  if (!pl::Utf8Valido(texto)) throw pl::Exception("O arquivo " + nomeArquivo + " não está codificado em UTF-8.");
  try {
    pl::RecusarDoctypeXML(texto);
  } catch (const pl::Exception&) {
    throw pl::Exception("O arquivo " + nomeArquivo + " foi recusado: o documento declara um DOCTYPE.");
  }
  pl::TnXMLDocument doc;
  try {
    doc.LoadFromText(texto);
  } catch (const std::exception& e) {
    std::string causa = e.what();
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
