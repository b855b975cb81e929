#pragma once
// The frame every declaration screen stands on (RAIS, CAGED, SEFIP and the
// other periodic declarations): the company selection of the panel, the
// folder of the files, the run's transaction and the fixed-width files.
//
// A declaration screen derives from TnDMDeclaracao. It runs its own
// transaction (TnTransacaoDeclaracao): the rows it writes and the marks it
// sets are committed together with the complete file, and a failure leaves
// neither rows nor marks nor a file. Its files are written through
// TnArquivoDeclaracao, which builds every record to its exact length, names
// the file, the record, the field, the establishment and the contract when
// a value does not fit, and gives the file its name only once it is complete.
#include <memory>
#include <string>
#include <string_view>

#include "platform/screens/DM.h"

class TnArquivoLeiaute;
class TnLinhaLeiaute;
class TnRegistroLeiaute;

namespace pl {
class TnDMConexao;
}

namespace staffdesk {

class TnDMDeclaracao : public pl::TnDMDovodOroza {
 public:
  TnDMDeclaracao();
  ~TnDMDeclaracao() override;

 protected:
  // The integer value of an item; 0 when it is empty or not a number.
  int Inteiro(std::string_view alias) const;
  // The company item follows the processing group: enabled exactly when no
  // group is given (unless `mudarHabilitado` is false), and set to the
  // active company ("gCodigoEmpresa") without a group, emptied with one.
  void AjustarEmpresasPeloGrupo(bool mudarHabilitado, std::string_view aliasGrupo = "CodigoGrupoProc",
                                std::string_view aliasEmpresas = "Empresas");
  // The companies to process: those of the group, else the typed ones.
  std::string EmpresasDaSelecao(std::string_view aliasGrupo = "CodigoGrupoProc",
                                std::string_view aliasEmpresas = "Empresas") const;
};

// Creates the folder with all missing levels; "Não foi possível criar a
// pasta!" when it cannot.
void CriarPastaDeclaracao(std::string_view pasta);
// The file `nome` in the folder, with one separator between them whether or
// not the folder ends with "\" or "/".
std::string CaminhoDeclaracao(std::string_view pasta, std::string_view nome);

// The write transaction of a declaration run (transaction 1): started on
// construction, nested in a caller's; rolled back on destruction unless
// committed. A generator called inside it may nest its own transaction; when
// that one rolls back it drops the whole nest, and Desfeita tells so.
class TnTransacaoDeclaracao {
 public:
  TnTransacaoDeclaracao();
  ~TnTransacaoDeclaracao();
  TnTransacaoDeclaracao(const TnTransacaoDeclaracao&) = delete;
  TnTransacaoDeclaracao& operator=(const TnTransacaoDeclaracao&) = delete;

  // True when an inner rollback undid the transaction.
  bool Desfeita() const;
  // Closes an undone transaction and starts a new one.
  void Reabrir();
  void Commit();

 private:
  pl::TnDMConexao* con_;
  bool aberta_ = false;
};

// A fixed-width declaration file: one byte per character (CP1252), every
// line exactly its record's length and ended by CR LF, written under a
// temporary name and moved to `caminho` by Concluir. Destroyed without
// Concluir it leaves no file (an earlier file of that name stays).
class TnArquivoDeclaracao {
 public:
  explicit TnArquivoDeclaracao(std::string caminho);
  ~TnArquivoDeclaracao();
  TnArquivoDeclaracao(const TnArquivoDeclaracao&) = delete;
  TnArquivoDeclaracao& operator=(const TnArquivoDeclaracao&) = delete;

  // What a refusal names besides the file, the record and the field: the
  // establishment and, for the records of an employee, the contract.
  void SetContexto(std::string contexto);
  TnLinhaLeiaute Linha(const TnRegistroLeiaute& registro) const;
  void Gravar(TnLinhaLeiaute& linha);
  int LinhasGravadas() const;
  const std::string& Caminho() const { return caminho_; }
  void Concluir();

 private:
  std::string caminho_;
  std::unique_ptr<TnArquivoLeiaute> arquivo_;
};

// The file name a refusal names: the last part of the path.
std::string NomeDoArquivo(std::string_view caminho);

}  // namespace staffdesk
