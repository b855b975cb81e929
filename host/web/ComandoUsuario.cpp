/*
 * Registers the command that manages the web interface's users from a terminal or a script.
 * Registration only describes the subcommands; the work runs in their callbacks once CLI11 has
 * parsed the line. Those that take a code check it first, then do their work inside one helper
 * that opens the database, closes it and turns a failure into a message and an exit code. Results
 * go to standard output, errors and warnings to standard error.
 */
#include "host/web/ComandoUsuario.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <memory>
#include <string>

#include "host/DbCommand.h"
#include "host/Host.h"
#include "host/web/Senha.h"
#include "host/web/Usuarios.h"
#include "platform/core/Exceptions.h"
#include "platform/db/Conexao.h"

namespace {

const char* const kCodigos =
    "Códigos de saída: 0 concluído, 1 falha (usuário inexistente ou repetido, senha recusada, banco),\n"
    "2 linha de comando inválida (falta --db ou --ini).";

int Codigo(const std::string& texto) {
  std::size_t fim = 0;
  int c = 0;
  try {
    // `fim` receives how many characters were read, which exposes trailing text: "12x" gives 2 of
    // 3 and is refused.
    c = std::stoi(texto, &fim);
  } catch (const std::exception&) {
    fim = 0;
  }
  // An empty text passes the length test with 0 equal to 0, and is refused because `c` is still 0.
  // A number too large for int leaves `fim` at 0 and fails the length test.
  if (fim != texto.size() || c <= 0)
    throw CLI::ValidationError("CODIGO", "\"" + texto + "\" não é um código de usuário (inteiro positivo)");
  return c;
}

// Opens the database, runs `corpo`, closes it; a failure is told and ends with 1.
template <class F>
void NoBanco(F&& corpo) {
  if (!BancoInformado()) {
    std::cerr << "erro: Falta o argumento obrigatório --db (ou --ini).\n";
    throw CLI::RuntimeError(kSaidaUso);
  }
  try {
    const pl::TConfigConexao cfg = ConfigConexaoHost();
    PrepararAmbienteBanco();
    pl::AbrirConexao(cfg);
    corpo();
  } catch (const CLI::Error&) {
    // CLI::Error is itself a std::exception, so it needs this earlier clause to keep its own exit
    // code and not be reported as a database failure.
    throw;
  } catch (const std::exception& e) {
    // Also runs when the configuration or the opening itself raised, before any connection exists.
    pl::FecharConexao();
    std::cerr << "erro: " << e.what() << "\n";
    throw CLI::RuntimeError(1);
  }
  pl::FecharConexao();
}

}  // namespace

void RegistrarComandoUsuario(CLI::App& app) {
  CLI::App* usuario = app.add_subcommand("usuario", "Usuários da interface web (tabela USUARIO)");
  usuario->require_subcommand(1);
  usuario->footer(kCodigos);

  CLI::App* criar = usuario->add_subcommand("criar", "Cadastra um usuário: folha usuario criar CODIGO NOME");
  // Shared pointers, because CLI11 writes to these strings and runs the callback after this
  // function has returned; plain locals would be gone by then.
  auto codigoCriar = std::make_shared<std::string>();
  auto nome = std::make_shared<std::string>();
  criar->add_option("codigo", *codigoCriar, "código do usuário (inteiro positivo)")
      ->type_name("CODIGO")
      ->required();
  criar->add_option("nome", *nome, "nome do usuário")->type_name("NOME")->required();
  criar->footer(kCodigos);
  criar->callback([codigoCriar, nome] {
    const int c = Codigo(*codigoCriar);
    NoBanco([&] {
      web::CriarUsuario(c, *nome);
      std::cout << "Usuário " << c << " cadastrado (defina a senha com \"folha usuario senha " << c
                << "\").\n";
    });
  });

  CLI::App* senha = usuario->add_subcommand(
      "senha", "Define a senha do usuário, lida da entrada padrão (mínimo de 8 caracteres)");
  auto codigoSenha = std::make_shared<std::string>();
  senha->add_option("codigo", *codigoSenha, "código do usuário")->type_name("CODIGO")->required();
  senha->footer(kCodigos);
  senha->callback([codigoSenha] {
    const int c = Codigo(*codigoSenha);
    NoBanco([&] {
      // Checked before the prompt, so nobody types a password for a user that does not exist.
      if (!web::PegarUsuario(c)) throw pl::Exception("Usuário " + std::to_string(c) + " não cadastrado.");
      const std::string s = LerSenha("Senha: ");
      if (const std::string motivo = web::MotivoSenhaRecusada(s); !motivo.empty())
        throw pl::Exception(motivo);
      // The repetition is asked only at a terminal; a password piped in is read once. Nothing is
      // stored until both checks have passed.
      if (::isatty(STDIN_FILENO) && LerSenha("Repita a senha: ") != s)
        throw pl::Exception("As senhas não conferem.");
      web::DefinirSenha(c, s);
      std::cout << "Senha do usuário " << c << " definida.\n";
      // Told on standard error after the password is stored: it is a warning, and the command
      // still ends as a success.
      if (web::CustoSenhaDeTeste() > 0)
        std::cerr << "aviso: senha gravada com o custo de teste (FOLHA_TESTE_CUSTO_SENHA): só um servidor "
                     "iniciado com essa variável a aceita; defina-a de novo sem ela.\n";
    });
  });

  CLI::App* remover = usuario->add_subcommand(
      "remover", "Remove o usuário; suas sessões na interface web terminam no próximo pedido");
  auto codigoRemover = std::make_shared<std::string>();
  remover->add_option("codigo", *codigoRemover, "código do usuário")->type_name("CODIGO")->required();
  remover->footer(kCodigos);
  remover->callback([codigoRemover] {
    const int c = Codigo(*codigoRemover);
    NoBanco([&] {
      web::RemoverUsuario(c);
      std::cout << "Usuário " << c << " removido.\n";
    });
  });

  CLI::App* listar = usuario->add_subcommand("listar", "Lista os usuários (código, nome, se tem senha)");
  listar->footer(kCodigos);
  listar->callback([] {
    NoBanco([] {
      const auto usuarios = web::ListarUsuarios();
      // An empty table is told in words and is no failure; otherwise each user is one line of
      // tab-separated fields.
      if (usuarios.empty()) std::cout << "Nenhum usuário cadastrado.\n";
      for (const web::TUsuario& u : usuarios)
        std::cout << u.Codigo << "\t" << u.Nome << "\t" << (u.TemSenha ? "com senha" : "sem senha") << "\n";
    });
  });
}
