// Logins beside floods: a code with no account never takes an account's
// place among the password checks, a user's failures are kept whatever the
// number of codes and addresses (and capped by a ceiling of the user's),
// and the refusals of each minute go to the log.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "host/web/tests/CasoWeb.h"
#include "host/web/tests/ServidorWeb.h"

namespace {

namespace fs = std::filesystem;
using teste::AguardarCondicao;
using teste::TClienteWeb;

class EntradasWeb : public teste::TCasoWeb {
 protected:
  void Iniciar(const std::string& limites = {}) { TCasoWeb::Iniciar("folha-web-ent-", limites); }
  std::size_t NoLog(const std::string& texto) const {
    const std::string log = servidor_->Log();
    std::size_t n = 0;
    for (std::size_t i = 0; (i = log.find(texto, i)) != std::string::npos; i += texto.size()) ++n;
    return n;
  }
};

// A loopback address of its own for the attempt `i` (127.9.x.y).
std::string Rotativo(int i) {
  return "127.9." + std::to_string(1 + i / 250) + "." + std::to_string(1 + i % 250);
}

std::string RetryAfter(const teste::TRespostaHttp& r) {
  return r.cabecalhos.count("retry-after") ? r.cabecalhos.at("retry-after") : std::string();
}

TEST_F(EntradasWeb, ACodeWithNoAccountNeverTakesTheAccountsPlaceAmongTheChecks) {
  const fs::path fifo = Fifo("senha");
  // One account's check at a time, each check held (the server's
  // FOLHA_WEB_SEGURAR_SENHA) until the case lets it go.
  ::setenv("FOLHA_WEB_SEGURAR_SENHA", fifo.c_str(), 1);
  Iniciar("ConferenciasSenha=1");
  ::unsetenv("FOLHA_WEB_SEGURAR_SENHA");
  const int porta = servidor_->Porta();
  auto desconhecido = std::async(std::launch::async, [porta] {
    TClienteWeb c(porta);
    return c.Entrar(5000, "senha-errada");
  });
  ASSERT_TRUE(AguardarCondicao([&] { return NoLog("conferência de senha retida") >= 1; }));
  // The clerk's login while the unknown code's check is held: it reaches a
  // check of its own, or is refused at once.
  TClienteWeb ana(porta);
  auto entrada = std::async(std::launch::async, [&] { return ana.Entrar(7, teste::kSenhaAna); });
  ASSERT_TRUE(AguardarCondicao([&] {
    return entrada.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
           NoLog("conferência de senha retida") >= 2;
  }));
  // Each held check let go (a writer that does not wait: none when no check
  // is there).
  EXPECT_TRUE(AguardarCondicao([&] {
    if (const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0) {
      [[maybe_unused]] const auto n = ::write(fd, "\n", 1);
      ::close(fd);
    }
    return entrada.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           desconhecido.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  }));
  const teste::TRespostaHttp r = entrada.get();
  EXPECT_EQ(r.status, 200) << r.corpo;
  EXPECT_EQ(desconhecido.get().status, 401);
}

TEST_F(EntradasWeb, AFloodOfUnknownCodesFromRotatingLoopbackAddressesLeavesTheClerksLoginsServed) {
  Iniciar("ConferenciasSenha=2");
  const int porta = servidor_->Porta();
  std::atomic<bool> parar{false}, clerk{false};
  std::atomic<int> proximo{0}, respondidas{0}, durante{0};
  // 16 threads posting codes with no account, each attempt a fresh code
  // from an address of its own, at most 2000 each (ended once the clerk is
  // done); the answers given while the clerk logs in are counted.
  std::vector<std::future<void>> ataque;
  for (int t = 0; t < 16; ++t)
    ataque.push_back(std::async(std::launch::async, [&] {
      for (int i = 0; i < 2000 && !parar; ++i) {
        const int n = proximo++;
        TClienteWeb c(porta, Rotativo(n));
        try {
          const int status = c.Entrar(100000 + n, "senha-errada").status;
          if (status == 401 || status == 429 || status == 503) {
            ++respondidas;
            if (clerk) ++durante;
          }
        } catch (const std::exception&) {
          // A connection the server closed to make room: the flood goes on.
        }
      }
    }));
  // The flood is under way before the clerk comes.
  ASSERT_TRUE(AguardarCondicao([&] { return respondidas >= 32; }));
  clerk = true;
  int certas = 0;
  for (int i = 0; i < 10; ++i) {
    TClienteWeb ana(porta);
    teste::TRespostaHttp r;
    ASSERT_NO_THROW(r = ana.Entrar(7, teste::kSenhaAna)) << i;
    EXPECT_EQ(r.status, 200) << i << ": " << r.corpo;
    certas += r.status == 200;
  }
  clerk = false;
  parar = true;
  for (auto& a : ataque) a.get();
  EXPECT_EQ(certas, 10);
  EXPECT_GT(durante.load(), 0) << "the flood was answered while the clerk logged in";
}

// An unknown code is checked against a fixed hash of the accounts' cost: it
// is answered in about the time of a wrong password of an account (the
// ratio of the two, with the tests' cost raised so that the check shows
// beside a request's own time), so a code's account is not told by time.
TEST_F(EntradasWeb, AnUnknownCodeIsAnsweredInTheTimeOfAWrongPassword) {
  ::setenv("FOLHA_TESTE_CUSTO_SENHA", "150000", 1);
  Iniciar("FalhasLivres=1000,TetoFalhasUsuario=1000");
  ::setenv("FOLHA_TESTE_CUSTO_SENHA", "1000", 1);
  const int porta = servidor_->Porta();
  const auto tempo = [&](int codigo) {
    TClienteWeb c(porta);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_EQ(c.Entrar(codigo, "senha-errada").status, 401) << codigo;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  };
  std::vector<double> conta, semConta;
  for (int i = 0; i < 7; ++i) {
    conta.push_back(tempo(7));
    semConta.push_back(tempo(40000 + i));
  }
  std::sort(conta.begin(), conta.end());
  std::sort(semConta.begin(), semConta.end());
  const double razao = semConta[3] / conta[3];
  EXPECT_GT(razao, 0.5) << "unknown " << semConta[3] << " s, account " << conta[3] << " s";
  EXPECT_LT(razao, 2.0) << "unknown " << semConta[3] << " s, account " << conta[3] << " s";
}

TEST_F(EntradasWeb, AUsersFailuresOutlastAFloodOfUnknownCodes) {
  Iniciar();
  PararRelogio(3000, "ContadoresFalhas=8");
  TClienteWeb c(servidor_->Porta());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Entrar(7, "senha-errada").status, 401);
  EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 429);
  // A second later, many more codes with no account than counters kept,
  // from addresses of their own.
  AcertarRelogio(3001);
  for (int i = 0; i < 60; ++i) {
    TClienteWeb x(servidor_->Porta(), Rotativo(i));
    const int status = x.Entrar(20000 + i, "senha-errada").status;
    EXPECT_TRUE(status == 401 || status == 429) << status;
  }
  const auto espera = c.Entrar(7, teste::kSenhaAna);
  EXPECT_EQ(espera.status, 429) << espera.corpo;
  EXPECT_EQ(RetryAfter(espera), "1");
  AcertarRelogio(3002);
  EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 200);
}

