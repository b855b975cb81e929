#include "host/Host.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "host/DbCommand.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/IniFile.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/screens/Saidas.h"
#include "platform/ui/Dialogos.h"
#include "platform/ui/Progresso.h"

namespace fs = std::filesystem;

TnOpcoesHost& OpcoesHost() {
  static TnOpcoesHost o;
  return o;
}

void RegistrarOpcoesHost(CLI::App& app) {
  TnOpcoesHost& o = OpcoesHost();
  app.add_option("--plugin", o.Plugins, "plug-in a carregar (repetível; substitui os configurados)")
      ->type_name("ARQUIVO")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--var", o.Variaveis, "variável externa do host, NOME=VALOR (repetível)")
      ->type_name("NOME=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  app.add_option("--answers", o.Respostas, "arquivo de respostas às perguntas (texto=botão)")->type_name("ARQUIVO");
  auto* sim = app.add_flag("--yes", o.Sim, "responde Sim às perguntas sem resposta no arquivo");
  auto* nao = app.add_flag("--no", o.Nao, "responde Não às perguntas sem resposta no arquivo");
  sim->excludes(nao);
  app.add_option("--out", o.PastaSaida, "pasta dos arquivos gerados (padrão: a pasta atual)")->type_name("PASTA");
  app.add_flag("--json", o.Json, "saída em JSON");
  app.add_option("--db", o.Banco, "banco de dados: fb:/caminho.fdb ou pg:\"host=... dbname=...\"")->type_name("BANCO");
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
  if (fs::exists(ini)) {
    pl::TIniFile f(ini.string());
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

void PrepararHost(bool abrirBanco) {
  TnOpcoesHost& o = OpcoesHost();
  bool obrigatorios = true;
  for (const std::string& p : PluginsConfigurados(obrigatorios)) {
    try {
      pl::CarregarPlugin(p);
    } catch (const std::exception& e) {
      if (obrigatorios) throw;
      std::cerr << "aviso: plug-in " << p << " não carregado: " << e.what() << "\n";
    }
  }
  for (const std::string& v : o.Variaveis) LerVariavel(v);
  auto& respostas = pl::TnRespostasDialogo::Instancia();
  if (!o.Respostas.empty()) {
    if (!fs::exists(o.Respostas)) throw pl::Exception("Arquivo de respostas não encontrado: " + o.Respostas);
    respostas.CarregarArquivo(o.Respostas);
  }
  if (o.Sim) respostas.SetPadrao(pl::TnRespostaPadrao::Sim);
  if (o.Nao) respostas.SetPadrao(pl::TnRespostaPadrao::Nao);
  pl::TnConfigSaida& saida = pl::ConfigSaida();
  if (!o.PastaSaida.empty()) {
    // Checked before the run, so a run never ends with its files unwritable.
    std::error_code ec;
    fs::create_directories(o.PastaSaida, ec);
    if (!fs::is_directory(o.PastaSaida) || ::access(o.PastaSaida.c_str(), W_OK) != 0)
      throw pl::Exception("Não é possível gravar na pasta de saída: " + o.PastaSaida);
    saida.Pasta = o.PastaSaida;
  }
  saida.Formato = o.Json ? pl::TnFormatoSaida::Json : pl::TnFormatoSaida::Csv;
  pl::SetSinkProgressoPadrao(pl::SinkProgressoStderr());
  if (abrirBanco && !o.Banco.empty()) {
    const pl::TConfigConexao cfg = pl::TConfigConexao::DeEspecificacao(o.Banco);
    PrepararAmbienteBanco();
    pl::AbrirConexao(cfg);
  }
}
