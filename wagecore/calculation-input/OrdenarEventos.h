#pragma once
// Calculation order of the payroll events: computed from the dependencies
// between events (registered bases, tax incidences, fixed rules and the
// events that formulas name) and stored in EVENTO.ORDEMCALCULO, only when
// the system options say the stored order is outdated. Also writes the links
// of the vacation-advance events and gives the fixed sequence of the closing
// events of a calculation.
#include <string>
#include <string_view>
#include <vector>

namespace pl {
class TnFraProgresso;
}

// One row of the dependency set: `Evento` is calculated after `EventoBase`.
struct TDependenciaEvento {
  int Evento = 0;
  int EventoBase = 0;
  int Tipo = 0;  // kind of the relation (93 takes part in the cycle check only)
};

// The dependency set of one ordering: rows kept in the order they were
// added, with a look-up of the (event, base) pairs already present.
class TConjuntoDependencias {
 public:
  // Adds the row unless the pair is already there; true when added.
  bool AdicionarSemDuplicar(int evento, int eventoBase, int tipo = 0);
  // Adds the row even when the pair is already there.
  void Adicionar(int evento, int eventoBase, int tipo = 0);
  bool Existe(int evento, int eventoBase) const;
  // The rows ordered by (event, base event); equal pairs keep the order
  // they were added in.
  std::vector<TDependenciaEvento> Ordenadas() const;
  const std::vector<TDependenciaEvento>& Linhas() const { return linhas_; }

 private:
  std::vector<TDependenciaEvento> linhas_;
  std::vector<unsigned long long> chaves_;  // sorted (event, base) keys of the rows
};

// A formula of an event.
struct TFormulaEvento {
  int CodigoEvento = 0;
  std::string Formula;
};

// Adds the dependencies named in the formulas by EventoTipo, EventoValor,
// EventoBase and EventoReferencia ("EventoValor(12)" and "EventoBase(7;1)"
// name events 12 and 7), without a duplicate check.
void ProcessarFormulas(TConjuntoDependencias& dependencias, const std::vector<TFormulaEvento>& formulas);

// The events in calculation order from the (event, base) pairs ordered by
// event then base: each event after its bases, recursively. Events of no pair
// are not placed. The pairs must hold no cycle.
std::vector<int> AdicionarFull(const std::vector<TDependenciaEvento>& pares);

class TnOrdenarEventos {
 public:
  TnOrdenarEventos() = default;

  // OrdenarEventos, then InserirEventosAntecipFerias (not run when the first fails).
  void Processar();
  // Computes and stores ORDEMCALCULO of every event when the stored order is
  // outdated: OPCAOSISTEMA.ORDEMEVENTO other than 1, or a stored order other
  // than the one the catalogue gives now.
  void OrdenarEventos();
  // The events in calculation order by their dependencies; raises naming
  // the events of a cycle. `progresso` may be null.
  std::vector<int> CalcularOrdem(pl::TnFraProgresso* progresso);
  // Whether every event's ORDEMCALCULO is what ordering them now would store.
  bool OrdemGravadaAtual();
  // Adds the implied dependencies (incidences, fixed rules, judicial
  // pensions) read from EVENTO and the pensions to the set.
  void AdicionarEventoVirtual(TConjuntoDependencias& dependencias, pl::TnFraProgresso* progresso);
  // Fixed execution sequence of a closing event by its procedure and
  // structure; 0 when none applies. The event code is not used.
  static int SequenciaEvento(int codigoEvento, int codigoProced, std::string_view estrutura);
  // Links the vacation-advance events to the events they advance
  // (EVENTOANTECIPFERIAS) and activates them for every eSocial company
  // (EVENTOEMP), in one transaction; links already stored are kept.
  void InserirEventosAntecipFerias();
};
