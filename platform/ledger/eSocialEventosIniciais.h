#pragma once
// The writers of a company's initial eSocial load: the table events from a
// catalogue row (S-1000 to S-1080) and the contract events (S-2200, S-2300
// and what follows them after the phasing date) from the current row of a
// cursor, which they read by column name and leave where it was. Every
// recording goes through GravarTransacaoeSocial, inside the caller's
// transaction. Substituto: the published layouts of these events — the XML is the one registered for the
// event, or the minimal document.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Variant.h"
#include "platform/ledger/eSocialExclusao.h"

namespace pl {

class TnClientDataSet;

// One initial-load transaction (operation 5) of a table event for the
// current row of `dados` (CODIGOEMPRESA read from it). `tabela` names the
// register the row comes from ("ESTAB", "OUTRAEMPEMP", "EVENTOEMP",
// "SERVICOTERCEMPRESA" ...): the S-1005 data row keeps the establishment or
// the work, the S-1010 one the payroll event or the service. The reference
// date is the row's DATAINICIAL when it has one, else today.
std::int64_t GravarOperacaoTabelaInicial(TnClientDataSet& dados, std::string_view tabela,
                                         std::string_view evento, std::string_view origem);

// TnMoxeSocialGravarEventoS2200 and TnMoxeSocialGravarEventoS2300 (their
// initial-load forms GravarEventoS2200Inicial / GravarEventoS2300Inicial
// with the company and the current row) are declared in eSocialExclusao.h.

// The follow-up events of an initial load, each from the current row.
struct TnEventosIniciaisContrato {
  // The leave of the row (CODIGOFUNCCONTR, DATAAFAST).
  static std::int64_t GravarEventoS2230Inicial(int empresa, TnClientDataSet& afastamento);
  // A contract change taken from `tabela` ("FUNCSALARIO" ...) at `data`; the
  // detail cursor holds the rows of that register for the contract (when no
  // date is given, its current row's DATAINICIAL, DATATRANSF or DATAADM).
  static std::int64_t GravarEventoS2206Inicial(int empresa, std::string_view tabela, TnClientDataSet& detalhe,
                                               TDateTime data = 0);
  // A termination (CODIGOFUNCCONTR, COMPLEMENTAR, DATARESC).
  static std::int64_t GravarEventoS2299Inicial(int empresa, TnClientDataSet& rescisao);
  static std::int64_t GravarEventoS2399Inicial(int empresa, TnClientDataSet& rescisao);
  // An intermittent convocation (CODIGOFUNCCONTR, CODIGOCONVOCACAO, DATAINICIAL).
  static std::int64_t GravarEventoS2260Inicial(int empresa, TnClientDataSet& convocacao);

  // The counted transaction (0 when none) of the contract's termination and
  // of one of its convocations.
  static std::int64_t PegarTransacao2299(int empresa, int contrato);
  static std::int64_t PegarTransacao2399(int empresa, int contrato);
  static std::int64_t PegarTransacao2260(int empresa, int contrato, int convocacao);
};

// The SQL of the leaves of a contract that began on or after a phasing date
// (named parameters :CODIGOEMPRESA, :CODIGOFUNCCONTR, :DATAFASEAMENTO).
struct TnSQLeSocialS2230 {
  static std::string SqlAfastamentoRetroativoFaseamento();
};

}  // namespace pl
