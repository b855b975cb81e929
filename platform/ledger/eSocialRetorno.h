#pragma once
// What a returned batch of eSocial events carries, recorded in the database:
// each event's answer code, receipt and status, the occurrences of its
// return, and the totalling events (S-5001, S-5002 and S-5003 per worker,
// S-5011, S-5012 and S-5013 per company) that the DCTFWeb consultation and
// the comparisons read. Also the batch's rescheduling and the exclusion an
// S-3000 makes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pl {

class TnXMLDocument;
class TnXMLNode;
class TnFraProgresso;

// Refuses a returned XML text that declares a DOCTYPE or an entity: such a
// document is never expanded. `origem` names the file or the transaction in
// the message.
void RecusarDeclaracaoDTD(std::string_view texto, std::string_view origem);

// Substituto: the return controller of the outside eSocial package — reads the published batch return
// (eSocial / retornoProcessamentoLoteEventos / retornoEventos / evento with Id, its embedded retornoEvento
// and its tot elements) and, inside one transaction of the caller's nest, gives each event of the company
// found by its Id its answer code, receipt and status (201 processed, 202 processed with warnings, any other
// code refused), rewrites its occurrences and rewrites the S-5001, S-5002, S-5003, S-5011, S-5012 and S-5013
// rows of the event. Raises on a document that is not a batch return, a total of one of these kinds that
// carries another event, or a value that cannot be read; nothing of that document is then kept.
class TControleEventoRetorno {
 public:
  void SetCodigoEmpresa(int empresa) { FCodigoEmpresa = empresa; }
  int GetCodigoEmpresa() const { return FCodigoEmpresa; }

  void Executar(const TnXMLDocument& documento, TnFraProgresso* progresso = nullptr);
  // The XML text (DOCTYPE and entities refused).
  void Executar(std::string_view xml, TnFraProgresso* progresso = nullptr);

  // Events of the company answered by the last document.
  int EventosAtualizados() const { return FEventosAtualizados; }
  // The events the last document answers, and the Ids of those that are no
  // transaction of the company in this database (nothing recorded for
  // them), in the document's order.
  int EventosDoDocumento() const { return FEventosDoDocumento; }
  const std::vector<std::string>& IdsNaoEncontrados() const { return FIdsNaoEncontrados; }
  // The company's events the last document refused (an answer from 300 on),
  // in the document's order, with the answer and the occurrences.
  struct TRecusado {
    std::int64_t Transacao = 0;
    std::string Evento, Id;
    std::int64_t Codigo = 0;
    std::string Descricao;
    std::vector<std::string> Ocorrencias;  // "codigo descricao (localizacao)"
  };
  const std::vector<TRecusado>& Recusados() const { return FRecusados; }

 private:
  void ProcessarEvento(const TnXMLNode& evento);
  int FCodigoEmpresa = 0;
  int FEventosAtualizados = 0;
  int FEventosDoDocumento = 0;
  std::vector<std::string> FIdsNaoEncontrados;
  std::vector<TRecusado> FRecusados;
};

// Substituto: the transaction control's rescheduling of a batch — the batch becomes "Reagendada" (2) and its
// event transactions that still count and were not processed go back to "Agendada" (0), out of the batch;
// inside the caller's transaction.
void ReagendarLote(int empresa, std::int64_t lote);

// The transaction that a processed S-3000 excludes (ESOCIALDADOSS3000.
// CODIGOESOCIALTRANSACAOEXC) becomes "Excluida" (9), and so do the processed
// transactions it rectified, one after the other (the earlier receipts of
// the same event). Nothing when the S-3000 names none.
void MoverTransacaoOriginalParaStatusExclusao(int empresa, std::int64_t transacaoS3000);

}  // namespace pl
