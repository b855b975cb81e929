#pragma once
// Reading an event XML file for the import: only a UTF-8, well-formed
// document without a document type (so no entity is ever expanded) is
// accepted; anything else is refused naming the file.
#include <string>

namespace staffdesk {

// The file's text. Raises "O arquivo <name> não está codificado em UTF-8.",
// "O arquivo <name> foi recusado: o documento declara um DOCTYPE." or
// "O arquivo <name> não é um XML bem formado: <fault> (linha L, coluna C)".
std::string LerArquivoXMLImportacao(const std::string& caminho);
// Only the encoding: a text that is not UTF-8 raises "O arquivo <name> não
// está codificado em UTF-8." or, when it declares an encoding, names it with
// the first byte that breaks it and its line.
void ConferirCodificacaoXMLImportacao(const std::string& nomeArquivo, const std::string& texto);
// The same checks on a text already read.
void ValidarConteudoXMLImportacao(const std::string& nomeArquivo, const std::string& texto);

}  // namespace staffdesk
