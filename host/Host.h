#pragma once
// What every command of the host shares: the plug-ins to load, external
// variables, dialog answers, the output folder and format, the database.
#include <string>
#include <vector>

#include "platform/db/Conexao.h"

// A command line the host cannot use (unknown option, missing argument).
inline constexpr int kSaidaUso = 2;

struct TnOpcoesHost {
  std::vector<std::string> Plugins;      // --plugin (replaces the configured list)
  std::vector<std::string> Variaveis;    // --var NOME=VALOR
  std::string Respostas;                 // --answers
  bool Sim = false;                      // --yes
  bool Nao = false;                      // --no
  std::string PastaSaida;                // --out
  bool Json = false;                     // --json
  std::string Pdf;                       // --pdf of run: the screen's report printed there
  bool PdfSeHouver = false;              // --pdf-se-houver: no report printed is no failure
  bool CaminhosNaSaida = false;          // --caminhos-na-saida of run: path items inside --out
  std::string Banco;                     // --db
  std::string Ini;                       // --ini (connection file)
  std::string Secao;                     // --config (its section)
  int Usuario = 0;                       // --usuario: the USUARIO row the run is recorded under (0: none)
  int Canal = -1;                        // --canal: descriptor of the web host's channel (host/Canal.h)
  bool ModoWeb = false;                  // --modo-web: a child of `folha web`, run as the HTTP server program
  int Codigo = 0;                        // exit code of the command that ran
  std::vector<std::string> Argumentos;   // the command line after the program's name (run --paralelo's children)
};

TnOpcoesHost& OpcoesHost();

// Folder of the running program.
std::string PastaDoPrograma();
// The plug-ins to load: --plugin when given; else the [Plugins] section of
// folha.ini beside the program when it has one; else staffdesk, recordsdesk
// and gridpanes beside the program, those that exist. Relative paths are
// taken from the program's folder. `obrigatorios` tells which must load.
// Raises when folha.ini has a fault a reader would pass over.
std::vector<std::string> PluginsConfigurados(bool& obrigatorios);
// Loads a plug-in; refuses (and unloads) one that registers a class another
// plug-in already registered, naming both files.
void CarregarPluginDoHost(const std::string& caminho);
// Loads the plug-ins and applies the shared options (variables, answers,
// output, database, progress on stderr). Raises with a clear message.
void PrepararHost(bool abrirBanco);

// One line of standard input, without its line break; on a terminal
// `pergunta` is asked on stderr and the typing is not echoed. Raises when
// nothing could be read.
std::string LerSenha(const char* pergunta);

// True when --db or --ini was given.
bool BancoInformado();
// The database of --db or --ini [--config]; raises when neither was given.
pl::TConfigConexao ConfigConexaoHost();
