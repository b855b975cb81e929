#pragma once
// The employer's tables and the admissions of an import folder that the
// database being loaded already holds: the employer (S-1000) by the company's
// inscription, an establishment (S-1005) by its inscription, a rubric
// (S-1010) by the company's event of its code, a tax allocation (S-1020) by
// its code, an admission (S-2200) by the worker's CPF and the bond's
// registration number, a leave (S-2230) by the bond and the leave of the
// contract that starts on its day. eSocial holds each of them: the import records it as
// a processed transaction with the file's receipt, naming its row, so that
// the initial load does not send it again as a new inclusion.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateUtils.h"

namespace staffdesk {

struct TnEnviadoImportacao {
  std::string Evento;  // "S-1000", "S-1005", "S-1010", "S-1020", "S-2200", "S-2230"
  int Empresa = 0;
  int Chave = 0;   // establishment, payroll event, allocation or contract
  int Origem = 0;  // ORIGEMLOTACAO of an allocation
  std::string Recibo;
  pl::TDateTime Data = 0;  // start of validity, the admission date or the leave's start
  int Versao = 0;          // the file's layout version
  std::string Diretorio, NomeArquivo;
  // The file moves into "Importados" with the record (a rubric staged for
  // its relation moves with the staged row).
  bool MoverArquivo = true;
};

// The file's events this reader knows: its event code ("S-1000" ...) by the
// root element, "" for any other event.
std::string EventoEnviadoImportacao(const std::string& conteudo);

// The row of the database the file's event stands for; none, with the
// reason in `motivo`, when the database does not hold it or the file is
// another employer's.
std::optional<TnEnviadoImportacao> ReconhecerEnviadoImportacao(const std::string& evento,
                                                               const std::string& conteudo,
                                                               std::string* motivo);

// Records the event as processed by eSocial (status "Processado", the
// receipt, its data row), inside the caller's database transaction; false,
// recording nothing, when the row has a counted transaction of the event
// already (the system's own, or an earlier import's).
bool GravarEnviadoImportacao(const TnEnviadoImportacao& e);

// "S-1000 1, S-1010 58" of the counts by event.
std::string TextoContagemEnviados(const std::map<std::string, int>& porEvento);

}  // namespace staffdesk
