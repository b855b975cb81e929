#include "host/Comandos.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "host/Host.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/StrUtils.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/screens/expr/FieldExpression.h"
#include "platform/ui/MessageTree.h"

namespace {

// "ALIAS=VALUE" -> (alias, value); raises naming the text otherwise.
std::pair<std::string, std::string> LerAtribuicao(const std::string& texto) {
  auto igual = texto.find('=');
  if (igual == std::string::npos || pl::Trim(texto.substr(0, igual)).empty())
    throw pl::EnParam(texto, "Parâmetro sem \"=\": \"" + texto + "\" (use ALIAS=VALOR).");
  return {pl::Trim(texto.substr(0, igual)), texto.substr(igual + 1)};
}

void Falhar(const std::exception& e, int codigo) {
  std::cerr << "erro: " << e.what() << "\n";
  OpcoesHost().Codigo = codigo;
}

// --- menu ----------------------------------------------------------------------------

void ComandoMenu() {
  try {
    PrepararHost(false);
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    const pl::TnNoMenu raiz = pl::MontarArvoreMenu(acoes);
    if (OpcoesHost().Json)
      std::cout << pl::MenuParaJson(raiz) << "\n";
    else
      std::cout << pl::MenuParaTexto(raiz);
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
  }
}

// --- params ----------------------------------------------------------------------------

void ComandoParams(const std::string& nome) {
  pl::TnComponent* comp = nullptr;
  try {
    PrepararHost(true);
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    const pl::TnAction* acao = nullptr;
    const std::string classe = pl::ResolverTela(nome, acoes, &acao);
    comp = pl::CriarDMNovo(classe, const_cast<pl::TnAction*>(acao));
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(comp);
    if (!tela) throw pl::Exception("A classe " + classe + " não é uma tela de parâmetros.");
    if (!OpcoesHost().Json) {
      std::cout << classe;
      if (acao) std::cout << " - " << acao->Caption << " (" << acao->Name << ")";
      std::cout << "\n";
      const std::string vs = acao ? acao->VerificaSelecao : pl::FindClass(classe).VerificaSelecao();
      if (!vs.empty()) std::cout << "seleção exigida: " << vs << "\n";
    }
    std::cout << pl::DescreverParametros(*tela, OpcoesHost().Json);
    if (OpcoesHost().Json) std::cout << "\n";
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
  }
  pl::DestruirDMDefinitivo(comp);
}

// --- run ---------------------------------------------------------------------------------

void ImprimirResultado(const pl::TnResultadoExecucao& r) {
  if (OpcoesHost().Json) {
    std::cout << pl::ResultadoParaJson(r) << "\n";
  } else {
    if (!r.Arvore.IsEmpty()) std::cout << r.Arvore.ParaTexto();
    for (const auto& [tipo, texto] : r.Mensagens) {
      const std::string rotulo = pl::RotuloTipoMensagem(tipo);
      std::cout << (rotulo.empty() ? "" : "[" + rotulo + "] ") << texto << "\n";
    }
    for (const std::string& a : r.Arquivos) std::cout << "Arquivo gravado: " << a << "\n";
  }
  switch (r.Codigo) {
    case pl::csConcluido: break;
    case pl::csParametro:
      std::cerr << "Parâmetro " << (r.Alias.empty() ? "?" : r.Alias) << ": " << r.Mensagem << "\n";
      break;
    case pl::csAbortado: std::cerr << "Execução interrompida: " << r.Mensagem << "\n"; break;
    case pl::csSelecao: std::cerr << "Seleção ausente: " << r.Mensagem << "\n"; break;
    default: std::cerr << "erro: " << r.Mensagem << "\n"; break;
  }
  OpcoesHost().Codigo = r.Codigo;
}

void ComandoRun(const std::string& tela, const std::vector<std::string>& posicionais,
                const std::vector<std::string>& opcoesP) {
  pl::TnPedidoExecucao pedido;
  pedido.Tela = tela;
  try {
    for (const std::string& t : posicionais) pedido.Valores.push_back(LerAtribuicao(t));
    for (const std::string& t : opcoesP) pedido.Valores.push_back(LerAtribuicao(t));
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
    return;
  }
  try {
    PrepararHost(true);
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
    return;
  }
  ImprimirResultado(pl::ExecutarTela(pedido));
}

// --- expr ----------------------------------------------------------------------------------

std::string NomeTipo(const pl::Variant& v) {
  switch (v.Type()) {
    case pl::VarType::Empty: return "empty";
    case pl::VarType::Null: return "null";
    case pl::VarType::Boolean: return "boolean";
    case pl::VarType::Integer:
    case pl::VarType::Int64: return "integer";
    case pl::VarType::Double: return "float";
    case pl::VarType::Date: return "date";
    case pl::VarType::String: return "string";
    case pl::VarType::Array: return "array";
  }
  return "empty";
}

std::string Aspas(const std::string& s) {
  std::string r = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') r += '\\';
    if (c == '\n') {
      r += "\\n";
      continue;
    }
    r += c;
  }
  return r + "\"";
}

