#pragma once
// Process-wide caches of the event configuration (events, their bases,
// formulas, calculation and contract types, situations, substitutions and
// selections). Each cache is read from the database once and again only when
// asked to (refresh), when the stored event version moved on
// (AtualizarEventos) or when the process's connection points at another
// database. Every call hands back the caller's own copy of the cached rows,
// open on its first row with the cache's index; callers may move, index,
// range or edit it without touching the cache or other callers. Safe to use
// from several threads. Column positions: see db/statements/EventoCache.sql
// and Situacao01 in db/statements/Situacao.sql.
#include <cstdint>
#include <memory>

namespace pl {
class TnClientDataSet;
}

// Brings the caches up to the stored event version: true when they were
// behind (first call, another version, another database) and must be read
// again; every cache is then read on its next use.
bool AtualizarEventos(int versao);

// The event register in calculation order (index ORDEMCALCULO;CODIGOEVENTO).
std::unique_ptr<pl::TnClientDataSet> PegarEvento(bool refresh);
// The event register for the grouped complementary payroll (calculation
// type 9): the same rows and columns as PegarEvento, cached on their own.
std::unique_ptr<pl::TnClientDataSet> PegarEventoAgrupado(bool refresh);
// Contract types an event is not calculated for (CODIGOEVENTO;CODIGOTIPOCONTR).
std::unique_ptr<pl::TnClientDataSet> PegarEventoTpContr(bool refresh);
// Calculation types of the events (CODIGOEVENTO;CODIGOTIPOCALC).
std::unique_ptr<pl::TnClientDataSet> PegarEventoTipoCalc(bool refresh);
// Situations that keep an event out (CODIGOEVENTO;CODIGOSIT; 2 TIPOSIT).
std::unique_ptr<pl::TnClientDataSet> PegarEventoSituacao(bool refresh);
// Substituting events (CODIGOEVENTO;CODIGOEVENTOSUBST).
std::unique_ptr<pl::TnClientDataSet> PegarEventoSubst(bool refresh);
// Base composition of the events (CODIGOEVENTO;CODIGOEVENTOUTIL;CODIGOTIPO).
std::unique_ptr<pl::TnClientDataSet> PegarEventoBase(bool refresh);
// Every situation (CODIGOSIT).
std::unique_ptr<pl::TnClientDataSet> PegarSituacao(bool refresh);
// Formulas of the events (CODIGOEVENTO;CODIGOTIPO).
std::unique_ptr<pl::TnClientDataSet> PegarEventoFormula(bool refresh);
// Names formulas give to cursor columns (NOME, NOMECURSOR, NOMECAMPO).
std::unique_ptr<pl::TnClientDataSet> PegarEventoFormulaCampo(bool refresh);
// Selections an event is limited to (CODIGOEVENTO;CODIGOSELECAO).
std::unique_ptr<pl::TnClientDataSet> PegarEventoSelecao(bool refresh);

// Forgets every cache and the version (the next AtualizarEventos answers true).
void LimparCacheEventos();
// How many times a cache was read from the database since the process began.
std::uint64_t LeiturasCacheEventos();
