/*
 * Handles the files of a cloud payroll run: it gives the run a private document folder, packs that
 * folder into a zip, extracts such packages and converts registered file paths to the server's
 * form. One global pointer owns the current private folder, so IniciarDocumentosNuvem must come
 * before the documents are written and EmpacotarDocumentosNuvem ends its life. The path functions
 * work on text alone, and ReescreverCaminhosArquivosFendo applies them to the database rows of one
 * configuration and competence.
 */
#include "staffdesk/automated-calculation/EmpacotamentoNuvem.h"

#include <zip.h>

#include <filesystem>
#include <memory>
#include <system_error>

#include "platform/core/DateUtils.h"
#include "platform/core/Exceptions.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/PastaTemporaria.h"

namespace staffdesk {

namespace fs = std::filesystem;

std::string PrefixoServidor(std::string_view pastaArq) {
  // For example, "C:\dados\~PASTAARQ\1" gives "\~PASTAARQ\1\Aut\", dropping the local part in
  // front.
  const std::size_t i = pastaArq.find("\\~PASTAARQ");
  return std::string(i == std::string_view::npos ? pastaArq : pastaArq.substr(i)) + "\\Aut\\";
}

std::string ReescreverArquivoFendo(std::string_view arquivo, std::string_view pastaArq) {
  // The folder name is replaced while the path still has backslashes, since the text searched for
  // contains them. With "\~PASTAARQ" as folder, "\Automação Folha\3\a.pdf" becomes
  // "/~PASTAARQ/Aut/3/a.pdf", and PastaPacote then returns "/~PASTAARQ" for it.
  std::string r = pl::StringReplace(arquivo, "\\Automação Folha\\", PrefixoServidor(pastaArq));
  return pl::StringReplace(r, "\\", "/");
}

std::string PastaPacote(std::string_view arquivo) {
  const std::size_t i = arquivo.find("/Aut/");
  return i == std::string_view::npos ? std::string() : std::string(arquivo.substr(0, i));
}

void ExtrairPacote(const std::string& arquivoZip, const std::string& destino) {
  int erro = 0;
  zip_t* z = zip_open(arquivoZip.c_str(), ZIP_RDONLY, &erro);
  if (z == nullptr) throw pl::Exception("Não foi possível abrir o arquivo " + arquivoZip + ".");
  // Closes the archive on every way out, including the exceptions thrown below. Discarding is
  // enough because nothing in it was changed.
  struct TFechar {
    zip_t* z;
    ~TFechar() { zip_discard(z); }
  } fechar{z};
  const fs::path raiz = fs::path(destino).lexically_normal();
  const zip_int64_t total = zip_get_num_entries(z, 0);
  for (zip_int64_t i = 0; i < total; ++i) {
    const char* nome = zip_get_name(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (nome == nullptr) throw pl::Exception("Não foi possível ler o arquivo " + arquivoZip + ": " + zip_strerror(z));
    // Normalising moves any ".." that climbs out to the front: "a/../../x" becomes "../x". That is
    // why checking the first element is sufficient, and the empty test has to come before it
    // because an empty path has no first element.
    const fs::path relativo = fs::path(nome).lexically_normal();
    if (relativo.is_absolute() || relativo.has_root_name() || relativo.empty() ||
        *relativo.begin() == fs::path(".."))
      throw pl::Exception("O arquivo " + arquivoZip + " contém um caminho inválido: " + nome);
    const fs::path alvo = raiz / relativo;
    std::error_code ec;
    // Zip archives mark a folder entry with a trailing slash; it has no content to write.
    if (std::string_view(nome).ends_with("/")) {
      fs::create_directories(alvo, ec);
      continue;
    }
    fs::create_directories(alvo.parent_path(), ec);
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    if (f == nullptr) throw pl::Exception("Não foi possível ler o arquivo " + arquivoZip + ": " + zip_strerror(z));
    // Each entry is held whole in memory before it is written, so the largest file sets the memory
    // needed.
    std::string conteudo;
    char buf[65536];
    for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;) conteudo.append(buf, static_cast<std::size_t>(n));
    zip_fclose(f);
    pl::GravarConteudoEmArquivo(alvo.string(), conteudo);
  }
}

namespace {
// The running cloud run's private folder (the document folder lies in it).
std::unique_ptr<pl::TPastaTemporaria> gPastaNuvem;
}  // namespace

void IniciarDocumentosNuvem() {
  // Lets go of the folder of an earlier run before a new one is made.
  gPastaNuvem.reset();
  auto pasta = std::make_unique<pl::TPastaTemporaria>("AutomacaoFolha-");
  fs::create_directory(fs::path(pasta->Caminho()) / "Automação Folha");
  // Published only once the inner folder exists. If its creation throws, the local pointer cleans
  // up and the global one stays empty.
  gPastaNuvem = std::move(pasta);
}

std::string PastaDocumentosNuvem() {
  return gPastaNuvem ? (fs::path(gPastaNuvem->Caminho()) / "Automação Folha").string() : std::string();
}

void EmpacotarDocumentosNuvem(const std::string& pastaRun) {
  // Only the run's own folder: nothing planted at a fixed name is packed.
  std::unique_ptr<pl::TPastaTemporaria> pasta = std::move(gPastaNuvem);
  // Ownership has already moved to the local pointer, so the private folder goes away on every
  // exit, even when packing throws, and PastaDocumentosNuvem returns empty from here on.
  if (!pasta) return;
  const fs::path documentos = fs::path(pasta->Caminho()) / "Automação Folha";
  std::error_code ec;
  if (!fs::is_directory(documentos, ec) || fs::is_empty(documentos, ec)) return;
  CompactarPasta(documentos.string(), (fs::path(pastaRun) / "AutomacaoFolha.zip").string());
}

void ReescreverCaminhosArquivosFendo(int codigoConfig, pl::TDateTime compet, std::string_view pastaArq) {
  auto ds = pl::ExecutarSQL(
      "SELECT CODIGOCONFIG, CODIGOEMPRESA, CODIGOESTAB, COMPETENCIA, ETAPA, NOMERELATORIO, CODIGOFUNCCONTR, ARQUIVO "
      "FROM CALCAUTOARQFENDO WHERE CODIGOCONFIG = :CODIGOCONFIG AND COMPETENCIA = :COMPETENCIA",
      pl::VarArrayOf({codigoConfig, pl::Variant::FromDate(pl::DateOf(compet))}));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    // Running this again does no harm to a converted path: it has no backslashes left, so neither
    // replacement finds anything.
    const std::string novo = ReescreverArquivoFendo(ds->FieldByName("ARQUIVO")->AsString(), pastaArq);
    pl::ExecutarSQLDireto(
        "UPDATE CALCAUTOARQFENDO SET ARQUIVO = :ARQUIVO WHERE CODIGOCONFIG = :CODIGOCONFIG AND CODIGOEMPRESA = "
        ":CODIGOEMPRESA AND CODIGOESTAB = :CODIGOESTAB AND COMPETENCIA = :COMPETENCIA AND ETAPA = :ETAPA AND "
        "NOMERELATORIO = :NOMERELATORIO AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR",
        pl::VarArrayOf({novo, ds->FieldByName("CODIGOCONFIG")->AsVariant(),
                        ds->FieldByName("CODIGOEMPRESA")->AsVariant(), ds->FieldByName("CODIGOESTAB")->AsVariant(),
                        ds->FieldByName("COMPETENCIA")->AsVariant(), ds->FieldByName("ETAPA")->AsVariant(),
                        ds->FieldByName("NOMERELATORIO")->AsVariant(),
                        ds->FieldByName("CODIGOFUNCCONTR")->AsVariant()}));
  }
}

}  // namespace staffdesk
