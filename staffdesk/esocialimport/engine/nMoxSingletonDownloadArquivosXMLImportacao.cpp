/*
 * Fetches a company's pending eSocial packages into a private temporary folder and keeps the books
 * of the run. Exec downloads each package, noting its file in temporarios_ and, once fetched, its
 * period in baixados_. Refused files are collected with AddXmlErro, and CompactarArquivosXMLErro
 * puts copies of them in an archive. Clear comes last: it deletes the downloaded files and marks
 * the noted periods as imported. CodigoEmpresa and TipoImportacao must be set before Exec and stay
 * the same until Clear, since they choose the folder, the query and the mark.
 */
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Utilitarios.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/files/Zip.h"
#include "platform/net/HTTP.h"
#include "platform/screens/Saidas.h"
#include "staffdesk/esocialimport/engine/nMoxRequisicaoApiEsocial.h"

namespace staffdesk {

namespace fs = std::filesystem;

namespace {

// The single instance of the process, deleted by LiberarSingletonDownloadArquivosXMLImportacao;
// the destructor clears the pointer too, so it does not dangle if the object is destroyed some
// other way.
TnMoxSingletonDownloadArquivosXMLImportacao* gDownload = nullptr;

}  // namespace

TnMoxSingletonDownloadArquivosXMLImportacao& nMoxSingletonDownloadArquivosXMLImportacao() {
  return *pl::CriarUtilitarios(gDownload);
}

// Null when there is no instance; unlike the accessor above it creates none, so it suits code that
// only wants to look.
TnMoxSingletonDownloadArquivosXMLImportacao* nMoxSingletonDownloadArquivosXMLImportacaoAtual() { return gDownload; }

void LiberarSingletonDownloadArquivosXMLImportacao() {
  delete gDownload;
  gDownload = nullptr;
}

TnMoxSingletonDownloadArquivosXMLImportacao::TnMoxSingletonDownloadArquivosXMLImportacao() = default;

TnMoxSingletonDownloadArquivosXMLImportacao::~TnMoxSingletonDownloadArquivosXMLImportacao() {
  pl::DesRegistrarUtilitarios(this);
  if (gDownload == this) gDownload = nullptr;
  if (!base_.empty()) {
    std::error_code ec;
    // The error code form does not throw on a file system failure, which matters in a destructor;
    // a folder that cannot be removed is left behind.
    fs::remove_all(base_, ec);
  }
}

// Creates the folder on first use and keeps it while the company stays the same. A change of
// CodigoEmpresa deletes the old folder with all its contents, so paths taken from it earlier are
// no longer valid.
std::string TnMoxSingletonDownloadArquivosXMLImportacao::DiretorioBase() const {
  if (!base_.empty() && empresaBase_ == CodigoEmpresa) return base_;
  if (!base_.empty()) {
    std::error_code ec;
    fs::remove_all(base_, ec);
    // Cleared before the new folder is made: if that fails, the next call starts afresh and does
    // not return a deleted path.
    base_.clear();
  }
  std::string perso = pl::nConfig().GetPersoCodigo();
  if (perso.empty()) perso = "0";
  std::string molde =
      pl::PegarDirTemp() + "ArquivosXML_Perso_" + perso + "_Empresa_" + std::to_string(CodigoEmpresa) + "_XXXXXX";
  // mkdtemp replaces the six X in place, so `molde` then holds the real name, and it creates the
  // folder for this user only.
  if (!::mkdtemp(molde.data()))
    throw pl::Exception("Não foi possível criar a pasta de trabalho da importação em " + pl::PegarDirTemp() + ": " +
                        std::strerror(errno));
  base_ = molde + "/";
  empresaBase_ = CodigoEmpresa;
  return base_;
}

// Only composes the path; the subfolder is not created here.
std::string TnMoxSingletonDownloadArquivosXMLImportacao::DiretorioArquivosComErro() const {
  return DiretorioBase() + "ErrosImportacao/";
}

// Empties the folder but keeps it, so the stored path remains valid. The first entry that cannot
// be deleted raises and the rest stay.
void TnMoxSingletonDownloadArquivosXMLImportacao::LimparDiretorio() const {
  std::error_code ec;
  const fs::path base(DiretorioBase());
  for (fs::directory_iterator it(base, ec), fim; !ec && it != fim; it.increment(ec)) {
    fs::remove_all(it->path(), ec);
    if (ec) throw pl::Exception("Não foi possível excluir " + it->path().string() + ": " + ec.message());
  }
}

void TnMoxSingletonDownloadArquivosXMLImportacao::Exec() { BaixarPacotes(CodigoEmpresa); }

void TnMoxSingletonDownloadArquivosXMLImportacao::BaixarPacotes(int codigoEmpresa) {
  TnMoxRequisicaoApiEsocial requisicao;
  const std::string token = requisicao.GetToken();
  const std::string endereco = requisicao.GetEndereco();
  std::string sql =
      "SELECT CODIGOEMPRESA, CODIGOPERIODO  FROM DOWNLOADXMLESOCIAL WHERE CODIGOEMPRESA =:PCODIGOEMPRESA   AND "
      "STATUS = 3";
  // A package without mark (null) is as pending as one marked '0'.
  sql += TipoImportacao == tiImportacaoXMLAdmissao ? "   AND COALESCE(IMPORTADOADMISSAO, '0') = '0'"
                                                   : "   AND COALESCE(IMPORTADO, '0') = '0'";
  // The periods in a stable order, so a run fetches them as the last one did.
  sql += " ORDER BY CODIGOEMPRESA, CODIGOPERIODO";
  auto ds = pl::ExecutarSQL(sql, pl::Variant(codigoEmpresa));
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int periodo = ds->FieldByName("CODIGOPERIODO")->AsInteger();
    BaixarPacote(periodo, endereco, token);
    // Noted only after the download succeeded. A failure raises and ends the loop, so the failed
    // period and those after it are never marked.
    baixados_.emplace_back(codigoEmpresa, periodo);
  }
}

