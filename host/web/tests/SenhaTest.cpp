// The stored password form, and the users' commands of the host.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/web/Senha.h"
#include "host/web/tests/ServidorWeb.h"
#include "platform/core/Config.h"
#include "platform/testmain/DemoModelo.h"

namespace {

namespace fs = std::filesystem;

// The object `real` lives to the end of the case, so both hashes are made and checked at 600000
// iterations.
TEST(SenhaWeb, HashIsSaltedSlowAndChecksOnlyItsOwnPassword) {
  const teste::TCustoReal real;
  const std::string a = web::GerarHashSenha("correta-123");
  const std::string b = web::GerarHashSenha("correta-123");
  // rfind with position 0 can match only at the start, so this tests the prefix without searching
  // the rest of the text.
  EXPECT_EQ(a.rfind("pbkdf2-sha256$600000$", 0), 0u) << a;
  EXPECT_NE(a, b) << "each hash has its own salt";
  EXPECT_EQ(a.find("correta"), std::string::npos);
  EXPECT_TRUE(web::ConferirSenha("correta-123", a));
  EXPECT_TRUE(web::ConferirSenha("correta-123", b));
  EXPECT_FALSE(web::ConferirSenha("correta-124", a));
  EXPECT_FALSE(web::ConferirSenha("", a));
}

TEST(SenhaWeb, ShortPasswordsAndMalformedStoredTextsAreRefused) {
  EXPECT_THROW(web::GerarHashSenha("1234567"), std::exception);
  // The refusal comes back as text and an empty text means accepted, so seven characters give the
  // message and eight give "".
  EXPECT_EQ(web::MotivoSenhaRecusada("1234567"), "A senha deve ter pelo menos 8 caracteres.");
  EXPECT_EQ(web::MotivoSenhaRecusada("çãõéíúâê"), "") << "counted in characters";
  // The cost is passed here because the tests' setting is in force: without it the name would be
  // the tagged one, and the offsets below would not fit.
  const std::string h = web::GerarHashSenha("correta-123", web::kIteracoesSenha);
  std::string outroHash = h;
  // Swapping to B when the character is already A makes the text differ from `h` in exactly one
  // place, its length unchanged.
  outroHash[outroHash.size() - 5] = outroHash[outroHash.size() - 5] == 'A' ? 'B' : 'A';
  // "pbkdf2-sha256" takes positions 0 to 12 and its '$' is at 13, so a search from 14 finds the
  // '$' after the iterations, at 20. What follows is kept, and only the count is emptied.
  const std::string semIteracoes = "pbkdf2-sha256$$" + h.substr(h.find('$', 14) + 1);
  for (const std::string& ruim : {std::string(), std::string("correta-123"), outroHash, semIteracoes,
                                  "md5$1000$" + h.substr(h.find('$', 14) + 1),
                                  "pbkdf2-sha256$999999999999$" + h.substr(h.find('$', 14) + 1)}) {
    SCOPED_TRACE(ruim);
    // The password is the right one each time, so only the stored text can cause the refusal. It
    // must come as false: an exception would fail the case too.
    EXPECT_FALSE(web::ConferirSenha("correta-123", ruim));
  }
}

// The tests' cheap cost (FOLHA_TESTE_CUSTO_SENHA) makes hashes of a name of
// their own, which only a process with the setting accepts.
TEST(SenhaWeb, TheTestsCheapCostIsTaggedAndAcceptedOnlyWhereItIsSet) {
  // Nothing below holds without the setting, so the case stops here if it is absent.
  ASSERT_EQ(web::CustoSenhaDeTeste(), 1000);
  const std::string barata = web::GerarHashSenha("correta-123");
  EXPECT_EQ(barata.rfind("pbkdf2-sha256-teste$1000$", 0), 0u) << barata;
  EXPECT_TRUE(web::HashDeTeste(barata));
  EXPECT_TRUE(web::ConferirSenha("correta-123", barata));
  EXPECT_FALSE(web::ConferirSenha("correta-124", barata));
  // A cost given by the caller wins over the setting, and the name then carries no tag.
  const std::string comum = web::GerarHashSenha("correta-123", web::kIteracoesSenha);
  EXPECT_FALSE(web::HashDeTeste(comum));
  EXPECT_FALSE(web::HashDeCustoBaixo(comum));
  // The program's own name at a cheaper cost than it writes is no hash of
  // its own, with the tests' setting or without.
  const std::string baixo = web::GerarHashSenha("correta-123", web::kIteracoesSenha - 1);
  EXPECT_EQ(baixo.rfind("pbkdf2-sha256$599999$", 0), 0u) << baixo;
  EXPECT_TRUE(web::HashDeCustoBaixo(baixo));
  // The tagged name is a kind of its own: a cheap hash under it does not count as a low cost under
  // the program's name.
  EXPECT_FALSE(web::HashDeCustoBaixo(barata));
  EXPECT_FALSE(web::ConferirSenha("correta-123", baixo));
  {
    // The same three hashes are judged again without the setting; only the tagged one changes its
    // answer.
    const teste::TCustoReal real;
    EXPECT_FALSE(web::ConferirSenha("correta-123", barata)) << "no cheap hash outside the tests";
    EXPECT_TRUE(web::ConferirSenha("correta-123", comum));
    EXPECT_FALSE(web::ConferirSenha("correta-123", baixo));
  }
  // Only a cost below the real one, in iterations.
  for (const char* ruim : {"0", "600000", "mil", "-5"}) {
    ::setenv("FOLHA_TESTE_CUSTO_SENHA", ruim, 1);
    // The setting is read at each call. 0 and -5 are too low, 600000 equals the real cost and
    // "mil" is no number. A failed EXPECT goes on, so the line after the loop still puts 1000 back
    // for the cases that follow.
    EXPECT_THROW(web::CustoSenhaDeTeste(), std::exception) << ruim;
  }
  ::setenv("FOLHA_TESTE_CUSTO_SENHA", "1000", 1);
}

// The one server of the cases at the real cost: its users' passwords
// stored and checked so, and one stored at the tests' cost opening nothing.
TEST(SenhaWeb, AServerWithoutTheTestsCostOpensNoSessionOfAPasswordStoredAtIt) {
  // mkdtemp writes the folder's final name over the X's, so the text must be modifiable, and
  // `pasta` is taken from it only afterwards.
  std::string molde = (fs::temp_directory_path() / "folha-web-custo-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  {
    // Declared before the server, so that the users' passwords are stored at the real cost and the
    // process inherits an environment without the setting. It also ends after the server does.
    const teste::TCustoReal real;
    teste::TServidorWeb srv((pasta / "srv").string());
    teste::TClienteWeb ana(srv.Porta()), bia(srv.Porta());
    EXPECT_EQ(ana.Entrar(7, "senha-errada").status, 401);
    EXPECT_EQ(ana.Entrar(7, teste::kSenhaAna).status, 200);
    // Bia's password stored again at the tests' cost.
    std::ofstream(pasta / "senha.txt") << teste::kSenhaBia << "\n";
    std::string saida;
    ::setenv("FOLHA_TESTE_CUSTO_SENHA", "1000", 1);
    // The setting reaches this command alone: the running server keeps the environment it was
    // started with.
    ASSERT_EQ(teste::TServidorWeb::Folha(
                  "usuario senha 9 --db '" + srv.Banco() + "' < " + (pasta / "senha.txt").string(), &saida),
              0)
        << saida;
    ::unsetenv("FOLHA_TESTE_CUSTO_SENHA");
    EXPECT_NE(saida.find("custo de teste"), std::string::npos) << saida;
    // The password is the right one, so the 401 comes from the cost it was stored at.
    EXPECT_EQ(bia.Entrar(9, teste::kSenhaBia).status, 401);
    const std::string log = srv.Log();
    EXPECT_NE(log.find("a senha do usuário 9 foi gravada com o custo de teste"), std::string::npos) << log;
    // The server's log must not report the setting as defined, which shows that it started without
    // it.
    EXPECT_EQ(log.find("FOLHA_TESTE_CUSTO_SENHA definida"), std::string::npos) << log;
  }
  // The server has ended with the block above, so its files can go; with the error code, a failed
  // removal does not throw.
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

TEST(UsuarioWeb, CommandsCreateSetAndListUsersWithoutShowingPasswords) {
  std::string molde = (fs::temp_directory_path() / "folha-usuario-XXXXXX").string();
  ASSERT_NE(::mkdtemp(molde.data()), nullptr);
  const fs::path pasta = molde;
  ASSERT_EQ(teste::CriarDemoFirebird(pl::JuntoAoPrograma(FOLHA_BIN), (pasta / "demo.fdb").string()).codigo,
            0);
  const std::string db = " --db fb:" + (pasta / "demo.fdb").string();
  std::ofstream(pasta / "curta.txt") << "1234567\n";
  std::ofstream(pasta / "boa.txt") << "uma-senha-boa\n";
  std::string s;
  // The rows run in order on one database, each relying on what the earlier ones left: user 5 is
  // created, has no password after the refused ones, gets one, and is removed once. The expected
  // codes are 0 for done, 1 for an operation refused and 2 for wrong arguments.
  struct Caso {
    std::string args;
    int codigo;
    std::string saida;
  } casos[] = {
      {"usuario criar 5 'Carla Dias'" + db, 0, "Usuário 5 cadastrado"},
      {"usuario criar 5 Outra" + db, 1, "O usuário 5 já existe."},
      {"usuario criar 0 Zero" + db, 2, "inteiro positivo"},
      {"usuario criar 6 Sem", 2, "--db"},
      {"usuario senha 5" + db + " < " + (pasta / "curta.txt").string(), 1, "pelo menos 8 caracteres"},
      {"usuario senha 8" + db + " < " + (pasta / "boa.txt").string(), 1, "Usuário 8 não cadastrado."},
      {"usuario senha 5" + db + " < /dev/null", 1, "não foi lida"},
      {"usuario listar" + db, 0, "5\tCarla Dias\tsem senha"},
      {"usuario senha 5" + db + " < " + (pasta / "boa.txt").string(), 0, "Senha do usuário 5 definida."},
      {"usuario listar" + db, 0, "5\tCarla Dias\tcom senha"},
      {"usuario remover 8" + db, 1, "Usuário 8 não cadastrado."},
      {"usuario remover 5" + db, 0, "Usuário 5 removido."},
      {"usuario remover 5" + db, 1, "Usuário 5 não cadastrado."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.args);
    EXPECT_EQ(teste::TServidorWeb::Folha(c.args, &s), c.codigo) << s;
    EXPECT_NE(s.find(c.saida), std::string::npos) << s;
    // Checked on every row, the failed ones included: neither the stored form nor the password may
    // appear in the output.
    EXPECT_EQ(s.find("pbkdf2"), std::string::npos) << s;
    EXPECT_EQ(s.find("uma-senha-boa"), std::string::npos) << s;
  }
  std::error_code ec;
  fs::remove_all(pasta, ec);
}

}  // namespace
