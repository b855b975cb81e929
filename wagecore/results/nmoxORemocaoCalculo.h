#pragma once
// Removal of the results an earlier run of the same calculation left, before
// a recalculation records anything.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

class TCalculoContainer;

// The removal a run makes; Nenhuma in simulation modes 1 and 2, with tax
// filter options, or when no rule applies.
enum class TnRemocao { Nenhuma, Provisao, Resilicao, FeriasNormal, FeriasColet, Rescisao, Intermitente, Recalc };
TnRemocao EscolherRemocao(const TCalculoContainer& c);

// An employee dismissed within the run's dates keeps his earlier results in
// a run of type 8 to 22. The date is the employee's own (the container's
// dismissal date belongs to no employee while the removal runs).
bool ManterDadosRecalculo(const TCalculoContainer& c, pl::TDateTime dataDemissao);

// The CAGED remuneration is removed for an employee without dismissal date,
// admitted within the run's dates or transferred in on or after its start.
bool RemoverCaged(const TCalculoContainer& c, pl::TDateTime dataAdmissao, pl::TDateTime dataDemissao,
                  bool transferidoNoPeriodo);

// One removal statement of an employee: its stored name and the third value
// (period code or competence) after company and contract.
struct TComandoRemocao {
  std::string nome;
  pl::Variant valor;
};
// The statements that remove one employee's earlier results, in the order
// they run; the period is the container's for the employee's company.
// The removals of the results recorded beside the period row (events,
// shares, taxes, IRRF, memory, alimony, health plan, GRCS, history, the
// vacation shares shown in the month), run right after the period row's.
extern const char* const kResultadosPeriodo[13];
std::vector<TComandoRemocao> ComandosRemocaoRecalc(const TCalculoContainer& c, bool removerCaged,
                                                   bool podeCalcularContribSindical);

namespace pl {
class TnDMConexao;
}

// Runs an employee's removal statements, each bound to (company, contract,
// third value), in the caller's transaction. No timed commit: a failure
// later in the run rolls all removals of the run back.
void ExecutarRemocao(int empresa, int contrato, const std::vector<TComandoRemocao>& comandos,
                     pl::TnDMConexao* con = nullptr);

// The removal of a run, contract by contract, so that each contract's earlier
// results go in the transaction that records its new ones. A contract's part
// is a list of stored statements with their values, or a routine of its own.
class TnPlanoRemocao {
 public:
  using TChave = std::pair<int, int>;  // company, contract
  struct TComando {
    std::string nome;
    std::vector<pl::Variant> valores;
  };
  using TRotina = std::function<void(pl::TnDMConexao*)>;

  void Adicionar(int empresa, int contrato, const std::string& nome, std::vector<pl::Variant> valores);
  void AdicionarRotina(int empresa, int contrato, TRotina rotina);
  bool Tem(int empresa, int contrato) const { return partes_.count({empresa, contrato}) != 0; }
  bool Vazio() const { return partes_.empty(); }
  // Every contract of the plan, in key order.
  std::vector<TChave> Contratos() const;
  // Removes the earlier results of those contracts (the ones without a part
  // are passed over) in the caller's transaction: each statement once, with
  // the rows of every contract it applies to, in the order the statements
  // run for one contract; then the routines, contract by contract. The rows
  // the statements touched (the routines' are not counted).
  // With `adiavel`, inside a TAdiamentoGravacao scope on PostgreSQL, the
  // statements wait and go together (the count is then the rows given).
  std::int64_t Executar(const std::vector<TChave>& contratos, pl::TnDMConexao* con = nullptr,
                        bool adiavel = false) const;
  std::int64_t ExecutarTudo(pl::TnDMConexao* con = nullptr) const { return Executar(Contratos(), con); }
  // One contract's removal as the run does it before recording the
  // contract: its statements go to the server together (on PostgreSQL one
  // round trip instead of one each) and the first failing one raises here,
  // with the text it raises alone; what it did stays to the caller's save
  // point.
  void ExecutarContrato(int empresa, int contrato, pl::TnDMConexao* con = nullptr) const;
  bool TemRotinas() const;
  // True when the database holds no row any statement of the plan would
  // touch, found with one count per statement, company and period over the
  // whole company (the contracts left aside): a first calculation of the
  // period. False whenever the plan has a routine or a statement without a
  // count of its own, so that the removal then runs as planned.
  bool SemLinhasNoBanco(pl::TnDMConexao* con = nullptr) const;

  // Whether the run found earlier results to remove (its trial removal
  // touched rows, or the plan's routines may have): the run is then a
  // recalculation rather than a first calculation.
  bool HaviaResultados = false;
  // The trial removal touched no row and the plan has no routines: the run
  // itself writes nothing its statements reach before they run for a
  // contract, so the runs contract by contract are skipped.
  bool NadaARemover = false;

 private:
  struct TParte {
    std::vector<TComando> comandos;
    std::vector<TRotina> rotinas;
  };
  std::map<TChave, TParte> partes_;
};

// What the removal of a recalculation asks of the calculation flow.
struct TnApoioRemocaoRecalc {
  // False when the company may not go on (automated calculation step control).
  std::function<bool(int empresa)> PodeIrProximaEtapa;
  // True when the company already has a later monthly competence.
  std::function<bool(int empresa)> TemEmpComCalcCompetPosterior;
  // Sets the container's period and payment date for its company.
  std::function<void()> ConfigurarPeriodo;
  bool PodeCalcularContribSindical = false;
};

// Removal of a recalculated payroll: for each employee of the run's employee
// cursor not kept, sets the company, configures its period and removes the
// earlier results. Failures raise with "Remoção dados recálculo, erro: ".
void DeletarDadosRecalc(TCalculoContainer& c, const TnApoioRemocaoRecalc& apoio, pl::TnDMConexao* con = nullptr);
// The plan of a recalculation's removal (the employees and statements
// DeletarDadosRecalc removes). Walks the employee cursor as the removal does,
// setting the container's company and period on the way.
TnPlanoRemocao PlanejarRemocaoRecalc(TCalculoContainer& c, const TnApoioRemocaoRecalc& apoio);

// Inserts the union contribution due in the competence for one contract of
// the run (InserirCalcContrSind restricted to it).
void InserirCalcContrSindContrato(const TCalculoContainer& c, int idCalculo, int empresa, int contrato,
                                  pl::TnDMConexao* con = nullptr);
// The run's contracts InserirCalcContrSindContrato may insert for (their
// union entry in force discounts the contribution in the competence's
// month), read once for a pass: the others would insert nothing.
std::set<std::pair<int, int>> ContratosContribSindDoMes(const TCalculoContainer& c, int idCalculo,
                                                        pl::TnDMConexao* con = nullptr);

// Removes the union contribution of the competence of the run's companies
// and contracts. Failures raise with "Remoção dados CalcContribSind normais,
// erro: ".
void DeletarContrSind(const TCalculoContainer& c, pl::TnDMConexao* con = nullptr);
