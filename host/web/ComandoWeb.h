#pragma once
// "folha web": the web interface (host/web/Servidor.h, host/web/Api.h).
namespace CLI {
class App;
}

void RegistrarComandoWeb(CLI::App& app);
