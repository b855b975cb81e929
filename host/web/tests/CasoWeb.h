#pragma once
// A web case with a server of its own in a temporary folder of the case:
// Iniciar starts it, the end of the case stops it and removes the folder
// (the server's log printed when the case failed).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "host/web/tests/ServidorWeb.h"

namespace teste {

// Waits (polling, up to a minute) until `condicao` holds; false if it never
// did.
template <class F>
bool AguardarCondicao(F condicao) {
  for (int i = 0; i < 1200; ++i) {
    if (condicao()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

class TCasoWeb : public ::testing::Test {
 protected:
  // `prefixo` names the folder; `limites` and `antes` (run on the folder
  // before the server starts) as TServidorWeb takes them.
  void Iniciar(const std::string& prefixo, const std::string& limites = {},
               const std::function<void(const std::filesystem::path&)>& antes = {}) {
    std::string molde = (std::filesystem::temp_directory_path() / (prefixo + "XXXXXX")).string();
    ASSERT_NE(::mkdtemp(molde.data()), nullptr);
    pasta_ = molde;
    if (antes) antes(pasta_);
    servidor_ = std::make_unique<TServidorWeb>(pasta_.string(), std::string(), std::string(), limites);
  }
  // Stops the server and starts another on the same folder and database:
  // the runs' folders stay, as across a restart of `folha web`.
  void Reiniciar(const std::string& limites = {}) {
    const std::string banco = servidor_->Banco();
    servidor_.reset();
    servidor_ = std::make_unique<TServidorWeb>(pasta_.string(), std::string(), banco, limites);
  }
  // Starts the server again with its login clock stopped at `segundos`
  // (the server's FOLHA_WEB_RELOGIO): the waits after failed logins are
  // read from that clock, moved by AcertarRelogio, never from wall time.
  void PararRelogio(long long segundos, const std::string& limites = {}) {
    relogio_ = pasta_ / "relogio";
    AcertarRelogio(segundos);
    ::setenv("FOLHA_WEB_RELOGIO", relogio_.c_str(), 1);
    Reiniciar(limites);
    ::unsetenv("FOLHA_WEB_RELOGIO");
  }
  void AcertarRelogio(long long segundos) {
    std::ofstream f(relogio_, std::ios::trunc);
    f << segundos << '\n';
  }
  // A FIFO named `nome` in a folder of the case's own (removed at the end),
  // for the server's seams that wait on one (FOLHA_WEB_SEGURAR_...).
  std::filesystem::path Fifo(const std::string& nome) {
    if (fifos_.empty()) {
      std::string molde = (std::filesystem::temp_directory_path() / "folha-web-fifo-XXXXXX").string();
      if (!::mkdtemp(molde.data())) throw std::runtime_error("mkdtemp: " + molde);
      fifos_ = molde;
    }
    const std::filesystem::path f = fifos_ / nome;
    if (::mkfifo(f.c_str(), 0600) != 0) throw std::runtime_error("mkfifo: " + f.string());
    return f;
  }
  void TearDown() override {
    if (HasFailure() && servidor_) std::cerr << "--- web.log ---\n" << servidor_->Log();
    servidor_.reset();
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
    if (!fifos_.empty()) std::filesystem::remove_all(fifos_, ec);
  }
  TClienteWeb Ana() {
    TClienteWeb c(servidor_->Porta());
    EXPECT_EQ(c.Entrar(7, kSenhaAna).status, 200);
    return c;
  }

  std::filesystem::path pasta_;
  std::unique_ptr<TServidorWeb> servidor_;
  std::filesystem::path relogio_;
  std::filesystem::path fifos_;
};

}  // namespace teste
