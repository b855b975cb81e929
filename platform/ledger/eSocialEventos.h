#pragma once
// The eSocial event writers, one class per event: the candidate rows of an
// event read from the payroll (PrepararIniciais...), the recording of one
// event transaction (GravarEvento...), the search for an existing one
// (JaExisteTransacao... / PegarTransacao...) and the "sent" marks of the
// payroll rows. Every recording goes through GravarTransacaoeSocial
// (eSocialGravacao.h), inside the caller's transaction; the XML of each
// event is the one its registered builder gives (eSocialXmlPeriodicos.h for
// S-1200, S-1202, S-1210, S-1280, S-1298 and S-1299, eSocialXmlTabelas.h for
// the table events, eSocialXmlNaoPeriodicos.h for S-2190 to S-2399).
// Substituto: the published layouts of the other writers' events — their XML is the minimal document of
// MontarXMLMinimoeSocial.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"

namespace pl {

class TnClientDataSet;

// A payroll row (contract, period) a preparation read, with the version the
// row had then (the engine's row version): the recording marks it only
// while it still has that version.
struct TnLinhaFolhaLida {
  int Contrato = 0, Periodo = 0;
  std::int64_t Versao = 0;
};

// The worker events of a competence: S-1200 (remuneration), S-1202
// (remuneration of civil servants of an own regime) and S-1210 (payments).
// Made per run for a company selection and competence; a worker is recorded
// at most once per object, competence and assessment period, and a worker
// whose payroll rows are marked sent is no candidate any more.
class TnMoxeSocialGravarEventoS1200 {
 public:
  TnMoxeSocialGravarEventoS1200(std::string_view empresa, TDateTime compet, int = 0, bool = true);
  ~TnMoxeSocialGravarEventoS1200();
  TnMoxeSocialGravarEventoS1200(const TnMoxeSocialGravarEventoS1200&) = delete;
  TnMoxeSocialGravarEventoS1200& operator=(const TnMoxeSocialGravarEventoS1200&) = delete;

  // One row per worker (column CPFFUNC, with CODIGOESTAB) with calculated
  // periods of the competence in the establishment (0: every one) whose rows
  // are not marked sent: monthly (1) every type but the full 13th salary,
  // annual (2) the full 13th salary (type 11). The contract filter takes the
  // platform's selection syntax. Monthly, the self-employed workers paid
  // for the competence (TERCEIROPGTO not marked sent) join them; the
  // third-party filter (CODIGOTERC, same syntax) alone leaves the employees
  // out, the contract filter alone the third parties.
  std::unique_ptr<TnClientDataSet> PrepararIniciaisS1200(int empresa, int estab, TDateTime compet,
                                                         std::string_view contratos, std::string_view terceiro,
                                                         int indApuracao);
  // The workers whose remuneration of the competence and apuração eSocial
  // processed says something else than the payroll says now, whatever
  // periods the competence has (its calculation period deleted, say):
  // recorded, each is rectified, or excluded (S-3000) when the payroll
  // declares nothing of the worker in the period any more. The preparation
  // above takes, besides its rows, those of workers without a payroll row
  // of the apuração.
  std::unique_ptr<TnClientDataSet> PrepararVigentesS1200(int empresa, int estab, TDateTime compet,
                                                         std::string_view contratos, int indApuracao);
  // Records the worker's S-1200 of the competence of `data` and marks his
  // payroll rows sent; 0 when this object already recorded it, or (the
  // reason in RubricasNaoDeclaradas, his rows left unmarked) when it names a
  // rubric that cannot be declared. An earlier
  // S-1200 of the worker, competence and period that still counts is
  // replaced when it was never sent, rectified (indRetif 2) when it was
  // processed; nothing is recorded when it says the same, nor (the reason
  // kept in Recusas) while it waits for its return.
  std::int64_t GravarEventoS1200(int empresa, TDateTime data, std::string_view cpf, TneSocialTipoOperacao operacao,
                                 int indApuracao, bool online = false);
  // A transaction of the worker for the competence and period that still
  // counts (not replaced or excluded); PegarTransacao1200 gives the newest (0: none).
  static bool JaExisteTransacao1200(int empresa, std::string_view cpf, TDateTime compet, int indApuracao);
  static std::int64_t PegarTransacao1200(int empresa, std::string_view cpf, TDateTime compet, int indApuracao);
  // Any S-1200 of the company for the competence that still counts.
  static bool JaExisteTransacaoCompetencia(int empresa, TDateTime compet);
  // Clears the S-1200 "sent" mark of a contract's row in a period.
  static void AtualizarFuncPerCalculoEnviadaEsocial(int empresa, int contrato, int periodo);
  // Clears the S-1200 mark of a third party's payments of the competence.
  static void AtualizarTerceiroPgtoEnviadaEsocial(int empresa, int terceiro, TDateTime compet);
  // Clears the S-1200 marks of every payroll row of the worker that his
  // event of the competence and apuração declares (those a preparation
  // reads): the annual one's 13th salary instalments of the year too.
  static void DesmarcarApuracao(int empresa, std::string_view cpf, TDateTime compet, int indApuracao);
  // The intermittent calculation's refresh of the worker's events after his
  // receipts changed: his intermittent receipts of the competence (of the
  // call, or all for call 0) and his payroll rows become candidates again
  // (their marks cleared) when Aplicar runs.
  void AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao, TDateTime compet,
                                                 const std::string& cpf);
  void Aplicar();

