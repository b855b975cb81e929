#include "staffdesk/esocialimport/engine/nMoxSingletonLista.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/PorChaves.h"
#include "platform/files/FileUtils.h"
#include "staffdesk/esocialimport/engine/nMoxSingletonDownloadArquivosXMLImportacao.h"

namespace staffdesk {

namespace fs = std::filesystem;

std::string MoverArquivoPastaImportados(const std::string& diretorio, const std::string& nomeArquivo) {
  const fs::path pasta(pl::NormalizarCaminho(diretorio));
  const fs::path origem = pasta / nomeArquivo;
  // A name with a subfolder (a file of a subfolder of the folder read) goes
  // into "Importados" beside it.
  const fs::path destinoPasta = origem.parent_path() / "Importados";
  const fs::path nome = fs::path(nomeArquivo).filename();
  fs::path destino = destinoPasta / nome;
  std::error_code ec;
  for (int i = 1; fs::exists(destino, ec); ++i)
    destino = destinoPasta / (nome.stem().string() + "_" + std::to_string(i) + nome.extension().string());
  pl::MoverArquivo(origem.string(), destino.string(), false);
  return destino.string();
}

namespace {
TnLoteArquivosImportados* gLote = nullptr;
}

TnLoteArquivosImportados::TnLoteArquivosImportados() : anterior_(gLote) { gLote = this; }
TnLoteArquivosImportados::~TnLoteArquivosImportados() { gLote = anterior_; }
TnLoteArquivosImportados* TnLoteArquivosImportados::Atual() { return gLote; }

void TnLoteArquivosImportados::Anotar(const std::string& diretorio, const std::string& nomeArquivo) {
  pendentes_.emplace_back(diretorio, nomeArquivo);
}

void TnLoteArquivosImportados::Registrar() {
  if (pendentes_.empty()) return;
  std::vector<std::vector<pl::Variant>> linhas;
  linhas.reserve(pendentes_.size());
  for (const auto& [diretorio, nome] : pendentes_) linhas.push_back({pl::Variant(diretorio), pl::Variant(nome)});
  pl::ExecutarSQLLote("INSERT INTO IMPXMLARQUIVOLOTE (DIRETORIO, NOMEARQUIVO) VALUES (:D, :N)", linhas);
}

namespace {

// Moves the noted files, then deletes the rows of those moved or no longer
// there (moved before a stop), all in one transaction; a file that could not
// be moved keeps its row, for the next run to try again.
int MoverPendentes(const std::vector<std::pair<std::string, std::string>>& arquivos,
                   std::vector<std::string>* falhas, std::vector<std::string>* movidos) {
  int n = 0;
  std::map<std::string, std::vector<std::string>> feitos;  // per folder
  std::error_code ec;
  for (const auto& [diretorio, nome] : arquivos) {
    try {
      if (fs::exists(fs::path(pl::NormalizarCaminho(diretorio)) / nome, ec)) {
        MoverArquivoPastaImportados(diretorio, nome);
        ++n;
        if (movidos) movidos->push_back(nome);
      }
      feitos[diretorio].push_back(nome);
    } catch (const std::exception& e) {
      if (falhas) falhas->push_back(nome + ": " + e.what());
    }
  }
  if (!feitos.empty()) {
    try {
      pl::TTransacao t(pl::nDMConexao(), 1);
      // A statement per few hundred names, each found through the index
      // on the name.
      for (const auto& [diretorio, nomes] : feitos)
        pl::ExecutarPorChaves("DELETE FROM IMPXMLARQUIVOLOTE WHERE DIRETORIO = :D AND NOMEARQUIVO IN (",
                              std::vector<pl::Variant>(nomes.begin(), nomes.end()), {}, {pl::Variant(diretorio)});
      t.Commit();
    } catch (const std::exception&) {
      // The rows stay: the next run finds the files moved and deletes them.
    }
  }
  return n;
}

}  // namespace

int TnLoteArquivosImportados::Concluir(std::vector<std::string>* falhas, std::vector<std::string>* movidos) {
  const int n = MoverPendentes(pendentes_, falhas, movidos);
  pendentes_.clear();
  return n;
}

int TnLoteArquivosImportados::ConcluirPendentes(const std::string& diretorio, std::vector<std::string>* falhas,
                                                std::vector<std::string>* movidos) {
  auto ds = pl::ExecutarSQL("SELECT NOMEARQUIVO FROM IMPXMLARQUIVOLOTE WHERE DIRETORIO = :D ORDER BY NOMEARQUIVO",
                            pl::Variant(diretorio));
  std::vector<std::pair<std::string, std::string>> arquivos;
  for (ds->First(); !ds->Eof(); ds->Next()) arquivos.emplace_back(diretorio, ds->Fields(0)->AsString());
  return MoverPendentes(arquivos, falhas, movidos);
}

void ArquivoImportado(const std::string& diretorio, const std::string& nomeArquivo) {
  if (gLote)
    gLote->Anotar(diretorio, nomeArquivo);
  else
    MoverArquivoPastaImportados(diretorio, nomeArquivo);
}

bool GravarBlocoImportacao(const std::function<TnArquivosBloco()>& gravar, std::vector<std::string>& naoMovidos) {
  pl::TnDMConexao* con = pl::nDMConexao();
  if (!con) return false;
  if (con->InTransaction(1)) {
    TnArquivosBloco arquivos;
    try {
      pl::TSavePoint ponto(con);
      arquivos = gravar();
      ponto.Liberar();
    } catch (const std::exception&) {
      return false;
    }
    // Written: a file that cannot be moved is named, not undone.
    for (const auto& [diretorio, nome] : arquivos) {
      try {
        ArquivoImportado(diretorio, nome);
      } catch (const std::exception& e) {
        naoMovidos.push_back(nome + ": " + e.what());
      }
    }
    return true;
  }
  if (gLote) return false;
  TnLoteArquivosImportados movimento;
  try {
    pl::TTransacao t(con, 1);
    for (const auto& [diretorio, nome] : gravar()) movimento.Anotar(diretorio, nome);
    movimento.Registrar();
    t.Commit();
  } catch (const std::exception&) {
    return false;
  }
  movimento.Concluir(&naoMovidos);
  return true;
}

void RegistrarXmlErroDownload(const std::string& diretorio, const std::string& nomeArquivo,
                              const std::string& evento, const std::string& mensagem) {
  if (auto* d = nMoxSingletonDownloadArquivosXMLImportacaoAtual())
    d->AddXmlErro(pl::JuntarCaminho(diretorio, nomeArquivo), evento, mensagem);
}

}  // namespace staffdesk
