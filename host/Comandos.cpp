#include "host/Comandos.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "host/Host.h"
#include "host/Paralelo.h"
#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/Interrupcao.h"
#include "platform/core/PluginLoader.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/screens/DM.h"
#include "platform/screens/Execucao.h"
#include "platform/screens/Painel.h"
#include "platform/screens/Pesquisa.h"
#include "platform/screens/RelatorioPdf.h"
#include "platform/screens/Saidas.h"
#include "platform/screens/Selecao.h"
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

// "[GRID=]FILE" -> (grid, file): a name before "=" is a grid's name when it
// holds no path character.
std::pair<std::string, std::string> LerGrade(const std::string& texto) {
  const auto igual = texto.find('=');
  std::pair<std::string, std::string> r{"", texto};
  if (igual != std::string::npos && texto.substr(0, igual).find_first_of("/\\.") == std::string::npos) {
    r = {pl::Trim(texto.substr(0, igual)), texto.substr(igual + 1)};
    if (r.first.empty()) throw pl::EnParam(texto, "Falta o nome da grade antes de \"=\" em --grade " + texto + ".");
  }
  if (pl::Trim(r.second).empty()) throw pl::EnParam(texto, "Falta o arquivo em --grade " + texto + " (use [GRADE=]ARQUIVO).");
  return r;
}

// "[GRID:]COLUMN@ROW=CODE" -> the look-up of a cell; ROW holds the row's key
// values separated by ";", CODE may be empty (the window closed).
pl::TnConsultaPedido LerConsulta(const std::string& texto) {
  const std::string uso = " (use [GRADE:]COLUNA@LINHA=CODIGO).";
  const auto igual = texto.rfind('=');
  const auto arroba = texto.find('@');
  if (igual == std::string::npos || arroba == std::string::npos || arroba > igual)
    throw pl::EnParam(texto, "--consulta " + texto + " incompleta" + uso);
  pl::TnConsultaPedido c;
  std::string coluna = texto.substr(0, arroba);
  if (const auto dois = coluna.find(':'); dois != std::string::npos) {
    c.Grade = pl::Trim(coluna.substr(0, dois));
    coluna = coluna.substr(dois + 1);
  }
  c.Coluna = pl::Trim(coluna);
  for (const std::string& k : pl::StrToStrArray(texto.substr(arroba + 1, igual - arroba - 1)))
    c.Chave.push_back(pl::Trim(k));
  c.Codigo = pl::Trim(texto.substr(igual + 1));
  bool chaveVazia = c.Chave.empty();
  for (const std::string& k : c.Chave) chaveVazia = chaveVazia || k.empty();
  if (c.Coluna.empty() || chaveVazia) throw pl::EnParam(texto, "--consulta " + texto + " incompleta" + uso);
  return c;
}

// The --selecao values, each name once.
std::vector<std::pair<std::string, std::string>> LerSelecao(const std::vector<std::string>& textos) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const std::string& t : textos) {
    auto par = LerAtribuicao(t);
    for (const auto& [nome, valor] : r)
      if (pl::SameText(nome, par.first))
        throw pl::EnParam(par.first, "A seleção " + par.first + " foi informada mais de uma vez (--selecao).");
    r.push_back(std::move(par));
  }
  return r;
}

void Falhar(const std::exception& e, int codigo) {
  std::cerr << "erro: " << e.what() << "\n";
  OpcoesHost().Codigo = codigo;
}

// The tree without its closing error line when that line only repeats the
// failure the host reports on stderr.
pl::TnListaMensagem SemErroFinal(const pl::TnListaMensagem& arvore, const std::string& mensagem) {
  pl::TnListaMensagem r;
  std::function<void(pl::TnNoMsg, pl::TnNoMsg)> copiar = [&](pl::TnNoMsg id, pl::TnNoMsg pai) {
    const pl::TnMensagemNo* n = arvore.No(id);
    const pl::TnNoMsg novo = r.AddMensagem(n->Tipo, n->Texto, n->Empresa, n->Estab, n->Contrato, pai);
    for (pl::TnNoMsg f : n->Filhos) copiar(f, novo);
  };
  for (pl::TnNoMsg id : arvore.Filhos(0)) {
    const pl::TnMensagemNo* n = arvore.No(id);
    if (n->Tipo == pl::ntMsgErro && n->Texto == mensagem && n->Filhos.empty()) continue;
    copiar(id, 0);
  }
  return r;
}

}  // namespace

// --- menu ----------------------------------------------------------------------------