  void GerarExclusaoS1200Processado(int empresa, TDateTime compet, std::string_view condicao, int indApuracao);

  // Why the recordings refused so far were refused (an earlier event of the
  // key sent and waiting for its return), one text each.
  const std::vector<std::string>& Recusas() const { return recusas_; }
  // The events left unrecorded because eSocial processed one of the same key
  // that has no receipt (imported from a file without one) and the new one
  // may differ from it, one description each.
  const std::vector<std::string>& ProcessadosSemRecibo() const { return semRecibo_; }
  // The rectifications recorded whose period eSocial already holds paid by a
  // processed S-1210, which stays as declared (AvisoPagamentosMantidos).
  const std::vector<std::string>& PagamentosMantidos() const { return pagamentosMantidos_; }
  // The events never sent replaced by a new one that says something else:
  // "S-1200 do CPF ... de mm/aaaa (transação A, substituída pela B)".
  const std::vector<std::string>& Substituidos() const { return substituidos_; }
  // The payments never sent that paid a remuneration recorded since, recorded
  // again after it (RegravarPagamentosRemuneracao), one text each.
  const std::vector<std::string>& PagamentosRegravados() const { return pagamentosRegravados_; }
  // The remunerations not recorded because they name a rubric that could
  // not be declared (EnRubricaNaoDeclarada), one text each.
  const std::vector<std::string>& RubricasNaoDeclaradas() const { return rubricasNaoDeclaradas_; }
  // The events eSocial refused of a worker the payroll no longer declares
  // anything of, withdrawn ("Excluída Não Processada"): "S-1200 do CPF ...
  // de mm/aaaa (transação N)".
  const std::vector<std::string>& Retirados() const { return retirados_; }
  // The events eSocial refused recorded again in their place, after what
  // they need (a reopening, the remuneration a payment pays):
  // "S-1200 do CPF ... de aaaa (transação A, recusada pelo eSocial, gravada
  // de novo pela B)".
  const std::vector<std::string>& RecusadasRegravadas() const { return recusadasRegravadas_; }
  // The remunerations eSocial processed of a worker the payroll declares
  // nothing of in the period any more, excluded (S-3000): "S-1200 do CPF ...
  // de mm/aaaa (transação A, processada, excluída pelo S-3000 da transação B)".
  const std::vector<std::string>& Excluidos() const { return excluidos_; }

