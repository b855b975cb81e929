#pragma once
// A statement of this program that waits for rows another connection holds
// in a transaction still open (a row or table lock, on Firebird and
// PostgreSQL): after a few seconds the program says once, on stderr, whom
// it waits for, and a second Ctrl+C ends the wait (the statement is
// cancelled, the work stops as the first asked and its transaction is
// rolled back).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {

// A program holding the rows, as its connection tells it (0 and empty when
// the connection is not one of this system's programs).
struct TProgramaQueSegura {
  int Processo = 0;
  std::string Maquina;
};

// Reads rows on the watcher's own connection to the same database
// (parameters :P1, :P2... in order).
using TConsultaEspera =
    std::function<std::vector<std::vector<Variant>>(const std::string& sql, const std::vector<Variant>& valores)>;

// Who holds the rows in the clerk's words ("" when nothing more is known
// than the programs): set by the library that records the calculation
// marks, which names the mark a program holds.
using TDescreverQuemSegura = std::string (*)(const std::vector<TProgramaQueSegura>& programas,
                                             const TConsultaEspera& consultar);
void DefinirDescricaoQuemSegura(TDescreverQuemSegura descrever);

// A wait told: each program holding the rows, with its words (the mark it
// holds, else the program); Processo 0 for a connection of no program of
// this system.
using TQuemSegura = std::vector<std::pair<TProgramaQueSegura, std::string>>;
// Called from the watcher's thread once a statement's wait is told, and
// with nullptr when the statement goes on: the host passes it on (the web
// interface's channel of a run).
using TAoEsperar = void (*)(const TQuemSegura* quem);
void DefinirAoEsperar(TAoEsperar aoEsperar);

}  // namespace pl