TEST_F(EntradasWeb, AUsersChecksFromManyAddressesStopAtItsCeiling) {
  // 127.0.1.1 to .40 taken as other machines' addresses of the office (the
  // server's seam); fewer counters of them kept than addresses.
  std::string externos;
  for (int i = 1; i <= 40; ++i) externos += (i > 1 ? "," : "") + ("127.0.1." + std::to_string(i));
  ::setenv("FOLHA_WEB_ENDERECOS_EXTERNOS", externos.c_str(), 1);
  Iniciar();
  PararRelogio(4000, "ContadoresFalhas=4");
  ::unsetenv("FOLHA_WEB_ENDERECOS_EXTERNOS");
  // Bia logs in from her machine first.
  TClienteWeb casa(servidor_->Porta());
  ASSERT_EQ(casa.Entrar(9, teste::kSenhaBia).status, 200);
  // One guess from each of 30 addresses: the user's ten, then each waits.
  int conferidas = 0, esperas = 0;
  for (int i = 1; i <= 30; ++i) {
    TClienteWeb c(servidor_->Porta(), "127.0.1." + std::to_string(i));
    const auto r = c.Entrar(9, "senha-errada-" + std::to_string(i));
    conferidas += r.status == 401;
    esperas += r.status == 429;
  }
  EXPECT_EQ(conferidas, 10);
  EXPECT_EQ(esperas, 20);
  // Another address waits even with her password; hers, where she logged
  // in, does not.
  TClienteWeb outra(servidor_->Porta(), "127.0.1.40");
  const auto r = outra.Entrar(9, teste::kSenhaBia);
  EXPECT_EQ(r.status, 429) << r.corpo;
  EXPECT_EQ(RetryAfter(r), "2");
  TClienteWeb denovo(servidor_->Porta());
  EXPECT_EQ(denovo.Entrar(9, teste::kSenhaBia).status, 200);
  AcertarRelogio(4002);
  EXPECT_EQ(outra.Entrar(9, teste::kSenhaBia).status, 200);
}

TEST_F(EntradasWeb, TheRefusalsOfEachMinuteAreCountedInTheLog) {
  Iniciar();
  PararRelogio(5000);
  TClienteWeb c(servidor_->Porta());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c.Entrar(7, "senha-errada").status, 401);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(c.Entrar(7, teste::kSenhaAna).status, 429);
  EXPECT_EQ(NoLog("no último minuto"), 0u) << "a minute has not gone by";
  AcertarRelogio(5061);
  EXPECT_TRUE(AguardarCondicao([&] {
    return NoLog("web: no último minuto: 4 respostas 429 (muitos pedidos)\n");
  })) << servidor_->Log();
}

}  // namespace