 private:
  std::string empresa_;
  TDateTime compet_;
  std::vector<std::string> recusas_, semRecibo_, pagamentosMantidos_, substituidos_, pagamentosRegravados_,
      rubricasNaoDeclaradas_, retirados_, recusadasRegravadas_, excluidos_;
  std::set<std::string> gravados_;      // "empresa|cpf|compet|ind" recorded by this object
  std::map<std::string, int> estabs_;   // "empresa|cpf" -> establishment of the last preparation
  // "empresa|cpf|compet|ind" -> the payroll rows of the last preparation,
  // which the recording marks by key and version: a row a calculation
  // wrote again since the reading refuses the recording (the event would
  // not say what the row says).
  std::map<std::string, std::vector<TnLinhaFolhaLida>> linhas_;
  struct TRecibo {
    int empresa, convocacao;
    std::string cpf;
  };
  std::vector<TRecibo> recibos_;  // waiting for Aplicar
  TDateTime competRecibos_ = 0;
};

class TnMoxeSocialGravarEventoS1202 {
 public:
  TnMoxeSocialGravarEventoS1202(std::string_view empresa, TDateTime compet, int = 0, bool = true);
  // Company-wide: one row per civil servant with calculated periods of the
  // competence and apuração whose contract is of the own social security
  // regime (REGIMEPREV 2; not registered, a civil-servant category 301 to 309).
  std::unique_ptr<TnClientDataSet> PrepararIniciaisS1202(int empresa, TDateTime compet, std::string_view contratos,
                                                         int indApuracao);
  // 0 when the worker already has an S-1202 of the competence and period
  // that counts, or this object recorded it.
  std::int64_t GravarEventoS1202(int empresa, TDateTime data, std::string_view cpf, TneSocialTipoOperacao operacao,
                                 int indApuracao, bool online = false);
  static bool JaExisteTransacao1202(int empresa, std::string_view cpf, TDateTime compet, int indApuracao);

 private:
  std::string empresa_;
  TDateTime compet_;
  std::set<std::string> gravados_;
};

class TnMoxeSocialGravarEventoS1210 {
 public:
  TnMoxeSocialGravarEventoS1210(std::string_view empresa, TDateTime compet, int = 0, bool = true);
  ~TnMoxeSocialGravarEventoS1210();
  TnMoxeSocialGravarEventoS1210(const TnMoxeSocialGravarEventoS1210&) = delete;
  TnMoxeSocialGravarEventoS1210& operator=(const TnMoxeSocialGravarEventoS1210&) = delete;

  // One row per worker (CPFFUNC, CODIGOESTAB) paid between the dates in the
  // establishment (0: every one) whose rows are not marked sent for S-1210.
  // The self-employed workers paid between the dates (TERCEIROPGTO.DATAPGTO)
  // join them, with the filters as for S-1200, and so do the workers whose
  // S-1210 of the month was never sent (what it pays may be paid in another
  // month now) and those whose S-1210 of the month eSocial processed and
  // the month pays nothing now (recorded, it is excluded).
  std::unique_ptr<TnClientDataSet> PrepararIniciaisS1210(int empresa, int estab, TDateTime dataInicial,
                                                         TDateTime dataFinal, std::string_view contratos,
                                                         std::string_view terceiro);
  // Records the worker's S-1210 of the competence `compet` (its payments
  // from that month's first to last day) and marks his rows sent; 0 when
  // this object already recorded it.
  std::int64_t GravarEventoS1210(int empresa, TDateTime compet, std::string_view cpf, TneSocialTipoOperacao operacao,
                                 bool online = false);
  static bool JaExisteTransacao1210(int empresa, std::string_view cpf, TDateTime compet);
  static std::int64_t PegarTransacao1210(int empresa, std::string_view cpf, TDateTime compet);
  // The CPFs (digits) for which JaExisteTransacao1210 is true in the
  // competence, read at once.
  static std::set<std::string> CPFsComTransacao1210(int empresa, TDateTime compet);
  static void AtualizarFuncPerCalculoEnviadaEsocial(int empresa, int contrato, int periodo);
  static void AtualizarTerceiroPgtoEnviadaEsocial(int empresa, int terceiro, TDateTime compet);
  // Clears the S-1210 marks of every payroll row of the worker paid in the
  // month of `compet` (by payment date, whatever the row's competence).
  static void DesmarcarPagamentos(int empresa, std::string_view cpf, TDateTime compet);
  void AtualizarReciboIntermitenteEnviadaEsocial(int empresa, int convocacao, TDateTime compet,
                                                 const std::string& cpf);
  void Aplicar();

