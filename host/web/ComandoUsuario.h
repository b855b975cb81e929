#pragma once
// "folha usuario criar|senha|listar": the users of the web interface.
namespace CLI {
class App;
}

void RegistrarComandoUsuario(CLI::App& app);
