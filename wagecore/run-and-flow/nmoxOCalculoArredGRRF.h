#pragma once
// The FGTS a termination pays through its GRRF: the table of the FGTS events
// the recording collects, and the corrections that bring each value to the
// contract type's rate of its base, truncated to cents, with the fine
// following the corrected bases.
#include <memory>
#include <string>

namespace pl {
class TBlockCommand;
class TField;
class TnClientDataSet;
}  // namespace pl

// New empty table: CodigoEvento, CodigoEstrutura (20), BaseEvento and
// ValorEvento (2 decimals), indexed on "CODIGOEVENTO;CODIGOESTRUTURA".
std::unique_ptr<pl::TnClientDataSet> CriarCdsArredGRRF();

// Replaces the row of the event and structure, or appends one; base and
// value truncated to 2 decimals.
void InserirEventoGRRF(pl::TnClientDataSet& cds, int codigoEvento, const std::string& codigoEstrut, double base,
                       double valor);

// What the corrections need of the termination: its key (the complement as
// the termination row's field), the FGTS rate of the contract type and the
// two fine percentages, all in percent.
struct TnRescisaoGRRF {
  int CodigoEmpresa = 0;
  int CodigoFuncContr = 0;
  const pl::TField* Complementar = nullptr;
  double PercFGTS = 0;
  double PercMulta = 0;
  double PercMultaAdic = 0;
  // The termination row keeps no month or previous-month FGTS (kind 5: the
  // guide pays the notice FGTS and the fine only); their corrections reach
  // the event and apportionment rows, not those emptied columns.
  bool SemFGTSMes = false;
};

// Queues on the block and runs, pass by pass, the updates of the event,
// apportionment and termination rows of every FGTS value that differs from
// the rate of its base (month, previous month, notice), then of the fine
// when the differences add up to anything. Each pass runs what it queued,
// also when it fails.
void CorrigirArredondamentoGRRF(pl::TnClientDataSet& cds, const TnRescisaoGRRF& resc, pl::TBlockCommand& bloco);
