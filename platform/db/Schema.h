#pragma once
// The payroll schema (db/schema/*.sql, compiled in) and database creation.
//
// The schema files hold one portable DDL: BLOB_TEXT and BLOB_BIN are written
// per database; files under pg/ run only on PostgreSQL. Sequences and tables
// are created first, then every other statement (indexes, constraints,
// functions), so a file may refer to tables of another file outside its
// CREATE TABLE. SCHEMAVERSAO keeps the hash of the files the database was
// made from; a connection refuses a database of another version.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Enums.h"

namespace pl {

struct TConfigConexao;
class TnDMConexao;

// The schema statements in the database's form, in the order they run.
std::vector<std::string> ComandosDoSchema(TTipoCon tipoCon);
// SHA-256 of the schema files (names and contents).
std::string HashDoSchema();

// Creates every table, sequence and function, and records the hash.
void CarregarSchema(TnDMConexao& con);
// Raises unless the database carries this build's schema.
void ConferirVersaoSchema(TnDMConexao& con);

// A new database with the schema: a Firebird file or a PostgreSQL database
// (made through a maintenance connection to the server). An existing one is
// refused and left as it was. With `modelo` the new database is a copy of it
// (a template file or template database) and the schema is not loaded again.
// `preencher` writes the database's first data, on a connection of its own
// to the configuration it is given (closed before it returns). The database
// is built under a temporary name beside the final one (a file in the same
// folder, or a database on the same server) and put under its name only
// when schema and data are committed: an interrupted creation leaves
// nothing under that name. A process-wide interruption raises EAbort.
void CriarBancoDeDados(const TConfigConexao& cfg, const std::string& modelo = {},
                       const std::function<void(const TConfigConexao&)>& preencher = {});
// Turns forced writes (a disk flush at every commit) of a Firebird file on or off.
void GravacaoForcadaFirebird(const TConfigConexao& cfg, bool ligada);
// True when the Firebird file or PostgreSQL database exists.
bool BancoDeDadosExiste(const TConfigConexao& cfg);
// Removes a database (the file, or DROP DATABASE); nothing when absent.
void ExcluirBancoDeDados(const TConfigConexao& cfg);

}  // namespace pl