void TnMoxSingletonDownloadArquivosXMLImportacao::BaixarPacote(int codigoPeriodo, const std::string& endereco,
                                                               const std::string& token) {
  const std::string arquivo =
      NomeArquivoTemporario(DiretorioBase() + "ArquivoXML" + std::to_string(codigoPeriodo) + ".zip");
  try {
    pl::TnHTTP http("application/json", true, false);
    // The period is appended with no separator, so the configured address must already end with
    // whatever has to precede it.
    http.DownloadWithToken(endereco + std::to_string(codigoPeriodo), arquivo, token);
  } catch (const std::exception& e) {
    // The name stays in the list; Clear skips a file that is not there.
    throw pl::Exception(std::string("Não foi possível efetuar o download do arquivo: ") + e.what());
  }
}

std::string TnMoxSingletonDownloadArquivosXMLImportacao::NomeArquivoTemporario(const std::string& arquivo) {
  const fs::path p(pl::NormalizarCaminho(arquivo));
  const fs::path pasta = p.parent_path();
  const std::string semExtensao = (pasta / p.stem()).string();
  std::string candidato = semExtensao;
  std::error_code ec;
  for (int i = 1; fs::exists(candidato, ec); ++i) candidato = semExtensao + "_" + std::to_string(i);
  if (!pasta.empty()) pl::CriarPasta(pasta.string());
  const std::string r = candidato + ".zip";
  // Noted before the file exists, so that what a broken download leaves behind is deleted as well.
  temporarios_.push_back(r);
  return r;
}

void TnMoxSingletonDownloadArquivosXMLImportacao::AddXmlErro(const std::string& arquivo, const std::string& evento,
                                                             const std::string& msgErro) {
  auto e = std::make_unique<TXMLErros>();
  e->XMLErro = arquivo;
  e->NomeArquivo = fs::path(pl::NormalizarCaminho(arquivo)).filename().string();
  e->Evento = evento;
  e->MsgErro = msgErro;
  // The full path is the key: a second error for the same file replaces the first, while files of
  // equal name in different folders are kept apart.
  erros_[arquivo] = std::move(e);
}

// The objects still belong to erros_; a pointer is valid only until its entry is replaced or
// removed.
std::vector<const TXMLErros*> TnMoxSingletonDownloadArquivosXMLImportacao::GetValues() const {
  std::vector<const TXMLErros*> r;
  r.reserve(erros_.size());
  for (const auto& [chave, e] : erros_) r.push_back(e.get());
  return r;
}