void ComandoMenu(const std::vector<std::string>& selecao) {
  // A describing command writes no file.
  pl::SetINIProdutoSomenteLeitura(true);
  std::vector<std::pair<std::string, std::string>> valores;
  try {
    valores = LerSelecao(selecao);
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
    return;
  }
  try {
    PrepararHost(!valores.empty());
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    if (!valores.empty()) {
      try {
        pl::ConfirmarSelecao(valores, acoes);
      } catch (const pl::EnParam& e) {
        std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
        OpcoesHost().Codigo = pl::csParametro;
        return;
      }
    }
    const pl::TnNoMenu raiz = pl::MontarArvoreMenu(acoes);
    if (OpcoesHost().Json) {
      std::cout << pl::MenuParaJson(raiz) << "\n";
    } else if (acoes.Count() == 0) {
      std::cout << (pl::PluginsCarregados().empty()
                        ? "Nenhuma tela registrada: nenhum plug-in foi carregado (use --plugin ARQUIVO ou a seção "
                          "[Plugins] do folha.ini ao lado do programa).\n"
                        : "Nenhuma tela registrada: os plug-ins carregados não têm telas.\n");
    } else {
      std::cout << pl::MenuParaTexto(raiz);
    }
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
  }
}

// --- params ----------------------------------------------------------------------------

