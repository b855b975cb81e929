#pragma once
// Shared steps of the complementary calculations (payroll, agreement,
// vacation, intermittent and termination complements): the closing totals
// rebuilt from the reduced events and the decision whether the employee has
// anything left to record. Internal to the run's units.
#include <array>
#include <map>
#include <string>
#include <vector>

class TCalculoContainer;
class TDadosEvento;
class TEventoTipoAula;

namespace complementar {

// The closing totals 5021-5023 of the employee (nullptr: not calculated)
// and those of each teacher class type.
struct TTotais {
  std::array<TDadosEvento*, 3> Evento{};
  std::map<int, std::array<TEventoTipoAula*, 3>> PorTipoAula;
};

// Finds 5021-5023 (never inserted) and the class types' entries of the
// totals that exist (found or inserted), all set to 0.
TTotais ZerarTotais(TCalculoContainer& c);

// The class-type entries of an event, one per teacher contract that has one.
std::vector<std::pair<int, TEventoTipoAula*>> EntradasTipoAula(TCalculoContainer& c, int codigoEvento);

// Codes of 5000 and above that still take what was paid before.
bool CodigoParticipa(int codigoEvento);
// Change and overflow are calculated again just before 5020: left alone.
bool EstruturaTrocoEstouro(const std::string& estrut);
// An earlier row takes part for the event by its procedure (080 only when
// `inssParticipa`, 081 never) and structure.
bool ProcedParticipa(int codigoProced, const std::string& estrut, bool inssParticipa);

// A negative value becomes 0; an ordinary event is recorded only with a
// value and a code below 12000.
void AjustarValorEGravar(TDadosEvento& e);
// Clears the event: neither recorded nor added into the totals.
void Anular(TDadosEvento& e);
// Adds the event and its class-type entries into the totals of its kind and
// marks the employee as having something to record.
void Acumular(TCalculoContainer& c, TDadosEvento& e, TTotais& totais);

}  // namespace complementar
