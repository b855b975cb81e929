#pragma once
// Recording of one employee's calculated results: which recording applies,
// the adjustments made before it, the flush of a block of rows and the lines
// of the calculation memory.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Enums.h"
#include "wagebase/payroll-records/TiposFolha.h"

namespace pl {
class TCommandInsert;
class TnDMConexao;
}  // namespace pl

class TCalculoContainer;

// The recording that fits the current employee's calculation.
enum class TnGravacaoCalculo { Ferias, Resilicao, Intermitente, Rescisao, Normal };
TnGravacaoCalculo EscolherGravacao(const TCalculoContainer& c);

// True when the employee has several employments and this pass must not
// record him: outside the multiple-employment pass, or in an agreement
// payroll (type 6) of a company not in the run's selection.
bool NaoGravaMultiploVinculo(const TCalculoContainer& c);

// Event 5043 (proportional 13th salary in twelfths): reference and base
// recomputed from the twelfths of the employee before recording.
void AjustarEvento5043(TCalculoContainer& c, TnIntegrando integrando, int categoriaeSocial);
// The twelfths rule itself, for an event 5043 in hand.
class TDadosEvento;
void ReconstruirAvos5043(TCalculoContainer& c, TDadosEvento& evento, int categoriaeSocial);

// Twelve month flags with 1 at the competence's month only.
std::vector<std::uint16_t> PegarCompetAvo(pl::TDateTime compet);
// The twelve month flags in one number (bit n-1 for month n).
double ConverterCompetParaAvosEmDouble(const std::vector<std::uint16_t>& flags);
// eSocial categories of the Verde-Amarelo contract (107, 108).
bool EhContratoVerdeAmarelo(int categoriaeSocial);

// Runs the rows collected in the block, one prepared INSERT bound row by row, in the caller's
// transaction, and empties the block, also on failure. It never commits:
// the rows of an employee stand or fall together with the transaction.
void GravarBlocoCommandInsert(pl::TCommandInsert& bloco, pl::TnDMConexao* con = nullptr);

// Values of one database generator taken a block at a time: one trip gives
// the values the next calls hand out, in increasing order. A generator is
// not undone by a rollback and its values are only keys, so the values a
// run leaves unused are gaps like those of a failed employee.
class TnReservaSequencia {
 public:
  explicit TnReservaSequencia(std::string sequencia, int bloco = 1);
  // The first of `qtd` consecutive values; a new trip when the block in hand
  // has fewer left (or was taken on another connection).
  std::int64_t Proximo(pl::TnDMConexao* con = nullptr, int qtd = 1);
  // Values taken per trip from now on (1: a trip per call, as without block).
  void SetBloco(int bloco);
  // Forgets the values in hand.
  void Descartar() noexcept;

 private:
  std::string sequencia_;
  int bloco_;
  const pl::TnDMConexao* con_ = nullptr;
  std::int64_t proximo_ = 0, ultimo_ = -1;
};

// Columns of the calculation memory block (table MemoriaCalculo).
extern const char* const kColunasMemoriaCalculo;
// Appends to the block one MemoriaCalculo row per bracket line the event
// left in the container; nothing in a simulation or a provision run. The
// block is flushed by the caller, once per employee. The line keys come from
// `reserva` when given (the run's block of GEN_SEQMEMORIACALCULO), else from
// one trip to the generator per event.
void GravarMemoriaCalculo(TCalculoContainer& c, pl::TCommandInsert& bloco, int codigoEvento,
                          int codigoProfTipoAula, pl::TnDMConexao* con = nullptr,
                          TnReservaSequencia* reserva = nullptr);