namespace {

// A value given that the item could not read: the text as given and why.
struct TValorNaoLido {
  std::string Valor;
  std::string Motivo;
};
using TNaoLidos = std::map<std::string, TValorNaoLido>;  // by the item's own alias

// The items' states after the values were set and the checks ran: what the
// panel shows beside each item. An item that could not read the value given
// keeps that text as its value, with the reason in "nao_lido" (never the
// empty value it was left with).
void ImprimirAvaliacao(pl::TnDMDovodOroza& tela,
                       const std::vector<std::pair<std::string, std::string>>& recusas,
                       const TNaoLidos& naoLidos) {
  nlohmann::ordered_json itens = nlohmann::ordered_json::array();
  std::string texto;
  tela.npqDovodOroza->ForEach([&](pl::TnpqParamItem& item) {
    const auto nl = naoLidos.find(item.Alias);
    const std::string valor = nl == naoLidos.end() ? item.GetAsString() : nl->second.Valor;
    nlohmann::ordered_json i = {{"alias", item.Alias},     {"habilitado", item.Enabled},
                                {"visivel", item.Visible}, {"obrigatorio", item.Requerid},
                                {"valor", valor},          {"erro", item.ErroExpressao()}};
    if (nl != naoLidos.end()) i["nao_lido"] = nl->second.Motivo;
    itens.push_back(std::move(i));
    texto += item.Alias + ": " + (item.Enabled ? "habilitado" : "desabilitado") + ", " +
             (item.Visible ? "visível" : "oculto") + (item.Requerid ? ", obrigatório" : "") + ", valor \"" +
             valor + "\"" + (nl == naoLidos.end() ? "" : " não lido: " + nl->second.Motivo) +
             (item.ErroExpressao().empty() ? "" : ", erro: " + item.ErroExpressao()) + "\n";
  });
  nlohmann::ordered_json rs = nlohmann::ordered_json::array();
  for (const auto& [alias, mensagem] : recusas) {
    rs.push_back({{"item", alias}, {"mensagem", mensagem}});
    texto += "recusado" + (alias.empty() ? std::string() : " " + alias) + ": " + mensagem + "\n";
  }
  if (OpcoesHost().Json)
    std::cout << nlohmann::ordered_json({{"itens", itens}, {"recusas", rs}})
                     .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << "\n";
  else
    std::cout << texto;
}

// Sets the values and runs the screen's checks; the refusals come back, the
// database work of the checks is undone. The values an item could not read
// go into `naoLidos`, as given.
std::vector<std::pair<std::string, std::string>> AvaliarTela(
    pl::TnDMDovodOroza& tela, const std::vector<std::pair<std::string, std::string>>& valores,
    TNaoLidos& naoLidos) {
  std::vector<std::pair<std::string, std::string>> recusas;
  for (const auto& [alias, valor] : valores) {
    pl::TnpqParamItem* item = tela.npqDovodOroza->ParamUnCheck(alias);
    if (!item) {
      recusas.emplace_back(alias, "A tela " + tela.ClassName() + " não tem o parâmetro \"" + alias + "\".");
      continue;
    }
    if (tela.npqDovodOroza->GradeDoItem(alias)) continue;  // grid items are checked by the run
    try {
      item->SetValue(valor);
      naoLidos.erase(item->Alias);
    } catch (const pl::EnParam& e) {
      recusas.emplace_back(e.Alias().empty() ? alias : e.Alias(), e.what());
      naoLidos[item->Alias] = {valor, e.what()};
    }
  }
  tela.npqDovodOroza->AvaliarExpressoes(false);
  if (!recusas.empty()) return recusas;
  pl::TTransacao transacao;  // never committed: the checks change nothing
  try {
    tela.ValidarDado();
    tela.ConferirSelecoes();
  } catch (const pl::EnParam& e) {
    recusas.emplace_back(e.Alias(), e.what());
  } catch (const pl::EAbort&) {
    throw;
  } catch (const std::exception& e) {
    recusas.emplace_back("", e.what());
  }
  return recusas;
}

// The rows of an item's look-up, with the other items' values set first
// (those the items refuse are left out, as the panel keeps what it accepts).
void ImprimirPesquisa(pl::TnDMDovodOroza& tela, const std::vector<std::pair<std::string, std::string>>& valores,
                      const TPesquisaParams& pedido) {
  for (const auto& [alias, valor] : valores) {
    pl::TnpqParamItem* item = tela.npqDovodOroza->ParamUnCheck(alias);
    if (!item || tela.npqDovodOroza->GradeDoItem(alias)) continue;
    try {
      item->SetValue(valor);
    } catch (const pl::EnParam&) {
      // left out
    }
  }
  tela.npqDovodOroza->AvaliarExpressoes(false);
  pl::TTransacao transacao;  // never committed: a look-up only reads
  const pl::TnPedidoPesquisa p{pedido.Filtro, pedido.Inicio, pedido.Limite, pedido.Codigo};
  const std::size_t doisPontos = pedido.Alias.find(':');
  const pl::TnResultadoPesquisa r =
      doisPontos == std::string::npos
          ? pl::ListarPesquisa(tela, pedido.Alias, p)
          : pl::ListarPesquisaGrade(tela, pl::Trim(pedido.Alias.substr(0, doisPontos)),
                                    pl::Trim(pedido.Alias.substr(doisPontos + 1)), p);
  std::cout << (OpcoesHost().Json ? pl::PesquisaParaJson(r) + "\n" : pl::PesquisaParaTexto(r));
}

// The panel of a report printed by name: its registered parameters (none
// registered: it is printed with the values given on the command line).
std::string DescreverRelatorio(const std::string& nome, bool json) {
  const pl::TnPainelRelatorio p = pl::ParametrosRelatorio(nome);
  if (json) {
    nlohmann::ordered_json itens = nlohmann::ordered_json::array();
    for (const pl::TnParametroRelatorio& i : p.Parametros)
      itens.push_back({{"alias", i.Alias},
                       {"caption", i.Caption},
                       {"type", i.Tipo},
                       {"dictionary", i.Dicionario},
                       {"required", i.Obrigatorio},
                       {"visible", true},
                       {"enabled", true},
                       {"value", ""},
                       {"hint", i.Dica},
                       {"options", nlohmann::ordered_json::array()}});
    nlohmann::ordered_json j = {
        {"class", nome}, {"caption", p.Titulo.empty() ? nome : p.Titulo}, {"report", true}, {"items", itens}};
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  }
  std::string t = nome + (p.Titulo.empty() ? "" : " - " + p.Titulo) +
                  " (relatório impresso pelo nome: folha run " + nome + " ITEM=VALOR... --pdf ARQUIVO.pdf)\n";
  if (p.Parametros.empty()) t += "parâmetros: os que o relatório lê, como ITEM=VALOR\n";
  for (const pl::TnParametroRelatorio& i : p.Parametros) {
    t += i.Alias + " \"" + i.Caption + "\" (" + i.Tipo + (i.Dicionario.empty() ? "" : ", " + i.Dicionario) +
         ")" + (i.Obrigatorio ? " obrigatório" : "") + "\n";
    if (!i.Dica.empty()) t += "    dica: " + i.Dica + "\n";
  }
  return t;
}

}  // namespace