  void GerarExclusaoS1210Processado(int empresa, TDateTime compet, std::string_view condicao);

  // As the S-1200 writer's.
  const std::vector<std::string>& Recusas() const { return recusas_; }
  const std::vector<std::string>& ProcessadosSemRecibo() const { return semRecibo_; }
  // The workers paid nothing in the month, whose S-1210 was not recorded
  // (eSocial requires a payment): "CPF ... (contrato E/K, NOME) em mm/aaaa".
  const std::vector<std::string>& SemPagamento() const { return semPagamento_; }
  // The S-1210 never sent of a worker the month pays nothing any more,
  // withdrawn ("Excluída Não Processada"): "S-1210 do CPF ... de mm/aaaa
  // (transação N)".
  const std::vector<std::string>& Retirados() const { return retirados_; }
  const std::vector<std::string>& Substituidos() const { return substituidos_; }
  // The payments never sent of other months that paid what a payment
  // recorded since pays, replaced or withdrawn (RegravarPagamentosOutrosMeses).
  const std::vector<std::string>& OutrosMeses() const { return outrosMeses_; }
  // The payments eSocial processed of other months that paid what a
  // payment recorded since pays, rectified or excluded (S-3000)
  // (RegravarPagamentosOutrosMeses).
  const std::vector<std::string>& OutrosMesesProcessados() const { return outrosMesesProcessados_; }
  // As the S-1200 writer's.
  const std::vector<std::string>& RecusadasRegravadas() const { return recusadasRegravadas_; }
  // The S-1210 eSocial processed of a worker the month pays nothing any
  // more (his termination moved to another month, or withdrawn), excluded
  // (S-3000): "S-1210 do CPF ... de mm/aaaa (transação A, processada,
  // excluída pelo S-3000 da transação B)".
  const std::vector<std::string>& Excluidos() const { return excluidos_; }

 private:
  std::string empresa_;
  TDateTime compet_;
  std::vector<std::string> recusas_, semRecibo_, semPagamento_, substituidos_, retirados_, outrosMeses_,
      outrosMesesProcessados_, recusadasRegravadas_, excluidos_;
  std::set<std::string> gravados_;
  std::map<std::string, int> estabs_;
  std::map<std::string, std::vector<TnLinhaFolhaLida>> linhas_;  // as in the S-1200 writer
  struct TRecibo {
    int empresa, convocacao;
    std::string cpf;
  };
  std::vector<TRecibo> recibos_;
  TDateTime competRecibos_ = 0;
};

// The company-wide periodic events. The preparations return the candidate
// rows; the recordings one transaction each.
class TnMoxeSocialGravarEventoS1250 {
 public:
  // Substituto: rural production acquisitions, not registered in this system — no row (column CODIGOESTAB).
  static std::unique_ptr<TnClientDataSet> PrepararIniciaisS1250(int empresa, TDateTime compet);
  static std::int64_t GravarEventoS1250(int empresa, TDateTime data, int estab, TneSocialTipoOperacao operacao);
};
class TnMoxeSocialGravarEventoS1260 {
 public:
  // One row per rural establishment with production sales of the competence (ESOCIALCOMERCPROD).
  static std::unique_ptr<TnClientDataSet> PrepararIniciaisS1260(int empresa, TDateTime compet);
  static std::int64_t GravarEventoS1260(int empresa, TDateTime data, TneSocialTipoOperacao operacao);
};
class TnMoxeSocialGravarEventoS1270 {
 public:
  // One row when the company hired casual workers (avulsos) in the competence (ESOCIALCONTRATAVNP).
  static std::unique_ptr<TnClientDataSet> PrepararIniciaisS1270(int empresa, TDateTime compet);
  static std::int64_t GravarEventoS1270(int empresa, TDateTime data, TneSocialTipoOperacao operacao);
};
class TnMoxeSocialGravarEventoS1300 {
 public:
  // Substituto: the employer's union contributions, not registered — no row.
  static std::unique_ptr<TnClientDataSet> PrepararIniciaisS1300(int empresa, TDateTime compet);
  static std::int64_t GravarEventoS1300(int empresa, TDateTime data, TneSocialTipoOperacao operacao);
};
class TnMoxeSocialGravarEventoS1280 {
 public:
  // The S-1280 applies to a company with payroll relief (DESNONERAFOLHA 1).
  static bool ValidarGeracaoS1280(int empresa, TDateTime data);
  static std::int64_t GravarEventoS1280(int empresa, TDateTime data, TneSocialTipoOperacao operacao, int indApuracao);
};
class TnMoxeSocialGravarEventoS1295 {
 public:
  // The S-1295 is due when eSocial refused the newest S-1299 of the
  // competence (first day of `data`) and apuração with occurrence 691 or 162.
  static bool PodeGravarEventoS1295(int empresa, TDateTime data, int indApuracao);
  static std::int64_t GravarEventoS1295(int empresa, TDateTime data, TneSocialTipoOperacao operacao, int indApuracao);
};

