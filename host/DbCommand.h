#pragma once
// The "db" sub-command of the host (database creation).
namespace CLI {
class App;
}

// Adds "db create --db fb:/caminho.fdb | pg:\"host=... dbname=...\"" to the app.
void RegistrarComandoDb(CLI::App& app);

// Points the Firebird client at the host's own root folder (server mode
// SuperClassic), so that several processes can share one database file:
// FOLHA_FIREBIRD_RAIZ, else the user's default (pl::PastaRaizFirebirdPadrao).
// Call before the first connection. Raises when the folder is not private to
// the user; a missing engine is left to the connection to report.
void PrepararAmbienteBanco();