void ComandoParams(const std::string& nome, const std::vector<std::string>& selecao,
                   const std::vector<std::string>& textos, bool avaliar,
                   const std::optional<TPesquisaParams>& pesquisa) {
  // Describing a screen (also "run SCREEN --help") writes no file: what the
  // screen would remember in folha.ini when it closes is not kept.
  pl::SetINIProdutoSomenteLeitura(true);
  pl::TnComponent* comp = nullptr;
  std::vector<std::pair<std::string, std::string>> sel, valores;
  try {
    sel = LerSelecao(selecao);
    for (const std::string& t : textos) valores.push_back(LerAtribuicao(t));
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
    return;
  }
  try {
    PrepararHost(true);
    pl::TnActionList acoes;
    pl::GerarActions(acoes, [](pl::TnAction&) {});
    if (!sel.empty()) {
      try {
        pl::ConfirmarSelecao(sel, acoes);
      } catch (const pl::EnParam& e) {
        std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
        OpcoesHost().Codigo = pl::csParametro;
        return;
      }
    }
    const pl::TnAction* acao = nullptr;
    std::string classe;
    try {
      classe = pl::ResolverTela(nome, acoes, &acao);
    } catch (const pl::EClassNotFound& e) {
      // A report printed by name (`folha run NAME`) has a panel of its own.
      if (pl::RelatorioRegistrado(pl::Trim(nome))) {
        std::cout << DescreverRelatorio(pl::Trim(nome), OpcoesHost().Json);
        return;
      }
      Falhar(e, pl::csParametro);
      return;
    }
    comp = pl::CriarDMNovo(classe, const_cast<pl::TnAction*>(acao));
    auto* tela = dynamic_cast<pl::TnDMDovodOroza*>(comp);
    if (!tela) throw pl::Exception("A classe " + classe + " não é uma tela de parâmetros.");
    if (pesquisa) {
      try {
        ImprimirPesquisa(*tela, valores, *pesquisa);
      } catch (const pl::EItemNaoEncontrado& e) {
        Falhar(e, pl::csParametro);  // no such item, or no look-up
      } catch (const pl::EnParam& e) {
        std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
        OpcoesHost().Codigo = pl::csParametro;
      }
    } else if (avaliar) {
      TNaoLidos naoLidos;
      const auto recusas = AvaliarTela(*tela, valores, naoLidos);
      ImprimirAvaliacao(*tela, recusas, naoLidos);
    } else {
      if (!OpcoesHost().Json) {
        std::cout << classe;
        if (acao) std::cout << " - " << acao->Caption << " (" << acao->Name << ")";
        std::cout << "\n";
        const std::string vs = acao ? acao->VerificaSelecao : pl::FindClass(classe).VerificaSelecao();
        if (!vs.empty()) std::cout << "seleção exigida: " << vs << "\n";
      }
      std::cout << pl::DescreverParametros(*tela, OpcoesHost().Json);
      if (OpcoesHost().Json) std::cout << "\n";
    }
  } catch (const std::exception& e) {
    if (BancoInformado()) {
      Falhar(e, pl::csFalha);
    } else {
      // A screen that reads the database to build its panel: the command
      // line lacks the database.
      std::cerr << "erro: os parâmetros da tela " << nome << " só podem ser listados com o banco de dados ("
                << e.what() << "): informe --db (ou --ini), ex.: folha run " << nome
                << " --help --db fb:out/demo.fdb\n";
      OpcoesHost().Codigo = pl::csParametro;
    }
  }
  pl::DestruirDMDefinitivo(comp);
}

// --- run ---------------------------------------------------------------------------------

