#pragma once
// The rejected lines of a NIS return file as a three-level listing:
// companies, their workers, the workers' rejected fields. A reviewed row is
// marked (Corrigido, drawn in green); a worker and its company are marked
// when every error of the worker is.
#include <memory>
#include <string>

#include "platform/data/ClientDataSet.h"

namespace staffdesk {

// The return codes and field codes of the NIS service with their
// descriptions ("" for a code the tables do not hold).
std::string DescricaoErroNIS(const std::string& codigo);
std::string DescricaoCampoNIS(const std::string& codigoCampo);

class TnMoxFrmConsultaErroNIS {
 public:
  TnMoxFrmConsultaErroNIS();

  pl::TnClientDataSet& MemTableEhEmpresa() { return *empresa_; }
  pl::TnClientDataSet& MemTableEhFuncionario() { return *funcionario_; }
  pl::TnClientDataSet& MemTableEhErro() { return *erro_; }
  void Esvaziar();

  // The rows of the listing, each added only when missing (the error row
  // unless the worker has one of the same return code, field and
  // sub-sequence); the three tables stand on the rows added or found.
  void AdicionarEmpresa(const std::string& codigo, const std::string& nome, const std::string& cnpj, bool corrigido);
  void AdicionarFuncionario(const std::string& empresa, const std::string& contrato, const std::string& nome,
                            const std::string& pessoa);
  void AdicionarErro(const std::string& contrato, const std::string& campo, const std::string& sequencia,
                     const std::string& empresa, const std::string& codigoErro, const std::string& inconsistencia,
                     const std::string& descricaoCampo, const std::string& conteudo, bool corrigido);
  // Makes the error row current (and its worker and company).
  bool Posicionar(const std::string& empresa, const std::string& contrato, const std::string& campo,
                  const std::string& sequencia);

  // Inverts the mark of the current error row; the worker and the company
  // follow whether all the worker's errors are marked.
  void MarcarRegistroConferido();
  // Opens the worker's person record to correct the current error: only for
  // the active company ("gCodigoEmpresa"); responsible-party and
  // establishment fields get the message instead. True when it opened it.
  bool nDBGridEhErroDblClick();

 private:
  std::unique_ptr<pl::TnClientDataSet> empresa_, funcionario_, erro_;
};

}  // namespace staffdesk