void TnMoxSingletonDownloadArquivosXMLImportacao::CompactarArquivosXMLErro() {
  // The refused files stay where the user put them: the archive holds
  // copies. It is made in a private folder of its own and gets a name of its
  // own (mode 0600), so neither another user nor the next run reads or
  // overwrites it.
  std::error_code ec;
  std::vector<const TXMLErros*> existentes;
  for (const auto& [chave, e] : erros_)
    if (fs::is_regular_file(fs::path(pl::NormalizarCaminho(e->XMLErro)), ec)) existentes.push_back(e.get());
  // With no refused file left on disk no archive is made, and arquivoErroZip_ keeps its former
  // value.
  if (existentes.empty()) return;
  // Into the run's output folder, beside its other files.
  const std::string saida = pl::IncluirBarraFinal(pl::ConfigSaida().Pasta.empty() ? "." : pl::ConfigSaida().Pasta);
  pl::CriarPasta(saida);
  std::string modelo = saida + "ErrosImportacao_Empresa_" + std::to_string(CodigoEmpresa) + "_XXXXXX";
  if (!::mkdtemp(modelo.data()))
    throw pl::Exception("Não foi possível criar a pasta dos arquivos XML com erro em " + saida + ": " +
                        std::strerror(errno));
  const fs::path pastaErros(modelo);
  // Deletes the folder of copies on every way out. The archive is written beside it, not inside,
  // and so remains.
  struct Remover {
    fs::path p;
    ~Remover() {
      std::error_code e;
      fs::remove_all(p, e);
    }
  } remover{pastaErros};
  const fs::path conteudo = pastaErros / "ErrosImportacao";
  fs::create_directory(conteudo, ec);
  for (const TXMLErros* e : existentes) {
    const fs::path origem(pl::NormalizarCaminho(e->XMLErro));
    fs::path destino = conteudo / e->NomeArquivo;
    // Files from different folders may share a name: the second "a.xml" is stored as "a_1.xml",
    // the third as "a_2.xml".
    for (int i = 1; fs::exists(destino, ec); ++i)
      destino = conteudo / (fs::path(e->NomeArquivo).stem().string() + "_" + std::to_string(i) +
                            fs::path(e->NomeArquivo).extension().string());
    fs::copy_file(origem, destino, ec);
    if (ec) throw pl::Exception("Não foi possível copiar o arquivo " + origem.string() + ": " + ec.message());
  }
  const std::string zip = modelo + ".zip";
  pl::CompactarPasta(conteudo.string(), zip);
  ::chmod(zip.c_str(), 0600);
  // Set only once the archive is complete; an exception earlier leaves the former name.
  arquivoErroZip_ = zip;
}

void TnMoxSingletonDownloadArquivosXMLImportacao::Clear() {
  ExcluirArquivosTemporarios();
  AtualizaRegistroTabelaDownload(CodigoEmpresa);
}

// Failures are ignored, and the list is not emptied: a further call finds the files gone and skips
// them.
void TnMoxSingletonDownloadArquivosXMLImportacao::ExcluirArquivosTemporarios() {
  std::error_code ec;
  for (const std::string& arq : temporarios_)
    if (fs::is_regular_file(arq, ec)) fs::remove(arq, ec);
}

// Only the given company's periods are marked; those fetched for another one stay noted but
// untouched.
void TnMoxSingletonDownloadArquivosXMLImportacao::AtualizaRegistroTabelaDownload(int codigoEmpresa) {
  std::vector<std::pair<int, int>> daEmpresa;
  for (const auto& p : baixados_)
    if (p.first == codigoEmpresa) daEmpresa.push_back(p);
  MarcarPacotesImportados(TipoImportacao, daEmpresa);
}

// The WHERE repeats the download's conditions, status 3 and no mark yet, so a second call for the
// same package changes nothing. `tipo` must be the one the packages were fetched with.
void MarcarPacotesImportados(TnTipoImportacao tipo, const std::vector<std::pair<int, int>>& pacotes) {
  const char* sql = tipo == tiImportacaoXMLAdmissao
                        ? "UPDATE DOWNLOADXMLESOCIAL   SET IMPORTADOADMISSAO = '1' WHERE CODIGOEMPRESA "
                          "=:PCODIGOEMPRESA   AND CODIGOPERIODO = :PCODIGOPERIODO   AND STATUS = 3   AND "
                          "COALESCE(IMPORTADOADMISSAO, '0') = '0'"
                        : "UPDATE DOWNLOADXMLESOCIAL   SET IMPORTADO = '1' WHERE CODIGOEMPRESA =:PCODIGOEMPRESA   "
                          "AND CODIGOPERIODO = :PCODIGOPERIODO   AND STATUS = 3   AND "
                          "COALESCE(IMPORTADO, '0') = '0'";
  for (const auto& [empresa, periodo] : pacotes)
    pl::ExecutarSQLDireto(sql, pl::Variant(std::vector<pl::Variant>{empresa, periodo}));
}

}  // namespace staffdesk