void ComandoExpr(const std::string& texto, const std::vector<std::string>& itens) {
  try {
    PrepararHost(true);
    pl::TnpqDovodOroza painel;
    for (const std::string& t : itens) {
      auto [alias, valor] = LerAtribuicao(t);
      pl::ParamItemDef def;
      def.Alias = alias.c_str();
      def.Tipo = pl::TnTipoValor::Texto;
      painel.AddParam(def).SetValue(valor);
    }
    const pl::Variant v = painel.Engine().Evaluate(texto);
    const std::string valor = pl::TextoDoArgumento(v);
    if (OpcoesHost().Json)
      std::cout << "{\"type\": " << Aspas(NomeTipo(v)) << ", \"text\": " << Aspas(valor) << "}\n";
    else
      std::cout << valor << "\n";
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
  }
}

}  // namespace

void RegistrarComandosTelas(CLI::App& app) {
  CLI::App* menu = app.add_subcommand("menu", "Lista o menu: categorias, telas e ordem");
  menu->callback([] { ComandoMenu(); });

  CLI::App* params = app.add_subcommand("params", "Descreve os parâmetros de uma tela");
  auto nomeParams = std::make_shared<std::string>();
  params->add_option("tela", *nomeParams, "classe ou ação (act + classe)")->required();
  params->callback([nomeParams] { ComandoParams(*nomeParams); });

  CLI::App* run = app.add_subcommand("run", "Executa uma tela: folha run TELA ALIAS=VALOR ...");
  auto tela = std::make_shared<std::string>();
  auto valores = std::make_shared<std::vector<std::string>>();
  auto opcoesP = std::make_shared<std::vector<std::string>>();
  run->add_option("tela", *tela, "classe ou ação (act + classe)")->required();
  run->add_option("valores", *valores, "valores dos parâmetros, ALIAS=VALOR");
  run->add_option("-p,--param", *opcoesP, "valor de um parâmetro, ALIAS=VALOR (repetível)")
      ->type_name("ALIAS=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  run->callback([tela, valores, opcoesP] { ComandoRun(*tela, *valores, *opcoesP); });

  CLI::App* expr = app.add_subcommand("expr", "Avalia uma expressão de campo");
  auto texto = std::make_shared<std::string>();
  auto itens = std::make_shared<std::vector<std::string>>();
  expr->add_option("expressao", *texto, "a expressão, por exemplo 'IF(VAZIO(A), 1, 2)'")->required();
  expr->add_option("-p,--param", *itens, "valor de um campo da expressão, ALIAS=VALOR (repetível)")
      ->type_name("ALIAS=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  expr->callback([texto, itens] { ComandoExpr(*texto, *itens); });
}