namespace {

const char kTerminouComErros[] = "A execução terminou com erros (veja as linhas [Erro]).";

void ImprimirResultado(pl::TnResultadoExecucao r) {
  // A run whose notice tree holds an error did not do all it was asked:
  // it ends as a failure, its tree telling what went wrong.
  const bool comErros = r.Codigo == pl::csConcluido && r.Arvore.TemTipo(pl::ntMsgErro);
  if (comErros) {
    r.Codigo = pl::csFalha;
    r.Mensagem = kTerminouComErros;
  }
  // A failure is reported once: its reason on stderr, framed by the host.
  const bool falhou = r.Codigo == pl::csFalha && !r.Mensagem.empty();
  if (OpcoesHost().Json) {
    std::cout << pl::ResultadoParaJson(r) << "\n";
  } else {
    const pl::TnListaMensagem arvore = falhou ? SemErroFinal(r.Arvore, r.Mensagem) : r.Arvore;
    if (!arvore.IsEmpty()) std::cout << arvore.ParaTexto();
    for (const auto& [tipo, texto] : r.Mensagens) {
      const std::string rotulo = pl::RotuloTipoMensagem(tipo);
      std::cout << (rotulo.empty() ? "" : "[" + rotulo + "] ") << texto << "\n";
    }
    for (const std::string& a : r.Arquivos) std::cout << "Arquivo gravado: " << a << "\n";
  }
  switch (r.Codigo) {
    case pl::csConcluido: break;
    case pl::csParametro:
      if (r.Alias.empty())
        std::cerr << "erro: " << r.Mensagem << "\n";  // the screen itself (unknown)
      else
        std::cerr << "Parâmetro " << r.Alias << ": " << r.Mensagem << "\n";
      break;
    case pl::csAbortado: std::cerr << "Execução interrompida: " << r.Mensagem << "\n"; break;
    case pl::csSelecao: std::cerr << "Seleção ausente: " << r.Mensagem << "\n"; break;
    default:
      if (comErros)
        std::cerr << "erro: A execução de " << r.Classe << " terminou com erros"
                  << (OpcoesHost().Json ? " (veja \"tree\").\n" : " (veja as linhas [Erro]).\n");
      else if (!r.Mantido.empty() && !OpcoesHost().Json)
        // A failure that kept part of its work (a bank file written for the
        // payees it pays) ended with errors, not undone: what it wrote
        // first, then what it left out.
        std::cerr << "erro: A execução de " << r.Classe << " terminou com erros: " << r.Mantido << " "
                  << r.Mensagem << "\n";
      else if (r.Arvore.IsEmpty() || r.Classe.empty())
        std::cerr << "erro: " << r.Mensagem << "\n";
      else if (OpcoesHost().Json)
        std::cerr << "erro: A execução de " << r.Classe << " falhou (o motivo está em \"message\").\n";
      else
        std::cerr << "erro: A execução de " << r.Classe << " falhou: " << r.Mensagem << "\n";
      // A question nobody could answer: how to answer it on the command line.
      if (!OpcoesHost().Json && pl::ContainsText(r.Mensagem, "pergunta sem resposta"))
        std::cerr << "Responda às perguntas com --yes (Sim) ou --no (Não), ou com --answers ARQUIVO"
                     " (uma linha \"pergunta=botão\" por pergunta).\n";
      break;
  }
  OpcoesHost().Codigo = r.Codigo;
}

// A report the menu opens by its name: the pairs are its parameters; it
// prints into the --pdf file, else <out>/<name>.pdf. Nothing to print or a
// failure writes no file and fails naming the cause.
pl::TnResultadoExecucao ImprimirRelatorioPorNome(const std::string& nome,
                                                 const std::vector<std::pair<std::string, std::string>>& valores) {
  pl::TnResultadoExecucao r;
  r.Classe = nome;
  std::vector<std::string> pares;
  for (const auto& [alias, valor] : valores) {
    pares.push_back(alias);
    pares.push_back(valor);
  }
  std::string pdf = OpcoesHost().Pdf;
  if (pdf.empty()) pdf = (std::filesystem::path(pl::ConfigSaida().Pasta) / (nome + ".pdf")).string();
  try {
    const auto relatorio = pl::ShowReport(nome, pares, static_cast<int>(pares.size()) - 1);
    const pl::TEtapaAteOFim etapa("a gravação do arquivo do relatório");
    relatorio->PrintReportTo(pdf);
    r.Arquivos.push_back(pdf);
    if (const std::string titulo = pl::Trim(pl::ParametrosRelatorio(nome).Titulo); !titulo.empty())
      r.Legendas.emplace_back(pdf, titulo);
  } catch (const std::exception& e) {
    r.Codigo = pl::csFalha;
    r.Mensagem = std::string(e.what()) + " Nenhum arquivo gravado.";
  }
  return r;
}

// The output folder of one run: the screens write into it directly, so it
// exists before the screen runs. The folders the run made and left empty (a
// run refused for a parameter, a screen that wrote nothing) are removed at
// its end, so no run leaves an empty out/ behind; a folder that existed
// before, or holds a file, stays.
class TPastaSaidaDaExecucao {
 public:
  explicit TPastaSaidaDaExecucao(const std::string& pasta) {
    if (pasta.empty()) return;
    std::error_code ec;
    const std::filesystem::path alvo = std::filesystem::absolute(pasta, ec);
    if (ec) return;
    for (std::filesystem::path p = alvo; !std::filesystem::exists(p, ec) && !ec; p = p.parent_path()) {
      feitas_.push_back(p);
      if (p == p.parent_path()) break;
    }
    std::filesystem::create_directories(alvo, ec);
  }
  ~TPastaSaidaDaExecucao() {
    // Innermost first; remove() takes only an empty folder.
    std::error_code ec;
    for (const std::filesystem::path& p : feitas_)
      if (!std::filesystem::is_directory(p, ec) || !std::filesystem::remove(p, ec)) break;
  }
  TPastaSaidaDaExecucao(const TPastaSaidaDaExecucao&) = delete;
  TPastaSaidaDaExecucao& operator=(const TPastaSaidaDaExecucao&) = delete;

