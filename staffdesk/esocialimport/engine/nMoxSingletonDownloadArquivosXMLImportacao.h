#pragma once
// The files of an import run: the packages of event XMLs downloaded for a
// company (one zip per pending period of DOWNLOADXMLESOCIAL), the XML files
// that failed to import and their archive "ErrosImportacao.zip".
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace staffdesk {

// 0 the admission import, 1 the general import.
enum TnTipoImportacao : int { tiImportacaoXMLAdmissao = 0, tiImportacaoXML = 1 };

struct TXMLErros {
  std::string XMLErro;      // full path of the failed file
  std::string NomeArquivo;  // its name without folder
  std::string Evento;
  std::string MsgErro;
};

class TnMoxSingletonDownloadArquivosXMLImportacao {
 public:
  TnMoxSingletonDownloadArquivosXMLImportacao();
  ~TnMoxSingletonDownloadArquivosXMLImportacao();
  TnMoxSingletonDownloadArquivosXMLImportacao(const TnMoxSingletonDownloadArquivosXMLImportacao&) = delete;
  TnMoxSingletonDownloadArquivosXMLImportacao& operator=(const TnMoxSingletonDownloadArquivosXMLImportacao&) =
      delete;

  int CodigoEmpresa = 0;
  TnTipoImportacao TipoImportacao = tiImportacaoXMLAdmissao;

  // Downloads every pending package of the company for the import type; a
  // failed download raises "Não foi possível efetuar o download do arquivo: "
  // with the cause, and the later packages are not fetched.
  void Exec();
  // The run's own working folder of the downloaded packages, made on first
  // use (mkdtemp, owner only) as <temp>/ArquivosXML_Perso_<code>_Empresa_<company>_XXXXXX/
  // and removed with the object: nothing planted at a fixed name is followed,
  // and two runs never share it.
  std::string DiretorioBase() const;
  std::string DiretorioArquivosComErro() const;
  // The last error archive written; empty until one is.
  const std::string& DiretorioArquivoErroZip() const { return arquivoErroZip_; }
  // Deletes everything in the base folder.
  void LimparDiretorio() const;

  // Registers a failed file under its full path (replacing an earlier entry).
  void AddXmlErro(const std::string& arquivo, const std::string& evento, const std::string& msgErro);
  std::vector<const TXMLErros*> GetValues() const;
  // Zips copies of the failed files (they stay where they are) into an
  // archive of a name of its own, "ErrosImportacao_Empresa_<company>_XXXXXX.zip"
  // in the run's output folder, readable by its owner only; nothing without
  // failed files.
  void CompactarArquivosXMLErro();
  // Deletes the downloaded package files and marks the packages as imported.
  void Clear();
  // Deletes the downloaded package files only.
  void ExcluirArquivosTemporarios();
  // Marks as imported, for the import type, the packages of the company that
  // this object downloaded (a package whose download failed, or that was
  // never fetched, stays pending for the next run).
  void AtualizaRegistroTabelaDownload(int codigoEmpresa);

  // (company, period) of each package this object downloaded.
  const std::vector<std::pair<int, int>>& PacotesBaixados() const { return baixados_; }

  // The downloaded package files, in download order.
  const std::vector<std::string>& ArquivosTemporarios() const { return temporarios_; }

 private:
  void BaixarPacotes(int codigoEmpresa);
  void BaixarPacote(int codigoPeriodo, const std::string& endereco, const std::string& token);
  std::string NomeArquivoTemporario(const std::string& arquivo);

  std::vector<std::string> temporarios_;
  // (company, period) of each downloaded package.
  std::vector<std::pair<int, int>> baixados_;
  std::map<std::string, std::unique_ptr<TXMLErros>> erros_;
  std::string arquivoErroZip_;
  mutable std::string base_;     // made on first use
  mutable int empresaBase_ = 0;  // the company it was made for
};

// Marks these packages (company, period) as imported for the import type;
// a package not yet ready or already marked is left as it is.
void MarcarPacotesImportados(TnTipoImportacao tipo, const std::vector<std::pair<int, int>>& pacotes);

// The run's single object, created on first use.
TnMoxSingletonDownloadArquivosXMLImportacao& nMoxSingletonDownloadArquivosXMLImportacao();
// The object when one exists (a download-centre run is going on), else nullptr.
TnMoxSingletonDownloadArquivosXMLImportacao* nMoxSingletonDownloadArquivosXMLImportacaoAtual();
// Frees the object; the next use creates a fresh one.
void LiberarSingletonDownloadArquivosXMLImportacao();

}  // namespace staffdesk
