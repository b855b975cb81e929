#pragma once
// What every command of the host shares: the plug-ins to load, external
// variables, dialog answers, the output folder and format, the database.
#include <string>
#include <vector>

namespace CLI {
class App;
}

struct TnOpcoesHost {
  std::vector<std::string> Plugins;      // --plugin (replaces the configured list)
  std::vector<std::string> Variaveis;    // --var NOME=VALOR
  std::string Respostas;                 // --answers
  bool Sim = false;                      // --yes
  bool Nao = false;                      // --no
  std::string PastaSaida;                // --out
  bool Json = false;                     // --json
  std::string Banco;                     // --db
  int Codigo = 0;                        // exit code of the command that ran
};

TnOpcoesHost& OpcoesHost();

// Adds the shared options to the app (they may also follow the sub-command).
void RegistrarOpcoesHost(CLI::App& app);

// Folder of the running program.
std::string PastaDoPrograma();
// The plug-ins to load: --plugin when given; else the [Plugins] section of
// folha.ini beside the program when it has one; else staffdesk, recordsdesk
// and gridpanes beside the program, those that exist. Relative paths are
// taken from the program's folder. `obrigatorios` tells which must load.
std::vector<std::string> PluginsConfigurados(bool& obrigatorios);
// Loads the plug-ins and applies the shared options (variables, answers,
// output, database, progress on stderr). Raises with a clear message.
void PrepararHost(bool abrirBanco);
