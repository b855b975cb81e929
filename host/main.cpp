// folha: the command-line host of the payroll module.
//   folha menu | params TELA | run TELA ALIAS=VALOR ... | expr 'TEXTO' | db create|demo
// The command line is read here only: the command-line library is heavy to
// compile, so the other units of the host do not include it.
#include <CLI/CLI.hpp>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <iostream>
#include <memory>
#include <string_view>
#include <vector>

#include "host/Comandos.h"
#include "host/ConsultaCommand.h"
#include "host/DbCommand.h"
#include "host/Host.h"
#include "host/web/ComandoUsuario.h"
#include "host/web/ComandoWeb.h"
#include "platform/core/Config.h"
#include "platform/core/Sinais.h"
#include "platform/core/StrUtils.h"
#include "platform/db/Conexao.h"
#include "platform/db/Schema.h"
#include "platform/screens/Execucao.h"

namespace {

const char* const kCodigosGerais =
    "Códigos de saída:\n"
    "  0 concluído\n"
    "  1 falha (plug-in, folha.ini, banco de dados, arquivo, expressão), também uma execução\n"
    "    concluída com erros (linhas [Erro] nos avisos); a exportação bancária que termina com 1 não\n"
    "    grava arquivo nem usa número seqüencial, salvo quando os avisos nomeiam os favorecidos\n"
    "    deixados fora do arquivo: o arquivo, gravado e registrado, paga os outros\n"
    "  2 linha de comando inválida, ou um parâmetro recusado pela tela\n"
    "  3 interrompido (Ctrl+C, SIGTERM, SIGHUP) ou abortado\n"
    "  4 run: falta uma variável de seleção exigida pela tela (--selecao NOME=VALOR, ou --var gNOME=VALOR)\n"
    "  5 run: os arquivos foram gravados e registrados, mas um passo seguinte falhou (a carta ao banco\n"
    "    da exportação bancária não foi impressa): a mensagem nomeia o arquivo e o número registrado\n"
    "  6 falha grave (SIGSEGV, SIGBUS) com um banco Firebird embutido aberto, como a de uma página\n"
    "    danificada do arquivo: a última linha nomeia o arquivo e a verificação (gfix -v -full ou uma\n"
    "    cópia de segurança)\n"
    "\n"
    "As opções valem antes ou depois do comando; \"folha COMANDO --help\" descreve cada comando.";

const char* const kCodigosMenu =
    "Códigos de saída: 0 concluído (também sem telas registradas), 1 falha ao carregar os plug-ins,\n"
    "ler o folha.ini ou confirmar a seleção, 2 linha de comando inválida.";
const char* const kCodigosParams =
    "Códigos de saída: 0 concluído, 1 falha (plug-in, banco de dados),\n"
    "2 linha de comando inválida, tela desconhecida ou (--pesquisa) parâmetro sem pesquisa.";
const char* const kCodigosRun =
    "Um parâmetro de grade (lista de datas, de contratos) recebe ALIAS=@ARQUIVO, um CSV como o de --grade.\n"
    "Códigos de saída: 0 concluído, 1 falha (as alterações da execução são desfeitas),\n"
    "2 linha de comando inválida, tela desconhecida, parâmetro ou seleção (--selecao) recusados,\n"
    "grade, coluna, linha (arquivo e número da linha) ou botão recusados (a mensagem diz qual;\n"
    "as alterações são desfeitas e nenhum arquivo é gravado), 3 interrompido\n"
    "(Ctrl+C, SIGTERM, SIGHUP) ou abortado, 4 falta uma variável de seleção exigida pela tela (--selecao NOME=VALOR, ou --var gNOME=VALOR),\n"
    "5 arquivos gravados e registrados e um passo seguinte falhou (a carta ao banco não foi impressa; a mensagem diz qual arquivo e número).\n"
    "Com várias empresas na seleção, o maior dos códigos das empresas (3 quando interrompido).";
const char* const kCodigosExpr =
    "Sintaxe: FUNCAO(arg, ...), listas [a, b], textos \"...\" ou '...', números e os campos de -p.\n"
    "Exemplo: folha expr 'IF(IGUAL(A, 1), \"um\", \"outro\")' -p A=1   (imprime: um)\n"
    "Funções: IF, IN, IGUAL, DIFERENTE, NOT, AND, OR, VAZIO, CASE, TRIM, CONCAT, MAIORQUE,\n"
    "MAIORIGUAL, CONTAINS, PEGAEXTERNALVAR, EXTERNO, EXTERNOSEMCACHE e as dos plug-ins.\n"
    "Códigos de saída: 0 concluído, 1 expressão inválida ou falha,\n"
    "2 linha de comando inválida ou -p sem \"=\".";
const char* const kCodigosDb =
    "O banco: --db fb:/caminho/arquivo.fdb, --db pg:\"host=... dbname=...\" ou --ini ARQUIVO [--config "
    "SECAO].\n"
    "Códigos de saída: 0 banco criado, 1 falha (o banco já existe ou não pôde ser criado, --ini\n"
    "inválido), 2 linha de comando inválida (falta --db ou --ini, --db sem fb: ou pg:),\n"
    "3 interrompido (Ctrl+C, SIGTERM, SIGHUP).";

// Refuses an empty value ("--db ''"), which would otherwise mean "not given".
CLI::Validator NaoVazio() {
  return CLI::Validator(
      [](std::string& valor) { return pl::Trim(valor).empty() ? std::string("valor vazio") : std::string(); },
      "", "NaoVazio");
}

// Refuses a --db text the connection would refuse (no fb: or pg: prefix,
// nothing after it): a command line error, told before any work.
CLI::Validator EspecificacaoBanco() {
  return CLI::Validator([](std::string& valor) { return pl::TConfigConexao::ErroEspecificacao(valor); }, "",
                        "EspecificacaoBanco");
}

// Refuses a NOME=VALOR text without "=" or without the name.
CLI::Validator Atribuicao() {
  return CLI::Validator(
      [](std::string& valor) {
        const auto igual = valor.find('=');
        if (igual == std::string::npos || pl::Trim(valor.substr(0, igual)).empty())
          return "sem \"=\" ou sem o nome em \"" + valor + "\" (use NOME=VALOR)";
        return std::string();
      },
      "", "Atribuicao");
}

void RegistrarOpcoesHost(CLI::App& app) {
  TnOpcoesHost& o = OpcoesHost();
  app.add_option("--plugin", o.Plugins, "plug-in a carregar (repetível; substitui os configurados)")
      ->type_name("ARQUIVO")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(NaoVazio());
  app.add_option("--var", o.Variaveis, "variável externa do host, NOME=VALOR (repetível)")
      ->type_name("NOME=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(Atribuicao());
  app.add_option("--answers", o.Respostas, "arquivo de respostas às perguntas (texto=botão)")
      ->type_name("ARQUIVO")
      ->check(NaoVazio());
  auto* sim = app.add_flag("--yes", o.Sim, "responde Sim às perguntas sem resposta no arquivo");
  auto* nao = app.add_flag("--no", o.Nao, "responde Não às perguntas sem resposta no arquivo");
  sim->excludes(nao);
  app.add_option("--out", o.PastaSaida,
                 "pasta dos arquivos gerados, criada ao gravar (padrão: out/, ou FOLHA_SAIDA)")
      ->type_name("PASTA")
      ->check(NaoVazio());
  app.add_flag("--json", o.Json, "saída em JSON");
  auto* db = app.add_option("--db", o.Banco, "banco de dados: fb:/caminho.fdb ou pg:\"host=... dbname=...\"")
                 ->type_name("BANCO")
                 ->check(NaoVazio())
                 ->check(EspecificacaoBanco());
  auto* ini =
      app.add_option("--ini", o.Ini, "arquivo de conexão (seções com Tipo 0/3, Banco, Usuario, Senha)")
          ->type_name("ARQUIVO")
          ->check(NaoVazio());
  app.add_option("--config", o.Secao, "seção do arquivo de conexão (a primeira quando omitida)")
      ->type_name("SECAO")
      ->check(NaoVazio())
      ->needs(ini);
  db->excludes(ini);
  app.add_option("--usuario", o.Usuario,
                 "código do usuário (tabela USUARIO) que as telas e a marca de cálculo registram")
      ->type_name("CODIGO")
      ->check(CLI::PositiveNumber);
  app.add_option("--canal", o.Canal,
                 "descritor do canal da interface web: progresso e perguntas em JSON, respostas pela entrada padrão")
      ->type_name("FD")
      ->check(CLI::Range(3, 1023))
      ->group("");
  // Only the web server gives it to its children: the screens then run as
  // the HTTP server program (entries and checks of that mode).
  app.add_flag("--modo-web", o.ModoWeb, "execução filha da interface web (folha web)")->group("");
}

// The screen named on a "run SCREEN --help" line: its parameters follow the help.
std::shared_ptr<std::string> TelaDoRun() {
  static const auto tela = std::make_shared<std::string>();
  return tela;
}

void RegistrarComandosTelas(CLI::App& app) {
  CLI::App* menu = app.add_subcommand("menu", "Lista o menu: categorias, telas e ordem");
  menu->footer(kCodigosMenu);
  auto selecaoMenu = std::make_shared<std::vector<std::string>>();
  menu->add_option("--selecao", *selecaoMenu,
                   "NOME=VALOR (repetível): confirma uma seleção (empresa, período) e mostra as telas "
                   "desabilitadas ou ocultas pelas configurações da empresa; ex.: --selecao CodigoEmpresa=1")
      ->type_name("NOME=VALOR");
  menu->callback([selecaoMenu] { ComandoMenu(*selecaoMenu); });

  CLI::App* params = app.add_subcommand("params", "Descreve os parâmetros de uma tela");
  auto nomeParams = std::make_shared<std::string>();
  params->add_option("tela", *nomeParams, "classe ou ação (act + classe)")->type_name("TELA")->required();
  auto selecaoParams = std::make_shared<std::vector<std::string>>();
  params->add_option("--selecao", *selecaoParams,
                     "NOME=VALOR (repetível): confirma uma seleção (empresa, período) antes de montar a tela")
      ->type_name("NOME=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto valoresParams = std::make_shared<std::vector<std::string>>();
  params->add_option("-p,--param", *valoresParams,
                     "com --avaliar ou --pesquisa: valor de um parâmetro, ALIAS=VALOR (repetível)")
      ->type_name("ALIAS=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto avaliar = std::make_shared<bool>(false);
  params->add_flag("--avaliar", *avaliar,
                   "atribui os valores de -p, avalia as expressões e as conferências da tela (sem executá-la)\n"
                   "e mostra o estado de cada item e as recusas");
  auto pesquisa = std::make_shared<TPesquisaParams>();
  auto* opcaoPesquisa =
      params->add_option("--pesquisa", pesquisa->Alias,
                         "lista as linhas da pesquisa do parâmetro ALIAS (a tela de consulta ou a tabela do\n"
                         "dicionário), com os valores de -p e a seleção; o código da coluna \"chave\" é o valor\n"
                         "que o parâmetro recebe (vários separados por \";\" quando \"multipla\"); GRADE:COLUNA:\n"
                         "a pesquisa de uma coluna da grade (um código por célula)")
          ->type_name("ALIAS|GRADE:COLUNA")
          ->check(NaoVazio());
  params->add_option("--filtro", pesquisa->Filtro,
                     "com --pesquisa: só as linhas que têm todas as palavras do texto (maiúsculas e acentos ignorados)")
      ->type_name("TEXTO")
      ->needs(opcaoPesquisa);
  params->add_option("--codigo", pesquisa->Codigo,
                     "com --pesquisa: só a linha deste código (nenhuma: o código não está na pesquisa)")
      ->type_name("CODIGO")
      ->needs(opcaoPesquisa);
  params->add_option("--inicio", pesquisa->Inicio, "com --pesquisa: linhas puladas (padrão 0)")
      ->type_name("N")
      ->check(CLI::NonNegativeNumber)
      ->needs(opcaoPesquisa);
  params->add_option("--limite", pesquisa->Limite, "com --pesquisa: linhas no máximo (1 a 500, padrão 50)")
      ->type_name("N")
      ->check(CLI::Range(1, 500))
      ->needs(opcaoPesquisa);
  opcaoPesquisa->excludes(params->get_option("--avaliar"));
  params->footer(kCodigosParams);
  params->callback([nomeParams, selecaoParams, valoresParams, avaliar, pesquisa, opcaoPesquisa] {
    ComandoParams(*nomeParams, *selecaoParams, *valoresParams, *avaliar,
                  opcaoPesquisa->count() > 0 ? std::optional<TPesquisaParams>(*pesquisa) : std::nullopt);
  });

  CLI::App* run = app.add_subcommand("run", "Executa uma tela: folha run TELA ALIAS=VALOR ...");
  auto tela = TelaDoRun();
  auto valores = std::make_shared<std::vector<std::string>>();
  auto opcoesP = std::make_shared<std::vector<std::string>>();
  run->add_option("tela", *tela, "classe ou ação (act + classe)")->type_name("TELA")->required();
  run->add_option("valores", *valores, "valores dos parâmetros, ALIAS=VALOR")->type_name("ALIAS=VALOR");
  run->add_option("-p,--param", *opcoesP, "valor de um parâmetro, ALIAS=VALOR (repetível)")
      ->type_name("ALIAS=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto selecao = std::make_shared<std::vector<std::string>>();
  run->add_option("--selecao", *selecao,
                  "valor da seleção do módulo (empresa, período), NOME=VALOR (repetível), confirmado\n"
                  "quando a tela exige uma seleção não informada; ex.: --selecao CodigoEmpresa=1")
      ->type_name("NOME=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  auto grades = std::make_shared<std::vector<std::string>>();
  run->add_option("--grade", *grades,
                  "arquivo CSV (\";\" ou \",\", UTF-8, cabeçalho) aplicado a uma grade da tela depois de Executar:\n"
                  "colunas-chave localizam a linha, as outras colunas não vazias são alteradas, _EXCLUIR=1 exclui;\n"
                  "GRADE é o nome da grade quando a tela tem várias (repetível)")
      ->type_name("[GRADE=]ARQUIVO")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(NaoVazio());
  auto botoes = std::make_shared<std::vector<std::string>>();
  run->add_option("--botao", *botoes,
                  "botão ou ação da tela, pela legenda (\"Efetivar Reajustes\") ou pelo nome (actGravar),\n"
                  "pressionado depois das grades, na ordem dada (repetível)")
      ->type_name("NOME")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(NaoVazio());
  auto consultas = std::make_shared<std::vector<std::string>>();
  run->add_option("--consulta", *consultas,
                  "consulta aberta pelo botão de uma célula de grade, depois das grades e antes dos botões:\n"
                  "COLUNA da linha de chave LINHA (valores das colunas-chave separados por \";\"),\n"
                  "CODIGO escolhido na consulta (vazio: fechada sem escolha) (repetível)")
      ->type_name("[GRADE:]COLUNA@LINHA=CODIGO")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
      ->check(NaoVazio());
  run->add_option("--pdf", OpcoesHost().Pdf,
                  "imprime o relatório da tela (holerites, listagens) neste arquivo PDF, além dos seus\n"
                  "conjuntos de dados na pasta de saída")
      ->type_name("ARQUIVO")
      ->check(NaoVazio());
  run->add_flag("--pdf-se-houver", OpcoesHost().PdfSeHouver,
                "com --pdf: uma tela que não imprime relatório termina sem o PDF, sem falhar (a interface\n"
                "web imprime assim o relatório de toda tela que o tem)");
  run->add_flag("--caminhos-na-saida", OpcoesHost().CaminhosNaSaida,
                "os parâmetros que são caminhos (pastas, arquivos) são nomes dentro da pasta de saída:\n"
                "recusa caminho absoluto, \"..\" e links; um vazio é a própria pasta (a interface web)");
  auto semExecutar = std::make_shared<bool>(false);
  run->add_flag("--sem-executar", *semExecutar,
                "não executa a tela: só pressiona os botões de --botao sobre os valores dados\n"
                "(ex.: --sem-executar --botao REVERTER)");
  auto paralelo = std::make_shared<std::string>();
  CLI::Option* opParalelo =
      run->add_option("--paralelo", *paralelo,
                      "empresas calculadas ao mesmo tempo, cada uma num processo com conexão e transação\n"
                      "próprias, quando a seleção tem várias (--selecao CodigoEmpresa=1,2 ou 1..4); sem N,\n"
                      "o número de processadores; a saída de cada empresa sai inteira, na ordem das empresas")
          ->type_name("N")
          ->expected(0, 1)
          ->allow_extra_args(false);
  run->footer(kCodigosRun);
  run->callback([tela, valores, opcoesP, selecao, grades, botoes, semExecutar, consultas, paralelo, opParalelo] {
    std::vector<std::string> todos = *valores;
    todos.insert(todos.end(), opcoesP->begin(), opcoesP->end());
    ComandoRun(*tela, todos, *selecao, *grades, *botoes, *semExecutar, *consultas,
               opParalelo->count() > 0 ? std::optional<std::string>(*paralelo) : std::nullopt);
  });

  CLI::App* expr = app.add_subcommand("expr", "Avalia uma expressão de campo das telas de parâmetros");
  auto texto = std::make_shared<std::string>();
  auto itens = std::make_shared<std::vector<std::string>>();
  expr->add_option("expressao", *texto, "a expressão, por exemplo 'IF(VAZIO(A), 1, 2)'")
      ->type_name("EXPRESSAO")
      ->required();
  expr->add_option("-p,--param", *itens, "valor de um campo da expressão, ALIAS=VALOR (repetível)")
      ->type_name("ALIAS=VALOR")
      ->allow_extra_args(false)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
  expr->footer(kCodigosExpr);
  expr->callback([texto, itens] { ComandoExpr(*texto, *itens); });
}

// Help in the host's words.
void TraduzirAjuda(CLI::App& app) {
  auto f = app.get_formatter();
  f->label("Usage", "Uso");
  f->label("OPTIONS", "OPÇÕES");
  f->label("SUBCOMMAND", "COMANDO");
  f->label("SUBCOMMANDS", "COMANDOS");
  f->label("Positionals", "Argumentos");
  f->label("REQUIRED", "(requerido)");
  f->label("Excludes", "Exclui");
  f->label("Needs", "Exige");
  f->label("TEXT", "TEXTO");
  f->column_width(36);
}

void AgruparComandos(CLI::App& app) {
  for (CLI::App* sub : app.get_subcommands({})) {
    sub->group("Comandos");
    if (CLI::Option* ajuda = sub->get_help_ptr()) ajuda->group("Opções");
    AgruparComandos(*sub);
  }
}

std::string Depois(const std::string& texto, const std::string& marca) {
  const auto p = texto.find(marca);
  return p == std::string::npos ? std::string() : texto.substr(p + marca.size());
}

std::string Antes(const std::string& texto, const std::string& marca) {
  const auto p = texto.find(marca);
  return p == std::string::npos ? std::string() : texto.substr(0, p);
}

// Some errors carry the command's name instead of their own: go by type.
template <class T>
bool De(const CLI::ParseError& e) {
  return dynamic_cast<const T*>(&e) != nullptr;
}

// The first word left over when no command was named: a mistyped command.
std::string ComandoDesconhecido(const CLI::App& app) {
  for (const CLI::App* sub : app.get_subcommands({}))
    if (sub->parsed()) return {};
  const std::vector<std::string> sobra = app.remaining();
  if (sobra.empty() || sobra.front().empty() || sobra.front()[0] == '-') return {};
  std::string nomes;
  for (const CLI::App* sub : app.get_subcommands({})) nomes += (nomes.empty() ? "" : ", ") + sub->get_name();
  return "Comando desconhecido: " + sobra.front() + ". Os comandos são: " + nomes + ".";
}

// The usage error of the command-line library in the host's words.
std::string MensagemErroUso(const CLI::App& app, const CLI::ParseError& e) {
  const std::string m = e.what();
  if (De<CLI::RequiredError>(e)) {
    if (m == "A subcommand is required") return "Falta o comando (veja a lista em --help).";
    if (const std::string n = Antes(m, " is required"); !n.empty())
      return "Falta o argumento obrigatório " + n + ".";
  } else if (De<CLI::ExtrasError>(e)) {
    const std::string a = Depois(m, "not expected: ");
    // A connection text left without quotes spills its parts here.
    if (pl::ContainsText(a, "password")) return "Argumentos não esperados (não mostrados: contêm uma senha; ponha o texto de --db entre aspas).";
    if (!a.empty() && a[0] == '-') return "Opção desconhecida: " + a + ".";
    if (const std::string c = ComandoDesconhecido(app); !c.empty()) return c;
    if (!a.empty()) return "Argumento não esperado: " + a + ".";
  } else if (De<CLI::ArgumentMismatch>(e)) {
    if (const std::string n = Antes(m, ": At Most"); !n.empty())
      return "A opção " + n + " aceita um só valor.";
    if (const std::string n = Antes(m, ": "); !n.empty()) return "Falta o valor da opção " + n + ".";
    if (const std::string n = Antes(Depois(m, "arguments to "), ", got"); !n.empty())
      return "Quantidade errada de valores para " + n + ".";
    if (const std::string n = Antes(m, " was given a disallowed"); !n.empty())
      return "A opção " + n + " não aceita valor.";
  } else if (De<CLI::ConversionError>(e)) {
    if (const std::string n = Antes(m, ": too many inputs for a flag"); !n.empty())
      return "A opção " + n + " não aceita valor.";
    if (const std::string n = Antes(m, ": Should be true/false"); !n.empty())
      return "A opção " + n + " não aceita valor.";
    if (const std::string n = Depois(m, "Could not convert: "); !n.empty())
      return "Valor inválido: " + n + ".";
    if (const std::string n = Depois(m, "is not an allowed value for "); !n.empty())
      return "Valor inválido para " + n + ".";
  } else if (De<CLI::ValidationError>(e)) {
    // Our own checks already speak Portuguese: "--db: valor vazio".
    if (const std::string n = Antes(m, ": "); !n.empty()) return "Opção " + n + ": " + Depois(m, ": ") + ".";
  } else if (De<CLI::ExcludesError>(e)) {
    const std::string a = Antes(m, " excludes "), b = Depois(m, " excludes ");
    if (!a.empty() && !b.empty()) return "As opções " + a + " e " + b + " não podem ser usadas juntas.";
  } else if (De<CLI::RequiresError>(e)) {
    const std::string a = Antes(m, " requires "), b = Depois(m, " requires ");
    if (!a.empty() && !b.empty()) return "A opção " + a + " exige " + b + ".";
  }
  return "Linha de comando inválida (" + m + ").";
}

// Before any library's initialisers (the executable's .preinit_array runs
// right after the loader): Ctrl+C, SIGTERM and SIGHUP wait blocked until
// IniciarSinais takes them, so that one sent while the libraries start up
// is told and honoured instead of ending the program with no word.
// The system call itself: a sanitizer's runtime may not be ready yet to
// stand between.
__attribute__((no_sanitize("address", "undefined"))) void BloquearSinaisCedo(int, char**, char**) {
  const unsigned long sinais = (1UL << (SIGINT - 1)) | (1UL << (SIGTERM - 1)) | (1UL << (SIGHUP - 1));
  ::syscall(SYS_rt_sigprocmask, SIG_BLOCK, &sinais, nullptr, sizeof sinais);
}
__attribute__((section(".preinit_array"), used)) void (*const kBloquearSinaisCedo)(int, char**,
                                                                                    char**) = BloquearSinaisCedo;

}  // namespace

// The host's command: the first argument that names one ("" when none).
static std::string_view ComandoDaLinha(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    for (const char* c : {"run", "consulta", "db", "menu", "params", "expr", "usuario", "web", "help"})
      if (std::string_view(argv[i]) == c) return c;
  return {};
}

int main(int argc, char** argv) {
  // The server stops its runs, each undoing what it had not finished; it has
  // nothing of its own to undo.
  const std::string_view comando = ComandoDaLinha(argc, argv);
  const bool servidor = comando == "web";
  // Run as root at a terminal (a clerk's mistake, not a service's set-up):
  // the embedded engine's lock folder would be left root's.
  if (::geteuid() == 0 && ::isatty(STDERR_FILENO) && !comando.empty() && comando != "help")
    std::cerr << "aviso: folha rodando como root: a pasta de travas do banco Firebird fica do root, e depois o "
                 "seu usuário não abre mais o banco; rode o folha como o seu usuário (o README e a instalação do "
                 "escritório dizem por quê).\n";
  pl::IniciarSinais("folha",
                    servidor ? "encerrando a interface web e as execuções em andamento (cada uma desfaz o "
                               "que não concluiu)..."
                             : pl::kAvisoInterrupcao);
  OpcoesHost().Argumentos.assign(argv + (argc > 0 ? 1 : 0), argv + argc);
  CLI::App app{"folha - folha de pagamento (host de linha de comando)", "folha"};
  app.option_defaults()->group("Opções");
  app.set_help_flag("-h,--help", "mostra esta ajuda e sai");
  // The schema's version too: a database of an earlier one is carried to it
  // by "folha db atualizar".
  app.set_version_flag("--version",
                       std::string("folha ") + FOLHA_VERSION + "\nesquema das tabelas: versão " +
                           std::to_string(pl::VersaoDoSchema()) +
                           " (um banco de versão anterior se atualiza com \"folha db atualizar\")",
                       "mostra a versão do programa e a do esquema das tabelas e sai");

  app.require_subcommand(0, 1);
  // The shared options may also follow the sub-command.
  app.fallthrough();
  // The help says which FGTS Digital rule the runs follow (the product's
  // file is known before the command line: beside the program or FOLHA_INI).
  // A file that cannot be read leaves the rule out here: the command itself
  // then reports the fault with its exit code.
  std::string regra;
  try {
    regra = "\n\n" + pl::nConfig().RegraFGTSDigital();
  } catch (const std::exception&) {
  }
  const std::string rodape = std::string(kCodigosGerais) + regra;
  app.footer(rodape);
  TraduzirAjuda(app);
  RegistrarOpcoesHost(app);
  RegistrarComandosTelas(app);
  RegistrarComandoDb(app);
  RegistrarComandoConsulta(app);
  RegistrarComandoUsuario(app);
  RegistrarComandoWeb(app);
  AgruparComandos(app);
  if (CLI::App* db = app.get_subcommand("db")) {
    // A command with exit codes of its own keeps them (the others have
    // the program's, inherited when they were made).
    for (CLI::App* sub : db->get_subcommands({}))
      if (sub->get_footer().empty() || sub->get_footer() == rodape) sub->footer(kCodigosDb);
    db->footer(kCodigosDb);
    // Runs once every option is read, before the command: a database command
    // without a database is a usage error (cifrar-senha opens none).
    app.parse_complete_callback([db] {
      const auto subs = db->get_subcommands();
      if (!subs.empty() && subs.front()->get_name() != "cifrar-senha" && !BancoInformado())
        throw CLI::RequiredError("--db (ou --ini)");
    });
  }
  // "folha help [COMMAND ...]" is "folha [COMMAND ...] --help".
  std::vector<char*> args(argv, argv + argc);
  if (argc >= 2 && std::string_view(argv[1]) == "help") {
    // A command the host does not have is refused, not answered with the general help.
    if (argc >= 3 && argv[2][0] != '-' &&
        app.get_subcommands([&](CLI::App* sub) { return sub->get_name() == argv[2]; }).empty()) {
      std::cerr << "folha help: comando desconhecido: " << argv[2] << " (os comandos: folha --help)\n";
      return pl::EncerrarSinais(2);
    }
    static char ajuda[] = "--help";
    args.erase(args.begin() + 1);
    args.push_back(ajuda);
  }
  int codigo = 0;
  bool erroDeUso = false;
  try {
    app.parse(static_cast<int>(args.size()), args.data());
    codigo = OpcoesHost().Codigo;
  } catch (const CLI::Success& e) {
    codigo = app.exit(e);  // --help, --version
    // "run SCREEN --help": the screen's parameters after the command's help.
    const CLI::App* run = app.get_subcommand("run");
    if (codigo == 0 && run && run->parsed() && !TelaDoRun()->empty()) {
      std::cout << "\nParâmetros da tela " << *TelaDoRun() << ":\n";
      ComandoParams(*TelaDoRun());
      codigo = OpcoesHost().Codigo;
    }
  } catch (const CLI::RuntimeError& e) {
    codigo = e.get_exit_code();  // a command failed and said why
  } catch (const CLI::ParseError& e) {
    erroDeUso = true;
    std::cerr << "erro: " << MensagemErroUso(app, e)
              << "\nUse \"folha --help\" para ver os comandos e as opções.\n";
    codigo = kSaidaUso;
  } catch (const std::exception& e) {
    std::cerr << "erro: " << e.what() << "\n";
    codigo = 1;
  }
  if (argc == 1) std::cout << app.help();
  // A screen or a query that failed for want of a database (a statement with
  // no connection, a selection to confirm) with none named: say how to name one.
  if (codigo != 0 && !erroDeUso && !BancoInformado() && (pl::FaltouConexao() || codigo == pl::csSelecao))
    for (const char* c : {"run", "consulta"})
      if (const CLI::App* sub = app.get_subcommand(c); sub->parsed())
        std::cerr << "Nenhum banco informado: informe --db fb:ARQUIVO.fdb, --db pg:\"host=... dbname=...\" "
                     "ou --ini ARQUIVO.\n";
  // The connection ends here, before the process's statics go away.
  pl::FecharConexao();
  return pl::EncerrarSinais(codigo, servidor);
}
