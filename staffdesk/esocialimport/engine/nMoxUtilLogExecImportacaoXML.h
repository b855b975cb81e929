#pragma once
// The log of an unattended import run: the execution row with its start,
// end and counts, one row per message, and the archive of the failed XMLs.
// Only the last three executions of a company are kept. Every write rolls
// back and swallows its own failure, so the log never stops an import.
#include <string>

#include "platform/core/Variant.h"

namespace staffdesk {

class TnMoxUtilLogExecImportacaoXML {
 public:
  TnMoxUtilLogExecImportacaoXML(int codigoEmpresa, pl::TDateTime dataExec, int sequencia);

  int CodigoEmpresa() const { return empresa_; }
  pl::TDateTime DataExec() const { return data_; }
  int Sequencia() const { return sequencia_; }

  // The next free SEQUENCIA of the company and day.
  static int ProximaSequencia(int codigoEmpresa, pl::TDateTime dataExec);

  // Prunes the company's old executions, then inserts this one's row.
  void InsereLogExecImportacaoXML(pl::TDateTime dataHoraIni);
  void InsereLogExecImportacaoXMLMsg(const std::string& nomeArquivo, const std::string& evento,
                                     const std::string& mensagem);
  // Writes the end and the counts: the files with at least one message are
  // the errors, the files read minus those the imported (never below 0).
  void AtualizaFinalLogExecImportacaoXML(pl::TDateTime dataHoraFim, int qtdArquivosLidos);
  // Stores the file as the execution's archive (nothing for an empty path).
  void InsereLogExecImportacaoXMLArq(const std::string& diretorioArquivo);
  void ValidaQtdLogEmpresa();
  // Deletes the company's oldest executions (0 counts as 1) with their
  // messages and archives, each in a transaction of its own.
  void DeletaLogAntigo(int qtdLogDeletar);
  // Writes the archive into the folder as "ErrosImportacao.zip" (a free name:
  // "_1", then "_1_2" ... before the extension) and returns its path; an
  // execution without archive gives an empty file.
  std::string BaixarArquivoZIPErro(const std::string& diretorio) const;

 private:
  int empresa_;
  pl::TDateTime data_;
  int sequencia_;
};

}  // namespace staffdesk
