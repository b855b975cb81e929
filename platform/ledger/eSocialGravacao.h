#pragma once
// Recording of eSocial event transactions: one ESOCIALTRANSACAO row
// ("Agendada"), the event's data row (ESOCIALDADOSS<event>) and the event's
// XML, compressed, in ESOCIALXML, all inside the caller's transaction.
//
// The XML of each event is built by the builder registered for it; an event
// without one gets the minimal document of MontarXMLMinimoeSocial (root
// eSocial in the namespace of the company's layout, the event element with
// its Id, ideEvento, ideEmpregador and the keys of the data row). The
// builders of the published layouts register themselves here and so replace
// the minimal document event by event, without touching the writers.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

// One column of the data row: name and value.
using TnCampoeSocial = std::pair<std::string, Variant>;

// What a writer records.
struct TnTransacaoeSocial {
  int Empresa = 0;
  std::string Evento;  // "S-1200"
  TDateTime Data = 0;  // reference date (competence, change date ...)
  TneSocialTipoOperacao Operacao = TneSocialTipoOperacao::ntoInclusao;
  int CodigoEstab = 0;                    // 0: none
  std::int64_t TransacaoRetificada = 0;   // CODIGOESOCIALTRANSACAORETIF; 0: none
  std::string Origem;                     // ORIGEMTRANSACAO
  std::vector<TnCampoeSocial> Dados;      // the data row's columns beside the keys
  bool SemLinhaDados = false;             // the event keeps no data row (the values go to the XML only)
  // Nothing recorded (0 returned) when the XML built says what this
  // transaction's stored XML says, but for its Id and rectification marks.
  std::int64_t SeIgualA = 0;
};

// What a builder receives: the transaction as recorded, its code, the event
// Id and the company's layout and inscription.
struct TnContextoXMLeSocial {
  const TnTransacaoeSocial* Transacao = nullptr;
  std::int64_t Codigo = 0;
  std::string IdEvento;
  TneSocialVersaoLeiaute Versao = TneSocialVersaoLeiaute::nvlNenhuma;
  int TipoAmbiente = 0;
  std::string NrInscEmpregador;  // CNPJ root (8 digits) or full CPF
  int TpInscEmpregador = 1;      // 1 CNPJ, 2 CPF
};

using TnMontadorXMLeSocial = std::function<std::string(const TnContextoXMLeSocial&)>;

// Registers (or, with an empty function, removes) the builder of an event.
void RegistrarMontadorXMLeSocial(std::string_view evento, TnMontadorXMLeSocial montador);
bool TemMontadorXMLeSocial(std::string_view evento);

// Substituto: the published layout of each event — the minimal XML of any event (well-formed UTF-8, not
// checked against the schema).
std::string MontarXMLMinimoeSocial(const TnContextoXMLeSocial& contexto);

// The element of the event in the layouts ("S-1200" -> "evtRemun"); "" for
// an event this system does not send.
std::string ElementoEventoeSocial(std::string_view evento);
// The namespace of the event's schema in a layout version.
std::string NamespaceEventoeSocial(std::string_view evento, TneSocialVersaoLeiaute versao);

// Records the transaction, its data row and its XML; returns its code (0
// when it is equal to t.SeIgualA and nothing was recorded).
// Raises (and the caller's transaction is undone) when a row cannot be written.
std::int64_t GravarTransacaoeSocial(const TnTransacaoeSocial& t);

// True when the transaction, built now, says what t.SeIgualA says (nothing
// is recorded).
bool TransacaoeSocialSemMudanca(const TnTransacaoeSocial& t);
// The XML the transaction would be recorded with, built now (its Id from
// t.SeIgualA); nothing is recorded. Raises as the event's builder does.
std::string MontarXMLTransacaoeSocial(const TnTransacaoeSocial& t);