// A closing event (S-1299) recorded for a competence.
struct TEventoFechamento {
  std::int64_t CodigoESocialTransacao = 0;
  TDateTime Compet = 0;
  int IndApuracao = 1;
};

class TnMoxeSocialGravarEventoS1298 {
 public:
  // Raises naming the reopening in force (PegarReaberturaVigente): eSocial
  // refuses a second reopening of a period not closed again.
  static std::int64_t GravarEventoS1298(int empresa, TDateTime data, TneSocialTipoOperacao operacao, int indApuracao);
  // The reopening of the competence and apuração in force: the newest S-1298
  // not discarded nor refused with no closing (S-1299) in force after it; 0
  // when none.
  static std::int64_t PegarReaberturaVigente(int empresa, TDateTime compet, int indApuracao);
  // Substituto: the calculation periods' may-calculate state after a reopening or closing — nothing is
  // changed; the calculation screens read the eSocial period state themselves.
  static void AtualizaPodeCalcularPeriodoCalculo();
};
class TnMoxeSocialGravarEventoS1299 {
 public:
  // The S-1299 transactions of the company between the competences for the
  // apuração that still count, oldest first. `campo` is kept for the
  // callers' sake.
  static std::vector<TEventoFechamento> PegarEventoFechamentoCompetencia(int empresa, TDateTime competInicial,
                                                                         TDateTime competFinal, int indApuracao,
                                                                         std::string_view campo = {});
  // The closing goes from a head office (MATRIZ '1' or not set), never from
  // a branch company.
  static bool ValidarGeracaoEventoS1299Matriz(int empresa);
  // The closing of the competence and apuração that still stands: an S-1299
  // that counts and no later S-1298 that counts reopened it (0 when none).
  static std::int64_t PegarFechamentoVigente(int empresa, TDateTime compet, int indApuracao);
  // Some periodic event of the company (S-1200, S-1202, S-1207, S-1210,
  // S-1250, S-1260, S-1270, S-1280, S-1300) of the competence and apuração
  // still counts: neither discarded nor taken out by an exclusion (S-3000)
  // that counts. The annual apuração's (S-1200, S-1202 and S-1280 of
  // indApuracao 2, recorded in December) are not the month's. The
  // transactions of `fora` do not count (about to be excluded).
  static bool TemEventoPeriodicoCompetencia(int empresa, TDateTime compet, int indApuracao = 1,
                                            const std::set<std::int64_t>& fora = {});
  // Why the monthly closing of the competence may not declare it without
  // movement: no periodic event counts (but those of `fora`), no
  // termination, and contracts of the company are in force in it. "A
  // competência não tem remuneração (S-1200) nem pagamento (S-1210), e N
  // contrato(s) ... Antes do fechamento, calcule (or create) ...", with the
  // command that calculates the month's period or creates it; "" when the
  // month may be closed. The contracts of `contratosFora` (being removed)
  // do not count as in force.
  static std::string ContratosEmVigorSemMovimento(int empresa, TDateTime compet,
                                                  const std::set<std::int64_t>& fora = {},
                                                  const std::set<int>& contratosFora = {});
  // The refusal of that closing, as the generation tells it: "Empresa N
  // competência mm/aaaa: fechamento (S-1299) não gerado. " and the reason;
  // "" when the month may be closed.
  static std::string RecusaSemMovimento(int empresa, TDateTime compet, const std::set<int>& contratosFora = {});
  // Records the closing; raises while another closing of the competence
  // and apuração stands (PegarFechamentoVigente).
  static std::int64_t GravarEventoS1299(int empresa, TDateTime data, TneSocialTipoOperacao operacao, int indApuracao,
                                        int exclusaoApuracaoS1250, int transDCTFWeb);
};

