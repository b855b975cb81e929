#include "host/Host.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>

#include "host/Canal.h"
#include "host/DbCommand.h"
#include "platform/core/ArquivoSeguro.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/IniFile.h"
#include "platform/core/ModeFlags.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/Processo.h"
#include "platform/core/StrUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/EstadoMenu.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace fs = std::filesystem;

TnOpcoesHost& OpcoesHost() {
  static TnOpcoesHost o;
  return o;
}

std::string PastaDoPrograma() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::current_path().string();
  return exe.parent_path().string();
}

namespace {

std::string Absoluto(const std::string& caminho, const fs::path& base) {
  fs::path p(caminho);
  return (p.is_absolute() ? p : base / p).lexically_normal().string();
}

void LerVariavel(const std::string& texto) {
  auto igual = texto.find('=');
  if (igual == std::string::npos || pl::Trim(texto.substr(0, igual)).empty())
    throw pl::Exception("Variável externa sem \"=\": \"" + texto + "\" (use --var NOME=VALOR).");
  pl::SetarValorExternalVar(pl::Trim(texto.substr(0, igual)), texto.substr(igual + 1));
}

// The plug-in file a module was loaded from; empty when the module is not a
// plug-in (the program, a runtime library).
std::string ArquivoDoPlugin(pl::TnModulo modulo) {
  for (const pl::TnPluginCarregado& p : pl::PluginsCarregados())
    if (p.Modulo == modulo) return p.Caminho;
  return {};
}

// The output folder is created only when a file is written; here it must be
// a folder we can write into, or a path we can create under a writable one.
void ConferirPasta(const std::string& pasta, const std::string& erro) {
  std::error_code ec;
  fs::path p = fs::absolute(pasta, ec).lexically_normal();
  if (ec) throw pl::Exception(erro);
  while (!p.empty() && !fs::exists(fs::symlink_status(p, ec))) {
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  if (!fs::is_directory(p, ec)) throw pl::Exception(erro + " (" + p.string() + " não é uma pasta)");
  if (::access(p.c_str(), W_OK | X_OK) != 0) {
    // Which folder refuses (the one it would be created in, when missing) and why.
    const int causa = errno;
    const std::string motivo = pl::DescricaoErroGravacao(causa);
    const std::string alvo = fs::absolute(pasta, ec).lexically_normal().string();
    throw pl::Exception(
        erro + " (" +
        (p.string() == alvo ? std::string() : "a pasta " + p.string() + ", onde ela seria criada: ") +
        (causa == EACCES || causa == EPERM ? motivo + " para este usuário" : motivo) + ")");
  }
}

void ConferirPastaSaida(const std::string& pasta) {
  ConferirPasta(pasta, "Não é possível gravar na pasta de saída: " + pasta);
}

// --pdf names a file: a folder there, or a place where it cannot be
// written, stops the run before it starts, as --out does.
void ConferirArquivoPdf(const std::string& pdf) {
  const std::string erro = "Não é possível gravar o PDF " + pdf;
  std::error_code ec;
  const fs::path p = fs::absolute(pdf, ec).lexically_normal();
  if (ec || !p.has_filename()) throw pl::Exception(erro + " (--pdf nomeia um arquivo)");
  if (fs::is_directory(p, ec)) throw pl::Exception(erro + ": é uma pasta (--pdf nomeia um arquivo)");
  ConferirPasta(p.parent_path().string(), erro);
}

}  // namespace

std::vector<std::string> PluginsConfigurados(bool& obrigatorios) {
  const fs::path pasta = PastaDoPrograma();
  std::vector<std::string> r;
  const TnOpcoesHost& o = OpcoesHost();
  obrigatorios = true;
  if (!o.Plugins.empty()) {
    for (const std::string& p : o.Plugins) r.push_back(Absoluto(p, fs::current_path()));
    return r;
  }
  const fs::path ini = pasta / "folha.ini";
  std::error_code ec;
  if (fs::exists(fs::symlink_status(ini, ec))) {
    pl::TIniFile f(ini.string());
    const std::vector<std::string> defeitos = f.Defeitos();
    if (!defeitos.empty()) {
      std::string msg = "O arquivo " + ini.string() + " tem linhas que não podem ser lidas:";
      for (const std::string& d : defeitos) msg += "\n  " + d;
      throw pl::Exception(msg);
    }
    if (f.SectionExists("Plugins")) {
      for (const auto& [chave, valor] : f.ReadSectionValues("Plugins")) {
        const std::string v = pl::Trim(valor);
        if (!v.empty()) r.push_back(Absoluto(v, pasta));
      }
      return r;
    }
  }
  obrigatorios = false;
  for (const char* nome : {"staffdesk", "recordsdesk", "gridpanes"}) {
    for (const std::string& arq : {std::string("lib") + nome + ".so", std::string(nome) + ".so"}) {
      if (fs::exists(pasta / arq)) {
        r.push_back((pasta / arq).string());
        break;
      }
    }
  }
  return r;
}

void CarregarPluginDoHost(const std::string& caminho) {
  const pl::TnModulo modulo = pl::CarregarPlugin(caminho);
  const std::vector<pl::TnClassInfo> todas = pl::ClassesRegistradas();
  for (const pl::TnClassInfo& nova : pl::ClassesRegistradas(modulo)) {
    for (const pl::TnClassInfo& outra : todas) {
      if (outra.Modulo == modulo || !pl::SameText(outra.Nome, nova.Nome)) continue;
      // Only another plug-in's class is a clash; a runtime library's class may
      // be meant to be hidden by a plug-in's own.
      const std::string primeiro = ArquivoDoPlugin(outra.Modulo);
      if (primeiro.empty()) continue;
      pl::DescarregarPlugin(modulo);
      throw pl::Exception("O plug-in \"" + caminho + "\" não foi carregado: a classe " + nova.Nome +
                          " já foi registrada pelo plug-in \"" + primeiro + "\".");
    }
  }
}

void PrepararHost(bool abrirBanco) {
  TnOpcoesHost& o = OpcoesHost();
  // Before the plug-ins load: what they register may depend on the mode.
  if (o.ModoWeb) pl::SetEhHttpExe(true);
  bool obrigatorios = true;
  for (const std::string& p : PluginsConfigurados(obrigatorios)) {
    try {
      CarregarPluginDoHost(p);
    } catch (const std::exception& e) {
      if (obrigatorios) throw;
      std::cerr << "aviso: plug-in " << p << " não carregado: " << e.what() << "\n";
    }
  }
  for (const std::string& v : o.Variaveis) LerVariavel(v);
  auto& respostas = pl::TnRespostasDialogo::Instancia();
  if (!o.Respostas.empty()) {
    std::error_code ec;
    if (!fs::exists(o.Respostas, ec)) throw pl::Exception("Arquivo de respostas não encontrado: " + o.Respostas);
    if (!fs::is_regular_file(o.Respostas, ec))
      throw pl::Exception("O arquivo de respostas não é um arquivo comum: " + o.Respostas);
    respostas.CarregarArquivo(o.Respostas);
  }
  if (o.Sim) respostas.SetPadrao(pl::TnRespostaPadrao::Sim);
  if (o.Nao) respostas.SetPadrao(pl::TnRespostaPadrao::Nao);
  pl::TnConfigSaida& saida = pl::ConfigSaida();
  if (!o.PastaSaida.empty()) {
    // Checked before the run, so a run never ends with its files unwritable.
    ConferirPastaSaida(o.PastaSaida);
    saida.Pasta = o.PastaSaida;
  }
  if (!o.Pdf.empty()) ConferirArquivoPdf(o.Pdf);
  saida.Formato = o.Json ? pl::TnFormatoSaida::Json : pl::TnFormatoSaida::Csv;
  // A bar on a terminal; nothing when standard error goes to a file or pipe,
  // unless FOLHA_PROGRESSO=1 asks for it (a script that copies the terminal's
  // standard error through a pipe).
  const char* forcar = std::getenv("FOLHA_PROGRESSO");
  const bool barra = ::isatty(STDERR_FILENO) || (forcar != nullptr && std::string_view(forcar) == "1");
  pl::SetSinkProgressoPadrao(barra ? pl::SinkProgressoTerminal() : pl::SinkProgressoSilencioso());
  if (o.Canal >= 0) LigarCanal(o.Canal);
  // The host's menu listing is its main menu: modules may adjust its items.
  pl::SetFormMenuPrincipal(true);
  if (abrirBanco && BancoInformado()) {
    const pl::TConfigConexao cfg = ConfigConexaoHost();
    PrepararAmbienteBanco();
    pl::TnDMConexao& con = pl::AbrirConexao(cfg);
    if (o.Usuario > 0) {
      // The user the screens and the calculation lock record.
      auto ds = pl::ExecutarSQL("select NOMEUSUARIO from USUARIO where CODIGOUSUARIO = :CODIGO", pl::Variant(o.Usuario));
      if (ds->Eof()) throw pl::Exception("Usuário " + std::to_string(o.Usuario) + " não cadastrado (--usuario).");
      con.SetUsuario(o.Usuario, ds->Fields(0)->AsString());
      // A child of the web server works for its clerk (both switches are
      // the server's own, never a request's): the marks name the clerk.
      if (o.ModoWeb) pl::DefinirLoginUsuarioSistema(pl::Trim(ds->Fields(0)->AsString()));
    }
  } else if (o.Usuario > 0) {
    throw pl::Exception("--usuario exige o banco de dados (--db ou --ini).");
  }
}

bool BancoInformado() { return !OpcoesHost().Banco.empty() || !OpcoesHost().Ini.empty(); }

pl::TConfigConexao ConfigConexaoHost() {
  const TnOpcoesHost& o = OpcoesHost();
  if (!o.Banco.empty()) return pl::TConfigConexao::DeEspecificacao(o.Banco);
  if (!o.Ini.empty()) return pl::TConfigConexao::DeIni(o.Ini, o.Secao);
  throw pl::Exception("Informe o banco com --db ou --ini");
}

// One line of standard input, without its line break. On a terminal the
// typing is not echoed.
std::string LerSenha(const char* pergunta) {
  const bool terminal = ::isatty(STDIN_FILENO) != 0;
  termios antes{};
  if (terminal) {
    std::cerr << pergunta << std::flush;
    ::tcgetattr(STDIN_FILENO, &antes);
    termios sem = antes;
    sem.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &sem);
  }
  std::string linha;
  const bool lida = static_cast<bool>(std::getline(std::cin, linha));
  if (terminal) {
    ::tcsetattr(STDIN_FILENO, TCSANOW, &antes);
    std::cerr << "\n";
  }
  if (!lida) throw pl::Exception("A senha não foi lida da entrada padrão.");
  if (!linha.empty() && linha.back() == '\r') linha.pop_back();
  return linha;
}
