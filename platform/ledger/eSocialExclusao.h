#pragma once
// eSocial services a contract deletion relies on: which events and data
// tables name a contract or a CPF, the contract's CPF and registration
// number, the S-2190/S-2200/S-2300 transactions of a contract, and the
// exclusion events (S-3000 preparation, S-1200/S-1210 exclusions, the
// exclusion of one transaction).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialEnums.h"
#include "platform/ledger/eSocialEventos.h"

namespace pl {

class TnClientDataSet;

// Event codes ("S-2200") whose data table carries `coluna` ("CODIGOFUNCCONTR"
// or "CPFFUNC"), ordered. Substituto: the eSocial machinery's own key lists — the data tables of the database
// that carry the column.
std::vector<std::string> PegarEventosCampoChavePrimaria(std::string_view coluna);
// "S-2200" -> "ESOCIALDADOSS2200".
std::string PegarTabelaeSocialDados(std::string_view evento);
// The periodic events (S-1200 to S-1300).
bool EhEventoPeriodico(std::string_view evento);
// The company reports under S-1.0 with technical note 06/2022 or later.
bool EhLeiauteSimplicado01_00_00_NT_06_2022(int empresa);
// The contract's CPF (digits only; "" when none).
std::string PegarCPF(int empresa, int contrato);
// The contract's eSocial registration number, or that of its preliminary
// registration; "" when none.
std::string PegarMatriculaeSocial(int empresa, int contrato, std::string_view cpf);

class TnMoxeSocialGravarEventoS2190 {
 public:
  static std::string TratarMatricula(int empresa, std::string_view matricula);
  static int TratarContrato(int empresa, int contrato);
  // S-2190 transactions of the company for the CPF (or the registration, or
  // the contract): sent (statuses 7, 8, 15) or processed (8, 15). Column
  // CODIGOESOCIALTRANSACAO, ordered.
  static std::unique_ptr<TnClientDataSet> PegarDataSetTransacaoS2190Enviado(int empresa, std::string_view cpf,
                                                                             std::string_view matricula,
                                                                             int contrato);
  static std::unique_ptr<TnClientDataSet> PegarDataSetTransacaoS2190Processado(int empresa, std::string_view cpf,
                                                                                std::string_view matricula,
                                                                                int contrato);
  // Records the preliminary admission of the contract (CPF and registration
  // number read from it).
  static std::int64_t GravarEventoS2190(int empresa, int contrato, TDateTime dataAdmissao,
                                        TneSocialTipoOperacao operacao);
  // The latest S-2190 transaction processed by the eSocial (status 8 or 15)
  // of a company for a worker: CPF (digits), eSocial registration number
  // ("0" or empty: any) and preliminary contract (0: any); 0 when none was
  // sent.
  static std::int64_t PegarTransacaoS2190Enviado(int empresa, const std::string& cpf, const std::string& matricula,
                                                 int contrato);
};

// The latest processed admission (S-2200) or worker without bond (S-2300) of
// a contract, from ESOCIALTRANSACAO and its data table.
class TnMoxeSocialGravarEventoS2200 {
 public:
  static bool JaExisteTransacaoS2200Processada(int empresa, int contrato);
  // 0 when none; `ordem` is kept for the callers' sake.
  static std::int64_t PegarTransacaoS2200(int empresa, int contrato, int ordem = 0);
  // Records the admission of the contract; the Inicial form takes the
  // contract of the dataset's current row (CODIGOEMPRESA, CODIGOFUNCCONTR,
  // DATAADM) and leaves it there.
  static std::int64_t GravarEventoS2200(int empresa, int contrato, TDateTime dataAdmissao,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t GravarEventoS2200Inicial(TnClientDataSet& contratos, TneSocialTipoOperacao operacao);
  // The initial registration of the employee of the current row
  // (CODIGOFUNCCONTR; DATAADM, when present, is the reference date).
  static std::int64_t GravarEventoS2200Inicial(int empresa, TnClientDataSet& contrato);
};
class TnMoxeSocialGravarEventoS2300 {
 public:
  static bool JaExisteTransacaoS2300Processada(int empresa, int contrato);
  static std::int64_t PegarTransacaoS2300(int empresa, int contrato);
  static std::int64_t GravarEventoS2300(int empresa, int contrato, TDateTime dataInicio,
                                        TneSocialTipoOperacao operacao);
  static std::int64_t GravarEventoS2300Inicial(TnClientDataSet& contratos, TneSocialTipoOperacao operacao);
  static std::int64_t GravarEventoS2300Inicial(int empresa, TnClientDataSet& contrato);
};

// The exclusion (S-3000) of a processed transaction by its receipt. Its data
// row names the excluded transaction, event and receipt and, where the
// excluded event's data row holds them, the worker (contract, CPF) and the
// period (competence, assessment period). A transaction that an S-3000 still
// counting already excludes gives that S-3000 again; an unprocessed
// transaction, a table event, a closing/reopening or an S-3000 raises.
class TnMoxeSocialGravarEventoS3000 {
 public:
  static std::int64_t GravarEventoS3000(int empresa, std::int64_t transacao);
  // The same for a worker whose registration is gone (a contract deleted
  // with its rows): `contrato` and `cpf` stand for what the excluded
  // event's data row no longer holds.
  static std::int64_t GravarEventoS3000(int empresa, std::int64_t transacao, int contrato,
                                        std::string_view cpf);
};

// What the exclusion stand-ins below were asked to do, one line each, in
// order (the events themselves are generated by the eSocial machinery).
std::vector<std::string>& RegistroExclusoeseSocial();

// The S-3000 of each processed transaction of the dataset (columns
// CODIGOEMPRESA and CODIGOESOCIALTRANSACAO), each also noted in
// RegistroExclusoeseSocial.
class TnMoxeSocialControleEventoS3000 {
 public:
  static void PrepararEventoS3000Manualmente(TnClientDataSet& transacoes);
  // As above for a worker whose registration is gone (GravarEventoS3000).
  static void PrepararEventoS3000Manualmente(TnClientDataSet& transacoes, int contrato, std::string_view cpf);
};

// The S-1200 and S-1210 writers (eSocialEventos.h) record, besides their
// events, the S-3000 of each processed event the exclusions asked of them
// reach; each exclusion is also noted in RegistroExclusoeseSocial (with a
// line as a writer is made and freed).

// The S-3000 of one processed transaction, noted in RegistroExclusoeseSocial;
// `contrato` and `cpf`, when given, stand for a registration that is gone
// (GravarEventoS3000).
// Substituto: the machinery's record of the operation — the table and description of the operation are only
// noted.
void ExcluirTransacaoeSocial(int empresa, std::string_view tabela, std::string_view descricao,
                             std::string_view evento, std::int64_t transacao, int contrato = 0,
                             std::string_view cpf = {});

}  // namespace pl
