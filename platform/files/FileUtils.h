#pragma once
// File helpers. Paths may use "\" as the folder delimiter, as the system's
// texts do; it is read as "/".
#include <cstdint>
#include <string>
#include <string_view>

namespace pl {

// Every "\" turned into "/".
std::string NormalizarCaminho(std::string_view path);
// Folder and name joined by one "/" (an empty folder gives the name).
std::string JuntarCaminho(std::string_view pasta, std::string_view nome);
// The folder with a trailing "/".
std::string IncluirBarraFinal(std::string_view pasta);

bool ArquivoExiste(std::string_view path);
bool PastaExiste(std::string_view path);
// Creates the folder with any missing parents (ForceDirectories); raises
// naming the folder when it cannot.
void CriarPasta(std::string_view path);
// Deletes the file when it exists; raises when it exists and cannot be.
void ExcluirArquivo(std::string_view path);

// Moves a file, creating the destination folder. An existing destination is
// replaced only when `substituir`; otherwise it raises. Raises when the move
// fails, naming both files.
void MoverArquivo(std::string_view origem, std::string_view destino, bool substituir = true);

// The whole file as it stands (bytes). Raises when it cannot be read.
std::string LerArquivo(std::string_view path);

// Writes the bytes to the file through a temporary file in the same folder,
// so a failure leaves any earlier file untouched.
void GravarConteudoEmArquivo(std::string_view path, std::string_view conteudo);
// Appends the bytes to the file, creating it when missing. Every write and the
// close are checked: on a failure the file is cut back to what it held before
// (a file it created is removed) and it raises naming the file and the cause.
void AcrescentarConteudoEmArquivo(std::string_view path, std::string_view conteudo);

// The cause of a failed file operation (an errno value) in the system's words,
// e.g. "não há espaço livre no disco" for ENOSPC.
std::string DescricaoErroArquivo(int erro);

// Tests: from now on every write through these helpers fails as the disk
// would with `erro` (ENOSPC: a full disk); 0 writes again.
void SimularErroGravacao(int erro);

// The temporary folder, ending in "/".
std::string PegarDirTemp();

// A whole number with a FormatFloat pattern, for file and folder names:
// nFormatStr("0000", 7) = "0007"; a wider number keeps all its digits.
std::string nFormatStr(std::string_view pattern, std::int64_t value);
// The text without its "/" and backslash characters (names that become folders).
std::string RemoverBarraContraBarraString(std::string_view s);

}  // namespace pl
