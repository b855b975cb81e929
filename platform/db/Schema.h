#pragma once
// The payroll schema (db/schema/*.sql, compiled in) and database creation.
//
// The schema files hold one portable DDL: BLOB_TEXT and BLOB_BIN are written
// per database; files under pg/ run only on PostgreSQL. Sequences and tables
// are created first, then every other statement (indexes, constraints,
// functions), so a file may refer to tables of another file outside its
// CREATE TABLE. SCHEMAVERSAO keeps the version of the schema the database
// holds (and the hash of the files it was made or carried with); a
// connection refuses a database of another version, and AtualizarSchema
// carries one of an earlier version to this build's, step by step.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Enums.h"

namespace pl {

struct TConfigConexao;
class TnDMConexao;

// A schema file: its path under db/schema ("pg/functions.sql") and its text.
struct TArquivoSchema {
  std::string nome;
  std::string texto;
};
// This build's schema files, in name order.
std::vector<TArquivoSchema> ArquivosDoSchema();
// The schema statements in the database's form, in the order they run: of
// this build's files, or of the files given (an earlier version's).
std::vector<std::string> ComandosDoSchema(TTipoCon tipoCon);
std::vector<std::string> ComandosDoSchema(const std::vector<TArquivoSchema>& arquivos, TTipoCon tipoCon);
// SHA-256 of the schema files (names and contents).
std::string HashDoSchema();

// The version of the schema this build makes and opens: 1 is the schema of
// the first release, each later one the earlier's plus one step.
int VersaoDoSchema();
// What each step changes, the step to version 2 first.
std::vector<std::string> PassosDoSchema();

// Runs statements as the schema's creation does (outside any transaction:
// one per statement on Firebird, one for all on PostgreSQL).
void CarregarComandos(TnDMConexao& con, const std::vector<std::string>& comandos);
// Creates every table, sequence and function, and records the version.
void CarregarSchema(TnDMConexao& con);
// The version of the connected database's schema; 0 for one no version
// knows (a development build's). Raises when it has no SCHEMAVERSAO.
int VersaoDoBanco(TnDMConexao& con);
// Raises unless the database carries this build's version of the schema;
// the refusal of an earlier one names both versions and "folha db atualizar".
void ConferirVersaoSchema(TnDMConexao& con);

struct TAtualizacaoSchema {
  int de = 0, para = 0;
  std::vector<std::string> passos;  // "versão N: what it changes", in order
};
// Carries a database of an earlier version to this build's: every step
// from its version on and the new version's row, in one transaction (on
// Firebird SCHEMAVERSAO's VERSAO column, when missing, is added in one of
// its own before). A database already at this version is left as it is
// (de == para); one of a newer or unknown version is refused, as is a
// failed step, with nothing changed. A process-wide interruption raises
// EAbort, with nothing changed.
TAtualizacaoSchema AtualizarSchema(TnDMConexao& con);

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
// `carregar`, when given, makes the tables instead of this build's schema
// (a database of an earlier version, for the tests that carry one).
void CriarBancoDeDados(const TConfigConexao& cfg, const std::string& modelo = {},
                       const std::function<void(const TConfigConexao&)>& preencher = {},
                       const std::function<void(TnDMConexao&)>& carregar = {});
// Removes from the folder of the local Firebird file `banco` what creations
// killed before they ended left there (FILE.criando-HOST-PID of this
// machine whose process is gone), once per folder in a process: a database
// beside them is opened without another creation ever sweeping its folder.
void RemoverCriacoesAbandonadas(const std::string& banco);
// Turns forced writes (a disk flush at every commit) of a Firebird file on or off.
void GravacaoForcadaFirebird(const TConfigConexao& cfg, bool ligada);
// True when the Firebird file or PostgreSQL database exists.
bool BancoDeDadosExiste(const TConfigConexao& cfg);
// Removes a database (the file, or DROP DATABASE); nothing when absent.
void ExcluirBancoDeDados(const TConfigConexao& cfg);

}  // namespace pl
