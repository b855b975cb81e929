#pragma once
// Pieces of the monthly payroll recording: which events are recorded, the
// class-type shares of an event and the sequence of apportionment rows.
#include <string>

namespace pl {
class TCommandInsert;
class TnDMConexao;
}  // namespace pl

class TCalculoContainer;
class TDadosEvento;

// Before recording: negative twelfths (5041-5043) and negative 5080-5082
// become 0 and are not recorded; codes from 12000 up are never recorded.
void AjustarEventoAntesGravar(TDadosEvento& evento);

// Block of class-type shares a calculation writes into.
enum class TnBlocoTipoAula { Normal, Resilicao, Rescisao, Ferias, Intermitente };
TnBlocoTipoAula EscolherBlocoTipoAula(const TCalculoContainer& c);
// Columns of that block, in the order its rows carry them.
std::string ColunasEventoTipoAula(TnBlocoTipoAula bloco);

// Appends to the block one row per class-type share of the event, each keyed
// by "GEN_SEQCALCULOPROF"; in the monthly block a share whose base and value
// are both 0 is skipped. Values rounded: base to 9 decimals, the rest to 2.
void GravarEventoTipoAula(TCalculoContainer& c, pl::TCommandInsert& bloco, int codigoEvento,
                          pl::TnDMConexao* con = nullptr);

// Sequence of an apportionment row: one more than the last when the share
// belongs to the same event as the last row added, else 1.
int ProximaSeqRateio(int seqAnterior, int eventoAnterior, int codigoEvento);

// Columns of the calculated-event rows, in the order their rows carry them.
extern const char* const kColunasCalculoEvento;