// A batch of recordings of the calling thread (a writer's walk over its
// candidate rows): inside it the transaction codes are reserved from the
// sequence in blocks, and the rows of each statement are kept and written
// at Concluir with one prepared statement per table, in the order the
// statements first came; a failing row raises there (the caller's
// transaction is then undone). Rows of a batch that ends without Concluir
// (an exception on its way out) are dropped with the caller's transaction.
// Scopes nest; the innermost one serves. Statements run inside the batch do
// not see its rows until Concluir.
class TnLoteGravacaoeSocial {
 public:
  TnLoteGravacaoeSocial();
  ~TnLoteGravacaoeSocial();
  TnLoteGravacaoeSocial(const TnLoteGravacaoeSocial&) = delete;
  TnLoteGravacaoeSocial& operator=(const TnLoteGravacaoeSocial&) = delete;
  // Writes the rows kept.
  void Concluir();
  // The next transaction code of the batch.
  std::int64_t ProximoCodigo();
  // A row of a statement: kept in the thread's batch, or run at once
  // when there is none.
  static void Executar(const std::string& sql, std::vector<Variant> valores);
  // The innermost batch of the calling thread (nullptr: none) and a number
  // that tells batches apart for the life of the process.
  static TnLoteGravacaoeSocial* Atual();
  std::uint64_t Id() const { return id_; }
  // A pending closing (S-1299) a periodic event of the batch came after:
  // renewed at Concluir, after the batch's rows, once.
  void RenovarFechamento(int empresa, std::int64_t fechamento);
  // Work that reads what the batch recorded (an event's stored XML) or must
  // record after all of it: run at Concluir once the rows are written, its
  // own recordings written in turn, before the closings are renewed.
  void DepoisDasLinhas(std::function<void()> trabalho);
  // A period reopened before an event of the batch (a closing eSocial
  // processed), closed again at Concluir after everything else; the
  // periods ("empresa|compet|ind") reopened by the batch.
  void FecharDeNovo(std::function<void()> fechamento) { fecharDeNovo_.push_back(std::move(fechamento)); }
  std::set<std::string>& Reabertos() { return reabertos_; }
  TnLoteGravacaoeSocial* Anterior() const { return anterior_; }
  // The rubric codes (S-1010) the company declared, as this batch and the
  // ones around it know them (read once, then kept with what they record).
  std::set<std::string>& RubricasDeclaradas(int empresa);
  // The rubric codes the batch could not declare, with why.
  std::map<std::string, std::string>& RubricasNaoDeclaraveis(int empresa) { return naoDeclaraveis_[empresa]; }

 private:
  TnLoteGravacaoeSocial* anterior_;
  std::uint64_t id_;
  std::int64_t proximo_ = 0, limite_ = -1;
  std::vector<std::pair<std::string, std::vector<std::vector<Variant>>>> pendentes_;
  std::vector<std::pair<int, std::int64_t>> fechamentos_;
  std::vector<std::function<void()>> depois_, fecharDeNovo_;
  std::set<std::string> reabertos_;
  std::map<int, std::set<std::string>> rubricas_;
  std::map<int, std::map<std::string, std::string>> naoDeclaraveis_;
};

// A periodic event (S-1200, S-1210, ...) of a period whose closing (S-1299)
// is recorded and not yet sent is recorded after it, and eSocial refuses a
// periodic event after its period's closing: the closing is then replaced
// (marked "Substituída") by a new one of the same indicators recorded after
// the event (inside a batch, once at its Concluir). A closing sent and
// waiting for its return refuses the event, naming it. A closing eSocial
// processed, not reopened since, is reopened (S-1298) before the event and
// closed again (S-1299, its indicators) after the period's events. The
// notices of the closings replaced or reopened since the last call, taken
// by the screens ("Empresa 1, período 06/2025: ..."), of the calling thread.
std::vector<std::string> TomarFechamentoseSocialRenovados();

// The pending closing (S-1299 not sent) of the competence and apuração
// after what its period holds changed outside a generation (events
// withdrawn or excluded): when a closing built now says something else
// (its evtRemun, evtPgtos ...), it is replaced as above by one that
// declares what is left (the notice among TomarFechamentoseSocialRenovados).
// The new closing's code; 0 when none is pending or it says the same.
std::int64_t RenovarFechamentoPendenteeSocial(int empresa, TDateTime compet, int indApuracao);
// A remuneration or termination event (S-1200, S-1202, S-1207, S-2299,
// S-2399) that names a rubric (codRubr of the company's table) the employer
// never declared is recorded after that rubric's S-1010, recorded first as
// the initial load would (valid from the start of the company's tables);
// eSocial refuses an event whose rubric it does not know. A rubric that
// cannot be declared (no eSocial nature, say) refuses a remuneration
// (S-1200: EnRubricaNaoDeclarada, nothing recorded) and leaves the other
// events as they are, with a warning.
// The notices since the last call, of the calling thread: what was declared
// before which event (true), and what could not be (false).
std::vector<std::pair<bool, std::string>> TomarRubricaseSocialDeclaradas();
// The closing (never sent) replaced now, as above, by a new one recorded
// after what was recorded so far (outside a batch; inside one,
// TnLoteGravacaoeSocial::RenovarFechamento).
void RenovarFechamentoeSocial(int empresa, std::int64_t fechamento);

// The XML of an event without what tells two recordings of the same content
// apart: the event's Id, indRetif and nrRecibo.
std::string ConteudoXMLeSocial(std::string_view xml);

// Raised by the recording of a remuneration (S-1200) that names a rubric
// which cannot be declared (S-1010): the text names the event and the rubric.
class EnRubricaNaoDeclarada : public Exception {
 public:
  using Exception::Exception;
};

// Statuses of a transaction that no longer counts (replaced, excluded).
const std::vector<TneSocialStatusTransacao>& StatusDescartados();
// SQL: the transaction of alias `alias` (ESOCIALTRANSACAO) is not taken out
// by an exclusion (S-3000) that counts (neither discarded nor refused): an
// exclusion recorded, sent or processed leaves the event out of its period.
std::string CondicaoNaoExcluidaeSocial(const std::string& alias);

}  // namespace pl