// The contract events.
class TnMoxeSocialGravarEventoS2206 {
 public:
  static std::int64_t GravarEventoS2206(int empresa, int contrato, TDateTime dataAlteracao, std::string_view tabela,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t PegarTransacaoS2206(int empresa, int contrato, TDateTime dataAlteracao);
};
class TnMoxeSocialGravarEventoS2306 {
 public:
  static std::int64_t GravarEventoS2306(int empresa, int contrato, TDateTime dataAlteracao, std::string_view tabela,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t PegarTransacaoS2306(int empresa, int contrato, TDateTime dataAlteracao);
};
class TnMoxeSocialGravarEventoS2230 {
 public:
  static std::int64_t GravarEventoS2230(int empresa, int contrato, TDateTime data, TneSocialTipoOperacao operacao);
  // A leave's end as a rectifying S-2230 of the leave's transaction.
  static std::int64_t GravarEventoS2230DataFim(int empresa, int contrato, std::int64_t transacao, TDateTime dataFim);
};
class TnMoxeSocialGravarEventoS2240 {
 public:
  static std::int64_t GravarEventoS2240(int empresa, int contrato, TDateTime dataInicio,
                                        TneSocialTipoOperacao operacao);
  // Substituto: the company's occupational-risk reports and their S-2240 changes, which come with the
  // occupational-health events — nothing changes before a closing.
  static void AtualizarLaudos(int empresa, bool, bool, TDateTime data);
};
class TnMoxeSocialGravarEventoS2260 {
 public:
  static std::int64_t GravarEventoS2260(int empresa, int contrato, int convocacao, TDateTime data,
                                        TneSocialTipoOperacao operacao);
};
class TnMoxeSocialGravarEventoS2299 {
 public:
  static std::int64_t GravarEventoS2299(int empresa, int contrato, int complementar, TDateTime dataDemissao,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t PegarTransacaoS2299(int empresa, int contrato, int complementar);
  // The termination as a generation records it: recorded when none counts;
  // one never sent compared with one built now and replaced when they
  // differ (the old one marked replaced, its code in `substituida`), left
  // as it is when they agree; with `retificada` given, one eSocial
  // processed is rectified (indRetif 2, its code there) when they differ;
  // one sent, refused, or processed without `retificada`, left as it is.
  // The new code, 0: none. A pending closing of the month goes after it,
  // a processed one is reopened before it and closed again after
  // (eSocialGravacao.h); the worker's payments never sent that pay it go
  // after it (RegravarPagamentosRescisao, described in `pagamentos` when
  // given), and, when it rectified one, those eSocial processed are mended
  // (told in `pagamentosProcessados`).
  static std::int64_t GerarEventoS2299(int empresa, int contrato, int complementar, TDateTime dataDemissao,
                                       std::int64_t& substituida,
                                       std::vector<std::string>* pagamentos = nullptr,
                                       std::int64_t* retificada = nullptr,
                                       std::vector<std::string>* pagamentosProcessados = nullptr);
};
class TnMoxeSocialGravarEventoS2399 {
 public:
  static std::int64_t GravarEventoS2399(int empresa, int contrato, int complementar, TDateTime dataTermino,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t PegarTransacaoS2399(int empresa, int contrato, int complementar);
  // As GerarEventoS2299.
  static std::int64_t GerarEventoS2399(int empresa, int contrato, int complementar, TDateTime dataTermino,
                                       std::int64_t& substituida,
                                       std::vector<std::string>* pagamentos = nullptr,
                                       std::int64_t* retificada = nullptr,
                                       std::vector<std::string>* pagamentosProcessados = nullptr);
};

// The worker's payments (S-1210) never sent that pay a termination of the
// month of `desligamento` (an infoPgto of tpPgto 2 or 3 whose perRef is
// that month), recorded again after the termination's event just recorded:
// eSocial takes a payment only of a demonstrative an event it holds
// declares. Each old one is marked replaced; one that pays nothing now is
// withdrawn ("Excluída Não Processada"). One text per payment, as
// "S-1210 do CPF ... de mm/aaaa (transação A, substituída pela B)".
// With `processados`, the worker's payments eSocial processed that pay the
// termination are mended too and told there: rectified when the month pays
// something else now, excluded (S-3000) when it pays nothing.
std::vector<std::string> RegravarPagamentosRescisao(int empresa, std::string_view cpf, TDateTime desligamento,
                                                    std::vector<std::string>* processados = nullptr);
// The same for a remuneration (S-1200, transaction `remuneracao`) just
// recorded: the worker's payments never sent, recorded before it, that pay
// a payslip of its period (an infoPgto of tpPgto 1 or 4 whose perRef is the
// period, "yyyy-mm", or "yyyy" for the annual one).
std::vector<std::string> RegravarPagamentosRemuneracao(int empresa, std::string_view cpf, TDateTime compet,
                                                       int indApuracao, std::int64_t remuneracao);
// A payment (S-1210, transaction `pagamento`, written) of the month of
// `compet` just recorded: the worker's payments never sent of other months
// that pay a payslip it pays (the same perRef and ideDmDev: a payment date
// moved to this month) and say something else than their month pays now
// are recorded again, so that no net is declared paid twice: replaced by
// what their month pays now, or withdrawn. With `processados`, the ones
// eSocial processed (each in force of its month) are rectified, or excluded
// (S-3000) when their month pays nothing any more, each told there; a
// period closed by a processed closing is reopened before and closed again
// after.
std::vector<std::string> RegravarPagamentosOutrosMeses(int empresa, std::string_view cpf, TDateTime compet,
                                                       std::int64_t pagamento,
                                                       std::vector<std::string>* processados = nullptr);

// A worker's S-1200 (apuração 1 or 2) or S-1210 (apuração 0) of a
// competence, the transaction of its key that still counts, against the
// payroll as it is now (outside a generation: a contract of the worker
// was deleted and his events must declare what is left).
struct TnEventoTrabalhadorAtual {
  std::int64_t Vigente = 0;  // 0: none counts
  TneSocialStatusTransacao Status = TneSocialStatusTransacao::nstAgendada;
  bool Vazio = false;  // the payroll declares nothing of the key any more
  bool Muda = false;   // an event built now says something else
};
TnEventoTrabalhadorAtual ConferirEventoTrabalhador(int empresa, std::string_view evento, std::string_view cpf,
                                                   TDateTime compet, int indApuracao);
// An event of the key built now from the payroll declares something (a
// remuneration, a payment), whatever is recorded.
bool EventoTrabalhadorDeclara(int empresa, std::string_view evento, std::string_view cpf, TDateTime compet,
                              int indApuracao);
// Records it again from the payroll as it is now, as a generation would:
// in place of one never sent (marked replaced, its code in `substituida`),
// rectifying a processed one. Raises, naming it, while the one in force
// waits for its return or was processed without a receipt. The new code
// (0 when it says the same).
std::int64_t GravarNovamenteEventoTrabalhador(int empresa, std::string_view evento, std::string_view cpf,
                                              TDateTime compet, int indApuracao, std::int64_t& substituida);

// Whether a company has calculation periods of a type and competence.
class TnMoxeSocialControleEventosGeral {
 public:
  static bool TemPeriodoCalculo(int empresa, int tipoCalculo, TDateTime compet);
  // The first calculation period of the company in the competence (type 0:
  // any type); 0 when none.
  static int PegarPeriodoCalculoCompet(int empresa, TDateTime compet, int tipoCalculo = 0);
};

// The warning of a rectified remuneration (S-1200, transaction
// `retificacao`) of the worker's period that a processed payment (S-1210,
// one naming a payslip of the period in perRef) already declared: the
// payment stays as declared. "" when no processed payment names the period.
std::string AvisoPagamentosMantidos(int empresa, std::string_view cpf, TDateTime compet, int ind,
                                    std::int64_t retificacao);

}  // namespace pl
