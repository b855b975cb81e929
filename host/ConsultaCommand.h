#pragma once
// The "consulta" command of the host: runs a stored query statement by name
// and prints its rows (a table, CSV or JSON).
namespace CLI {
class App;
}

void RegistrarComandoConsulta(CLI::App& app);