 private:
  std::vector<std::filesystem::path> feitas_;
};

}  // namespace

void ComandoRun(const std::string& tela, const std::vector<std::string>& valores,
                const std::vector<std::string>& selecao, const std::vector<std::string>& grades,
                const std::vector<std::string>& botoes, bool semExecutar,
                const std::vector<std::string>& consultas, const std::optional<std::string>& paralelo) {
  pl::TnPedidoExecucao pedido;
  pedido.Tela = tela;
  pedido.Botoes = botoes;
  pedido.SemExecutar = semExecutar;
  try {
    for (const std::string& t : valores) pedido.Valores.push_back(LerAtribuicao(t));
    pedido.Selecao = LerSelecao(selecao);
    for (const std::string& t : grades) pedido.Grades.push_back(LerGrade(t));
    for (const std::string& t : consultas) pedido.Consultas.push_back(LerConsulta(t));
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
    return;
  }
  if (OpcoesHost().CaminhosNaSaida && (paralelo || VariasEmpresasNaSelecao(pedido.Selecao))) {
    std::cerr << "erro: --caminhos-na-saida executa uma empresa por vez.\n";
    OpcoesHost().Codigo = pl::csParametro;
    return;
  }
  try {
    PrepararHost(true);
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
    return;
  }
  // Made once --out is applied; taken away again if the run left it empty.
  const TPastaSaidaDaExecucao pastaSaida(pl::ConfigSaida().Pasta);
  if (OpcoesHost().CaminhosNaSaida) {
    std::error_code ec;
    pedido.PastaCaminhos = std::filesystem::absolute(pl::ConfigSaida().Pasta, ec).lexically_normal().string();
  }
  if ((paralelo || VariasEmpresasNaSelecao(pedido.Selecao)) &&
      RunPorEmpresa(tela, pedido.Selecao, pedido.Valores, paralelo.has_value(), paralelo.value_or("")))
    return;
  if (pl::RelatorioRegistrado(tela)) {
    ImprimirResultado(ImprimirRelatorioPorNome(tela, pedido.Valores));
    return;
  }
  const std::string pdf = OpcoesHost().Pdf;
  if (pdf.empty()) {
    ImprimirResultado(pl::ExecutarTela(pedido));
    return;
  }
  // The screen's report goes to the PDF and, as always, its datasets to the
  // output folder.
  pl::TnReportSinkPdf sink(pdf, &pl::ReportSink());
  pl::SetReportSink(&sink);
  pl::TnResultadoExecucao r;
  try {
    r = pl::ExecutarTela(pedido);
  } catch (...) {
    pl::SetReportSink(nullptr);
    throw;
  }
  pl::SetReportSink(nullptr);
  // The PDF is the screen's report: its caption.
  if (!pl::Trim(r.Titulo).empty())
    for (const std::string& a : sink.Arquivos()) r.Legendas.emplace_back(a, pl::Trim(r.Titulo));
  if (r.Codigo == pl::csConcluido && sink.Arquivos().empty() && !pedido.SemExecutar &&
      !OpcoesHost().PdfSeHouver) {
    r.Codigo = pl::csFalha;
    r.Mensagem = "A tela " + tela + " não imprimiu relatório: o arquivo " + pdf + " não foi gravado.";
  }
  ImprimirResultado(std::move(r));
}

// --- expr ----------------------------------------------------------------------------------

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
    if (v.Type() == pl::VarType::Double && !std::isfinite(v.AsFloat()))
      throw pl::Exception("O valor da expressão não é um número finito: \"" + texto + "\"");
    if (OpcoesHost().Json)
      std::cout << pl::ValorExpressaoParaJson(v) << "\n";
    else
      std::cout << pl::TextoDoArgumento(v) << "\n";
  } catch (const pl::EnParam& e) {
    std::cerr << "Parâmetro " << e.Alias() << ": " << e.what() << "\n";
    OpcoesHost().Codigo = pl::csParametro;
  } catch (const std::exception& e) {
    Falhar(e, pl::csFalha);
  }
}
